// The scroll area's class definition, its life cycle (loading, entering and
// leaving a location, showing and hiding), the gesture listener it registers
// with the widgets input manager, and the linked scroll bar: its connection
// and the reflected methods its events call.

#include "Core/Source/Widgets/ScrollArea.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CScrollArea, CWidget, 0)

namespace {

// Names here are unique in the build: unity batches join this unit with
// others of the folder.
const char* const kScrollAreaBarChangedMethod = "ScrollBarChangedValue";
const char* const kScrollAreaFadeInMethod = "OnScrollBarFadeInFinished";
const char* const kScrollAreaFadeOutMethod = "OnScrollBarFadeOutFinished";

void DeclareScrollAreaEventList(FieldTable<CScrollArea>& fields, const char* event) {
    fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
}

std::shared_ptr<CWidgetsInputManager> ScrollAreaWidgetsInput(IMorl* root) {
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

}  // namespace

bool CScrollArea::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CScrollArea;
    FieldTable<C> fields(type);
    fields.Bit("Auto Scroll", &C::m_BoolFields, kAutoScrollBit).Description("");
    fields.Bit("Auto Scroll Loop", &C::m_BoolFields, kAutoScrollLoopBit).Description("");
    fields.Field("Auto Scroll Speed", &C::m_AutoScrollSpeed).Description("");
    fields.Field("Auto Scroll Restore Time", &C::m_AutoScrollRestoreTime).Description("");
    fields.Field("Snap Mode", &C::m_SnapMode).Description("");
    fields.Field("Snap Top Offset", &C::m_SnapTopOffset).Description("");
    fields.Field("Snap Bottom Offset", &C::m_SnapBottomOffset).Description("");
    fields.Field("Snap Sections", &C::m_SnapSections).Description("");
    fields.Field("Anchor to move", &C::m_AnchorToMove).Description("");
    fields.Field("Scrollbar panel", &C::m_ScrollbarPanel).Description("");
    fields.Field("Scrollbar", &C::m_Scrollbar).Description("");
    fields.Field("Enable Scrollbar Fade", &C::m_EnableScrollbarFade);
    fields.Field("Scrollbar FadeIn/Out Time", &C::m_ScrollbarFadeTime).Description("Scroll bar fadein/out time.");
    fields.Field("Scrollbar Visible Time", &C::m_ScrollbarVisibleTime)
        .Description("Time after scrollbar will be hiden when scroll ends.");
    DeclareFunction(type, kScrollAreaBarChangedMethod, &C::ScrollBarChangedValue, 0);
    DeclareScrollAreaEventList(fields, "OnAutoScrollLoop");
    DeclareScrollAreaEventList(fields, "OnAutoScrollEnd");
    DeclareScrollAreaEventList(fields, "OnScrollEnd");
    DeclareFunction(type, kScrollAreaFadeInMethod, &C::OnScrollBarFadeInFinished, 0);
    DeclareFunction(type, kScrollAreaFadeOutMethod, &C::OnScrollBarFadeOutFinished, 0);
    return true;
}

CScrollArea::CScrollArea() noexcept { m_BoolFields |= kAutoScrollLoopBit; }

CScrollArea::~CScrollArea() = default;

std::shared_ptr<CHierarchyObject2D> CScrollArea::GetContent() const { return m_AnchorToMove.lock(); }

std::shared_ptr<CWidget> CScrollArea::GetIndicator() const { return m_ScrollbarPanel.lock(); }

std::shared_ptr<CScrollBar> CScrollArea::GetScrollBar() const { return m_Scrollbar.lock(); }

void CScrollArea::OnLoad() {
    CWidget::OnLoad();
    if (std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock()) ConnectScrollBar(bar);
    if (!IsEditorMode()) ResetScroll();
    m_BaseAutoScrollSpeed = m_AutoScrollSpeed;
}

void CScrollArea::OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) {
    CWidget::OnParentMoved(movedObject, depth);
    ResetScroll();
}

void CScrollArea::SetParent(const HierarchyObjectPtr& parent) {
    CWidget::SetParent(parent);
    ResetScroll();
}

void CScrollArea::EnterLocation() {
    CWidget::EnterLocation();
    if (IsVisible()) RequestListener();
    ResetScroll();
}

void CScrollArea::LeaveLocation() {
    CWidget::LeaveLocation();
    WithdrawListener();
}

void CScrollArea::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    if (IsVisible())
        RequestListener();
    else
        WithdrawListener();
}

void CScrollArea::Show(const SEventCallInfo& info) {
    CWidget::Show(info);
    RequestListener();
}

void CScrollArea::Show() {
    CWidget::Show();
    RequestListener();
}

void CScrollArea::Hide() {
    CWidget::Hide();
    WithdrawListener();
}

void CScrollArea::Uninitialize() {
    WithdrawListener();
    CWidget::Uninitialize();
}

void CScrollArea::RequestListener() { m_ListenerWanted = true; }

void CScrollArea::WithdrawListener() {
    m_ListenerWanted = false;
    UnregisterListener();
}

void CScrollArea::RegisterListener() {
    if (m_ListenerRegistered) return;
    std::shared_ptr<CWidgetsInputManager> widgets = ScrollAreaWidgetsInput(GetCore());
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->AddInputListener(
        self, {EGestureType::Drag, EGestureType::Press, EGestureType::FirstTouch, EGestureType::SimpleTouch});
    m_ListenerRegistered = true;
}

void CScrollArea::UnregisterListener() {
    if (!m_ListenerRegistered) return;
    m_ListenerRegistered = false;
    std::shared_ptr<CWidgetsInputManager> widgets = ScrollAreaWidgetsInput(GetCore());
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (widgets && self) widgets->RemoveInputListener(self);
}

void CScrollArea::ConnectScrollBar(const std::shared_ptr<CScrollBar>& bar) {
    if (bar) bar->ConnectUniqueTriggerTo(kOnChangeValueTrigger, GetSelf(), kScrollAreaBarChangedMethod);
}

void CScrollArea::SetScrollBar(const std::shared_ptr<CScrollBar>& bar) {
    if (std::shared_ptr<CScrollBar> current = m_Scrollbar.lock())
        current->DisconnectTrigger(kOnChangeValueTrigger, GetSelf(), kScrollAreaBarChangedMethod);
    m_Scrollbar = bar ? bar->GetSelf() : std::shared_ptr<CRttiClass>();
    ConnectScrollBar(bar);
}

void CScrollArea::ScrollBarChangedValue() {
    if (m_Adjusting) return;
    std::shared_ptr<CScrollBar> bar = m_Scrollbar.lock();
    if (!bar || (m_Touching && !bar->IsDragging())) return;
    vec2 pivot;
    float range = 0.0f;
    if (!MeasureContent(pivot, range)) return;
    const float span = bar->GetMaxValue() - bar->GetMinValue();
    // A bar without a range has no position to follow.
    if (span == 0.0f) return;
    const float fraction = (bar->GetValue() - bar->GetMinValue()) / span;
    if (bar->IsDragging()) {
        SetScrollPosition(fraction * range, true, false);
        m_BarDriven = true;
        m_BarIdleTime = 0.0f;
        return;
    }
    // Arrows, the gamepad or the bar's glide: one fling toward the bar's
    // position (snapped in snap mode), not a jump to it.
    const float current = GetScrollPosition();
    const float distance = current - fraction * range;
    StartInertia(current, distance > 0.0f ? -kBarFlingSpeed : kBarFlingSpeed);
}

void CScrollArea::OnScrollBarFadeInFinished(const SEventCallInfo& info) {
    m_BarFadeRunning = false;
    m_BarShown = true;
    m_BarIdleTime = 0.0f;
    if (info.sender) info.sender->DisconnectTrigger("OnFadeInFinished", GetSelf(), kScrollAreaFadeInMethod);
}

void CScrollArea::OnScrollBarFadeOutFinished(const SEventCallInfo& info) {
    m_BarFadeRunning = false;
    m_BarShown = false;
    m_BarIdleTime = 0.0f;
    if (info.sender) info.sender->DisconnectTrigger("OnFadeOutFinished", GetSelf(), kScrollAreaFadeOutMethod);
}

}  // namespace zk
