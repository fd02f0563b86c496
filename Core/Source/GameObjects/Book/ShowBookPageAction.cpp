// CShowBookPageAction: its fields and its firing.

#include "Core/Source/GameObjects/Book/ShowBookPageAction.h"

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageTargetFields.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_SHARED(CShowBookPageAction, CActionLogic, 0, &DeclareBookPageTargetFields<CShowBookPageAction>)

CShowBookPageAction::~CShowBookPageAction() = default;

bool CShowBookPageAction::DoFireAction() {
    std::shared_ptr<CBook> book = m_Book.lock();
    std::shared_ptr<CBookPage> page = book ? m_BookPage.lock() : nullptr;
    return page && book->ShowPage(page);
}

}  // namespace zk
