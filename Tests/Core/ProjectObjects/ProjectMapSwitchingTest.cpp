// Switching between real map files: switchers and requests picked by the
// frame, the switch steps, the HUD moving from map to map, zooms dropped or
// kept, faders that hold the switch back until they end, and the back
// switcher's target.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExitGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Support/Game/ProjectGame.h"

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Track.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace projecttest {
namespace {

constexpr double kFrame = 0.05;

// A fader with one track whose last key lies at the given time; each of its
// runs logs "<name> plays" through the actions of its "OnPlay".
void AddFader(FileBuilder& map, const std::string& name, int direction, int type, float seconds,
              const zk::HierarchyObjectPtr& parent) {
    auto fader = map.Add<zk::CFaderScenario>(name, parent);
    ASSERT_TRUE(fader);
    fader->m_Direction = direction;
    fader->m_Type = type;
    auto played = map.Add<zk::CLogDebugInfoAction>("OnPlay_Note", fader->GetObjectSelf());
    ASSERT_TRUE(played);
    played->FindProperty("Log text", "")->SetString(name + " plays");
    auto track = map.Add<zk::CTrack>("Alpha", fader->GetObjectSelf());
    ASSERT_TRUE(track);
    auto first = map.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
    auto last = map.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf());
    ASSERT_TRUE(first && last);
    last->SetTimeOffset(seconds);
}

// A main menu outside any content, a content with two levels, a cut-scene
// and a HUD, and a node outside the content without a map.
//   menu:   Play -> Level1, Outside -> Outside, Exit (exit game)
//   level1: ToLevel2 -> Level2, ToMenu -> MainMenu, "TopScene2D", the
//           hidden zoom content ZoomContent, whose "Content Node" is its
//           scene (where it goes back when zooms are removed)
//   level2: Back (target set by the project), "TopScene2D"
//   hud:    "HUDScene" holding a zoom scene of the current layout
struct SwitchGame : ProjectGame {
    struct Options {
        bool fadeOutFader = false;  // an any-map fade-out fader in the menu, 0.09 s
        bool fadeInFader = false;   // an ordinary fade-in fader in level 1
        bool noFadePlay = false;    // "Play" switches without fading
    };

    SwitchGame() : SwitchGame(Options{}) {}
    explicit SwitchGame(const Options& options) {
        {
            ProjectBuilder file;
            auto menu = file.MainMenu();
            auto outside = file.Node<zk::CProject_Location>("Outside", "outside.morlmap");
            file.Node<zk::CProject_Location>("NoMap", "");
            auto content = file.Content();
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
            auto level2 = file.Node<zk::CProject_Location>("Level2", "level2.morlmap", content);
            file.Node<zk::CProject_CutScene>("Cut", "cut.morlmap", content);
            file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", content);
            content->m_StartupHierarchy = level1;

            FileBuilder menuMap;
            auto menuScene = menuMap.Add<zk::CNonWideScene2D>("MenuScene");
            auto play = menuMap.Add<zk::CHierarchySwitcher>("Play", menuScene);
            play->m_Target = level1;
            if (options.noFadePlay) play->SetBoolFields(play->GetBoolFields() | zk::CHierarchySwitcher::kNoFadeBit);
            menuMap.Add<zk::CLocationSwitcher>("ToOutside", menuScene)->m_Target = outside;
            menuMap.Add<zk::CExitGameSwitcher>("Exit", menuScene);
            if (options.fadeOutFader)
                AddFader(menuMap, "FadeOut", zk::CFaderScenario::kFadeOut, zk::CFaderScenario::kAnyMap, 0.09f,
                         menuScene);
            menuMap.Save(world.Game(), "menu.morlmap");

            FileBuilder level1Map;
            auto scene1 = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
            level1Map.Add<zk::CNonWideScene2D>("TopScene2D");
            level1Map.Add<zk::CLocationSwitcher>("ToLevel2", scene1)->m_Target = level2;
            level1Map.Add<zk::CLocationSwitcher>("ToMenu", scene1)->m_Target = menu;
            level1Map.Add<CFrameProbe>("Level1Probe", scene1);
            auto zoomContent = level1Map.Add<zk::CZoomContent>("ZoomContent", scene1);
            zoomContent->SetVisible(false);
            zoomContent->m_ContentNode = scene1;
            if (options.fadeInFader)
                AddFader(level1Map, "FadeIn", zk::CFaderScenario::kFadeIn, zk::CFaderScenario::kOrdinaryMap, 0.2f,
                         scene1);
            level1Map.Save(world.Game(), "level1.morlmap");

            FileBuilder level2Map;
            auto scene2 = level2Map.Add<zk::CNonWideScene2D>("Level2Scene");
            level2Map.Add<zk::CNonWideScene2D>("TopScene2D");
            level2Map.Add<zk::CBackSwitcher>("Back", scene2);
            level2Map.Add<zk::CLocationSwitcher>("ToCut", scene2)->m_Target =
                FindAs<zk::CProject_Hierarchy>(file.Get(), "Cut");
            level2Map.Save(world.Game(), "level2.morlmap");

            FileBuilder hudMap;
            auto hudScene = hudMap.Add<zk::CNonWideScene2D>("HUDScene");
            hudMap.Add<zk::CZoomScene>("Zooms", hudScene)->m_ZoomSceneMigratedFlag = true;
            hudMap.Save(world.Game(), "hud.morlmap");

            file.SaveProject(world.Game());
        }
        world.WriteMap("outside.morlmap", {"OutsideProbe"});
        world.WriteMap("cut.morlmap", {"CutProbe"});
        if (Open()) project->LoadStartUpHierarchy();
    }

    std::shared_ptr<zk::CHierarchySwitcher> Switcher(const std::string& name) const {
        return FindAs<zk::CHierarchySwitcher>(Current(), name);
    }
    void Click(const std::string& name) const {
        auto switcher = Switcher(name);
        ASSERT_TRUE(switcher) << name << " in " << CurrentNodeName();
        switcher->MouseClick(0, zk::vec2{});
    }
    void Frame() const { project->UpdateProject(kFrame); }
    std::shared_ptr<zk::CProject_Hierarchy> Node(const std::string& name) const {
        return FindAs<zk::CProject_Hierarchy>(project->GetOwnerHierarchy(), name);
    }
};

TEST(MapSwitching, SwitchersCarryTheGameThroughTheContentWithTheHUD) {
    LogCapture log;
    SwitchGame game;
    ASSERT_TRUE(game.project);
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    ASSERT_EQ(game.project->GetSwitchers().size(), 3u);

    // Into the content: its game is loaded and the HUD comes into the map.
    game.Click("Play");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Level1");
    EXPECT_FALSE(game.project->IsSwitchingMap());
    EXPECT_TRUE(game.project->IsGameLoaded());
    ASSERT_TRUE(game.project->GetGameContent());
    EXPECT_EQ(game.project->GetGameContent()->GetName(), "Content_SE");
    EXPECT_EQ(game.project->GetHierarchyBinder()->GetBoundHierarchy(), game.Current());
    EXPECT_TRUE(log.Has('m', "Starting switch map"));
    EXPECT_TRUE(log.Has('m', "Load saves"));
    EXPECT_TRUE(log.Has('m', "Switch done!"));
    EXPECT_TRUE(log.Has('w', "Call NotifyOnFadeOutEnd")) << "no fader registered: the switch runs at once";
    std::shared_ptr<zk::CHierarchy> level1 = game.Current();
    auto hudScene = FindAs<zk::CHierarchyObject>(level1, "HUDScene");
    ASSERT_TRUE(hudScene) << "the HUD scene moved into the first map";
    EXPECT_EQ(hudScene->GetOwnerHierarchy(), level1);
    auto root1 = zk::CHierarchyObject::From(level1->GetRoot());
    ASSERT_TRUE(root1);
    EXPECT_EQ(root1->GetChildren().back()->GetName(), "TopScene2D");
    EXPECT_FALSE(game.project->GetGameContent()->GetHUDHierarchy()) << "the HUD's own hierarchy is released";
    auto probe = FindAs<CFrameProbe>(level1, "Level1Probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->resourceLoads, 1);
    EXPECT_TRUE(level1->IsInLocation());
    ASSERT_TRUE(game.project->GetCursorObject());
    EXPECT_EQ(game.project->GetCursorObject()->GetOwnerHierarchy(), level1);
    EXPECT_TRUE(game.project->IsHardwareKeysReady());

    // Within the content: the HUD moves on; the zoom open in its zoom scene
    // is closed and its content goes back to its map (a plain location of
    // the same content).
    auto zooms = FindAs<zk::CZoomScene>(level1, "Zooms");
    ASSERT_TRUE(zooms);
    auto zoomContent = FindAs<zk::CZoomContent>(level1, "ZoomContent");
    ASSERT_TRUE(zoomContent);
    zktest::OpenZoomAtOnce(zooms, zoomContent->GetObjectSelf());
    ASSERT_TRUE(zoomContent->IsDescendantOf(zooms->GetObjectSelf()));
    game.Click("ToLevel2");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Level2");
    std::shared_ptr<zk::CHierarchy> level2 = game.Current();
    EXPECT_FALSE(FindNamed(level1, "HUDScene")) << "the old map no longer holds the HUD";
    ASSERT_TRUE(FindNamed(level2, "HUDScene"));
    auto root2 = zk::CHierarchyObject::From(level2->GetRoot());
    EXPECT_EQ(root2->GetChildren().back()->GetName(), "TopScene2D");
    EXPECT_FALSE(FindNamed(level2, "ZoomContent")) << "zooms are dropped between two locations";
    EXPECT_FALSE(zooms->GetCurrentContent());
    EXPECT_EQ(zoomContent->GetParent(), FindNamed(level1, "Level1Scene")) << "back where it was authored";
    EXPECT_TRUE(log.Has('m', "Remove Zooms from scene: CZoomScene"));
    EXPECT_TRUE(log.Has('w', "Main zooms scene isn't set, search for zooms scene will occur"));
    EXPECT_EQ(probe->resourceUnloads, 1) << "the map left unloads its resources";
    EXPECT_FALSE(level1->IsInLocation());

    // The back switcher leads to the map the player came from.
    EXPECT_EQ(game.project->GetBackHierarchy(), game.Node("Level1"));
    ASSERT_TRUE(game.Switcher("Back"));
    EXPECT_EQ(game.Switcher("Back")->GetTarget(), game.Node("Level1"));
    game.Click("Back");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Level1");
    EXPECT_TRUE(FindNamed(level1, "HUDScene")) << "and the HUD comes back with the player";

    // Leaving the content for the main menu ends its game; the HUD and its
    // zoom scene stay behind, the zoom open there closed and the scene
    // hidden.
    zktest::OpenZoomAtOnce(zooms, zoomContent->GetObjectSelf());
    ASSERT_TRUE(zooms->IsVisible());
    game.Click("ToMenu");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    EXPECT_TRUE(log.Has('m', "Save saves"));
    EXPECT_FALSE(game.project->IsGameLoaded());
    EXPECT_FALSE(game.project->GetGameContent());
    EXPECT_TRUE(game.project->IsInMainMenu());
    EXPECT_FALSE(game.project->GetBackHierarchy());
    EXPECT_FALSE(zooms->IsVisible()) << "leaving for a map outside the content only hides the zooms";
    EXPECT_FALSE(zooms->GetCurrentContent());

    // Frames go on in the menu.
    for (int i = 0; i < 3; ++i) game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
}

TEST(MapSwitching, TwoSwitchersInOneFrameTheFirstWinsAndTheOtherNeverSwitchesLater) {
    SwitchGame game;
    ASSERT_TRUE(game.project);
    game.Click("Play");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Level1");
    auto toLevel2 = game.Switcher("ToLevel2");
    auto toMenu = game.Switcher("ToMenu");
    ASSERT_TRUE(toLevel2 && toMenu);
    game.Click("ToMenu");
    game.Click("ToLevel2");
    game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "Level2") << "the first switcher of the map's list wins";
    EXPECT_FALSE(toLevel2->GetActiveFlag());
    EXPECT_TRUE(toMenu->GetActiveFlag()) << "the other keeps its activation while its map is away";
    game.Click("Back");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Level1");
    EXPECT_FALSE(toMenu->GetActiveFlag()) << "entering its map again clears the stale activation";
    for (int i = 0; i < 3; ++i) game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

TEST(MapSwitching, AFadeOutFaderHoldsTheSwitchUntilTheFrameAfterItsEnd) {
    LogCapture log;
    SwitchGame::Options options;
    options.fadeOutFader = true;
    options.fadeInFader = true;
    SwitchGame game(options);
    ASSERT_TRUE(game.project);
    auto fadeOut = FindAs<zk::CFaderScenario>(game.Current(), "FadeOut");
    ASSERT_TRUE(fadeOut);
    ASSERT_EQ(game.project->GetFader(zk::CFaderScenario::kFadeOut, zk::CFaderScenario::kAnyMap), fadeOut);
    EXPECT_FLOAT_EQ(game.project->GetFaderDuration(zk::CFaderScenario::kFadeOut, zk::CFaderScenario::kAnyMap), 0.09f);
    game.Click("Play");
    game.Frame();  // 0.05 s of the 0.09 s fade-out
    EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
    EXPECT_TRUE(game.project->IsSwitchingMap());
    EXPECT_TRUE(game.project->IsWaitingForFadeOut());
    EXPECT_TRUE(fadeOut->IsPlaying());
    EXPECT_TRUE(log.Has('m', "Play FadeOut fader"));
    game.Frame();  // the fader ends during this frame's scene update (0.1 s is past its end)
    EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
    EXPECT_FALSE(fadeOut->IsPlaying());
    EXPECT_FALSE(game.project->IsWaitingForFadeOut());
    EXPECT_TRUE(log.Has('m', "Trigger SwitchMap connected"));
    game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "Level1") << "the switch runs in the frame after the end";
    auto fadeIn = FindAs<zk::CFaderScenario>(game.Current(), "FadeIn");
    ASSERT_TRUE(fadeIn);
    EXPECT_EQ(game.project->GetFader(zk::CFaderScenario::kFadeIn, zk::CFaderScenario::kOrdinaryMap), fadeIn);
    EXPECT_EQ(log.Count("FadeIn plays"), 1u) << "the entered map fades in";
    EXPECT_EQ(log.Count("FadeOut plays"), 1u);
    EXPECT_EQ(log.Count("Starting switch map"), 1u);
}

TEST(MapSwitching, ANoFadeSwitcherSwitchesAtOnceWithoutEitherFader) {
    LogCapture log;
    SwitchGame::Options options;
    options.fadeOutFader = true;
    options.fadeInFader = true;
    options.noFadePlay = true;
    SwitchGame game(options);
    ASSERT_TRUE(game.project);
    auto fadeOut = FindAs<zk::CFaderScenario>(game.Current(), "FadeOut");
    ASSERT_TRUE(fadeOut);
    game.Click("Play");
    game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
    auto fadeIn = FindAs<zk::CFaderScenario>(game.Current(), "FadeIn");
    ASSERT_TRUE(fadeIn);
    EXPECT_EQ(log.Count("FadeOut plays"), 0u);
    EXPECT_EQ(log.Count("FadeIn plays"), 0u);
}

TEST(MapSwitching, TheExitSwitcherAsksTheHostToQuit) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvent(SDL_QUIT);
    {
        SwitchGame game;
        ASSERT_TRUE(game.project);
        game.Click("Exit");
        game.Frame();
        EXPECT_EQ(game.CurrentNodeName(), "MainMenu") << "no map is left";
        EXPECT_FALSE(game.project->IsSwitchingMap());
        SDL_PumpEvents();
        SDL_Event event{};
        EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1) << "a quit request is queued";
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(MapSwitching, RequestsArePickedInTheirOrderOneSwitchPerFrame) {
    LogCapture log;
    SwitchGame game;
    ASSERT_TRUE(game.project);
    // All four at once: the engagement request, the cheat, the main menu and
    // the scheduled one, plus a switcher that waits behind them.
    game.project->ScheduleSwitch(game.Node("Level2"));
    game.project->RequestMainMenu();
    game.project->RequestCheatSwitch(game.Node("Level1"));
    game.project->RequestSwitchTo(game.Node("Outside"), false);
    game.Click("Play");
    struct Step {
        const char* node;
        bool gameLoaded;
    };
    const Step steps[] = {
        {"Outside", false},   // requested node first
        {"Level1", true},     // the cheat enters the content without its save
        {"MainMenu", false},  // the main menu drops nothing else
    };
    for (const Step& step : steps) {
        game.Frame();
        EXPECT_EQ(game.CurrentNodeName(), step.node);
        EXPECT_EQ(game.project->IsGameLoaded(), step.gameLoaded) << step.node;
    }
    EXPECT_EQ(log.Count("Load saves"), 0u) << "a cheat starts a new game";
    // Every switch drops the scheduled request, and entering the menu again
    // cleared the stale activation of its switcher.
    game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
    game.project->ScheduleSwitch(game.Node("Level2"));
    game.Frame();
    // Leaving the content for the main menu saved the game at Level1: any
    // other entry reads the save and lands where the saved game stood.
    EXPECT_EQ(log.Count("Load saves"), 1u) << "any other entry reads the save";
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

TEST(MapSwitching, ATargetWithoutAMapLogsAndFramesGoOn) {
    LogCapture log;
    SwitchGame game;
    ASSERT_TRUE(game.project);
    game.project->RequestSwitchTo(game.Node("NoMap"), true);
    game.Frame();
    EXPECT_TRUE(log.Has('e', "Next map not found"));
    EXPECT_EQ(game.CurrentNodeName(), "NoMap");
    EXPECT_FALSE(game.project->GetCurrentHierarchy());
    EXPECT_FALSE(game.project->IsSwitchingMap());
    for (int i = 0; i < 3; ++i) game.Frame();
    // A later request still gets out of it.
    game.project->RequestSwitchTo(game.Node("Outside"), false);
    game.Frame();
    EXPECT_EQ(game.CurrentNodeName(), "Outside");
    ASSERT_TRUE(game.Current());
    EXPECT_TRUE(FindNamed(game.Current(), "OutsideProbe"));
}

TEST(MapSwitching, ACutSceneOfTheContentKeepsTheZoomsAndDoesNotTakeTheHUD) {
    SwitchGame game;
    ASSERT_TRUE(game.project);
    game.Click("Play");
    game.Frame();
    game.Click("ToLevel2");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Level2");
    std::shared_ptr<zk::CHierarchy> level2 = game.Current();
    auto zooms = FindAs<zk::CZoomScene>(level2, "Zooms");
    ASSERT_TRUE(zooms);
    // The zoom of level 1 was dropped on the way here; this map opens its own.
    EXPECT_FALSE(FindNamed(level2, "ZoomContent"));
    auto level2Scene = FindNamed(level2, "Level2Scene");
    auto opened = level2->CreateObject(zk::CZoomContent::GetStaticTypeInfo(), "Level2Zoom", level2Scene);
    ASSERT_TRUE(opened);
    zktest::OpenZoomAtOnce(zooms, opened);
    ASSERT_TRUE(zooms->IsVisible());
    game.Click("ToCut");
    game.Frame();
    ASSERT_EQ(game.CurrentNodeName(), "Cut");
    EXPECT_TRUE(FindNamed(level2, "Level2Zoom")) << "a cut-scene of the content keeps the zooms";
    EXPECT_FALSE(zooms->GetCurrentContent()) << "the open zoom is closed";
    EXPECT_FALSE(zooms->IsVisible()) << "but hides them";
    EXPECT_TRUE(FindNamed(level2, "HUDScene")) << "a cut-scene does not take the HUD";
    EXPECT_EQ(game.project->GetBackHierarchy(), game.Node("Level2"));
}

TEST(Faders, RegistryKeepsOnePerSlotAndRefusesUnknownKinds) {
    LogCapture log;
    SwitchGame game;
    ASSERT_TRUE(game.project);
    EXPECT_FLOAT_EQ(game.project->GetFaderDuration(1, 0), 0.5f) << "no fader: half a second";
    EXPECT_FALSE(game.project->GetFader(2, 0));
    EXPECT_FALSE(game.project->GetFader(0, 4));
    FileBuilder scratch;
    AddFader(scratch, "A", 1, 0, 0.3f, nullptr);
    AddFader(scratch, "B", 1, 0, 0.7f, nullptr);
    AddFader(scratch, "Odd", 1, 9, 0.1f, nullptr);
    auto a = FindAs<zk::CFaderScenario>(scratch.Get(), "A");
    auto b = FindAs<zk::CFaderScenario>(scratch.Get(), "B");
    auto odd = FindAs<zk::CFaderScenario>(scratch.Get(), "Odd");
    ASSERT_TRUE(a && b && odd);
    game.project->RegisterFader(a);
    EXPECT_EQ(game.project->GetFader(1, 0), a);
    EXPECT_FLOAT_EQ(game.project->GetFaderDuration(1, 0), 0.3f);
    game.project->RegisterFader(a);
    EXPECT_FALSE(log.Contains("will overwrite")) << "registering the same fader again changes nothing";
    game.project->RegisterFader(b);
    EXPECT_EQ(game.project->GetFader(1, 0), b);
    EXPECT_TRUE(log.Has('w', "Registering of fader scenario will overwrite previous data"));
    EXPECT_TRUE(log.Has('w', "  previous: " + a->GetPath()));
    EXPECT_TRUE(log.Has('w', "  new:      " + b->GetPath()));
    game.project->UnregisterFader(*a);
    EXPECT_TRUE(log.Has('w', "Try to unregister not registered scenario"));
    EXPECT_EQ(game.project->GetFader(1, 0), b);
    game.project->RegisterFader(odd);
    EXPECT_EQ(log.Count("Scenario was registered: " + odd->GetPath()), 1u) << "type 9 is said to be registered";
    EXPECT_FALSE(game.project->GetFader(1, 9)) << "but kept nowhere";
    game.project->UnregisterFader(*b);
    EXPECT_FALSE(game.project->GetFader(1, 0));
    EXPECT_TRUE(log.Contains("Scenario was unregistered: "));
}

TEST(Faders, OnlyPlainLocationSwitchersLightUpAndOnlyInsideAContent) {
    SwitchGame game;
    ASSERT_TRUE(game.project);
    auto play = game.Switcher("Play");
    auto outside = game.Switcher("ToOutside");
    ASSERT_TRUE(play && outside);
    game.project->HighlightSwitchers(true);
    EXPECT_EQ(outside->GetHighlightCount(), 0) << "no content is current in the menu";
    game.Click("Play");
    game.Frame();
    game.Click("ToLevel2");
    game.Frame();
    auto back = game.Switcher("Back");
    auto toCut = game.Switcher("ToCut");
    ASSERT_TRUE(back && toCut);
    game.project->HighlightSwitchers(false);
    EXPECT_EQ(toCut->GetHighlightCount(), 1);
    EXPECT_EQ(back->GetHighlightCount(), 0) << "back switchers derive from location switchers but stay dark";
}

}  // namespace
}  // namespace projecttest
