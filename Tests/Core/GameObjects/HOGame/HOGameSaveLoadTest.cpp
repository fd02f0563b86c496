// HO games in saved games: a game saved while an instance runs, one item of
// it found, comes back from the project's game-content save in a project
// opened anew with its current instance and list, the instance's assigned
// items and flags, and each item's found mark, number, similarity link,
// list placement and links; entering its location fills the list again
// with the same items, starting the filled instance again does not choose
// its items anew, and the instance can be finished. A finished instance
// stays finished through the next save, and the game goes on with the next
// one.

#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hosavetest {
namespace {

using projecttest::AddHOGame;
using projecttest::AddHOItem;
using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::FindAs;
using HOSaveNames = std::vector<std::string>;

// The garden's findable things; the two candles share a name.
struct SHOSaveThing {
    const char* object;
    const char* name;
};
const SHOSaveThing kHOSaveThings[] = {
    {"Cup", "Cup"}, {"Key", "Key"}, {"Coin", "Coin"}, {"Candle", "Candle"}, {"SillCandle", "Candle"},
};

// What a save must keep of one item.
struct SHOSaveItemState {
    bool found = false;
    int32_t idx = -1;
    bool linkedToSim = false;
    zk::vec2 topLeft{0.0f, 0.0f};
    zk::vec2 bottomRight{0.0f, 0.0f};
    std::string game;
    std::string instance;
    friend bool operator==(const SHOSaveItemState& a, const SHOSaveItemState& b) {
        return a.found == b.found && a.idx == b.idx && a.linkedToSim == b.linkedToSim && a.topLeft.x == b.topLeft.x &&
               a.topLeft.y == b.topLeft.y && a.bottomRight.x == b.bottomRight.x && a.bottomRight.y == b.bottomRight.y &&
               a.game == b.game && a.instance == b.instance;
    }
};

struct SHOSaveInstanceState {
    HOSaveNames assigned;  // "(gone)" for a reference that does not resolve
    bool wasStarted = false;
    bool wasCompleted = false;
    friend bool operator==(const SHOSaveInstanceState&, const SHOSaveInstanceState&) = default;
};

// The game's saved state, by object name.
struct SHOSaveState {
    std::string currentInstance;
    std::string currentList;
    int32_t rows = 0;
    int32_t cols = 0;
    int32_t perInstance = 0;
    std::map<std::string, SHOSaveInstanceState> instances;
    std::map<std::string, SHOSaveItemState> items;
    friend bool operator==(const SHOSaveState&, const SHOSaveState&) = default;
};

std::string HOSaveNameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string();
}

// garden.morlmap: the scene with its HO list, the mechanics naming it, the
// game with two instances and one background holding the five things.
class HOSaveGarden {
public:
    HOSaveGarden() {
        FileBuilder garden;
        auto scene = garden.Add<zk::CNonWideScene2D>("Scene");
        auto list = AddPlaced<zk::CHOList>(garden, "List", scene, {0, 0}, {600, 120});
        auto mechanics = garden.Add<zk::CHOMechanics>("Mechanics", scene);
        mechanics->m_DefaultHOList = list;
        mechanics->m_MaxMultipleItemCount = 2;
        mechanics->m_EasyMaxElements = 5;
        mechanics->m_MaxElements = 5;
        auto game = AddHOGame(garden, "Game", scene, mechanics);
        garden.Add<zk::CHOGameInstance>("First", game);
        garden.Add<zk::CHOGameInstance>("Second", game);
        auto background = AddPlaced<zk::CHOBackground>(garden, "Back", scene, {0, 0}, {1024, 768});
        game->m_Backgrounds.emplace_back(background);
        float x = 40.0f;
        for (const SHOSaveThing& thing : kHOSaveThings) {
            AddHOItem(garden, thing.object, background, {x, 300.0f}, {64, 64}, thing.name);
            x += 160.0f;
        }
        garden.Save(content.world.Game(), "garden.morlmap");
        content.OpenAndLoadGame();
    }
    ::testing::AssertionResult SaveAndReload() { return content.SaveAndReload(); }
    std::shared_ptr<zk::CHierarchy> Map() const { return content.Map("garden.morlmap"); }
    std::shared_ptr<zk::CHOGame> Game() const { return FindAs<zk::CHOGame>(Map(), "Game"); }
    std::shared_ptr<zk::CHOList> List() const { return FindAs<zk::CHOList>(Map(), "List"); }
    std::shared_ptr<zk::CHOGameInstance> Instance(const std::string& name) const {
        return FindAs<zk::CHOGameInstance>(Map(), name);
    }
    std::shared_ptr<zk::CHOGameItem> Item(const std::string& name) const {
        return FindAs<zk::CHOGameItem>(Map(), name);
    }

    SHOSaveState State() const {
        SHOSaveState state;
        std::shared_ptr<zk::CHOGame> game = Game();
        if (!game) return state;
        state.currentInstance = HOSaveNameOf(game->GetCurrentInstance());
        state.currentList = HOSaveNameOf(game->GetCurrentList());
        state.rows = game->m_ListLayoutRows;
        state.cols = game->m_ListLayoutCols;
        state.perInstance = game->m_ListLayoutItPerInst;
        for (const char* name : {"First", "Second"}) {
            std::shared_ptr<zk::CHOGameInstance> instance = Instance(name);
            if (!instance) continue;
            SHOSaveInstanceState& saved = state.instances[name];
            for (const auto& reference : instance->m_AssignedItems) {
                std::shared_ptr<zk::CHOGameItem> item = reference.lock();
                saved.assigned.push_back(item ? item->GetName() : std::string("(gone)"));
            }
            saved.wasStarted = instance->m_WasStarted;
            saved.wasCompleted = instance->m_WasCompleted;
        }
        for (const SHOSaveThing& thing : kHOSaveThings) {
            std::shared_ptr<zk::CHOGameItem> item = Item(thing.object);
            if (!item) continue;
            SHOSaveItemState& saved = state.items[thing.object];
            saved.found = item->m_Found;
            saved.idx = item->m_Idx;
            saved.linkedToSim = item->m_LinkedToSim;
            saved.topLeft = item->m_ListPlacementTl;
            saved.bottomRight = item->m_ListPlacementBr;
            saved.game = HOSaveNameOf(item->GetGame());
            saved.instance = HOSaveNameOf(item->GetInstance());
        }
        return state;
    }

    // The items the list's entries show, by object name.
    std::set<std::string> Listed() const {
        std::set<std::string> names;
        std::shared_ptr<zk::CHOList> list = List();
        if (!list) return names;
        for (const auto& entry : projecttest::ChildrenAs<zk::CHOListItem>(*list))
            for (const auto& item : entry->GetItems()) names.insert(item->GetName());
        return names;
    }

    // Every assigned item not yet found, picked as the tester's key does.
    void FindTheRest(const std::shared_ptr<zk::CHOGameInstance>& instance) const {
        for (const auto& item : instance->GetAssignedItems())
            if (!item->m_Found) item->PickAutomatically();
    }

    projecttest::GameContentWorld content;
};

TEST(HOSaveGame, AGameSavedWhileAnInstanceRunsComesBackAndResumesOnEntry) {
    HOSaveGarden garden;
    std::shared_ptr<zk::CHOGame> game = garden.Game();
    std::shared_ptr<zk::CHOGameInstance> first = garden.Instance("First");
    ASSERT_TRUE(game && first && garden.List());
    // Started while its location is not the one shown, then entered: the
    // entry shows the list.
    game->StartNextInstance();
    ASSERT_EQ(game->GetCurrentInstance(), first);
    garden.Map()->EnterLocation();
    ASSERT_TRUE(first->m_WasStarted);
    const std::vector<std::shared_ptr<zk::CHOGameItem>> assigned = first->GetAssignedItems();
    ASSERT_FALSE(assigned.empty()) << "the distribution gave the instance its items";
    for (const auto& item : assigned) EXPECT_EQ(item->GetInstance(), first) << item->GetName();
    const std::set<std::string> listed = garden.Listed();
    ASSERT_FALSE(listed.empty()) << "the list shows the instance's items";
    // One listed item is found before the save.
    std::shared_ptr<zk::CHOGameItem> found;
    for (const auto& item : assigned)
        if (listed.count(item->GetName())) {
            found = item;
            break;
        }
    ASSERT_TRUE(found);
    found->PickAutomatically();
    ASSERT_TRUE(found->m_Found);
    ASSERT_EQ(game->GetCurrentInstance(), first) << "one item does not end the instance";
    const SHOSaveState saved = garden.State();
    EXPECT_EQ(saved.currentInstance, "First");
    EXPECT_EQ(saved.currentList, "List");
    EXPECT_TRUE(saved.instances.at("First").wasStarted);
    EXPECT_FALSE(saved.instances.at("First").wasCompleted);
    EXPECT_FALSE(saved.instances.at("Second").wasStarted);
    const std::string foundName = found->GetName();
    game.reset();
    first.reset();
    found.reset();

    // Saved while running, loaded by a project opened anew.
    ASSERT_TRUE(garden.SaveAndReload());
    game = garden.Game();
    first = garden.Instance("First");
    ASSERT_TRUE(game && first);
    EXPECT_EQ(garden.State(), saved);
    EXPECT_EQ(game->GetCurrentInstance(), first);
    EXPECT_EQ(game->GetCurrentList(), garden.List());
    EXPECT_TRUE(garden.Item(foundName)->m_Found);
    EXPECT_FALSE(game->GetNextInstance()) << "the running instance is resumed, not restarted";

    // Entering fills the list again with the same items.
    garden.Map()->EnterLocation();
    EXPECT_EQ(garden.Listed(), listed);
    EXPECT_EQ(game->GetCurrentInstance(), first);
    // Starting the filled instance again keeps its items and their numbers.
    game->StartInstance(first);
    EXPECT_EQ(garden.State().instances.at("First").assigned, saved.instances.at("First").assigned);
    EXPECT_EQ(garden.State().items, saved.items);

    // The rest of the items finish the instance; the game waits for the next.
    garden.FindTheRest(first);
    EXPECT_TRUE(first->m_WasCompleted);
    EXPECT_FALSE(game->GetCurrentInstance());
    EXPECT_EQ(game->GetNextInstance(), garden.Instance("Second"));
}

TEST(HOSaveGame, AFinishedInstanceStaysFinishedAndTheNextOneStartsAfterLoading) {
    HOSaveGarden garden;
    std::shared_ptr<zk::CHOGame> game = garden.Game();
    std::shared_ptr<zk::CHOGameInstance> first = garden.Instance("First");
    ASSERT_TRUE(game && first);
    // Started while its location is not the one shown, then entered: the
    // entry shows the list.
    game->StartNextInstance();
    ASSERT_EQ(game->GetCurrentInstance(), first);
    garden.Map()->EnterLocation();
    garden.FindTheRest(first);
    ASSERT_TRUE(first->m_WasCompleted);
    ASSERT_FALSE(game->GetCurrentInstance());
    garden.Map()->LeaveLocation();
    const SHOSaveState saved = garden.State();
    game.reset();
    first.reset();

    ASSERT_TRUE(garden.SaveAndReload());
    game = garden.Game();
    first = garden.Instance("First");
    std::shared_ptr<zk::CHOGameInstance> second = garden.Instance("Second");
    ASSERT_TRUE(game && first && second);
    EXPECT_EQ(garden.State(), saved);
    EXPECT_TRUE(first->m_WasStarted && first->m_WasCompleted);
    EXPECT_FALSE(game->GetCurrentInstance()) << "no instance runs";
    EXPECT_EQ(game->GetNextInstance(), second);
    // Entering finds nothing to resume; the next instance starts and gets
    // items of its own, none of them found.
    garden.Map()->EnterLocation();
    EXPECT_TRUE(garden.Listed().empty());
    game->StartNextInstance();
    EXPECT_EQ(game->GetCurrentInstance(), second);
    EXPECT_TRUE(second->m_WasStarted);
    for (const auto& item : second->GetAssignedItems()) {
        EXPECT_FALSE(item->m_Found) << item->GetName();
        EXPECT_EQ(item->GetInstance(), second) << item->GetName();
    }
    EXPECT_TRUE(first->m_WasCompleted);
}

TEST(HOSaveGame, AGameSavedBeforeItsFirstInstanceComesBackIdle) {
    HOSaveGarden garden;
    ASSERT_TRUE(garden.Game());
    garden.Map()->EnterLocation();
    garden.Map()->LeaveLocation();
    ASSERT_TRUE(garden.SaveAndReload());
    std::shared_ptr<zk::CHOGame> game = garden.Game();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->GetCurrentInstance());
    EXPECT_FALSE(game->GetCurrentList());
    const SHOSaveState state = garden.State();
    for (const auto& [name, instance] : state.instances) {
        EXPECT_FALSE(instance.wasStarted) << name;
        EXPECT_TRUE(instance.assigned.empty()) << name;
    }
    for (const auto& [name, item] : state.items) {
        EXPECT_FALSE(item.found) << name;
        EXPECT_EQ(item.idx, -1) << name;
        EXPECT_EQ(item.instance, "") << name;
    }
    EXPECT_EQ(game->GetNextInstance(), garden.Instance("First"));
}

}  // namespace
}  // namespace hosavetest
