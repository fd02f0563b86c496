#pragma once
// A feature pack standing in for the outside achievement platforms: social
// services by id (noting the notification positions they are given),
// achievement providers per service making recording platform achievements,
// and an achievement service noting the identifiers it unlocks. Install it
// with PackInstalled (FeaturePackStandIn.h).

#include "Core/Source/GameObjects/Achievements/UnifiedAchievement.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Tests/Support/Core/QuietFeaturePack.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace projecttest {

// The social service of one id: notes every notification position.
class RecordingSocialService : public zk::IFeaturePackService {
public:
    explicit RecordingSocialService(int serviceId) : id(serviceId) {}
    void SetNotificationPosition(int position) override { positions.push_back(position); }
    const int id;
    std::vector<int> positions;
};

// One platform's achievement of one identifier. Its progress and completion
// are what the platform holds; a test may set them as a platform would
// (completed also follows a progress of 1). Every call is noted in order
// ("SetProgress 0.5", "GetProgress", "IsCompleted", "ForwardToBackEnds", ...).
class RecordingPlatformAchievement : public zk::IAchievement {
public:
    RecordingPlatformAchievement(int serviceId, std::string identifier);
    bool GetPlatformIdentifier(std::string& out) const override;
    bool IsAvailable() const override;
    bool IsVisible() const override;
    bool IsCompleted() const override;
    void ForwardToBackEnds() override;
    void SetProgress(float value) override;
    float GetProgress() const override;

    const int serviceId;
    const std::string identifier;
    float progress = 0.0f;
    bool completed = false;
    mutable std::vector<std::string> calls;
};

class AchievementPack;

// The provider of one service: makes a recording achievement per identifier
// asked, unless the identifier is refused.
class RecordingAchievementProvider : public zk::IAchievementProvider {
public:
    RecordingAchievementProvider(AchievementPack& pack, int service) : serviceId(service), m_Pack(pack) {}
    std::shared_ptr<zk::IAchievement> CreateAchievement(const std::string& identifier) override;

    const int serviceId;
    // Identifiers answered with no achievement.
    std::set<std::string> refused;
    std::vector<std::shared_ptr<RecordingPlatformAchievement>> made;

private:
    AchievementPack& m_Pack;
};

// Notes the identifiers it unlocks, in order.
class RecordingAchievementService : public zk::IAchievementService {
public:
    void UnlockAchievement(const std::string& identifier) override { unlocked.push_back(identifier); }
    std::vector<std::string> unlocked;
};

class AchievementPack : public ZarnelTest::QuietFeaturePack {
public:
    // A pack with a social service, or a provider (and its service), for
    // each id.
    static std::shared_ptr<AchievementPack> WithSocialServices(const std::vector<int>& serviceIds);
    static std::shared_ptr<AchievementPack> WithProviders(const std::vector<int>& serviceIds);
    // A social service for the id (kept when it exists already).
    std::shared_ptr<RecordingSocialService> AddSocialService(int serviceId);
    // A provider for the id's service (the service is added when missing).
    std::shared_ptr<RecordingAchievementProvider> AddProvider(int serviceId);
    std::shared_ptr<RecordingSocialService> Social(int serviceId) const;
    std::shared_ptr<RecordingAchievementProvider> Provider(int serviceId) const;

    std::shared_ptr<zk::IFeaturePackService> GetSocialService(int serviceId) override;
    std::shared_ptr<zk::IAchievementProvider> GetAchievementProvider(
        const std::shared_ptr<zk::IFeaturePackService>& service) override;
    std::shared_ptr<zk::IAchievementService> GetAchievementService() override { return achievementService; }
    std::shared_ptr<zk::IEventTrackingService> GetEventTrackingService() override { return tracking; }

    // Every provider request of every service in order: "<id>:<identifier>".
    std::vector<std::string> asked;
    // The social service ids asked for, in order.
    std::vector<int> socialAsked;
    // Set to empty for a pack without an achievement service.
    std::shared_ptr<RecordingAchievementService> achievementService = std::make_shared<RecordingAchievementService>();
    // Optional: a tracking service offered beside the achievement services.
    std::shared_ptr<zk::IEventTrackingService> tracking;

private:
    std::map<int, std::shared_ptr<RecordingSocialService>> m_Social;
    std::map<int, std::shared_ptr<RecordingAchievementProvider>> m_Providers;
};

}  // namespace projecttest
