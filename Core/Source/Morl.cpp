#include "Core/Source/Morl.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FunctionInfo/CallHold.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/MorlStartupBuildSteps.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RootHelpers.h"
#include "Core/Source/Services/RegistryGeneration.h"
#include "Core/Source/Services/ServiceTable.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>
#include <cstring>
#include <mutex>

namespace zk {
namespace {

bool ActiveProfileIsLeftHanded() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->IsLeftHandedMode();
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
    SetEngineRoot(this, &m_Registry);
    zk::GetPortingManager()->SetLeftHandedQuery(&ActiveProfileIsLeftHanded);
    // The thread that makes the root runs the frames: it becomes the one that
    // calls stored callables' targets without counting references, before a
    // loading thread can ask first.
    IsCallHoldThread();
}

CMorl::~CMorl() {
    Finalize();
    // Links handed out answer null from here on.
    m_Self.reset();
    if (GetEngineRoot() == this) {
        zk::SetFeaturePack(nullptr);
        if (m_EffectManager) WriteService(&SServiceTable::effectManager, std::shared_ptr<CEffectManager>());
        zk::GetPortingManager()->SetLeftHandedQuery(nullptr);
        SetEngineRoot(nullptr, nullptr);
    }
}

bool CMorl::Initialize(HostDescription* description) {
    if (m_Initialized) return true;
    if (description) {
        zk::SetHost(description->host);
        TakeDescription(*description);
        m_SimulatedBuildName = description->simulatedBuild ? description->simulatedBuild : "";
    }
    LogMessage(__FILE__, __LINE__, "zk::CMorl::Initialize", 0, "BuildClasses");
    CRTTISystem::RegisterStaticTypes();
    TouchObjectsUnitClasses();
    LogMessage(__FILE__, __LINE__, "zk::CMorl::Initialize", 0, "BuildClasses Done");
    m_Initialized = true;
    return true;
}

void CMorl::TakeDescription(HostDescription& description) {
    description.root = this;
    m_Host = description.host;
    m_RunningInEditor = description.editorMode;
    m_SimulatingDevice = description.simulator != 0;
    if (description.requestedWidth > 0 && description.requestedHeight > 0) {
        // Rounded half up, as sizes from a float scale come.
        m_RequestedWindowSize[0] = static_cast<int32_t>(description.requestedWidth + 0.5f);
        m_RequestedWindowSize[1] = static_cast<int32_t>(description.requestedHeight + 0.5f);
    }
}

void CMorl::Finalize() {
    RunFinalizeCallbacks();
    m_Registry.Clear();
    m_UrlHandlers.Clear();
    if (m_Host && zk::GetHost() == m_Host) zk::SetHost(nullptr);
    m_Host = nullptr;
    m_Initialized = false;
}

std::shared_ptr<CProject> CMorl::LoadProject(const std::string& fileName, int32_t loadOption, bool create) {
    return LoadProjectFile(this, fileName, loadOption != 0, create);
}

void CMorl::SetDefaultOptions() {
    std::shared_ptr<IConfig> config = zk::GetConfig();
    if (!config) return;
    config->SetString("FileSystem.RootPaths", "Game");
    config->SetInt("Helpers.Enabled", 0);
    config->SetInt("USE_SAVE", 1);
    config->SetInt("UseAtlas", 1);
    config->SetInt("NO_SOUND", 0);
    config->SetInt("NO_MUSIC", 0);
    config->SetString("FONT_FILE", "fonts.morlfont");
    config->SetInt("PROFILES_IN_GAME_DIR", 0);
}

// The object registry

std::shared_ptr<CRttiClass> CMorl::FindObjectById(const MORL_GUID& id) { return m_Registry.FindObjectById(id); }
void CMorl::RegisterObject(const std::shared_ptr<CRttiClass>& object) { m_Registry.RegisterObject(object); }
void CMorl::UnregisterObject(const std::shared_ptr<CRttiClass>& object) { m_Registry.UnregisterObject(object); }
bool CMorl::IsObjectRegistered(const MORL_GUID& id) const { return m_Registry.IsObjectRegistered(id); }
void CMorl::ResetRegistryEntry(const MORL_GUID& id) { m_Registry.ResetRegistryEntry(id); }
void CMorl::ReleaseUnusedEntry(const MORL_GUID& id) { m_Registry.ReleaseUnusedEntry(id); }
void CMorl::PrefetchEntry(const MORL_GUID& id) { m_Registry.PrefetchEntry(id); }
size_t CMorl::GetRegisteredObjectCount() const { return m_Registry.GetRegisteredObjectCount(); }

// Platform questions

bool IsPlatform(int32_t platform) {
    IMorl* root = CMorl::Morl();
    return root && root->GetPlatform() == platform;
}

bool IsPCOrMacPlatform() {
    IMorl* root = CMorl::Morl();
    const int32_t platform = root ? root->GetPlatform() : -1;
    return platform == 0 || platform == 1;
}

bool IsMobilePlatform() {
    IMorl* root = CMorl::Morl();
    const int32_t platform = root ? root->GetPlatform() : -1;
    return platform >= 2 && platform <= 7;
}

bool IsDurangoPlatform() { return IsPlatform(9); }

}  // namespace zk
