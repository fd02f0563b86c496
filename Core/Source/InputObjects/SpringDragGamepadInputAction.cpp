#include "Core/Source/InputObjects/DragGamepadInputActions.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/InputObjects/GamepadSelector.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSpringDragGamepadInputAction, CSimulationDragGamepadInputAction, 8)

std::string CSpringDragGamepadInputAction::GetDebugDescription() {
    return "spring drag action on " + GamepadStickToString(m_Thumbstick);
}

void CSpringDragGamepadInputAction::BeginDrag(float x, float y) {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    const vec2 point = DragPoint(*target, {x, y});
    m_DragInfo.Position = point;
    m_DragInfo.StartPosition = point;
    target->DragStart(&m_DragInfo);
}

void CSpringDragGamepadInputAction::UpdateDrag() {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return;
    m_DragInfo.Position = DragPoint(*target, m_LastStick);
    target->DragUpdate(&m_DragInfo);
    // The selector's cursor follows the dragged widget.
    if (CHierarchyObject* selector = From(FindAncestor(CGamepadSelector::GetStaticTypeInfo())))
        if (auto owner = rtti_pointer_cast<CGamepadSelector>(selector->GetSelf())) owner->UpdateCursorPosition();
}

void CSpringDragGamepadInputAction::EndDrag() {
    if (std::shared_ptr<CWidget> target = m_Target.lock()) target->DragEnd(&m_DragInfo);
}

}  // namespace zk
