#pragma once
// IAchievement and UnifiedAchievement: an achievement as an outside platform
// (a game-centre, social-network, store or console service) sees it, and the
// one object that stands for the same achievement on several platforms at
// once. The engine itself never talks to a platform: the feature pack's
// providers make the back ends, and an achievement keeps the unified one
// that combines them.
//
// The unified achievement answers the queries with its first back end (the
// primary platform) and hands the two updates to every back end, in the
// order it was given them.

#include <memory>
#include <string>
#include <vector>

namespace zk {

// One platform's view of one achievement.
class IAchievement {
public:
    virtual ~IAchievement() = default;

    // The platform's identifier of the achievement; false when the platform
    // has none for it (out is then left as it was).
    virtual bool GetPlatformIdentifier(std::string& identifier) const = 0;
    // Whether the platform serves the achievement now (signed in, online).
    virtual bool IsAvailable() const = 0;
    // Whether the platform shows the achievement to the player before it is
    // finished.
    virtual bool IsVisible() const = 0;
    virtual bool IsCompleted() const = 0;
    // Sends what the platform holds back for this achievement (its pending
    // progress and unlock) without waiting for the next update.
    virtual void ForwardToBackEnds() = 0;
    // The player's progress, from 0 (nothing) to 1 (finished).
    virtual void SetProgress(float progress) = 0;
    virtual float GetProgress() const = 0;
};

class UnifiedAchievement final : public IAchievement {
public:
    using BackEndPtr = std::shared_ptr<IAchievement>;

    // The unified achievement over the back ends, kept in their order; empty
    // entries are left out. A list without any back end gives no unified
    // achievement (the achievement then has no platform mirror at all).
    static std::shared_ptr<UnifiedAchievement> Create(const std::vector<BackEndPtr>& backEnds);

    // Answered by the first back end alone.
    bool GetPlatformIdentifier(std::string& identifier) const override;
    bool IsAvailable() const override;
    bool IsVisible() const override;
    bool IsCompleted() const override;
    float GetProgress() const override;
    // Passed to every back end, in list order.
    void ForwardToBackEnds() override;
    void SetProgress(float progress) override;

    const std::vector<BackEndPtr>& GetBackEnds() const { return m_BackEnds; }

private:
    explicit UnifiedAchievement(std::vector<BackEndPtr> backEnds);

    const IAchievement& Primary() const { return *m_BackEnds.front(); }

    // Never empty, and no entry is empty: Create sees to both.
    const std::vector<BackEndPtr> m_BackEnds;
};

}  // namespace zk
