// Running the engine as one of the project's builds.
#include "Core/Source/BuildSystem/BuildSimulation.h"

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/IBuildSystem.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <mutex>

namespace zk {
namespace {

std::mutex g_simulatedLock;
std::string g_simulated;

}  // namespace

bool SimulateBuild(const std::string& buildName, const char* deviceType, const char* language) {
    const char* function = "zk::SimulateBuild";
    std::shared_ptr<IBuildSystem> buildSystem = GetBuildSystem();
    std::shared_ptr<CBuildSettings_Build> build = buildSystem ? buildSystem->GetBuild(buildName) : nullptr;
    std::shared_ptr<ILoadInfo> loadInfo = GetLoadInfo(false);
    if (!build || !loadInfo || !loadInfo->LoadFromBuild(build, deviceType, language) || !loadInfo->IsValid()) {
        LogError(__FILE__, __LINE__, function, 0, "Simulation of build %s failed", buildName.c_str());
        return false;
    }
    // A resource set with groups of its own overrides the build's.
    std::vector<std::string> groups;
    if (!loadInfo->GetResourcesSetLoadInfo()->GetMultivalueGroups(groups))
        groups = loadInfo->GetBuildLoadInfo()->GetMultivalueGroups();
    GetPortingManager()->SetPreferredTags(groups);
    {
        std::lock_guard<std::mutex> lock(g_simulatedLock);
        g_simulated = buildName;
    }
    LogMessage(__FILE__, __LINE__, function, 0, "Simulation of build %s enabled", buildName.c_str());
    return true;
}

std::string GetSimulatedBuildName() {
    std::lock_guard<std::mutex> lock(g_simulatedLock);
    return g_simulated;
}

}  // namespace zk
