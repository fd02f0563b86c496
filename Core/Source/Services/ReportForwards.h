#pragma once
// The game's reports to the feature pack: each reaches the pack's event
// tracker, reporting service or game-event reporter when the root has a pack
// that offers it, and does nothing otherwise.

namespace zk {

struct SAchievementEventInfo;

void ReportCustomEvent(const char* name, const char* value);
void ReportAchievementEvent(const SAchievementEventInfo& event);
void ReportOptionsEvent();
void ReportMinigameLaunch(const char* minigame);
void ReportUseHint(const char* minigame);
void ReportMinigameEnd(const char* minigame);
void ReportActionEvent();
void SetReportingAttribute(const char* name, const char* value, int flag);
void NotifyLocationEntered();
void NotifyItemEvent();

}  // namespace zk
