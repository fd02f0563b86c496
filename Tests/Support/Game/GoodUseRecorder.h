#pragma once
// An event reporter that keeps the good item uses it hears, as
// "item|hierarchy|value", and lets every other report go.

#include "Core/Source/EventReporter/IEventReporter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace projecttest {

class CGoodUseRecorder : public zk::IEventReporter {
public:
    void ReportVoiceOversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void ReportItemGoodUse(const std::string& item, const std::string& hierarchy, int32_t value) override {
        uses.push_back(item + "|" + hierarchy + "|" + std::to_string(value));
    }
    std::vector<std::string> uses;
};

}  // namespace projecttest
