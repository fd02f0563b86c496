#include "Core/Source/GameObjects/Switchers/ExtrasSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExtrasSwitcher, CHierarchySwitcher, 0)

bool CExtrasSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }


}  // namespace zk
