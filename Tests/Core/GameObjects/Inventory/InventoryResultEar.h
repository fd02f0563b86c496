#pragma once
// What the inventory reports while a test listens: every game event it sends
// the achievements, as "event/attribute/category object" (point
// g_InventoryResults at a list for the time of the listening), and the good
// uses the game event reporter hears, as "item|hierarchy|value".

#include "Core/Source/EventReporter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace inv_test {

extern std::vector<std::string>* g_InventoryResults;

class CGoodUseRecorder : public zk::IEventReporter {
public:
    void ReportVoiceoversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void ReportItemGoodUse(const std::string& item, const std::string& hierarchy, int32_t value) override {
        uses.push_back(item + "|" + hierarchy + "|" + std::to_string(value));
    }
    std::vector<std::string> uses;
};

}  // namespace inv_test
