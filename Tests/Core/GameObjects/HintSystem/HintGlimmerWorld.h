#pragma once
// The glimmering game: a project over real map files played by the real
// project frame (MapGame), with the player's real profile "Alice" whose
// difficulty values give the glimmering interval and switch. The content
// starts in the location "Yard" (yard.morlmap); a second location "Shed"
// (shed.morlmap) is loaded with it.
//
// yard.morlmap, the scene "YardScene" (1024 x 768, shown whole), in this
// order:
//   Hints     the CHintSystem
//   ...       what the test lays out
//   Zooms     a zoom scene, readied at the start (ZoomSetUp.h): contents of
//             the yard open in it at once
//   Map       the travel map (a CGameMap without locations), hidden
// shed.morlmap, the scene "ShedScene": what the test lays out there.
//
// Glimmers are read from the log ("<path> is glimmering"); the tests name
// the widgets by their last path part.

#include "Tests/Core/GameObjects/HintSystem/HintTestGame.h"
#include "Tests/Support/Game/MapParts.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CActiveElement;
class CGameMap;
class CHintSystem;
class CZoomContent;
class CZoomScene;
}  // namespace zk

namespace hgtest {

inline constexpr double kHgFrame = 0.05;

// What a test's layout writes into.
struct HgFiles {
    projecttest::MapGameLayout& layout;
    projecttest::FileBuilder& yard;
    std::shared_ptr<zk::CNonWideScene2D> yardScene;
    projecttest::FileBuilder& shed;
    std::shared_ptr<zk::CNonWideScene2D> shedScene;
    std::shared_ptr<zk::CProject_Location> yardNode;
    std::shared_ptr<zk::CProject_Location> shedNode;

    // A widget of the class in the yard (under the parent, the yard's scene
    // by default) with its top-left corner at the point.
    template <class T>
    std::shared_ptr<T> InYard(const std::string& name, const zk::vec2& at = {},
                              const zk::HierarchyObjectPtr& parent = {}, const zk::vec2& size = {100.0f, 80.0f}) {
        return projecttest::AddPlaced<T>(yard, name, parent ? parent : yardScene->GetObjectSelf(), at, size);
    }
    template <class T>
    std::shared_ptr<T> InShed(const std::string& name, const zk::vec2& at = {}) {
        return projecttest::AddPlaced<T>(shed, name, shedScene->GetObjectSelf(), at, zk::vec2{100.0f, 80.0f});
    }
    // A hidden zoom content of the yard, 400 x 300.
    std::shared_ptr<zk::CZoomContent> Content(const std::string& name);
    // An active element of the map whose use progresses the game: its
    // "OnUse" sets its own state.
    std::shared_ptr<zk::CActiveElement> Progressing(projecttest::FileBuilder& map, const std::string& name,
                                                    const zk::HierarchyObjectPtr& parent, const zk::vec2& at);
};

struct HgSettings {
    float interval = 5.0f;  // "Glimmering Frequency"
    bool enabled = true;    // "Glimmering Enabled"
};

using HgLayout = std::function<void(HgFiles&)>;

class HgGame : public hinttestgame::HintGame {
public:
    explicit HgGame(const HgLayout& layout, const HgSettings& settings = {});
    ~HgGame();

    // The game runs in the yard with its hint system and zoom scene.
    bool Ready() const { return m_Ready; }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return In<T>(name);
    }
    std::shared_ptr<zk::CHintSystem> Hints() const;
    std::shared_ptr<zk::CZoomScene> Zooms() const;
    std::shared_ptr<zk::CGameMap> Map() const;
    // The shed's hierarchy as the content keeps it.
    std::shared_ptr<zk::CHierarchy> Shed() const;

    // Frames of kHgFrame until the time has passed.
    void Advance(double seconds);
    // Frames until the next glimmer attempt (the timer starts again) or the
    // timeout; answers whether the timer came round.
    bool RunToNextGlimmer(double timeout = 30.0);
    // The widgets that glimmered since the last call, by name.
    std::vector<std::string> TakeGlimmers();
    // The names of the queue's objects, in queue order ("(gone)" for one
    // that no longer exists).
    std::vector<std::string> Queue() const;
    // Opens the yard's content in the zoom scene at once; closes it.
    void OpenZoom(const std::string& content);
    void CloseZoom();
    // A click on the middle of the named widget through the input queue.
    void ClickOn(const std::string& name);
    // Saves the game, closes the project, reads it again and enters the
    // saved yard (the services run on).
    ::testing::AssertionResult SaveAndRestart();

    projecttest::LogCapture log;

private:
    bool m_Ready = false;
    size_t m_LogSeen = 0;
};

}  // namespace hgtest
