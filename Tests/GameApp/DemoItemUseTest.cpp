// The courtyard's key and locked door tried as a new player tries them, in
// the real application beside this program. "PLAY" leads into the
// courtyard, where a key lies on the ground (an item object) and the house's
// door is locked (an active element whose item use names the key). A click
// on the key picks it up into the bar's first slot. With the bar open under
// the pointer the player presses on the key's slot and drags it out: while
// the button is held the key's picture follows the pointer over the
// courtyard (read back from the presented frame), the bar's "Item cursors"
// staying off. Released on the door, the key is used up: the door's picture
// changes to the open doorway and a click into it leads into the study.
// Released over the sky instead, nothing takes it and it flies back into its
// slot, the door still locked. A last run takes the path without the
// gesture: the key taken from the bar by the bar's own operation and used on
// the door through its use, then the click through the doorway.
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace demoitemuse {
namespace {

using HostTest::CurrentNodeName;
using HostTest::InCurrentMap;

constexpr int kKeyStepLimit = 500;
// The key on the courtyard's ground (56 x 28 at (560, 450)), its middle.
constexpr int kKeyX = 588, kKeyY = 464;
// The bar's slide area along the window's bottom edge.
constexpr int kEdgeX = 512, kEdgeY = 760;
// Where the player holds the dragged key for a look: the sky between the
// two houses, where nothing takes an item.
constexpr int kHoldX = 520, kHoldY = 250;
// The locked door (80 x 120 at (240, 300)), and the doorway that shows when
// it is open (the part beside the swung-in door leaf).
constexpr int kDoorX = 280, kDoorY = 370;
constexpr int kDoorwayX = 290, kDoorwayY = 360;
constexpr int kDragSteps = 12;
// Points of the key icon's brass bow, from the middle of the dragged
// picture: up and to the left of the pointer, where no pointer picture of
// the courtyard reaches.
constexpr int kBowPoints[][2] = {{-16, -8}, {-22, -2}};

// The key's brass (214, 172, 60) and its darker edge, not the sky's blue.
bool Brass(uint32_t argb) {
    const int r = int(argb >> 16 & 0xff), g = int(argb >> 8 & 0xff), b = int(argb & 0xff);
    return r >= 180 && g >= 130 && b <= 110;
}

// Where the key stands, read in one step of the run.
struct SKeySeen {
    bool objectShown = true;
    int state = -2;
    bool inItsSlot = false;
    std::string slotName;
    std::string display;
};

SKeySeen ReadKey(const std::shared_ptr<zk::CProject>& project) {
    SKeySeen seen;
    auto object = InCurrentMap<zk::CItemObject>(project, "Key");
    auto key = InCurrentMap<zk::CItem>(project, "KeyItem");
    seen.objectShown = !object || object->IsVisible();
    if (!key) return seen;
    seen.state = static_cast<int>(key->GetObjectState());
    std::shared_ptr<zk::CInventorySlot> slot = key->GetOwnerSlot();
    if (!slot) return seen;
    seen.inItsSlot = slot->GetSlotItem() == key;
    seen.slotName = slot->GetName();
    if (std::shared_ptr<zk::CPanel> display = slot->GetDisplayPanel()) seen.display = display->GetTextureName();
    return seen;
}

// The door and its doorway.
struct SDoorSeen {
    std::string state;
    std::string picture;
    bool takesInput = true;
    bool doorwayShown = false;
};

SDoorSeen ReadDoor(const std::shared_ptr<zk::CProject>& project) {
    SDoorSeen seen;
    if (auto door = InCurrentMap<zk::CActiveElement>(project, "Door")) {
        seen.state = door->GetCurState();
        seen.picture = door->GetTextureName();
        seen.takesInput = door->IsInputEnabled();
    }
    if (auto doorway = InCurrentMap<zk::CLocationSwitcher>(project, "ThroughDoor"))
        seen.doorwayShown = doorway->IsVisible();
    return seen;
}

// How the run ends: on the door, over the sky, or without the gesture.
enum class EUse { Door, Elsewhere, WithoutGesture };

struct SItemUseSeen {
    bool gaveUp = false;
    int lastStep = 0;
    bool enteredCourtyard = false;
    SDoorSeen doorOnArrival;
    SKeySeen keyOnArrival;
    // The key's own pick-up fades it out of the ground while it flies.
    bool keyFadedOut = false;
    SKeySeen collected;
    bool barOpenOverSlot = false;
    // While the key is held over the sky.
    bool keyInHand = false;
    int cursorState = -1;
    bool dragPanelShown = false;
    std::string dragPanelPicture;
    bool bowBrassBefore[2] = {true, true};
    bool bowBrassHeld[2] = {false, false};
    // After the release.
    bool handEmptyAfter = false;
    int flightFramesAfter = 0;
    SKeySeen keyAfter;
    SDoorSeen doorAfter;
    bool inStudy = false;
    // Error lines of cursors the demo has no picture for: the thing on the
    // ground asks for "Pick Up", the bar's slot for "Hand".
    std::vector<std::string> cursorErrors;
};

class ItemUseScript : public HostTest::DemoScript {
public:
    ItemUseScript(Application& application, SItemUseSeen& seen, EUse use)
        : HostTest::DemoScript(application, kKeyStepLimit, seen.gaveUp), m_Seen(seen), m_Use(use) {}

private:
    enum class State {
        Menu,
        ToCourtyard,
        Courtyard,
        KeyFlying,
        Opening,
        OverSlot,
        DragOut,
        Holding,
        DragOn,
        Released,
        ThroughDoor,
    };

    void PointAt(int x, int y, bool held) const { HostTest::PushMouseMotion(WindowId(), x, y, held); }
    void Enter(State state) {
        m_State = state;
        m_Seen.lastStep = static_cast<int>(state);
        RestartPasses();
    }
    bool Finish() {
        m_Bar.reset();
        m_Key.reset();
        Close();
        return false;
    }

    bool Arrive(const std::shared_ptr<zk::CProject>& project) {
        m_Bar = zk::CInventory::GetInstance();
        m_Key = InCurrentMap<zk::CItem>(project, "KeyItem");
        m_Seen.enteredCourtyard = true;
        m_Seen.doorOnArrival = ReadDoor(project);
        m_Seen.keyOnArrival = ReadKey(project);
        if (!m_Bar || !m_Key) return Finish();
        HostTest::PushLeftClick(WindowId(), kKeyX, kKeyY);
        Enter(State::KeyFlying);
        return true;
    }

    bool Landed() const {
        std::shared_ptr<zk::CInventorySlot> slot = m_Key->GetOwnerSlot();
        return slot && slot->GetSlotItem() == m_Key && HostTest::CountFlights(m_Bar) == 0 && !m_Bar->IsAnySlotMoving();
    }

    zk::vec2 KeySlotMiddle() const {
        std::shared_ptr<zk::CInventorySlot> slot = m_Key->GetOwnerSlot();
        return slot ? slot->GetPositionAbsolute() : zk::vec2{0.0f, 0.0f};
    }

    // The colours at the key's bow points around (x, y) of the presented
    // frame, the drag offset of the device added as the dragged picture has
    // it.
    void ReadBow(int x, int y, bool (&brass)[2]) const {
        HostTest::PresentedFrame frame;
        if (!HostTest::ReadPresentedFrame(frame)) return;
        zk::vec2 offset{0.0f, 0.0f};
        if (std::shared_ptr<zk::CPortingManager> porting = zk::GetPortingManager()) offset = porting->GetDragOffset();
        for (int i = 0; i < 2; ++i)
            brass[i] = Brass(frame.At(x + int(offset.x) + kBowPoints[i][0], y + int(offset.y) + kBowPoints[i][1]));
    }

    bool ReadHeld() {
        std::shared_ptr<zk::CItem> held = m_Bar->GetItemInHand();
        m_Seen.keyInHand = held && held == m_Key;
        m_Seen.cursorState = m_Bar->GetItemCursorState();
        if (std::shared_ptr<zk::CPanel> panel = m_Bar->GetDragItemPanel()) {
            m_Seen.dragPanelShown = panel->IsVisible();
            m_Seen.dragPanelPicture = panel->GetTextureName();
        }
        ReadBow(kHoldX, kHoldY, m_Seen.bowBrassHeld);
        if (m_Use == EUse::Elsewhere) {
            HostTest::PushLeftButton(WindowId(), false, kHoldX, kHoldY);
            Enter(State::Released);
        } else {
            Enter(State::DragOn);
        }
        return true;
    }

    // Without the gesture: the bar's own take and the door's use, as the
    // slot's press and the release over the door call them.
    bool UseWithoutGesture(const std::shared_ptr<zk::CProject>& project) {
        m_Bar->TakeItemFromBar(m_Key, 0);
        m_Seen.keyInHand = m_Bar->GetItemInHand() == m_Key;
        if (auto door = InCurrentMap<zk::CActiveElement>(project, "Door"))
            door->UseOnObject(std::static_pointer_cast<zk::CWidget>(m_Key));
        Enter(State::Released);
        return true;
    }

    bool AfterRelease(const std::shared_ptr<zk::CProject>& project) {
        if (HostTest::CountFlights(m_Bar) > 0) ++m_Seen.flightFramesAfter;
        if (Passes() < 20) return true;
        if (m_Use == EUse::Elsewhere && !Landed()) return true;
        m_Seen.handEmptyAfter = !m_Bar->GetItemInHand();
        m_Seen.keyAfter = ReadKey(project);
        m_Seen.doorAfter = ReadDoor(project);
        if (m_Use == EUse::Elsewhere) return Finish();
        HostTest::PushLeftClick(WindowId(), kDoorwayX, kDoorwayY);
        Enter(State::ThroughDoor);
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
                if (HostTest::PlayFromMenu(project, Passes(), WindowId())) Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                return Passes() < 30 ? true : Arrive(project);
            case State::KeyFlying:
                if (auto object = InCurrentMap<zk::CItemObject>(project, "Key"); object && object->IsFading())
                    m_Seen.keyFadedOut = true;
                if (!Landed()) return true;
                m_Seen.collected = ReadKey(project);
                if (m_Use == EUse::WithoutGesture) return UseWithoutGesture(project);
                PointAt(kEdgeX, kEdgeY, false);
                Enter(State::Opening);
                return true;
            case State::Opening: {
                if (m_Bar->GetOpenProgress() < 1.0f || m_Bar->IsAnySlotMoving() || Passes() < 10) return true;
                const zk::vec2 slot = KeySlotMiddle();
                PointAt(int(slot.x), int(slot.y), false);
                Enter(State::OverSlot);
                return true;
            }
            case State::OverSlot: {
                if (Passes() < 10) return true;
                m_Seen.barOpenOverSlot = m_Bar->GetOpenProgress() >= 1.0f;
                ReadBow(kHoldX, kHoldY, m_Seen.bowBrassBefore);
                const zk::vec2 slot = KeySlotMiddle();
                HostTest::PushLeftButton(WindowId(), true, int(slot.x), int(slot.y));
                m_DragFrom = slot;
                Enter(State::DragOut);
                return true;
            }
            case State::DragOut:
                if (Passes() <= kDragSteps) {
                    const int x = int(m_DragFrom.x) + (kHoldX - int(m_DragFrom.x)) * Passes() / kDragSteps;
                    const int y = int(m_DragFrom.y) + (kHoldY - int(m_DragFrom.y)) * Passes() / kDragSteps;
                    PointAt(x, y, true);
                    return true;
                }
                Enter(State::Holding);
                return true;
            case State::Holding:
                // A few frames for the picture at the pointer to be presented.
                return Passes() < 8 ? true : ReadHeld();
            case State::DragOn:
                if (Passes() <= kDragSteps) {
                    PointAt(kHoldX + (kDoorX - kHoldX) * Passes() / kDragSteps,
                            kHoldY + (kDoorY - kHoldY) * Passes() / kDragSteps, true);
                    return true;
                }
                HostTest::PushLeftButton(WindowId(), false, kDoorX, kDoorY);
                Enter(State::Released);
                return true;
            case State::Released:
                return AfterRelease(project);
            case State::ThroughDoor:
                if (CurrentNodeName(project) != "Study" || project->IsSwitchingMap()) return true;
                m_Seen.inStudy = true;
                return Finish();
        }
        return false;
    }

    SItemUseSeen& m_Seen;
    EUse m_Use;
    State m_State = State::Menu;
    std::shared_ptr<zk::CInventory> m_Bar;
    std::shared_ptr<zk::CItem> m_Key;
    zk::vec2 m_DragFrom{0.0f, 0.0f};
};

SItemUseSeen RunItemUse(EUse use, int& exitCode) {
    SItemUseSeen seen;
    zk::TestSupport::LogCapture log;
    exitCode = HostTest::RunDemoWith<ItemUseScript>(seen, use);
    for (const std::string& line : log.Messages('e'))
        if (line.rfind("Failed to load cursor image", 0) == 0 || line.rfind("Failed to ser cursor", 0) == 0)
            seen.cursorErrors.push_back(line);
    return seen;
}

// What every run sees before the key leaves the bar: the door locked, the
// key on the ground, then in the bar's first slot.
void ExpectCollected(const SItemUseSeen& seen) {
    EXPECT_EQ(seen.doorOnArrival.state, "Default");
    EXPECT_EQ(seen.doorOnArrival.picture, "door_locked.png");
    EXPECT_TRUE(seen.doorOnArrival.takesInput);
    EXPECT_FALSE(seen.doorOnArrival.doorwayShown) << "the way in shows only when the door is open";
    EXPECT_TRUE(seen.keyOnArrival.objectShown) << "the key lies on the ground";
    EXPECT_EQ(seen.keyOnArrival.state, static_cast<int>(zk::EItemObjectState::OnMap));
    EXPECT_TRUE(seen.keyFadedOut) << "the click fades the key out of the ground";
    EXPECT_FALSE(seen.collected.objectShown) << "the picked-up key left the ground";
    EXPECT_EQ(seen.collected.state, static_cast<int>(zk::EItemObjectState::InInventory));
    EXPECT_TRUE(seen.collected.inItsSlot);
    EXPECT_EQ(seen.collected.slotName, "Slot") << "the first slot of the row";
    EXPECT_EQ(seen.collected.display, "key_icon.png") << "the slot shows the key's \"Icon Image\"";
    EXPECT_EQ(seen.cursorErrors, std::vector<std::string>{}) << "the pointer over the key and the slot";
}

// The key held over the sky: in hand, dragged (cursor state 2: the slot grabs
// at the press, and the pointer moving on with the button held turns the
// grab into a drag), its picture the drag item panel's, drawn at the pointer
// where the sky was.
void ExpectDragged(const SItemUseSeen& seen) {
    EXPECT_TRUE(seen.barOpenOverSlot) << "the bar stays open under the pointer on its slot";
    EXPECT_FALSE(seen.bowBrassBefore[0] || seen.bowBrassBefore[1]) << "the sky before the drag";
    EXPECT_TRUE(seen.keyInHand) << "the press and move on the slot took the key into the hand";
    EXPECT_EQ(seen.cursorState, 2) << "a grab turned drag";
    EXPECT_TRUE(seen.dragPanelShown) << "the bar's \"Item cursors\" are off: the drag item panel shows it";
    EXPECT_EQ(seen.dragPanelPicture, "key_icon.png");
    EXPECT_TRUE(seen.bowBrassHeld[0] && seen.bowBrassHeld[1]) << "the key's picture at the pointer";
}

// The door opened by the key, which is used up, and the way through it.
void ExpectOpenedAndThrough(const SItemUseSeen& seen) {
    EXPECT_TRUE(seen.handEmptyAfter) << "the key is used up";
    EXPECT_FALSE(seen.keyAfter.inItsSlot) << "and left the bar";
    EXPECT_EQ(seen.doorAfter.state, "Open");
    EXPECT_EQ(seen.doorAfter.picture, "door_open.png") << "the door's picture is the open doorway";
    EXPECT_FALSE(seen.doorAfter.takesInput) << "the open door takes no more items";
    EXPECT_TRUE(seen.doorAfter.doorwayShown);
    EXPECT_TRUE(seen.inStudy) << "a click into the open doorway leads into the study";
}

// The two runs with the gesture: real mouse events from the key's slot.
TEST(DemoItemUse, TheKeyDraggedFromTheBarOntoTheLockedDoorOpensItAndTheDoorwayLeadsOn) {
    HostTest::PrivateFolders folders;
    int exitCode = 0;
    const SItemUseSeen seen = RunItemUse(EUse::Door, exitCode);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(seen.enteredCourtyard);
    EXPECT_FALSE(seen.gaveUp) << "the run did not get through its steps; it stopped in step " << seen.lastStep;
    ExpectCollected(seen);
    ExpectDragged(seen);
    ExpectOpenedAndThrough(seen);
}

TEST(DemoItemUse, TheKeyDroppedElsewhereFliesBackIntoItsSlotAndTheDoorStaysLocked) {
    HostTest::PrivateFolders folders;
    int exitCode = 0;
    const SItemUseSeen seen = RunItemUse(EUse::Elsewhere, exitCode);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(seen.enteredCourtyard);
    EXPECT_FALSE(seen.gaveUp) << "the run did not get through its steps; it stopped in step " << seen.lastStep;
    ExpectCollected(seen);
    ExpectDragged(seen);
    EXPECT_TRUE(seen.handEmptyAfter) << "let go over the sky";
    EXPECT_GT(seen.flightFramesAfter, 1) << "the key flew back";
    EXPECT_TRUE(seen.keyAfter.inItsSlot) << "into its slot";
    EXPECT_EQ(seen.keyAfter.slotName, "Slot");
    EXPECT_EQ(seen.keyAfter.state, static_cast<int>(zk::EItemObjectState::InInventory));
    EXPECT_EQ(seen.keyAfter.display, "key_icon.png");
    EXPECT_EQ(seen.doorAfter.state, "Default") << "nothing was used on the door";
    EXPECT_EQ(seen.doorAfter.picture, "door_locked.png");
    EXPECT_FALSE(seen.doorAfter.doorwayShown);
}

TEST(DemoItemUse, TheKeyInHandUsedOnTheDoorOpensItAndTheDoorwayLeadsOn) {
    HostTest::PrivateFolders folders;
    int exitCode = 0;
    const SItemUseSeen seen = RunItemUse(EUse::WithoutGesture, exitCode);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(seen.enteredCourtyard);
    EXPECT_FALSE(seen.gaveUp) << "the run did not get through its steps; it stopped in step " << seen.lastStep;
    ExpectCollected(seen);
    EXPECT_TRUE(seen.keyInHand) << "the bar's take put the key into the hand";
    ExpectOpenedAndThrough(seen);
}

}  // namespace
}  // namespace demoitemuse
