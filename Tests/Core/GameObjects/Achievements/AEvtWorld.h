#pragma once
// The ground of the event and finish-game achievement tests: a game folder
// with the engine's services, a recording achievement pack in the engine
// root, and the achievements project (AchievementsProject.h) opened over
// them with the test's achievements.

#include "Tests/Support/Game/AchievementPack.h"
#include "Tests/Support/Game/AchievementsProject.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

#include <functional>
#include <memory>
#include <string>

namespace aevt {

using SAEvtLayout = projecttest::AchievementsLayout;

// The services and the pack, made before the project and gone after it.
struct AEvtWorldBase {
    ~AEvtWorldBase();
    // Once the files are written: the services start and the pack goes in.
    void Start();
    projecttest::ProjectWorld world;
    std::shared_ptr<projecttest::AchievementPack> pack = std::make_shared<projecttest::AchievementPack>();
    std::unique_ptr<projecttest::PackInstalled> installed;
};

class AEvtWorld : private AEvtWorldBase, public projecttest::AchievementsProject {
public:
    using Layout = projecttest::AchievementsProject::Layout;
    explicit AEvtWorld(const Layout& layout, const std::function<void(std::string&)>& edit = {})
        : AchievementsProject(world, layout, edit, [this] { Start(); }) {}
    ~AEvtWorld() { Close(); }

    using AEvtWorldBase::pack;
};

}  // namespace aevt
