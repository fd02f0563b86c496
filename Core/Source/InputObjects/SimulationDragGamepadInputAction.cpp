#include "Core/Source/InputObjects/DragGamepadInputActions.h"

#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zk {

// The simulation drag is a base: not offered in class lists (4), like the
// other action classes passed on with 8.
ZK_RTTI_IMPLEMENT(CSimulationDragGamepadInputAction, CGamepadInputAction, 0xc)

bool CSimulationDragGamepadInputAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSimulationDragGamepadInputAction;
    FieldTable<C> fields(type);
    fields.Field("Force", &C::m_Force);
    fields.Field("Minimum shift", &C::m_MinimumShift).Description("Minimum shift to start dragging. [0-1]");
    return true;
}

vec2 CSimulationDragGamepadInputAction::DragPoint(CWidget& target, const vec2& v) {
    const vec2 local = target.GlobalToLocalVector({m_Force, 0.0f});
    const float length = std::hypot(local.x, local.y);
    const vec2 at = target.GetPositionAbsolute();
    return {at.x + length * v.x, at.y + length * v.y};
}

void CSimulationDragGamepadInputAction::OnWidgetSelected(std::shared_ptr<CHierarchyObject> object) {
    std::shared_ptr<CWidget> widget = CWidget::Cast(object);
    if (!widget) return;
    std::set<int> kinds;
    widget->GetExpectedGestures(kinds);
    int32_t type = -1;
    if (kinds.count(EGestureType::Drag))
        type = EGestureType::Drag;
    else if (kinds.count(EGestureType::SimpleTouch))
        type = EGestureType::SimpleTouch;
    if (type < 0) return;
    m_Target = widget;
    m_DragInfo.GestureType = type;
    m_Dragging = false;
}

void CSimulationDragGamepadInputAction::OnWidgetDeselected(std::shared_ptr<CHierarchyObject>) {
    if (m_Target.expired()) return;
    if (m_Dragging) {
        EndDrag();
        m_Dragging = false;
    }
    m_Target.reset();
}

void CSimulationDragGamepadInputAction::Invoke() {
    CGamepadInputAction::Invoke();
    if (std::shared_ptr<CGamepadInput> owner = GetOwnerController()) owner->CloseActivationObject();
}

void CSimulationDragGamepadInputAction::Update(float timeStep) {
    CGamepadInputAction::Update(timeStep);
    if (m_Dragging) UpdateDrag();
}

void CSimulationDragGamepadInputAction::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CGamepadInputAction::OnPropertyChange(field);
    if (!field || !IsHierarchyLocked()) return;
    const std::string& name = field->GetName();
    if (name == "Minimum shift" && !(m_MinimumShift >= 0.0f && m_MinimumShift <= 1.0f))
        m_MinimumShift = m_MinimumShift > 1.0f ? 1.0f : 0.0f;  // NaN becomes 0
    else if (name == "Force" && !(m_Force >= 0.0f))
        m_Force = 0.0f;
    else
        return;
    // The editor shows the corrected value.
    IMorl* root = GetCore();
    CEditorModeDispatcher* editors = root ? root->GetEditorModeDispatcher() : nullptr;
    if (editors) editors->OnPropertyChanged(GetObjectSelf(), GetPropertyByName(name));
}

void CSimulationDragGamepadInputAction::OnGamepadStick(int32_t pad, int32_t index, const vec2& value) {
    if (!AcceptsInput(pad)) return;
    std::shared_ptr<CRttiClass> keep = GetSelf();
    CGamepadInputAction::OnGamepadStick(pad, index, value);
    if (!m_Activated || m_Blocked || index != m_Thumbstick || m_Target.expired()) return;
    const float length = std::hypot(value.x, value.y);
    // A vector that is not a number fails both tests: no move.
    if (!(value.x == 0.0f && value.y == 0.0f) && length > m_MinimumShift) {
        if (!m_Dragging) BeginDrag(value.x, value.y);
        m_LastStick = value;
        m_Dragging = true;
    } else if (length <= std::min(std::max(m_MinimumShift - 0.1f, 0.0f), 1.0f) && m_Dragging) {
        EndDrag();
        m_Dragging = false;
    }
}

}  // namespace zk
