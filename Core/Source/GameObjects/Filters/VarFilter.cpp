// CVarFilter: its registration and the game.json switch rule.

#include "Core/Source/GameObjects/Filters/VarFilter.h"

#include "Core/Source/GameObjects/Filters/GameJsonSwitch.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CVarFilter, CHierarchyObject2D, 0)

bool CVarFilter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CVarFilter> fields(type);
    fields.Field("Var name", &CVarFilter::m_VarName)
        .Description("Provide a name for the var in game.json to be checked.");
    fields.Field("Show children if var is true", &CVarFilter::m_ShowChildrenIfTrue)
        .Description("When selected, contents are filtered out if the var is false or does not exist.");
    return true;
}

CVarFilter::~CVarFilter() = default;

bool CVarFilter::IsVisible() {
    if (!CVisibleObject::IsVisible()) return false;
    if (!FindOwningProject(*this)) return true;
    return ReadGameJsonSwitch(*this, m_VarName) == m_ShowChildrenIfTrue;
}

}  // namespace zk
