// HO minigames played in a real game: the scene loads its minigame file on
// its first start and prepares the game in it with its own copies of the
// frame and the settings; the game is shown over the scene, paused when the
// player leaves and resumed after coming back, then won, skipped or
// cancelled, with its play time on the test's game clock and its
// achievement reports heard through a project participant.

#include "Tests/Core/GameObjects/HO/HOMinigameWorld.h"

#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hominigame {
namespace {

using projecttest::TriggerLog;
using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;
namespace Event = zk::EAchievementEvent;

constexpr int32_t kMinigame = zk::EAchievementCategory::Minigame;
constexpr int32_t kHiddenObject = zk::EAchievementCategory::HiddenObject;
constexpr int32_t kCancel = 768;
constexpr int32_t kSkip = 512;

std::string PuzzleSaid(int32_t event, int32_t attribute = 0) {
    return PuzzleReport("Puzzle", event, attribute, kMinigame, "Hunt");
}

const Lines kOpened = {PuzzleSaid(Event::Enter), PuzzleSaid(Event::Start)};
const Lines kClosedAsCancel = {PuzzleSaid(Event::Finish, kCancel), PuzzleSaid(Event::Leave)};
const Lines kClosedAsWin = {PuzzleSaid(Event::Finish), PuzzleSaid(Event::Leave)};

Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The reports of one sender, in order.
Lines From(const Lines& reports, const std::string& sender) {
    Lines picked;
    for (const std::string& line : reports)
        if (line.rfind(sender + " ", 0) == 0) picked.push_back(line);
    return picked;
}

// The reports of one category, in order.
Lines InCategory(const Lines& reports, int32_t category) {
    Lines picked;
    const std::string mark = " in " + std::to_string(category) + " ";
    for (const std::string& line : reports)
        if (line.find(mark) != std::string::npos) picked.push_back(line);
    return picked;
}

// The log's messages of the preparation, in order.
Lines PreparationLines(const LogCapture& log) {
    Lines lines;
    for (const std::string& message : log.Messages('m'))
        if (message.rfind("HO MG", 0) == 0) lines.push_back(message);
    return lines;
}

zk::CHierarchyObject* ChildNamed(zk::CHierarchyObject& parent, const std::string& name) {
    for (zk::CHierarchyObject* child : parent.GetChildren())
        if (child->GetName() == name) return child;
    return nullptr;
}

zk::CHierarchyObject* Held(const zk::HierarchyObjectPtr& object) { return zk::CHierarchyObject::From(object); }

// --- Preparation ---

TEST(HOMinigame, TheLoadedGameGetsItsOwnFrameAndSettingsWithTheirReferencesTurnedToThem) {
    const struct {
        const char* name;
        SPuzzleLayout layout;
    } rows[] = {
        {"settings beside the game", {}},
        {"settings of the game's own, zooming blocked", {.ownConfig = true, .blockZooming = true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        PuzzleGame game(row.layout);
        ASSERT_TRUE(game.EnterRoomAndLoad());
        auto hunt = game.Hunt();
        auto puzzle = game.Puzzle();
        auto source = game.Background("Frame");
        auto copy = game.Background("Frame_cloned");
        ASSERT_TRUE(hunt && puzzle && source && copy);
        EXPECT_EQ(hunt->GetHoMinigameBase(), puzzle);
        EXPECT_EQ(puzzle->GetHoInstance(), hunt);
        EXPECT_EQ(puzzle->GetBackground(), copy);
        EXPECT_EQ(copy->GetParentRaw(), source->GetParentRaw()) << "copied beside its source";

        zk::CHierarchyObject* sourceBoard = ChildNamed(*source, "Board");
        zk::CHierarchyObject* copyBoard = ChildNamed(*copy, "Board");
        ASSERT_TRUE(sourceBoard && copyBoard);
        EXPECT_EQ(puzzle->m_Board.lock().get(), copyBoard);
        auto nudge = game.In<zk::CCallFunctionAction>("Nudge");
        ASSERT_TRUE(nudge);
        EXPECT_EQ(nudge->FindProperty("Object", "")->GetString(), zk::MORL_GUID::ToString(*copyBoard->GetGuid()))
            << "the game's action follows the copy";
        EXPECT_EQ(copy->GetAttachNode().get(), copyBoard) << "the copy's own links stay inside it";
        EXPECT_NE(copy->m_ShowScenario.lock(), source->m_ShowScenario.lock());

        auto settings = game.In<CHOTestPuzzleConfig>("Settings");
        auto settingsCopy = game.In<CHOTestPuzzleConfig>("Settings_cloned");
        ASSERT_TRUE(settings);
        Lines expected = {"HO MG BKG Colning ...", "HO MG BKG Cloned"};
        if (row.layout.ownConfig) {
            // The game's own settings are part of the game: turned with it.
            EXPECT_FALSE(settingsCopy);
            EXPECT_EQ(puzzle->GetConfig(), settings);
            EXPECT_EQ(settings->m_Board.lock().get(), copyBoard);
            expected.push_back("HO MG " +
                               std::to_string(kPuzzleGameReferencesToFrame + kPuzzleConfigReferencesToFrame) +
                               " References updated");
        } else {
            ASSERT_TRUE(settingsCopy);
            EXPECT_EQ(puzzle->GetConfig(), settingsCopy);
            EXPECT_EQ(settingsCopy->m_Board.lock().get(), copyBoard);
            EXPECT_EQ(settings->m_Board.lock().get(), sourceBoard) << "the source settings are left as they were";
            expected.push_back("HO MG " + std::to_string(kPuzzleGameReferencesToFrame) + " References updated");
            expected.push_back("HO MG " + std::to_string(kPuzzleConfigReferencesToFrame) +
                               " Config references updated");
        }
        expected.push_back("HO MG " + std::to_string(kPuzzleActionReferencesToFrame) + " Action references updated");
        EXPECT_EQ(PreparationLines(log), expected);

        // Attached: under the copy's board at the origin, the copy hidden.
        EXPECT_EQ(Held(puzzle->GetParent()), copyBoard);
        EXPECT_EQ(puzzle->GetPosition().x, 0.0f);
        EXPECT_EQ(puzzle->GetPosition().y, 0.0f);
        EXPECT_EQ(copy->GetMinigame(), puzzle);
        EXPECT_FALSE(source->GetMinigame()) << "the source frame takes no game";
        EXPECT_TRUE(copy->IsMinigameHidden());
        EXPECT_FALSE(puzzle->IsMinigameShown());
        EXPECT_FALSE(puzzle->IsMinigameActive());
        auto room = game.In<zk::CBaseScene2D>("RoomScene");
        ASSERT_TRUE(room);
        EXPECT_EQ(room->IsZoomingBlocked(), row.layout.blockZooming);
        for (const std::string& error : log.Messages('e')) EXPECT_EQ(error.find("inigame"), std::string::npos) << error;
    }
}

// Holds every finished load on the loader thread until it is let go.
class LoadGate : public zk::IIOManagerListener {
public:
    void OnLoadStarted(const std::shared_ptr<zk::IIOManager>&) override {}
    void OnLoadStartFailed(const std::shared_ptr<zk::IIOManager>&) override {}
    void OnLoadFinished(const std::shared_ptr<zk::IIOManager>&, bool) override {
        std::unique_lock<std::mutex> lock(m_Mutex);
        ++m_Held;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Open; });
    }
    // Waits (bounded) until a load is held.
    bool WaitForHeld() {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_Held > 0; });
    }
    void Open() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Open = true;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Held = 0;
    bool m_Open = false;
};

TEST(HOMinigame, AFileArrivingForAStoppedOrWonSceneIsDeletedUnprepared) {
    using Step = std::function<void(PuzzleGame&)>;
    const struct {
        const char* name;
        Step meanwhile;
    } rows[] = {
        {"the scene was stopped", [](PuzzleGame& game) { game.Hunt()->StopHoGame(); }},
        {"the scene was won", [](PuzzleGame& game) { game.FindAllItems(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PuzzleGame game;
        auto gate = std::make_shared<LoadGate>();
        game.io->AddListener(gate);
        // A failed step must not leave the loader thread held.
        const std::unique_ptr<LoadGate, void (*)(LoadGate*)> release(gate.get(), [](LoadGate* held) { held->Open(); });
        ASSERT_TRUE(game.Enter("Room"));
        auto hunt = game.Hunt();
        auto slot = game.Widget("Slot");
        auto file = std::dynamic_pointer_cast<zk::CProject_CustomMap>(game.Node("PuzzleFile"));
        ASSERT_TRUE(hunt && slot && file);
        for (int frame = 0; frame < 20 && file->GetLoadState() != zk::CProject_CustomMap::kLoading; ++frame)
            game.Frames(1, kPuzzleFrameStep);
        ASSERT_EQ(file->GetLoadState(), zk::CProject_CustomMap::kLoading);
        ASSERT_TRUE(gate->WaitForHeld());
        row.meanwhile(game);
        ASSERT_FALSE(hunt->IsActive());

        LogCapture log;
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(hunt, {"OnMinigameLoaded"}));
        gate->Open();
        game.io->WaitForIdle();
        game.Frames(2, kPuzzleFrameStep);
        game.io->RemoveListener(gate);
        EXPECT_EQ(file->GetLoadState(), zk::CProject_CustomMap::kIdle);
        EXPECT_EQ(heard.Heard(), Lines{"Hunt.OnMinigameLoaded"});
        EXPECT_TRUE(slot->GetChildren().empty()) << "the file's objects are not needed";
        EXPECT_FALSE(hunt->HasHoMinigame());
        EXPECT_FALSE(hunt->IsMinigameLoaded());
        EXPECT_TRUE(PreparationLines(log).empty());
    }
}

// --- Showing and the scene behind ---

TEST(HOMinigame, AShownGameHidesTheSceneOnlyWhenItsFrameAsksAndOnlyWhileItRuns) {
    for (const bool hideScene : {true, false}) {
        SCOPED_TRACE(hideScene ? "the frame hides the scene" : "the frame leaves the scene");
        PuzzleGame game({.hideScene = hideScene});
        ASSERT_TRUE(game.EnterRoomAndLoad());
        auto hunt = game.Hunt();
        auto shelf = game.Widget("Shelf");
        auto puzzle = game.Puzzle();
        auto copy = game.Background("Frame_cloned");
        ASSERT_TRUE(hunt && shelf && puzzle && copy);
        const auto sceneShown = [&](bool shown) {
            EXPECT_EQ(hunt->IsVisibleLocal(), shown);
            EXPECT_EQ(shelf->IsVisibleLocal(), shown);
        };
        sceneShown(true);

        ASSERT_TRUE(hunt->StartHoMinigame());
        EXPECT_EQ(puzzle->hooks, Lines{"start"});
        EXPECT_TRUE(puzzle->IsMinigameActive());
        EXPECT_TRUE(puzzle->IsMinigameShown());
        sceneShown(!hideScene);
        // While the frame's show plays, it takes no input and holds picks.
        EXPECT_FALSE(copy->IsEnabled());
        EXPECT_TRUE(hunt->IsBlockedByBackground());
        game.PlayScenarios();
        EXPECT_TRUE(copy->IsEnabled());
        EXPECT_FALSE(hunt->IsBlockedByBackground());
        EXPECT_EQ(From(game.Reports(), "Puzzle"), kOpened);

        ASSERT_TRUE(hunt->PauseHoMinigame());
        EXPECT_TRUE(puzzle->IsMinigamePaused());
        EXPECT_FALSE(puzzle->IsMinigameShown());
        sceneShown(true);
        game.PlayScenarios();
        ASSERT_TRUE(hunt->ResumeHoMinigame());
        EXPECT_FALSE(puzzle->IsMinigamePaused());
        sceneShown(!hideScene);
        game.PlayScenarios();
        EXPECT_EQ(puzzle->hooks, (Lines{"start", "pause", "resume"}));
        EXPECT_EQ(From(game.Reports(), "Puzzle"), Join(Join(kOpened, kClosedAsCancel), kOpened));
    }
}

TEST(HOMinigame, TheFrameResumesTheGameAtTheEndOfItsShowAndAtOnceWithoutOne) {
    for (const bool showScenario : {true, false}) {
        SCOPED_TRACE(showScenario ? "with a show scenario" : "without a show scenario");
        PuzzleGame game({.showScenario = showScenario});
        ASSERT_TRUE(game.EnterRoomAndLoad());
        auto hunt = game.Hunt();
        auto puzzle = game.Puzzle();
        auto copy = game.Background("Frame_cloned");
        ASSERT_TRUE(hunt && puzzle && copy);
        ASSERT_TRUE(hunt->StartHoMinigame());
        game.PlayScenarios();
        ASSERT_TRUE(hunt->PauseHoMinigame());
        game.PlayScenarios();
        ASSERT_TRUE(puzzle->IsMinigamePaused());

        puzzle->ShowMinigame();
        EXPECT_TRUE(copy->IsMinigameShown());
        EXPECT_EQ(puzzle->IsMinigamePaused(), showScenario) << "in the frame of the call";
        EXPECT_EQ(copy->IsEnabled(), !showScenario);
        game.Frames(1, kPuzzleFrameStep);
        EXPECT_EQ(puzzle->IsMinigamePaused(), showScenario) << "one frame into the show";
        game.PlayScenarios();
        EXPECT_FALSE(puzzle->IsMinigamePaused());
        EXPECT_TRUE(copy->IsEnabled());
        EXPECT_FALSE(hunt->IsBlockedByBackground());
        EXPECT_EQ(puzzle->hooks, (Lines{"start", "pause", "resume"}));
    }
}

TEST(HOMinigame, AHintIsAvailableWhileAGameThatTakesHintsIsShownAndRunning) {
    for (const bool plainBase : {false, true}) {
        SCOPED_TRACE(plainBase ? "the bare base game" : "a game that takes hints");
        PuzzleGame game({.plainBase = plainBase});
        ASSERT_TRUE(game.EnterRoomAndLoad());
        auto hunt = game.Hunt();
        ASSERT_TRUE(hunt && game.Game());
        EXPECT_FALSE(hunt->IsHintAvailable()) << "not started";
        hunt->StartHoMinigame();
        game.PlayScenarios();
        EXPECT_EQ(hunt->IsHintAvailable(), !plainBase);
        hunt->PauseHoMinigame();
        game.PlayScenarios();
        EXPECT_FALSE(hunt->IsHintAvailable()) << "hidden";
    }
}

// --- Leaving and coming back ---

TEST(HOMinigame, LeavingPausesTheGameAndResumingAfterTheReturnReportsTheStartAgain) {
    PuzzleGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto hunt = game.Hunt();
    auto shelf = game.Widget("Shelf");
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(hunt && shelf && puzzle);
    ASSERT_TRUE(hunt->StartHoMinigame());
    game.PlayScenarios();
    ASSERT_EQ(From(game.Reports(), "Puzzle"), kOpened);
    ASSERT_FALSE(shelf->IsVisibleLocal());

    game.ClearReports();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_TRUE(puzzle->IsMinigameActive());
    EXPECT_TRUE(puzzle->IsMinigamePaused());
    EXPECT_TRUE(puzzle->WasPausedOnLeave());
    EXPECT_FALSE(puzzle->IsAchievementReportOpen());
    EXPECT_FALSE(puzzle->IsMinigameShown());
    EXPECT_EQ(puzzle->hooks, (Lines{"start", "pause"}));
    EXPECT_TRUE(shelf->IsVisibleLocal()) << "the scene is whole again for the next visit";
    EXPECT_FALSE(hunt->IsActive());
    EXPECT_EQ(From(game.Reports(), "Puzzle"), kClosedAsCancel);

    game.ClearReports();
    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_TRUE(hunt->IsActive()) << "the scene resumes on entry";
    EXPECT_TRUE(puzzle->IsMinigamePaused()) << "a paused game waits to be shown";
    EXPECT_TRUE(From(game.Reports(), "Puzzle").empty());

    ASSERT_TRUE(hunt->ResumeHoMinigame());
    game.PlayScenarios();
    EXPECT_FALSE(puzzle->IsMinigamePaused());
    EXPECT_FALSE(puzzle->WasPausedOnLeave());
    EXPECT_TRUE(puzzle->IsAchievementReportOpen());
    EXPECT_EQ(puzzle->hooks, (Lines{"start", "pause", "resume"}));
    EXPECT_EQ(From(game.Reports(), "Puzzle"), kOpened);
}

TEST(HOMinigame, AGameRunningWithoutAFrameIsReportedAgainWhenItsLocationIsEntered) {
    PuzzleGame game({.background = false});
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto hunt = game.Hunt();
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(hunt && puzzle);
    ASSERT_TRUE(hunt->StartHoMinigame());
    game.Frames(1, kPuzzleFrameStep);
    ASSERT_EQ(From(game.Reports(), "Puzzle"), kOpened);

    // Nothing pauses a game without a frame: it runs on, unreported.
    game.ClearReports();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_TRUE(puzzle->IsMinigameActive());
    EXPECT_FALSE(puzzle->IsMinigamePaused());
    EXPECT_FALSE(puzzle->IsAchievementReportOpen());
    EXPECT_TRUE(puzzle->WasPausedOnLeave());
    EXPECT_EQ(From(game.Reports(), "Puzzle"), kClosedAsCancel);

    game.ClearReports();
    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_TRUE(puzzle->IsAchievementReportOpen());
    puzzle->EnterLocation();
    game.Frames(1, kPuzzleFrameStep);
    // The room's objects enter before its scene starts again: no scene runs
    // when the game reports.
    EXPECT_EQ(From(game.Reports(), "Puzzle"), (Lines{PuzzleReport("Puzzle", Event::Enter, 0, kMinigame, "(none)"),
                                                     PuzzleReport("Puzzle", Event::Start, 0, kMinigame, "(none)")}))
        << "once, however often the location is entered";
}

TEST(HOMinigame, TheGameHandsOutTheScenesItemsAndAsksThePlayersSettings) {
    PuzzleGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto hunt = game.Hunt();
    auto puzzle = game.Puzzle();
    auto inventory = game.Inventory();
    ASSERT_TRUE(hunt && puzzle && inventory);
    ASSERT_TRUE(hunt->IsActive());
    EXPECT_EQ(puzzle->GetTotalItemsToFind(), kPuzzleItemCount);
    // Left to find are the items not put on the inventory's list yet.
    ASSERT_FALSE(inventory->GetItemList().empty());
    EXPECT_EQ(puzzle->GetItemsLeftToFind(), kPuzzleItemCount - static_cast<int>(inventory->GetItemList().size()));

    std::shared_ptr<zk::CHOItemBase> offered = puzzle->GetRandomItemToFind();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->GetInstanceOwner(), hunt);
    EXPECT_FALSE(offered->IsItemFound()) << "only offered, not picked";
    puzzle->CollectItem(offered);
    EXPECT_TRUE(offered->IsItemFound());
    std::shared_ptr<zk::CHOItemBase> reward = puzzle->PickRandomItem();
    ASSERT_TRUE(reward);
    EXPECT_NE(reward, offered) << "a found item is never picked again";
    EXPECT_TRUE(reward->IsItemFound());
    game.FindAllItems();
    EXPECT_FALSE(puzzle->GetRandomItemToFind()) << "nothing is left";

    std::shared_ptr<zk::IProfile> profile = projecttest::MapGame::UseRealProfile();
    for (const bool left : {true, false}) {
        profile->SetLeftHandedMode(left);
        EXPECT_EQ(zk::IsLeftHandedMode(), left);
    }
}

TEST(HOMinigame, TheGameSeesItsInventoryPunishing) {
    PuzzleGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto puzzle = game.Puzzle();
    auto inventory = game.Inventory();
    ASSERT_TRUE(puzzle && inventory && inventory->IsActive());
    constexpr int kClicks = 3;
    zk::SDifficultyParameters& difficulty = projecttest::MapGame::UseRealProfile()->GetDifficultyParameters();
    difficulty.HOPunishmentEnabled = true;
    difficulty.HOClicksToPunish = kClicks;
    difficulty.HOClickTimeToPunish = 5.0f;
    difficulty.HOPunishmentTime = 2.0f;
    inventory->OnDifficultySettingsUpdate();
    for (int miss = 1; miss <= kClicks; ++miss) {
        EXPECT_FALSE(puzzle->IsInventoryPunishing()) << "after " << miss - 1 << " misses";
        inventory->UpdatePunishment(0.01f, true);
    }
    EXPECT_TRUE(puzzle->IsInventoryPunishing());
    inventory->EndPunishment();
    EXPECT_FALSE(puzzle->IsInventoryPunishing());
}

TEST(HOMinigame, AnAncestorIsFoundOnlyUpTheTree) {
    PuzzleGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto frame = game.Background("Frame");
    auto root = game.Widget("PuzzleRoot");
    auto shelf = game.Widget("Shelf");
    ASSERT_TRUE(frame && root && shelf);
    const zk::HierarchyObjectPtr board = ChildNamed(*frame, "Board")->GetObjectSelf();
    const struct {
        const char* name;
        zk::HierarchyObjectPtr object;
        zk::HierarchyObjectPtr ancestor;
        bool inside;
    } rows[] = {
        {"a child of the frame", board, frame->GetObjectSelf(), true},
        {"two levels up", board, root->GetObjectSelf(), true},
        {"the object itself", board, board, true},
        {"a descendant as ancestor", frame->GetObjectSelf(), board, false},
        {"another branch", board, shelf->GetObjectSelf(), false},
        {"no ancestor", board, nullptr, false},
        {"no object", nullptr, root->GetObjectSelf(), false},
    };
    for (const auto& row : rows) EXPECT_EQ(zk::IsInHierarchyOf(row.object, row.ancestor), row.inside) << row.name;
}

// --- The end of the game ---

TEST(HOMinigame, WonSkippedOrCancelledTheGameEndsOnceAndItsFrameCopyGoes) {
    using Step = std::function<void(PuzzleGame&)>;
    const Step pause = [](PuzzleGame& game) {
        game.Hunt()->PauseHoMinigame();
        game.PlayScenarios();
    };
    const struct {
        const char* name;
        Step before;
        Step end;
        Lines heard;
        Lines reports;
        // The inventory finishes the scene as one the replacement game won.
        bool byReplacementGame;
    } rows[] = {
        {"won",
         nullptr,
         [](PuzzleGame& game) { game.Puzzle()->WinMinigame(); },
         {"Puzzle.OnWin", "Hunt.OnWin"},
         kClosedAsWin,
         true},
        {"won while paused",
         pause,
         [](PuzzleGame& game) { game.Puzzle()->WinMinigame(); },
         {"Puzzle.OnWin", "Hunt.OnWin"},
         Join(kOpened, kClosedAsWin),
         true},
        {"skipped by finishing the scene",
         nullptr,
         [](PuzzleGame& game) { game.Hunt()->FinishInstance(); },
         {"Puzzle.OnWin", "Hunt.OnWin"},
         kClosedAsWin,
         true},
        {"cancelled by the last find while paused",
         pause,
         [](PuzzleGame& game) { game.FindAllItems(); },
         {"Puzzle.OnCancel", "Hunt.OnWin"},
         Join(kOpened, kClosedAsCancel),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PuzzleGame game;
        ASSERT_TRUE(game.EnterRoomAndLoad());
        std::shared_ptr<CHOTestPuzzle> puzzle = game.Puzzle();
        auto hunt = game.Hunt();
        ASSERT_TRUE(puzzle && hunt);
        ASSERT_TRUE(hunt->StartHoMinigame());
        game.PlayScenarios();
        if (row.before) row.before(game);
        game.ClearReports();
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(puzzle, {"OnWin", "OnCancel"}));
        ASSERT_TRUE(heard.Listen(hunt, {"OnWin"}));
        row.end(game);
        game.PlayScenarios();
        EXPECT_TRUE(puzzle->IsMinigameFinished());
        EXPECT_FALSE(puzzle->IsMinigameActive());
        EXPECT_FALSE(puzzle->IsMinigamePaused());
        EXPECT_FALSE(puzzle->IsAchievementReportOpen());
        EXPECT_EQ(heard.Heard(), row.heard);
        EXPECT_EQ(From(game.Reports(), "Puzzle"), row.reports);
        const int32_t finish = row.byReplacementGame ? kSkip : 0;
        EXPECT_EQ(InCategory(From(game.Reports(), "Inventory"), kHiddenObject),
                  (Lines{PuzzleReport("Inventory", Event::Finish, finish, kHiddenObject, "Hunt"),
                         PuzzleReport("Inventory", Event::Leave, 0, kHiddenObject, "Hunt")}));
        EXPECT_FALSE(hunt->IsActive());
        EXPECT_TRUE(game.Widget("Shelf")->IsVisibleLocal());
        EXPECT_FALSE(game.Background("Frame_cloned")) << "the copy goes at the end of its hiding";
        // A finished game never starts again.
        puzzle->StartMinigame();
        EXPECT_FALSE(puzzle->IsMinigameActive());
    }
}

// --- Time ---

TEST(HOMinigame, PlayTimeGrowsOnlyWhileTheGameIsStarted) {
    PuzzleGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto hunt = game.Hunt();
    auto puzzle = game.Puzzle();
    ASSERT_TRUE(hunt && puzzle);
    const uint32_t started = 1000, paused = 4000, resumed = 9000, looked = 10500, won = 12000, after = 20000;
    const int32_t firstRun = static_cast<int32_t>(paused - started);
    const int32_t secondRun = static_cast<int32_t>(won - resumed);

    game.SetGameTime(started);
    ASSERT_TRUE(hunt->StartHoMinigame());
    game.PlayScenarios();
    game.SetGameTime(paused);
    EXPECT_EQ(puzzle->GetPlayTime(), firstRun);
    ASSERT_TRUE(hunt->PauseHoMinigame());
    EXPECT_EQ(puzzle->m_PlayTime, firstRun);
    game.SetGameTime(resumed);
    EXPECT_EQ(puzzle->GetPlayTime(), firstRun) << "paused, the clock stands";
    EXPECT_EQ(puzzle->GetActiveTime(), firstRun);

    ASSERT_TRUE(hunt->ResumeHoMinigame());
    game.SetGameTime(looked);
    EXPECT_EQ(puzzle->GetPlayTime(), firstRun + static_cast<int32_t>(looked - resumed));
    game.SetGameTime(won);
    puzzle->WinMinigame();
    game.SetGameTime(after);
    EXPECT_EQ(puzzle->GetPlayTime(), firstRun + secondRun);
    EXPECT_EQ(puzzle->m_PlayTime, firstRun + secondRun);
    EXPECT_EQ(puzzle->GetActiveTime(), firstRun + secondRun);
}

// --- Bad input ---

TEST(HOMinigame, BadGamesAreLoggedAndTheSceneCanStillBeWon) {
    const struct {
        const char* name;
        SPuzzleLayout layout;
        // Played before the items are found.
        std::function<void(PuzzleGame&)> play;
        char kind;
        std::string line;
        Lines reports;
    } rows[] = {
        {"a game without its frame", {.background = false}, nullptr, 'e', "Minigame background is not specified !", {}},
        {"the bare base game",
         {.plainBase = true},
         [](PuzzleGame& game) {
             game.Hunt()->StartHoMinigame();
             game.PlayScenarios();
             EXPECT_FALSE(game.Game()->IsMinigameActive());
         },
         'w',
         "DoStartMinigame not implemented in 'CHoMinigameBase' minigame class !",
         {}},
        {"a game that ends itself when cancelled",
         {},
         [](PuzzleGame& game) {
             game.Puzzle()->finishOnCancel = true;
             game.Hunt()->StartHoMinigame();
             game.PlayScenarios();
             game.Hunt()->PauseHoMinigame();
             game.PlayScenarios();
             game.ClearReports();
         },
         'e',
         "Ho Minigame finished during cancel !!",
         kOpened},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        PuzzleGame game(row.layout);
        ASSERT_TRUE(game.EnterRoomAndLoad());
        auto hunt = game.Hunt();
        auto minigame = game.Game();
        ASSERT_TRUE(hunt && minigame);
        if (row.play) row.play(game);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(minigame, {"OnWin", "OnCancel"}));
        ASSERT_TRUE(heard.Listen(hunt, {"OnWin"}));
        game.FindAllItems();
        game.PlayScenarios();
        EXPECT_TRUE(log.Has(row.kind, row.line));
        EXPECT_EQ(heard.Heard(), Lines{"Hunt.OnWin"}) << "the game ends nothing, the scene is won";
        EXPECT_EQ(From(game.Reports(), "Puzzle"), row.reports);
        EXPECT_FALSE(hunt->IsActive());
    }
}

TEST(HOMinigame, AFramePartWhoseClassIsGoneKeepsTheGameFromBeingPrepared) {
    PuzzleGame game;
    ASSERT_TRUE(game.EnterRoomAndLoad());
    auto hunt = game.Hunt();
    auto source = game.Background("Frame");
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(hunt && source && map);
    ASSERT_TRUE(map->CreateObject(CHOTestRetiredPart::GetStaticTypeInfo(), "Relic", source->GetObjectSelf()));
    zk::CHierarchyObject* made =
        Held(map->CreateObject(CHOTestPuzzle::GetStaticTypeInfo(), "Second", source->GetParent()));
    auto second = made ? zk::rtti_pointer_cast<CHOTestPuzzle>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(second);
    second->m_BackgroundObject = source->GetSelf();
    const size_t siblings = Held(source->GetParent())->GetChildren().size();

    LogCapture log;
    second->PrepareHoMinigame(hunt);
    EXPECT_TRUE(log.Has('e', "Can't clone HoMinigame background object !"));
    EXPECT_FALSE(log.Has('m', "HO MG BKG Cloned"));
    EXPECT_EQ(second->GetBackground(), source);
    EXPECT_FALSE(second->GetHoInstance()) << "left without its copy";
    EXPECT_EQ(Held(source->GetParent())->GetChildren().size(), siblings) << "no half copy stays";
    EXPECT_EQ(hunt->GetHoMinigameBase(), game.Puzzle()) << "the scene's own game is untouched";
}

}  // namespace
}  // namespace hominigame
