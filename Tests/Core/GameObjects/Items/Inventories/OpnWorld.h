#pragma once
// Classes: COpnFastForwardProbe
// The played room of the open logic tests: a map written by the engine's
// writer into a temporary game folder and played through the real project,
// its input queue, its HUD and its sounds over the dummy audio driver.
//
// The location "Room" (room.morlmap) holds the scene "Scene" (1024 x 768,
// shown whole on a 1024 x 768 screen) with
// - the item inventory "Bag" (1024 x 168, placed at (0, 650)) listing the
//   open logic in its "Event Handlers List"; its slot "Slot0" (64 x 64 at
//   (100, 50) in the bag) and the handle "Handle" (a grab widget, 100 x 100
//   at (900, 20) in the bag) whose "Inventory" is the open logic;
// - the open logic "Logic" driving the bag, with its behaviours as children:
//   "Open Behavior_Move" (linear, the bag from y 700 closed to y 600 open),
//   "Open Behavior_Color" (from grey to white), optionally a second move
//   "Open Behavior_Lift" (linear, x 0 to 200 at y 500), and "Open
//   Behavior_Off" (a move to (400, 400) with "Active" cleared);
// - the definition "Lamp" (lamp.png, landing and dropped without flights).
// The project's mechanics sounds are "Inventory_up" and "Inventory_down"
// (heard as "Inventory_up.snd" and "Inventory_down.snd").

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CInvOpenBehaviorColor;
class CInvOpenBehaviorMove;
class CInventoryGrabWidget;
class CInventoryOpenLogic;
class CItemV2Def;
class CItemV2Instance;
class CItemV2InvSlot;
class CItemV2Inventory;
class CItemV2Widget;
class CNonWideScene2D;
}  // namespace zk

namespace opntest {

// An object busy until its first fast-forward step, which runs the test's
// call while the hierarchy fast-forwards.
class COpnFastForwardProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(COpnFastForwardProbe)

public:
    COpnFastForwardProbe() noexcept = default;

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;

    std::function<void()> during;
    bool ran = false;
};

using OpnLines = std::vector<std::string>;

// A sixteenth of a second: sums of it and of the speeds used stay exact.
inline constexpr double kOpnFrame = 0.0625;
inline const zk::vec2 kOpnPlacedAt{0.0f, 650.0f};
inline const zk::vec2 kOpnClosedAt{0.0f, 700.0f};
inline const zk::vec2 kOpnOpenAt{0.0f, 600.0f};
inline const zk::vec2 kOpnLiftStart{0.0f, 500.0f};
inline const zk::vec2 kOpnLiftEnd{200.0f, 500.0f};
// The handle's place in the bag, and its size.
inline const zk::vec2 kOpnHandleAt{900.0f, 20.0f};
inline constexpr float kOpnHandleSide = 100.0f;

struct SOpnWorldOptions {
    float progressSpeed = 1.0f;
    float hideDelay = 1.0f;
    // "Open Behavior_Lift", a second active move after the colour.
    bool lift = false;
};

class OpnGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    explicit OpnGame(const SOpnWorldOptions& options = {});
    ~OpnGame();

    // The room entered and every named object found.
    bool Ready() const { return m_Ready; }
    // Frames of kOpnFrame.
    void Run(int frames);
    // The logic jumped to 0 (behaviours applied: the bag at y 700), or from
    // there to 1 (at y 600); the sounds heard so far forgotten.
    ::testing::AssertionResult StartClosed();
    ::testing::AssertionResult StartOpen();
    // The sounds played since the last call, forgotten.
    OpnLines TakeSounds();
    zk::vec2 BagAt() const;
    // A lamp put into the slot at once; empty when the slot refuses it.
    std::shared_ptr<zk::CItemV2Instance> LampInSlot();

    // Pointer input through the queue, in the scene's units; a frame of
    // kOpnFrame after each event.
    void MouseMove(const zk::vec2& at);
    void MouseDown(const zk::vec2& at);
    void MouseUp(const zk::vec2& at);
    // Press at from, move past the drag threshold to to, and release there
    // unless asked not to (after a pause, so the input keeps it a drag).
    void MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    void MouseDragRelease(const zk::vec2& at);
    // The centre of a widget on the scene.
    static zk::vec2 CentreOf(zk::CHierarchyObject2D& object);

    bool audio = false;
    ZarnelTest::PlayedSounds played;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    std::shared_ptr<zk::CNonWideScene2D> scene;
    std::shared_ptr<zk::CInventoryOpenLogic> logic;
    std::shared_ptr<zk::CItemV2Inventory> bag;
    std::shared_ptr<zk::CItemV2InvSlot> slot;
    std::shared_ptr<zk::CInventoryGrabWidget> handle;
    std::shared_ptr<zk::CInvOpenBehaviorMove> move, lift, off;
    std::shared_ptr<zk::CInvOpenBehaviorColor> colour;
    std::shared_ptr<zk::CItemV2Def> lamp;

private:
    bool m_Ready = false;
};

}  // namespace opntest
