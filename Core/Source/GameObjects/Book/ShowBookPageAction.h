#pragma once
// CShowBookPageAction: turns a book, leaf by leaf and at once, to the
// spread that holds the page; fired only when the book got there.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBook;
class CBookPage;

class CShowBookPageAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowBookPageAction)

public:
    CShowBookPageAction() = default;
    ~CShowBookPageAction() override;

    reference_ptr<CBook> m_Book;          // "Book"
    reference_ptr<CBookPage> m_BookPage;  // "Book Page"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
