#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Def, CHierarchyObject, 0)

namespace {

// Main thread only, as every item operation.
int g_conditionCheckSuspensions = 0;

}  // namespace

bool CItemV2Def::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CItemV2Def> fields(type);
    fields.Field("Item Name", &CItemV2Def::m_ItemName);
    fields.Field("Max Instances", &CItemV2Def::m_MaxInstances);
    fields.Field("Default Texture Name", &CItemV2Def::m_DefaultTextureName, kFieldResourceName);
    fields.Field("Created Instances", &CItemV2Def::m_CreatedInstances);
    return true;
}

std::shared_ptr<CItemV2Instance> CItemV2Def::CreateInstance() {
    if (m_MaxInstances != 0 && m_MaxInstances <= m_CreatedInstances) {
        LogMessage(__FILE__, __LINE__, "zk::CItemV2Def::CreateInstance", 0,
                   "Max instances number (%d) has been reached for definition '%s'", m_MaxInstances, GetName().c_str());
        return nullptr;
    }
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy) return nullptr;
    auto instance = std::dynamic_pointer_cast<CItemV2Instance>(
        hierarchy->CreateObject(CItemV2Instance::GetStaticTypeInfo(), "__ItemV2Instance", GetObjectSelf()));
    if (!instance) return nullptr;
    if (!instance->AttachToDefinition(rtti_pointer_cast<CItemV2Def>(GetSelf()))) {
        hierarchy->DestroyObject(instance);
        return nullptr;
    }
    ++m_CreatedInstances;
    return instance;
}

std::shared_ptr<CItemV2Inventory> CItemV2Def::GetInventory() { return CItemV2Inventory::GetInstance(0); }

void CItemV2Def::SuspendConditionChecks() { ++g_conditionCheckSuspensions; }

void CItemV2Def::ResumeConditionChecks() {
    if (g_conditionCheckSuspensions > 0) --g_conditionCheckSuspensions;
}

bool CItemV2Def::AreConditionChecksSuspended() { return g_conditionCheckSuspensions > 0; }

}  // namespace zk

namespace zk {

void CItemV2Def::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& /*out*/) {}
bool CItemV2Def::PlayPickSound() { return false; }
bool CItemV2Def::PlayInsertSound() { return false; }
vec2 CItemV2Def::GetDragOffset() { return vec2{}; }
std::shared_ptr<CItemV2Instance> CItemV2Def::CreateInstanceObject() { return nullptr; }
void CItemV2Def::RaiseSoundSuppression() {}
void CItemV2Def::LowerSoundSuppression() {}
int32_t CItemV2Def::GetSoundSuppression() { return 0; }
std::shared_ptr<CItemV2Instance> CItemV2Def::CreateInstanceObjectOf(const ClassTypeInfoPtr& /*type*/) {
    return nullptr;
}
bool CItemV2Def::PlaySound(const SItemV2Sound& /*sound*/) { return false; }

}  // namespace zk
