// The engine's shut-down: the in-game console is told first, then the
// finalize callbacks run, then the services go in the order that lets each
// one still reach what it needs while it goes, the hit-map cache is emptied,
// and the object libraries and the root itself go last.
#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputHost.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlInitLock.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/RootHelpers.h"
#include "Core/Source/Services/ObjectLibrary.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char* const kFinalize = "zk::CMorl::Finalize";

void ReleaseAudioServices() {
    ReleaseSoundManager();
    if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->StopNow();
    CMusicManager::DestroyInstance();
    CProfileManager::DestroyInstance();
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice()) device->Finalize();
    SetAudioDevice(nullptr);
}

void ReleaseDataServices() {
    SetDataServices(nullptr, GetFileSystem());
    SetDataServices(nullptr, nullptr);
    SetLocaleSystem(nullptr);
    SetInput(nullptr);
    SetCurveManager(nullptr);
    SetTextureInformationManager(nullptr);
    SetResourceInformationManager(nullptr);
    SetCursor(nullptr);
}

void ReleaseDeviceServices() {
    LogMessage(__FILE__, __LINE__, kFinalize, 1, "Finalizing audio...");
    SetAudioDevice(nullptr);
    LogMessage(__FILE__, __LINE__, kFinalize, 1, "Finalizing renderer...");
    ReleaseRenderer();
    LogMessage(__FILE__, __LINE__, kFinalize, 1, "Finalizing io...");
    SetIOManager(nullptr);
    LogMessage(__FILE__, __LINE__, kFinalize, 1, "Finalizing atlases...");
    if (std::shared_ptr<IMorlAtlasManager> atlases = GetAtlasManager()) atlases->Clear();
    SetBuildServices(nullptr, nullptr);
}

}  // namespace

void CMorl::ShutDown() {
    ScopedLock lock(EngineInitLock());
    // Told first, root or not: a console may still look at the services.
    if (std::shared_ptr<IInGameConsole> console = GetInGameConsole()) console->Shutdown();
    CMorl* root = Instance();
    if (!root) {
        LogWarning(__FILE__, __LINE__, kFinalize, 1, "Zarnel core is already finalized");
        zk::SetHost(nullptr);
        return;
    }
    LogMessage(__FILE__, __LINE__, kFinalize, 1, "%s", "Zarnel finalization");
    RunFinalizeCallbacks();
    // The scenes' pooled render targets go before the renderer does.
    ClearCachedRenderTargets();
    ReleaseAudioServices();
    SetBuildServices(nullptr, zk::GetAtlasManager());
    ReleaseDataServices();
    ReleaseDeviceServices();
    CHitMap::ClearCache();
    // The reporter and the JSON store go too: left to the end of the
    // process they would outlive the logger.
    SetEventReporter(nullptr);
    SetJSONManager(nullptr);
    SetInputHost(nullptr);
    root->SetDeviceTypeInfo(nullptr);
    SetDeviceDictionaries(std::string());
    root->m_Host = nullptr;
    UnloadObjectLibraries();
    root->ReportUnfreedObjects();
    delete root;
    zk::SetHost(nullptr);
}

void CMorl::ReportUnfreedObjects() {
    const char* function = "zk::CMorl::~CMorl";
    LogWarning(__FILE__, __LINE__, function, 2, "Destroying Zarnel core");
    LogMessage(__FILE__, __LINE__, function, 2, "%s", "  List of unfreed objects:");
    for (const auto& [name, count] : m_LiveObjects)
        if (count != 0)
            LogError(__FILE__, __LINE__, function, 2, "    %s\t %d objects was not freed", name.c_str(), count);
    m_LiveObjects.clear();
    LogMessage(__FILE__, __LINE__, function, 3, "%s", "Zarnel core destroying finished");
}

}  // namespace zk
