#pragma once
// The played game of the cut-scene tests: real map files through the real
// project. Its location "Level1" (level1.morlmap, 1024 x 768 shown one to
// one) holds the scene "Level1Scene" with:
// - the HUD "HUD" with its hidden black bars "Blackbars", its cut-scene
//   skip button "CutsceneSkip" (hidden, at 900:700, 100 x 50, under
//   "SkipLayer", which lies over "CutsceneLayer") and its
//   cut-scene button "CutsceneButton" (hidden);
// - "CutsceneLayer", a widget of the scene that the HUD names as its
//   cut-scene parent;
// - "Holder", a widget the invoker is placed under, and "Lamp", a widget at
//   100:100 of 50 x 50 that the cut-scene must keep from the player;
// - the invoker "Invoker" (its class as the test asks) under "Holder",
//   whatever the test lays under it, and a log action for each of its event
//   lists ("<event>_note"), all heard in one journal with its triggers.
// The null renderer draws over the game's files, so panels play their
// animations and movies; the real logger is captured.

#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/StopMotionReader.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CCutsceneInvoker;
class CInvokeCutsceneAction;
class CPanel;
class CScenario;
class CWidget;
}  // namespace zk

namespace cutscenetest {

// The map being written.
struct CutsceneMap {
    projecttest::FileBuilder& file;
    std::string folder;
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CCutsceneInvoker> invoker;

    // A step under the invoker ("Scenarios_<name>") playing the target (a
    // scenario or a panel), or nothing.
    std::shared_ptr<zk::CInvokeCutsceneAction> Step(const std::string& name,
                                                    const std::shared_ptr<zk::CHierarchyObject>& target);
    // A scenario of the scene running for the seconds; with no seconds, an
    // empty scenario, which ends at the first update after its start.
    std::shared_ptr<zk::CScenario> Scenario(const std::string& name, float seconds = 0.0f);
    // A panel of the scene over an animation of four frames at 10 a second.
    std::shared_ptr<zk::CPanel> Animation(const std::string& name);
};

struct CutsceneOptions {
    std::string invokerClass = "CCutsceneInvoker";
    bool twin = false;  // the binary twin beside the XML map
    bool hud = true;
};

class CutsceneGame {
public:
    using Lay = std::function<void(CutsceneMap&)>;
    explicit CutsceneGame(const Lay& lay, const CutsceneOptions& options = {});

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    std::shared_ptr<zk::CCutsceneInvoker> Invoker() const;
    void Frames(int count, double step = 0.05) { m_Game.Frames(count, step); }
    // A left click through the input queue at the point.
    void Click(const zk::vec2& at) { m_Game.Click(at); }
    // What was heard since the last call: the invoker's triggers as
    // "Invoker.<trigger>", its event lists as "<event>_note.OnFired".
    std::vector<std::string> Take();
    // Hears more triggers in the same journal.
    bool Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers) {
        return m_Heard.Listen(source, triggers);
    }

    zk::TestSupport::LogCapture log;

private:
    // Declared before the game: the window outlives the renderer drawn into
    // it; animated images are read while the reader lives.
    std::unique_ptr<ZarnelTest::FixedSizeHost> m_Window;
    ZarnelTest::StopMotionReader m_Reader;
    projecttest::MapGame m_Game;
    projecttest::TriggerLog m_Heard;
    bool m_Entered = false;
};

// The event lists the world logs, in the invoker's order.
extern const char* const kCutsceneEvents[6];

}  // namespace cutscenetest
