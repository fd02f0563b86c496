#include "Core/Source/GameObjects/Switchers/SkipIntroSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSkipIntroSwitcher, CHierarchySwitcher, 0)

bool CSkipIntroSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CSkipIntroSwitcher::SwitchToTarget() {  }

}  // namespace zk
