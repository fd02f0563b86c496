// CVarOffset: its registration and the offset applied at location enters.

#include "Core/Source/GameObjects/Filters/VarOffset.h"

#include "Core/Source/GameObjects/Filters/GameJsonSwitch.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CVarOffset, CWidget, 0)

bool CVarOffset::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CVarOffset;
    FieldTable<C> fields(type);
    fields.Field("Var name", &C::m_VarName).Description("Provide a name for the var in game.json to be checked.");
    fields.Field("Offset", &C::m_Offset).Description("Offset for which children will be moved if var is defined");
    fields.Field("Offset Added", &C::m_OffsetAdded, kFieldFlag1);
    fields.Field("Reverse", &C::m_Reverse);
    return true;
}

CVarOffset::~CVarOffset() = default;

void CVarOffset::EnterLocation() {
    CWidget::EnterLocation();
    if (!FindOwningProject(*this)) return;
    // A pivot kept in the centre would not move.
    SetPivotInCenter(false);
    bool on = ReadGameJsonSwitch(*this, m_VarName);
    if (m_Reverse) on = !on;
    if (on && !m_OffsetAdded) {
        SetPivot(GetPivot() + m_Offset);
        m_OffsetAdded = true;
    } else if (!on && m_OffsetAdded) {
        SetPivot(GetPivot() - m_Offset);
        m_OffsetAdded = false;
    }
}

}  // namespace zk
