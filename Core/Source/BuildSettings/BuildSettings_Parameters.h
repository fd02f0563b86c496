#pragma once
// The parameters of a build: what the build tools include and which services
// the prepared game switches on. Most of them mirror command-line switches of
// the build tools; the running game reads "Loc Kit", "Landing page",
// "Engagement screen" and "Rate My App Mode".

#include "Core/Source/BuildSettings/BuildSettings.h"
#include "Core/Source/ProjectObjects/ProjectReferenceTargets.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBuildSettings_Parameters : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_Parameters)

public:
    CBuildSettings_Parameters() noexcept = default;

    // Empty when unset or the object is gone.
    std::shared_ptr<CProject_LandingPage> GetLandingPage() const { return m_LandingPage.lock(); }
    std::shared_ptr<CProject_Hierarchy> GetEngagementScreen() const { return m_EngagementScreen.lock(); }
    int32_t GetRateMyAppMode() const { return m_RateMyAppMode; }
    bool IsLocKit() const { return m_LocKit; }

    bool m_CE = true;
    std::vector<reference_ptr<CProject_GameContent>> m_IncludedGameContents;
    bool m_Survey = false;
    bool m_LocKit = false;
    bool m_FinalQuality = true;
    std::string m_Languages = "all";
    std::string m_Publisher = "OW";
    std::string m_PackagesSavePath = "zarnelbuild/packs/";
    bool m_EnableBuildCache = false;
    bool m_ResourcesUnpacked = false;
    bool m_StrategyGuide = true;
    reference_ptr<CProject_LandingPage> m_LandingPage;
    reference_ptr<CProject_Hierarchy> m_EngagementScreen;
    int32_t m_RateMyAppMode = 0;
    int32_t m_ShowRateDialog = 0;
    bool m_EnableTracking = false;
    std::string m_TrackingAppId;
    int32_t m_TrackingPercentage = 0;
    int32_t m_TrackingPeriod = 0;
};

}  // namespace zk
