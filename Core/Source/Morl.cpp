#include "Core/Source/Morl.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/SchemaAndProperty/SchemaSelection.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk {
namespace {

CMorl* g_root = nullptr;

bool IsRegistrableId(const MORL_GUID& id) {
    if (id.IsNull()) return false;
    static const uint8_t kDeleted[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return std::memcmp(&id, kDeleted, sizeof(kDeleted)) != 0;
}

CMorl* Root() {
    CMorl::Morl();  // logs when there is none
    return g_root;
}

}  // namespace

IMorl* CMorl::Morl() {
    if (!g_root)
        LogError(__FILE__, __LINE__, "zk::CMorl::Morl", 0, "Try to get IMorl before initialization");
    return g_root;
}

CMorl::CMorl() {
    if (g_root) {
        LogError(__FILE__, __LINE__, "zk::CMorl::CMorl", 0, "A second engine root is ignored");
        return;
    }
    g_root = this;
}

CMorl::~CMorl() {
    Finalize();
    if (g_root == this) g_root = nullptr;
}

bool CMorl::Initialize() {
    if (m_initialized) return true;
    LogMessage(__FILE__, __LINE__, "zk::CMorl::Initialize", 0, "BuildClasses");
    CRTTISystem::RegisterStaticTypes();
    LogMessage(__FILE__, __LINE__, "zk::CMorl::Initialize", 0, "BuildClasses Done");
    m_initialized = true;
    return true;
}

void CMorl::Finalize() {
    ScopedLock lock(m_registryLock);
    m_objects.clear();
    m_initialized = false;
}

std::shared_ptr<CRttiClass> CMorl::FindObjectById(const MORL_GUID& id) {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? std::shared_ptr<CRttiClass>() : it->second.lock();
}

std::shared_ptr<CClassTypeInfo> CMorl::FindClassType(const std::string& name) {
    return CRTTISystem::FindType(name, true);
}

std::shared_ptr<IDropDownList> CMorl::CreateDropDownList(int32_t valueType) {
    return CDropDownList::Create(valueType);
}

std::shared_ptr<ISchemaSelection> CMorl::CreateSchemaSelection() { return zk::CreateSchemaSelection(); }

void CMorl::RegisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (!object || !IsRegistrableId(*object->GetGuid())) return;
    m_objects[*object->GetGuid()] = object;
}

void CMorl::UnregisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (object) m_objects.erase(*object->GetGuid());
}

bool CMorl::IsObjectRegistered(const MORL_GUID& id) const { return m_objects.count(id) != 0; }

void CMorl::ResetRegistryEntry(const MORL_GUID& id) {
    if (IsRegistrableId(id)) m_objects[id].reset();
}

void RegisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (CMorl* root = Root()) root->RegisterObject(object);
}

void UnregisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (CMorl* root = Root()) root->UnregisterObject(object);
}

bool IsObjectRegistered(const MORL_GUID& id) {
    CMorl* root = Root();
    return root && root->IsObjectRegistered(id);
}

void ResetRegistryEntry(const MORL_GUID& id) {
    if (CMorl* root = Root()) root->ResetRegistryEntry(id);
}

void LockObjectRegistry() {
    if (CMorl* root = Root()) root->GetRegistryLock().Lock();
}

void UnlockObjectRegistry() {
    if (CMorl* root = Root()) root->GetRegistryLock().Unlock();
}

}  // namespace zk
