#pragma once
// The kit's recorders of what a game reports, all writing into the kit's
// journal: the engine's event reporter (the minigame start, finish and skip
// reports with the path and the time), a feature pack whose event tracker
// keeps the custom events and the minigame launch and end reports, and an
// ear on the project's achievement events. ReportRecorders installs all
// three for as long as it lives and puts back what it replaced.

#include "Core/Source/EventReporter.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Tests/Support/Core/QuietFeaturePack.h"

#include <memory>
#include <string>

namespace projecttest {
class AchievementEar;
class PackInstalled;
}  // namespace projecttest

namespace mgkit {

// "report startmg <path>", "report finishmg <path> = <active time>",
// "report skipmg <path> = <time>".
class CKitEventReporter : public zk::IEventReporter {
public:
    void ReportVoiceoversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void ReportStartMG(const std::string& path) override;
    void ReportFinishMG(const std::string& path, int32_t activeTime) override;
    void ReportSkipMG(const std::string& path, int32_t activeTime) override;
};

// "custom <name> = <value>", "pack launch <minigame>", "pack end <minigame>".
class CKitEventTracker : public zk::IEventTracker {
public:
    void ReportCustomEvent(const char* name, const char* value) override;
    void ReportAchievementEvent(const zk::SAchievementEventInfo&) override {}
    void ReportOptionsEvent() override {}
    void ReportMinigameLaunch(const char* minigame) override;
    void ReportUseHint(const char*) override {}
    void ReportMinigameEnd(const char* minigame) override;
    void ReportActionEvent() override {}
};

class CKitReportingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<zk::IFeaturePackService> GetService(int number, int argument) override;
    std::shared_ptr<CKitEventTracker> tracker = std::make_shared<CKitEventTracker>();
};

// The names the journal gives achievement events and attributes.
std::string AchievementEventName(int32_t event);
std::string AchievementAttributeName(int32_t attribute);
std::string AchievementCategoryName(int32_t category);

class ReportRecorders {
public:
    ReportRecorders();
    ~ReportRecorders();
    ReportRecorders(const ReportRecorders&) = delete;
    ReportRecorders& operator=(const ReportRecorders&) = delete;

private:
    std::shared_ptr<zk::IEventReporter> m_PreviousReporter;
    std::unique_ptr<projecttest::PackInstalled> m_Pack;
    std::unique_ptr<projecttest::AchievementEar> m_Achievements;
};

}  // namespace mgkit
