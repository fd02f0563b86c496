// CIsBookPageVisibleCondition: its fields and its test.

#include "Core/Source/GameObjects/Book/IsBookPageVisibleCondition.h"

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageTargetFields.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_SHARED(CIsBookPageVisibleCondition, CCondition, kClassCondition,
                         &DeclareBookPageTargetFields<CIsBookPageVisibleCondition>)

CIsBookPageVisibleCondition::~CIsBookPageVisibleCondition() = default;

bool CIsBookPageVisibleCondition::CheckCondition() {
    std::shared_ptr<CBook> book = m_Book.lock();
    std::shared_ptr<CBookPage> page = book ? m_BookPage.lock() : nullptr;
    return page && book->IsPageVisible(page);
}

}  // namespace zk
