#include "Core/Source/GameObjects/AnimationControllerState.h"

#include "Core/Source/GameObjects/AnimationController.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAnimationControllerState, CHierarchyObject, 0)

bool CAnimationControllerState::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAnimationControllerState;
    FieldTable<C> fields(type);
    fields.Field("State ID", &C::m_StateID);
    fields.Field("Animated Objects", &C::m_AnimatedObjects);
    fields.Field("Loop", &C::m_Loop);
    fields.Field("Random Order", &C::m_RandomOrder);
    fields.Field("Finish After First", &C::m_FinishAfterFirst);
    fields.Field("No Auto Change", &C::m_NoAutoChange);
    fields.Field("Control Visibility", &C::m_ControlVisibility);
    // Run-time state, saved so that a saved game resumes the controller.
    fields.Field("Queue", &C::m_Queue).Flags(kFieldFlag1);
    fields.Field("Running", &C::m_Running).Flags(kFieldFlag1);
    fields.Field("Finished", &C::m_Finished).Flags(kFieldFlag1);
    fields.Field("Cur Object", &C::m_CurObject).Flags(kFieldFlag1);
    fields.Field("End Request", &C::m_EndRequest).Flags(kFieldFlag1);
    fields.Field("Start Request", &C::m_StartRequest).Flags(kFieldFlag1);
    fields.Field("Controller", &C::m_Controller).Flags(kFieldFlag1);
    return true;
}

}  // namespace zk
