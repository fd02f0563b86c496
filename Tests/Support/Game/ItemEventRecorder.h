#pragma once
// An event reporter that keeps the item and interactive hidden-object
// events it hears, in the order heard: "itemcollect|<item>|<hierarchy>",
// "startihos|<path>" and "finishihos|<path>|<play time>"; every other
// report goes. ItemEventScope installs one for a scope.

#include "Tests/Support/Game/ReporterScope.h"

#include "Core/Source/EventReporter/IEventReporter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace projecttest {

class CItemEventRecorder : public zk::IEventReporter {
public:
    void ReportVoiceOversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void ReportItemCollect(const std::string& item, const std::string& hierarchy) override {
        events.push_back("itemcollect|" + item + "|" + hierarchy);
    }
    void ReportStartIHOS(const std::string& path) override { events.push_back("startihos|" + path); }
    void ReportFinishIHOS(const std::string& path, int32_t playTime) override {
        events.push_back("finishihos|" + path + "|" + std::to_string(playTime));
    }
    std::vector<std::string> events;
};

// A recorder of the item and IHOS events as the engine's reporter while the
// scope lives.
using ItemEventScope = ReporterScope<CItemEventRecorder>;

}  // namespace projecttest
