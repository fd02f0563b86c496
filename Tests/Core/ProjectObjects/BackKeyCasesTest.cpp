// Escape and the back key on real map files: the top dialog (unless a
// cut-scene plays inside it) and the new-profile dialog's way back to the
// profile list; then the scene's cases in their order, each taking the key
// before the later ones: a playing cut-scene, the tutorial, the travel map,
// the diary, the replacement game of a hidden-object scene, the item panel,
// the open zoom (letting go of the item in hand),
// the extras pages; and the item in hand let go when a dialog opens.

#include "Tests/Core/ProjectObjects/ProjectWorld.h"

#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/Inventory.h"
#include "Core/Source/GameObjects/Item.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/GameObjects/NewObjectPanel.h"
#include "Core/Source/GameObjects/TutorialObject.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace projecttest {
namespace {

constexpr double kBackKeyFrame = 0.05;
constexpr int kBackEscape = 23;
constexpr int kBackKey = 132;
// A scenario direction no fader slot takes, so the project never plays it.
constexpr int kUnpickedFaderDirection = 5;

// A main menu, a dialogs map, an extras screen and a content with a location,
// a cut-scene and a working-thread cut-scene that runs no job:
//   dialogs: Menu (in-game menu), Quit, NewProfile, Profiles
//   level1:  Level1Scene with Invoker (its custom skip button SkipButton),
//            Tutorial, Map (shown through MapPointer), LocalDialog holding
//            DialogInvoker, Inventory (its item panel ItemPanel), Key (an
//            item), HOInventory with the instance HOScene and its HO
//            minigame Mahjong; HUDScene with the zoom scene Zooms, its zoom contents
//            ZoomContent (holding the diary Diary) and OtherZoom, the diary
//            button DiaryButton and its open scenario OpenScenario
//   cut:     CutInvoker with CutSkipButton; "Back: Switch To Main Menu"
//   thread:  ThreadInvoker with ThreadSkipButton
//   extras:  Pages (Root, Child, Grandchild; Grandchild active) and
//            ExtrasInvoker
struct BackKeyGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;

    BackKeyGame() : world(std::map<std::string, std::string>{{"USE_SAVE", "1"}}) {
        {
            ProjectBuilder file;
            auto menu = file.Node<zk::CProject_Hierarchy>("MainMenu", "menu.morlmap");
            menu->m_IsMainMenu = true;
            file.project->m_StartUpHierarchy = menu;
            file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
            file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
            file.Node<zk::CProject_CutScene>("Cut", "cut.morlmap", content)->m_BackSwitchToMainMenu = true;
            // Neither loading nor saving: the node only shows its cut-scene.
            file.Node<zk::CProject_CutSceneWorkingThread>("Thread", "thread.morlmap", content)->m_JobType = 2;
            content->m_StartupHierarchy = level1;

            FileBuilder menuMap;
            menuMap.Add<zk::CNonWideScene2D>("MenuScene");
            menuMap.Save(world.Game(), "menu.morlmap");

            FileBuilder dialogs;
            auto dialogScene = dialogs.Add<zk::CNonWideScene2D>("DialogScene");
            dialogs.Add<zk::CInGameMenuDialog>("Menu", dialogScene);
            dialogs.Add<zk::CQuestionQuitDialog>("Quit", dialogScene);
            dialogs.Add<zk::CCreateNewProfileDialog>("NewProfile", dialogScene);
            dialogs.Add<zk::CProfileDialog>("Profiles", dialogScene);
            dialogs.Save(world.Game(), "dialogs.morlmap");

            FileBuilder level1Map;
            auto scene = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
            level1Map.Add<zk::CNonWideScene2D>("TopScene2D");
            auto invoker = level1Map.Add<zk::CCutsceneInvoker>("Invoker", scene);
            invoker->m_CustomSkipButton = level1Map.Add<zk::CWidget>("SkipButton", scene);
            level1Map.Add<zk::CTutorialObject>("Tutorial", scene);
            auto map = level1Map.Add<zk::CGameMap>("Map", scene);
            level1Map.Add<zk::CGameMapPointer>("MapPointer", scene)->m_GameMap = map;
            auto localDialog = level1Map.Add<zk::CDialog>("LocalDialog", scene);
            auto dialogInvoker = level1Map.Add<zk::CCutsceneInvoker>("DialogInvoker", localDialog);
            dialogInvoker->m_CustomSkipButton = level1Map.Add<zk::CWidget>("DialogSkipButton", localDialog);
            auto inventory = level1Map.Add<zk::CInventory>("Inventory", scene);
            inventory->m_ItemPanel = level1Map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
            level1Map.Add<zk::CItem>("Key", scene);
            level1Map.Add<zk::CHOInventory>("HOInventory", scene);
            level1Map.Add<zk::CHOInstance>("HOScene", scene)->m_HoMinigame =
                level1Map.Add<zk::CHoMinigameBase>("Mahjong", scene);
            auto hudScene = level1Map.Add<zk::CNonWideScene2D>("HUDScene");
            auto zooms = level1Map.Add<zk::CZoomScene>("Zooms", hudScene);
            auto zoomContent = level1Map.Add<zk::CPanel>("ZoomContent", zooms);
            level1Map.Add<zk::CPanel>("OtherZoom", zooms);
            auto diary = level1Map.Add<zk::CDiary>("Diary", zoomContent);
            auto button = level1Map.Add<zk::CDiaryButton>("DiaryButton", hudScene);
            diary->m_DiaryButton = button;
            auto open = level1Map.Add<zk::CFaderScenario>("OpenScenario", hudScene);
            open->m_Direction = kUnpickedFaderDirection;
            button->m_OpenDiaryScenario = open;
            level1Map.Save(world.Game(), "level1.morlmap");

            FileBuilder cutMap;
            auto cutScene = cutMap.Add<zk::CNonWideScene2D>("CutScene");
            cutMap.Add<zk::CCutsceneInvoker>("CutInvoker", cutScene)->m_CustomSkipButton =
                cutMap.Add<zk::CWidget>("CutSkipButton", cutScene);
            cutMap.Save(world.Game(), "cut.morlmap");

            FileBuilder threadMap;
            auto threadScene = threadMap.Add<zk::CNonWideScene2D>("ThreadScene");
            threadMap.Add<zk::CCutsceneInvoker>("ThreadInvoker", threadScene)->m_CustomSkipButton =
                threadMap.Add<zk::CWidget>("ThreadSkipButton", threadScene);
            threadMap.Save(world.Game(), "thread.morlmap");

            FileBuilder extras;
            auto extrasScene = extras.Add<zk::CNonWideScene2D>("ExtrasScene");
            auto pages = extras.Add<zk::CExtrasPageContainer>("Pages", extrasScene);
            auto root = extras.Add<zk::CExtrasPage>("Root", pages);
            auto child = extras.Add<zk::CExtrasPage>("Child", pages);
            auto grandchild = extras.Add<zk::CExtrasPage>("Grandchild", pages);
            child->m_ParentPage = root;
            grandchild->m_ParentPage = child;
            pages->m_DefaultPage = root;
            pages->m_ActivePage = grandchild;
            extras.Add<zk::CCutsceneInvoker>("ExtrasInvoker", extrasScene);
            extras.Save(world.Game(), "extras.morlmap");

            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        UseRealProfile();
        project->LoadStartUpHierarchy();
    }
    ~BackKeyGame() {
        if (project) project->Close(true);
    }

    static std::shared_ptr<zk::IProfile> UseRealProfile() {
        std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
        std::shared_ptr<zk::IProfile> profile = manager->FindProfile("Alice");
        if (!profile) profile = manager->CreateNewProfile("Alice", false);
        profile->SetTransient(false);
        manager->SetActiveProfile(profile);
        return profile;
    }
    std::shared_ptr<zk::CHierarchy> Current() const {
        return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return FindAs<T>(Current(), name);
    }
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const {
        return FindAs<zk::CDialog>(project->GetDialogHierarchy(0), name);
    }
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
            project->UpdateProject(kBackKeyFrame);
            project->RenderProject();
        }
    }
    void Switch(const std::string& node) {
        project->RequestSwitchTo(Node(node), false);
        Frames(3);
    }
    void Key(int key) { project->OnKeyDown(key, 0, false); }
};

// What the scene of Level1 shows, read after a key.
struct SceneState {
    bool invokerPlays;
    bool menuShown;
    bool mapShown;
    bool diaryOpenWanted;  // the diary button still wants the diary open
    bool replacementShown;
    bool panelShown;
    bool zoomOpen;
    bool itemInHand;
};

SceneState ReadScene(const BackKeyGame& game) {
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto inventory = game.In<zk::CInventory>("Inventory");
    return {game.In<zk::CCutsceneInvoker>("Invoker")->IsPlaying(),
            game.project->IsInGameMenuDialogShown(),
            game.In<zk::CGameMap>("Map")->IsMapVisible(),
            game.In<zk::CDiaryButton>("DiaryButton")->IsTargetDiaryOpen(),
            game.In<zk::CHoMinigameBase>("Mahjong")->IsMinigameShown(),
            game.In<zk::CNewObjectPanel>("ItemPanel")->IsShown(),
            zooms && zooms->GetOpenedZoomContent() != nullptr,
            inventory && inventory->GetItemInHand() != nullptr};
}

// Everything a later case would answer is set up: a playing cut-scene whose
// skip button shows, a running tutorial, the shown map, the open diary, the
// shown replacement game of a running hidden-object scene, the item panel, an open zoom and an item in hand. Each row
// takes away what comes before its case; the back key must then act on that case alone.
TEST(BackKeyCases, EachCaseTakesTheKeyBeforeTheLaterOnes) {
    struct Row {
        const char* name;
        std::function<void(BackKeyGame&)> removeEarlier;
        SceneState expected;
    };
    const auto stopInvoker = [](BackKeyGame& g) { g.In<zk::CCutsceneInvoker>("Invoker")->SkipCutscene(); };
    const auto endTutorial = [](BackKeyGame& g) { g.In<zk::CTutorialObject>("Tutorial")->DeactivateTutorial(); };
    const auto hideMap = [](BackKeyGame& g) { g.In<zk::CGameMap>("Map")->HideMap(true); };
    const auto closeDiary = [](BackKeyGame& g) { g.In<zk::CDiary>("Diary")->SetVisible(false); };
    const auto hideReplacement = [](BackKeyGame& g) { g.In<zk::CHoMinigameBase>("Mahjong")->HideMinigame(); };
    const auto hidePanel = [](BackKeyGame& g) { g.In<zk::CNewObjectPanel>("ItemPanel")->DropToInventory(); };
    const Row rows[] = {
        // invoker, menu, map, diary, replacement game, panel, zoom, item
        {"the playing cut-scene is skipped", [](BackKeyGame&) {}, {false, false, true, true, true, true, true, true}},
        // The menu is a dialog: opening it lets go of the item in hand.
        {"the tutorial opens the in-game menu", stopInvoker, {false, true, true, true, true, true, true, false}},
        {"the shown map is hidden",
         [&](BackKeyGame& g) {
             stopInvoker(g);
             endTutorial(g);
         },
         {false, false, false, true, true, true, true, true}},
        {"the open diary closes through its button",
         [&](BackKeyGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
         },
         {false, false, false, false, true, true, true, true}},
        {"the replacement game is hidden",
         [&](BackKeyGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
             closeDiary(g);
         },
         {false, false, false, true, false, true, true, true}},
        {"the item panel is hidden before the zoom closes",
         [&](BackKeyGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
             closeDiary(g);
             hideReplacement(g);
         },
         {false, false, false, true, false, false, true, true}},
        {"the zoom closes and the item in hand is let go",
         [&](BackKeyGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
             closeDiary(g);
             hideReplacement(g);
             hidePanel(g);
         },
         {false, false, false, true, false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BackKeyGame game;
        ASSERT_TRUE(game.project);
        game.Switch("Level1");
        ASSERT_EQ(game.CurrentNodeName(), "Level1");
        ASSERT_TRUE(game.project->IsHardwareKeysReady());
        game.In<zk::CCutsceneInvoker>("Invoker")->PlayCutscene();
        game.In<zk::CTutorialObject>("Tutorial")->ActivateTutorial();
        game.In<zk::CGameMap>("Map")->ShowMap(true);
        // The diary is open beside the zoom, not inside it.
        auto diary = game.In<zk::CDiary>("Diary");
        diary->SetVisible(true);
        game.In<zk::CDiaryButton>("DiaryButton")->m_TargetDiaryOpen = true;
        game.In<zk::CHOInstance>("HOScene")->StartHoGame();
        ASSERT_EQ(zk::CHOInventory::GetActiveInventory(), game.In<zk::CHOInventory>("HOInventory"));
        game.In<zk::CHoMinigameBase>("Mahjong")->ShowMinigame();
        game.In<zk::CNewObjectPanel>("ItemPanel")->ShowPanel();
        game.In<zk::CZoomScene>("Zooms")->OpenZoom(FindNamed(game.Current(), "OtherZoom"));
        game.In<zk::CInventory>("Inventory")->GrabItemToHand(game.In<zk::CItem>("Key"));
        row.removeEarlier(game);

        game.Key(kBackKey);
        const SceneState s = ReadScene(game);
        EXPECT_EQ(s.invokerPlays, row.expected.invokerPlays);
        EXPECT_EQ(s.menuShown, row.expected.menuShown);
        EXPECT_EQ(s.mapShown, row.expected.mapShown);
        EXPECT_EQ(s.diaryOpenWanted, row.expected.diaryOpenWanted);
        EXPECT_EQ(s.replacementShown, row.expected.replacementShown);
        EXPECT_EQ(s.panelShown, row.expected.panelShown);
        EXPECT_EQ(s.zoomOpen, row.expected.zoomOpen);
        EXPECT_EQ(s.itemInHand, row.expected.itemInHand);
        game.In<zk::CTutorialObject>("Tutorial")->DeactivateTutorial();
    }
}

TEST(BackKeyCases, APlayingCutSceneIsSkippedOnlyWhenItsSkipButtonShows) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    auto invoker = game.In<zk::CCutsceneInvoker>("Invoker");
    invoker->PlayCutscene();
    game.In<zk::CWidget>("SkipButton")->SetVisible(false);
    game.In<zk::CZoomScene>("Zooms")->OpenZoom(FindNamed(game.Current(), "OtherZoom"));
    game.Key(kBackKey);
    EXPECT_TRUE(invoker->IsPlaying()) << "no skip without the skip button";
    EXPECT_TRUE(game.In<zk::CZoomScene>("Zooms")->GetOpenedZoomContent()) << "the cut-scene still holds the key";
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());

    // Escape on a location is not the cut-scene's: the menu opens over it.
    game.In<zk::CZoomScene>("Zooms")->CloseOpenedZoom(false);
    game.Key(kBackEscape);
    EXPECT_TRUE(invoker->IsPlaying());
    EXPECT_EQ(game.TopDialogName(), "Menu");
}

TEST(BackKeyCases, ACutSceneNodeSkipsItsCutSceneOrGoesBackToTheMainMenu) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    game.Switch("Cut");
    ASSERT_EQ(game.CurrentNodeName(), "Cut");
    auto invoker = game.In<zk::CCutsceneInvoker>("CutInvoker");
    ASSERT_TRUE(invoker);
    // The skip button does not count here; "Skip on back button" does.
    game.In<zk::CWidget>("CutSkipButton")->SetVisible(false);
    invoker->m_SkipOnBackButton = false;
    invoker->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_TRUE(invoker->IsPlaying()) << "the invoker refuses the back key";
    EXPECT_FALSE(game.project->IsMainMenuRequested()) << "a playing cut-scene keeps the node";

    invoker->m_SkipOnBackButton = true;
    game.Key(kBackKey);
    EXPECT_FALSE(invoker->IsPlaying());
    EXPECT_FALSE(game.project->IsMainMenuRequested());

    game.Key(kBackKey);
    EXPECT_TRUE(game.project->IsMainMenuRequested()) << "nothing plays: the node's way back";
}

TEST(BackKeyCases, AWorkingThreadNodeAlsoWantsTheSkipButtonShown) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    game.Switch("Thread");
    ASSERT_EQ(game.CurrentNodeName(), "Thread");
    auto invoker = game.In<zk::CCutsceneInvoker>("ThreadInvoker");
    ASSERT_TRUE(invoker);
    auto skipButton = game.In<zk::CWidget>("ThreadSkipButton");
    skipButton->SetVisible(false);
    invoker->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_TRUE(invoker->IsPlaying()) << "its skip button is hidden";
    skipButton->SetVisible(true);
    game.Key(kBackKey);
    EXPECT_FALSE(invoker->IsPlaying());
}

TEST(BackKeyCases, ACutScenePlayingInsideTheTopDialogTakesTheKeyBeforeIt) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    auto map = game.Current();
    auto local = game.In<zk::CDialog>("LocalDialog");
    auto inside = game.In<zk::CCutsceneInvoker>("DialogInvoker");
    map->ShowDialog(local, 0.0f);
    inside->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_FALSE(inside->IsPlaying()) << "skipped";
    EXPECT_FALSE(local->IsClosing()) << "the dialog stays";

    // A cut-scene outside the dialog leaves the key to the dialog.
    auto outside = game.In<zk::CCutsceneInvoker>("Invoker");
    outside->PlayCutscene();
    game.Key(kBackKey);
    EXPECT_TRUE(outside->IsPlaying());
    EXPECT_TRUE(local->IsClosing());
}

TEST(BackKeyCases, TheDiaryWaitsForItsButtonAndInsideTheOpenZoomTheZoomCloses) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    auto diary = game.In<zk::CDiary>("Diary");
    auto button = game.In<zk::CDiaryButton>("DiaryButton");
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_EQ(zk::CDiary::GetInstance(), diary);
    diary->SetVisible(true);
    button->m_TargetDiaryOpen = true;
    zooms->OpenZoom(FindNamed(game.Current(), "ZoomContent"));
    inventory->GrabItemToHand(game.In<zk::CItem>("Key"));

    auto open = game.In<zk::CFaderScenario>("OpenScenario");
    open->Play();
    game.Key(kBackKey);
    EXPECT_TRUE(zooms->GetOpenedZoomContent()) << "the button is busy: nothing happens";
    EXPECT_TRUE(inventory->GetItemInHand());
    EXPECT_TRUE(button->IsTargetDiaryOpen());

    open->FastForward();
    game.Key(kBackKey);
    EXPECT_FALSE(zooms->GetOpenedZoomContent()) << "the zoom holding the diary closes";
    EXPECT_FALSE(inventory->GetItemInHand());
    EXPECT_TRUE(button->IsTargetDiaryOpen()) << "not through the button";
}

TEST(BackKeyCases, OnTheExtrasScreenTheKeysGoBackOnePageAndEscapeSkipsACutScene) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Extras");
    ASSERT_EQ(game.CurrentNodeName(), "Extras");
    auto pages = game.In<zk::CExtrasPageContainer>("Pages");
    ASSERT_TRUE(pages);
    auto invoker = game.In<zk::CCutsceneInvoker>("ExtrasInvoker");
    invoker->PlayCutscene();
    game.Key(kBackEscape);
    EXPECT_FALSE(invoker->IsPlaying()) << "Escape skips the extras' cut-scene";
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Grandchild") << "and nothing else";

    game.Key(kBackKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Child");
    game.Key(kBackEscape);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Root");
    game.Key(kBackKey);
    EXPECT_EQ(pages->GetActivePage()->GetName(), "Root") << "the root page falls back to the default page";
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FALSE(game.project->IsMainMenuRequested());
}

TEST(BackKeyCases, TheNewProfileDialogGoesBackToTheProfileListOnlyWithARealProfile) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    auto menu = game.Current();
    auto naming = game.Dialog("NewProfile");
    auto profiles = game.Dialog("Profiles");
    ASSERT_TRUE(naming && profiles);

    // Only the temporary stand-by profile: the player must name one.
    std::shared_ptr<zk::IProfile> alice = BackKeyGame::UseRealProfile();
    alice->SetTransient(true);
    menu->ShowDialog(naming, 0.0f);
    game.Key(kBackKey);
    EXPECT_EQ(game.TopDialogName(), "NewProfile");
    EXPECT_FALSE(naming->IsClosing());

    alice->SetTransient(false);
    game.Key(kBackEscape);
    EXPECT_TRUE(naming->IsClosing());
    EXPECT_EQ(game.TopDialogName(), "Profiles") << "back to the profile list";
    EXPECT_FALSE(profiles->IsClosing());
}

TEST(BackKeyCases, TheFirstDialogOfAGameLetsGoOfTheItemInHand) {
    BackKeyGame game;
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_EQ(zk::CInventory::GetInstance(), inventory);
    inventory->GrabItemToHand(game.In<zk::CItem>("Key"));
    ASSERT_TRUE(inventory->GetItemInHand());
    game.Key(kBackEscape);
    EXPECT_EQ(game.TopDialogName(), "Menu");
    EXPECT_FALSE(inventory->GetItemInHand());
}

}  // namespace
}  // namespace projecttest
