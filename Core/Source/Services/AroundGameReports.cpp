#include "Core/Source/Services/AroundGameReports.h"

#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"

#include <memory>

namespace zk {
namespace {

std::shared_ptr<IFeaturePack> AroundGamePack() { return GetFeaturePack(); }

std::shared_ptr<IGameEventReporter> AroundGameReporter() {
    const std::shared_ptr<IFeaturePack> pack = AroundGamePack();
    return pack ? pack->GetGameEventReporter() : nullptr;
}

}  // namespace

void ReportTimedPlayStarted(int kind, const char* name) {
    if (auto reporter = AroundGameReporter()) reporter->StartTimedPlayReport(kind, name);
}

void ReportTimedPlayEnded(int kind, const char* name) {
    if (auto reporter = AroundGameReporter()) reporter->StopTimedPlayReport(kind, name);
}

void ReportEnterBackground() {
    if (auto reporter = AroundGameReporter()) reporter->OnEnterBackground();
}

void ReportEnterForeground() {
    if (auto reporter = AroundGameReporter()) reporter->OnEnterForeground();
}

bool CommitTrackedEvents() {
    const std::shared_ptr<IFeaturePack> pack = AroundGamePack();
    auto tracker =
        pack ? std::dynamic_pointer_cast<IEventTracker>(pack->GetService(kFeaturePackEventTracker, 0)) : nullptr;
    if (!tracker) return false;
    tracker->CommitEvents();
    return true;
}

bool IsFeaturePackOverlayShown() {
    auto reporter = AroundGameReporter();
    return reporter && reporter->IsOverlayShown();
}

void HideFeaturePackOverlay() {
    if (auto reporter = AroundGameReporter()) reporter->HideOverlay();
}

}  // namespace zk
