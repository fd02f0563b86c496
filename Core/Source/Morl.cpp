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

CMorl* CMorl::Instance() { return g_root; }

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

void CEditorModeDispatcher::AddListener(const std::shared_ptr<IEditorModeListener>& listener) {
    if (listener) m_Listeners.push_back(listener);
}

void CEditorModeDispatcher::RemoveListener(const std::shared_ptr<IEditorModeListener>& listener) {
    for (size_t i = 0; i < m_Listeners.size();) {
        std::shared_ptr<IEditorModeListener> held = m_Listeners[i].lock();
        if (!held || held == listener)
            m_Listeners.erase(m_Listeners.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

std::vector<std::shared_ptr<IEditorModeListener>> CEditorModeDispatcher::LiveListeners() const {
    std::vector<std::shared_ptr<IEditorModeListener>> live;
    for (const auto& weak : m_Listeners)
        if (auto listener = weak.lock()) live.push_back(listener);
    return live;
}

void CEditorModeDispatcher::Notify(int32_t severity, const std::string& title, const std::string& text) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnNotification(severity, title, text);
}

void CEditorModeDispatcher::OnObjectCreated(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectCreated(object);
}

void CEditorModeDispatcher::OnObjectDestroying(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectDestroying(object);
}

void CEditorModeDispatcher::OnObjectParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                                                  const std::shared_ptr<IHierarchyObject>& parent,
                                                  const std::shared_ptr<CHierarchy>& hierarchy) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectParentChanged(object, parent, hierarchy);
}

void CEditorModeDispatcher::OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectMovedUp(object);
}

void CEditorModeDispatcher::OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectMovedDown(object);
}

void CEditorModeDispatcher::OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectRenamed(object);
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

// The free functions take the (recursive) registry lock themselves: objects
// are created and destroyed on loader threads too.
void RegisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (CMorl* root = Root()) {
        ScopedLock lock(root->GetRegistryLock());
        root->RegisterObject(object);
    }
}

void UnregisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (CMorl* root = Root()) {
        ScopedLock lock(root->GetRegistryLock());
        root->UnregisterObject(object);
    }
}

bool IsObjectRegistered(const MORL_GUID& id) {
    CMorl* root = Root();
    return root && root->IsObjectRegistered(id);
}

void ResetRegistryEntry(const MORL_GUID& id) {
    if (CMorl* root = Root()) {
        ScopedLock lock(root->GetRegistryLock());
        root->ResetRegistryEntry(id);
    }
}

std::shared_ptr<CRttiClass> FindRegisteredObject(const MORL_GUID& id) {
    CMorl* root = g_root;
    if (!root) return std::shared_ptr<CRttiClass>();
    ScopedLock lock(root->GetRegistryLock());
    return root->FindObjectById(id);
}

void LockObjectRegistry() {
    if (CMorl* root = Root()) root->GetRegistryLock().Lock();
}

void UnlockObjectRegistry() {
    if (CMorl* root = Root()) root->GetRegistryLock().Unlock();
}

}  // namespace zk
