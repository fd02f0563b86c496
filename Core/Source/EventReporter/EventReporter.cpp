// The event reporter's operations: each builds its fragment and hands it to
// one of the three deliveries (game event, plain event, automatic).

#include "Core/Source/EventReporter/EventReporter.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CEventReporter::ReportStartNewGame() {
    // The tracking service asks for it on the first event of a new session;
    // only the main game content begins a session with it, and it is not
    // subject to the content's tracking switch.
    std::shared_ptr<IEventTrackingService> service = GetTrackingService();
    std::shared_ptr<CProject> project = GetProject();
    if (!service || !project || !project->GetGameContent() ||
        project->GetGameContentKind() != CProject_GameContent::kKindSE)
        return;
    service->ReportSessionEvent(EventFragment("startnewgame", CProject_GameContent::kKindSE), 0);
}

void CEventReporter::ReportOpenStoreAction(int32_t value) {
    SendPlainEvent(DataFragment("openstoreaction", nullptr, value, GetGameContentKind()));
}

void CEventReporter::ReportShowHelpDialog() { ReportAutomatic(EventFragment("showhelpdialog", GetGameContentKind())); }

void CEventReporter::ReportShowAchievementsDialog() {
    if (HasCurrentContent()) {
        const std::string name = GetCurrentHierarchyName();
        ReportGameEvent(PathFragment("showachievementsdialog", &name, GetGameContentKind()));
    } else {
        SendPlainEvent(EventFragment("showachievementsdialog", GetGameContentKind()));
    }
}

void CEventReporter::ReportEnterLocation(const std::string& path) {
    ReportGameEvent(PathFragment("enterlocation", &path, GetGameContentKind()));
}

void CEventReporter::ReportStartHO(const std::string& path) {
    ReportGameEvent(PathFragment("startho", &path, GetGameContentKind()));
}

void CEventReporter::ReportFinishHO(const std::string& path, int32_t playTime) {
    ReportGameEvent(DataFragment("finishho", &path, playTime, GetGameContentKind()));
}

void CEventReporter::ReportStartIHOS(const std::string& path) {
    ReportGameEvent(PathFragment("startihos", &path, GetGameContentKind()));
}

void CEventReporter::ReportFinishIHOS(const std::string& path, int32_t playTime) {
    ReportGameEvent(DataFragment("finishihos", &path, playTime, GetGameContentKind()));
}

void CEventReporter::ReportHOMinigameUsed(const std::string& path, int32_t used) {
    ReportGameEvent(DataFragment("hominigameused", &path, used, GetGameContentKind()));
}

void CEventReporter::ReportFinishMG(const std::string& path, int32_t activeTime) {
    ReportGameEvent(DataFragment("finishmg", &path, activeTime, GetGameContentKind()));
}

void CEventReporter::ReportSkipMG(const std::string& path, int32_t activeTime) {
    ReportGameEvent(DataFragment("skipmg", &path, activeTime, GetGameContentKind()));
}

void CEventReporter::ReportStartMG(const std::string& path) {
    ReportGameEvent(PathFragment("startmg", &path, GetGameContentKind()));
}

void CEventReporter::ReportSkipCutscene(const std::string& path, int32_t time) {
    // Cut-scenes the fast-forward skips were never watched.
    std::shared_ptr<CProject> project = GetProject();
    if (!project || project->IsFastForwarding()) return;
    ReportGameEvent(DataFragment("skipcutscene", &path, time, GetGameContentKind()));
}

void CEventReporter::ReportStartCutscene(const std::string& path) {
    ReportGameEvent(PathFragment("startcutscene", &path, GetGameContentKind()));
}

void CEventReporter::ReportShowMap(const std::string& path) {
    ReportGameEvent(PathFragment("showmap", &path, GetGameContentKind()));
}

void CEventReporter::ReportSkipTutorial(const std::string& path) {
    ReportGameEvent(PathFragment("skiptutorial", &path, GetGameContentKind()));
}

void CEventReporter::ReportCustomEvent(const std::string& name, const std::string& path, int32_t value,
                                       bool gameEvent) {
    DeliverCustomEvent(DataFragment(name, &path, value, GetGameContentKind()), gameEvent);
}

void CEventReporter::ReportCustomEvent(const std::string& name, const std::string& path, bool gameEvent) {
    DeliverCustomEvent(PathFragment(name, &path, GetGameContentKind()), gameEvent);
}

void CEventReporter::ReportCustomEvent(const std::string& name, const std::string& object, const std::string& location,
                                       int32_t value, bool gameEvent) {
    DeliverCustomEvent(DataFragment(name, SPathParts{location, object}, value, GetGameContentKind()), gameEvent);
}

void CEventReporter::ReportItemCollect(const std::string& path, const std::string& locationName) {
    const std::string text = ItemText(path, locationName);
    ReportGameEvent(PathFragment("itemcollect", &text, GetGameContentKind()));
}

void CEventReporter::ReportItemGoodUse(const std::string& path, const std::string& locationName, int32_t value) {
    const std::string text = ItemText(path, locationName);
    ReportGameEvent(DataFragment("itemgooduse", &text, value, GetGameContentKind()));
}

void CEventReporter::ReportUseHint(const std::string& path, bool value) {
    ReportGameEvent(DataFragment("usehint", &path, value ? 1 : 0, GetGameContentKind()));
}

void CEventReporter::ReportOpenDiary(const std::string& path) {
    ReportGameEvent(PathFragment("opendiary", &path, GetGameContentKind()));
}

void CEventReporter::ReportOpenStrategyGuide() {
    ReportAutomatic(EventFragment("openstrategyguide", GetGameContentKind()));
}

void CEventReporter::ReportShowRatePrompt(int32_t value) {
    const std::string name = GetCurrentHierarchyName();
    ReportAutomatic(DataFragment("showrateprompt", &name, value, GetGameContentKind()));
}

void CEventReporter::ReportRateAction() { ReportAutomatic(EventFragment("rateaction", GetGameContentKind())); }

void CEventReporter::ReportVoiceOversEnabledChanged(bool enabled) {
    ReportAutomatic(DataFragment("voiceoversenabledchanged", nullptr, enabled ? 1 : 0, GetGameContentKind()));
}

void CEventReporter::ReportLeftHandedModeChanged(bool enabled) {
    ReportAutomatic(DataFragment("lefthandedmodechanged", nullptr, enabled ? 1 : 0, GetGameContentKind()));
}

void CEventReporter::ReportDifficultyChanged(int32_t difficulty) {
    ReportAutomatic(DataFragment("difficultychanged", nullptr, difficulty, GetGameContentKind()));
}

void CEventReporter::ReportOpenNewsletter() { SendPlainEvent(EventFragment("opennewsletter", GetGameContentKind())); }

void CEventReporter::FlushEvents() {
    if (std::shared_ptr<IEventTrackingService> service = GetTrackingService()) service->FlushEvents();
}

int32_t CEventReporter::GetGameContentKind() const {
    std::shared_ptr<CProject> project = GetProject();
    return project ? project->GetGameContentKind() : 0;
}

bool CEventReporter::HasCurrentContent() const {
    std::shared_ptr<CProject> project = GetProject();
    return project && project->GetGameContent();
}

std::string CEventReporter::GetCurrentHierarchyName() const {
    std::shared_ptr<CProject> project = GetProject();
    std::shared_ptr<CHierarchy> hierarchy =
        project ? std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    return hierarchy ? hierarchy->GetName() : std::string();
}

std::string CEventReporter::ItemText(const std::string& path, const std::string& locationName) {
    // The location's name leads, so the split gives it as the location and
    // the item's path as the object.
    return locationName + "." + ShortenSavePath(path);
}

std::shared_ptr<IEventTrackingService> CEventReporter::GetTrackingService() const {
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    return pack ? pack->GetEventTrackingService() : nullptr;
}

void CEventReporter::ReportGameEvent(const std::string& fragment) {
    std::shared_ptr<IEventTrackingService> service = GetTrackingService();
    if (!service) return;
    std::shared_ptr<CProject> project = GetProject();
    if (!project) {
        LogWarning(__FILE__, __LINE__, "zk::CEventReporter::ReportGameEvent", 0, "Empty Project!");
        return;
    }
    std::shared_ptr<CProject_GameContent> content = project->GetGameContent();
    if (!content || !content->GetEnableTracking()) return;
    service->ReportSessionEvent(fragment, project->GetGameTime());
}

void CEventReporter::SendPlainEvent(const std::string& fragment) {
    if (std::shared_ptr<IEventTrackingService> service = GetTrackingService()) service->ReportEvent(fragment);
}

void CEventReporter::ReportAutomatic(const std::string& fragment) {
    // Menus and dialogs outside a game still report, as plain events.
    if (HasCurrentContent()) {
        ReportGameEvent(fragment);
    } else {
        SendPlainEvent(fragment);
    }
}

void CEventReporter::DeliverCustomEvent(const std::string& fragment, bool gameEvent) {
    if (gameEvent && HasCurrentContent()) {
        ReportGameEvent(fragment);
    } else {
        SendPlainEvent(fragment);
    }
}

}  // namespace zk
