#pragma once
// The engine root and its object registry: live reflected objects by their
// 20-byte identity, which object references and stored callables use to find
// their targets again after saving, loading or reloading.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace zk {

// The root owns the services of the service table (Services/ServiceTable.h)
// and installs itself there while it lives; the getters of Services.h stay
// reachable through this header.
class CMorl : public IMorl, public IObjectRegistry {
public:
    // The root of this process, or null (logged) before it exists.
    static IMorl* Morl();
    // The same without the log line, for code that also runs without a
    // root (objects made by tests, shut-down).
    static CMorl* Instance();

    CMorl();
    ~CMorl() override;
    CMorl(const CMorl&) = delete;
    CMorl& operator=(const CMorl&) = delete;

    // Registers every reflected class queued by static initialisation.
    bool Initialize();
    void Finalize();

    std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) override;
    std::shared_ptr<CClassTypeInfo> FindClassType(const std::string& name) override;
    std::shared_ptr<IDropDownList> CreateDropDownList(int32_t valueType) override;
    std::shared_ptr<ISchemaSelection> CreateSchemaSelection() override;
    std::shared_ptr<CHierarchy> CreateHierarchy(bool editorMode, bool forceBinary) override;
    CEditorModeDispatcher& GetEditorModeDispatcher() override { return m_EditorModeDispatcher; }
    std::shared_ptr<IXMLNode> CreateXMLNode() override;
    std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) override;
    // True once an editor listener has been registered.
    bool IsEditorMode() const { return m_EditorModeDispatcher.HasListeners(); }

    // The object registry; callers that may race hold the registry lock.
    void RegisterObject(const std::shared_ptr<CRttiClass>& object) override;
    void UnregisterObject(const std::shared_ptr<CRttiClass>& object) override;
    bool IsObjectRegistered(const MORL_GUID& id) const override;
    void ResetRegistryEntry(const MORL_GUID& id) override;
    void ReleaseUnusedEntry(const MORL_GUID& id) override;
    Mutex& GetRegistryLock() override { return m_registryLock; }

private:
    std::unordered_map<MORL_GUID, std::weak_ptr<CRttiClass>, GuidHasher> m_objects;
    Mutex m_registryLock;
    bool m_initialized = false;
    CEditorModeDispatcher m_EditorModeDispatcher;
};

}  // namespace zk
