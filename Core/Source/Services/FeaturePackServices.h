#pragma once
// What the engine calls of the feature pack, the publisher module the game
// may install with the root (`IMorl::SetFeaturePack`): its numbered services
// and the game-event reporter. The pack itself comes with its own module;
// this engine's pack creates neither an event tracker nor a game-event
// reporter, so the forwards that use them do nothing until a pack offers one.

#include <functional>
#include <memory>
#include <string>

namespace zk {

struct SAchievementEventInfo;
class IAchievement;
class IMotionSensorService;
class IRemoteFileService;

// Service numbers (and the request argument of the reporting service).
inline constexpr int kFeaturePackEventTracker = 15;
inline constexpr int kFeaturePackReporting = 17;
inline constexpr int kFeaturePackReportingArgument = 1;

class IFeaturePackService {
public:
    virtual ~IFeaturePackService() = default;
    // Where the service presents its own achievement notifications; services
    // without such notifications ignore it.
    virtual void SetNotificationPosition(int /*position*/) {}
};

// Service 15: counts the game's events for the publisher.
class IEventTracker : public IFeaturePackService {
public:
    virtual void ReportCustomEvent(const char* name, const char* value) = 0;
    virtual void ReportAchievementEvent(const SAchievementEventInfo& event) = 0;
    virtual void ReportOptionsEvent() = 0;
    virtual void ReportMinigameLaunch(const char* minigame) = 0;
    virtual void ReportUseHint(const char* minigame) = 0;
    virtual void ReportMinigameEnd(const char* minigame) = 0;
    virtual void ReportActionEvent() = 0;
    // Sends the events counted so far (when the application leaves).
    virtual void CommitEvents() {}
};

// Service 17 (argument 1): attributes attached to every report.
class IReportingService : public IFeaturePackService {
public:
    virtual void SetAttribute(const char* name, const char* value, int flag) = 0;
};

// The publisher's dashboard: it keeps one callback (an empty one clears it)
// and runs it when its own screen wants the game back in the main menu.
class IDashboardService : public IFeaturePackService {
public:
    virtual void SetCallback(std::function<void()> callback) = 0;
};

class IGameEventReporter {
public:
    virtual ~IGameEventReporter() = default;
    virtual void OnLocationEntered() = 0;
    virtual void OnItemEvent() = 0;
    // Around the game: the timed play report of a content (kind, name),
    // the application leaving and returning, and the pack's own overlay.
    virtual void StartTimedPlayReport(int /*kind*/, const char* /*name*/) {}
    virtual void StopTimedPlayReport(int /*kind*/, const char* /*name*/) {}
    virtual void OnEnterBackground() {}
    virtual void OnEnterForeground() {}
    virtual bool IsOverlayShown() { return false; }
    virtual void HideOverlay() {}
};

// The pack's event-reporting service: how a player's game runs, by content.
// kind is the content's kind number, name its name.
class IFeaturePackEventReporter {
public:
    virtual ~IFeaturePackEventReporter() = default;
    virtual void ReportGameContentOpened(int kind, const std::string& name) = 0;
    virtual void StopTimedPlayReport(int kind, const std::string& name) = 0;
    virtual void StartTimedPlayReport(int kind, const std::string& name) = 0;
    virtual void ReportGameContentClosed(int kind, const std::string& name) = 0;
    virtual void ReportGameContentCompleted(int kind, const std::string& name) = 0;
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;
    virtual void CommitEventTracking() = 0;
    virtual bool IsOverlayShown() = 0;
    virtual void HideOverlay() = 0;
    // The carousel's element button opened (or tried to open) the link;
    // empty when its card has none.
    virtual void ReportLinkOpened(const std::string& /*link*/) {}
    // The hint system showed the player a hint (once per hint shown).
    virtual void ReportHintShown() {}
    // The player opened the options screen.
    virtual void ReportOptionsOpened() {}
};

// The pack's event-tracking service: stamps, batches and uploads the
// engine reporter's fragments (the inside of a JSON object, no braces).
class IEventTrackingService {
public:
    virtual ~IEventTrackingService() = default;
    // The session the following session events belong to; isNew marks a
    // session that has just been created (its first event then begins
    // with the start of a new game).
    virtual void StartSession(const std::string& sessionId, bool isNew) = 0;
    // An event outside the session: no game time, no session identifier.
    virtual void ReportEvent(const std::string& fragment) = 0;
    // An event of the session, with the game time in milliseconds.
    virtual void ReportSessionEvent(const std::string& fragment, int gameTime) = 0;
    // Sends the queued events now.
    virtual void FlushEvents() = 0;
};

// Makes a platform's achievement objects, one per identifier.
class IAchievementProvider {
public:
    virtual ~IAchievementProvider() = default;
    // Empty when the platform knows no achievement of that identifier.
    virtual std::shared_ptr<IAchievement> CreateAchievement(const std::string& identifier) = 0;
};

// The platform achievement service: unlocks completed achievements.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;
    virtual void UnlockAchievement(const std::string& identifier) = 0;
};

// Social and achievement service ids (also the achievements' identifier
// kinds): 0 automatic, then one per outside platform.
inline constexpr int kSocialServiceAutomatic = 0;
inline constexpr int kSocialServiceCount = 7;

class IFeaturePack {
public:
    virtual ~IFeaturePack() = default;
    virtual void OnApplicationActivated() = 0;
    virtual void OnApplicationDeactivated() = 0;
    // Once after every frame.
    virtual void Update() = 0;
    // The service registered under number, asked for with argument; empty
    // when the pack has none.
    virtual std::shared_ptr<IFeaturePackService> GetService(int number, int argument) = 0;
    // Empty when the pack offers none.
    virtual std::shared_ptr<IGameEventReporter> GetGameEventReporter() = 0;
    // Empty when the pack was made without a dashboard.
    virtual std::shared_ptr<IDashboardService> GetDashboardService() { return nullptr; }
    // Empty when the pack offers no event reporting.
    virtual std::shared_ptr<IFeaturePackEventReporter> GetEventReporter() { return nullptr; }
    // Head tracking (HeadTracking.h); empty when the pack has none, as this
    // engine's pack never has.
    virtual std::shared_ptr<IMotionSensorService> GetMotionSensorService() { return nullptr; }
    // The cache of files fetched over the network (RemoteFileService.h);
    // empty when the pack has none, as this engine's pack never has.
    virtual std::shared_ptr<IRemoteFileService> GetRemoteFileService() { return nullptr; }
    // Empty when the pack tracks no events.
    virtual std::shared_ptr<IEventTrackingService> GetEventTrackingService() { return nullptr; }
    // The social service registered for the id (0 to 6); empty when none.
    virtual std::shared_ptr<IFeaturePackService> GetSocialService(int /*serviceId*/) { return nullptr; }
    // The achievement provider registered for that service; empty when none.
    virtual std::shared_ptr<IAchievementProvider> GetAchievementProvider(
        const std::shared_ptr<IFeaturePackService>& /*service*/) {
        return nullptr;
    }
    // Empty when the game has no platform achievement service.
    virtual std::shared_ptr<IAchievementService> GetAchievementService() { return nullptr; }
};

}  // namespace zk
