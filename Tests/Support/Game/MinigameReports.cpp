// The recorders of a minigame's reports.

#include "Tests/Support/Game/MinigameReports.h"

namespace projecttest {

namespace {

std::string ReportText(const char* text) { return text ? text : "(null)"; }

}  // namespace

std::string SMinigameReport::Line() const { return event + "|" + subject + (value.empty() ? "" : "|" + value); }

void CMinigameReportRecorder::ReportStartMG(const std::string& path) { Hear({"startmg", path, std::string()}); }

void CMinigameReportRecorder::ReportFinishMG(const std::string& path, int32_t activeTime) {
    times.push_back(activeTime);
    Hear({"finishmg", path, std::to_string(activeTime)});
}

void CMinigameReportRecorder::ReportSkipMG(const std::string& path, int32_t activeTime) {
    times.push_back(activeTime);
    Hear({"skipmg", path, std::to_string(activeTime)});
}

std::vector<std::string> CMinigameReportRecorder::Untimed() const {
    std::vector<std::string> lines;
    for (const SMinigameReport& report : m_Reports) lines.push_back(report.event + "|" + report.subject);
    return lines;
}

void CMinigameReportRecorder::Hear(const SMinigameReport& report) {
    m_Reports.push_back(report);
    events.push_back(report.Line());
    if (listener) listener(report);
}

void CMinigameEventTracker::ReportCustomEvent(const char* name, const char* value) {
    Hear({"custom", ReportText(name), ReportText(value)});
}

void CMinigameEventTracker::ReportMinigameLaunch(const char* minigame) {
    Hear({"launch", ReportText(minigame), std::string()});
}

void CMinigameEventTracker::ReportMinigameEnd(const char* minigame) {
    Hear({"end", ReportText(minigame), std::string()});
}

void CMinigameEventTracker::Hear(const SMinigameReport& report) {
    events.push_back(report.Line());
    if (listener) listener(report);
}

std::shared_ptr<zk::IFeaturePackService> CMinigameTrackingPack::GetService(int number, int /*argument*/) {
    return number == zk::kFeaturePackEventTracker ? tracker : nullptr;
}

}  // namespace projecttest
