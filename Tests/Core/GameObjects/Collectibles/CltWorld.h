#pragma once
// The played game of the collectible tests: real map files through the real
// project, started in its main menu with the player's real profile "Alice".
// The achievements node's map (achievements.morlmap) holds the container
// "Achievements" with the test's collectibles and achievements; the content
// has the locations "Beach" (beach.morlmap, scene "BeachScene") and "Cave"
// (cave.morlmap, scene "CaveScene"), both shown one to one. The test lays
// clickable spots that collect, group and item panels into them. A
// recording feature pack stands in for the platforms; the real logger is
// captured.

#include "Tests/Support/Game/AchievementPack.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CAchievementContainer;
class CCollectible;
class CCollectibleGroupPanel;
class CCollectibleItemPanel;
class CWidget;
struct MORL_GUID;
}  // namespace zk

namespace clttest {

// The maps being written.
struct CltLayout {
    projecttest::FileBuilder& achievements;
    std::shared_ptr<zk::CAchievementContainer> container;
    projecttest::FileBuilder& beach;
    zk::HierarchyObjectPtr beachScene;
    projecttest::FileBuilder& cave;
    zk::HierarchyObjectPtr caveScene;

    // A collectible of the container that "Count" collects complete, with
    // the platform identifier "id.<name>".
    std::shared_ptr<zk::CCollectible> Collectible(const std::string& name, int count = 1, bool hidden = false);
    // A widget of the map's scene at the point, 80 x 80, whose click fires
    // its own action ("OnClick_Collect", by default the collect action of
    // the collectible) with the target in the field.
    std::shared_ptr<zk::CWidget> Spot(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                      const std::string& name, const zk::vec2& at, const zk::CHierarchyObject& target,
                                      const std::string& actionClass = "CCollectCollectibleAction",
                                      const std::string& field = "Collectible");
    // A group panel of the scene over the entries, with its caption label
    // "<name>Caption" and a note under "OnProgressChanged"
    // ("<name> progress").
    std::shared_ptr<zk::CCollectibleGroupPanel> Group(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                                      const std::string& name,
                                                      const std::vector<zk::MORL_GUID>& entries);
    // An item panel of the scene presenting the collectible (set as the
    // editor sets it), with a note under "OnFirstShow" ("<name> first show").
    std::shared_ptr<zk::CCollectibleItemPanel> Item(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                                    const std::string& name, const zk::CHierarchyObject& collectible);
};

class CltGame : public projecttest::MapGame {
public:
    using Lay = std::function<void(CltLayout&)>;
    explicit CltGame(const Lay& lay);
    ~CltGame();

    // Enters the location ("Beach" or "Cave") through the project.
    ::testing::AssertionResult Visit(const std::string& location) { return Enter(location); }
    // A click through the input queue at the centre of the widget of the
    // current map, then the frames that deliver the achievement events.
    void ClickOn(const std::string& widget);
    // The loaded object of the achievements map.
    template <class T>
    std::shared_ptr<T> Achievement(const std::string& name) const {
        return projecttest::FindAs<T>(AchievementsMap(), name);
    }
    std::shared_ptr<zk::CHierarchy> AchievementsMap() const;
    std::shared_ptr<zk::CAchievementContainer> Container() const;
    // The notes written since the last call.
    std::vector<std::string> TakeNotes();
    // Closes the project (the profile and the achievements' state are
    // written) and starts it again over the same files, then enters the
    // location.
    ::testing::AssertionResult RestartIn(const std::string& location);

    std::shared_ptr<projecttest::AchievementPack> pack = std::make_shared<projecttest::AchievementPack>();
    zk::TestSupport::LogCapture log;

private:
    std::unique_ptr<projecttest::PackInstalled> m_Installed;
    size_t m_NotesTaken = 0;
};

}  // namespace clttest
