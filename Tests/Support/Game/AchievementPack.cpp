#include "Tests/Support/Game/AchievementPack.h"

#include <cstdio>
#include <utility>

namespace projecttest {

RecordingPlatformAchievement::RecordingPlatformAchievement(int service, std::string name)
    : serviceId(service), identifier(std::move(name)) {}

bool RecordingPlatformAchievement::GetPlatformIdentifier(std::string& out) const {
    calls.emplace_back("GetPlatformIdentifier");
    out = identifier;
    return true;
}

bool RecordingPlatformAchievement::IsAvailable() const {
    calls.emplace_back("IsAvailable");
    return true;
}

bool RecordingPlatformAchievement::IsVisible() const {
    calls.emplace_back("IsVisible");
    return true;
}

bool RecordingPlatformAchievement::IsCompleted() const {
    calls.emplace_back("IsCompleted");
    return completed;
}

void RecordingPlatformAchievement::ForwardToBackEnds() { calls.emplace_back("ForwardToBackEnds"); }

void RecordingPlatformAchievement::SetProgress(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "SetProgress %g", static_cast<double>(value));
    calls.emplace_back(text);
    progress = value;
    if (value >= 1.0f) completed = true;
}

float RecordingPlatformAchievement::GetProgress() const {
    calls.emplace_back("GetProgress");
    return progress;
}

std::shared_ptr<zk::IAchievement> RecordingAchievementProvider::CreateAchievement(const std::string& identifier) {
    m_Pack.asked.push_back(std::to_string(serviceId) + ":" + identifier);
    if (refused.count(identifier)) return nullptr;
    made.push_back(std::make_shared<RecordingPlatformAchievement>(serviceId, identifier));
    return made.back();
}

std::shared_ptr<AchievementPack> AchievementPack::WithSocialServices(const std::vector<int>& serviceIds) {
    auto pack = std::make_shared<AchievementPack>();
    for (int id : serviceIds) pack->AddSocialService(id);
    return pack;
}

std::shared_ptr<AchievementPack> AchievementPack::WithProviders(const std::vector<int>& serviceIds) {
    auto pack = std::make_shared<AchievementPack>();
    for (int id : serviceIds) pack->AddProvider(id);
    return pack;
}

std::shared_ptr<RecordingSocialService> AchievementPack::AddSocialService(int serviceId) {
    std::shared_ptr<RecordingSocialService>& service = m_Social[serviceId];
    if (!service) service = std::make_shared<RecordingSocialService>(serviceId);
    return service;
}

std::shared_ptr<RecordingAchievementProvider> AchievementPack::AddProvider(int serviceId) {
    AddSocialService(serviceId);
    std::shared_ptr<RecordingAchievementProvider>& provider = m_Providers[serviceId];
    if (!provider) provider = std::make_shared<RecordingAchievementProvider>(*this, serviceId);
    return provider;
}

std::shared_ptr<RecordingSocialService> AchievementPack::Social(int serviceId) const {
    auto found = m_Social.find(serviceId);
    return found == m_Social.end() ? nullptr : found->second;
}

std::shared_ptr<RecordingAchievementProvider> AchievementPack::Provider(int serviceId) const {
    auto found = m_Providers.find(serviceId);
    return found == m_Providers.end() ? nullptr : found->second;
}

std::shared_ptr<zk::IFeaturePackService> AchievementPack::GetSocialService(int serviceId) {
    socialAsked.push_back(serviceId);
    return Social(serviceId);
}

std::shared_ptr<zk::IAchievementProvider> AchievementPack::GetAchievementProvider(
    const std::shared_ptr<zk::IFeaturePackService>& service) {
    auto social = std::dynamic_pointer_cast<RecordingSocialService>(service);
    return social ? Provider(social->id) : nullptr;
}

}  // namespace projecttest
