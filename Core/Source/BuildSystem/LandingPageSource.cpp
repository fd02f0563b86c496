// The project's landing page comes from the current build of the complete
// load information.

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/ProjectObjects/ProjectLandingPage.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Services/Services.h"

namespace zk {
namespace {

const bool kLandingPageSourceInstalled = [] {
    SetLandingPageSource([]() -> std::shared_ptr<CProject_LandingPage> {
        std::shared_ptr<ILoadInfo> loadInfo = GetLoadInfo(true);
        std::shared_ptr<CBuildSettings_LoadInfo> build = loadInfo ? loadInfo->GetBuildLoadInfo() : nullptr;
        return build ? build->GetLandingPage() : nullptr;
    });
    return true;
}();

}  // namespace
}  // namespace zk
