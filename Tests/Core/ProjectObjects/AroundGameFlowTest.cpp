// Around the game on real map files: focus loss and the play report, the
// background and foreground pair (mute, permanent dialogs, the background
// save), window size changes, Escape / Enter / back and Alt+Enter through
// the engine input, missed taps, the performance chart and the jump by
// cheat text.

#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Core/ProjectObjects/AroundFlowTestClasses.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include "Audio/Source/Audio2/AudioDeviceMuteController.h"
#include "Core/Source/CmdExec.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxChart2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/Support/Core/KeyQueueSource.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

constexpr double kAroundFrame = 0.05;
constexpr int kEnter = 19;
constexpr int kEscape = 23;
constexpr int kBack = 132;
constexpr int kF6 = 87;

// The platform's input source as the engine sees it: the input object hands
// it the queue that keys go into.
using CQueueSource = ZarnelTest::KeyQueueSource;

// The mute controller of the engine's audio devices over a back end that
// notes its fades.
class CFadeNotingDevice : public zk::CAudioDeviceMuteController {
public:
    bool Initialize(const std::shared_ptr<zk::IFileSystem>&) override { return true; }
    bool Finalize() override { return true; }
    std::shared_ptr<zk::ISoundLow> CreateSound() override { return nullptr; }
    std::shared_ptr<zk::IMusicLow> CreateMusic() override { return nullptr; }
    void SetMasterVolume(float) override {}
    float GetMasterVolume() override { return 1.0f; }
    void Suspend() override { calls.push_back("suspend"); }
    void Resume() override { calls.push_back("resume"); }
    std::vector<std::string> calls;

protected:
    void FadeOut(float seconds) override { calls.push_back("out " + std::to_string(seconds)); }
    void FadeIn(float seconds) override { calls.push_back("in " + std::to_string(seconds)); }
};

// A desktop host with a window and the window modes it lists.
class CModeHost : public zk::IHost {
public:
    void GetSupportedWindowModes(std::vector<int>& out) override { out = modes; }
    bool SetWindowMode(int wanted) override {
        mode = wanted;
        ++switches;
        return true;
    }
    int GetWindowMode() override { return mode; }
    std::vector<int> modes{0, 1};
    int mode = 0;
    int switches = 0;
};

// A main menu, a dialogs map, and a content of two locations; the second
// has the in-game menu disabled and both carry window and cheat probes.
//   menu:    Play -> Level1
//   dialogs: Menu (in-game menu), Quit (quit question), Info, Keeper
//            (permanent), all plain or least dialog classes
//   level1:  ToLevel2 (location switcher), Button (a widget), L1Probe with
//            L1Deep below it, L1Cheat
//   level2:  L2Probe, L2Cheat
struct AroundGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<CQueueSource> source = std::make_shared<CQueueSource>();

    explicit AroundGame(const std::string& start, int missTapCount = 3)
        : world(std::map<std::string, std::string>{{"USE_SAVE", "1"}, {"Profiles.CheatAccessCode", "tester"}}) {
        {
            ProjectBuilder file;
            auto menu = file.Node<zk::CProject_Hierarchy>("MainMenu", "menu.morlmap");
            menu->m_IsMainMenu = true;
            file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
            auto level2 = file.Node<zk::CProject_Location>("Level2", "level2.morlmap", content);
            level2->SetBoolFields(level2->GetBoolFields() | zk::CProject_Location::kDisableInGameMenuBit);
            level2->m_Cheat = "lvl2";
            content->m_StartupHierarchy = level1;
            file.project->m_StartUpHierarchy = start == "Level1" ? std::shared_ptr<zk::CProject_Hierarchy>(level1)
                                                                 : std::shared_ptr<zk::CProject_Hierarchy>(menu);
            auto taps = file.Add<zk::CProject_TapSettings>("Taps");
            taps->m_HighlightSwitchersOnMissTapCount = missTapCount;

            FileBuilder menuMap;
            auto menuScene = menuMap.Add<zk::CNonWideScene2D>("MenuScene");
            menuMap.Add<zk::CHierarchySwitcher>("Play", menuScene)->m_Target = level1;
            menuMap.Save(world.Game(), "menu.morlmap");

            FileBuilder dialogs;
            auto dialogScene = dialogs.Add<zk::CNonWideScene2D>("DialogScene");
            dialogs.Add<zk::CInGameMenuDialog>("Menu", dialogScene);
            dialogs.Add<zk::CQuestionQuitDialog>("Quit", dialogScene);
            dialogs.Add<zk::CDialog>("Info", dialogScene);
            dialogs.Add<zk::CDialog>("Keeper", dialogScene)->m_PermanentDialog = true;
            dialogs.Save(world.Game(), "dialogs.morlmap");

            FileBuilder level1Map;
            auto scene1 = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
            level1Map.Add<zk::CNonWideScene2D>("TopScene2D");
            level1Map.Add<zk::CLocationSwitcher>("ToLevel2", scene1)->m_Target = level2;
            level1Map.Add<zk::CWidget>("Button", scene1);
            auto probe = level1Map.Add<CWindowProbe>("L1Probe", scene1);
            level1Map.Add<CWindowProbe>("L1Deep", probe);
            level1Map.Add<CCheatProbe>("L1Cheat", scene1);
            level1Map.Save(world.Game(), "level1.morlmap");

            FileBuilder level2Map;
            auto scene2 = level2Map.Add<zk::CNonWideScene2D>("Level2Scene");
            level2Map.Add<CWindowProbe>("L2Probe", scene2);
            level2Map.Add<CCheatProbe>("L2Cheat", scene2);
            level2Map.Save(world.Game(), "level2.morlmap");

            file.SaveProject(world.Game());
        }
        world.Start();
        world.input->SetLowLevelInputSource(source);
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        UseProfile("Alice");
        project->LoadStartUpHierarchy();
    }
    ~AroundGame() {
        if (project) project->Close(true);
    }

    static void UseProfile(const std::string& name) {
        std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
        std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
        if (!profile) profile = manager->CreateNewProfile(name, false);
        manager->SetActiveProfile(profile);
    }
    std::shared_ptr<zk::CHierarchy> Current() const {
        return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    }
    std::shared_ptr<zk::CHierarchy> Dialogs() const { return project->GetDialogHierarchy(0); }
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const { return FindAs<zk::CDialog>(Dialogs(), name); }
    std::shared_ptr<zk::CProject_Hierarchy> Node(const std::string& name) const {
        std::vector<std::shared_ptr<zk::CProject_Hierarchy>> nodes;
        project->CollectHierarchyNodes(nodes);
        for (const auto& node : nodes)
            if (node->GetName() == name) return node;
        return nullptr;
    }
    std::string CurrentNodeName() const {
        auto node = project->GetCurrentNode();
        return node ? node->GetName() : std::string("(none)");
    }
    std::string TopDialogName() const {
        auto map = Current();
        auto top = map ? map->GetTopDialog() : nullptr;
        return top ? top->GetName() : std::string("(none)");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            project->UpdateProject(kAroundFrame);
            project->RenderProject();
        }
    }
    // A key pressed and released through the engine input, one frame each.
    void Press(int key, int modifiers = 0) {
        source->queue->KeyDown(key, modifiers);
        Frames(1);
        source->queue->KeyUp(key, modifiers);
        Frames(1);
    }
    void Switch(const std::string& node) {
        project->RequestSwitchTo(Node(node), false);
        Frames(3);
    }
};

// --- Focus and the timed play report ---------------------------------------

TEST(AroundGameFocus, FocusLossStopsThePlayReportAndTheMenuHoldsItAfterTheReturn) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto content = game.project->GetGameContent();
    ASSERT_TRUE(content && content->IsGameLoaded());
    EXPECT_TRUE(content->IsPlayTimerRunning());

    // What the desktop host does on a focus loss with the menu option on.
    LogCapture log;
    EXPECT_TRUE(game.project->ShowInGameMenuDialog(true));
    game.project->OnApplicationFocus(false);
    EXPECT_FALSE(content->IsPlayTimerRunning());
    EXPECT_FALSE(content->IsApplicationActive());
    EXPECT_TRUE(log.Has('m', "ShowInGameMenu"));
    EXPECT_TRUE(log.Has('m', "noFade 1"));
    EXPECT_EQ(game.TopDialogName(), "Menu");

    // Back in focus the menu still holds the game: no report until it goes.
    game.project->OnApplicationFocus(true);
    game.Frames(2);
    EXPECT_TRUE(game.project->IsInGameMenuActive());
    EXPECT_FALSE(content->IsPlayTimerRunning());
    game.Press(kEscape);
    game.Frames(4);
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());
    EXPECT_FALSE(game.project->IsInGameMenuActive());
    EXPECT_TRUE(content->IsPlayTimerRunning());
}

TEST(AroundGameFocus, FocusLossWithoutTheMenuOptionStillStopsTheReport) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto content = game.project->GetGameContent();
    game.project->OnApplicationFocus(false);
    EXPECT_FALSE(content->IsPlayTimerRunning());
    EXPECT_EQ(game.TopDialogName(), "(none)");
    game.project->OnApplicationFocus(true);
    EXPECT_TRUE(content->IsPlayTimerRunning());
}

// --- Background and foreground ---------------------------------------------

TEST(AroundGameBackground, WithoutDialogsTheMenuIsShownAndTheDeviceMutedUntilTheReturn) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto device = std::make_shared<CFadeNotingDevice>();
    zk::SetAudioDevice(device);
    LogCapture log;
    game.project->EnterBackground(true);
    EXPECT_TRUE(game.project->IsInBackground());
    EXPECT_TRUE(device->IsMuted());
    EXPECT_TRUE(log.Has('m', "Found 0 active dialogs, 0 permanent"));
    EXPECT_TRUE(log.Has('m', "Commit event tracking Service"));
    // The frame drawn for the system showed the menu; leaving the location
    // for the save closed it again.
    EXPECT_TRUE(log.Has('m', "ShowInGameMenu"));
    EXPECT_TRUE(log.Has('m', "noFade 1"));
    game.project->EnterForeground(true);
    EXPECT_FALSE(game.project->IsInBackground());
    EXPECT_FALSE(device->IsMuted());
    EXPECT_EQ(device->calls, (std::vector<std::string>{"out 0.000000", "suspend", "resume", "in 0.500000"}));
    EXPECT_EQ(game.TopDialogName(), "Menu") << "the return shows the menu";
    EXPECT_EQ(game.Current()->GetDialogStackSize(), 1u);
    zk::SetAudioDevice(nullptr);
}

TEST(AroundGameBackground, DialogsUpToTheTopmostPermanentOneComeBackInTheirOrder) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto keeper = game.Dialog("Keeper");
    auto info = game.Dialog("Info");
    ASSERT_TRUE(map && keeper && info);
    map->ShowDialog(info, 0.0f);
    map->ShowDialog(keeper, 0.0f);
    map->ShowDialog(game.Dialog("Quit"), 0.0f);
    LogCapture log;
    game.project->EnterBackground(true);
    EXPECT_TRUE(log.Has('m', "Found 3 active dialogs, 2 permanent"));
    EXPECT_EQ(game.project->GetSavedPermanentDialogCount(), 2u);
    EXPECT_FALSE(log.Has('m', "ShowInGameMenu")) << "saved dialogs keep the menu away";
    // The system closed everything meanwhile.
    map->HideDialog(info, true, 0.0f);
    ASSERT_EQ(map->GetDialogStackSize(), 0u);
    game.project->EnterForeground(true);
    EXPECT_TRUE(log.Has('m', "Restoring 2 permanent dialogs"));
    ASSERT_EQ(map->GetDialogStackSize(), 2u);
    std::vector<zk::HierarchyObjectPtr> shown;
    map->GetDialogsFrom("CDialog", false, shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(zk::CHierarchyObject::From(shown[0])->GetName(), "Info");
    EXPECT_EQ(zk::CHierarchyObject::From(shown[1])->GetName(), "Keeper");
    EXPECT_EQ(game.project->GetSavedPermanentDialogCount(), 0u);
}

TEST(AroundGameBackground, ADialogGoneMeanwhileEndsTheRestoring) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto keeper = game.Dialog("Keeper");
    ASSERT_TRUE(map && keeper);
    map->ShowDialog(keeper, 0.0f);
    game.project->EnterBackground(false);
    map->HideDialog(keeper, true, 0.0f);
    game.Dialogs()->DestroyObject(keeper->GetObjectSelf());
    keeper.reset();
    LogCapture log;
    game.project->EnterForeground(false);
    EXPECT_TRUE(log.Has('e', "Failed to restore 0! Aborting"));
    EXPECT_EQ(map->GetDialogStackSize(), 0u);
}

TEST(AroundGameBackground, TheBackgroundSavesOnlyWhenTheLastSaveIsOldEnough) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto content = game.project->GetGameContent();
    content->SetPlayTime(60000);
    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    ASSERT_EQ(game.project->GetPlayTimeAtLastSave(), 60000u);
    const struct {
        uint32_t playTime;
        bool saves;
    } cases[] = {
        {80000, false},  // 20 s after the save
        {90000, false},  // exactly the minimum
        {100000, true},  // 40 s after it
    };
    for (const auto& c : cases) {
        content->SetPlayTime(c.playTime);
        LogCapture log;
        EXPECT_EQ(game.project->SaveGameProgressOnEnterBackground(0), c.saves) << c.playTime;
        EXPECT_EQ(
            log.Has('w', "Skipping save game progress while entering background because there exists recent save"),
            !c.saves)
            << c.playTime;
        EXPECT_EQ(log.Has('m', "Save game progress."), c.saves) << c.playTime;
        // Each check leaves the location as a save does: enter it again.
        game.project->EnterForeground(false);
    }
    EXPECT_EQ(game.project->GetPlayTimeAtLastSave(), 100000u);
}

TEST(AroundGameBackground, AnotherContentHasNoRecentSave) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto content = game.project->GetGameContent();
    content->SetPlayTime(60000);
    game.project->SaveCurrentGame(false);
    game.project->EnterForeground(false);
    // A content with less play time than the one saved last: its time is
    // not compared with the other's.
    auto other = std::make_shared<zk::CProject_GameContent>("Other");
    game.project->AddGameContent(other);
    other->SetPlayTime(20000);
    game.project->SetGameContent(other);
    LogCapture log;
    EXPECT_TRUE(game.project->SaveGameProgressOnEnterBackground(0));
    EXPECT_TRUE(log.Has('m', "Save game progress."));
    game.project->SetGameContent(content);
    game.project->EnterForeground(false);
}

TEST(AroundGameBackground, InTheMainMenuNothingIsSaved) {
    AroundGame game("MainMenu");
    ASSERT_TRUE(game.project);
    LogCapture log;
    EXPECT_FALSE(game.project->SaveGameProgressOnEnterBackground(0));
    EXPECT_FALSE(log.Has('m', "Save game progress."));
    game.project->EnterBackground(true);
    EXPECT_EQ(game.TopDialogName(), "(none)") << "no content: no in-game menu";
    game.project->EnterForeground(true);
}

// --- Window changes --------------------------------------------------------

TEST(AroundGameWindow, ANewSizeReachesTheShownHierarchiesAndTheProjectTrigger) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto structure = game.project->GetStructureHierarchy();
    ASSERT_TRUE(structure);
    auto structureProbe = std::dynamic_pointer_cast<CWindowProbe>(std::static_pointer_cast<zk::CRttiClass>(
        structure->CreateObject(CWindowProbe::GetStaticTypeInfo(), "StructureProbe", structure->GetRoot())));
    ASSERT_TRUE(structureProbe);
    auto triggerProbe = std::make_shared<CWindowProbe>();
    auto ownProbe = std::dynamic_pointer_cast<CWindowProbe>(
        std::static_pointer_cast<zk::CRttiClass>(game.project->GetOwnerHierarchy()->CreateObject(
            CWindowProbe::GetStaticTypeInfo(), "OwnProbe", game.project->GetOwnerHierarchy()->GetRoot())));
    ASSERT_TRUE(ownProbe);
    ASSERT_TRUE(game.project->ConnectTriggerTo("OnWindowChanged", ownProbe, "OnWindowChanged"));

    auto level1 = game.Current();
    auto level2 = game.project->GetGameContent()->GetHierarchyForNode(game.Node("Level2").get());
    ASSERT_TRUE(level2) << "the content's other map is loaded, not shown";
    game.project->NotifyWindowChanged({1280, 720});
    EXPECT_EQ(game.project->GetNativeWidth(), 1280);
    EXPECT_EQ(game.project->GetNativeHeight(), 720);
    const struct {
        std::shared_ptr<zk::CHierarchy> hierarchy;
        const char* name;
        size_t calls;
    } cases[] = {
        {level1, "L1Probe", 1}, {level1, "L1Deep", 1}, {structure, "StructureProbe", 1}, {level2, "L2Probe", 0}};
    for (const auto& c : cases) {
        auto probe = FindAs<CWindowProbe>(c.hierarchy, c.name);
        ASSERT_TRUE(probe) << c.name;
        ASSERT_EQ(probe->sizes.size(), c.calls) << c.name;
        if (c.calls) EXPECT_EQ(probe->sizes[0], (zk::vec2i{1280, 720})) << c.name;
    }
    // The project's own hierarchy is not walked: the probe there hears only
    // the trigger.
    ASSERT_EQ(ownProbe->sizes.size(), 1u);
    EXPECT_EQ(ownProbe->sizes[0], (zk::vec2i{1280, 720}));
}

// --- Keys ------------------------------------------------------------------

TEST(AroundGameKeys, EscapeOpensAndClosesTheMenuEnterLeavesIt) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    game.Frames(1);
    game.Press(kEscape);
    EXPECT_EQ(game.TopDialogName(), "Menu");
    EXPECT_TRUE(game.project->IsInGameMenuDialogShown());
    game.Press(kEnter);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "Menu") << "the menu takes no Enter";
    game.Press(kEscape);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());
    game.Press(kBack);
    EXPECT_EQ(game.TopDialogName(), "Menu") << "the back key opens it too";
}

TEST(AroundGameKeys, EnterAcceptsAQuestionAndEscapeClosesAnyDialog) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    map->ShowDialog(game.Dialog("Quit"), 0.0f);
    game.Press(kEnter);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    // Shown as the game shows it: moved into the map, which updates it.
    game.Dialog("Info")->ShowDialog(map, 0.0f);
    game.Press(kEnter);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "Info") << "a plain dialog takes no Enter";
    game.Press(kEscape);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "(none)");
}

TEST(AroundGameKeys, ALocationWithoutTheMenuKeepsItClosed) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    game.Switch("Level2");
    ASSERT_EQ(game.CurrentNodeName(), "Level2");
    LogCapture log;
    game.Press(kEscape);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FALSE(game.project->ShowInGameMenuDialog(false));
    EXPECT_FALSE(log.Has('m', "ShowInGameMenu")) << "refused without a word";
}

TEST(AroundGameKeys, EscapeInTheMainMenuAsksWhetherToQuitUnlessAWidgetTookIt) {
    AroundGame game("MainMenu");
    ASSERT_TRUE(game.project);
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    // Taken before it is shown: while shown it lives in the current map.
    auto quit = game.Dialog("Quit");
    ASSERT_TRUE(quit);
    game.project->OnKeyDown(kEscape, 0, true);
    EXPECT_EQ(game.TopDialogName(), "(none)") << "handled by a widget";
    game.Press(kEscape);
    EXPECT_EQ(game.TopDialogName(), "Quit");
    // Keys leave a dialog alone while it fades in.
    ASSERT_TRUE(quit->IsAnimating());
    game.Press(kEscape);
    EXPECT_FALSE(quit->IsClosing());
    game.Frames(2);
    ASSERT_FALSE(quit->IsAnimating());
    game.Press(kEscape);
    EXPECT_TRUE(quit->IsClosing()) << "Escape closes the question";
}

TEST(AroundGameKeys, AltEnterSwitchesOnlyIntoAModeTheHostLists) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    zk::IHost* previous = zk::GetHost();
    CModeHost host;
    zk::SetHost(&host);
    const struct {
        std::vector<int> modes;
        int from;
        int modifiers;
        int expected;
    } cases[] = {
        {{0, 1}, 0, 1, 1},  // windowed to full screen
        {{0, 1}, 1, 1, 0},  // and back
        {{0, 1}, 0, 3, 0},  // Alt+Shift+Enter does nothing
        {{0}, 0, 1, 0},     // full screen not offered
        {{1}, 1, 1, 1},     // windowed not offered
    };
    for (const auto& c : cases) {
        host.modes = c.modes;
        host.mode = c.from;
        game.Press(kEnter, c.modifiers);
        EXPECT_EQ(host.mode, c.expected) << c.from << " m" << c.modifiers;
    }
    zk::SetHost(previous);
}

// --- Taps ------------------------------------------------------------------

TEST(AroundGameTaps, TheThirdMissInARowHighlightsTheSwitchersOnce) {
    AroundGame game("Level1", 3);
    ASSERT_TRUE(game.project);
    auto switcher = FindAs<zk::CHierarchySwitcher>(game.Current(), "ToLevel2");
    auto button = FindAs<zk::CWidget>(game.Current(), "Button");
    ASSERT_TRUE(switcher && button);
    const zk::vec2 nowhere{500, 500};
    game.project->OnTap(nullptr, nowhere);
    game.project->OnTap(nullptr, nowhere);
    EXPECT_FALSE(game.project->IsAnySwitcherHighlighted());
    game.project->OnTap(nullptr, nowhere);
    EXPECT_EQ(game.project->GetMissTapCount(), 3);
    EXPECT_TRUE(game.project->IsAnySwitcherHighlighted());
    EXPECT_EQ(switcher->GetHighlightCount(), 1);
    game.project->OnTap(nullptr, nowhere);
    EXPECT_EQ(switcher->GetHighlightCount(), 1) << "the fourth miss highlights nothing";
    EXPECT_FALSE(game.project->IsAnySwitcherHighlighted());
    game.project->OnTap(button, nowhere);
    EXPECT_EQ(game.project->GetMissTapCount(), 0);
    for (int i = 0; i < 3; ++i) game.project->OnTap(nullptr, nowhere);
    EXPECT_EQ(switcher->GetHighlightCount(), 2) << "a hit starts a new run";
    // A drag on the scene clears the highlight.
    zk::SGestureEventInfo drag;
    drag.GestureType = 1;
    game.project->OnGestureStart(nullptr, &drag);
    EXPECT_FALSE(game.project->IsAnySwitcherHighlighted());
}

TEST(AroundGameTaps, ACountThatIsNoNumberNeverHighlights) {
    AroundGame game("Level1", 3);
    ASSERT_TRUE(game.project);
    auto settings = game.project->GetTapSettings();
    ASSERT_TRUE(settings);
    settings->LoadMissingField("Miss Tap Count In Game", "", "three");
    EXPECT_EQ(settings->m_HighlightSwitchersOnMissTapCount, 0);
    for (int i = 0; i < 12; ++i) game.project->OnTap(nullptr, {1, 1});
    EXPECT_FALSE(game.project->IsAnySwitcherHighlighted());
    EXPECT_EQ(game.project->GetMissTapCount(), 12);
}

// --- Cheats ----------------------------------------------------------------

TEST(AroundGameCheats, F6ReleasedInCheatModeAddsAndRemovesThePerformanceChart) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto renderer = zk::GetRenderer();
    ASSERT_TRUE(renderer);
    auto scene = std::dynamic_pointer_cast<zk::CGfxScene>(renderer->GetMainScene());
    ASSERT_TRUE(scene);
    const auto inScene = [&scene](const std::shared_ptr<zk::IGfxChart2D>& drawable) {
        auto* object = dynamic_cast<zk::CGfxObject*>(drawable.get());
        const auto& objects = scene->GetObjects();
        return object && std::find(objects.begin(), objects.end(), object) != objects.end();
    };

    // An ordinary player: F6 does nothing.
    game.Press(kF6);
    EXPECT_FALSE(game.project->GetPerformanceChart());

    AroundGame::UseProfile("Tester");
    ASSERT_TRUE(zk::CProfileManager::AreCheatsEnabled());
    game.source->queue->KeyDown(kF6, 0);
    game.Frames(2);
    EXPECT_FALSE(game.project->GetPerformanceChart()) << "held down: nothing yet";
    game.source->queue->KeyUp(kF6, 0);
    game.Frames(1);
    auto chart = std::dynamic_pointer_cast<zk::CGfxChart2D>(game.project->GetPerformanceChart());
    ASSERT_TRUE(chart);
    EXPECT_TRUE(inScene(chart));
    EXPECT_EQ(chart->GetRenderGroup(), 15u);
    EXPECT_EQ(chart->GetOrder(), 168000u);
    EXPECT_TRUE(chart->IsVisible());
    EXPECT_EQ(chart->GetTransform()->m[12], 30.0f);
    EXPECT_EQ(chart->GetTransform()->m[13], 30.0f);
    EXPECT_EQ(chart->GetWidth(), 300.0f);
    EXPECT_EQ(chart->GetHeight(), 200.0f);
    EXPECT_TRUE(chart->IsStacked());
    EXPECT_EQ(chart->GetBandCount(), 10);
    EXPECT_EQ(chart->GetMinValue(), 0);
    EXPECT_EQ(chart->GetMaxValue(), 100);
    const zk::color expected{1.0f, 69.0f / 255.0f, 0.0f, 0.6f};
    EXPECT_EQ(chart->GetSeriesColor(3), expected);
    for (uint32_t series = 0; series < 5; ++series)
        EXPECT_EQ(chart->GetValue(300, series), 0) << "a fresh chart's samples are 0";

    // The next release, in cheat mode, takes it away again.
    game.Press(kF6);
    EXPECT_FALSE(game.project->GetPerformanceChart());
    EXPECT_FALSE(inScene(chart));

    // Shown under a cheat profile it stays when an ordinary one comes.
    game.Press(kF6);
    ASSERT_TRUE(game.project->GetPerformanceChart());
    AroundGame::UseProfile("Alice");
    game.Press(kF6);
    EXPECT_TRUE(game.project->GetPerformanceChart());
}

TEST(AroundGameCheats, TheConsoleMapCommandSwitchesNextFrameWithoutFaderToANewGame) {
    AroundGame game("MainMenu");
    ASSERT_TRUE(game.project);
    // Texts compare as bytes: letter case, quotes and non-ASCII bytes count.
    auto level1 = game.Node("Level1");
    level1->m_Cheat = "say \"hi\" \xC3\xA9";
    EXPECT_FALSE(game.project->JumpToCheatLocation("say \"hi\" \xC3\x89"));
    EXPECT_FALSE(game.project->JumpToCheatLocation("LVL2"));
    EXPECT_FALSE(game.project->GetCheatNode());
    EXPECT_TRUE(game.project->JumpToCheatLocation("say \"hi\" \xC3\xA9"));
    EXPECT_EQ(game.project->GetCheatNode(), level1);

    // The console's line takes its text in quotes.
    zk::ExecuteConsoleLine("map \"lvl2\"", game.project);
    EXPECT_EQ(game.project->GetCheatNode(), game.Node("Level2")) << "a second jump replaces the first";
    EXPECT_EQ(game.CurrentNodeName(), "MainMenu") << "the switch waits for the frame";
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
    EXPECT_FALSE(game.project->GetCheatNode());
}

TEST(AroundGameCheats, InCheatModeATextNoNodeHasIsOfferedToTheObjectsOfTheCurrentContent) {
    AroundGame game("Level1");
    ASSERT_TRUE(game.project);
    auto content = game.project->GetGameContent();
    auto level2 = content->GetHierarchyForNode(game.Node("Level2").get());
    auto probe1 = FindAs<CCheatProbe>(game.Current(), "L1Cheat");
    auto probe2 = FindAs<CCheatProbe>(level2, "L2Cheat");
    ASSERT_TRUE(probe1 && probe2);
    // Players without cheat mode offer the objects nothing.
    zk::ExecuteConsoleLine("map ho", game.project);
    EXPECT_FALSE(game.project->GetCheatNode());
    EXPECT_TRUE(probe1->texts.empty());
    EXPECT_TRUE(probe2->texts.empty());
    AroundGame::UseProfile("Tester");
    ASSERT_TRUE(zk::CProfileManager::AreCheatsEnabled());
    zk::ExecuteConsoleLine("map ho", game.project);
    EXPECT_FALSE(game.project->GetCheatNode());
    EXPECT_EQ(probe1->texts, (std::vector<std::string>{"ho"}));
    EXPECT_EQ(probe2->texts, (std::vector<std::string>{"ho"}));
    LogCapture log;
    zk::ExecuteConsoleLine("map lvl2", game.project);
    EXPECT_TRUE(log.Has('m', "Cheat in game content!!!"));
    EXPECT_EQ(game.project->GetCheatNode(), game.Node("Level2"));
    EXPECT_EQ(probe1->texts.size(), 1u) << "a node matched: nobody else is asked";
    // An empty text does nothing.
    zk::ExecuteConsoleLine("map \"\"", game.project);
    EXPECT_EQ(probe1->texts.size(), 1u);
    AroundGame::UseProfile("Alice");
}

}  // namespace
}  // namespace projecttest
