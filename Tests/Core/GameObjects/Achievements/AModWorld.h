#pragma once
// The ground of the achievement model's tests: a real project whose
// achievements node reads "achievements.morlmap" (the recording container
// "Main" holding what the test lays out), the content "Hidden Garden" and
// the game's profile manager. Objects of the state are always looked up
// again: a change of the player's context reloads them.

#include "Tests/Support/Game/ProjectGame.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CProfileManager;
}  // namespace zk

namespace amodtest {

// The real container, noting every event it is offered first.
class CAModContainer : public zk::CAchievementContainer {
    ZK_RTTI_CLASS(CAModContainer)
public:
    CAModContainer() = default;
    int NotifyAchievements(const zk::SAchievementEventInfo& event) override;
    std::vector<zk::SAchievementEventInfo> offered;
};

// Counts its own Collect events as the event kinds do: a new source adds a
// half and is remembered.
class CAModCountingAchievement : public zk::CAchievement {
    ZK_RTTI_CLASS(CAModCountingAchievement)
public:
    CAModCountingAchievement() = default;
    int32_t Notify(const std::shared_ptr<zk::CAchievementContainer>& container,
                   const zk::SAchievementEventInfo& event) override;
    void ResetState() override { ++resetStates; }
    bool IsResetProtected() const override { return resetProtected; }

    int resetStates = 0;
    bool resetProtected = true;
};

class AModWorld : public projecttest::ProjectGame {
public:
    // Lays objects into the achievements map below its container "Main".
    using Layout = std::function<void(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& main)>;
    // Adds to the project file below its achievements node.
    using NodeLayout = std::function<void(projecttest::ProjectBuilder& file, const zk::HierarchyObjectPtr& node)>;

    explicit AModWorld(const Layout& layout, const NodeLayout& nodeLayout = nullptr);

    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return node ? projecttest::FindAs<T>(node->GetStateHierarchy(), name) : nullptr;
    }
    std::shared_ptr<CAModContainer> Main() const { return Get<CAModContainer>("Main"); }
    std::shared_ptr<zk::CHierarchy> State() const { return node ? node->GetStateHierarchy() : nullptr; }
    // The content becomes current with that much play time (milliseconds).
    void PlayContent(uint32_t playTime);
    // The node delivers its queue, as a frame does.
    void Deliver();
    // The profile becomes the active one (made when missing) and the node
    // takes its state.
    void Activate(const std::string& name);

    std::shared_ptr<zk::CProject_Achievements> node;
    std::shared_ptr<zk::CProfileManager> manager;
};

}  // namespace amodtest
