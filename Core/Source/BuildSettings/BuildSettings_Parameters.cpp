#include "Core/Source/BuildSettings/BuildSettings_Parameters.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBuildSettings_Parameters, CBuildSettings, 0)

bool CBuildSettings_Parameters::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBuildSettings_Parameters;
    FieldTable<C> fields(type);
    const uint32_t edited = kBuildFieldEdited;
    fields.Category("Parameters");
    fields.Field("CE", &C::m_CE, edited).Description("Include CE maps and resources. Command line param: -CE 1");
    fields.Field("Included Game Contents", &C::m_IncludedGameContents, kBuildFieldChoice);
    fields.Field("Survey", &C::m_Survey, edited).Description("Enable survey mode. Command line param: -SURVEY 1");
    fields.Field("Loc Kit", &C::m_LocKit, edited)
        .Description("Enable localization kit mode. Command line param: -LOC_KIT 1");
    fields.Field("Final quality", &C::m_FinalQuality, edited)
        .Description(
            "Use best quality for compressed resources. If disabled preparing packages will be faster. "
            "Command line param: -FINAL_QUALITY 1 (-FINAL_PACKAGE 1)");
    fields.Field("Languages", &C::m_Languages, edited)
        .Description("Languages prepared in this build. Set 'all' to prepare all avaliable languages");
    fields.Field("Publisher", &C::m_Publisher, edited).Description("");
    fields.Field("Packages save path", &C::m_PackagesSavePath, edited)
        .Description("Location where prapared packages should be stored");
    fields.Field("Enable build cache", &C::m_EnableBuildCache, edited).Description("");
    fields.Field("Resources unpacked", &C::m_ResourcesUnpacked, edited).Description("");
    fields.Field("Strategy guide", &C::m_StrategyGuide, edited)
        .Description("Include strategy guide in CE build. Command line param: -STRATEGY_GUIDE 1");
    fields.Field("Landing page", &C::m_LandingPage, edited)
        .Description(
            "Reference to object in project (with type CProject_LandingPage) which should be shown at app "
            "start");
    fields.Field("Engagement screen", &C::m_EngagementScreen, edited)
        .Description("Reference to map used for engage user and input controllers");
    fields.Field("Rate My App Mode", &C::m_RateMyAppMode, kBuildFieldChoice | edited)
        .Description("Command line param: -RATE_MY_APP_MODE");
    fields.Field("Show Rate Dialog", &C::m_ShowRateDialog, kBuildFieldChoice | edited)
        .Description("Command line param: -SHOW_RATE_DIALOG");
    fields.Category("Tracking");
    fields.Field("Enable Tracking", &C::m_EnableTracking, edited)
        .Description("Flag says whether tracking service is enabled or not. Command line param: -ENABLE_REPORTING 1");
    fields.Field("Tracking App ID", &C::m_TrackingAppId, edited)
        .Description("Game ID recognized by connected database. Command line param: -REPORTING_APP_ID string");
    fields.Field("Tracking Percentage", &C::m_TrackingPercentage, edited)
        .Description("Percentage of tracked users. Command line param: -REPORTING_PERCENTAGE 0-100");
    fields.Field("Tracking Period", &C::m_TrackingPeriod, edited)
        .Description(
            "Period counted in days when event tracking is enabled (max value 28). Command line param: "
            "-REPORTING_PERIOD 0-28");
    return true;
}

}  // namespace zk
