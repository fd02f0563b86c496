#pragma once
// A project over the world's game folder whose achievements node reads
// "achievements.morlmap", laid out by the test below its container
// "Achievements": the achievements that objects of the test's other maps
// refer to. Its content "Content_SE" plays (achievements are tracked only
// in a content). Their Collect events then travel as a game's do: through the
// project's queue to the container, which hands them to the achievements;
// Deliver runs that delivery, as a frame does. The world must be started;
// the project is closed when the helper goes.

#include "Tests/Support/Game/ProjectWorld.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CProject_Achievements;
}  // namespace zk

namespace projecttest {

class AchievementsProject {
public:
    using Layout = std::function<void(FileBuilder& file, const zk::HierarchyObjectPtr& container)>;

    AchievementsProject(ProjectWorld& world, const Layout& layout);
    ~AchievementsProject();
    AchievementsProject(const AchievementsProject&) = delete;
    AchievementsProject& operator=(const AchievementsProject&) = delete;

    // The node delivers its queue to the container.
    void Deliver();
    std::shared_ptr<zk::CHierarchy> State() const;
    // An object of the achievements' map; look it up again after a change of
    // the player's profile (the state is read anew).
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return FindAs<T>(State(), name);
    }

    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CProject_Achievements> node;
};

}  // namespace projecttest
