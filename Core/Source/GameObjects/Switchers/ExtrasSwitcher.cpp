// CExtrasSwitcher: its "Show InGameMenu On Back" field, which the project
// keeps when it switches into the extras with this switcher.

#include "Core/Source/GameObjects/Switchers/ExtrasSwitcher.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExtrasSwitcher, CHierarchySwitcher, 0)

bool CExtrasSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CExtrasSwitcher;
    FieldTable<C> fields(type);
    fields.Field("Show InGameMenu On Back", &C::m_ShowInGameMenuOnBack);
    return true;
}

}  // namespace zk
