#include "Core/Source/Services/ReportForwards.h"

#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"

#include <memory>

namespace zk {
namespace {

std::shared_ptr<IFeaturePack> FeaturePack() { return GetFeaturePack(); }

template <class Service>
std::shared_ptr<Service> PackService(int number, int argument) {
    const std::shared_ptr<IFeaturePack> pack = FeaturePack();
    return pack ? std::dynamic_pointer_cast<Service>(pack->GetService(number, argument)) : nullptr;
}

std::shared_ptr<IEventTracker> Tracker() { return PackService<IEventTracker>(kFeaturePackEventTracker, 0); }

std::shared_ptr<IGameEventReporter> Reporter() {
    const std::shared_ptr<IFeaturePack> pack = FeaturePack();
    return pack ? pack->GetGameEventReporter() : nullptr;
}

}  // namespace

void ReportCustomEvent(const char* name, const char* value) {
    if (auto tracker = Tracker()) tracker->ReportCustomEvent(name, value);
}

void ReportAchievementEvent(const SAchievementEventInfo& event) {
    if (auto tracker = Tracker()) tracker->ReportAchievementEvent(event);
}

void ReportOptionsEvent() {
    if (auto tracker = Tracker()) tracker->ReportOptionsEvent();
}

void ReportMinigameLaunch(const char* minigame) {
    if (auto tracker = Tracker()) tracker->ReportMinigameLaunch(minigame);
}

void ReportUseHint(const char* minigame) {
    if (auto tracker = Tracker()) tracker->ReportUseHint(minigame);
}

void ReportMinigameEnd(const char* minigame) {
    if (auto tracker = Tracker()) tracker->ReportMinigameEnd(minigame);
}

void ReportActionEvent() {
    if (auto tracker = Tracker()) tracker->ReportActionEvent();
}

void SetReportingAttribute(const char* name, const char* value, int flag) {
    if (auto reporting = PackService<IReportingService>(kFeaturePackReporting, kFeaturePackReportingArgument))
        reporting->SetAttribute(name, value, flag);
}

void NotifyLocationEntered() {
    if (auto reporter = Reporter()) reporter->OnLocationEntered();
}

void NotifyItemEvent() {
    if (auto reporter = Reporter()) reporter->OnItemEvent();
}

}  // namespace zk
