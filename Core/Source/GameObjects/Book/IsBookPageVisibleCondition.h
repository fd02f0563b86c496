#pragma once
// CIsBookPageVisibleCondition: holds while the page lies on its book's
// current spread.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBook;
class CBookPage;

class CIsBookPageVisibleCondition : public CCondition {
    ZK_RTTI_CLASS(CIsBookPageVisibleCondition)

public:
    CIsBookPageVisibleCondition() = default;
    ~CIsBookPageVisibleCondition() override;

    bool CheckCondition() override;

    reference_ptr<CBook> m_Book;          // "Book"
    reference_ptr<CBookPage> m_BookPage;  // "Book Page"
};

}  // namespace zk
