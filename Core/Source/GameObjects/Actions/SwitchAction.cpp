#include "Core/Source/GameObjects/Actions/SwitchAction.h"

#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSwitchAction, CActionLogic, 0)

bool CSwitchAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSwitchAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Allow Switch On Save", &C::m_AllowSwitchOnSave);
    return true;
}

bool CSwitchAction::DoFireAction() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    if (std::shared_ptr<CHierarchySwitcher> switcher = rtti_pointer_cast<CHierarchySwitcher>(target)) {
        switcher->SwitchToTarget();
        if (m_AllowSwitchOnSave && switcher->GetActiveFlag()) switcher->SetSwitchOnSaveFlag();
        return true;
    }
    if (std::shared_ptr<CZoomSwitcher> zoomSwitcher = rtti_pointer_cast<CZoomSwitcher>(target)) {
        zoomSwitcher->SwitchToTarget();
        return true;
    }
    return false;
}

bool CSwitchAction::IsGameProgressionAction() { return m_Target.lock() != nullptr; }

}  // namespace zk
