// Classes: CImageButton, CNoInputButton
// The class definitions, the image button's pictures, hover, press, touch
// and gamepad handling, and the no-input button's pointer following.

#include "Core/Source/GameObjects/ImageButton.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CImageButton, CWidget, 0)
ZK_RTTI_IMPLEMENT(CNoInputButton, CWidget, 0)

namespace {

constexpr int32_t kLeftButton = 1;
constexpr int32_t kLeftClick = 0;
constexpr int32_t kTouchClick = 3;

std::shared_ptr<CWidget> FindChildWidgetNamed(CHierarchyObject& parent, const std::string& name) {
    for (CHierarchyObject* child : parent.GetChildren())
        if (child && child->GetName() == name) return rtti_pointer_cast<CWidget>(child->GetSelf());
    return nullptr;
}

}  // namespace

bool CImageButton::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CImageButton;
    FieldTable<C> fields(type);
    fields.Bit("Plays mechanics sounds", &C::m_BoolFields, kPlaysMechanicsSoundsBit);
    fields.Field("Cursor", &C::m_Cursor).Flags(kFieldNamedValues);
    fields.Plain("Events", "OnEnter", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnLeave", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

void CImageButton::ShowState(const std::string& name) {
    std::shared_ptr<CWidget> out = FindChildWidgetNamed(*this, "Out");
    std::shared_ptr<CWidget> over = FindChildWidgetNamed(*this, "Over");
    std::shared_ptr<CWidget> press = FindChildWidgetNamed(*this, "Press");
    if (!over) over = out;
    if (!press) press = over;
    for (const std::shared_ptr<CWidget>& picture : {out, over, press})
        if (picture) picture->Hide();
    std::shared_ptr<CWidget> shown = name == "Out" ? out : name == "Over" ? over : name == "Press" ? press : nullptr;
    if (shown) shown->Show();
    m_ShownState = shown ? name : std::string();
}

int32_t CImageButton::CursorLayer() { return FindParentDialog() ? kDialogCursorLayer : kCursorLayer; }

void CImageButton::OnLoad() {
    CWidget::OnLoad();
    ShowState("Out");
}

void CImageButton::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!GetHierarchyRaw() || !GetHierarchyRaw()->IsToolHierarchy()) return;
    RegisterMechanicsSound("Button_Click");
    RegisterMechanicsSound("Button_Over");
}

bool CImageButton::AddChild(const HierarchyObjectPtr& child) {
    const bool added = CWidget::AddChild(child);
    CHierarchyObject* held = CHierarchyObject::From(child);
    // The pictures never take input themselves.
    if (std::shared_ptr<CWidget> widget = held ? rtti_pointer_cast<CWidget>(held->GetSelf()) : nullptr)
        widget->SetNoInput(true);
    return added;
}

void CImageButton::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    ShowState("Over");
    m_Hovered = true;
    if (PlaysMechanicsSounds()) PlayMechanicsSound("Button_Over");
    FireActions("OnEnter");
    if (m_Cursor == 0) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursorType(CursorLayer(), m_Cursor);
}

void CImageButton::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    ShowState("Out");
    m_Hovered = false;
    FireActions("OnLeave");
    if (m_Cursor == 0) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(CursorLayer());
}

void CImageButton::MouseButtonDown(int32_t button) {
    CWidget::MouseButtonDown(button);
    if (button == kLeftButton) ShowState("Press");
}

void CImageButton::MouseButtonUp(int32_t button) {
    CWidget::MouseButtonUp(button);
    if (button == kLeftButton) ShowState(m_Hovered ? "Over" : "Out");
}

// A touch click is the touch Press gesture's business (GestureEnd clicks).
void CImageButton::MouseClick(int32_t kind, const vec2& position) {
    if (kind == kTouchClick) return;
    CWidget::MouseClick(kind, position);
    if (kind == kLeftClick && PlaysMechanicsSounds()) PlayMechanicsSound("Button_Click");
}

void CImageButton::Press() {
    ShowState("Press");
    if (PlaysMechanicsSounds()) PlayMechanicsSound("Button_Over");
    FireActions("OnEnter");
    m_Hovered = true;
}

void CImageButton::Leave() {
    if (!m_Hovered) return;
    if (m_PressCountdown == 0) ShowState("Out");
    FireActions("OnLeave");
    m_Hovered = false;
}

void CImageButton::GetExpectedGestures(std::set<int>& kinds) {
    CWidget::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::Press);
}

// The mouse's press is recognised too, but the mouse already hovers, presses
// and clicks through the pointer events: only a touch's press is the button's.
void CImageButton::GestureStart(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return CWidget::GestureStart(info);
    m_PressCountdown = 2;
    Press();
}

void CImageButton::GestureEnd(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return CWidget::GestureEnd(info);
    const vec2 position = info->Position;
    Leave();
    MouseClick(kLeftClick, position);
}

void CImageButton::GestureCancel(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return CWidget::GestureCancel(info);
    Leave();
}

void CImageButton::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (m_PressCountdown == 0) return;
    --m_PressCountdown;
    if (m_PressCountdown == 0 && !m_Hovered) ShowState("Out");
}

void CImageButton::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(EGamepadInputAction::Select);
    actions.push_back(EGamepadInputAction::Deselect);
    actions.push_back(EGamepadInputAction::Press);
}

bool CImageButton::OnGamepadAction(int32_t action) {
    switch (action) {
        case EGamepadInputAction::Select:
            Press();
            return true;
        case EGamepadInputAction::Deselect:
            Leave();
            return true;
        case EGamepadInputAction::Press:
            MouseClick(kLeftClick, GetPositionAbsolute());
            return true;
        default:
            return false;
    }
}

// --- CNoInputButton ---

bool CNoInputButton::DeclareFields(const ClassTypeInfoPtr& type) {
    type->SetDeprecationNote(
        "CNoInputButton is kept for old hierarchies: give the widget \"No Input\" and hover actions instead.");
    return true;
}

bool CNoInputButton::IsShownInTree() {
    for (CHierarchyObject* object = this; object; object = object->GetParentRaw()) {
        if (!object->IsKindOf(CWidget::s_classTypeInfoRaw)) break;
        auto* widget = static_cast<CWidget*>(object);
        if (!widget->IsVisible() || !widget->IsEnabled()) return false;
    }
    return true;
}

void CNoInputButton::Update(float timeStep) {
    CWidget::Update(timeStep);
    std::shared_ptr<IInput> input = GetInput();
    const vec2 position = input ? input->GetPointerPosition() : vec2{};
    const bool inView = input && input->IsPointerInWindow();
    bool inside = false;
    if (IsShownInTree()) {
        // Asked directly on the flag word: no property change is reported.
        m_BoolFields &= ~kNoInputBit;
        const bool hit = CanHaveChildren(position);
        m_BoolFields |= kNoInputBit;
        inside = hit && inView;
    }
    if (inside == m_PointerInside) {
        if (inside) MouseMoveOver(position);
        return;
    }
    m_PointerInside = inside;
    if (inside)
        MouseEnter(nullptr, position);
    else
        MouseLeave(nullptr, position);
}

}  // namespace zk
