// The service table and the free getters and setters that forward to it.
#include "Core/Source/Services/ServiceTable.h"

#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/RegistryGeneration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

std::atomic<uint64_t> g_registryGeneration{1};

SServiceTable& ServiceTable() {
    static SServiceTable table;
    return table;
}

std::recursive_mutex& ServiceTableLock() {
    static std::recursive_mutex lock;
    return lock;
}

// The engine root

IMorl* GetEngineRoot() { return ServiceTable().root.load(); }

IMorl* RequireEngineRoot() {
    IMorl* root = GetEngineRoot();
    if (!root) LogError(__FILE__, __LINE__, "zk::CMorl::Morl", 0, "Try to get IMorl before initialization");
    return root;
}

void SetEngineRoot(IMorl* root, IObjectRegistry* registry) {
    ServiceTable().registry.store(registry);
    ServiceTable().root.store(root);
    // Look-ups remembered from the old root's registry no longer hold.
    AdvanceRegistryGeneration();
}

namespace {

// The registry, logged when there is no root.
IObjectRegistry* Registry() {
    RequireEngineRoot();
    return ServiceTable().registry.load();
}

}  // namespace

// The free functions take the (recursive) registry lock themselves: objects
// are created and destroyed on loader threads too.
void RegisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (IObjectRegistry* registry = Registry()) {
        ScopedLock lock(registry->GetRegistryLock());
        registry->RegisterObject(object);
    }
}

void UnregisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (IObjectRegistry* registry = Registry()) {
        ScopedLock lock(registry->GetRegistryLock());
        registry->UnregisterObject(object);
    }
}

void PrefetchRegistryEntry(const MORL_GUID& id) {
    if (IObjectRegistry* registry = Registry()) registry->PrefetchEntry(id);
}

bool IsObjectRegistered(const MORL_GUID& id) {
    IObjectRegistry* registry = Registry();
    return registry && registry->IsObjectRegistered(id);
}

void ResetRegistryEntry(const MORL_GUID& id) {
    if (IObjectRegistry* registry = Registry()) {
        ScopedLock lock(registry->GetRegistryLock());
        registry->ResetRegistryEntry(id);
    }
}

void ReleaseUnusedRegistryEntry(const MORL_GUID& id) {
    if (IObjectRegistry* registry = Registry()) {
        ScopedLock lock(registry->GetRegistryLock());
        registry->ReleaseUnusedEntry(id);
    }
}

std::shared_ptr<CRttiClass> FindRegisteredObject(const MORL_GUID& id) {
    IObjectRegistry* registry = ServiceTable().registry.load();
    if (!registry) return std::shared_ptr<CRttiClass>();
    ScopedLock lock(registry->GetRegistryLock());
    return registry->FindObjectById(id);
}

void LockObjectRegistry() {
    if (IObjectRegistry* registry = Registry()) registry->GetRegistryLock().Lock();
}

void UnlockObjectRegistry() {
    if (IObjectRegistry* registry = Registry()) registry->GetRegistryLock().Unlock();
}

// Data services

std::shared_ptr<IConfig> GetConfig() { return ReadService(&SServiceTable::config); }
std::shared_ptr<IFileSystem> GetFileSystem() { return ReadService(&SServiceTable::fileSystem); }

void SetDataServices(std::shared_ptr<IConfig> config, std::shared_ptr<IFileSystem> fileSystem) {
    WriteService(&SServiceTable::config, std::move(config));
    WriteService(&SServiceTable::fileSystem, std::move(fileSystem));
}

void SetInitFailureReason(const std::string& reason) {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    ServiceTable().initFailureReason = reason;
}

std::string GetInitFailureReason() {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    return ServiceTable().initFailureReason;
}

// Renderer

std::shared_ptr<IGfxRenderer> GetRenderer() { return ReadService(&SServiceTable::renderer); }
void SetRenderer(const std::shared_ptr<IGfxRenderer>& renderer) { WriteService(&SServiceTable::renderer, renderer); }

// Text and data services

std::shared_ptr<IJSONManager> GetJSONManager() { return ReadService(&SServiceTable::jsonManager); }
std::shared_ptr<ILocaleSystem> GetLocaleSystem() { return ReadService(&SServiceTable::localeSystem); }
std::shared_ptr<ICurveManager> GetCurveManager() { return ReadService(&SServiceTable::curveManager); }
std::shared_ptr<IIOManager> GetIOManager() { return ReadService(&SServiceTable::ioManager); }

void SetJSONManager(const std::shared_ptr<IJSONManager>& service) {
    WriteService(&SServiceTable::jsonManager, service);
}
void SetLocaleSystem(const std::shared_ptr<ILocaleSystem>& service) {
    WriteService(&SServiceTable::localeSystem, service);
}
void SetCurveManager(const std::shared_ptr<ICurveManager>& service) {
    WriteService(&SServiceTable::curveManager, service);
}
void SetIOManager(const std::shared_ptr<IIOManager>& service) { WriteService(&SServiceTable::ioManager, service); }

std::string GetDeviceDictionaries() {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    return ServiceTable().deviceDictionaries;
}

void SetDeviceDictionaries(const std::string& list) {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    ServiceTable().deviceDictionaries = list;
}

SMultiLanguageDictionaries GetMultiLanguageDictionaries() {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    return ServiceTable().multiLanguage;
}

void SetMultiLanguageDictionaries(const SMultiLanguageDictionaries& setting) {
    std::lock_guard<std::recursive_mutex> lock(ServiceTableLock());
    ServiceTable().multiLanguage = setting;
}

// Player services

std::shared_ptr<IProfileManager> GetProfileManager() { return ReadService(&SServiceTable::profileManager); }

// Build services

std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyValid) {
    std::shared_ptr<ILoadInfo> loadInfo = ReadService(&SServiceTable::loadInfo);
    if (onlyValid && (!loadInfo || !loadInfo->IsValid())) return nullptr;
    return loadInfo;
}

std::shared_ptr<IMorlAtlasManager> GetAtlasManager() { return ReadService(&SServiceTable::atlasManager); }
std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo() { return ReadService(&SServiceTable::device); }

void SetBuildServices(std::shared_ptr<ILoadInfo> loadInfo, std::shared_ptr<IMorlAtlasManager> atlasManager) {
    WriteService(&SServiceTable::loadInfo, std::move(loadInfo));
    WriteService(&SServiceTable::atlasManager, std::move(atlasManager));
}

void SetDeviceTypeInfo(std::shared_ptr<IDeviceTypeInfo> device) {
    WriteService(&SServiceTable::device, std::move(device));
}

// Input

std::shared_ptr<ICursor> GetCursor() { return ReadService(&SServiceTable::cursor); }
void SetCursor(const std::shared_ptr<ICursor>& cursor) { WriteService(&SServiceTable::cursor, cursor); }

}  // namespace zk

namespace zk {

// Root services of later subsystems

std::shared_ptr<IAudioDevice> GetAudioDevice() { return ReadService(&SServiceTable::audioDevice); }
void SetAudioDevice(const std::shared_ptr<IAudioDevice>& device) { WriteService(&SServiceTable::audioDevice, device); }

std::shared_ptr<ITextureInformationManager> GetTextureInformationManager() {
    return ReadService(&SServiceTable::textureInformationManager);
}
void SetTextureInformationManager(const std::shared_ptr<ITextureInformationManager>& manager) {
    WriteService(&SServiceTable::textureInformationManager, manager);
}

std::shared_ptr<IResourceInformationManager> GetResourceInformationManager() {
    return ReadService(&SServiceTable::resourceInformationManager);
}
void SetResourceInformationManager(const std::shared_ptr<IResourceInformationManager>& manager) {
    WriteService(&SServiceTable::resourceInformationManager, manager);
}

std::shared_ptr<IFeaturePack> GetFeaturePack() { return ReadService(&SServiceTable::featurePack); }
void SetFeaturePack(const std::shared_ptr<IFeaturePack>& featurePack) {
    WriteService(&SServiceTable::featurePack, featurePack);
}

// Debug helpers

void SetDebugHelperFlags(uint32_t bits) { ServiceTable().debugHelperFlags.fetch_or(bits); }
void ClearDebugHelperFlags(uint32_t bits) { ServiceTable().debugHelperFlags.fetch_and(~bits); }
bool IsDebugHelperEnabled(uint32_t bits) { return (ServiceTable().debugHelperFlags.load() & bits) == bits; }

}  // namespace zk
