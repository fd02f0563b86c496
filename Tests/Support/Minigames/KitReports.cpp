// The kit's report recorders.

#include "Tests/Support/Minigames/KitReports.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Minigames/KitJournal.h"

namespace mgkit {

void CKitEventReporter::ReportStartMG(const std::string& path) { Journal::Write("report", "startmg", path); }

void CKitEventReporter::ReportFinishMG(const std::string& path, int32_t activeTime) {
    Journal::Write("report", "finishmg", path, std::to_string(activeTime));
}

void CKitEventReporter::ReportSkipMG(const std::string& path, int32_t activeTime) {
    Journal::Write("report", "skipmg", path, std::to_string(activeTime));
}

void CKitEventTracker::ReportCustomEvent(const char* name, const char* value) {
    Journal::Write("custom", name ? name : "", "", value ? value : "");
}

void CKitEventTracker::ReportMinigameLaunch(const char* minigame) {
    Journal::Write("pack", "launch", minigame ? minigame : "");
}

void CKitEventTracker::ReportMinigameEnd(const char* minigame) {
    Journal::Write("pack", "end", minigame ? minigame : "");
}

std::shared_ptr<zk::IFeaturePackService> CKitReportingPack::GetService(int number, int) {
    return number == zk::kFeaturePackEventTracker ? tracker : nullptr;
}

std::string AchievementEventName(int32_t event) {
    switch (event) {
        case zk::EAchievementEvent::Enter:
            return "Enter";
        case zk::EAchievementEvent::Leave:
            return "Leave";
        case zk::EAchievementEvent::Start:
            return "Start";
        case zk::EAchievementEvent::Finish:
            return "Finish";
        default:
            return "Event" + std::to_string(event);
    }
}

std::string AchievementAttributeName(int32_t attribute) {
    switch (attribute) {
        case zk::EAchievementEventAttribute::None:
            return "";
        case zk::EAchievementEventAttribute::Skip:
            return "Skip";
        case zk::EAchievementEventAttribute::Cancel:
            return "Cancel";
        default:
            return "Attribute" + std::to_string(attribute);
    }
}

std::string AchievementCategoryName(int32_t category) {
    switch (category) {
        case zk::EAchievementCategory::Minigame:
            return "Minigame";
        case zk::EAchievementCategory::Level:
            return "Level";
        case zk::EAchievementCategory::Game:
            return "Game";
        default:
            return "Category" + std::to_string(category);
    }
}

namespace {

void HearAchievement(const zk::SAchievementEventInfo& info) {
    std::string what = AchievementEventName(info.event);
    if (const std::string attribute = AchievementAttributeName(info.attribute); !attribute.empty())
        what += " " + attribute;
    std::string who;
    if (info.sender) who = info.sender->GetName();
    Journal::Write("achievement", what, who, AchievementCategoryName(info.category));
}

}  // namespace

ReportRecorders::ReportRecorders()
    : m_PreviousReporter(zk::GetEventReporter()),
      m_Pack(std::make_unique<projecttest::PackInstalled>(std::make_shared<CKitReportingPack>())),
      m_Achievements(std::make_unique<projecttest::AchievementEar>("Minigame kit ear", &HearAchievement)) {
    zk::SetEventReporter(std::make_shared<CKitEventReporter>());
}

ReportRecorders::~ReportRecorders() {
    m_Achievements.reset();
    m_Pack.reset();
    zk::SetEventReporter(m_PreviousReporter);
}

}  // namespace mgkit
