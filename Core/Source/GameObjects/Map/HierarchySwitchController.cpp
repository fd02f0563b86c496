// The hierarchy switch controller: its declaration and the switch at either
// end of the map's transition.

#include "Core/Source/GameObjects/Map/HierarchySwitchController.h"

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchySwitchController, CProgressControler, 0)

bool CHierarchySwitchController::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHierarchySwitchController;
    FieldTable<C> fields(type);
    fields.Field("Back Switcher", &C::m_BackSwitcher);
    fields.Field("Map Switcher", &C::m_MapSwitcher);
    return true;
}

void CHierarchySwitchController::SetProgress(float progress, const HierarchyObjectPtr& /*target*/) {
    // Only the ends switch; a progress between them (or not a number)
    // selects nothing.
    std::shared_ptr<CHierarchySwitcher> switcher;
    if (progress <= 0.0f)
        switcher = m_BackSwitcher.lock();
    else if (progress >= 1.0f)
        switcher = m_MapSwitcher.lock();
    if (switcher) switcher->SwitchToTarget();
}

}  // namespace zk
