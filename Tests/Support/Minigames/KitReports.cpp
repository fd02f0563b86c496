// The kit's report recorders.

#include "Tests/Support/Minigames/KitReports.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Minigames/KitJournal.h"

namespace mgkit {

namespace {

void HearReport(const projecttest::SMinigameReport& report) {
    Journal::Write("report", report.event, report.subject, report.value);
}

void HearTracked(const projecttest::SMinigameReport& report) {
    if (report.event == "custom")
        Journal::Write("custom", report.subject, "", report.value);
    else
        Journal::Write("pack", report.event, report.subject);
}

void HearAchievement(const zk::SAchievementEventInfo& info) {
    std::string what = projecttest::AchievementEventName(info.event);
    if (const std::string attribute = projecttest::AchievementAttributeName(info.attribute); !attribute.empty())
        what += " " + attribute;
    std::string who;
    if (info.sender) who = info.sender->GetName();
    Journal::Write("achievement", what, who, projecttest::AchievementCategoryName(info.category));
}

std::shared_ptr<projecttest::CMinigameTrackingPack> KitTrackingPack() {
    auto pack = std::make_shared<projecttest::CMinigameTrackingPack>();
    pack->tracker->listener = &HearTracked;
    return pack;
}

}  // namespace

ReportRecorders::ReportRecorders()
    : m_Pack(std::make_unique<projecttest::PackInstalled>(KitTrackingPack())),
      m_Achievements(std::make_unique<projecttest::AchievementEar>("Minigame kit ear", &HearAchievement)) {
    m_Reporter->listener = &HearReport;
}

ReportRecorders::~ReportRecorders() {
    m_Achievements.reset();
    m_Pack.reset();
}

}  // namespace mgkit
