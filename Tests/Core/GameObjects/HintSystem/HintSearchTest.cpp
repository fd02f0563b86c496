// The hint search on the hints' game (real map files through the real
// project, entered at A): the record each arrangement gives, the hooks by
// priority, the glimmering query, the item-use query, item boxes and usable
// items, the open zoom, the map step, the hidden-object step, the logging
// of found hints, and what every search leaves behind.

#include "Tests/Core/GameObjects/HintSystem/HsProbeHook.h"
#include "Tests/Support/Game/HintWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/HintSystem/IMapHintEffects.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hstest {
namespace {

using hintworld::Describe;
using hintworld::HintList;
using hintworld::HintWorld;
using hintworld::SHintWorldFiles;
using hintworld::SHintWorldOptions;
using Strings = std::vector<std::string>;
using zk::CActionLogic;

// Nothing of the search stays behind: fake firing off and reset, the hand
// as it was, the search's own lists empty.
void ExpectNoTrace(const HintWorld& world, const std::shared_ptr<zk::CItem>& held) {
    EXPECT_FALSE(CActionLogic::IsFakeFireMode());
    EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
    EXPECT_EQ(world.inventory->GetItemInHand(), held);
    EXPECT_TRUE(world.Logic()->GetResults().empty());
}

// Only what the options name, nothing else in A.
SHintWorldOptions Bare() {
    SHintWorldOptions options;
    options.lever = options.closeup = options.switcherToB = options.hoZoom = false;
    return options;
}

// The probe hook "Probe" in A's scene.
void AddProbe(SHintWorldFiles& files) {
    EXPECT_TRUE(hintworld::AddNamed(files.a, "CHsProbeHook", "Probe", files.aScene));
}

// An item box "Socket" (400, 400) 100 x 100 in A that takes items named Key*.
void AddSocket(SHintWorldFiles& files) {
    auto socket = projecttest::AddPlaced<zk::CItemBox>(files.a, "Socket", files.aScene, {400, 400}, {100, 100});
    ASSERT_TRUE(socket);
    socket->m_GoodItemPattern = "Key";
}

// --- The record of each arrangement ---

TEST(HsSearchRecords, EachArrangementGivesItsKindAndTarget) {
    struct SRow {
        const char* name;
        SHintWorldOptions options;
        const char* scene;  // searched from: "A" (its root), "B", or a content
        Strings records;
    };
    SHintWorldOptions noLever;
    noLever.lever = false;
    SHintWorldOptions closeupOnly = noLever;
    closeupOnly.hoZoom = false;
    SHintWorldOptions onlyB = closeupOnly;
    onlyB.closeup = false;
    const std::vector<SRow> rows = {
        {"the lever's use reaches a progression action", {}, "A", {"1:Lever"}},
        {"the minigame of B wants a hint", {}, "B", {"3:Puzzle"}},
        {"the key's object in the closed zoom, judged as open", noLever, "Closeup", {"0:KeyObject"}},
        {"the zoom holding the key, before the location behind ToB", closeupOnly, "A", {"0:KeyObject", "6:ToCloseup"}},
        {"the minigame behind the location switcher", onlyB, "A", {"3:Puzzle", "5:ToB"}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        HintWorld world(row.options);
        ASSERT_TRUE(world.Ready());
        const std::string scene = row.scene;
        std::shared_ptr<zk::CHierarchyObject> root = scene == "A"   ? world.RootA()
                                                     : scene == "B" ? world.RootB()
                                                                    : world.In<zk::CHierarchyObject>(scene);
        ASSERT_TRUE(root);
        HintList found;
        EXPECT_TRUE(world.Logic()->SearchHint(root, true, found, false, false, nullptr));
        EXPECT_EQ(Describe(found), row.records);
        ExpectNoTrace(world, nullptr);
        if (std::shared_ptr<zk::CZoomContent> closeup = world.In<zk::CZoomContent>("Closeup"))
            EXPECT_FALSE(closeup->IsAssumedOpen()) << "the bracket is closed again";
    }
}

TEST(HsSearchRecords, TheRecordsOfEachKindCarryTheirObjects) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    HintList found;
    ASSERT_TRUE(world.Search(found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::UseObject);
    EXPECT_EQ(found[0]->object, world.In<zk::CActiveElement>("Lever"));
    EXPECT_EQ(found[0]->target, found[0]->object);
    EXPECT_FALSE(found[0]->item || found[0]->itemV2 || found[0]->pickObject || found[0]->minigame ||
                 found[0]->hoInstance || found[0]->gameMap || found[0]->hook || found[0]->zoomSwitcher ||
                 found[0]->hierarchySwitcher);

    found.clear();
    ASSERT_TRUE(
        world.Logic()->SearchHint(world.In<zk::CHierarchyObject>("Closeup"), true, found, false, false, nullptr));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::CollectObject);
    EXPECT_EQ(found[0]->pickObject, world.In<zk::CItemObject>("KeyObject"));
    EXPECT_EQ(found[0]->target, found[0]->pickObject);

    found.clear();
    ASSERT_TRUE(world.Logic()->SearchHint(world.RootB(), true, found, false, false, nullptr));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::Minigame);
    EXPECT_EQ(found[0]->minigame->GetName(), "Puzzle");
    EXPECT_EQ(found[0]->target, found[0]->minigame);
}

TEST(HsSearchRecords, NothingFoundLeavesTheCallersListAsItWas) {
    HintWorld world(Bare());
    ASSERT_TRUE(world.Ready());
    HintList found = {std::make_shared<zk::SHintData>(zk::SHintData::GameMap)};
    const HintList before = found;
    EXPECT_FALSE(world.Search(found));
    EXPECT_EQ(found, before);
    EXPECT_FALSE(world.Logic()->SearchHint(nullptr, true, found, false, false, nullptr)) << "no scene";
    EXPECT_EQ(found, before);
    ExpectNoTrace(world, nullptr);
}

// --- Hooks by priority ---

// A use-hook priority, the first record the search gives with the probe's
// use hook at it, and whether the hook was asked.
struct SHsHookRow {
    int priority;
    std::string first;
    bool asked;
};

// Each row in a world of its own: the key in the bar, the probe's item hooks
// at 7 (never asked first) and its use hook answering at the row's priority.
void ExpectFirstByUsePriority(const SHintWorldOptions& options, const std::vector<SHsHookRow>& rows) {
    for (const SHsHookRow& row : rows) {
        SCOPED_TRACE("use priority " + std::to_string(row.priority));
        HintWorld world(options);
        ASSERT_TRUE(world.Ready());
        auto probe = world.In<CHsProbeHook>("Probe");
        ASSERT_TRUE(probe && world.Stock(world.In<zk::CItem>("Key")));
        probe->usePriority = row.priority;
        probe->itemPriority = probe->itemV2Priority = 7;
        probe->useAnswer = true;
        HintList found;
        ASSERT_TRUE(world.Search(found));
        EXPECT_EQ(Describe(found), Strings{row.first});
        EXPECT_EQ(probe->asked, row.asked ? Strings{"use"} : Strings{});
        ExpectNoTrace(world, nullptr);
    }
}

TEST(HsSearchHooks, APriorityZeroHookBeatsEveryStepAndFiveIsNeverAsked) {
    // A: the lever (use, step 8), the key in the bar for the socket (item
    // use, step 6), a minigame of A that wants a hint (step 2) and the hook.
    SHintWorldOptions options;
    options.closeup = false;
    options.extra = [](SHintWorldFiles& files) {
        AddProbe(files);
        AddSocket(files);
        EXPECT_TRUE(files.a.Add<zk::CItem>("Key", files.aScene));
        EXPECT_TRUE(hintworld::SetField(hintworld::AddNamed(files.a, "CKitTestMinigame", "Game", files.aScene),
                                        "StartOnEnter", "1"));
    };
    ExpectFirstByUsePriority(options, {{0, "13:Probe", true},
                                       {1, "3:Game", false},
                                       {2, "3:Game", false},
                                       {3, "3:Game", false},
                                       {4, "3:Game", false},
                                       {5, "3:Game", false}});
}

TEST(HsSearchHooks, WithoutTheMinigameTheHookSlotsInBetweenTheBuiltInSteps) {
    // item use (step 6) and object use (step 8); a use hook of priority p
    // is asked in step 2p + 1.
    SHintWorldOptions options;
    options.closeup = false;
    options.extra = [](SHintWorldFiles& files) {
        AddProbe(files);
        AddSocket(files);
        EXPECT_TRUE(files.a.Add<zk::CItem>("Key", files.aScene));
    };
    ExpectFirstByUsePriority(options, {{0, "13:Probe", true},
                                       {1, "13:Probe", true},
                                       {2, "13:Probe", true},
                                       {3, "2:Socket", false},
                                       {4, "2:Socket", false},
                                       {5, "2:Socket", false}});
}

TEST(HsSearchHooks, AnItemHookIsAskedWithEachUsableItemInHandAndTheHandEmptiedAfter) {
    SHintWorldOptions options = Bare();
    options.extra = [](SHintWorldFiles& files) {
        AddProbe(files);
        EXPECT_TRUE(files.a.Add<zk::CItem>("Key", files.aScene));
        EXPECT_TRUE(files.a.Add<zk::CItem>("Rope", files.aScene));
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto probe = world.In<CHsProbeHook>("Probe");
    auto key = world.In<zk::CItem>("Key");
    auto rope = world.In<zk::CItem>("Rope");
    ASSERT_TRUE(probe && world.Stock(key) && world.Stock(rope));
    probe->itemAnswer = "Rope";
    HintList found;
    ASSERT_TRUE(world.Search(found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::HookItem);
    EXPECT_EQ(found[0]->item, rope);
    EXPECT_EQ(found[0]->hook, probe);
    EXPECT_EQ(found[0]->target, probe);
    EXPECT_EQ(probe->asked, (Strings{"item Key in hand Key", "item Rope in hand Rope"}))
        << "bar order, each put in hand (not shuffled)";
    ExpectNoTrace(world, nullptr);
}

// --- Items on objects ---

TEST(HsSearchItems, ABoxReadyForAnItemIsReportedWithoutSimulatingTheDrop) {
    SHintWorldOptions options = Bare();
    options.extra = [](SHintWorldFiles& files) {
        AddSocket(files);
        EXPECT_TRUE(files.a.Add<zk::CItem>("Key", files.aScene));
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto key = world.In<zk::CItem>("Key");
    auto socket = world.In<zk::CItemBox>("Socket");
    ASSERT_TRUE(socket && world.Stock(key));
    HintList found;
    ASSERT_TRUE(world.Search(found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::UseItemOnObject);
    EXPECT_EQ(found[0]->object, socket);
    EXPECT_EQ(found[0]->target, socket);
    EXPECT_EQ(found[0]->item, key);
    EXPECT_FALSE(socket->GetInsertedItem()) << "nothing went into the box";
    EXPECT_TRUE(world.inventory->HoldsItem(key));
    EXPECT_EQ(key->GetObjectState(), zk::EItemObjectState::InInventory);
    ExpectNoTrace(world, nullptr);

    // A box that holds its right item is no candidate.
    world.inventory->SetItemInHand(key);
    ASSERT_TRUE(socket->InsertItemToBox(key, false));
    world.inventory->SetItemInHand(nullptr);
    found.clear();
    EXPECT_FALSE(world.Search(found));
}

TEST(HsSearchItems, OnlyUsableItemsAreTriedOnObjects) {
    // Collectable items in the bar (state 1) and out of it, and a static
    // item: the socket takes any item named Key*.
    struct SRow {
        const char* name;
        bool collectable;
        zk::EItemObjectState state;
        bool proposed;
    };
    const std::vector<SRow> rows = {
        {"collectable in the bar", true, zk::EItemObjectState::InInventory, true},
        {"collectable taken out", true, zk::EItemObjectState::TakenOut, false},
        {"collectable on the map", true, zk::EItemObjectState::OnMap, false},
        {"static, on the map", false, zk::EItemObjectState::OnMap, true},
        {"static, taken out", false, zk::EItemObjectState::TakenOut, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        SHintWorldOptions options = Bare();
        options.extra = [&row](SHintWorldFiles& files) {
            AddSocket(files);
            auto key = files.a.Add<zk::CItem>("KeyPart", files.aScene);
            ASSERT_TRUE(key);
            key->m_Collectable = row.collectable;
            // A static item reaches the list through the object that gives it.
            if (!row.collectable) {
                auto object = projecttest::AddPlaced<zk::CItemObject>(files.a, "KeyPartObject", files.aScene,
                                                                      {600, 400}, {50, 50});
                ASSERT_TRUE(object);
                EXPECT_TRUE(hintworld::LinkField(object->GetObjectSelf(), "Item reference", key->GetObjectSelf()));
            }
        };
        HintWorld world(options);
        ASSERT_TRUE(world.Ready());
        auto key = world.In<zk::CItem>("KeyPart");
        ASSERT_TRUE(key);
        if (row.collectable) ASSERT_TRUE(world.Stock(key));
        key->SetObjectState(row.state);
        HintList found;
        EXPECT_EQ(world.Search(found), row.proposed);
        EXPECT_EQ(Describe(found), row.proposed ? Strings{"2:Socket"} : Strings{});
        EXPECT_EQ(key->GetObjectState(), row.state);
        ExpectNoTrace(world, nullptr);
    }
}

TEST(HsSearchItems, TheItemUseQueryJudgesOneItemInStateOneOrTwo) {
    SHintWorldOptions options = Bare();
    options.extra = [](SHintWorldFiles& files) {
        AddSocket(files);
        EXPECT_TRUE(files.a.Add<zk::CItem>("Key", files.aScene));
        EXPECT_TRUE(files.a.Add<zk::CItem>("Rope", files.aScene));
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto key = world.In<zk::CItem>("Key");
    auto rope = world.In<zk::CItem>("Rope");
    ASSERT_TRUE(world.Stock(key) && world.Stock(rope));
    world.inventory->SetItemInHand(rope);
    struct SRow {
        const char* name;
        std::shared_ptr<zk::CItem> item;
        zk::EItemObjectState state;
        bool useful;
    };
    const std::vector<SRow> rows = {
        {"the key in the bar", key, zk::EItemObjectState::InInventory, true},
        {"the key taken out", key, zk::EItemObjectState::TakenOut, true},
        {"the key on the map", key, zk::EItemObjectState::OnMap, false},
        {"the rope fits nothing", rope, zk::EItemObjectState::InInventory, false},
        {"no item", nullptr, zk::EItemObjectState::InInventory, false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.item) row.item->SetObjectState(row.state);
        EXPECT_EQ(world.Logic()->SearchItemUseHint(world.RootA(), row.item), row.useful);
        if (row.item) EXPECT_EQ(row.item->GetObjectState(), row.state) << "the state is put back";
        EXPECT_FALSE(world.Logic()->IsShuffling());
        ExpectNoTrace(world, rope);
    }
}

// --- Glimmering's query ---

TEST(HsSearchCheck, CheckHintForNamesTheGivenObjectsThatAreTargetsAndNeverShuffles) {
    SHintWorldOptions options;
    options.extra = [](SHintWorldFiles& files) {
        AddProbe(files);
        hintworld::AddSecondLever(files);
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto probe = world.In<CHsProbeHook>("Probe");
    ASSERT_TRUE(probe);
    probe->useAnswer = true;
    const std::vector<std::shared_ptr<zk::CHierarchyObject>> objects = {
        world.In<zk::CHierarchyObject>("Gate"),      world.In<zk::CHierarchyObject>("Lever2"),
        world.In<zk::CHierarchyObject>("KeyObject"), world.In<zk::CHierarchyObject>("Lever"),
        world.In<zk::CHierarchyObject>("Probe"),     nullptr};
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    EXPECT_TRUE(world.Logic()->CheckHintFor(objects, relevant));
    Strings names;
    for (const auto& object : relevant) names.push_back(object->GetName());
    // Collect-all: the use step finds both levers in the given order, then
    // the hook of priority 4.
    EXPECT_EQ(names, (Strings{"Lever2", "Lever", "Probe"}));
    EXPECT_FALSE(world.Logic()->IsShuffling());
    ExpectNoTrace(world, nullptr);

    relevant.clear();
    EXPECT_FALSE(world.Logic()->CheckHintFor({world.In<zk::CHierarchyObject>("Gate")}, relevant));
    EXPECT_TRUE(relevant.empty());
}

TEST(HsSearchCheck, WithShuffleOnEitherLeverMayBeReportedAndOffAlwaysTheFirst) {
    SHintWorldOptions options;
    options.closeup = false;
    options.extra = hintworld::AddSecondLever;
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    std::set<std::string> shuffled, ordered;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        zk::SRand(seed);
        HintList found;
        ASSERT_TRUE(world.Search(found, true));
        EXPECT_TRUE(world.Logic()->IsShuffling());
        shuffled.insert(Describe(found).at(0));
        found.clear();
        ASSERT_TRUE(world.Search(found, false));
        ordered.insert(Describe(found).at(0));
    }
    EXPECT_EQ(shuffled, (std::set<std::string>{"1:Lever", "1:Lever2"}));
    EXPECT_EQ(ordered, std::set<std::string>{"1:Lever"});
}

// --- The open zoom and the map ---

TEST(HsSearchZoom, AnOpenZoomWithoutHintsGivesOneCloseZoomRecordOrTheMapWhenTheStepIsOff) {
    struct SRow {
        const char* name;
        bool stepOff;
        bool map;
        Strings records;
    };
    const std::vector<SRow> rows = {
        {"close-zoom step on", false, true, {"8:-"}},
        {"close-zoom step off: the map step", true, true, {"9:-"}},
        {"close-zoom step off, no map", true, false, {}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        SHintWorldOptions options = Bare();
        options.map = row.map;
        options.extra = [](SHintWorldFiles& files) {
            auto empty = projecttest::AddPlaced<zk::CZoomContent>(files.a, "Empty", files.aScene, {0, 0}, {400, 300});
            ASSERT_TRUE(empty);
            empty->SetVisible(false);
        };
        HintWorld world(options);
        ASSERT_TRUE(world.Ready());
        world.OpenZoom("Empty");
        world.Logic()->SetCloseZoomStepOff(row.stepOff);
        zk::TestSupport::LogCapture log;
        HintList found;
        EXPECT_EQ(world.Search(found), !row.records.empty());
        EXPECT_EQ(Describe(found), row.records);
        if (row.records == Strings{"8:-"}) EXPECT_EQ(log.Messages('m'), Strings{"Found Hint On Close zoom: Empty"});
        if (row.records == Strings{"9:-"}) EXPECT_EQ(found[0]->gameMap, world.In<zk::CGameMap>("Map"));
        world.Logic()->SetCloseZoomStepOff(false);
        EXPECT_TRUE(world.CloseZoom());
    }
}

TEST(HsSearchMap, TheMapStepComesOnlyWhenNothingElseWasFoundAndIsNotSkipped) {
    struct SRow {
        const char* name;
        bool lever;
        bool skip;
        Strings records;
    };
    const std::vector<SRow> rows = {
        {"nothing else", false, false, {"9:-"}},
        {"nothing else, skipped", false, true, {}},
        {"the lever first", true, false, {"1:Lever"}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        SHintWorldOptions options = Bare();
        options.lever = row.lever;
        options.map = true;
        HintWorld world(options);
        ASSERT_TRUE(world.Ready());
        zk::TestSupport::LogCapture log;
        HintList found;
        EXPECT_EQ(world.Search(found, false, row.skip), !row.records.empty());
        EXPECT_EQ(Describe(found), row.records);
        if (row.records == Strings{"9:-"}) {
            EXPECT_EQ(found[0]->gameMap, world.In<zk::CGameMap>("Map"));
            EXPECT_TRUE(log.Messages('m').empty()) << "the map step writes no line";
        }
    }
}

class CHsMapEffects : public zk::IMapHintEffects {
public:
    void PlayHintEffect(const std::vector<std::shared_ptr<zk::CWidget>>& targets) override {
        for (const auto& target : targets) played.push_back(target ? target->GetName() : "-");
    }
    Strings played;
};

TEST(HsSearchMap, TheMapsParticipantAnswersTheMapStepAndShowsTheMapsPartOfTheHint) {
    SHintWorldOptions options = Bare();
    options.map = true;
    options.extra = [](SHintWorldFiles& files) {
        auto button =
            projecttest::AddPlaced<zk::CWidget>(files.hud, "ShowMapButton", files.hudScene, {900, 20}, {100, 60});
        auto map = projecttest::FindAs<zk::CGameMap>(files.hud.Get(), "Map");
        ASSERT_TRUE(button && map);
        map->m_ShowMapButton = button;
    };
    HintWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto map = world.In<zk::CGameMap>("Map");
    ASSERT_TRUE(map);
    std::shared_ptr<zk::CHierarchyObject> answered;
    EXPECT_TRUE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
        return participant.FindMapHint(*world.game.project, world.HierarchyA(), answered);
    }));
    EXPECT_EQ(answered, map);
    EXPECT_FALSE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
        return participant.FindMapHint(*world.game.project, world.HierarchyB(), answered);
    })) << "B has no map";

    CHsMapEffects effects;
    EXPECT_TRUE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
        return participant.ShowMapHint(*world.game.project, map, effects);
    }));
    EXPECT_EQ(effects.played, Strings{"ShowMapButton"}) << "a hidden map points at its button";
    EXPECT_FALSE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
        return participant.ShowMapHint(*world.game.project, world.In<zk::CHierarchyObject>("Hud"), effects);
    })) << "no map";

    map->m_UseHints = false;
    EXPECT_FALSE(zk::CProjectParticipants::Any([&](zk::CProjectParticipant& participant) {
        return participant.FindMapHint(*world.game.project, world.HierarchyA(), answered);
    })) << "a map that uses no hints";
}

}  // namespace
}  // namespace hstest
