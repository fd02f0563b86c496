// The classes the hidden-object unit registers for the next issues, in the
// form they have now, on map files written by the engine's writers and
// loaded back: the HO minigame base (its refusals, its state through the
// play steps, its stored flags), the background that takes the game and
// pauses and resumes it, the frog items and their element, and the survey.

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOSurvey.h"
#include "Core/Source/GameObjects/HO/HoMinigameBackground.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <functional>

namespace horegmg {

// A game that starts, pauses and resumes as its test says.
class CHORegPuzzle : public zk::CHoMinigameBase {
    ZK_RTTI_CLASS(CHORegPuzzle)

public:
    CHORegPuzzle() noexcept = default;
    bool refusePause = false;

protected:
    bool DoStartMinigame() override { return true; }
    bool DoPauseMinigame() override { return !refusePause; }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHORegPuzzle, zk::CHoMinigameBase, 0)

namespace {

using projecttest::FileBuilder;
using projecttest::FindAs;
using projecttest::TriggerLog;
using zk::HierarchyObjectPtr;
using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;

const char* const kHoMgForms[] = {"XML", "twin"};

// A world whose map "<name>XML.morlmap" and its twin "<name>twin.morlmap"
// hold what the test built under the scene "Scene".
class HoMgWorld {
public:
    HoMgWorld() { world.Start(); }
    void Save(const std::string& name, const std::function<void(FileBuilder&, const HierarchyObjectPtr&)>& fill) {
        for (const char* form : kHoMgForms) {
            FileBuilder map;
            fill(map, map.Add<zk::CNonWideScene2D>("Scene"));
            map.Save(world.Game(), name + form + ".morlmap", std::string(form) == "twin");
        }
    }
    std::shared_ptr<zk::CHierarchy> Load(const std::string& name, const char* form) {
        std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
        if (loaded->Load(world.Game() + "/" + name + form + ".morlmap", true)) return loaded;
        loaded->Finalize();
        return nullptr;
    }

    projecttest::ProjectWorld world;
};

struct SGameState {
    bool active;
    bool paused;
    bool finished;
    bool operator==(const SGameState& other) const {
        return active == other.active && paused == other.paused && finished == other.finished;
    }
};
std::ostream& operator<<(std::ostream& out, const SGameState& state) {
    return out << "active " << state.active << " paused " << state.paused << " finished " << state.finished;
}
SGameState StateOf(const zk::CHoMinigameBase& game) {
    return {game.IsMinigameActive(), game.IsMinigamePaused(), game.IsMinigameFinished()};
}

TEST(HORegMinigame, TheBaseRefusesToStartAndToSkipWithItsWarnings) {
    HoMgWorld world;
    world.Save("base", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<zk::CHoMinigameBase>("Mahjong", scene));
    });
    std::shared_ptr<zk::CHierarchy> map = world.Load("base", "twin");
    ASSERT_TRUE(map);
    auto game = FindAs<zk::CHoMinigameBase>(map, "Mahjong");
    ASSERT_TRUE(game);
    LogCapture log;
    game->StartMinigame();
    EXPECT_EQ(log.Messages('w'), Lines{"DoStartMinigame not implemented in 'CHoMinigameBase' minigame class !"});
    EXPECT_EQ(StateOf(*game), (SGameState{false, false, false})) << "no minigame loaded";
    game->DoSkipMinigame();
    game->ShowHintEffect();
    EXPECT_EQ(log.Messages('w'), (Lines{"DoStartMinigame not implemented in 'CHoMinigameBase' minigame class !",
                                        "DoSkipMinigame not implemented in 'CHoMinigameBase' minigame class !"}));
    EXPECT_EQ(log.Messages('e'), Lines{"ShowHintEffect not implemented in CHoMinigameBase"});
    EXPECT_FALSE(game->SupportsHints());
    // Without an HO instance the item operations have nothing to give.
    EXPECT_FALSE(game->GetRandomItemToFind());
    EXPECT_FALSE(game->PickRandomItem());
    EXPECT_EQ(game->GetItemsLeftToFind(), 0);
    EXPECT_EQ(game->GetTotalItemsToFind(), 0);
    map->Finalize();
}

TEST(HORegMinigame, ThePlayStepsKeepActivePausedAndFinishedCoherent) {
    HoMgWorld world;
    world.Save("steps", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<CHORegPuzzle>("Puzzle", scene));
    });
    using Step = std::function<void(CHORegPuzzle&)>;
    const Step start = [](CHORegPuzzle& g) { g.StartMinigame(); };
    const Step pause = [](CHORegPuzzle& g) { g.PauseMinigame(); };
    const Step resume = [](CHORegPuzzle& g) { g.ResumeMinigame(); };
    const Step win = [](CHORegPuzzle& g) { g.WinMinigame(); };
    const Step cancel = [](CHORegPuzzle& g) { g.CancelMinigame(); };
    const Step refusingPause = [](CHORegPuzzle& g) {
        g.refusePause = true;
        g.PauseMinigame();
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        SGameState state;
        Lines heard;
        bool activated;
    } rows[] = {
        {"started", {start}, {true, false, false}, {}, true},
        {"started twice", {start, start}, {true, false, false}, {}, true},
        {"paused", {start, pause}, {true, true, false}, {}, true},
        {"a pause the game refuses", {start, refusingPause}, {true, false, false}, {}, true},
        {"paused before a start", {pause}, {false, false, false}, {}, false},
        {"resumed", {start, pause, resume}, {true, false, false}, {}, true},
        {"won", {start, win}, {false, false, true}, {"Puzzle.OnWin"}, true},
        {"won while paused", {start, pause, win}, {false, false, true}, {"Puzzle.OnWin"}, true},
        {"started after a win", {start, win, start}, {false, false, true}, {"Puzzle.OnWin"}, true},
        {"won before a start", {win}, {false, false, false}, {}, false},
        {"cancelled", {start, cancel}, {false, false, true}, {"Puzzle.OnCancel"}, true},
        {"cancelled while paused", {start, pause, cancel}, {false, false, true}, {"Puzzle.OnCancel"}, true},
        {"cancelled twice", {start, cancel, cancel}, {false, false, true}, {"Puzzle.OnCancel"}, true},
        {"cancelled before a start", {cancel}, {false, false, false}, {}, false},
    };
    for (const char* form : kHoMgForms) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(form) + ": " + row.name);
            std::shared_ptr<zk::CHierarchy> map = world.Load("steps", form);
            ASSERT_TRUE(map);
            auto game = FindAs<CHORegPuzzle>(map, "Puzzle");
            ASSERT_TRUE(game);
            TriggerLog heard;
            ASSERT_TRUE(heard.Listen(game, {"OnWin", "OnCancel"}));
            LogCapture log;
            for (const Step& step : row.steps) step(*game);
            EXPECT_EQ(StateOf(*game), row.state);
            EXPECT_EQ(heard.Heard(), row.heard);
            EXPECT_EQ(log.Has('w', "HO Minigame 'Puzzle' activated !"), row.activated);
            map->Finalize();
        }
    }
}

TEST(HORegMinigame, LeavingARunningGameHidesItAndShowingItAgainClearsTheMark) {
    HoMgWorld world;
    world.Save("leave", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<CHORegPuzzle>("Puzzle", scene));
    });
    std::shared_ptr<zk::CHierarchy> map = world.Load("leave", "XML");
    ASSERT_TRUE(map);
    auto game = FindAs<CHORegPuzzle>(map, "Puzzle");
    ASSERT_TRUE(game);
    game->ShowMinigame();
    game->StartMinigame();
    ASSERT_TRUE(game->IsMinigameShown());
    game->LeaveMinigame();
    EXPECT_FALSE(game->IsMinigameShown());
    EXPECT_TRUE(game->WasPausedOnLeave());
    EXPECT_FALSE(game->IsAchievementReportOpen());
    game->ShowMinigame();
    EXPECT_TRUE(game->IsMinigameShown());
    EXPECT_FALSE(game->WasPausedOnLeave());
    // A paused game is left as it is.
    game->PauseMinigame();
    game->LeaveMinigame();
    EXPECT_TRUE(game->IsMinigameShown());
    EXPECT_FALSE(game->WasPausedOnLeave());
    map->Finalize();
}

TEST(HORegMinigame, TheBackgroundCopyTakesTheGamePausesItWhileHiddenAndGoesWhenItIsWon) {
    HoMgWorld world;
    world.Save("frame", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto frame = map.Add<zk::CHoMinigameBackground>("Frame", scene);
        auto game = map.Add<CHORegPuzzle>("Puzzle", scene);
        auto instance = map.Add<zk::CHOInstance>("Search", scene);
        ASSERT_TRUE(frame && game && instance);
        game->SetPosition(zk::vec2{40.0f, 30.0f});
        game->m_BackgroundObject = frame->GetSelf();
    });
    for (const char* form : kHoMgForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = world.Load("frame", form);
        ASSERT_TRUE(map);
        auto frame = FindAs<zk::CHoMinigameBackground>(map, "Frame");
        auto game = FindAs<CHORegPuzzle>(map, "Puzzle");
        auto instance = FindAs<zk::CHOInstance>(map, "Search");
        ASSERT_TRUE(frame && game && instance);
        game->PrepareHoMinigame(instance);
        EXPECT_EQ(game->GetHoInstance(), instance);
        auto copy = FindAs<zk::CHoMinigameBackground>(map, "Frame_cloned");
        ASSERT_TRUE(copy) << "the game works on its own copy of the frame";
        EXPECT_EQ(game->GetBackground(), copy);

        EXPECT_FALSE(copy->AttachMinigame(game)) << "a second game is refused";
        EXPECT_EQ(copy->GetMinigame(), game);
        EXPECT_FALSE(frame->GetMinigame());
        EXPECT_EQ(zk::CHierarchyObject::From(game->GetParent()), copy.get());
        EXPECT_EQ(game->GetPosition().x, 0.0f);
        EXPECT_EQ(game->GetPosition().y, 0.0f);
        EXPECT_TRUE(copy->IsMinigameHidden()) << "hidden at once when it takes the game";
        EXPECT_FALSE(game->IsMinigameShown());

        game->StartMinigame();
        game->ShowMinigame();
        EXPECT_TRUE(game->IsMinigameShown());
        EXPECT_TRUE(copy->IsEnabled());
        EXPECT_FALSE(instance->IsBlockedByBackground());

        game->HideMinigame();
        EXPECT_TRUE(copy->IsMinigameHidden());
        EXPECT_EQ(StateOf(*game), (SGameState{true, true, false})) << "hiding pauses";
        game->ShowMinigame();
        EXPECT_EQ(StateOf(*game), (SGameState{true, false, false})) << "showing resumes";

        // Won: hidden, and the copy discards itself at the end of it.
        copy.reset();
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(game, {"OnWin"}));
        game->WinMinigame();
        EXPECT_TRUE(game->IsMinigameFinished());
        EXPECT_EQ(heard.Heard(), Lines{"Puzzle.OnWin"});
        EXPECT_FALSE(FindAs<zk::CHoMinigameBackground>(map, "Frame_cloned"));
        EXPECT_EQ(FindAs<zk::CHoMinigameBackground>(map, "Frame"), frame) << "the source stays";
        EXPECT_FALSE(game->GetBackground());
        map->Finalize();
    }
}

TEST(HORegMinigame, EnteringTheLocationBlocksZoomingOnlyWhenTheBackgroundAsks) {
    HoMgWorld world;
    for (const bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking background" : "plain background");
        world.Save("zoom", [blocking](FileBuilder& map, const HierarchyObjectPtr& scene) {
            auto frame = map.Add<zk::CHoMinigameBackground>("Frame", scene);
            auto game = map.Add<CHORegPuzzle>("Puzzle", scene);
            ASSERT_TRUE(frame && game && map.Add<zk::CHOInstance>("Search", scene));
            frame->m_BlockHOZooming = blocking;
            game->m_BackgroundObject = frame->GetSelf();
        });
        std::shared_ptr<zk::CHierarchy> map = world.Load("zoom", "twin");
        ASSERT_TRUE(map);
        auto scene = FindAs<zk::CBaseScene2D>(map, "Scene");
        auto game = FindAs<CHORegPuzzle>(map, "Puzzle");
        auto instance = FindAs<zk::CHOInstance>(map, "Search");
        ASSERT_TRUE(scene && game && instance);
        game->EnterLocation();
        EXPECT_FALSE(scene->IsZoomingBlocked()) << "no HO instance yet";
        game->m_HOInstance = instance->GetSelf();
        game->EnterLocation();
        EXPECT_EQ(scene->IsZoomingBlocked(), blocking);
        map->Finalize();
    }
}

TEST(HORegMinigame, TheStoredStateComesBackFromBothForms) {
    HoMgWorld world;
    world.Save("stored", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<zk::CHoMinigameBase>("Fresh", scene));
        auto game = map.Add<zk::CHoMinigameBase>("Played", scene);
        ASSERT_TRUE(game);
        game->m_MinigameActive = true;
        game->m_MinigamePaused = true;
        game->m_FirstEnter = false;
        game->m_WasPausedOnLeave = true;
        game->m_PlayTime = 4200;
        auto frame = map.Add<zk::CHoMinigameBackground>("Frame", scene);
        ASSERT_TRUE(frame);
        frame->m_HideHOWhenGameShown = true;
        frame->m_BlockHOZooming = true;
        frame->m_MinigameHidden = true;
    });
    for (const char* form : kHoMgForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = world.Load("stored", form);
        ASSERT_TRUE(map);
        auto fresh = FindAs<zk::CHoMinigameBase>(map, "Fresh");
        auto played = FindAs<zk::CHoMinigameBase>(map, "Played");
        auto frame = FindAs<zk::CHoMinigameBackground>(map, "Frame");
        ASSERT_TRUE(fresh && played && frame);
        EXPECT_EQ(StateOf(*fresh), (SGameState{false, false, false}));
        EXPECT_TRUE(fresh->m_FirstEnter);
        EXPECT_EQ(fresh->GetPlayTime(), 0);
        EXPECT_EQ(StateOf(*played), (SGameState{true, true, false}));
        EXPECT_FALSE(played->m_FirstEnter);
        EXPECT_TRUE(played->WasPausedOnLeave());
        EXPECT_EQ(played->GetPlayTime(), 4200) << "the clock is stopped after a load";
        EXPECT_FALSE(played->IsAchievementReportOpen());
        EXPECT_TRUE(frame->IsHidingHoScene());
        EXPECT_TRUE(frame->IsBlockingHoZooming());
        EXPECT_TRUE(frame->IsMinigameHidden());
        EXPECT_FALSE(frame->IsMinigameShown());
        map->Finalize();
    }
}

TEST(HORegFrog, ThePiecesOfOnePictureShareItsElementAndItsPath) {
    HoMgWorld world;
    world.Save("frog", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        // The pieces load before their picture, which then knows them.
        auto piece1 = map.Add<zk::CFrogItem>("Piece1", scene);
        auto piece2 = map.Add<zk::CFrogItem>("Piece2", scene);
        auto stray = map.Add<zk::CFrogItem>("Stray", scene);
        auto picture = map.Add<zk::CFrogElement>("Picture", scene);
        auto frame = map.Add<zk::CWidget>("Frame", picture);
        auto slot1 = map.Add<zk::CPanel>("Slot1", frame);
        auto slot2 = map.Add<zk::CPanel>("Slot2", picture);
        auto loose = map.Add<zk::CPanel>("Loose", scene);
        ASSERT_TRUE(map.Add<zk::CFrogElement>("Empty", scene));
        ASSERT_TRUE(picture && slot1 && slot2 && loose && piece1 && piece2 && stray);
        picture->m_CompletedImage = slot2->GetSelf();
        picture->m_InstanceNumber = 3;
        piece1->m_FrogElementImage = slot1->GetSelf();
        piece2->m_FrogElementImage = slot2->GetSelf();
        stray->m_FrogElementImage = loose->GetSelf();
    });
    for (const char* form : kHoMgForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = world.Load("frog", form);
        ASSERT_TRUE(map);
        auto picture = FindAs<zk::CFrogElement>(map, "Picture");
        auto empty = FindAs<zk::CFrogElement>(map, "Empty");
        auto piece1 = FindAs<zk::CFrogItem>(map, "Piece1");
        auto piece2 = FindAs<zk::CFrogItem>(map, "Piece2");
        auto stray = FindAs<zk::CFrogItem>(map, "Stray");
        auto slot1 = FindAs<zk::CPanel>(map, "Slot1");
        ASSERT_TRUE(picture && empty && piece1 && piece2 && stray && slot1);
        EXPECT_EQ(piece1->GetFrogElement(), picture);
        EXPECT_EQ(piece2->GetFrogElement(), picture);
        EXPECT_FALSE(stray->GetFrogElement()) << "its image lies in no element";
        EXPECT_EQ(piece1->GetDisplayName(), picture->GetPath());
        EXPECT_EQ(piece2->GetDisplayName(), picture->GetPath());
        EXPECT_EQ(stray->GetDisplayName(), stray->GetPath());
        EXPECT_EQ(piece1->GetLabel(), slot1);
        EXPECT_TRUE(piece1->IsFrogItem());
        EXPECT_TRUE(piece1->IsNoInput() && piece2->IsNoInput() && stray->IsNoInput());
        EXPECT_EQ(picture->GetInstanceNumber(), 3);
        ASSERT_EQ(picture->GetItems().size(), 2u);
        EXPECT_EQ(picture->GetItems()[0].lock(), piece1);
        EXPECT_EQ(picture->GetItems()[1].lock(), piece2);
        EXPECT_FALSE(picture->IsCompleted());
        EXPECT_TRUE(empty->IsCompleted()) << "an element without items";
        // An unfinished element hides itself and its completed image.
        EXPECT_FALSE(picture->IsVisibleLocal());
        EXPECT_FALSE(picture->GetCompletedImage()->IsVisibleLocal());
        map->Finalize();
    }
}

TEST(HORegSurvey, OnlyASurveyWithItsPanelsBecomesTheActiveSurveyAndItNeverBlocksPicks) {
    HoMgWorld world;
    world.Save("survey", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto survey = map.Add<zk::CHOSurvey>("Survey", scene);
        ASSERT_TRUE(survey);
        survey->m_HOImagePanel = map.Add<zk::CPanel>("Image", survey)->GetSelf();
        survey->m_HOLabel = map.Add<zk::CPanel>("Label", survey)->GetSelf();
        survey->m_HODialog = map.Add<zk::CPanel>("Dialog", survey)->GetSelf();
        survey->m_ShowSurveyDialogs = true;
    });
    world.Save("nosurvey", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto survey = map.Add<zk::CHOSurvey>("Unset", scene);
        ASSERT_TRUE(survey);
        survey->m_HOLabel = map.Add<zk::CPanel>("Label", survey)->GetSelf();
    });
    for (const char* form : kHoMgForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = world.Load("survey", form);
        ASSERT_TRUE(map);
        auto survey = FindAs<zk::CHOSurvey>(map, "Survey");
        ASSERT_TRUE(survey);
        EXPECT_EQ(zk::CHOSurvey::GetInstance(), survey);
        EXPECT_FALSE(survey->IsBlockingPicks()) << "not moved under the HUD";

        LogCapture log;
        std::shared_ptr<zk::CHierarchy> other = world.Load("nosurvey", form);
        ASSERT_TRUE(other);
        EXPECT_TRUE(log.Has('e', "Required properties not set! Set: 'HO Image Panel', 'HO Label', 'HO Dialog'"));
        EXPECT_EQ(zk::CHOSurvey::GetInstance(), survey) << "the unset survey does not take over";
        other->Finalize();
        map->Finalize();
        survey.reset();
        EXPECT_FALSE(zk::CHOSurvey::GetInstance()) << "the unloaded survey is forgotten";
    }
}

}  // namespace
}  // namespace horegmg
