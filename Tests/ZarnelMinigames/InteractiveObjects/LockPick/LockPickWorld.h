#pragma once
// The lock-pick tests' game: the kit's real project (Room and Hall, the
// standard HUD) whose room map holds one lock pick, written by the engine's
// writer and loaded through the real file system. The tests launch it and
// play it through the low-level input queue.
//
// room.morlmap, under RoomScene:
//   LockPick             the CInteractiveLockPick (0, 0) 1024 x 768, a
//                        recording action under each of its events
//     Area<k>            the drag area of stage k (a CMinigameObject),
//                        240 x 240 at (40 + 330 (k - 1), 200)
//     Dial<k>            its rotated element, a panel 8 x 8 whose pivot (its
//                        top-left corner) stands at the area's centre; no
//                        input of its own
//     Bolt<k>            with a latch time: a panel whose "Alpha" the latch
//                        scenario Latch<k> (under it) fades over that time
//     Stages_<k>         the stage, its fields as the options give them,
//                        a recording action under each of its events
//   HintButton           with a hint system: a panel (900, 680) 80 x 80
//   HintFlight           with a hint system: a multi-flight template
// and at the map's root, with a hint system, HintSystem: "Hint button" on
// HintButton (unless left out), "AE" on HintFlight, "Floating Hint Effect"
// on, "Min Hint Cooldown" 0.
//
// The stages' sounds ("creak.snd" over an 8-second WAV, "tick.snd" over a
// 0.05-second one) are in the game folder; with audio the world opens SDL's
// audio device (the dummy driver under the tests' environment) before it
// enters the room.

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Minigames/KitWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPick.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHintSystem;
class CMultiFlight;
}  // namespace zk

namespace iptest {

inline constexpr float kIpPi = 3.1415927f;
// The radius at which the tests' pointer turns around an element.
inline constexpr float kIpRadius = 90.0f;
inline constexpr const char* kIpLongSound = "creak.snd";
inline constexpr const char* kIpShortSound = "tick.snd";

struct SIpStage {
    bool element = true;     // "Rotated Element" set
    bool area = true;        // "Drag Area" set
    float rotation = -1.0f;  // the element's rotation in the file
    float target = 0.0f;     // "Target Angle"
    float delta = 0.5235988f;
    float clickAngle = 0.2617994f;
    float clickTime = 0.2f;
    float latch = 0.0f;  // the latch scenario's duration; none when 0
    std::string sound;   // "Rotate Sound"
    float soundLength = 0.5f;
};

struct SIpOptions {
    std::vector<SIpStage> stages = std::vector<SIpStage>(3);
    bool hintSystem = false;
    bool hintButton = true;
    bool audio = false;
};

class IpWorld {
    // Before the kit: the device outlives the game's sound manager.
    ZarnelTest::GameAudioDevice m_Audio;
    SIpOptions m_Options;

public:
    explicit IpWorld(const SIpOptions& options = {});
    ~IpWorld();

    // Starts the game in the room (audio first when asked); the lock pick
    // is not launched.
    ::testing::AssertionResult Start();
    // A real activation (an activate action aimed at the lock pick), then a
    // frame.
    void Launch();

    std::shared_ptr<zk::CInteractiveLockPick> LockPick() const;
    // 1-based.
    std::shared_ptr<zk::CInteractiveLockPickStage> Stage(int stage) const;
    std::shared_ptr<zk::CMinigameObject> Area(int stage) const;
    std::shared_ptr<zk::CPanel> Dial(int stage) const;
    std::shared_ptr<zk::CScenario> Latch(int stage) const;
    std::shared_ptr<zk::CHintSystem> Hints() const;
    float Rotation(int stage) const;
    // The pivot of the stage's element, where the pointer turns around.
    zk::vec2 Centre(int stage) const;
    // The point at the pointer angle (radians, y up) about the element.
    zk::vec2 At(int stage, float angle) const;
    // The 1-based numbers of the stages with "Stage Active" set.
    std::vector<int> ActiveStages() const;
    bool HasHook(int stage) const;

    // The low-level queue: the pointer moves there (a frame), the button
    // goes down (a frame), and so on.
    void Press(const zk::vec2& point);
    void MoveTo(const zk::vec2& point);
    void Release(const zk::vec2& point);
    // A press at the pointer angle from about the stage's element, steps
    // moves of a frame each along the arc to the angle to, a release there.
    void Turn(int stage, float from, float to, int steps = 6);
    // A click on the stage's area away from its element.
    void ClickArea(int stage);

    // The journal's action lines of the stage's event ("action OnDragEnd
    // Stages_1" counted).
    size_t Fired(int stage, const std::string& event) const;

    const SIpOptions& Options() const { return m_Options; }
    // The lock pick being written (before Start).
    const zk::HierarchyObjectPtr& Written() const { return m_Written; }

    mgkit::World kit;

private:
    void LayOut();

    zk::HierarchyObjectPtr m_Written;
};

// "Stages_<k>".
std::string IpStageName(int stage);
// The top-left corner of stage k's drag area.
zk::vec2 IpAreaCorner(int stage);
// A lock pick of the name with its stages (as above) laid into the scene
// being written; empty (and a failure) when it cannot be made.
std::shared_ptr<zk::CInteractiveLockPick> IpLayOutLockPick(const zk::HierarchyObjectPtr& scene, const std::string& name,
                                                           const std::vector<SIpStage>& stages);

// The low-level queue of a kit world: the pointer moves there (a frame),
// the button goes down (a frame); a move (a frame); the button goes up (a
// frame).
void IpPress(mgkit::World& kit, const zk::vec2& point);
void IpMoveTo(mgkit::World& kit, const zk::vec2& point);
void IpRelease(mgkit::World& kit, const zk::vec2& point);
// The point at the pointer angle (radians, y up) about the element's pivot.
zk::vec2 IpAround(zk::CHierarchyObject2D& element, float angle);
// A press at the angle from about the element, steps moves of a frame each
// along the arc to the angle to, a release there.
void IpTurn(mgkit::World& kit, zk::CHierarchyObject2D& element, float from, float to, int steps);

}  // namespace iptest
