// CBookPage: its fields, coming into view and leaving it, flips and their
// squeeze, the pointer, the hit test and the hint question.

#include "Core/Source/GameObjects/Book/BookPage.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CBookPage, CPanel, 0)

bool CBookPage::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBookPage;
    FieldTable<C> fields(type);
    fields.Field("Requied", &C::m_Required)
        .Description("If page is requied then hint will indicate that you must show it");
    fields.Field("Cursor", &C::m_Cursor, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Custom Cursor", &C::m_CustomCursor, kFieldResourceName).FileFilter(kImageFilter);
    fields.Field("Visited", &C::m_Visited, kFieldFlag1);
    fields.Field("Active", &C::m_Active, kFieldFlag1);
    fields.Plain("Events", "OnShow", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnHide", kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    return true;
}

CBookPage::~CBookPage() = default;

// --- Showing and hiding ---

void CBookPage::OnPageShow() {
    LogMessage(__FILE__, __LINE__, "zk::CBookPage::OnPageShow", 0, "Book: OnShow %d", m_PageIndex);
    FireActionsByName("OnShow");
    m_Active = true;
    m_Visited = true;
}

void CBookPage::OnPageHide() {
    LogMessage(__FILE__, __LINE__, "zk::CBookPage::OnPageHide", 0, "Book: OnHide %d", m_PageIndex);
    FireActionsByName("OnHide");
    m_Active = false;
}

// --- Flips ---

void CBookPage::FlipToLeft() {
    if (IsFlipping()) {
        LogWarning(__FILE__, __LINE__, "zk::CBookPage::FlipToLeft", 0, "Page is already flipping.");
        return;
    }
    if (m_PageIndex < 0) {
        LogWarning(__FILE__, __LINE__, "zk::CBookPage::FlipToLeft", 0, "Page is not connected to any book");
        return;
    }
    m_FlippingLeft = true;
    m_FlipElapsed = 0.0f;
    SetVisible(true);
}

void CBookPage::FlipToRight() {
    if (IsFlipping()) {
        LogWarning(__FILE__, __LINE__, "zk::CBookPage::FlipToRight", 0, "Page is already flipping.");
        return;
    }
    if (m_PageIndex < 0) {
        LogWarning(__FILE__, __LINE__, "zk::CBookPage::FlipToRight", 0, "Page is not connected to any book");
        return;
    }
    m_FlippingRight = true;
    m_FlipElapsed = 0.0f;
    SetVisible(true);
}

void CBookPage::SetFlipState(bool towardLeft, float elapsed) {
    m_FlippingLeft = towardLeft;
    m_FlippingRight = !towardLeft;
    m_FlipElapsed = elapsed;
}

void CBookPage::SetFlipVisual(float progress, bool towardLeft) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const bool even = m_PageIndex % 2 == 0;
    // The side that leaves shrinks over the first half; the side that
    // arrives grows over the second.
    const bool leaving = even == towardLeft;
    if (leaving)
        SetScale(t < 0.5f ? vec2{(0.5f - t) * 2.0f, 1.0f} : vec2{0.0f, 0.0f});
    else
        SetScale(t < 0.5f ? vec2{0.0f, 0.0f} : vec2{(t - 0.5f) * 2.0f, 1.0f});
}

void CBookPage::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (m_Dragging) m_DragElapsed += timeStep;
    if (!IsFlipping()) return;
    m_FlipElapsed += timeStep;
    const float t = m_FlipTime > 0.0f ? m_FlipElapsed / m_FlipTime : 1.0f;
    SetFlipVisual(t, m_FlippingLeft);
    if (t < 1.0f) return;
    const bool odd = m_PageIndex % 2 != 0;
    const bool arrived = (m_FlippingLeft && odd) || (m_FlippingRight && !odd);
    m_FlippingLeft = false;
    m_FlippingRight = false;
    if (std::shared_ptr<CBook> book = GetBook()) book->OnPageFlipAnimationFinished(m_PageIndex, arrived);
}

bool CBookPage::IsBusy(float& remainingTime) {
    if (!IsFlipping() && !m_Dragging) return CPanel::IsBusy(remainingTime);
    remainingTime = IsFlipping() ? std::max(0.0f, m_FlipTime - m_FlipElapsed) : 0.0f;
    return true;
}

void CBookPage::FastForward() {
    CPanel::FastForward();
    // A held leaf falls back; the drag gesture's own end clears the flag.
    if (m_Dragging)
        if (std::shared_ptr<CBook> book = GetBook()) book->EndPageDrag(m_PageIndex, 0.0f, m_PageIndex % 2 == 0, false);
    if (IsFlipping()) Update(m_FlipTime);
}

// --- Pointer ---

void CBookPage::MouseClick(int32_t kind, const vec2& position) {
    CPanel::MouseClick(kind, position);
    if (kind != kLeftClick && kind != kTouchClick) return;
    std::shared_ptr<CBook> book = GetBook();
    if (!book) return;
    if (m_PageIndex % 2 == 0)
        book->FlipForward();
    else
        book->FlipBack();
}

void CBookPage::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CPanel::MouseEnter(previous, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetCursor(kCursorLayer, m_CustomCursor.empty() ? m_Cursor : m_CustomCursor);
}

void CBookPage::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CPanel::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kCursorLayer);
}

void CBookPage::GetExpectedGestures(std::set<int>& kinds) {
    CPanel::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::Drag);
}

bool CBookPage::HitTest(const vec2& point) {
    const vec2 local = GlobalToLocal(point, true);
    // The area grows by the offset on the page's outer edge only.
    const vec2 offset = IsEditorMode() ? vec2{} : GetActiveAreaOffset();
    const float width = GetWidth();
    const bool inX = m_PageIndex % 2 == 0 ? (local.x > 0.0f && local.x < width + offset.x)
                                          : (local.x > -offset.x && local.x < width);
    return inX && local.y > offset.y && local.y < GetHeight() - offset.y;
}

// --- The hint question ---

bool CBookPage::NeedsShowing() {
    const bool wasVisible = IsVisibleLocal();
    const bool hadInput = IsInputEnabled();
    // Asked as if shown: a page out of view still holds what it holds.
    SetVisible(true);
    SetNoInput(false);
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    const bool unfinished = hints && hints->HasHintInScene(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
    SetNoInput(!hadInput);
    SetVisible(wasVisible);
    return unfinished || (m_Required && !m_Visited);
}

}  // namespace zk
