// An interactive hidden-object scene played end to end in a real game: the
// study's hunt starts on entry with its row of slots filled from the
// shelf's pickups, collected items fly into the row, leaving suspends the
// hunt with its row and coming back resumes it, a slot freed by using its
// item takes the waiting final item, and the final item's landing finishes
// the hunt (events, reports, save, sound, HUD mode, the way out through the
// back switcher). A suspended hunt survives the game's save into a new
// project; the console's "ho" and the cheat keys work only in cheat mode;
// and a game without an IHOS inventory or a hunt of no items behave as
// they should.

#include "Tests/Core/GameObjects/Items/Inventories/ScnWorld.h"

#include "Core/Source/CmdExec.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {
namespace {

constexpr int kScnCheatKey = 82;
constexpr int kScnCheatKeyAlternative = 18;

using ScnSlotList = std::vector<std::shared_ptr<zk::CIHOSItemSlot>>;

std::string ScnItemCollect(ScnGame& game, const std::string& item) {
    return "itemcollect|" + item + "|" + (game.Current() ? game.Current()->GetName() : std::string("?"));
}

std::string ScnNameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string("-");
}

// The object's parent in the hierarchy, or null.
zk::CHierarchyObject* ScnParentOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? zk::CHierarchyObject::From(object->GetParent()) : nullptr;
}

// The texture of a look built from a picture; "-" for another look.
std::string ScnTextureOf(const std::shared_ptr<zk::CItemV2Appearance>& look) {
    auto simple = zk::rtti_pointer_cast<zk::CItemV2SimpleAppearance>(look);
    return simple ? simple->GetTextureName() : std::string("-");
}

// The lines without those of the entry.
ScnLines ScnWithout(ScnLines lines, const std::string& entry) {
    lines.erase(std::remove(lines.begin(), lines.end(), entry), lines.end());
    return lines;
}

size_t ScnCount(const ScnLines& lines, const std::string& entry) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), entry));
}

// The player walks from the hall into the study; the hunt has started.
::testing::AssertionResult ScnEnterStudy(ScnGame& game) {
    if (!game.Ready()) return ::testing::AssertionFailure() << "the game is not ready";
    return game.UseSwitcher("ToStudy", "Study");
}

// Started, the first two items of the row collected.
void ScnCollectTwo(ScnGame& game) {
    ASSERT_TRUE(ScnEnterStudy(game));
    ASSERT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup", "Key", "Coin", "Feather"}));
    game.Collect(1);
    game.Collect(2);
    ASSERT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin", "Feather"}));
}

// Two collected, out to the hall and back, the other two collected, and
// the cup burnt so that the crown has a slot.
void ScnReadyForTheCrown(ScnGame& game) {
    ASSERT_NO_FATAL_FAILURE(ScnCollectTwo(game));
    ASSERT_TRUE(game.UseSwitcher("Back", "Hall"));
    ASSERT_TRUE(game.UseSwitcher("ToStudy", "Study"));
    game.Collect(3);
    game.Collect(4);
    ASSERT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin+", "Feather+"}));
    game.DragSlotToFurnace(0);
    ASSERT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Crown", "Key+", "Coin+", "Feather+"}));
}

// --- The first entry ---

TEST(ScnPlay, EnteringTheStudyStartsTheHuntWithItsRowFilledInPickupOrder) {
    ScnGame game;
    ASSERT_TRUE(ScnEnterStudy(game));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    std::shared_ptr<zk::CIHOSInventory> list = game.List();
    ASSERT_TRUE(hunt && list && game.Hud());

    EXPECT_TRUE(hunt->IsRunning());
    EXPECT_TRUE(hunt->IsIHOSEnabled());
    EXPECT_FALSE(hunt->IsFinished());
    EXPECT_FALSE(hunt->GetSlotsLayout()) << "the running hunt's row lives in the list";
    EXPECT_EQ(list->GetCurrentInstance(), hunt);
    EXPECT_EQ(zk::CIHOSInstance::GetRunningInstances(), (std::vector<std::shared_ptr<zk::CIHOSInstance>>{hunt}));
    EXPECT_TRUE(list->IsVisible());
    EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kIHOSHudMode);

    // The row: four slots in clones of the template, waiting for the first
    // four listed items of the shelf; the crown waits for a free slot.
    std::shared_ptr<zk::CItemInvSlotsLayout> row = list->GetSlotLayout();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetName(), "__Layout");
    EXPECT_EQ(ScnParentOf(row), list.get());
    const ScnSlotList slots = game.ListSlots();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(ScnGame::SlotStates(slots), (ScnLines{"Cup", "Key", "Coin", "Feather"}));
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        ASSERT_TRUE(slots[i]);
        EXPECT_EQ(ScnNameOf(slots[i]), "InvItemSlot");
        const zk::CHierarchyObject* clone = ScnParentOf(slots[i]);
        ASSERT_TRUE(clone);
        char name[16];
        std::snprintf(name, sizeof(name), "__Slot_%03zu", i);
        EXPECT_EQ(clone->GetName(), name);
        // A copy of the designer's slot frame.
        auto frame = zk::rtti_pointer_cast<zk::CPanel>(clone->GetSelf());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetTextureName(), "frame.png");
        EXPECT_EQ(frame->GetWidth(), 80.0f);
        // The help picture of the awaited item, shown in the slot.
        std::shared_ptr<zk::CItemV2Appearance> help = slots[i]->GetHelpAppearance();
        ASSERT_TRUE(help);
        EXPECT_EQ(ScnParentOf(help), slots[i].get());
        EXPECT_TRUE(help->IsVisible());
        EXPECT_EQ(ScnTextureOf(help), "help_" + kScnItems[i] + ".png");
    }
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE("pickup " + std::to_string(number));
        std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup(number);
        ASSERT_TRUE(pickup);
        auto item = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(pickup->GetItemInstance());
        ASSERT_TRUE(item) << "each pickup holds its IHOS item";
        EXPECT_EQ(item->IsAssignedToSlot(), number <= 4);
    }

    EXPECT_EQ(game.TakeJournal(), (ScnLines{"List.OnInstanceStart", "Hunt.OnStarted"}));
    EXPECT_EQ(game.TakeReports(), (ScnLines{"startihos|" + hunt->GetPath()}));
}

// --- Collecting ---

TEST(ScnPlay, ClickedItemsFlyIntoTheirSlotsAndAreReportedCollected) {
    ScnGame game;
    ASSERT_TRUE(ScnEnterStudy(game));
    game.TakeJournal();
    game.TakeReports();
    game.played.Clear();
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup(1);
    ASSERT_TRUE(pickup);
    std::shared_ptr<zk::CItemV2Instance> cup = pickup->GetItemInstance();
    ASSERT_TRUE(cup);

    // The click sends the cup on its way; it lands on the frame clock.
    game.ClickAt(ScnGame::CentreOf(pickup));
    std::shared_ptr<zk::CItemV2Widget> widget = cup->GetWidget(false);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->IsFlying()) << "the cup flies to its slot";
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key", "Coin", "Feather"}))
        << "the slot holds the cup from the start of its flight";
    ASSERT_TRUE(game.ListSlot(0));
    EXPECT_TRUE(game.ListSlot(0)->GetHelpAppearance()) << "the help picture stays until the cup lands";
    ASSERT_TRUE(game.SettleFlights());
    EXPECT_FALSE(widget->IsFlying());
    const ScnSlotList slots = game.ListSlots();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(cup->GetOwner(), slots[0]);
    EXPECT_FALSE(slots[0]->GetHelpAppearance()) << "the landed cup replaces the help picture";
    EXPECT_EQ(ScnParentOf(widget), slots[0].get());
    EXPECT_FALSE(pickup->HasItemInstance());

    game.Collect(2);
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin", "Feather"}));
    EXPECT_EQ(game.TakeReports(), (ScnLines{ScnItemCollect(game, "Cup"), ScnItemCollect(game, "Key")}));
    EXPECT_TRUE(game.TakeJournal().empty()) << "collecting an item that does not end the hunt fires nothing";
    ASSERT_TRUE(game.audio && game.played.IsListening());
    const ScnLines sounds = game.played.Names();
    EXPECT_EQ(ScnCount(sounds, "Item_Finding.snd"), 2u);
    EXPECT_EQ(ScnCount(sounds, "Item_Putting_in_Inventory.snd"), 2u);

    // The crown has no slot yet: its click collects nothing.
    std::shared_ptr<zk::CItemV2Pickup> crownPickup = game.Pickup(5);
    ASSERT_TRUE(crownPickup);
    std::shared_ptr<zk::CItemV2Instance> crown = crownPickup->GetItemInstance();
    ASSERT_TRUE(crown);
    game.Collect(5);
    EXPECT_EQ(crownPickup->GetItemInstance(), crown);
    EXPECT_TRUE(game.TakeReports().empty());
    EXPECT_TRUE(game.Hunt()->IsRunning());
}

// --- Leaving and coming back ---

TEST(ScnPlay, LeavingMidwaySuspendsTheHuntWithItsRowAndComingBackResumesIt) {
    ScnGame game;
    ASSERT_NO_FATAL_FAILURE(ScnCollectTwo(game));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    ASSERT_TRUE(hunt && game.List());
    std::shared_ptr<zk::CItemInvSlotsLayout> row = game.List()->GetSlotLayout();
    const ScnSlotList slots = game.ListSlots();
    ASSERT_TRUE(row);
    std::shared_ptr<zk::CItemV2Instance> cup = slots[0]->GetItemInstance();
    std::shared_ptr<zk::CItemV2Instance> key = slots[1]->GetItemInstance();
    game.TakeJournal();
    game.TakeReports();

    ASSERT_TRUE(game.UseSwitcher("Back", "Hall"));
    EXPECT_EQ(game.TakeJournal(), (ScnLines{"Back.OnMove", "List.OnInstanceLeave"}));
    EXPECT_TRUE(hunt->IsIHOSEnabled());
    EXPECT_FALSE(hunt->IsRunning());
    EXPECT_FALSE(hunt->IsFinished());
    EXPECT_TRUE(zk::CIHOSInstance::GetRunningInstances().empty());
    EXPECT_EQ(hunt->GetSlotsLayout(), row) << "the hunt keeps the row";
    EXPECT_EQ(ScnParentOf(row), hunt.get());
    EXPECT_FALSE(row->IsVisible());
    EXPECT_EQ(ScnGame::SlotStates(ScnGame::SlotsOf(row)), (ScnLines{"Cup+", "Key+", "Coin", "Feather"}));
    std::shared_ptr<zk::CIHOSInventory> list = game.List();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->GetCurrentInstance());
    EXPECT_FALSE(list->GetSlotLayout());
    EXPECT_FALSE(list->IsVisible());
    ASSERT_TRUE(game.Hud());
    EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kInventoryHudMode);
    std::vector<std::shared_ptr<zk::CItemV2Instance>> kept;
    EXPECT_TRUE(hunt->CollectSuspendedItems(kept));
    EXPECT_EQ(kept, (std::vector<std::shared_ptr<zk::CItemV2Instance>>{cup, key})) << "the hints see the kept items";

    ASSERT_TRUE(game.UseSwitcher("ToStudy", "Study"));
    EXPECT_EQ(game.TakeJournal(), ScnLines{"List.OnInstanceStart"}) << "a resumption is no first start";
    EXPECT_TRUE(game.TakeReports().empty()) << "\"startihos\" only while no time was played";
    EXPECT_TRUE(hunt->IsRunning());
    EXPECT_FALSE(hunt->GetSlotsLayout());
    ASSERT_TRUE(game.List());
    EXPECT_EQ(game.List()->GetSlotLayout(), row) << "the same row comes back";
    EXPECT_EQ(ScnParentOf(row), game.List().get());
    EXPECT_TRUE(row->IsVisible());
    EXPECT_TRUE(game.List()->IsVisible());
    EXPECT_EQ(game.ListSlots(), slots);
    EXPECT_EQ(slots[0]->GetItemInstance(), cup);
    EXPECT_EQ(slots[1]->GetItemInstance(), key);
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin", "Feather"}));
    EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kIHOSHudMode);

    game.Collect(3);
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin+", "Feather"}));
}

// --- The final item ---

TEST(ScnPlay, ABurntItemFreesItsSlotForTheWaitingCrown) {
    ScnGame game;
    ASSERT_NO_FATAL_FAILURE(ScnCollectTwo(game));
    game.Collect(3);
    game.Collect(4);
    std::shared_ptr<zk::CIHOSItemSlot> first = game.ListSlot(0);
    ASSERT_TRUE(first);
    std::shared_ptr<zk::CItemV2Instance> cup = first->GetItemInstance();
    std::shared_ptr<zk::CItemV2Instance> crown = game.Pickup(5)->GetItemInstance();
    ASSERT_TRUE(cup && crown);
    auto crownItem = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(crown);
    ASSERT_TRUE(crownItem);
    EXPECT_FALSE(crownItem->IsAssignedToSlot());

    game.DragSlotToFurnace(0);
    EXPECT_FALSE(cup->IsAlive()) << "the furnace burnt the cup";
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Crown", "Key+", "Coin+", "Feather+"}));
    EXPECT_EQ(game.ListSlot(0), first) << "the freed slot itself takes the crown";
    EXPECT_TRUE(crownItem->IsAssignedToSlot());
    std::shared_ptr<zk::CItemV2Appearance> help = first->GetHelpAppearance();
    ASSERT_TRUE(help);
    EXPECT_EQ(ScnTextureOf(help), "help_Crown.png");
    EXPECT_TRUE(game.Hunt()->IsRunning()) << "burning an item ends nothing";
}

TEST(ScnPlay, TheCrownsLandingFinishesTheHuntAndTheBackSwitcherTakesThePlayerOut) {
    ScnGame game;
    ASSERT_NO_FATAL_FAILURE(ScnReadyForTheCrown(game));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    std::shared_ptr<zk::CHUD> hud = game.Hud();
    std::shared_ptr<zk::CIHOSInventory> list = game.List();
    ASSERT_TRUE(hunt && hud && list);
    std::shared_ptr<zk::CItemInvSlotsLayout> row = list->GetSlotLayout();
    const std::string path = hunt->GetPath();
    const std::string saveFile = game.SaveFile();
    ASSERT_FALSE(saveFile.empty());
    std::filesystem::remove(saveFile);
    game.TakeReports();
    game.played.Clear();
    // The play time sums the two runs: from each start to the leave or the
    // finish, as the journal's game times tell.
    std::vector<int> times;
    const ScnLines before = game.TakeJournal(&times);
    ASSERT_EQ(before, (ScnLines{"List.OnInstanceStart", "Hunt.OnStarted", "Back.OnMove", "List.OnInstanceLeave",
                                "List.OnInstanceStart"}));
    const int firstRun = times[3] - times[0];
    const int secondStart = times[4];

    // Taking the crown blocks the HUD until it lands.
    game.ClickAt(ScnGame::CentreOf(game.Pickup(5)));
    EXPECT_FALSE(hud->IsActive()) << "the HUD waits for the crown";
    EXPECT_TRUE(hunt->IsRunning()) << "the crown has not landed";
    // Frame by frame until the crown lands and the hunt finishes.
    ScnLines journal;
    std::vector<int> finishTimes;
    for (int i = 0; i < 200 && !hunt->IsFinished(); ++i) {
        game.Frames(1, 0.1);
        std::vector<int> frameTimes;
        for (const std::string& line : game.TakeJournal(&frameTimes)) journal.push_back(line);
        finishTimes.insert(finishTimes.end(), frameTimes.begin(), frameTimes.end());
    }
    ASSERT_TRUE(hunt->IsFinished());
    // (Whether the back switcher's own "OnMove" runs is the switcher's
    // business.)
    EXPECT_EQ(ScnWithout(journal, "Back.OnMove"), (ScnLines{"List.OnInstanceFinish", "Hunt.OnFinishing"}))
        << "\"OnFinished\" waits for the leave";
    EXPECT_EQ(game.CurrentNodeName(), "Study");
    EXPECT_FALSE(hunt->IsRunning());
    EXPECT_FALSE(hunt->IsIHOSEnabled());
    EXPECT_FALSE(hunt->m_AutoStart);
    EXPECT_TRUE(zk::CIHOSInstance::GetRunningInstances().empty());
    EXPECT_EQ(hud->GetHUDMode(), zk::CIHOSInstance::kInventoryHudMode);
    EXPECT_FALSE(hud->IsActive()) << "the HUD comes back at the leave";
    EXPECT_FALSE(list->GetCurrentInstance());
    EXPECT_FALSE(list->GetSlotLayout());
    EXPECT_FALSE(list->IsVisible());
    EXPECT_TRUE(game.project->IsAutoSaveRequested()) << "the finish asks for a save";
    ASSERT_FALSE(finishTimes.empty());
    const int playTime = firstRun + (finishTimes[0] - secondStart);
    EXPECT_GT(playTime, 0);
    const ScnLines reports = game.TakeReports();
    EXPECT_EQ(reports,
              (ScnLines{ScnItemCollect(game, "Crown"), "finishihos|" + path + "|" + std::to_string(playTime)}));
    ASSERT_TRUE(game.audio && game.played.IsListening());
    EXPECT_EQ(ScnCount(game.played.Names(), "IHOS_Finishing.snd"), 1u);

    // The back switcher's switch takes the player to the hall; the leave
    // fires "OnFinished" and gives the HUD back.
    for (int i = 0; i < 20 && game.CurrentNodeName() != "Hall"; ++i) game.Frames(1);
    ASSERT_EQ(game.CurrentNodeName(), "Hall");
    EXPECT_EQ(ScnWithout(game.TakeJournal(), "Back.OnMove"), ScnLines{"Hunt.OnFinished"});
    EXPECT_TRUE(game.Hud() && game.Hud()->IsActive());
    EXPECT_TRUE(hunt->IsLeavePending());
    EXPECT_TRUE(std::filesystem::is_regular_file(saveFile)) << "the requested save was made on the way out";
    EXPECT_FALSE(game.project->IsAutoSaveRequested());

    // A finished hunt never starts again.
    ASSERT_TRUE(game.UseSwitcher("ToStudy", "Study"));
    EXPECT_TRUE(hunt->IsFinished());
    EXPECT_FALSE(hunt->IsRunning());
    EXPECT_FALSE(game.List()->GetCurrentInstance());
    EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kInventoryHudMode);
    const ScnLines again = game.TakeJournal();
    EXPECT_FALSE(ScnHeard(again, "Hunt.OnStarted"));
    EXPECT_FALSE(ScnHeard(again, "List.OnInstanceStart"));
}

// --- The saved game ---

TEST(ScnSave, ASuspendedHuntSavedByTheGameComesBackInANewProjectWithItsRow) {
    ScnGame game;
    ASSERT_NO_FATAL_FAILURE(ScnCollectTwo(game));
    const std::string path = game.Hunt()->GetPath();
    const std::string saveFile = game.SaveFile();
    ASSERT_FALSE(saveFile.empty());
    std::filesystem::remove(saveFile);
    // The console's request: the save is made at the next save point, the
    // entry into the hall, once the hunt has been suspended.
    zk::ExecuteConsoleLine("savegame", game.project);
    EXPECT_TRUE(game.project->IsAutoSaveRequested());
    ASSERT_TRUE(game.UseSwitcher("Back", "Hall"));
    ASSERT_TRUE(std::filesystem::is_regular_file(saveFile)) << saveFile;
    EXPECT_FALSE(game.project->IsAutoSaveRequested());

    ASSERT_TRUE(game.Reopen());
    ASSERT_TRUE(game.Enter("Hall")) << "the saved game stands in the hall";
    game.TakeJournal();
    game.TakeReports();
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    ASSERT_TRUE(hunt);
    EXPECT_TRUE(hunt->IsIHOSEnabled());
    EXPECT_FALSE(hunt->IsRunning());
    EXPECT_FALSE(hunt->IsFinished());
    EXPECT_EQ(hunt->GetPlayTime(), 0) << "the play time is not saved";
    std::shared_ptr<zk::CItemInvSlotsLayout> row = hunt->GetSlotsLayout();
    ASSERT_TRUE(row) << "the kept row is saved with the hunt";
    EXPECT_EQ(ScnParentOf(row), hunt.get());
    EXPECT_FALSE(row->IsVisible());
    const ScnSlotList slots = ScnGame::SlotsOf(row);
    ASSERT_EQ(ScnGame::SlotStates(slots), (ScnLines{"Cup+", "Key+", "Coin", "Feather"}));
    for (size_t i = 0; i < 2; ++i) {
        auto item = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(slots[i]->GetItemInstance());
        ASSERT_TRUE(item) << "slot " << i;
        EXPECT_TRUE(item->IsAssignedToSlot());
        EXPECT_EQ(item->GetOwner(), slots[i]);
    }
    EXPECT_FALSE(game.Pickup(1)->HasItemInstance());
    EXPECT_FALSE(game.Pickup(2)->HasItemInstance());

    // Back in the study the hunt resumes with the same row; the first
    // start after a load is reported again.
    ASSERT_TRUE(game.UseSwitcher("ToStudy", "Study"));
    hunt = game.Hunt();
    ASSERT_TRUE(hunt && game.List());
    EXPECT_TRUE(hunt->IsRunning());
    EXPECT_EQ(game.TakeJournal(), ScnLines{"List.OnInstanceStart"});
    EXPECT_EQ(game.TakeReports(), ScnLines{"startihos|" + path});
    EXPECT_EQ(game.List()->GetSlotLayout(), row);
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin", "Feather"}));
    game.Collect(3);
    EXPECT_EQ(ScnGame::SlotStates(game.ListSlots()), (ScnLines{"Cup+", "Key+", "Coin+", "Feather"}));
}

// --- Cheats ---

struct SScnHoCase {
    const char* name;
    bool cheats;
    bool autoStart;
    bool runs;
    ScnLines events;
};

class ScnCheatHo : public ::testing::TestWithParam<SScnHoCase> {};

TEST_P(ScnCheatHo, TheConsolesHoStartsAHuntOnlyInCheatModeAndOnlyWhenNoneRuns) {
    const SScnHoCase& c = GetParam();
    ScnGame game(SScnOptions{.autoStart = c.autoStart, .cheatProfile = c.cheats});
    EXPECT_EQ(zk::AreCheatsEnabled(), c.cheats) << "the project's cheat profile decides";
    ASSERT_TRUE(ScnEnterStudy(game));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    ASSERT_TRUE(hunt);
    EXPECT_EQ(hunt->IsRunning(), c.autoStart);
    game.TakeJournal();

    zk::ExecuteConsoleLine("map ho", game.project);
    game.Frames(1);
    EXPECT_EQ(hunt->IsRunning(), c.runs);
    EXPECT_EQ(game.TakeJournal(), c.events);
    EXPECT_EQ(game.CurrentNodeName(), "Study");
}

INSTANTIATE_TEST_SUITE_P(ScnCheat, ScnCheatHo,
                         ::testing::Values(SScnHoCase{"CheatModeStartsAWaitingHunt", true, false, true,
                                                      ScnLines{"List.OnInstanceStart", "Hunt.OnStarted"}},
                                           SScnHoCase{"WithoutCheatModeNothingStarts", false, false, false, ScnLines{}},
                                           SScnHoCase{"ARunningHuntIsNotStartedAgain", true, true, true, ScnLines{}}),
                         [](const ::testing::TestParamInfo<SScnHoCase>& info) { return std::string(info.param.name); });

struct SScnKeyCase {
    const char* name;
    bool cheats;
    int key;
    bool finishes;
};

class ScnCheatKey : public ::testing::TestWithParam<SScnKeyCase> {};

TEST_P(ScnCheatKey, TheCheatKeysFinishARunningHuntOnlyInCheatMode) {
    const SScnKeyCase& c = GetParam();
    ScnGame game(SScnOptions{.autoLeave = false, .cheatProfile = c.cheats});
    ASSERT_TRUE(ScnEnterStudy(game));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    ASSERT_TRUE(hunt && hunt->IsRunning() && game.Hud());
    game.TakeJournal();
    game.TakeReports();

    game.TypeKey(c.key);
    EXPECT_EQ(hunt->IsFinished(), c.finishes);
    EXPECT_EQ(hunt->IsRunning(), !c.finishes);
    EXPECT_EQ(game.CurrentNodeName(), "Study");
    if (c.finishes) {
        EXPECT_EQ(game.TakeJournal(), (ScnLines{"List.OnInstanceFinish", "Hunt.OnFinishing", "Hunt.OnFinished"}))
            << "without \"Auto Leave\" the finished events fire at once";
        const ScnLines reports = game.TakeReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].rfind("finishihos|" + hunt->GetPath() + "|", 0), 0u) << reports[0];
        EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kInventoryHudMode);
        EXPECT_TRUE(game.Hud()->IsActive());
        EXPECT_FALSE(hunt->IsLeavePending());
    } else {
        EXPECT_TRUE(game.TakeJournal().empty());
        EXPECT_TRUE(game.TakeReports().empty());
        EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kIHOSHudMode);
    }
}

INSTANTIATE_TEST_SUITE_P(ScnCheat, ScnCheatKey,
                         ::testing::Values(SScnKeyCase{"CheatModeF1", true, kScnCheatKey, true},
                                           SScnKeyCase{"CheatModeSpace", true, kScnCheatKeyAlternative, true},
                                           SScnKeyCase{"NoCheatModeF1", false, kScnCheatKey, false},
                                           SScnKeyCase{"NoCheatModeSpace", false, kScnCheatKeyAlternative, false}),
                         [](const ::testing::TestParamInfo<SScnKeyCase>& info) {
                             return std::string(info.param.name);
                         });

// --- Bad input ---

TEST(ScnBadInput, WithoutAnIHOSInventoryTheHuntIsRefusedAndNothingRuns) {
    ScnGame game(SScnOptions{.inventory = false});
    ASSERT_TRUE(ScnEnterStudy(game));
    EXPECT_FALSE(zk::CItemV2Inventory::GetInstance(zk::CItemV2Inventory::kIHOSKind));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    ASSERT_TRUE(hunt && game.Hud());
    EXPECT_FALSE(hunt->IsRunning());
    EXPECT_FALSE(hunt->IsIHOSEnabled());
    EXPECT_FALSE(hunt->IsFinished());
    EXPECT_FALSE(hunt->GetSlotsLayout());
    EXPECT_FALSE(hunt->m_Inventory.lock());
    EXPECT_TRUE(zk::CIHOSInstance::GetRunningInstances().empty());
    EXPECT_TRUE(game.TakeJournal().empty());
    EXPECT_TRUE(game.TakeReports().empty()) << "no \"startihos\"";
    EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kInventoryHudMode);

    // Nothing can be collected, and the next entry is refused the same way.
    std::shared_ptr<zk::CItemV2Instance> cup = game.Pickup(1)->GetItemInstance();
    ASSERT_TRUE(cup);
    game.Collect(1);
    EXPECT_EQ(game.Pickup(1)->GetItemInstance(), cup);
    ASSERT_TRUE(game.UseSwitcher("Back", "Hall"));
    ASSERT_TRUE(game.UseSwitcher("ToStudy", "Study"));
    EXPECT_FALSE(hunt->IsRunning());
    EXPECT_TRUE(zk::CIHOSInstance::GetRunningInstances().empty());
    EXPECT_EQ(game.TakeJournal(), ScnLines{"Back.OnMove"}) << "the player's way out, and no hunt event";
    EXPECT_TRUE(game.TakeReports().empty());
}

TEST(ScnBadInput, AHuntOfNoItemsStartsWithAnEmptyRow) {
    ScnGame game(SScnOptions{.itemsCount = 0});
    ASSERT_TRUE(ScnEnterStudy(game));
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    std::shared_ptr<zk::CIHOSInventory> list = game.List();
    ASSERT_TRUE(hunt && list && game.Hud());
    EXPECT_TRUE(hunt->IsRunning());
    EXPECT_EQ(list->GetCurrentInstance(), hunt);
    std::shared_ptr<zk::CItemInvSlotsLayout> row = list->GetSlotLayout();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->GetSlots().empty());
    EXPECT_TRUE(row->GetChildren().empty()) << "no slot clones";
    EXPECT_EQ(game.TakeJournal(), (ScnLines{"List.OnInstanceStart", "Hunt.OnStarted"}));
    EXPECT_EQ(game.Hud()->GetHUDMode(), zk::CIHOSInstance::kIHOSHudMode);
    for (int number = 1; number <= 5; ++number) {
        auto item = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(game.Pickup(number)->GetItemInstance());
        ASSERT_TRUE(item) << number;
        EXPECT_FALSE(item->IsAssignedToSlot()) << number;
    }
    std::shared_ptr<zk::CItemV2Instance> cup = game.Pickup(1)->GetItemInstance();
    game.TakeReports();
    game.Collect(1);
    EXPECT_EQ(game.Pickup(1)->GetItemInstance(), cup) << "no slot takes the cup";
    EXPECT_TRUE(game.TakeReports().empty());
}

}  // namespace
}  // namespace scenetest
