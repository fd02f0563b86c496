// The choice of hidden-object items on real map files through the real
// project: the old logic's difficulty mix (wanted numbers, the excess of
// class 0, the counters of the assigned items, siblings by display name),
// its error lines, the seeded random order and the free pool of both
// logics; and the instance's item collections: roots with and without zoom
// roots, the owner and kind tests, the claiming of own and required items,
// the random item to find and the random pick.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using ItemChoiceNames = std::vector<std::string>;

// An item of the scene: its object name, its dictionary key (empty: its
// own key, so that every item has a name of its own), its "Item difficulty",
// whether the search instance owns it already.
struct SChoiceItem {
    std::string name;
    std::string key;
    int difficulty = 0;
    bool owned = false;
};
using ChoiceItems = std::vector<SChoiceItem>;

// count free items named prefix0, prefix1 ... of one difficulty.
ChoiceItems ChoicePool(const std::string& prefix, int count, int difficulty) {
    ChoiceItems items;
    for (int i = 0; i < count; ++i) items.push_back({prefix + std::to_string(i), "", difficulty, false});
    return items;
}
ChoiceItems operator+(ChoiceItems a, const ChoiceItems& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string ChoiceKey(const SChoiceItem& item) { return item.key.empty() ? "HO_" + item.name : item.key; }

// The location "Level1": the scene "Level1Scene" with the full-screen
// inventory "HOInventory" and the instance "Search" (its required count and
// random order as given), then the items under the scene in list order. The
// dictionary gives every key its text.
struct SChoiceScene {
    ChoiceItems items;
    int required = 100;
    bool randomOrder = false;
    bool useOldLogic = true;
};

MapGame::Layout ChoiceLayout(const SChoiceScene& scene) {
    return [scene](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        ZarnelTest::DictionaryRows rows;
        FileBuilder map;
        auto root = map.Add<zk::CNonWideScene2D>("Level1Scene");
        map.Add<zk::CHOInventory>("HOInventory", root)->m_UseOldLogic = scene.useOldLogic;
        auto search = map.Add<zk::CHOInstance>("Search", root);
        search->m_RequiredItemsCount = scene.required;
        search->m_HORandomOrder = scene.randomOrder;
        for (const SChoiceItem& written : scene.items) {
            auto item = map.Add<zk::CHOItem>(written.name, root);
            item->m_ItemName = ChoiceKey(written);
            item->m_ItemDifficulty = written.difficulty;
            if (written.owned) item->m_InstanceOwner = search;
            rows.emplace_back(ChoiceKey(written), "Text of " + ChoiceKey(written));
        }
        map.Save(layout.folder, "level1.morlmap", true);
        ZarnelTest::WriteFileBytes(layout.folder + "/text.xml", ZarnelTest::DictionaryWorkbook(rows));
    };
}

// Every field of the scene comes back from the map file.
::testing::AssertionResult EnterChoiceScene(MapGame& game) { return game.Enter("Level1"); }

ItemChoiceNames NamesOf(const std::vector<std::shared_ptr<zk::CHOItemBase>>& items) {
    ItemChoiceNames names;
    for (const auto& item : items) names.push_back(item ? item->GetName() : "(none)");
    return names;
}

// The old logic's choice for "Search", by object names.
ItemChoiceNames OldLogicChoice(MapGame& game) {
    auto inventory = game.In<zk::CHOInventory>("HOInventory");
    auto search = game.In<zk::CHOInstance>("Search");
    if (!inventory || !search || !inventory->GetItemFindLogic()) return {"(no scene)"};
    std::vector<std::weak_ptr<zk::CHOItemBase>> chosen;
    inventory->GetItemFindLogic()->AssignInstanceItems(search, chosen);
    std::vector<std::shared_ptr<zk::CHOItemBase>> items;
    for (const auto& entry : chosen) items.push_back(entry.lock());
    return NamesOf(items);
}

ItemChoiceNames Names(std::initializer_list<const char*> names) { return ItemChoiceNames(names.begin(), names.end()); }

constexpr const char* kChoiceErrorFormat = "Required HO objects in HO scene: %d, objects available: %d";
std::string ChoiceError(int wanted, int available) {
    char text[128];
    std::snprintf(text, sizeof text, kChoiceErrorFormat, wanted, available);
    return text;
}

// One row of the old logic's choice: the scene's items and required
// count, the names chosen, in order, and the error line (none when empty).
struct SChoiceRow {
    const char* name;
    ChoiceItems items;
    int required;
    ItemChoiceNames chosen;
    std::string error;
};

void ExpectChoiceRows(const std::vector<SChoiceRow>& rows) {
    for (const SChoiceRow& row : rows) {
        SCOPED_TRACE(row.name);
        const SChoiceScene scene{row.items, row.required};
        MapGame game(ChoiceLayout(scene));
        ASSERT_TRUE(EnterChoiceScene(game));
        LogCapture log;
        EXPECT_EQ(OldLogicChoice(game), row.chosen);
        EXPECT_EQ(log.Messages('e'), row.error.empty() ? ItemChoiceNames{} : ItemChoiceNames{row.error});
    }
}

TEST(HOItemChoice, TheOldLogicMixesTheDifficultyClasses) {
    const ChoiceItems plenty = ChoicePool("Z", 12, 0) + ChoicePool("O", 3, 1) + ChoicePool("T", 2, 2);
    ExpectChoiceRows({
        // t = 10: w1 = 2, w2 = 1, the rest from class 0, each from the front.
        {"t = 10", plenty, 10, Names({"Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "O0", "O1", "T0"}), ""},
        {"t = 7", plenty, 7, Names({"Z0", "Z1", "Z2", "Z3", "Z4", "O0", "T0"}), ""},
        {"t = 4", plenty, 4, Names({"Z0", "Z1", "Z2", "O0"}), ""},
        // Two assigned items make t = 10; the class-1 one counts against w1.
        {"assigned items count", ChoiceItems{{"A", "", 1, true}, {"B", "", 0, true}} + plenty, 10,
         Names({"A", "B", "Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "O0", "T0"}), ""},
        // Class 0 short by 3: class 1, class 2, class 1.
        {"excess of 3", ChoicePool("Z", 4, 0) + ChoicePool("O", 5, 1) + ChoicePool("T", 5, 2), 10,
         Names({"Z0", "Z1", "Z2", "Z3", "O0", "O1", "O2", "O3", "T0", "T1"}), ""},
        // Short by 2: class 2, then class 1.
        {"excess of 2", ChoicePool("Z", 5, 0) + ChoicePool("O", 5, 1) + ChoicePool("T", 5, 2), 10,
         Names({"Z0", "Z1", "Z2", "Z3", "Z4", "O0", "O1", "O2", "T0", "T1"}), ""},
        // Class 2 full: the even share goes to class 1 as well.
        {"class 2 without room", ChoicePool("Z", 5, 0) + ChoicePool("O", 5, 1) + ChoicePool("T", 1, 2), 10,
         Names({"Z0", "Z1", "Z2", "Z3", "Z4", "O0", "O1", "O2", "O3", "T0"}), ""},
        // Difficulty 5 is class 2.
        {"difficulty 5 in class 2", ChoicePool("Z", 12, 0) + ChoicePool("O", 3, 1) + ChoicePool("F", 1, 5), 10,
         Names({"Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "O0", "O1", "F0"}), ""},
        // An assigned item of difficulty 5 is not counted against w2 ...
        {"assigned difficulty 5 uncounted", ChoiceItems{{"FA", "", 5, true}} + plenty, 10,
         Names({"FA", "Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "O0", "O1", "T0"}), ""},
        // ... one of difficulty 2 is.
        {"assigned difficulty 2 counted", ChoiceItems{{"TA", "", 2, true}} + plenty, 10,
         Names({"TA", "Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "O0", "O1"}), ""},
    });
}

TEST(HOItemChoice, ItemsSharingADisplayNameAreOneEntryAndTravelTogether) {
    ExpectChoiceRows({
        // The picked cup brings both other cups (from the pool's end); they
        // use up the wanted numbers of their classes, and the two further
        // picks fall back to the classes that still have items.
        {"a picked item's siblings",
         ChoiceItems{{"Z0", "HO_CUP", 0},
                     {"Z1", "", 0},
                     {"Z2", "", 0},
                     {"Zcup", "HO_CUP", 0},
                     {"O0", "", 1},
                     {"Ocup", "HO_CUP", 1}},
         3, Names({"Z0", "Ocup", "Zcup", "O0", "Z1"}), ""},
        // An assigned cup takes its free sibling first, and the sibling's
        // class 1 counts against w1.
        {"an assigned item's siblings",
         ChoiceItems{{"A", "HO_CUP", 0, true}} + ChoicePool("Z", 3, 0) + ChoicePool("O", 1, 1) +
             ChoiceItems{{"Ocup", "HO_CUP", 1}},
         3, Names({"A", "Ocup", "Z0", "Z1"}), ""},
        // Two assigned cups are one entry: two more entries are wanted.
        {"two assigned items of one name",
         ChoiceItems{{"A", "HO_CUP", 0, true}, {"B", "HO_CUP", 0, true}} + ChoicePool("Z", 3, 0) +
             ChoicePool("O", 2, 1),
         3, Names({"A", "B", "Z0", "O0"}), ""},
        // Siblings empty the pool before the second pick: the picks made
        // are reported.
        {"siblings empty the pool", ChoiceItems{{"Z0", "HO_CUP", 0}, {"Z1", "HO_CUP", 0}}, 2, Names({"Z0", "Z1"}),
         ChoiceError(2, 1)},
    });
}

TEST(HOItemChoice, RequiredCountsAndShortPoolsAreHandled) {
    const ChoiceItems assigned = {{"A", "", 0, true}, {"B", "", 1, true}, {"C", "", 0, true}, {"D", "", 2, true}};
    ExpectChoiceRows({
        {"required 0", assigned + ChoicePool("Z", 3, 0), 0, Names({"A", "B", "C", "D"}), ""},
        {"required negative", assigned + ChoicePool("Z", 3, 0), -5, Names({"A", "B", "C", "D"}), ""},
        {"required 0 without items", ChoicePool("Z", 3, 0), 0, Names({}), ""},
        {"assigned beyond the count", assigned + ChoicePool("Z", 3, 0), 2, Names({"A", "B", "C", "D"}), ""},
        // Too small a pool: the error, then the choice from what there is
        // (t = 3: one of class 1).
        {"too small a pool", ChoicePool("Z", 2, 0) + ChoicePool("O", 1, 1), 10, Names({"Z0", "Z1", "O0"}),
         ChoiceError(10, 3)},
        {"no free item at all", ChoiceItems{{"A", "", 0, true}}, 3, Names({"A"}), ChoiceError(2, 0)},
    });
}

TEST(HOItemChoice, TheSameSeedGivesTheSameRandomChoice) {
    SChoiceScene scene{ChoicePool("Z", 10, 0) + ChoicePool("O", 6, 1) + ChoicePool("T", 6, 2), 6, true};
    MapGame game(ChoiceLayout(scene));
    ASSERT_TRUE(EnterChoiceScene(game));
    std::set<ItemChoiceNames> choices;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        zk::SRand(seed);
        const ItemChoiceNames first = OldLogicChoice(game);
        zk::SRand(seed);
        EXPECT_EQ(OldLogicChoice(game), first) << seed;
        ASSERT_EQ(first.size(), 6u);
        // The mix holds in random order too: w1 = 1, w2 = 1 of t = 6.
        EXPECT_EQ(first[4].substr(0, 1), "O");
        EXPECT_EQ(first[5].substr(0, 1), "T");
        choices.insert(first);
    }
    EXPECT_GT(choices.size(), 1u) << "random order draws from the engine's random source";
    EXPECT_EQ(choices.count(Names({"Z0", "Z1", "Z2", "Z3", "O0", "T0"})), 0u) << "not the front of each class";
}

// The scene of the collections: "Level1Scene" with the inventory, the
// instances "Search" and "Other" and items; the zoom content "Zoom" and the
// panel "Outside" beside it under the map's root, each with items.
struct SCollectionScene {
    bool zoomRoots = false;
    bool sceneRoot = true;
    bool useOldLogic = true;
    // "HO zoom" of "Zoom" as the file keeps it.
    bool hoZoom = false;
};

MapGame::Layout CollectionLayout(const SCollectionScene& scene) {
    return [scene](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        FileBuilder map;
        auto level = map.Add<zk::CNonWideScene2D>("Level1Scene");
        map.Add<zk::CHOInventory>("HOInventory", level)->m_UseOldLogic = scene.useOldLogic;
        auto search = map.Add<zk::CHOInstance>("Search", level);
        auto other = map.Add<zk::CHOInstance>("Other", level);
        auto zoom = map.Add<zk::CZoomContent>("Zoom");
        zoom->m_HOZoom = scene.hoZoom;
        auto outside = map.Add<zk::CPanel>("Outside");
        if (scene.sceneRoot) search->m_HOSceneRoot = level;
        if (scene.zoomRoots) search->m_ZoomRoots.emplace_back(zoom);
        const struct {
            const char* name;
            zk::HierarchyObjectPtr parent;
            std::shared_ptr<zk::CHOInstance> owner;
            const char* key;
            uint32_t bits;
        } items[] = {
            {"SceneMine", level, search, "HO_CUP", zk::CHOItemBase::kItemActiveBit},
            {"SceneFree", level, nullptr, "HO_CUP", 0},
            {"SceneOther", level, other, "HO_PEN", 0},
            {"SceneFree2", level, nullptr, "HO_KEY", 0},
            {"ZoomMine", zoom, search, "HO_HAT", zk::CHOItemBase::kItemActiveBit},
            {"ZoomFound", zoom, search, "HO_BAG", zk::CHOItemBase::kItemFoundBit},
            {"ZoomFree", zoom, nullptr, "HO_BOX", 0},
            {"OutsideMine", outside, search, "HO_MAP", 0},
            {"OutsideFree", outside, nullptr, "HO_PEN", 0},
        };
        for (const auto& written : items) {
            auto item = map.Add<zk::CHOItem>(written.name, written.parent);
            item->m_ItemName = written.key;
            if (written.owner) item->m_InstanceOwner = written.owner;
            item->SetBoolFields(item->GetBoolFields() | written.bits);
        }
        map.Add<zk::CFrogItem>("FrogPiece", level)->m_InstanceOwner = search;
        map.Save(layout.folder, "level1.morlmap", true);
        ZarnelTest::WriteFileBytes(layout.folder + "/text.xml", ZarnelTest::DictionaryWorkbook({{"HO_CUP", "Cup"},
                                                                                                {"HO_PEN", "Pen"},
                                                                                                {"HO_KEY", "Key"},
                                                                                                {"HO_HAT", "Hat"},
                                                                                                {"HO_BAG", "Bag"},
                                                                                                {"HO_BOX", "Box"},
                                                                                                {"HO_MAP", "Map"}}));
    };
}

// As RestoreChoiceFields: the roots and the inventory's logic, set again.
void RestoreCollectionFields(MapGame& game, const SCollectionScene& scene) {
    auto search = game.In<zk::CHOInstance>("Search");
    auto inventory = game.In<zk::CHOInventory>("HOInventory");
    if (!search || !inventory) return;
    inventory->m_UseOldLogic = scene.useOldLogic;
    search->m_HOSceneRoot = nullptr;
    if (scene.sceneRoot) search->m_HOSceneRoot = game.In<zk::CHierarchyObject>("Level1Scene");
    search->m_ZoomRoots.clear();
    if (scene.zoomRoots) search->m_ZoomRoots.emplace_back(game.In<zk::CZoomContent>("Zoom"));
}

::testing::AssertionResult EnterCollectionScene(MapGame& game, const SCollectionScene& scene) {
    ::testing::AssertionResult entered = game.Enter("Level1");
    if (entered) RestoreCollectionFields(game, scene);
    return entered;
}

TEST(HOInstanceItems, TheRootsAreTheLocationOrTheSceneRootAndTheZoomRoots) {
    const struct {
        const char* name;
        SCollectionScene scene;
        ItemChoiceNames mine;
        ItemChoiceNames all;
        bool zoomMarked;
    } rows[] = {
        // The zoom is marked in the file: its items are not a mini zoom's.
        {"no zoom roots: the whole location",
         {false, true, true, true},
         Names({"SceneMine", "ZoomMine", "ZoomFound", "OutsideMine"}),
         Names({"SceneMine", "SceneFree", "SceneOther", "SceneFree2", "ZoomMine", "ZoomFound", "ZoomFree",
                "OutsideMine", "OutsideFree"}),
         true},
        {"zoom roots: the scene root and the zooms",
         {true, true},
         Names({"SceneMine", "ZoomMine", "ZoomFound"}),
         Names({"SceneMine", "SceneFree", "SceneOther", "SceneFree2", "ZoomMine", "ZoomFound", "ZoomFree"}),
         true},
        {"zoom roots without a scene root",
         {true, false},
         Names({"ZoomMine", "ZoomFound"}),
         Names({"ZoomMine", "ZoomFound", "ZoomFree"}),
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(CollectionLayout(row.scene));
        ASSERT_TRUE(EnterCollectionScene(game, row.scene));
        auto search = game.In<zk::CHOInstance>("Search");
        auto zoom = game.In<zk::CZoomContent>("Zoom");
        ASSERT_TRUE(search && zoom);
        EXPECT_EQ(zoom->IsHOZoom(), row.scene.hoZoom);
        std::vector<std::shared_ptr<zk::CHOItemBase>> mine;
        search->FindHoItems(mine);
        EXPECT_EQ(NamesOf(mine), row.mine);
        EXPECT_EQ(zoom->IsHOZoom(), row.zoomMarked) << "a zoom that holds a root is a hidden-object zoom";
        std::vector<std::shared_ptr<zk::CHOItemBase>> all;
        search->FindAllHoItems(all);
        EXPECT_EQ(NamesOf(all), row.all);
    }
}

TEST(HOInstanceItems, AnItemMatchesTheInstanceOfItsKind) {
    MapGame game(CollectionLayout({}));
    ASSERT_TRUE(EnterCollectionScene(game, {}));
    auto search = game.In<zk::CHOInstance>("Search");
    auto plain = game.In<zk::CHOItemBase>("SceneMine");
    auto frog = game.In<zk::CHOItemBase>("FrogPiece");
    ASSERT_TRUE(search && plain && frog);
    const struct {
        const char* name;
        bool mini, frogInstance, superFrog;
        bool plainMatches, frogMatches;
    } rows[] = {
        {"standard", false, false, false, true, false},
        {"mini", true, false, false, false, false},
        // A frog piece needs its element with the instance's order number.
        {"frog", false, true, false, false, false},
        {"super frog", false, false, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        search->m_MiniHOInstance = row.mini;
        search->m_FrogInstance = row.frogInstance;
        search->m_SuperFrog = row.superFrog;
        EXPECT_EQ(search->DoesItemMatch(plain), row.plainMatches);
        EXPECT_EQ(search->DoesItemMatch(frog), row.frogMatches);
        EXPECT_FALSE(search->DoesItemMatch(nullptr));
    }
}

// "Search" with two child items, a required item without owner and one
// owned by "Other"; optionally an item elsewhere, or a required one, that
// "Search" owns already.
enum class EClaimStart { OwnsNothing, OwnsAnItem, OwnsARequiredItem };

MapGame::Layout ClaimLayout(EClaimStart start) {
    return [start](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        FileBuilder map;
        auto level = map.Add<zk::CNonWideScene2D>("Level1Scene");
        map.Add<zk::CHOInventory>("HOInventory", level);
        auto search = map.Add<zk::CHOInstance>("Search", level);
        auto other = map.Add<zk::CHOInstance>("Other", level);
        for (const char* name : {"Child1", "Child2"}) map.Add<zk::CHOItem>(name, search)->m_ItemName = name;
        auto required = map.Add<zk::CHOItem>("Required", level);
        auto taken = map.Add<zk::CHOItem>("Taken", level);
        taken->m_InstanceOwner = other;
        search->m_RequiredItems.emplace_back(required);
        search->m_RequiredItems.emplace_back(taken);
        if (start == EClaimStart::OwnsAnItem) map.Add<zk::CHOItem>("Kept", level)->m_InstanceOwner = search;
        if (start == EClaimStart::OwnsARequiredItem) {
            auto kept = map.Add<zk::CHOItem>("Kept", level);
            kept->m_InstanceOwner = search;
            search->m_RequiredItems.emplace_back(kept);
        }
        map.Save(layout.folder, "level1.morlmap", true);
    };
}

// As RestoreChoiceFields: "Required items", set again.
::testing::AssertionResult EnterClaimScene(MapGame& game, EClaimStart start) {
    ::testing::AssertionResult entered = game.Enter("Level1");
    auto search = game.In<zk::CHOInstance>("Search");
    if (!entered || !search) return entered;
    search->m_RequiredItems.clear();
    search->m_RequiredItems.emplace_back(game.In<zk::CHOItemBase>("Required"));
    search->m_RequiredItems.emplace_back(game.In<zk::CHOItemBase>("Taken"));
    if (start == EClaimStart::OwnsARequiredItem) search->m_RequiredItems.emplace_back(game.In<zk::CHOItemBase>("Kept"));
    return entered;
}

std::string OwnerName(MapGame& game, const std::string& item) {
    auto found = game.In<zk::CHOItemBase>(item);
    auto owner = found ? found->GetInstanceOwner() : nullptr;
    return owner ? owner->GetName() : "(none)";
}

TEST(HOInstanceItems, ClaimingOwnItemsLeavesAnInstanceThatOwnsOneAlone) {
    const struct {
        const char* name;
        EClaimStart start;
        const char* children;
        const char* required;
    } rows[] = {
        {"owns nothing: children and free required items", EClaimStart::OwnsNothing, "Search", "Search"},
        {"owns an item of its hierarchy", EClaimStart::OwnsAnItem, "(none)", "(none)"},
        {"owns a required item", EClaimStart::OwnsARequiredItem, "(none)", "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(ClaimLayout(row.start));
        ASSERT_TRUE(EnterClaimScene(game, row.start));
        auto search = game.In<zk::CHOInstance>("Search");
        ASSERT_TRUE(search);
        search->ClaimOwnItems();
        EXPECT_EQ(OwnerName(game, "Child1"), row.children);
        EXPECT_EQ(OwnerName(game, "Child2"), row.children);
        EXPECT_EQ(OwnerName(game, "Required"), row.required);
        EXPECT_EQ(OwnerName(game, "Taken"), "Other") << "an item of another instance stays there";
    }
}

TEST(HOInstanceItems, ClaimingRequiredItemsTakesThemFromAnyOwner) {
    MapGame game(ClaimLayout(EClaimStart::OwnsNothing));
    ASSERT_TRUE(EnterClaimScene(game, EClaimStart::OwnsNothing));
    auto search = game.In<zk::CHOInstance>("Search");
    ASSERT_TRUE(search);
    search->ClaimRequiredItems();
    EXPECT_EQ(OwnerName(game, "Required"), "Search");
    EXPECT_EQ(OwnerName(game, "Taken"), "Search");
    EXPECT_EQ(OwnerName(game, "Child1"), "(none)") << "children are not required items";
    // The collections claim the required items first.
    auto other = game.In<zk::CHOInstance>("Other");
    game.In<zk::CHOItemBase>("Taken")->SetInstanceOwner(other);
    std::vector<std::shared_ptr<zk::CHOItemBase>> mine;
    search->FindHoItems(mine);
    EXPECT_EQ(NamesOf(mine), Names({"Required", "Taken"}));
}

// Every item the choice returns over twenty seeds, "(none)" for an empty
// choice.
std::set<std::string> ChoicesOverSeeds(const std::function<std::shared_ptr<zk::CHOItemBase>()>& choose) {
    std::set<std::string> seen;
    // Spread seeds: the first value after a small seed is always small.
    for (uint32_t i = 1; i <= 20; ++i) {
        zk::SRand(i * 2654435761u);
        const std::shared_ptr<zk::CHOItemBase> item = choose();
        seen.insert(item ? item->GetName() : "(none)");
    }
    return seen;
}

TEST(HOInstanceItems, ARandomItemToFindIsAnUnfoundItemOfTheTarget) {
    const SCollectionScene withZooms{true, true};
    MapGame game(CollectionLayout(withZooms));
    ASSERT_TRUE(EnterCollectionScene(game, withZooms));
    auto search = game.In<zk::CHOInstance>("Search");
    auto zoom = game.In<zk::CZoomContent>("Zoom");
    ASSERT_TRUE(search && zoom);
    zk::CHierarchyObject* rootObject = zk::CHierarchyObject::From(game.Current()->GetRoot());
    ASSERT_TRUE(rootObject);
    std::shared_ptr<zk::CHierarchyObject> root = zk::rtti_pointer_cast<zk::CHierarchyObject>(rootObject->GetSelf());
    std::shared_ptr<zk::CHierarchyObject> scene = game.In<zk::CHierarchyObject>("Level1Scene");
    const struct {
        const char* name;
        bool onlyActive;
        std::shared_ptr<zk::CHierarchyObject> target;
        std::set<std::string> chosen;
    } rows[] = {
        {"any unfound item", false, nullptr, {"SceneMine", "ZoomMine"}},
        {"the zoom's items", false, zoom, {"ZoomMine"}},
        {"the items outside all zooms", false, root, {"SceneMine"}},
        {"an object that is neither", false, scene, {"(none)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChoicesOverSeeds([&] { return search->ChooseRandomItemToFind(row.onlyActive, row.target, false); }),
                  row.chosen);
    }
    // Only active items: "SceneMine" and "ZoomMine" carry the bit; clearing
    // it on one leaves the other.
    auto sceneMine = game.In<zk::CHOItemBase>("SceneMine");
    sceneMine->SetBoolFields(sceneMine->GetBoolFields() & ~zk::CHOItemBase::kItemActiveBit);
    EXPECT_EQ(ChoicesOverSeeds([&] { return search->ChooseRandomItemToFind(true, nullptr, false); }),
              std::set<std::string>{"ZoomMine"});
    EXPECT_EQ(ChoicesOverSeeds([&] { return search->ChooseRandomItemToFind(false, nullptr, false); }),
              (std::set<std::string>{"SceneMine", "ZoomMine"}));
    for (const char* name : {"SceneMine", "ZoomMine"}) {
        auto item = game.In<zk::CHOItemBase>(name);
        item->SetBoolFields(item->GetBoolFields() | zk::CHOItemBase::kItemFoundBit);
    }
    EXPECT_EQ(search->ChooseRandomItemToFind(false, nullptr, false), nullptr);
}

TEST(HOInstanceItems, OnScreenTheRandomItemIsOneInsideTheSceneView) {
    const SCollectionScene withZooms{true, true};
    MapGame game(CollectionLayout(withZooms));
    ASSERT_TRUE(EnterCollectionScene(game, withZooms));
    auto search = game.In<zk::CHOInstance>("Search");
    auto sceneMine = game.In<zk::CHOItemBase>("SceneMine");
    auto zoomMine = game.In<zk::CHOItemBase>("ZoomMine");
    ASSERT_TRUE(search && sceneMine && zoomMine && search->FindParentScene());
    const zk::SViewRect view = search->FindParentScene()->GetViewRect();
    sceneMine->SetPosition({view.Left + view.Width() + 500.0f, view.Top});
    zoomMine->SetPosition({view.Left + view.Width() / 2, view.Top + view.Height() / 2});
    EXPECT_EQ(ChoicesOverSeeds([&] { return search->ChooseRandomItemToFind(false, nullptr, true); }),
              std::set<std::string>{"ZoomMine"});
    // With neither on screen the plain random choice stands.
    zoomMine->SetPosition({view.Left - 500.0f, view.Top});
    EXPECT_EQ(ChoicesOverSeeds([&] { return search->ChooseRandomItemToFind(false, nullptr, true); }),
              (std::set<std::string>{"SceneMine", "ZoomMine"}));
}

TEST(HOInstanceItems, ARandomPickWithOneUnfoundItemLeftPicksIt) {
    const SCollectionScene withZooms{true, true};
    MapGame game(CollectionLayout(withZooms));
    ASSERT_TRUE(EnterCollectionScene(game, withZooms));
    auto search = game.In<zk::CHOInstance>("Search");
    auto zoomMine = game.In<zk::CHOItemBase>("ZoomMine");
    ASSERT_TRUE(search && zoomMine);
    auto sceneMine = game.In<zk::CHOItemBase>("SceneMine");
    sceneMine->SetBoolFields(sceneMine->GetBoolFields() | zk::CHOItemBase::kItemFoundBit);
    // Its own two items fill the list: the start takes no free item, which
    // it would own from then on.
    search->m_RequiredItemsCount = 2;
    search->StartHoGame();
    ASSERT_TRUE(zk::CHOInventory::GetActiveInventory()) << "the pick goes to the active inventory";
    zk::SRand(17);
    EXPECT_EQ(search->PickRandomItem(), zoomMine);
    EXPECT_TRUE(zoomMine->IsItemFound());
    EXPECT_EQ(search->PickRandomItem(), nullptr) << "nothing is left";
}

TEST(HOItemChoice, TheFreePoolOfEachLogic) {
    const struct {
        const char* name;
        bool useOldLogic;
        ItemChoiceNames pool;
    } rows[] = {
        // The old logic: the free items under the instance's roots.
        {"old logic", true, Names({"SceneFree", "SceneFree2", "ZoomFree"})},
        // Otherwise the whole hierarchy, without the names an instance uses
        // already ("Cup" of "SceneMine", "Pen" of "SceneOther").
        {"hierarchy-wide", false, Names({"SceneFree2", "ZoomFree"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SCollectionScene scene{true, true, row.useOldLogic, true};
        MapGame game(CollectionLayout(scene));
        ASSERT_TRUE(EnterCollectionScene(game, scene));
        auto search = game.In<zk::CHOInstance>("Search");
        auto inventory = game.In<zk::CHOInventory>("HOInventory");
        ASSERT_TRUE(search && inventory);
        zk::CHOItemFindLogic::ItemList pool;
        EXPECT_EQ(inventory->GetItemFindLogic()->CollectFreeItems(pool, search), static_cast<int>(row.pool.size()));
        EXPECT_EQ(NamesOf(pool), row.pool);
    }
}

TEST(HOItemChoice, AnEmptyOldChoiceIsNotKeptSoTheNextStartChoosesAgain) {
    const SChoiceScene scene{ChoiceItems{}, 3};
    MapGame game(ChoiceLayout(scene));
    ASSERT_TRUE(EnterChoiceScene(game));
    auto search = game.In<zk::CHOInstance>("Search");
    ASSERT_TRUE(search);
    search->StartHoGame();
    ASSERT_TRUE(search->IsActive());
    EXPECT_FALSE(search->m_ItemsAssigned);
    EXPECT_TRUE(search->m_ItemsToCollect.empty());
    EXPECT_FALSE(search->IsFinished(true)) << "a scene without items is not won by starting";
}

}  // namespace
}  // namespace projecttest
