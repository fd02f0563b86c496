#include "Core/Source/GameObjects/Switchers/SGPopupSwitcher.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSGPopupSwitcher, CPopupSwitcher, 0)

bool CSGPopupSwitcher::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::string CSGPopupSwitcher::StripThumbSuffix(const std::string& /*name*/) { return {}; }
void CSGPopupSwitcher::OnLoad() {  }
void CSGPopupSwitcher::SwitchToTarget() {  }

}  // namespace zk
