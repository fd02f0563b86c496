#include "Core/Source/GameObjects/Map/HierarchySwitchController.h"

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchySwitchController, CProgressControler, 0)

bool CHierarchySwitchController::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CHierarchySwitchController::SetProgress(float /*progress*/, const HierarchyObjectPtr& /*target*/) {}

}  // namespace zk
