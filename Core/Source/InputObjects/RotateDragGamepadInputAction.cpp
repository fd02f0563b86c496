#include "Core/Source/InputObjects/DragGamepadInputActions.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CRotateDragGamepadInputAction, CSimulationDragGamepadInputAction, 0)

bool CRotateDragGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotateDragGamepadInputAction;
    FieldTable<C> fields(type);
    fields.Field("Rotate offset", &C::m_RotateOffset)
        .Precision(2)
        .Step(0.01f)
        .Description("Describes how fast target is rotating.");
    fields.Field("Allow Rotate On Triggers", &C::m_AllowRotateOnTriggers);
    return true;
}

namespace {

float RotateDragPadTrigger(const CHierarchyObject& object, int32_t pad, int32_t index) {
    IMorl* root = object.GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    return input ? input->GetGamepadTrigger(pad, index) : 0.0f;
}

}  // namespace

std::string CRotateDragGamepadInputAction::GetDebugDescription() {
    return "rotate drag action on " + GamepadStickToString(m_Thumbstick);
}

void CRotateDragGamepadInputAction::SendStart() {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    if (m_DragInfo.GestureType == EGestureType::Drag)
        target->DragStart(&m_DragInfo);
    else if (m_DragInfo.GestureType == EGestureType::SimpleTouch)
        target->GestureStart(&m_DragInfo);
}

void CRotateDragGamepadInputAction::SendUpdate() {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    if (m_DragInfo.GestureType == EGestureType::Drag)
        target->DragUpdate(&m_DragInfo);
    else if (m_DragInfo.GestureType == EGestureType::SimpleTouch)
        target->GestureUpdate(&m_DragInfo);
}

void CRotateDragGamepadInputAction::SendEnd() {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    if (m_DragInfo.GestureType == EGestureType::Drag)
        target->DragEnd(&m_DragInfo);
    else if (m_DragInfo.GestureType == EGestureType::SimpleTouch)
        target->GestureEnd(&m_DragInfo);
}

void CRotateDragGamepadInputAction::BeginDrag(float x, float y) {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    m_StartDirection = GetStickDirection(x, y);
    m_DragVector = {x, y};
    const vec2 point = DragPoint(*target, m_DragVector);
    m_DragInfo.Position = point;
    m_DragInfo.StartPosition = point;
    SendStart();
}

void CRotateDragGamepadInputAction::UpdateDrag() {
    if (m_Blocked) {
        SetDragging(false);
        EndDrag();
        return;
    }
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target || m_OtherTrigger != 0) return;
    float angle = 0.0f;
    bool turn = false;
    if (m_ActiveTrigger == 0) {
        const float length = std::hypot(m_LastStick.x, m_LastStick.y);
        if (m_StartDirection == EStickDirection::Right) {
            angle = m_RotateOffset * length;
            turn = true;
        } else if (m_StartDirection == EStickDirection::Left) {
            angle = -m_RotateOffset * length;
            turn = true;
        }
    } else {
        const float step = m_RotateOffset * (1.0f - std::sqrt(1.0f - m_TriggerValue * m_TriggerValue));
        angle = m_ActiveTrigger == 1 ? -step : step;
        turn = m_ActiveTrigger == 1 || m_ActiveTrigger == 2;
    }
    if (turn) {
        const float c = std::cos(angle), s = std::sin(angle);
        const vec2 v = m_DragVector;
        m_DragVector = {v.x * c - v.y * s, v.y * c + v.x * s};
    }
    m_DragInfo.Position = DragPoint(*target, m_DragVector);
    SendUpdate();
}

void CRotateDragGamepadInputAction::EndDrag() { SendEnd(); }

void CRotateDragGamepadInputAction::OnGamepadStick(int32_t pad, int32_t index, const vec2& value) {
    if (!AcceptsInput(pad)) return;
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CSimulationDragGamepadInputAction::OnGamepadStick(pad, index, value);
    if (!m_Activated || m_Blocked || index != m_Thumbstick || m_Target.expired() || !m_Dragging) return;
    // A NaN vector has no direction code and would end the turn: it is no input.
    if (std::isnan(value.x) || std::isnan(value.y)) return;
    if (GetStickDirection(value.x, value.y) != m_StartDirection) {
        SendEnd();
        SetDragging(false);
    }
}

void CRotateDragGamepadInputAction::OnGamepadTrigger(int32_t pad, int32_t index, float value) {
    if (!AcceptsInput(pad)) return;
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadInputAction::OnGamepadTrigger(pad, index, value);
    if (std::isnan(value)) return;
    if (m_AllowRotateOnTriggers && (!m_Dragging || index == m_ActiveTrigger)) {
        if (value == 0.0f) {
            const float other = m_OtherTrigger != 0 ? RotateDragPadTrigger(*this, pad, m_OtherTrigger) : 0.0f;
            if (other > 0.0f) {
                m_ActiveTrigger = m_OtherTrigger;
                m_TriggerValue = other;
                m_OtherTrigger = 0;
            } else if (m_Dragging) {
                // Only a running turn ends; a released trigger with no turn
                // sends no end hook. The stick drives the next turn again.
                SetDragging(false);
                m_ActiveTrigger = 0;
                EndDrag();
            }
        } else {
            if (!m_Dragging) BeginDrag(1.0f, 0.0f);
            SetDragging(true);
            m_TriggerValue = value;
            m_ActiveTrigger = index;
        }
        return;
    }
    m_OtherTrigger = value > 0.0f ? index : 0;
}

}  // namespace zk
