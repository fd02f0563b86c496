// The game's reports to the feature pack: each reaches the pack's tracker,
// reporting service or game-event reporter when the root has a pack that
// offers it, and nothing happens without one.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/ReportForwards.h"
#include "Tests/Support/Core/WindowlessRoot.h"

#include <string>
#include <vector>

namespace roottest {
namespace {

using Journal = std::vector<std::string>;

std::string Text(const char* text) { return text ? text : "(null)"; }

struct RecordingTracker final : zk::IEventTracker {
    explicit RecordingTracker(Journal& journal) : journal(journal) {}
    void ReportCustomEvent(const char* name, const char* value) override {
        journal.push_back("custom " + Text(name) + " " + Text(value));
    }
    void ReportAchievementEvent(const zk::SAchievementEventInfo& event) override {
        journal.push_back("achievement " + std::to_string(event.category));
    }
    void ReportOptionsEvent() override { journal.push_back("options"); }
    void ReportMinigameLaunch(const char* minigame) override { journal.push_back("launch " + Text(minigame)); }
    void ReportUseHint(const char* minigame) override { journal.push_back("hint " + Text(minigame)); }
    void ReportMinigameEnd(const char* minigame) override { journal.push_back("end " + Text(minigame)); }
    void ReportActionEvent() override { journal.push_back("action"); }
    Journal& journal;
};

struct RecordingReporting final : zk::IReportingService {
    explicit RecordingReporting(Journal& journal) : journal(journal) {}
    void SetAttribute(const char* name, const char* value, int flag) override {
        journal.push_back("attribute " + Text(name) + "=" + Text(value) + " " + std::to_string(flag));
    }
    Journal& journal;
};

struct RecordingReporter final : zk::IGameEventReporter {
    explicit RecordingReporter(Journal& journal) : journal(journal) {}
    void OnLocationEntered() override { journal.push_back("location"); }
    void OnItemEvent() override { journal.push_back("item"); }
    Journal& journal;
};

// A pack that answers only the service numbers and arguments the engine
// asks for, so a wrong number or argument leaves its journal empty.
struct RecordingPack final : zk::IFeaturePack {
    RecordingPack(Journal& journal, bool offersServices) {
        if (!offersServices) return;
        tracker = std::make_shared<RecordingTracker>(journal);
        reporting = std::make_shared<RecordingReporting>(journal);
        reporter = std::make_shared<RecordingReporter>(journal);
    }
    void OnApplicationActivated() override {}
    void OnApplicationDeactivated() override {}
    void Update() override {}
    std::shared_ptr<zk::IFeaturePackService> GetService(int number, int argument) override {
        if (number == 15) return tracker;
        if (number == 17 && argument == 1) return reporting;
        return nullptr;
    }
    std::shared_ptr<zk::IGameEventReporter> GetGameEventReporter() override { return reporter; }
    std::shared_ptr<zk::IFeaturePackService> tracker;
    std::shared_ptr<zk::IFeaturePackService> reporting;
    std::shared_ptr<zk::IGameEventReporter> reporter;
};

void ReportEverything() {
    zk::ReportCustomEvent("ce_minigamecomplete", "solve");
    zk::ReportCustomEvent("ce_profilechange()", nullptr);
    zk::ReportAchievementEvent(zk::SAchievementEventInfo(nullptr, 7));
    zk::ReportOptionsEvent();
    zk::ReportMinigameLaunch("Clock");
    zk::ReportUseHint("Clock");
    zk::ReportMinigameEnd("Clock");
    zk::ReportActionEvent();
    zk::SetReportingAttribute("Device Type", "PC", 0);
    zk::NotifyLocationEntered();
    zk::NotifyItemEvent();
}

TEST_F(WindowlessRoot, ReportsReachTheFeaturePacksServices) {
    Journal journal;
    Root().SetFeaturePack(std::make_shared<RecordingPack>(journal, true));
    ReportEverything();
    EXPECT_EQ(journal, (Journal{"custom ce_minigamecomplete solve", "custom ce_profilechange() (null)", "achievement 7",
                                "options", "launch Clock", "hint Clock", "end Clock", "action",
                                "attribute Device Type=PC 0", "location", "item"}));
    Root().SetFeaturePack(nullptr);
}

TEST_F(WindowlessRoot, ReportsWithoutAPackOrItsServicesDoNothing) {
    Journal journal;
    ReportEverything();  // no pack at all
    Root().SetFeaturePack(std::make_shared<RecordingPack>(journal, false));
    ReportEverything();  // a pack without tracker, reporting service or reporter
    EXPECT_TRUE(journal.empty());
    Root().SetFeaturePack(nullptr);
}

}  // namespace
}  // namespace roottest
