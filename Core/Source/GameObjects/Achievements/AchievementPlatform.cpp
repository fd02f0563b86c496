// CAchievement's platform mirror: one back end per identifier kind that the
// feature pack's providers know, the primary kind first, combined into one
// unified achievement.

#include "Core/Source/GameObjects/Achievements/Achievement.h"

#include "Core/Source/GameObjects/Achievements/UnifiedAchievement.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"

#include <utility>

namespace zk {

const std::string& CAchievement::ChooseIdentifier(int32_t kind) const {
    switch (kind) {
        case kGameCenter:
            return m_GameCenterId;
        case kFacebook:
            return m_FacebookId;
        case kGameCircle:
            return m_GameCircleId;
        case kSteam:
            return m_SteamId;
        case kGooglePlayGames:
            return m_GooglePlayGamesId;
        case kXboxLive:
            return m_XboxLiveId;
        default:
            break;
    }
    // Automatic: the first identifier set; the last kind only when no other is.
    for (const std::string* identifier :
         {&m_GameCenterId, &m_FacebookId, &m_GameCircleId, &m_SteamId, &m_GooglePlayGamesId})
        if (!identifier->empty()) return *identifier;
    return m_XboxLiveId;
}

bool CAchievement::CreatePlatformAchievement(int32_t kind, std::vector<std::shared_ptr<IAchievement>>& list) {
    const std::string& identifier = ChooseIdentifier(kind);
    if (m_Identifier.empty()) m_Identifier = identifier;
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    if (!pack) return false;
    std::shared_ptr<IFeaturePackService> service = pack->GetSocialService(kind);
    std::shared_ptr<IAchievementProvider> provider = service ? pack->GetAchievementProvider(service) : nullptr;
    // No provider is asked for an empty identifier.
    if (!provider || identifier.empty()) return false;
    std::shared_ptr<IAchievement> achievement = provider->CreateAchievement(identifier);
    if (!achievement) return false;
    list.push_back(std::move(achievement));
    return true;
}

void CAchievement::RebuildPlatformAchievement() {
    ReleasePlatformAchievement();
    std::vector<std::shared_ptr<IAchievement>> list;
    CreatePlatformAchievement(m_PrimaryType, list);
    for (int32_t kind = kGameCenter; kind <= kXboxLive; ++kind)
        if (kind != m_PrimaryType) CreatePlatformAchievement(kind, list);
    if (m_PrimaryType != kAutomatic) CreatePlatformAchievement(kAutomatic, list);
    m_PlatformAchievement = UnifiedAchievement::Create(list);
}

void CAchievement::ReleasePlatformAchievement() {
    m_Identifier.clear();
    m_PlatformAchievement.reset();
}

}  // namespace zk
