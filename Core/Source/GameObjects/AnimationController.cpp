#include "Core/Source/GameObjects/AnimationController.h"

#include "Core/Source/GameObjects/AnimationControllerState.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CAnimationController, CHierarchyObject, 0)

bool CAnimationController::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CAnimationController;
    FieldTable<C> fields(type);
    fields.Field("Change Immediately", &C::m_ChangeImmediately);
    fields.Field("Default State ID", &C::m_DefaultStateID);
    // The states are the objects listed under this entry.
    fields.Plain("", "States", kFieldDropDown).DropDown(&ClassDropDownOf<CAnimationControllerState>);
    fields.Field("Cur State", &C::m_CurState).Flags(kFieldFlag1);
    fields.Field("Next State", &C::m_NextState).Flags(kFieldFlag1);
    fields.Field("Cur Displayed Panel", &C::m_CurDisplayedPanel).Flags(kFieldFlag1);
    return true;
}

}  // namespace zk
