#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchyRoot, CHierarchyObject, kClassHierarchyRoot)

namespace {

std::weak_ptr<CTriggerDef> g_onLeaveLocation;
std::weak_ptr<CTriggerDef> g_onEnterLocation;
std::weak_ptr<CTriggerDef> g_onFirstEnterLocation;

}  // namespace

bool CHierarchyRoot::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHierarchyRoot> fields(type);
    fields.Bit("FirstEnter", &CHierarchyRoot::m_BoolFields, kFirstEnterBit);
    fields.Bit("FirstEnterPassed", &CHierarchyRoot::m_BoolFields, kFirstEnterPassedBit);
    g_onLeaveLocation = DeclareTrigger<void (*)()>(type, "OnLeaveLocation");
    g_onEnterLocation = DeclareTrigger<void (*)()>(type, "OnEnterLocation");
    g_onFirstEnterLocation = DeclareTrigger<void (*)()>(type, "OnFirstEnterLocation");
    return true;
}

const std::string& CHierarchyRoot::GetName() const {
    if (m_Hierarchy && !m_Hierarchy->GetName().empty()) return m_Hierarchy->GetName();
    return m_Name;
}

void CHierarchyRoot::EnterLocation() {
    FireTrigger(g_onEnterLocation.lock());
    if (IsFirstEnterPassed()) {
        m_BoolFields &= ~kFirstEnterBit;
    } else {
        FireTrigger(g_onFirstEnterLocation.lock());
        m_BoolFields |= kFirstEnterPassedBit;
    }
}

void CHierarchyRoot::LeaveLocation() { FireTrigger(g_onLeaveLocation.lock()); }

void CHierarchyRoot::SetParent(const HierarchyObjectPtr& parent) {
    if (parent) LogError(__FILE__, __LINE__, "zk::CHierarchyRoot::SetParent", 0, "Root can't have parent!");
    CHierarchyObject::SetParent(parent);
}

}  // namespace zk
