// The tool box's motion: the path between its ends, the slide animation,
// jumps, the handle's click and drags, and the touch outside that closes it.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/ToolBox.h"

namespace zk {

namespace {

// The Catmull-Rom segment through 0, 0, 1, 1: eases in and out with slope
// 0.5 at both ends.
float ToolBoxEase(float c) { return 0.5f * c + 1.5f * c * c - c * c * c; }

std::shared_ptr<CWidgetsInputManager> ToolBoxWidgetsInput(IMorl* root) {
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

}  // namespace

void CToolBox::SetSlidePosition(const vec2& point) {
    const vec2 path = m_ShownPosition - m_HiddenPosition;
    const float lengthSquared = path.x * path.x + path.y * path.y;
    if (lengthSquared > 0.0f) {
        const vec2 along = point - m_HiddenPosition;
        const float r = (along.x * path.x + along.y * path.y) / lengthSquared;
        m_ShowRatio = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    }
    // A box without height has both ends at one point: it stands there and
    // keeps its ratio, with nothing to divide by.
    SetPosition(m_HiddenPosition + path * m_ShowRatio);
    if (const std::shared_ptr<CDragWidget> handle = GetDragWidget())
        handle->SetPositionAbsolute(LocalToGlobal(m_DragWidgetRest, false));
}

void CToolBox::ResetAnimation() {
    m_AnimState = kStill;
    m_AnimDuration = 0.0f;
    m_AnimElapsed = 0.0f;
    m_AnimStartRatio = 0.0f;
}

void CToolBox::PlaceAtEnd(bool shown) {
    SetSlidePosition(shown ? m_ShownPosition : m_HiddenPosition);
    m_ShowRatio = shown ? 1.0f : 0.0f;
    ResetAnimation();
}

void CToolBox::StartAnimation(uint8_t state, float duration) {
    m_AnimState = state;
    m_AnimElapsed = 0.0f;
    m_AnimStartRatio = m_ShowRatio;
    m_AnimDuration = duration;
}

void CToolBox::StartOpening() { StartAnimation(kShowing, (1.0f - m_ShowRatio) * m_ShowAnimTime * m_AnimTimeFactor); }

void CToolBox::StartClosing() { StartAnimation(kHiding, m_ShowRatio * m_HideAnimTime * m_AnimTimeFactor); }

void CToolBox::ShowInstantly() {
    PlaceAtEnd(true);
    NotifyShown();
}

void CToolBox::HideInstantly() {
    PlaceAtEnd(false);
    NotifyHidden();
}

void CToolBox::SnapToEnd(bool farther) {
    if (farther == (m_ShowRatio > 0.5f))
        HideInstantly();
    else
        ShowInstantly();
}

void CToolBox::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (m_AnimState == kStill) return;
    m_AnimElapsed += timeStep;
    const float c = m_AnimDuration > 0.0f ? m_AnimElapsed / m_AnimDuration : 1.0f;
    const bool showing = m_AnimState == kShowing;
    const vec2 target = showing ? m_ShownPosition : m_HiddenPosition;
    if (c < 1.0f) {
        const vec2 start = m_HiddenPosition + (m_ShownPosition - m_HiddenPosition) * m_AnimStartRatio;
        SetSlidePosition(start + (target - start) * ToolBoxEase(c));
        return;
    }
    SetSlidePosition(target);
    // The end is exact even when the path has no length to project on.
    m_ShowRatio = showing ? 1.0f : 0.0f;
    ResetAnimation();
    if (showing)
        NotifyShown();
    else
        NotifyHidden();
}

vec2 CToolBox::PointerInParent(const SDragGestureEventInfo* info) {
    // The record's Position is the pointer itself; its Offset is the grab
    // offset of the dragged handle, which the box measures on its own.
    return GlobalToParent(info->Position, false);
}

void CToolBox::OnWidgetDragStart(SDragGestureEventInfo* info) {
    if (!info) return;
    m_GrabOffset = PointerInParent(info) - GetPosition();
    m_AnimState = kStill;
}

void CToolBox::OnWidgetDragUpdate(SDragGestureEventInfo* info) {
    if (info) SetSlidePosition(PointerInParent(info) - m_GrabOffset);
}

void CToolBox::OnWidgetDragEnd(SDragGestureEventInfo* info) {
    if (info) SetSlidePosition(PointerInParent(info) - m_GrabOffset);
    Settle();
}

void CToolBox::OnWidgetDragCancel(SDragGestureEventInfo*) { Settle(); }

void CToolBox::Settle() {
    if (m_ShowRatio > 0.5f) {
        if (m_ShowRatio < 1.0f)
            StartOpening();
        else
            NotifyShown();
    } else if (m_ShowRatio > 0.0f) {
        StartClosing();
    } else {
        NotifyHidden();
    }
}

void CToolBox::OnWidgetClick(vec2) {
    if (m_ShowRatio > 0.5f)
        StartClosing();
    else
        StartOpening();
}

void CToolBox::RegisterTouchListener() {
    if (m_TouchListenerRegistered || IsEditorMode()) return;
    const std::shared_ptr<CWidgetsInputManager> widgets = ToolBoxWidgetsInput(GetCore());
    const auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->AddInputListener(self, {EGestureType::FirstTouch});
    m_TouchListenerRegistered = true;
}

void CToolBox::UnregisterTouchListener() {
    if (!m_TouchListenerRegistered) return;
    m_TouchListenerRegistered = false;
    const std::shared_ptr<CWidgetsInputManager> widgets = ToolBoxWidgetsInput(GetCore());
    const auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (widgets && self) widgets->RemoveInputListener(self);
}

void CToolBox::StartHiding() {
    UnregisterTouchListener();
    if (m_ShowRatio > 0.0f) StartClosing();
}

void CToolBox::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (!info || info->GestureType != EGestureType::FirstTouch) return;
    const vec2 at = info->Position;
    const std::shared_ptr<CDragWidget> handle = GetDragWidget();
    if (HitTest(at) || (handle && handle->HitTest(at))) return;
    if (object && object->IsDescendantOf(GetObjectSelf())) return;
    StartHiding();
}

}  // namespace zk
