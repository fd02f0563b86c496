// The courtyard's inventory bar tried as a new player tries it, in the real
// application beside this program. "PLAY" leads into the courtyard, where
// four things lie on the ground (item objects) and the bar waits below the
// screen's bottom edge (the HUD's inventory, which moves into each map).
// Clicking the coin picks it up: the bar opens for it, an item flight
// carries it under the bar's flight root and it lands in the first slot,
// whose display panel then shows the coin's icon; the bar closes again once
// its auto-hide delay has passed after the landing. The pointer at the
// bottom edge (the slide area) opens the bar, which slides up into the
// picture with the icon drawn in its slot; the pointer away slides it down
// again at once. With all four things picked up the row of three visible
// slots can slide: the arrow that shows moves the row by one slot step and
// the other arrow shows. Quitting from the courtyard saves the game of the
// player's profile (named in the first start's name dialog); the next
// start's "PLAY", after the list of players, continues it:
// one bar, the things back in their slots, and the coin's icon in the
// picture when the pointer opens the bar. In the garden the bar comes along
// but stays shut while the garden's hunt runs (the HUD's hunt mode hides
// it); back in the courtyard it opens under the pointer again.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace demoinventory {
namespace {

using HostTest::kPlayX;
using HostTest::kPlayY;

constexpr int kInventoryStepLimit = 500;
// The courtyard's things (item objects of the 1024 x 768 window, their
// middles) and their items, in the order the player picks them up.
struct SThing {
    const char* object;
    const char* item;
    const char* icon;
    int x;
    int y;
};
constexpr SThing kThings[] = {{"Coin", "CoinItem", "coin_icon.png", 660, 580},
                              {"Horseshoe", "HorseshoeItem", "horseshoe_icon.png", 138, 528},
                              {"Feather", "FeatherItem", "feather_icon.png", 890, 550},
                              {"Acorn", "AcornItem", "acorn_icon.png", 350, 620}};
constexpr int kThingCount = 4;
// The bar: 330 x 100, closed at y 768 (just below the picture), open at 668;
// the row shows three slots 90 apart. The slide area is the strip of 24
// pixels above the bar, so the bottom edge of the window.
constexpr float kClosedY = 768.0f, kOpenY = 668.0f;
constexpr float kSlotStep = 90.0f;
constexpr int kEdgeX = 512, kEdgeY = 760;
constexpr int kAwayX = 512, kAwayY = 300;
// A point of the coin icon's bright inner disc, beside the stroke down its
// middle: this far right of the middle of its slot (the slot's pivot).
constexpr int kCoinShineOffset = 8;
// The arrows' middles while the bar is open: the right one slides the row
// on ("Slide Left Button"), the left one back ("Slide Right Button").
constexpr int kMoreRightX = 417 + 304 + 11, kMoreLeftX = 417 + 4 + 11, kArrowY = 668 + 30 + 20;
// The courtyard's "GARDEN" sign, and the middle of the garden's "BACK" sign
// in its scene (the garden's view is zoomed in).
constexpr int kGardenSignX = 872, kGardenSignY = 704;
constexpr float kGardenBackX = 512.0f, kGardenBackY = 592.0f;
// The bar's "Auto hide delay" is 1 s and its move takes 0.5 s: at 16 ms a
// frame, 62 and 31 frames.
constexpr int kAutoHideFrames = 62;
constexpr int kMoveFrames = 31;

using HostTest::CurrentNodeName;
using HostTest::InCurrentMap;

// Where one thing stands: its item's state, its slot and what the slot's
// display panel shows.
struct SHeld {
    bool objectShown = true;
    int state = -2;
    bool ownerSlotHoldsIt = false;
    std::string slotName;
    std::string display;
};

SHeld ReadHeld(const std::shared_ptr<zk::CProject>& project, const SThing& thing) {
    SHeld held;
    auto object = InCurrentMap<zk::CItemObject>(project, thing.object);
    auto item = InCurrentMap<zk::CItem>(project, thing.item);
    held.objectShown = !object || object->IsVisible();
    if (!item) return held;
    held.state = static_cast<int>(item->GetObjectState());
    std::shared_ptr<zk::CInventorySlot> slot = item->GetOwnerSlot();
    if (!slot) return held;
    held.ownerSlotHoldsIt = slot->GetSlotItem() == item;
    held.slotName = slot->GetName();
    if (std::shared_ptr<zk::CPanel> display = slot->GetDisplayPanel()) held.display = display->GetTextureName();
    return held;
}

// The bars in the current map: the HUD's one, moved in.
int CountBars(const std::shared_ptr<zk::CProject>& project) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (!map) return 0;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    int bars = 0;
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object))
            if (zk::rtti_pointer_cast<zk::CInventory>(held->GetSelf())) ++bars;
    return bars;
}

bool Landed(const std::shared_ptr<zk::CProject>& project, const std::shared_ptr<zk::CInventory>& bar,
            const SThing& thing) {
    const SHeld held = ReadHeld(project, thing);
    return held.ownerSlotHoldsIt && HostTest::CountFlights(bar) == 0 && !bar->IsAnySlotMoving();
}

// The player's own profile: made through the name dialog at the first
// start and chosen again from the list of players at the next; the game is
// saved only for a real player.
bool UsePlayerProfile() { return HostTest::HasRealProfile(); }

bool Brightish(uint32_t argb, int minRed, int minGreen, int maxBlue) {
    const int r = int(argb >> 16 & 0xff), g = int(argb >> 8 & 0xff), b = int(argb & 0xff);
    return r >= minRed && g >= minGreen && b <= maxBlue;
}

struct InventorySeen {
    bool gaveUp = false;
    bool playerProfile = false;
    // The script's step in which the run ended (a give-up names it).
    int lastStep = 0;
    bool enteredCourtyard = false;
    // On arrival.
    int barsOnArrival = 0;
    size_t slotsOnArrival = 0;
    float progressOnArrival = -1.0f;
    float barYOnArrival = 0.0f;
    // The coin's pick-up.
    int flightFrames = 0;
    float progressDuringFlight = 0.0f;
    SHeld coin;
    int framesOpenAfterLanding = 0;
    bool closedAfterLanding = false;
    // The bar under the pointer.
    bool opened = false;
    float barYOpen = 0.0f;
    bool coinIconDrawn = false;
    bool coinIconDrawnClosed = true;
    int framesToCloseAfterLeaving = 0;
    bool closed = false;
    float barYClosed = 0.0f;
    // Every thing picked up, and the slide.
    SHeld all[kThingCount];
    bool rightArrowBefore = false;
    bool leftArrowBefore = false;
    float coinSlotXBefore = 0.0f;
    float coinSlotXAfter = 0.0f;
    bool rightArrowAfter = false;
    bool leftArrowAfter = false;
    // The garden.
    int barsInGarden = 0;
    bool coinSlotInGarden = false;
    bool barHiddenInGarden = false;
    float progressInGarden = -1.0f;
    bool backInCourtyard = false;
    bool reopenedInCourtyard = false;
};

// One run of the game: "PLAY" into the courtyard; on the first run the
// player picks the things up and tries the bar, then quits; on the second
// only looks.
class InventoryScript : public HostTest::DemoScript {
public:
    InventoryScript(Application& application, InventorySeen& seen, bool play)
        : HostTest::DemoScript(application, kInventoryStepLimit, seen.gaveUp), m_Seen(seen), m_Play(play) {}

private:
    enum class State {
        Menu,
        ToCourtyard,
        Courtyard,
        CoinFlying,
        CoinLanded,
        Opening,
        Open,
        Leaving,
        PickRest,
        Reopen,
        Sliding,
        ToGarden,
        Garden,
        GardenShut,
        BackToCourtyard,
        CourtyardReopen,
        CourtyardClosing,
        OpenAfterRestart
    };

    void PointAt(int x, int y) const { HostTest::PushMouseMotion(WindowId(), x, y, false); }
    void Enter(State state) {
        m_State = state;
        m_Seen.lastStep = static_cast<int>(state);
        RestartPasses();
    }
    bool Finish() {
        // The game's objects go with the game.
        m_Bar.reset();
        m_Coin.reset();
        Close();
        return false;
    }

    std::shared_ptr<zk::CWidget> Arrow(const std::shared_ptr<zk::CProject>& project, const char* name) const {
        return InCurrentMap<zk::CWidget>(project, name);
    }
    bool ArrowShown(const std::shared_ptr<zk::CProject>& project, const char* name) const {
        std::shared_ptr<zk::CWidget> arrow = Arrow(project, name);
        return arrow && arrow->IsVisible();
    }
    float CoinSlotX(const std::shared_ptr<zk::CProject>& project) const {
        auto item = InCurrentMap<zk::CItem>(project, kThings[0].item);
        std::shared_ptr<zk::CInventorySlot> slot = item ? item->GetOwnerSlot() : nullptr;
        return slot ? slot->GetPosition().x : 0.0f;
    }

    bool Arrive(const std::shared_ptr<zk::CProject>& project) {
        m_Bar = zk::CInventory::GetInstance();
        m_Coin = InCurrentMap<zk::CItem>(project, kThings[0].item);
        m_Seen.enteredCourtyard = true;
        if (!m_Bar) return Finish();
        m_Seen.slotsOnArrival = m_Bar->GetSlots().size();
        m_Seen.progressOnArrival = m_Bar->GetOpenProgress();
        m_Seen.barYOnArrival = m_Bar->GetPosition().y;
        m_Seen.barsOnArrival = CountBars(project);
        if (!m_Play) {
            for (int i = 0; i < kThingCount; ++i) m_Seen.all[i] = ReadHeld(project, kThings[i]);
            PointAt(kEdgeX, kEdgeY);
            Enter(State::OpenAfterRestart);
            return true;
        }
        HostTest::PushLeftClick(WindowId(), kThings[0].x, kThings[0].y);
        Enter(State::CoinFlying);
        return true;
    }

    // Whether the presented frame shows the coin's icon in the coin's slot.
    bool CoinIconInPicture() const {
        std::shared_ptr<zk::CInventorySlot> slot = m_Coin ? m_Coin->GetOwnerSlot() : nullptr;
        HostTest::PresentedFrame frame;
        if (!slot || !HostTest::ReadPresentedFrame(frame)) return false;
        const zk::vec2 middle = slot->GetPositionAbsolute();
        return Brightish(frame.At(int(middle.x) + kCoinShineOffset, int(middle.y)), 200, 170, 160);
    }

    bool ReadOpenBar(const std::shared_ptr<zk::CProject>&) {
        m_Seen.opened = true;
        m_Seen.barYOpen = m_Bar->GetPosition().y;
        m_Seen.coinIconDrawn = CoinIconInPicture();
        PointAt(kAwayX, kAwayY);
        Enter(State::Leaving);
        return true;
    }

    // The coin's slot holds it and lies in the current map (the HUD moved in).
    bool CoinSlotInCurrentMap(const std::shared_ptr<zk::CProject>& project) const {
        std::shared_ptr<zk::CInventorySlot> slot = m_Coin ? m_Coin->GetOwnerSlot() : nullptr;
        auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
        return slot && slot->GetSlotItem() == m_Coin && map && slot->GetHierarchyRaw() == map.get();
    }

    bool LeaveTheGarden(const std::shared_ptr<zk::CProject>& project) {
        auto scene = InCurrentMap<zk::CWideScene2D>(project, "GardenScene");
        if (!scene) return Finish();
        const zk::vec2 back = scene->SceneToScreen(zk::vec2{kGardenBackX, kGardenBackY});
        HostTest::PushLeftClick(WindowId(), int(back.x), int(back.y));
        Enter(State::BackToCourtyard);
        return true;
    }

    bool PickNext(const std::shared_ptr<zk::CProject>& project) {
        if (m_Picked > 0 && !Landed(project, m_Bar, kThings[m_Picked])) return true;
        if (m_Picked + 1 < kThingCount) {
            ++m_Picked;
            HostTest::PushLeftClick(WindowId(), kThings[m_Picked].x, kThings[m_Picked].y);
            RestartPasses();
            return true;
        }
        for (int i = 0; i < kThingCount; ++i) m_Seen.all[i] = ReadHeld(project, kThings[i]);
        PointAt(kEdgeX, kEdgeY);
        Enter(State::Reopen);
        return true;
    }

    bool Slide(const std::shared_ptr<zk::CProject>& project) {
        m_Seen.rightArrowBefore = ArrowShown(project, "MoreRight");
        m_Seen.leftArrowBefore = ArrowShown(project, "MoreLeft");
        m_Seen.coinSlotXBefore = CoinSlotX(project);
        if (m_Seen.rightArrowBefore)
            HostTest::PushLeftClick(WindowId(), kMoreRightX, kArrowY);
        else if (m_Seen.leftArrowBefore)
            HostTest::PushLeftClick(WindowId(), kMoreLeftX, kArrowY);
        else
            return Finish();
        Enter(State::Sliding);
        return true;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Menu:
                if (Passes() < 30 || CurrentNodeName(project) != "MainMenu") return true;
                m_Seen.playerProfile = UsePlayerProfile();
                HostTest::PushLeftClick(WindowId(), kPlayX, kPlayY);
                Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                return Passes() < 30 ? true : Arrive(project);
            case State::CoinFlying:
                if (HostTest::CountFlights(m_Bar) > 0) ++m_Seen.flightFrames;
                m_Seen.progressDuringFlight = std::max(m_Seen.progressDuringFlight, m_Bar->GetOpenProgress());
                if (!Landed(project, m_Bar, kThings[0])) return true;
                m_Seen.coin = ReadHeld(project, kThings[0]);
                Enter(State::CoinLanded);
                return true;
            case State::CoinLanded:
                if (m_Bar->GetOpenProgress() >= 1.0f) ++m_Seen.framesOpenAfterLanding;
                if (m_Bar->GetOpenProgress() > 0.0f) return true;
                m_Seen.closedAfterLanding = true;
                m_Seen.coinIconDrawnClosed = CoinIconInPicture();
                PointAt(kEdgeX, kEdgeY);
                Enter(State::Opening);
                return true;
            case State::Opening:
                if (m_Bar->GetOpenProgress() < 1.0f) return true;
                Enter(State::Open);
                return true;
            case State::Open:
                // A few frames for the picture of the open bar to be presented.
                return Passes() < 5 ? true : ReadOpenBar(project);
            case State::Leaving:
                if (m_Bar->GetOpenProgress() > 0.0f) {
                    ++m_Seen.framesToCloseAfterLeaving;
                    return true;
                }
                m_Seen.closed = true;
                m_Seen.barYClosed = m_Bar->GetPosition().y;
                Enter(State::PickRest);
                return true;
            case State::PickRest:
                return PickNext(project);
            case State::Reopen:
                if (m_Bar->GetOpenProgress() < 1.0f || m_Bar->IsAnySlotMoving() || Passes() < 10) return true;
                return Slide(project);
            case State::Sliding:
                // The arrows follow the row in the bar's next frame at rest.
                m_RestingPasses = m_Bar->IsAnySlotMoving() ? 0 : m_RestingPasses + 1;
                if (Passes() < 5 || m_RestingPasses < 3) return true;
                m_Seen.coinSlotXAfter = CoinSlotX(project);
                m_Seen.rightArrowAfter = ArrowShown(project, "MoreRight");
                m_Seen.leftArrowAfter = ArrowShown(project, "MoreLeft");
                HostTest::PushLeftClick(WindowId(), kGardenSignX, kGardenSignY);
                Enter(State::ToGarden);
                return true;
            case State::ToGarden:
                if (CurrentNodeName(project) != "Garden" || project->IsSwitchingMap()) return true;
                Enter(State::Garden);
                return true;
            case State::Garden:
                // The garden's view zooms in for a quarter of a second.
                if (Passes() < 30) return true;
                m_Seen.barsInGarden = CountBars(project);
                m_Seen.coinSlotInGarden = CoinSlotInCurrentMap(project);
                m_Seen.barHiddenInGarden = m_Bar->IsHidden();
                m_Seen.progressInGarden = 0.0f;
                PointAt(kEdgeX, kEdgeY);
                Enter(State::GardenShut);
                return true;
            case State::GardenShut:
                // Longer than the bar's move would take.
                m_Seen.progressInGarden = std::max(m_Seen.progressInGarden, m_Bar->GetOpenProgress());
                return Passes() < kMoveFrames + 10 ? true : LeaveTheGarden(project);
            case State::BackToCourtyard:
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap() || Passes() < 20) return true;
                m_Seen.backInCourtyard = true;
                PointAt(kEdgeX, kEdgeY);
                Enter(State::CourtyardReopen);
                return true;
            case State::CourtyardReopen:
                if (m_Bar->GetOpenProgress() < 1.0f) return true;
                m_Seen.reopenedInCourtyard = true;
                PointAt(kAwayX, kAwayY);
                Enter(State::CourtyardClosing);
                return true;
            case State::CourtyardClosing:
                return m_Bar->GetOpenProgress() > 0.0f ? true : Finish();
            case State::OpenAfterRestart:
                if (m_Bar->GetOpenProgress() < 1.0f || Passes() < 10) return true;
                m_Seen.opened = true;
                m_Seen.coinIconDrawn = CoinIconInPicture();
                return Finish();
        }
        return false;
    }

    InventorySeen& m_Seen;
    bool m_Play;
    State m_State = State::Menu;
    std::shared_ptr<zk::CInventory> m_Bar;
    // The coin's item, in the courtyard's map wherever the player is.
    std::shared_ptr<zk::CItem> m_Coin;
    int m_Picked = 0;
    int m_RestingPasses = 0;
};

int RunInventoryScript(InventorySeen& seen, bool play) { return HostTest::RunDemoWith<InventoryScript>(seen, play); }

void ExpectHeldInItsSlot(const SHeld& held, const SThing& thing) {
    SCOPED_TRACE(thing.object);
    EXPECT_FALSE(held.objectShown) << "the thing left the courtyard's ground";
    EXPECT_EQ(held.state, static_cast<int>(zk::EItemObjectState::InInventory));
    EXPECT_TRUE(held.ownerSlotHoldsIt) << "its \"Owner Slot\" holds it";
    EXPECT_EQ(held.display, thing.icon) << "the slot shows the item's \"Icon Image\"";
}

TEST(DemoInventory, AThingPickedUpFliesIntoTheBarWhichOpensUnderThePointerSlidesAndKeepsItAfterARestart) {
    HostTest::PrivateFolders folders;
    InventorySeen first;
    const int firstExit = RunInventoryScript(first, true);
    ASSERT_NE(firstExit, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(firstExit, 0);
    ASSERT_TRUE(first.playerProfile) << "the player's profile is the active one";
    ASSERT_TRUE(first.enteredCourtyard);
    EXPECT_FALSE(first.gaveUp) << "the first run did not get through its steps; it stopped in step " << first.lastStep;
    EXPECT_EQ(first.barsOnArrival, 1);
    EXPECT_EQ(first.slotsOnArrival, 20u) << "the designer's slot became a row of twenty";
    EXPECT_EQ(first.progressOnArrival, 0.0f) << "the bar starts closed";
    EXPECT_EQ(first.barYOnArrival, kClosedY) << "below the picture's bottom edge";

    EXPECT_GT(first.flightFrames, 1) << "the coin flew for a while before it landed";
    EXPECT_GE(first.progressDuringFlight, 1.0f) << "the bar opened for the coin";
    ExpectHeldInItsSlot(first.coin, kThings[0]);
    EXPECT_EQ(first.coin.slotName, "Slot") << "the designer's slot, the first of the row";
    EXPECT_GE(first.framesOpenAfterLanding, kAutoHideFrames - 2) << "open for the auto-hide delay after the landing";
    EXPECT_LE(first.framesOpenAfterLanding, kAutoHideFrames + 8);
    EXPECT_TRUE(first.closedAfterLanding) << "and closed after it";

    EXPECT_TRUE(first.opened) << "the pointer at the bottom edge opened the bar";
    EXPECT_EQ(first.barYOpen, kOpenY) << "the move behaviour slid it up";
    EXPECT_FALSE(first.coinIconDrawnClosed) << "the closed bar lies out of the picture";
    EXPECT_TRUE(first.coinIconDrawn) << "the open bar shows the coin's icon in its slot";
    EXPECT_GE(first.framesToCloseAfterLeaving, kMoveFrames - 2) << "the pointer away slides the bar down";
    EXPECT_LE(first.framesToCloseAfterLeaving, kMoveFrames + 8) << "at once, as it slid up";
    EXPECT_TRUE(first.closed);
    EXPECT_EQ(first.barYClosed, kClosedY);

    for (int i = 0; i < kThingCount; ++i) ExpectHeldInItsSlot(first.all[i], kThings[i]);
    EXPECT_NE(first.rightArrowBefore, first.leftArrowBefore) << "four things in three visible slots: one arrow";
    EXPECT_NEAR(std::fabs(first.coinSlotXAfter - first.coinSlotXBefore), kSlotStep, 0.5f)
        << "the arrow moved the row by one slot step";
    EXPECT_EQ(first.rightArrowAfter, first.leftArrowBefore) << "and the other arrow shows";
    EXPECT_EQ(first.leftArrowAfter, first.rightArrowBefore);
    EXPECT_EQ(first.barsInGarden, 1) << "the bar came along into the garden";
    EXPECT_TRUE(first.coinSlotInGarden) << "with the coin in its slot";
    EXPECT_TRUE(first.barHiddenInGarden) << "the garden's hunt keeps the bar hidden while it runs";
    EXPECT_EQ(first.progressInGarden, 0.0f) << "so it stays shut under the pointer";
    EXPECT_TRUE(first.backInCourtyard) << "the game is quit from the courtyard";
    EXPECT_TRUE(first.reopenedInCourtyard) << "where the bar opens under the pointer again";

    InventorySeen second;
    const int secondExit = RunInventoryScript(second, false);
    EXPECT_EQ(secondExit, 0);
    ASSERT_TRUE(second.playerProfile);
    ASSERT_TRUE(second.enteredCourtyard);
    EXPECT_FALSE(second.gaveUp) << "the second run did not get through its steps; it stopped in step "
                                << second.lastStep;
    EXPECT_EQ(second.barsOnArrival, 1) << "the saved bar, not a second one from the HUD's file";
    EXPECT_EQ(second.slotsOnArrival, 20u) << "the saved row, not a second one";
    EXPECT_EQ(second.progressOnArrival, 0.0f);
    for (int i = 0; i < kThingCount; ++i) ExpectHeldInItsSlot(second.all[i], kThings[i]);
    EXPECT_TRUE(second.opened) << "the pointer at the bottom edge opened the saved bar";
    EXPECT_TRUE(second.coinIconDrawn) << "which shows the coin's icon in its slot";
}

}  // namespace
}  // namespace demoinventory
