#pragma once
// What a hidden-object game reports, heard for the length of a test: the
// achievement events the HO inventories send (through a project
// participant, as "event/attribute/category"), the custom events of the
// feature pack's event tracker, the publisher reports of the stand-in pack
// and the mechanics sounds the log names.

#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Services/FeaturePackServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {

class HOGameEventTracker : public zk::IEventTracker {
public:
    void ReportCustomEvent(const char* name, const char* value) override {
        events.push_back(std::string(name) + "=" + (value ? value : ""));
    }
    void ReportAchievementEvent(const zk::SAchievementEventInfo&) override {}
    void ReportOptionsEvent() override {}
    void ReportMinigameLaunch(const char*) override {}
    void ReportUseHint(const char*) override {}
    void ReportMinigameEnd(const char*) override {}
    void ReportActionEvent() override {}
    std::vector<std::string> events;
};

class HOGamePack : public ReportingPack {
public:
    std::shared_ptr<zk::IFeaturePackService> GetService(int number, int) override {
        return number == zk::kFeaturePackEventTracker ? tracker : nullptr;
    }
    std::shared_ptr<HOGameEventTracker> tracker = std::make_shared<HOGameEventTracker>();
};

struct HOGameEars {
    HOGameEars();
    ~HOGameEars();
    HOGameEars(const HOGameEars&) = delete;
    HOGameEars& operator=(const HOGameEars&) = delete;
    // The mechanics sounds played, by their list names.
    std::vector<std::string> Sounds() const;

    std::shared_ptr<HOGamePack> pack = std::make_shared<HOGamePack>();
    PackInstalled installed{pack};
    std::vector<std::string> achievements;
    LogCapture log;

private:
    AchievementEar m_AchievementEar;
};

// An achievement event as the ears write it.
std::string HOAchievement(int32_t event, int32_t attribute, int32_t category);

}  // namespace projecttest
