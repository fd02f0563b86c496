#include "Core/Source/EventReporter/EventReporter.h"

namespace zk {

void CEventReporter::ReportStartNewGame() {}
void CEventReporter::ReportOpenStoreAction(int32_t /*value*/) {}
void CEventReporter::ReportShowHelpDialog() {}
void CEventReporter::ReportShowAchievementsDialog() {}
void CEventReporter::ReportEnterLocation(const std::string& /*path*/) {}
void CEventReporter::ReportStartHO(const std::string& /*path*/) {}
void CEventReporter::ReportFinishHO(const std::string& /*path*/, int32_t /*playTime*/) {}
void CEventReporter::ReportStartIHOS(const std::string& /*path*/) {}
void CEventReporter::ReportFinishIHOS(const std::string& /*path*/, int32_t /*playTime*/) {}
void CEventReporter::ReportHOMinigameUsed(const std::string& /*path*/, int32_t /*used*/) {}
void CEventReporter::ReportFinishMG(const std::string& /*path*/, int32_t /*activeTime*/) {}
void CEventReporter::ReportSkipMG(const std::string& /*path*/, int32_t /*activeTime*/) {}
void CEventReporter::ReportStartMG(const std::string& /*path*/) {}
void CEventReporter::ReportSkipCutscene(const std::string& /*path*/, int32_t /*time*/) {}
void CEventReporter::ReportStartCutscene(const std::string& /*path*/) {}
void CEventReporter::ReportShowMap(const std::string& /*path*/) {}
void CEventReporter::ReportSkipTutorial(const std::string& /*path*/) {}
void CEventReporter::ReportCustomEvent(const std::string& /*name*/, const std::string& /*path*/, int32_t /*value*/,
                                       bool /*gameEvent*/) {}
void CEventReporter::ReportCustomEvent(const std::string& /*name*/, const std::string& /*path*/, bool /*gameEvent*/) {}
void CEventReporter::ReportCustomEvent(const std::string& /*name*/, const std::string& /*object*/,
                                       const std::string& /*location*/, int32_t /*value*/, bool /*gameEvent*/) {}
void CEventReporter::ReportItemCollect(const std::string& /*path*/, const std::string& /*locationName*/) {}
void CEventReporter::ReportItemGoodUse(const std::string& /*path*/, const std::string& /*locationName*/,
                                       int32_t /*value*/) {}
void CEventReporter::ReportUseHint(const std::string& /*path*/, bool /*value*/) {}
void CEventReporter::ReportOpenDiary(const std::string& /*path*/) {}
void CEventReporter::ReportOpenStrategyGuide() {}
void CEventReporter::ReportShowRatePrompt(int32_t /*value*/) {}
void CEventReporter::ReportRateAction() {}
void CEventReporter::ReportVoiceOversEnabledChanged(bool /*enabled*/) {}
void CEventReporter::ReportLeftHandedModeChanged(bool /*enabled*/) {}
void CEventReporter::ReportDifficultyChanged(int32_t /*difficulty*/) {}
void CEventReporter::ReportOpenNewsletter() {}
void CEventReporter::FlushEvents() {}
int32_t CEventReporter::GetGameContentKind() const { return 0; }
bool CEventReporter::HasCurrentContent() const { return false; }
std::string CEventReporter::GetCurrentHierarchyName() const { return {}; }
std::shared_ptr<IEventTrackingService> CEventReporter::GetTrackingService() const { return nullptr; }
void CEventReporter::ReportGameEvent(const std::string& /*fragment*/) {}
void CEventReporter::SendPlainEvent(const std::string& /*fragment*/) {}
void CEventReporter::ReportAutomatic(const std::string& /*fragment*/) {}

}  // namespace zk
