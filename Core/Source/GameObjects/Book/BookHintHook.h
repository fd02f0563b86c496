#pragma once
// CBookHintHook: the "__HintHook" child through which the hint system
// treats a closed book as an object to use: it may be opened when a page
// ahead needs showing, the hint plays on the book, and the fast-forward
// opens it. Without a book it answers false or empty text.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CBook;

class CBookHintHook : public CHintLogicObjectHook {
    ZK_RTTI_CLASS(CBookHintHook)

public:
    CBookHintHook() noexcept = default;
    ~CBookHintHook() override;

    std::string GetHookName() override;
    std::string GetHookPath() override;
    bool CheckUseHint() override;
    bool ExecuteHint() override;
    bool ShowUseHint() override;

    reference_ptr<CBook> m_Book;  // "Book"
};

}  // namespace zk
