#pragma once
// Recorders of what a played minigame reports, in the order heard: the
// engine's event reporter's minigame events ("startmg|<path>",
// "finishmg|<path>|<active time>", "skipmg|<path>|<active time>"; the
// times are also kept alone) and the feature pack's event tracker's custom
// events and minigame reports ("custom|<name>|<value>", "launch|<minigame>",
// "end|<minigame>"); every other report goes. A listener set on a recorder
// hears each report as it comes, for journals that line reports up with
// other things. MinigameReportScope installs a report recorder for a scope;
// a CMinigameTrackingPack, installed through PackInstalled, offers its
// tracker as the pack's event tracker.

#include "Tests/Support/Game/ReporterScope.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Tests/Support/Core/QuietFeaturePack.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {

struct SMinigameReport {
    // "startmg", "finishmg", "skipmg"; "custom", "launch", "end".
    std::string event;
    // The minigame's path, or the custom event's name.
    std::string subject;
    // The time or the custom event's value; empty for the others.
    std::string value;

    // "<event>|<subject>[|<value>]".
    std::string Line() const;
};

using MinigameReportListener = std::function<void(const SMinigameReport&)>;

class CMinigameReportRecorder : public zk::IEventReporter {
public:
    void ReportVoiceOversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void ReportStartMG(const std::string& path) override;
    void ReportFinishMG(const std::string& path, int32_t activeTime) override;
    void ReportSkipMG(const std::string& path, int32_t activeTime) override;
    // The events without their times: "<event>|<path>".
    std::vector<std::string> Untimed() const;

    std::vector<std::string> events;
    // The finish and skip reports' times, in order.
    std::vector<int32_t> times;
    MinigameReportListener listener;

private:
    void Hear(const SMinigameReport& report);
    std::vector<SMinigameReport> m_Reports;
};

using MinigameReportScope = ReporterScope<CMinigameReportRecorder>;

// Names and values the engine passes as null are written "(null)".
class CMinigameEventTracker : public zk::IEventTracker {
public:
    void ReportCustomEvent(const char* name, const char* value) override;
    void ReportAchievementEvent(const zk::SAchievementEventInfo&) override {}
    void ReportOptionsEvent() override {}
    void ReportMinigameLaunch(const char* minigame) override;
    void ReportUseHint(const char*) override {}
    void ReportMinigameEnd(const char* minigame) override;
    void ReportActionEvent() override {}

    std::vector<std::string> events;
    MinigameReportListener listener;

private:
    void Hear(const SMinigameReport& report);
};

class CMinigameTrackingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<zk::IFeaturePackService> GetService(int number, int argument) override;
    std::shared_ptr<CMinigameEventTracker> tracker = std::make_shared<CMinigameEventTracker>();
};

}  // namespace projecttest
