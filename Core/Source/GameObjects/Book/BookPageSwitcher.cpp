// CBookPageSwitcher: its fields, clicks, drags handed to the page, cursor,
// fade end and hint question.

#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBookPageSwitcher, CGameObject, 0)

bool CBookPageSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBookPageSwitcher;
    FieldTable<C> fields(type);
    fields.Field("Switcher type", &C::m_SwitcherType, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Cursor", &C::m_Cursor, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Custom Cursor", &C::m_CustomCursor, kFieldResourceName).FileFilter(CBookPage::kImageFilter);
    return true;
}

CBookPageSwitcher::~CBookPageSwitcher() = default;

void CBookPageSwitcher::MouseClick(int32_t kind, const vec2& position) {
    CGameObject::MouseClick(kind, position);
    if (kind != CBookPage::kLeftClick && kind != CBookPage::kTouchClick) return;
    std::shared_ptr<CBook> book = GetBook();
    if (!book) return;
    if (m_SwitcherType == kNextPage)
        book->FlipForward();
    else
        book->FlipBack();
}

// --- Drags go to the page the switcher stands for ---

void CBookPageSwitcher::DragStart(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBook> book = GetBook())
        m_DraggedPage =
            book->GetPage(m_SwitcherType == kNextPage ? book->GetRightPageIndex() : book->GetLeftPageIndex());
    if (std::shared_ptr<CBookPage> page = m_DraggedPage.lock()) page->DragStart(info);
}

void CBookPageSwitcher::DragUpdate(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_DraggedPage.lock()) page->DragUpdate(info);
}

void CBookPageSwitcher::DragEnd(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_DraggedPage.lock()) page->DragEnd(info);
    m_DraggedPage.reset();
}

void CBookPageSwitcher::DragCancel(SDragGestureEventInfo* info) {
    if (std::shared_ptr<CBookPage> page = m_DraggedPage.lock()) page->DragCancel(info);
    m_DraggedPage.reset();
}

void CBookPageSwitcher::GetExpectedGestures(std::set<int>& kinds) {
    CGameObject::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::Drag);
}

// --- Cursor, fade and hint ---

void CBookPageSwitcher::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameObject::MouseEnter(previous, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetCursor(kCursorLayer, m_CustomCursor.empty() ? m_Cursor : m_CustomCursor);
}

void CBookPageSwitcher::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameObject::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kCursorLayer);
}

void CBookPageSwitcher::OnFadeOutFinished() {
    SetAlpha(0.0f);
    SetVisible(true);
}

bool CBookPageSwitcher::IsSolvedState() {
    std::shared_ptr<CBook> book = GetBook();
    // The open page must be finished first.
    if (!book || book->HasUnfinishedActivePage()) return false;
    if (m_SwitcherType == kNextPage) return book->HasPageToShowAhead();
    return m_SwitcherType == kPreviousPage && book->HasPageToShowBehind();
}

}  // namespace zk
