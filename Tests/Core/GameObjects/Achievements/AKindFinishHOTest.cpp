// The finish achievements of hidden-object scenes and hidden-object
// minigames in a real game. A real scene of the room ("Hunt" over the shelf
// and its three items, the inventory beside it) is started by the HUD's
// pass and played with real clicks: finds, misclicks (wrong moves), leaving
// the room. The hidden-object minigame kind and the fresh-scene rule are
// tried on a real hidden-object minigame over a real scene whose found
// items come from its file.

#include "Tests/Core/GameObjects/Achievements/AKindWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/FinishHOMiniGameAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishHiddenObjectAchievement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace akind {
namespace {

using zk::CFinishHiddenObjectAchievement;
using zk::CFinishHOMiniGameAchievement;

constexpr int kAKindHoItems = 3;

// The category of the innermost open context; -1 when none is open.
int32_t InnermostCategory(KindWorld& world) {
    const zk::CAchievementContainer::ContextStack& stack = world.Container()->GetContextStack();
    return stack.empty() || stack.back().empty() ? -1 : stack.back().front().category;
}
// A point of the shelf no item covers.
const zk::vec2 kAKindHoGap{500, 600};

zk::vec2 AKindHoItemAt(int i) { return zk::vec2{200.0f + 200.0f * static_cast<float>(i), 300.0f}; }

// The shelf with its items, the inventory and the scene "Hunt".
void LayOutHunt(KindWorld& world) {
    const zk::HierarchyObjectPtr room = world.RoomScene();
    auto shelf = mgkit::AddPanel(room, "Shelf", {0, 0}, {1024, 768});
    ASSERT_TRUE(shelf);
    for (int i = 0; i < kAKindHoItems; ++i) {
        auto item = mgkit::As<zk::CHOItem>(mgkit::AddWidget(shelf->GetObjectSelf(), "CHOItem",
                                                            "Item" + std::to_string(i), AKindHoItemAt(i), {80, 80}));
        ASSERT_TRUE(item);
        item->m_ItemName = "Item" + std::to_string(i);
    }
    auto inventory = world.RoomFile().Add<zk::CHOInventory>("Inventory", room);
    inventory->m_ShowVisualsOnHoItemFound = false;
    auto hunt = world.RoomFile().Add<zk::CHOInstance>("Hunt", room);
    hunt->m_HOSceneRoot = shelf;
    hunt->m_RequiredItemsCount = kAKindHoItems;
    for (const zk::HierarchyObjectPtr& written :
         {hunt->GetObjectSelf(), inventory->GetObjectSelf(), shelf->GetObjectSelf()})
        world.DropAfterWriting(written);
}

std::shared_ptr<CFinishHiddenObjectAchievement> AddFinishHo(KindWorld& world, const std::string& name) {
    auto achievement = world.AddAchievement<CFinishHiddenObjectAchievement>(name);
    achievement->m_Count = 1;
    return achievement;
}

// The hunt laid out with the achievement, configured before the files are
// written; then the world started in the room, the scene running.
::testing::AssertionResult StartHunt(KindWorld& world, const std::string& name,
                                     const std::function<void(CFinishHiddenObjectAchievement&)>& configure = {}) {
    LayOutHunt(world);
    std::shared_ptr<CFinishHiddenObjectAchievement> written = AddFinishHo(world, name);
    if (configure) configure(*written);
    if (::testing::AssertionResult started = world.StartGame(); !started) return started;
    auto hunt = world.Find<zk::CHOInstance>("Hunt");
    if (!hunt || !hunt->IsActive()) return ::testing::AssertionFailure() << "the scene did not start";
    world.Frame();
    return ::testing::AssertionSuccess();
}

void FindAllAKindHoItems(KindWorld& world) {
    for (int i = 0; i < kAKindHoItems; ++i) {
        auto item = world.Find<zk::CHOItem>("Item" + std::to_string(i));
        ASSERT_TRUE(item);
        world.ClickAt(AKindHoItemAt(i) + zk::vec2{40, 40});
        ASSERT_TRUE(item->IsItemFound()) << item->GetName();
    }
    world.Frames(2);
}

// A misclick, and the time the inventory's punishment takes to pass.
void Misclick(KindWorld& world) {
    world.ClickAt(kAKindHoGap);
    world.Advance(6.0f);
}

TEST(AKindFinishHO, ASceneStartedAndFinishedByThePlayerCounts) {
    KindWorld world;
    ASSERT_TRUE(StartHunt(world, "Seeker"));
    auto live = world.Live<CFinishHiddenObjectAchievement>("Seeker");
    EXPECT_EQ(live->GetLastState(), State::Possible);
    EXPECT_EQ(InnermostCategory(world), Category::HiddenObject);
    EXPECT_EQ(live->m_ContextDepth, world.ContextDepth());
    FindAllAKindHoItems(world);
    EXPECT_TRUE(world.Find<zk::CHOInstance>("Hunt")->IsFinished(false));
    EXPECT_TRUE(live->IsCompleted());
    EXPECT_EQ(live->GetLastState(), State::Completed);
}

// "Allowed Mistakes" against the player's misclicks.
TEST(AKindFinishHO, TheMistakeBudgetRejectsTheAttemptOnceExceeded) {
    const struct {
        const char* name;
        int32_t allowed;
        std::vector<int32_t> mistakes;  // "Mistake Count" after each misclick
        std::vector<int32_t> states;
        bool counted;
        KindLines lines;
    } rows[] = {
        {"two allowed",
         2,
         {1, 2, 0},
         {State::Possible, State::Possible, State::Pending},
         false,
         {"Wrong moves are not accepted."}},
        {"none allowed",
         0,
         {0, 0, 0},
         {State::Pending, State::Pending, State::Pending},
         false,
         {"Wrong moves are not accepted."}},
        {"not counted", -1, {0, 0, 0}, {State::Possible, State::Possible, State::Possible}, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        ASSERT_TRUE(StartHunt(world, "Careful", [&](auto& a) { a.m_AllowedMistakes = row.allowed; }));
        auto live = world.Live<CFinishHiddenObjectAchievement>("Careful");
        zk::TestSupport::LogCapture log;
        std::vector<int32_t> mistakes;
        std::vector<int32_t> states;
        for (int i = 0; i < 3; ++i) {
            Misclick(world);
            mistakes.push_back(live->m_MistakeCount);
            states.push_back(live->GetLastState());
        }
        EXPECT_EQ(mistakes, row.mistakes);
        EXPECT_EQ(states, row.states);
        if (!row.counted) EXPECT_EQ(live->m_ContextDepth, 0);
        FindAllAKindHoItems(world);
        EXPECT_EQ(live->IsCompleted(), row.counted);
        EXPECT_EQ(AchievementLines(log, "Careful"), row.lines);
    }
}

// Events sent during the scene's attempt.
TEST(AKindFinishHO, HintsSkipsAndTheLostContextEndTheAttempt) {
    const struct {
        const char* name;
        std::function<void(CFinishHiddenObjectAchievement&)> condition;
        int32_t event, category, attribute;
        int32_t after;
        bool counted;  // when the player then finds every item
        KindLines lines;
    } rows[] = {
        {"hint allowed",
         [](CFinishHiddenObjectAchievement&) {},
         Event::Use,
         Category::Hint,
         0,
         State::Possible,
         true,
         {}},
        {"hint refused",
         [](CFinishHiddenObjectAchievement& a) { a.m_AllowHints = false; },
         Event::Use,
         Category::Hint,
         0,
         State::Pending,
         false,
         {"Hints are not accepted. Cancelling..."}},
        {"hint refused, continuous",
         [](CFinishHiddenObjectAchievement& a) {
             a.m_AllowHints = false;
             a.m_Continuous = true;
         },
         Event::Use,
         Category::Hint,
         0,
         State::Pending,
         false,
         {"Hints are not accepted. Rejecting..."}},
        {"context lost",
         [](CFinishHiddenObjectAchievement&) {},
         Event::Leave,
         Category::HiddenObject,
         0,
         State::Pending,
         false,
         {"Context lost."}},
        {"skip allowed",
         [](CFinishHiddenObjectAchievement&) {},
         Event::Finish,
         Category::HiddenObject,
         Attribute::Skip,
         State::Completed,
         true,
         {}},
        {"skip refused",
         [](CFinishHiddenObjectAchievement& a) { a.m_AllowSkip = false; },
         Event::Finish,
         Category::HiddenObject,
         Attribute::Skip,
         State::Pending,
         false,
         {"Skips are not accepted."}},
        {"cancelled",
         [](CFinishHiddenObjectAchievement&) {},
         Event::Finish,
         Category::HiddenObject,
         Attribute::Cancel,
         State::Pending,
         false,
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        ASSERT_TRUE(StartHunt(world, "Strictly", row.condition));
        auto live = world.Live<CFinishHiddenObjectAchievement>("Strictly");
        const zk::HierarchyObjectPtr inventory = world.FindObject("Inventory");
        const zk::HierarchyObjectPtr hunt = world.FindObject("Hunt");
        zk::TestSupport::LogCapture log;
        world.Send({inventory, row.event, row.category, hunt, row.attribute});
        EXPECT_EQ(live->GetLastState(), row.after);
        FindAllAKindHoItems(world);
        EXPECT_EQ(live->IsCompleted(), row.counted);
        EXPECT_EQ(AchievementLines(log, "Strictly"), row.lines);
    }
}

TEST(AKindFinishHO, LeavingTheRoomCancelsTheAttemptWithoutAnyCount) {
    KindWorld world;
    ASSERT_TRUE(StartHunt(world, "Walker"));
    auto live = world.Live<CFinishHiddenObjectAchievement>("Walker");
    ASSERT_EQ(live->GetLastState(), State::Possible);
    ASSERT_TRUE(world.Leave());
    world.Frame();
    EXPECT_EQ(live->GetLastState(), State::Pending);
    EXPECT_EQ(live->m_RepetitionCount, 0);
    EXPECT_EQ(InnermostCategory(world), Category::Level) << "the scene's group closed";
}

TEST(AKindFinishHO, TheAttemptsStateIsReadBackFromThePlayersFile) {
    KindWorld world;
    ASSERT_TRUE(StartHunt(world, "Kept", [](auto& a) { a.m_AllowedMistakes = 3; }));
    const int32_t depth = world.ContextDepth();
    Misclick(world);
    ASSERT_EQ(world.Live<CFinishHiddenObjectAchievement>("Kept")->m_MistakeCount, 1);
    world.SaveAndReadStateBack();
    auto kept = world.Live<CFinishHiddenObjectAchievement>("Kept");
    EXPECT_EQ(kept->m_MistakeCount, 1);
    EXPECT_EQ(kept->m_ContextDepth, depth);
    EXPECT_EQ(kept->GetLastState(), State::Possible);
}

// --- Fresh scenes: a hidden-object minigame over a scene of its file ---

// The minigame "Mahjong" over the scene "Board" of three items.
void LayOutMahjong(KindWorld& world) {
    const zk::HierarchyObjectPtr room = world.RoomScene();
    auto board = world.RoomFile().Add<zk::CHOInstance>("Board", room);
    board->m_RealHoItemsToFound = 3;
    auto mahjong = world.RoomFile().Add<zk::CHoMinigameBase>("Mahjong", room);
    mahjong->SetVisible(false);
    mahjong->m_HOInstance = board->GetSelf();
    world.DropAfterWriting(mahjong->GetObjectSelf());
    world.DropAfterWriting(board->GetObjectSelf());
}

// The scene of the game as a saved game brings it back: some items found.
void MarkFound(KindWorld& world, int found) {
    auto board = world.Find<zk::CHOInstance>("Board");
    ASSERT_TRUE(board);
    ZarnelTest::SetField(*board, "FoundItems", std::to_string(found));
}

TEST(AKindFinishHO, TheHOMinigameKindTakesOnlyFreshScenesWithoutAllowContinue) {
    const struct {
        const char* name;
        bool allowContinue;
        int found;
        int32_t afterStart;
        KindLines lines;
    } rows[] = {
        {"fresh", false, 0, State::Possible, {}},
        {"continued", false, 1, State::Pending, {"Only new HO instances are accepted."}},
        {"continued, allowed", true, 1, State::Possible, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KindWorld world;
        LayOutMahjong(world);
        auto achievement = world.AddAchievement<CFinishHOMiniGameAchievement>("Fresh");
        achievement->m_AllowContinue = row.allowContinue;
        ASSERT_TRUE(world.StartGame());
        MarkFound(world, row.found);
        const zk::HierarchyObjectPtr mahjong = world.FindObject("Mahjong");
        auto game = mgkit::As<zk::CHoMinigameBase>(mahjong);
        ASSERT_TRUE(game && game->GetHoInstance());
        EXPECT_EQ(game->GetHoInstance()->GetItemsLeftToFind(), 3 - row.found);
        zk::TestSupport::LogCapture log;
        world.SendAll({{mahjong, Event::Enter, Category::Minigame, mahjong},
                       {mahjong, Event::Start, Category::Minigame, mahjong}});
        auto live = world.Live<CFinishHOMiniGameAchievement>("Fresh");
        EXPECT_EQ(live->GetLastState(), row.afterStart);
        world.SendAll({{mahjong, Event::Finish, Category::Minigame, mahjong},
                       {mahjong, Event::Leave, Category::Minigame, mahjong}});
        EXPECT_EQ(live->IsCompleted(), row.afterStart == State::Possible);
        EXPECT_EQ(AchievementLines(log, "Fresh"), row.lines);
    }
}

TEST(AKindFinishHO, TheSceneKindTakesOnlyFreshScenesWhateverAllowContinueSays) {
    for (const bool allowContinue : {false, true}) {
        for (const int found : {0, 2}) {
            SCOPED_TRACE(std::string(allowContinue ? "allow continue, " : "") + std::to_string(found) + " found");
            KindWorld world;
            LayOutMahjong(world);
            AddFinishHo(world, "Fresh")->m_AllowContinue = allowContinue;
            ASSERT_TRUE(world.StartGame());
            MarkFound(world, found);
            const zk::HierarchyObjectPtr mahjong = world.FindObject("Mahjong");
            zk::TestSupport::LogCapture log;
            world.SendAll({{mahjong, Event::Enter, Category::HiddenObject, mahjong},
                           {mahjong, Event::Start, Category::HiddenObject, mahjong}});
            auto live = world.Live<CFinishHiddenObjectAchievement>("Fresh");
            EXPECT_EQ(live->GetLastState(), found == 0 ? State::Possible : State::Pending);
            EXPECT_EQ(AchievementLines(log, "Fresh"),
                      found == 0 ? KindLines{} : KindLines{"Only new HO instances are accepted."});
        }
    }
}

TEST(AKindFinishHO, TypeAttributeAndCategoryStayForcedWithTheirErrors) {
    KindWorld world;
    AddFinishHo(world, "Scene");
    world.AddAchievement<CFinishHOMiniGameAchievement>("Puzzle");
    ASSERT_TRUE(world.StartGame());
    const struct {
        const char* achievement;
        const char* field;
        const char* text;
        const char* kept;
        const char* error;
    } rows[] = {
        {"Scene", "Type", "1", "4", "Scene: For this achievement, Finish event type must be set."},
        {"Scene", "Attribute", "1280", "0", "Scene: For this achievement, event attribute must not be set."},
        {"Scene", "Category", "9", "5", "Scene: For this achievement, only valid context category is HiddenObject."},
        {"Scene", "Category", "5", "5", ""},
        {"Puzzle", "Category", "5", "9", "Puzzle: For this achievement, only valid context category is Minigame."},
        {"Puzzle", "Type", "3", "4", "Puzzle: For this achievement, Finish event type must be set."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.achievement) + " " + row.field + " " + row.text);
        auto live = world.Live<zk::CBasicAchievement>(row.achievement);
        ASSERT_TRUE(live);
        zk::TestSupport::LogCapture log;
        ZarnelTest::EditField(*live, row.field, row.text);
        EXPECT_EQ(ZarnelTest::FieldText(*live, row.field), row.kept);
        EXPECT_EQ(log.Messages('e'), std::string(row.error).empty() ? KindLines{} : KindLines{row.error});
    }
}

}  // namespace
}  // namespace akind
