#include "Core/Source/GameObjects/Actions/CustomAction.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCustomAction, CHierarchyObject, 0)

bool CCustomAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCustomAction> fields(type);
    fields.Plain("Events", "OnTrigger", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Bit("Only Once", &CCustomAction::m_BoolFields, kOnlyOnceBit);
    fields.Bit("Was executed", &CCustomAction::m_BoolFields, kWasExecutedBit, kFieldFlag1);
    return true;
}

bool CCustomAction::Trigger(bool fakeFire) {
    if (IsOnlyOnce() && WasExecuted()) return false;
    const bool fired = FireActions("OnTrigger");
    // Spent even when every action failed its conditions: the block ran.
    if (!fakeFire && IsOnlyOnce()) m_BoolFields |= kWasExecutedBit;
    return fired;
}

}  // namespace zk
