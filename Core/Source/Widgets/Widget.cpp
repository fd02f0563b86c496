#include "Core/Source/Widgets/Widget.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CWidget, CHierarchyObject2D, 0)

namespace {

using NoArgumentTrigger = void (*)();

// The widget's events without an argument, by name.
const char* const kTriggerNames[] = {
    "OnMouseEnter",
    "OnMouseLeave",
    "OnMouseMoveOver",
    "OnMouseButtonDown",
    "OnMouseLeftButtonDown",
    "OnMouseRightButtonDown",
    "OnMouseMiddleButtonDown",
    "OnMouseButtonUp",
    "OnMouseLeftButtonUp",
    "OnMouseRightButtonUp",
    "OnMouseMiddleButtonUp",
    "OnTouchClick",
    "OnMouseClick",
    "OnMouseLeftClick",
    "OnMouseRightClick",
    "OnMouseMiddleClick",
    "OnRotateStart",
    "OnRotateUpdate",
    "OnRotateEnd",
    "OnRotateCancel",
    "OnZoomStart",
    "OnZoomUpdate",
    "OnZoomEnd",
    "OnZoomCancel",
    "OnAccessChanged",
    "OnGamepadSelect",
    "OnGamepadDeselect",
};

}  // namespace

CWidget::CWidget() noexcept { m_WidgetFlags = kEnabledBit; }

CWidget::~CWidget() = default;

bool CWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CWidget> fields(type);
    fields.Bit("Enabled", &CWidget::m_WidgetFlags, kEnabledBit)
        .Description("Disabled widgets take no input and block the pointer where visible.");
    for (const char* name : kTriggerNames) DeclareTrigger<NoArgumentTrigger>(type, name);
    return true;
}

void CWidget::SetEnabled(bool enabled) {
    const uint32_t before = m_WidgetFlags;
    m_WidgetFlags = enabled ? (m_WidgetFlags | kEnabledBit) : (m_WidgetFlags & ~kEnabledBit);
    if (before != m_WidgetFlags) FireTrigger("OnAccessChanged");
}

void CWidget::SetInputEnabled(bool enabled) {
    m_WidgetFlags = enabled ? (m_WidgetFlags & ~kInputDisabledBit) : (m_WidgetFlags | kInputDisabledBit);
}

bool CWidget::CanHaveChildren(const vec2& position) {
    if (!IsInputEnabled() && !IsEditorMode()) return true;
    return HitTest(position.x, position.y);
}

bool CWidget::HitTest(float x, float y) { return CHierarchyObject2D::CanHaveChildren(vec2{x, y}); }

void CWidget::MouseEnter(const std::shared_ptr<CWidget>&, const vec2&) { FireTrigger("OnMouseEnter"); }

void CWidget::MouseLeave(const HierarchyObjectPtr&, const vec2&) { FireTrigger("OnMouseLeave"); }

void CWidget::MouseMoveOver(const vec2&) { FireTrigger("OnMouseMoveOver"); }

void CWidget::MouseButtonDown(int32_t key) {
    static const char* const kByKey[] = {"OnMouseLeftButtonDown", "OnMouseRightButtonDown", "OnMouseMiddleButtonDown"};
    FireTrigger("OnMouseButtonDown");
    if (key >= 1 && key <= 3) FireTrigger(kByKey[key - 1]);
}

void CWidget::MouseButtonUp(int32_t key) {
    static const char* const kByKey[] = {"OnMouseLeftButtonUp", "OnMouseRightButtonUp", "OnMouseMiddleButtonUp"};
    FireTrigger("OnMouseButtonUp");
    if (key >= 1 && key <= 3) FireTrigger(kByKey[key - 1]);
}

void CWidget::MouseClick(int32_t clickType, const vec2&) {
    switch (clickType) {
        case 0:
            FireTrigger("OnMouseClick");
            FireTrigger("OnMouseLeftClick");
            FireActions("OnClick");
            break;
        case 1:
            FireTrigger("OnMouseClick");
            FireTrigger("OnMouseRightClick");
            break;
        case 2:
            FireTrigger("OnMouseClick");
            FireTrigger("OnMouseMiddleClick");
            break;
        case 3:
            FireTrigger("OnTouchClick");
            FireActions("OnClick");
            break;
        default:
            break;
    }
}

void CWidget::DragUpdate(SDragGestureEventInfo* info) {
    if (info) SetPositionAbsolute(vec2{info->Position.x + info->Offset.x, info->Position.y + info->Offset.y});
}

void CWidget::DragEnd(SDragGestureEventInfo* info) { DragUpdate(info); }

void CWidget::GrabUpdate(SGrabGestureEventInfo* info) {
    if (info) SetPositionAbsolute(vec2{info->Position.x + info->Offset.x, info->Position.y + info->Offset.y});
}

void CWidget::GrabEnd(SGrabGestureEventInfo* info) { GrabUpdate(info); }

void CWidget::ProcessRotateStart(SRotationGestureEventInfo* info) {
    RotateStart(info);
    FireTrigger("OnRotateStart");
}

void CWidget::ProcessRotateUpdate(SRotationGestureEventInfo* info) {
    RotateUpdate(info);
    FireTrigger("OnRotateUpdate");
}

void CWidget::ProcessRotateEnd(SRotationGestureEventInfo* info) {
    RotateEnd(info);
    FireTrigger("OnRotateEnd");
}

void CWidget::ProcessRotateCancel(SRotationGestureEventInfo* info) {
    RotateCancel(info);
    FireTrigger("OnRotateCancel");
}

void CWidget::ProcessZoomStart(SPinchGestureEventInfo* info) {
    ZoomStart(info);
    FireTrigger("OnZoomStart");
}

void CWidget::ProcessZoomUpdate(SPinchGestureEventInfo* info) {
    ZoomUpdate(info);
    FireTrigger("OnZoomUpdate");
}

void CWidget::ProcessZoomEnd(SPinchGestureEventInfo* info) {
    ZoomEnd(info);
    FireTrigger("OnZoomEnd");
}

void CWidget::ProcessZoomCancel(SPinchGestureEventInfo* info) {
    ZoomCancel(info);
    FireTrigger("OnZoomCancel");
}

CWidget* CWidget::From(IHierarchyObject* object) {
    if (!object || !s_classTypeInfoRaw || !object->IsKindOf(s_classTypeInfoRaw)) return nullptr;
    return static_cast<CWidget*>(object);
}

std::shared_ptr<CWidget> CWidget::Cast(const HierarchyObjectPtr& object) {
    CWidget* widget = From(object.get());
    return widget ? std::shared_ptr<CWidget>(object, widget) : nullptr;
}

}  // namespace zk
