#include "Core/Source/Morl.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/SchemaAndProperty/SchemaSelection.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk {
namespace {

bool IsRegistrableId(const MORL_GUID& id) {
    if (id.IsNull()) return false;
    static const uint8_t kDeleted[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return std::memcmp(&id, kDeleted, sizeof(kDeleted)) != 0;
}

}  // namespace

IMorl* CMorl::Morl() { return RequireEngineRoot(); }

// Every root installed in the table is a CMorl.
CMorl* CMorl::Instance() { return static_cast<CMorl*>(GetEngineRoot()); }

CMorl::CMorl() {
    if (GetEngineRoot()) {
        LogError(__FILE__, __LINE__, "zk::CMorl::CMorl", 0, "A second engine root is ignored");
        return;
    }
    SetEngineRoot(this, this);
}

CMorl::~CMorl() {
    Finalize();
    if (GetEngineRoot() == this) SetEngineRoot(nullptr, nullptr);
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

std::shared_ptr<CHierarchy> CMorl::CreateHierarchy(bool editorMode, bool forceBinary) {
    auto hierarchy = std::make_shared<CHierarchy>(editorMode, forceBinary);
    hierarchy->Initialize(hierarchy);
    return hierarchy;
}

std::shared_ptr<IXMLNode> CMorl::CreateXMLNode() { return zk::CreateXMLNode(); }

std::shared_ptr<IXMLNode> CMorl::LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return std::shared_ptr<IXMLNode>();
    return zk::LoadXMLNode(reader, 0);
}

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

void CMorl::ReleaseUnusedEntry(const MORL_GUID& id) {
    auto it = m_objects.find(id);
    if (it != m_objects.end() && it->second.expired()) m_objects.erase(it);
}

}  // namespace zk
