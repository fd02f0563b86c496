// The garden's hunt as a player meets it, in the real application beside
// this program: "PLAY" into the courtyard, its "GARDEN" sign into the
// garden, where the hunt (an interactive hidden-object scene) starts on
// entry: a row of three framed cells appears at the top of the screen, each
// showing the pale silhouette of a thing hidden about the garden, the
// ladybird, the snail and the mushroom, and the HUD is in its hunt mode,
// which keeps the item bar shut. A click on the ladybird flies it into its
// cell, whose silhouette goes when it lands; the mushroom is not to be seen
// yet, and a click where it will grow finds nothing. Leaving for the
// courtyard puts the hunt aside with its row (the HUD back in its inventory
// mode) and coming back brings the same row back, the ladybird in its
// cell. Once the snail has landed too the mushroom springs up; its landing
// ends the hunt: the finishing sound plays, the row goes, and the HUD is
// back in its inventory mode.
#include "Tests/Core/GameObjects/Items/MigReports.h"
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"
#include "Tests/GameApp/DemoScriptRun.h"
#include "Tests/GameApp/DemoWalk.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace demohunt {
namespace {

constexpr int kHuntStepLimit = 600;
// The courtyard's "GARDEN" sign, 240 x 64 at (752, 672) of the 1024 x 768 window.
constexpr int kHuntGardenX = 872, kHuntGardenY = 704;
// The middle of the garden's "BACK" sign in its scene (the view is zoomed in).
constexpr float kHuntGardenBackX = 512.0f, kHuntGardenBackY = 592.0f;
// Passes in the garden before the player looks: its zoom-in runs a quarter
// of a second.
constexpr int kHuntLookPasses = 30;
// The mushroom's fade-in takes half a second (about 31 passes of 16 ms).
constexpr int kHuntFadeInPasses = 40;
// The things in their cells' order, and the row: the HUD's 300 x 100 list at
// (362, 8) of the 1024 x 768 window cut into three cells, 100 apart.
constexpr int kHuntThings = 3;
const char* const kHuntNames[kHuntThings] = {"Ladybird", "Snail", "Mushroom"};
constexpr float kHuntCellX0 = 412.0f, kHuntCellStep = 100.0f, kHuntCellY = 58.0f;
// The window around a point that the pixel counts read.
constexpr int kHuntSpot = 4;
const char kHuntFinishingLine[] = "Playing mechanics sound IHOS_Finishing";

uint32_t HuntRed(uint32_t argb) { return (argb >> 16) & 0xFF; }
uint32_t HuntGreen(uint32_t argb) { return (argb >> 8) & 0xFF; }
uint32_t HuntBlue(uint32_t argb) { return argb & 0xFF; }
int HuntSpread(uint32_t a, uint32_t b) { return a > b ? int(a - b) : int(b - a); }

// The silhouettes' pale grey over the cell's dark green.
bool HuntPale(uint32_t argb) {
    const uint32_t r = HuntRed(argb), g = HuntGreen(argb), b = HuntBlue(argb);
    return r > 150 && g > 150 && b > 150 && HuntSpread(r, g) < 30 && HuntSpread(g, b) < 30;
}
// The things' own colours: the ladybird's and the mushroom's red, the
// snail's brown shell.
bool HuntThingColour(uint32_t argb) {
    const uint32_t r = HuntRed(argb), g = HuntGreen(argb), b = HuntBlue(argb);
    return r > 110 && r > g + 50 && b < 90;
}
// The garden's sky above the grass, where the row was.
bool HuntSky(uint32_t argb) { return HuntBlue(argb) > 180 && HuntBlue(argb) > HuntRed(argb) + 60; }

// How many pixels around (x, y) pass the test.
int HuntCount(const HostTest::PresentedFrame& frame, int x, int y, bool (*test)(uint32_t)) {
    int count = 0;
    for (int dy = -kHuntSpot; dy <= kHuntSpot; ++dy)
        for (int dx = -kHuntSpot; dx <= kHuntSpot; ++dx)
            if (frame.Has(x + dx, y + dy) && test(frame.At(x + dx, y + dy))) ++count;
    return count;
}

// The middle of a widget on the window: its global frame is the window's,
// through its scene's view.
bool HuntMiddleOnScreen(const std::shared_ptr<zk::CWidget>& widget, int& x, int& y) {
    if (!widget) return false;
    const zk::vec2 middle = widget->LocalToGlobal(zk::vec2{widget->GetWidth() / 2, widget->GetHeight() / 2}, true);
    x = int(middle.x);
    y = int(middle.y);
    return true;
}

std::string HuntLookTexture(const std::shared_ptr<zk::CItemV2Appearance>& look) {
    auto simple = zk::rtti_pointer_cast<zk::CItemV2SimpleAppearance>(look);
    return simple ? simple->GetTextureName() : std::string();
}

bool HuntSoundKept(const std::string& name) {
    std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
    std::shared_ptr<zk::CMechanicsSound> sound = sounds ? sounds->FindSound(name) : nullptr;
    return sound && sound->GetStoredSound();
}

// One cell of the row: what it waits for, its help image, the item it holds,
// where its slot stands and what the window shows at its middle.
struct SHuntCell {
    std::string waitsFor;
    std::string help;
    std::string holds;
    zk::vec2 at{-1.0f, -1.0f};
    int pale = -1;
    int thing = -1;
    int sky = -1;
};

struct SHuntRow {
    bool found = false;
    std::string name;
    bool visible = false;
    size_t slots = 0;
    SHuntCell cells[kHuntThings];
};

// The hunt and the HUD around it.
struct SHuntState {
    bool found = false;
    bool enabled = false;
    bool running = false;
    bool finished = false;
    bool keepsList = false;
    int32_t playTime = -1;
    int hudMode = -1;
    bool hudActive = false;
    bool barHidden = false;
};

struct SHuntFlight {
    bool flew = false;
    bool helpDuringFlight = false;
    int landingPass = -1;
    bool helpGoneOnLanding = false;
    bool pickupEmptied = false;
    bool hudBlockedInFlight = false;
    SHuntCell cell;
};

struct SHuntSeen {
    bool gaveUp = false;
    int stage = 0;
    // The first entry.
    SHuntState start;
    SHuntRow row;
    std::string instancePath;
    bool listedItemsInPickups = false;
    int ladybirdDrawn = -1;
    bool mushroomShownAtStart = true;
    // The ladybird, then a click where the mushroom will be.
    SHuntFlight flights[kHuntThings];
    bool mushroomSpotFoundNothing = false;
    // In the courtyard.
    SHuntState away;
    bool rowVisibleAway = true;
    bool listUnderHunt = false;
    // Back in the garden.
    SHuntState back;
    SHuntRow rowBack;
    bool sameList = false;
    bool restoringLogged = false;
    // The snail, then the mushroom.
    bool mushroomShown = false;
    int mushroomDrawn = -1;
    SHuntState end;
    SHuntRow rowAfter;
    bool listRemoved = false;
    bool stillInGarden = false;
    size_t finishingSounds = 0;
    bool finishingSoundKept = false;
    std::vector<std::string> reports;
};

class HuntScript : public HostTest::DemoScript {
public:
    HuntScript(Application& application, SHuntSeen& seen, const zk::TestSupport::LogCapture& log)
        : HostTest::DemoScript(application, kHuntStepLimit, seen.gaveUp), m_Seen(seen), m_Log(log) {}

private:
    enum class State {
        Menu,
        ToCourtyard,
        Courtyard,
        ToGarden,
        Garden,
        Ladybird,
        MushroomSpot,
        Leaving,
        Away,
        Returning,
        Back,
        Snail,
        MushroomGrows,
        Mushroom,
        Finished,
        Closing
    };

    void Enter(State state) {
        m_State = state;
        m_Seen.stage = int(state);
        RestartPasses();
    }
    bool Finish() {
        if (m_Reports) m_Seen.reports = m_Reports->Events();
        m_Reports.reset();
        m_Hunt.reset();
        Close();
        m_State = State::Closing;
        return false;
    }

    std::shared_ptr<zk::CIHOSInventory> Row() const {
        return zk::rtti_pointer_cast<zk::CIHOSInventory>(zk::CItemV2Inventory::GetInstance(1));
    }
    std::shared_ptr<zk::CIHOSItemSlot> Slot(int index) const {
        std::shared_ptr<zk::CIHOSInventory> row = Row();
        std::shared_ptr<zk::CItemInvSlotsLayout> layout = row ? row->GetSlotLayout() : nullptr;
        if (!layout || size_t(index) >= layout->GetSlots().size()) return nullptr;
        return zk::rtti_pointer_cast<zk::CIHOSItemSlot>(layout->GetSlots()[size_t(index)].lock());
    }
    std::shared_ptr<zk::CItemV2Pickup> Pickup(const std::shared_ptr<zk::CProject>& project, int index) const {
        return HostTest::InCurrentMap<zk::CItemV2Pickup>(project, std::string(kHuntNames[index]) + "Pickup");
    }

    void ReadState(SHuntState& state) const {
        std::shared_ptr<zk::CIHOSInstance> hunt = m_Hunt.lock();
        if (hunt) {
            state.found = true;
            state.enabled = hunt->IsIHOSEnabled();
            state.running = hunt->IsRunning();
            state.finished = hunt->IsFinished();
            state.keepsList = hunt->GetSlotsLayout() != nullptr;
            state.playTime = hunt->GetPlayTime();
        }
        if (std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD()) {
            state.hudMode = hud->GetHUDMode();
            state.hudActive = hud->IsActive();
        }
        if (std::shared_ptr<zk::CInventory> bar = zk::CInventory::GetInstance()) state.barHidden = bar->IsHidden();
    }

    static void ReadCell(const std::shared_ptr<zk::CIHOSItemSlot>& slot, const HostTest::PresentedFrame& frame,
                         int index, SHuntCell& cell) {
        if (slot) {
            if (std::shared_ptr<zk::CIHOSItemDef> definition = slot->GetDefinition())
                cell.waitsFor = definition->GetName();
            cell.help = HuntLookTexture(slot->GetHelpAppearance());
            std::shared_ptr<zk::CItemV2Instance> item = slot->GetItemInstance();
            if (std::shared_ptr<zk::CItemV2Def> definition = item ? item->GetDefinition() : nullptr)
                cell.holds = definition->GetName();
            cell.at = slot->GetPositionAbsolute();
        }
        if (frame.width != 1024 || frame.height != 768) return;
        const int x = int(kHuntCellX0 + kHuntCellStep * float(index)), y = int(kHuntCellY);
        cell.pale = HuntCount(frame, x, y, HuntPale);
        cell.thing = HuntCount(frame, x, y, HuntThingColour);
        cell.sky = HuntCount(frame, x, y, HuntSky);
    }

    void ReadRow(SHuntRow& row) const {
        std::shared_ptr<zk::CIHOSInventory> list = Row();
        HostTest::PresentedFrame frame;
        HostTest::ReadPresentedFrame(frame);
        if (list) {
            row.found = true;
            row.name = list->GetName();
            row.visible = list->IsVisible();
            std::shared_ptr<zk::CItemInvSlotsLayout> layout = list->GetSlotLayout();
            row.slots = layout ? layout->GetSlots().size() : 0;
        }
        for (int i = 0; i < kHuntThings; ++i) ReadCell(Slot(i), frame, i, row.cells[i]);
    }

    // The count of the thing's colour around the pickup's middle.
    int DrawnAt(const std::shared_ptr<zk::CItemV2Pickup>& pickup) const {
        HostTest::PresentedFrame frame;
        int x = 0, y = 0;
        if (!HuntMiddleOnScreen(pickup, x, y) || !HostTest::ReadPresentedFrame(frame)) return -1;
        return HuntCount(frame, x, y, HuntThingColour);
    }

    bool ClickPickup(const std::shared_ptr<zk::CProject>& project, int index, State next) {
        int x = 0, y = 0;
        if (!HuntMiddleOnScreen(Pickup(project, index), x, y)) return Finish();
        HostTest::PushLeftClick(WindowId(), x, y);
        Enter(next);
        return true;
    }

    // The garden as entered: the hunt runs with its row.
    bool ReadStart(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CIHOSInstance> hunt = HostTest::InCurrentMap<zk::CIHOSInstance>(project, "Hunt");
        if (!hunt) return Finish();
        m_Hunt = hunt;
        m_Seen.instancePath = hunt->GetPath();
        ReadState(m_Seen.start);
        ReadRow(m_Seen.row);
        std::shared_ptr<zk::CIHOSInventory> row = Row();
        m_List = row ? row->GetSlotLayout() : nullptr;
        bool listed = true;
        for (int i = 0; i < kHuntThings; ++i) {
            std::shared_ptr<zk::CItemV2Pickup> pickup = Pickup(project, i);
            auto item = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(pickup ? pickup->GetItemInstance() : nullptr);
            listed = listed && item && item->IsAssignedToSlot();
        }
        m_Seen.listedItemsInPickups = listed;
        m_Seen.ladybirdDrawn = DrawnAt(Pickup(project, 0));
        std::shared_ptr<zk::CItemV2Pickup> mushroom = Pickup(project, 2);
        m_Seen.mushroomShownAtStart = !mushroom || mushroom->IsVisible();
        return ClickPickup(project, 0, State::Ladybird);
    }

    // Watches a thing's flight into its cell; true once it has landed.
    bool Watch(const std::shared_ptr<zk::CProject>& project, int index) {
        SHuntFlight& flight = m_Seen.flights[index];
        std::shared_ptr<zk::CIHOSItemSlot> slot = Slot(index);
        std::shared_ptr<zk::CItemV2Widget> widget = slot ? slot->GetItemWidget() : nullptr;
        if (!widget) return false;
        if (widget->IsFlying()) {
            if (!flight.flew) flight.helpDuringFlight = slot->GetHelpAppearance() != nullptr;
            flight.flew = true;
            if (std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD()) flight.hudBlockedInFlight = !hud->IsEnabled();
            return false;
        }
        flight.landingPass = Passes();
        flight.helpGoneOnLanding = slot->GetHelpAppearance() == nullptr;
        std::shared_ptr<zk::CItemV2Pickup> pickup = Pickup(project, index);
        flight.pickupEmptied = pickup && !pickup->HasItemInstance();
        return true;
    }

    // The landed thing in its cell, a few frames on.
    void ReadLanded(int index) {
        HostTest::PresentedFrame frame;
        HostTest::ReadPresentedFrame(frame);
        ReadCell(Slot(index), frame, index, m_Seen.flights[index].cell);
    }

    bool AfterLadybird(const std::shared_ptr<zk::CProject>& project) {
        if (m_Seen.flights[0].landingPass < 0 && !Watch(project, 0)) return true;
        if (Passes() < m_Seen.flights[0].landingPass + 5) return true;
        ReadLanded(0);
        // Where the mushroom will grow there is nothing to find yet.
        return ClickPickup(project, 2, State::MushroomSpot);
    }

    bool AfterMushroomSpot(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        std::shared_ptr<zk::CItemV2Pickup> mushroom = Pickup(project, 2);
        std::shared_ptr<zk::CIHOSItemSlot> cell = Slot(2);
        m_Seen.mushroomSpotFoundNothing = mushroom && mushroom->HasItemInstance() && cell && !cell->HasItemInstance();
        auto scene = HostTest::InCurrentMap<zk::CBaseScene2D>(project, "GardenScene");
        if (!scene) return Finish();
        const zk::vec2 back = scene->SceneToScreen(zk::vec2{kHuntGardenBackX, kHuntGardenBackY});
        HostTest::PushLeftClick(WindowId(), int(back.x), int(back.y));
        Enter(State::Leaving);
        return true;
    }

    // In the courtyard: the hunt is put aside with its row.
    bool ReadAway() {
        ReadState(m_Seen.away);
        std::shared_ptr<zk::CIHOSInventory> row = Row();
        m_Seen.rowVisibleAway = row && row->IsVisible();
        std::shared_ptr<zk::CIHOSInstance> hunt = m_Hunt.lock();
        std::shared_ptr<zk::CItemInvSlotsLayout> kept = hunt ? hunt->GetSlotsLayout() : nullptr;
        m_Seen.listUnderHunt = kept && kept == m_List.lock() && kept->GetParent() == hunt->GetObjectSelf();
        HostTest::PushLeftClick(WindowId(), kHuntGardenX, kHuntGardenY);
        Enter(State::Returning);
        return true;
    }

    bool ReadBack(const std::shared_ptr<zk::CProject>& project) {
        ReadState(m_Seen.back);
        ReadRow(m_Seen.rowBack);
        std::shared_ptr<zk::CIHOSInventory> row = Row();
        std::shared_ptr<zk::CItemInvSlotsLayout> list = m_List.lock();
        m_Seen.sameList = list && row && row->GetSlotLayout() == list;
        m_Seen.restoringLogged = m_Log.Has('m', "Restoring old instance ...");
        return ClickPickup(project, 1, State::Snail);
    }

    bool AfterSnail(const std::shared_ptr<zk::CProject>& project) {
        if (m_Seen.flights[1].landingPass < 0 && !Watch(project, 1)) return true;
        ReadLanded(1);
        Enter(State::MushroomGrows);
        return true;
    }

    bool AfterGrowing(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < kHuntFadeInPasses) return true;
        std::shared_ptr<zk::CItemV2Pickup> mushroom = Pickup(project, 2);
        m_Seen.mushroomShown = mushroom && mushroom->IsVisible();
        m_Seen.mushroomDrawn = DrawnAt(mushroom);
        m_LastCell = Slot(2);
        return ClickPickup(project, 2, State::Mushroom);
    }

    // The final thing: its landing ends the hunt in the same frame, and the
    // row with its cells goes at once.
    bool AfterMushroom() {
        SHuntFlight& flight = m_Seen.flights[2];
        std::shared_ptr<zk::CIHOSInstance> hunt = m_Hunt.lock();
        if (!hunt) return Finish();
        if (!hunt->IsFinished()) {
            std::shared_ptr<zk::CIHOSItemSlot> slot = m_LastCell.lock();
            std::shared_ptr<zk::CItemV2Widget> widget = slot ? slot->GetItemWidget() : nullptr;
            if (widget && widget->IsFlying()) {
                if (!flight.flew) flight.helpDuringFlight = slot->GetHelpAppearance() != nullptr;
                flight.flew = true;
                if (std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD()) flight.hudBlockedInFlight = !hud->IsEnabled();
            }
            return true;
        }
        flight.landingPass = Passes();
        ReadState(m_Seen.end);
        m_Seen.finishingSounds = m_Log.Count(kHuntFinishingLine);
        Enter(State::Finished);
        return true;
    }

    bool ReadFinished(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() < 20) return true;
        m_Seen.stillInGarden = HostTest::ArrivedAt(project, "Garden");
        ReadRow(m_Seen.rowAfter);
        m_Seen.listRemoved = m_List.expired();
        m_Seen.finishingSoundKept = HuntSoundKept("IHOS_Finishing");
        return Finish();
    }

    bool Walk(const std::shared_ptr<zk::CProject>& project) {
        switch (m_State) {
            case State::Menu:
                if (!HostTest::MenuTakesClicks(project, Passes())) return true;
                m_Reports = std::make_unique<migtest::MigRecordedReports>();
                HostTest::PushLeftClick(WindowId(), HostTest::kPlayX, HostTest::kPlayY);
                Enter(State::ToCourtyard);
                return true;
            case State::ToCourtyard:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                HostTest::PushLeftClick(WindowId(), kHuntGardenX, kHuntGardenY);
                Enter(State::ToGarden);
                return true;
            case State::ToGarden:
                if (HostTest::ArrivedAt(project, "Garden")) Enter(State::Garden);
                return true;
            default:
                return false;
        }
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Garden:
                return Passes() < kHuntLookPasses ? true : ReadStart(project);
            case State::Ladybird:
                return AfterLadybird(project);
            case State::MushroomSpot:
                return AfterMushroomSpot(project);
            case State::Leaving:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Away);
                return true;
            case State::Away:
                return Passes() < 20 ? true : ReadAway();
            case State::Returning:
                if (HostTest::ArrivedAt(project, "Garden")) Enter(State::Back);
                return true;
            case State::Back:
                return Passes() < kHuntLookPasses ? true : ReadBack(project);
            case State::Snail:
                return AfterSnail(project);
            case State::MushroomGrows:
                return AfterGrowing(project);
            case State::Mushroom:
                return AfterMushroom();
            case State::Finished:
                return ReadFinished(project);
            case State::Closing:
                return false;
            default:
                return Walk(project);
        }
    }

    SHuntSeen& m_Seen;
    const zk::TestSupport::LogCapture& m_Log;
    State m_State = State::Menu;
    std::weak_ptr<zk::CIHOSInstance> m_Hunt;
    std::weak_ptr<zk::CItemInvSlotsLayout> m_List;
    std::weak_ptr<zk::CIHOSItemSlot> m_LastCell;
    std::unique_ptr<migtest::MigRecordedReports> m_Reports;
};

void ExpectHuntWaiting(const SHuntCell& cell, int index) {
    SCOPED_TRACE(kHuntNames[index]);
    const std::string name = kHuntNames[index];
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(cell.waitsFor, name) << "the cells wait for the things in pickup order";
    EXPECT_EQ(cell.help, lower + "_help.png") << "the help look of the thing's definition";
    EXPECT_EQ(cell.holds, "");
    EXPECT_NEAR(cell.at.x, kHuntCellX0 + kHuntCellStep * float(index), 0.5f);
    EXPECT_NEAR(cell.at.y, kHuntCellY, 0.5f);
    EXPECT_GT(cell.pale, 40) << "its pale silhouette in the framed cell";
    EXPECT_EQ(cell.thing, 0);
}

void ExpectHuntLanded(const SHuntFlight& flight, int index) {
    SCOPED_TRACE(kHuntNames[index]);
    EXPECT_TRUE(flight.flew) << "the thing flies into its cell";
    EXPECT_TRUE(flight.helpDuringFlight) << "the silhouette waits while it flies";
    EXPECT_GT(flight.landingPass, 5) << "the flight takes a while";
    EXPECT_TRUE(flight.helpGoneOnLanding) << "the silhouette goes when it lands";
    EXPECT_TRUE(flight.pickupEmptied);
    EXPECT_EQ(flight.cell.holds, kHuntNames[index]);
    EXPECT_GT(flight.cell.thing, 10) << "the thing's own look in the cell";
    EXPECT_EQ(flight.cell.pale, 0);
}

TEST(DemoHunt, TheGardensHuntListsThreeThingsKeepsThemAcrossALeaveAndEndsWhenTheLastLands) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    SHuntSeen seen;
    const int exitCode = HostTest::RunDemoWith<HuntScript>(seen, log);
    ASSERT_NE(exitCode, HostTest::kDemoDidNotStart) << "the demo game beside this program did not start";
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps; it stopped at stage " << seen.stage;
    // The garden as entered: the hunt runs, the HUD in its hunt mode keeps
    // the item bar shut, and the row shows three framed cells with the
    // silhouettes of the things to find.
    ASSERT_TRUE(seen.start.found) << "the garden's hunt";
    EXPECT_TRUE(seen.start.enabled);
    EXPECT_TRUE(seen.start.running);
    EXPECT_EQ(seen.start.hudMode, 3);
    EXPECT_TRUE(seen.start.barHidden);
    ASSERT_TRUE(seen.row.found) << "the HUD's hunt row is the IHOS inventory";
    EXPECT_EQ(seen.row.name, "HuntRow");
    EXPECT_TRUE(seen.row.visible);
    ASSERT_EQ(seen.row.slots, size_t(kHuntThings)) << "\"Items Count\" 3";
    for (int i = 0; i < kHuntThings; ++i) ExpectHuntWaiting(seen.row.cells[i], i);
    EXPECT_TRUE(seen.listedItemsInPickups) << "each pickup's item has its cell";
    EXPECT_GT(seen.ladybirdDrawn, 10) << "the ladybird on the grass";
    EXPECT_FALSE(seen.mushroomShownAtStart) << "the mushroom grows only once the others are found";
    // The ladybird flies into its cell; the mushroom's spot finds nothing.
    ExpectHuntLanded(seen.flights[0], 0);
    EXPECT_TRUE(seen.mushroomSpotFoundNothing);
    // Left mid-way: the hunt keeps its row, out of sight, the HUD and the
    // bar back in their inventory mode.
    ASSERT_TRUE(seen.away.found) << "the garden's hunt lives on while the player is away";
    EXPECT_TRUE(seen.away.enabled);
    EXPECT_FALSE(seen.away.running);
    EXPECT_TRUE(seen.away.keepsList);
    EXPECT_TRUE(seen.listUnderHunt) << "the same row, moved under the hunt";
    EXPECT_FALSE(seen.rowVisibleAway);
    EXPECT_EQ(seen.away.hudMode, 0);
    EXPECT_FALSE(seen.away.barHidden);
    EXPECT_GE(seen.away.playTime, 1) << "the first visit's game time is counted";
    // Back in the garden: the same row, the ladybird in its cell, the other
    // two still waiting.
    EXPECT_TRUE(seen.back.running);
    EXPECT_FALSE(seen.back.keepsList) << "the row went back to the HUD";
    EXPECT_EQ(seen.back.hudMode, 3);
    EXPECT_TRUE(seen.sameList);
    EXPECT_TRUE(seen.restoringLogged);
    EXPECT_TRUE(seen.rowBack.visible);
    EXPECT_EQ(seen.rowBack.cells[0].holds, "Ladybird");
    EXPECT_GT(seen.rowBack.cells[0].thing, 10);
    for (int i = 1; i < kHuntThings; ++i) ExpectHuntWaiting(seen.rowBack.cells[i], i);
    // The snail lands and the mushroom springs up; its landing ends the hunt.
    ExpectHuntLanded(seen.flights[1], 1);
    EXPECT_TRUE(seen.mushroomShown);
    EXPECT_GT(seen.mushroomDrawn, 10) << "the mushroom on the grass";
    EXPECT_TRUE(seen.flights[2].flew) << "the mushroom flies into its cell";
    EXPECT_TRUE(seen.flights[2].helpDuringFlight);
    EXPECT_GT(seen.flights[2].landingPass, 5);
    EXPECT_TRUE(seen.flights[2].hudBlockedInFlight) << "the final thing blocks the HUD until it lands";
    EXPECT_TRUE(seen.end.finished);
    EXPECT_GT(seen.end.playTime, seen.away.playTime) << "the play time sums both visits";
    EXPECT_FALSE(seen.end.enabled);
    EXPECT_FALSE(seen.end.running);
    EXPECT_EQ(seen.end.hudMode, 0);
    EXPECT_TRUE(seen.end.hudActive);
    EXPECT_FALSE(seen.end.barHidden);
    EXPECT_EQ(seen.finishingSounds, size_t(1));
    EXPECT_TRUE(seen.finishingSoundKept) << "\"IHOS_Finishing\" played through the project's mechanics sounds";
    // The row is gone: the sky shows where the cells were.
    EXPECT_FALSE(seen.rowAfter.visible);
    EXPECT_EQ(seen.rowAfter.slots, size_t(0));
    EXPECT_TRUE(seen.listRemoved);
    EXPECT_TRUE(seen.stillInGarden) << "\"Auto Leave\" is off: the player stays in the garden";
    for (int i = 0; i < kHuntThings; ++i) EXPECT_GT(seen.rowAfter.cells[i].sky, 60) << kHuntNames[i];
    EXPECT_FALSE(log.Has('e', "Error during leaving IHOS instance !")) << "the row was handed over cleanly";
    EXPECT_FALSE(log.Contains("Can't select HUD mode manager")) << "both HUD modes have their managers";
    // The game heard the hunt start once, the three collections and its end.
    const std::string path = seen.instancePath;
    EXPECT_EQ(seen.reports, (std::vector<std::string>{"startihos|" + path, "itemcollect|Ladybird|garden",
                                                      "itemcollect|Snail|garden", "itemcollect|Mushroom|garden",
                                                      "finishihos|" + path + "|" + std::to_string(seen.end.playTime)}));
}

// The HUD that carries the hunt's row changes two things for the study's
// search: a search hides the item bar by itself only in a game without a
// HUD, and while a HUD is active the game starts every waiting search whose
// map is loaded. So the study's own logic hides the bar while the player is
// there (the pointer at the bottom edge opens nothing, and back in the
// courtyard the bar opens under it again), and its search waits for the
// player to enter ("Launch on enter location"): it is not running while the
// player is still in the courtyard, and runs once the study is entered.
// The bar's strip above the window's bottom edge, and a spot away from it.
constexpr int kHuntEdgeX = 512, kHuntEdgeY = 760;
constexpr int kHuntAwayX = 512, kHuntAwayY = 300;
// Longer than the bar's half-second move.
constexpr int kHuntBarPasses = 45;

struct SHuntStudySeen {
    bool gaveUp = false;
    int stage = 0;
    bool searchSeenInCourtyard = false;
    bool searchRunningInCourtyard = true;
    bool searchRunningInStudy = false;
    bool hudInStudy = false;
    bool barShownInStudy = true;
    float progressInStudy = -1.0f;
    bool barShownInCourtyard = false;
    bool reopenedInCourtyard = false;
};

class HuntStudyScript : public HostTest::DemoScript {
public:
    HuntStudyScript(Application& application, SHuntStudySeen& seen)
        : HostTest::DemoScript(application, kHuntStepLimit, seen.gaveUp), m_Seen(seen) {}

private:
    enum class State { Walk, Study, Back, Courtyard, Reopen, Closing };

    void Enter(State state) {
        m_State = state;
        m_Seen.stage = int(state);
        RestartPasses();
    }
    bool Finish() {
        m_Bar.reset();
        Close();
        m_State = State::Closing;
        return false;
    }

    bool InStudy(const std::shared_ptr<zk::CProject>& project) {
        if (Passes() == kHuntLookPasses) HostTest::PushMouseMotion(WindowId(), kHuntEdgeX, kHuntEdgeY, false);
        if (Passes() > kHuntLookPasses)
            m_Seen.progressInStudy = std::max(m_Seen.progressInStudy, m_Bar->GetOpenProgress());
        if (Passes() < kHuntLookPasses + kHuntBarPasses) return true;
        m_Seen.hudInStudy = zk::GetActiveHUD() != nullptr;
        m_Seen.searchRunningInStudy = SearchRunning(m_Seen.searchSeenInCourtyard);
        m_Seen.barShownInStudy = m_Bar->IsVisible();
        int x = 0, y = 0;
        if (!HuntMiddleOnScreen(HostTest::InCurrentMap<zk::CWidget>(project, "Back"), x, y)) return Finish();
        HostTest::PushLeftClick(WindowId(), x, y);
        Enter(State::Back);
        return true;
    }

    // Whether the study's search runs; `seen` tells whether it is loaded.
    static bool SearchRunning(bool& seen) {
        for (zk::CHOInstance* search : zk::CHOInstance::GetAllInstances())
            if (search && search->GetName() == "StudySearch") {
                seen = true;
                return search->IsActive();
            }
        return false;
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) override {
        switch (m_State) {
            case State::Walk:
                // The courtyard's last pass before the walk goes on to the study.
                if (m_Walk.Current() == HostTest::StudyWalk::Leg::Courtyard && Passes() == 19)
                    m_Seen.searchRunningInCourtyard = SearchRunning(m_Seen.searchSeenInCourtyard);
                if (m_Walk.Step(project, Passes(), WindowId())) RestartPasses();
                if (m_Walk.InStudy()) Enter(State::Study);
                return true;
            case State::Study:
                if (!m_Bar) m_Bar = zk::CInventory::GetInstance();
                return m_Bar ? InStudy(project) : Finish();
            case State::Back:
                if (HostTest::ArrivedAt(project, "Courtyard")) Enter(State::Courtyard);
                return true;
            case State::Courtyard:
                if (Passes() < 20) return true;
                m_Seen.barShownInCourtyard = m_Bar->IsVisible();
                HostTest::PushMouseMotion(WindowId(), kHuntEdgeX, kHuntEdgeY, false);
                Enter(State::Reopen);
                return true;
            case State::Reopen:
                if (m_Bar->GetOpenProgress() < 1.0f) return Passes() < kHuntBarPasses ? true : Finish();
                m_Seen.reopenedInCourtyard = true;
                HostTest::PushMouseMotion(WindowId(), kHuntAwayX, kHuntAwayY, false);
                return Finish();
            case State::Closing:
                return false;
        }
        return false;
    }

    SHuntStudySeen& m_Seen;
    State m_State = State::Walk;
    HostTest::StudyWalk m_Walk;
    std::shared_ptr<zk::CInventory> m_Bar;
};

TEST(DemoHunt, WithTheHuntsHUDInPlaceTheStudyStillKeepsTheBarAway) {
    SHuntStudySeen seen;
    ASSERT_NO_FATAL_FAILURE(HostTest::PlayDemoScript<HuntStudyScript>(seen));
    EXPECT_TRUE(seen.searchSeenInCourtyard) << "the study's map is loaded while the player is in the courtyard";
    EXPECT_FALSE(seen.searchRunningInCourtyard) << "its search waits for the player";
    EXPECT_TRUE(seen.searchRunningInStudy) << "and runs once the study is entered";
    EXPECT_TRUE(seen.hudInStudy) << "the HUD carrying the hunt's row is the active one";
    EXPECT_FALSE(seen.barShownInStudy) << "the study's logic hides the bar";
    EXPECT_EQ(seen.progressInStudy, 0.0f) << "the pointer at the bottom edge opens nothing";
    EXPECT_TRUE(seen.barShownInCourtyard);
    EXPECT_TRUE(seen.reopenedInCourtyard) << "back in the courtyard the bar opens under the pointer";
}

}  // namespace
}  // namespace demohunt
