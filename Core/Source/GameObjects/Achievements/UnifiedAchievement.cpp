// UnifiedAchievement: the queries asked of the primary back end, the updates
// handed to every back end in order.

#include "Core/Source/GameObjects/Achievements/UnifiedAchievement.h"

#include <utility>

namespace zk {

std::shared_ptr<UnifiedAchievement> UnifiedAchievement::Create(const std::vector<BackEndPtr>& backEnds) {
    std::vector<BackEndPtr> kept;
    kept.reserve(backEnds.size());
    for (const BackEndPtr& backEnd : backEnds)
        if (backEnd) kept.push_back(backEnd);
    if (kept.empty()) return nullptr;
    return std::shared_ptr<UnifiedAchievement>(new UnifiedAchievement(std::move(kept)));
}

UnifiedAchievement::UnifiedAchievement(std::vector<BackEndPtr> backEnds) : m_BackEnds(std::move(backEnds)) {}

bool UnifiedAchievement::GetPlatformIdentifier(std::string& identifier) const {
    return Primary().GetPlatformIdentifier(identifier);
}

bool UnifiedAchievement::IsAvailable() const { return Primary().IsAvailable(); }

bool UnifiedAchievement::IsVisible() const { return Primary().IsVisible(); }

bool UnifiedAchievement::IsCompleted() const { return Primary().IsCompleted(); }

float UnifiedAchievement::GetProgress() const { return Primary().GetProgress(); }

void UnifiedAchievement::ForwardToBackEnds() {
    for (const BackEndPtr& backEnd : m_BackEnds) backEnd->ForwardToBackEnds();
}

void UnifiedAchievement::SetProgress(float progress) {
    for (const BackEndPtr& backEnd : m_BackEnds) backEnd->SetProgress(progress);
}

}  // namespace zk
