#include "Core/Source/MorlStartupBuildSteps.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/IBuildSystem.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/Services/HostDescription.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <string>
#include <vector>

namespace zk {
namespace StartupSteps {
namespace {

const char* const kStartupStepsFunction = "zk::CMorl::Initialize";

bool ProfileNameEndsWith(const std::string& name, const std::string& tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool SimulateBuild(CMorl& root, const HostDescription& description) {
    const char* name = description.simulatedBuild;
    std::shared_ptr<IBuildSystem> builds = root.GetBuildSystem();
    std::shared_ptr<CBuildSettings_Build> build = builds ? builds->GetBuild(name) : nullptr;
    std::shared_ptr<ILoadInfo> loadInfo = root.GetLoadInfo(false);
    const char* profile = description.deviceProfile ? description.deviceProfile : "windows";
    if (!build || !loadInfo ||
        !loadInfo->LoadFromBuild(build, profile, description.language ? description.language : "") ||
        !loadInfo->IsValid()) {
        LogMessage(__FILE__, __LINE__, kStartupStepsFunction, 1, "Simulation of build %s failed", name);
        return false;
    }
    // A resource set that marks its own tags valid overrides the build's.
    std::vector<std::string> tags;
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> set = loadInfo->GetResourcesSetLoadInfo();
    if (!set || !set->GetMultivalueGroups(tags)) tags = loadInfo->GetBuildLoadInfo()->GetMultivalueGroups();
    root.GetPortingManager()->SetPreferredTags(tags);
    LogMessage(__FILE__, __LINE__, kStartupStepsFunction, 1, "Simulation of build %s enabled", name);
    return true;
}

void ApplyBuildProfiles(CMorl& root, IProfileManager& profiles, int32_t& hdTargetHeight) {
    std::shared_ptr<ILoadInfo> loadInfo = root.GetLoadInfo(true);
    std::shared_ptr<CBuildSettings_LoadInfo> settings = loadInfo ? loadInfo->GetBuildLoadInfo() : nullptr;
    if (!settings) return;
    std::shared_ptr<IFileSystem> fileSystem = root.GetFileSystem();
    if (settings->IsHDAvailable()) {
        if (std::shared_ptr<IDeviceTypeInfo> device = root.GetDeviceTypeInfo()) {
            const std::string profile = device->GetName() ? device->GetName() : "";
            if (ProfileNameEndsWith(profile, "_1080p"))
                hdTargetHeight = 1080;
            else if (ProfileNameEndsWith(profile, "_900p"))
                hdTargetHeight = 900;
            const char* deviceHD = device->GetValue("HD");
            if (deviceHD && CharsToBool(deviceHD) && !profiles.IsHDEnabled()) {
                hdTargetHeight = 0;
                if (std::shared_ptr<IStreamReader> stream =
                        fileSystem ? fileSystem->ReadStream(CLoadInfo::kFileName) : nullptr)
                    loadInfo->LoadFromStream(stream);
            }
        }
    }
    std::vector<std::string> packages;
    std::vector<std::string> languagePackages;
    if (!fileSystem || !loadInfo->IsValid() || !loadInfo->GetPackageLists(packages, languagePackages)) return;
    for (const std::string& package : packages) fileSystem->AddRootDirInGame(package, false, false, false);
    for (const std::string& package : languagePackages) fileSystem->AddRootDirInGame(package, true, false, false);
}

void InitializeFonts(CMorl& root) {
    std::shared_ptr<ILoadInfo> loadInfo = root.GetLoadInfo(true);
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> set = loadInfo ? loadInfo->GetResourcesSetLoadInfo() : nullptr;
    if (!set) {
        root.InitializeFonts(std::string(), std::string(), 1.0f);
        return;
    }
    std::shared_ptr<IFileSystem> fileSystem = root.GetFileSystem();
    root.InitializeFonts(set->m_FontsDefinitionsFile, fileSystem ? fileSystem->GetLanguage() : std::string(),
                         set->GetGenSizeFactor());
}

void ConfigureRenderer(CMorl& root, HostDescription& description) {
    std::shared_ptr<IGfxRenderer> renderer = root.GetRenderer();
    if (!renderer) return;
    // The renderer takes the setting and has no use for it; only the
    // description learns that atlases rule it out.
    if (description.rendererOption != 0 && root.IsAtlasEnabled()) description.rendererOption = 0;
    std::shared_ptr<ILoadInfo> loadInfo = root.GetLoadInfo(true);
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> set = loadInfo ? loadInfo->GetResourcesSetLoadInfo() : nullptr;
    if (set && !set->m_FontUseZarnelTextureFormat) renderer->EnableDebugFlags(kRendererFlagGenerateFonts);
}

}  // namespace StartupSteps

int RegisterAllClasses() {
    auto unregistered = [] {
        int count = 0;
        for (CTypeInfo* type = CTypeInfo::GetQueueHead(); type; type = type->GetNextQueued())
            count += type->IsRegistered() ? 0 : 1;
        return count;
    };
    const int before = unregistered();
    if (before == 0) return 0;
    CRTTISystem::RegisterStaticTypes();
    return before - unregistered();
}

}  // namespace zk
