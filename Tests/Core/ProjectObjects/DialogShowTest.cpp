// A dialog's own show entry on real map files: a dialog kept in the dialogs
// map is drawn by the current map only once it has moved into that map's
// "dialogs_scene" (made once, then reused), on the render layer of shown
// dialogs; hiding it takes it home again. The in-game menu, the quit
// question of the main menu and the keys go through it. A dialog away from
// home goes home before its location is unloaded, stays out of the
// location's save, and is closed by the gamepad through its own hide entry.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/KeyQueueSource.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dialogshowtest {

using projecttest::FileBuilder;
using projecttest::FindAs;
using projecttest::LogCapture;
using projecttest::ProjectBuilder;
using projecttest::ProjectWorld;

// Notes its own name when its event fires.
class CShowNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CShowNoteAction)
public:
    static std::vector<std::string>& Fired() {
        static std::vector<std::string> fired;
        return fired;
    }

protected:
    bool DoFireAction() override {
        Fired().push_back(GetName());
        return true;
    }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CShowNoteAction, zk::CActionLogic, 0)

namespace {

constexpr double kShowFrame = 0.05;
constexpr int kShowEnter = 19;
constexpr int kShowEscape = 23;

using CShowKeySource = ZarnelTest::KeyQueueSource;

// A main menu, a dialogs map and a content of one location:
//   menu:    MenuScene
//   dialogs: DialogScene with Menu (in-game menu, with a MenuButton), Quit
//            (quit question), Info (notes its opening and closing) and Pad
//            (closed by its gamepad input PadInput, notes its answers)
//   level1:  Level1Scene with Local (a dialog of the map itself)
struct ShowGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<CShowKeySource> source = std::make_shared<CShowKeySource>();

    explicit ShowGame(const std::string& start) : world(std::map<std::string, std::string>{{"USE_SAVE", "1"}}) {
        {
            ProjectBuilder file;
            auto menu = file.Node<zk::CProject_Hierarchy>("MainMenu", "menu.morlmap");
            menu->m_IsMainMenu = true;
            file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
            content->m_StartupHierarchy = level1;
            file.project->m_StartUpHierarchy = start == "Level1" ? std::shared_ptr<zk::CProject_Hierarchy>(level1)
                                                                 : std::shared_ptr<zk::CProject_Hierarchy>(menu);

            FileBuilder menuMap;
            menuMap.Add<zk::CNonWideScene2D>("MenuScene");
            menuMap.Save(world.Game(), "menu.morlmap");

            FileBuilder dialogs;
            auto dialogScene = dialogs.Add<zk::CNonWideScene2D>("DialogScene");
            auto inGameMenu = dialogs.Add<zk::CInGameMenuDialog>("Menu", dialogScene);
            dialogs.Add<zk::CWidget>("MenuButton", inGameMenu);
            dialogs.Add<zk::CQuestionQuitDialog>("Quit", dialogScene);
            auto info = dialogs.Add<zk::CDialog>("Info", dialogScene);
            dialogs.Add<CShowNoteAction>("OnDialogOpenStart_Note", info);
            dialogs.Add<CShowNoteAction>("OnDialogCloseStart_Note", info);
            dialogs.Add<CShowNoteAction>("OnCancel_Note", info);
            auto pad = dialogs.Add<zk::CDialog>("Pad", dialogScene);
            for (const char* note : {"OnDialogCloseStart_Pad", "OnCancel_Pad", "OnAccept_Pad"})
                dialogs.Add<CShowNoteAction>(note, pad);
            auto padInput = dialogs.Add<zk::CGamepadInput>("PadInput", pad);
            padInput->SetInputType(zk::EGamepadInputType::Dialog);
            padInput->SetActivationObject(pad);
            dialogs.Save(world.Game(), "dialogs.morlmap");

            FileBuilder level1Map;
            auto scene1 = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
            level1Map.Add<zk::CDialog>("Local", scene1);
            level1Map.Save(world.Game(), "level1.morlmap");

            file.SaveProject(world.Game());
        }
        world.Start();
        world.input->SetLowLevelInputSource(source);
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
        std::shared_ptr<zk::IProfile> profile = manager->FindProfile("Alice");
        if (!profile) profile = manager->CreateNewProfile("Alice", false);
        manager->SetActiveProfile(profile);
        project->LoadStartUpHierarchy();
        CShowNoteAction::Fired().clear();
    }
    ~ShowGame() {
        if (project) project->Close(true);
    }

    std::shared_ptr<zk::CHierarchy> Current() const {
        return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    }
    std::shared_ptr<zk::CHierarchy> Dialogs() const { return project->GetDialogHierarchy(0); }
    std::string TopDialogName() const {
        auto map = Current();
        auto top = map ? map->GetTopDialog() : nullptr;
        return top ? top->GetName() : std::string("(none)");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            project->UpdateProject(kShowFrame);
            project->RenderProject();
        }
    }
    // Frames until the current map is another than `from` (at most 40).
    bool FramesUntilLeft(const std::shared_ptr<zk::CHierarchy>& from) {
        for (int i = 0; i < 40 && Current() == from; ++i) Frames(1);
        return Current() && Current() != from;
    }
    std::string MainPackage() const {
        return world.ProfilesFolder() + "/" + project->GetSaveName("Content_SE", false) + ".mor";
    }
    void Press(int key) {
        source->queue->KeyDown(key, 0);
        Frames(1);
        source->queue->KeyUp(key, 0);
        Frames(1);
    }
    // The wide scenes directly under the current map's root, in order.
    std::vector<zk::CWideScene2D*> WideScenes() const {
        std::vector<zk::CWideScene2D*> found;
        zk::CHierarchyObject* root = zk::CHierarchyObject::From(Current()->GetRoot());
        for (zk::CHierarchyObject* child : root->GetChildren())
            if (child->IsKindOf(zk::CWideScene2D::GetStaticTypeInfo().get()))
                found.push_back(static_cast<zk::CWideScene2D*>(child));
        return found;
    }
};

std::string ParentName(const std::shared_ptr<zk::CDialog>& dialog) {
    zk::CHierarchyObject* parent = dialog->GetParentRaw();
    return parent ? parent->GetName() : std::string("(none)");
}

// Objects of the map with that name.
int CountNamed(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    int count = 0;
    for (zk::CHierarchyObjectIterator it(map->GetRoot()); zk::HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        count += object->GetName() == name;
    return count;
}

bool IsLastChildOfRoot(zk::CHierarchyObject* object, const std::shared_ptr<zk::CHierarchy>& map) {
    zk::CHierarchyObject* root = zk::CHierarchyObject::From(map->GetRoot());
    return root && !root->GetChildren().empty() && root->GetChildren().back() == object;
}

}  // namespace

TEST(DialogShow, TheMenuMovesIntoTheMapsDialogsSceneOnItsLayerAndHomeWhenEscapeClosesIt) {
    ShowGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto menu = FindAs<zk::CDialog>(game.Dialogs(), "Menu");
    auto button = FindAs<zk::CWidget>(game.Dialogs(), "MenuButton");
    ASSERT_TRUE(map && menu && button);
    ASSERT_NE(menu->GetOwnerHierarchy(), map);
    EXPECT_TRUE(game.WideScenes().empty());

    LogCapture log;
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(false));
    EXPECT_EQ(game.TopDialogName(), "Menu");
    EXPECT_EQ(menu->GetOwnerHierarchy(), map) << "the map that is drawn holds it";
    EXPECT_EQ(button->GetOwnerHierarchy(), map) << "with its subtree";
    EXPECT_EQ(ParentName(menu), "dialogs_scene");
    auto scenes = game.WideScenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->GetSceneType(), zk::ESceneTypeValue::Dialog);
    EXPECT_TRUE(IsLastChildOfRoot(scenes[0], map)) << "above the map's own scenes";
    EXPECT_EQ(menu->GetRenderLayer(), 13);
    EXPECT_EQ(button->GetRenderLayer(), 13);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_TRUE(menu->IsShownAwayFromHome());
    EXPECT_EQ(menu->GetHomeHierarchy(), game.Dialogs());
    EXPECT_TRUE(log.Has('m', "ShowDialog: Menu"));
    EXPECT_FALSE(log.Has('m', "Invoking dialog on hierarchy other than current. Force current."));

    // Shown once more while away: refused, nothing changes.
    menu->ShowDialog(map, 0.0f);
    EXPECT_TRUE(log.Has('e', "Dialog already shown: Menu"));
    EXPECT_EQ(map->GetDialogStackSize(), 1u);
    EXPECT_EQ(game.WideScenes().size(), 1u);
    EXPECT_EQ(log.Count("ShowDialog: Menu"), 1u);

    // Escape waits for the fade-in of 0.125 s to end.
    game.Frames(4);
    ASSERT_FALSE(menu->IsAnimating());
    game.Press(kShowEscape);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());
    EXPECT_TRUE(log.Has('m', "HideDialog: Menu"));
    EXPECT_TRUE(log.Has('m', "DialogHiden: Menu"));
    EXPECT_EQ(menu->GetOwnerHierarchy(), game.Dialogs()) << "home again";
    EXPECT_EQ(button->GetOwnerHierarchy(), game.Dialogs());
    EXPECT_EQ(menu->GetParentRaw(), zk::CHierarchyObject::From(game.Dialogs()->GetRoot()));
    EXPECT_FALSE(menu->IsShownAwayFromHome());
    EXPECT_FALSE(menu->GetHomeHierarchy());
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_FALSE(FindAs<zk::CDialog>(map, "Menu"));

    // The next show finds the scene made by the first.
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    scenes = game.WideScenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(menu->GetParentRaw(), scenes[0]);
    EXPECT_EQ(menu->GetOwnerHierarchy(), map);
    EXPECT_FALSE(log.Has('e', "Can't find or create dialogs scene in destinaion hierarchy!"));
}

TEST(DialogShow, AnotherDestinationGivesWayToTheCurrentMap) {
    ShowGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto info = FindAs<zk::CDialog>(game.Dialogs(), "Info");
    ASSERT_TRUE(map && info);
    LogCapture log;
    info->ShowDialog(game.Dialogs(), 0.0f);
    EXPECT_TRUE(log.Has('m', "Invoking dialog on hierarchy other than current. Force current."));
    EXPECT_EQ(game.TopDialogName(), "Info");
    EXPECT_EQ(game.Dialogs()->GetDialogStackSize(), 0u);
    EXPECT_EQ(info->GetOwnerHierarchy(), map);
    EXPECT_EQ(CShowNoteAction::Fired(), (std::vector<std::string>{"OnDialogOpenStart_Note"}));

    CShowNoteAction::Fired().clear();
    info->HideDialog(true, 0.0f);
    EXPECT_EQ(CShowNoteAction::Fired(), (std::vector<std::string>{"OnDialogCloseStart_Note", "OnCancel_Note"}));
    const std::vector<std::string> messages = log.Messages('m');
    const std::vector<std::string> wanted{"HideDialog: Info", "DialogHiden: Info"};
    auto hide = std::find(messages.begin(), messages.end(), wanted[0]);
    ASSERT_NE(hide, messages.end());
    EXPECT_NE(std::find(hide, messages.end(), wanted[1]), messages.end()) << "hidden after the request";
    EXPECT_EQ(map->GetDialogStackSize(), 0u);
    EXPECT_EQ(info->GetOwnerHierarchy(), game.Dialogs());
}

TEST(DialogShow, ADialogOfTheMapStaysInPlaceAndOnlyChangesLayer) {
    ShowGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto local = FindAs<zk::CDialog>(map, "Local");
    ASSERT_TRUE(local);
    local->ShowDialog(map, 0.0f);
    EXPECT_EQ(game.TopDialogName(), "Local");
    EXPECT_EQ(ParentName(local), "Level1Scene");
    EXPECT_FALSE(local->IsShownAwayFromHome());
    EXPECT_EQ(local->GetRenderLayer(), 13);
    EXPECT_TRUE(game.WideScenes().empty()) << "no dialogs scene is needed";
    local->HideDialog(false, 0.0f);
    EXPECT_EQ(map->GetDialogStackSize(), 0u);
    EXPECT_EQ(ParentName(local), "Level1Scene");
}

TEST(DialogShow, AWideSceneOfAnotherTypeLastInTheMapGetsANewDialogsSceneAbove) {
    ShowGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto info = FindAs<zk::CDialog>(game.Dialogs(), "Info");
    ASSERT_TRUE(info);
    info->ShowDialog(map, 0.0f);
    info->HideDialog(true, 0.0f);
    ASSERT_EQ(game.WideScenes().size(), 1u);
    // A scene of the location kind now comes last.
    map->CreateObject(zk::CWideScene2D::GetStaticTypeInfo(), "LateScene", map->GetRoot());
    info->ShowDialog(map, 0.0f);
    auto scenes = game.WideScenes();
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[1]->GetName(), "LateScene");
    EXPECT_EQ(scenes[2]->GetSceneType(), zk::ESceneTypeValue::Dialog);
    EXPECT_EQ(info->GetParentRaw(), scenes[2]);
    EXPECT_TRUE(IsLastChildOfRoot(scenes[2], map));
}

TEST(DialogShow, TheQuitQuestionOfTheMainMenuIsShownThereAndEnterSendsItHome) {
    ShowGame game("MainMenu");
    ASSERT_TRUE(game.project);
    auto quit = FindAs<zk::CDialog>(game.Dialogs(), "Quit");
    ASSERT_TRUE(quit);
    game.Frames(1);
    game.Press(kShowEscape);
    ASSERT_EQ(game.TopDialogName(), "Quit");
    auto menuMap = game.Current();
    EXPECT_EQ(quit->GetOwnerHierarchy(), menuMap);
    EXPECT_EQ(ParentName(quit), "dialogs_scene");
    EXPECT_EQ(quit->GetRenderLayer(), 13);
    game.Frames(2);
    game.Press(kShowEnter);
    game.Frames(4);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_EQ(quit->GetOwnerHierarchy(), game.Dialogs());
    EXPECT_FALSE(quit->IsShownAwayFromHome());
}

// The location is left for the main menu and unloaded while a dialog of
// the dialogs map shown there still fades out: the dialog finishes closing
// and goes home first, instead of going away with the location's objects.
TEST(DialogShow, ADialogFadingOutWhenItsLocationIsUnloadedGoesHomeFirst) {
    ShowGame game("Level1");
    ASSERT_TRUE(game.project);
    auto level1 = game.Current();
    auto info = FindAs<zk::CDialog>(game.Dialogs(), "Info");
    ASSERT_TRUE(level1 && info);
    info->ShowDialog(level1, 0.0f);
    info->HideDialog(true, 5.0f);
    ASSERT_TRUE(info->IsClosing()) << "fading out for five seconds";
    ASSERT_EQ(info->GetOwnerHierarchy(), level1);

    LogCapture log;
    game.project->ReturnToMainMenu();
    ASSERT_TRUE(game.FramesUntilLeft(level1));
    EXPECT_FALSE(level1->HasRoot()) << "the location is unloaded";
    EXPECT_EQ(FindAs<zk::CDialog>(game.Dialogs(), "Info"), info) << "home, not destroyed with the location";
    EXPECT_EQ(info->GetOwnerHierarchy(), game.Dialogs());
    EXPECT_EQ(info->GetParentRaw(), zk::CHierarchyObject::From(game.Dialogs()->GetRoot()));
    EXPECT_FALSE(info->IsShownAwayFromHome());
    EXPECT_FALSE(info->IsClosing());
    EXPECT_FALSE(info->IsVisible());
    EXPECT_TRUE(log.Has('m', "DialogHiden: Info"));

    // It opens again in the map now shown, and goes home again.
    info->ShowDialog(game.Current(), 0.0f);
    EXPECT_EQ(game.TopDialogName(), "Info");
    EXPECT_EQ(info->GetOwnerHierarchy(), game.Current());
    info->HideDialog(true, 0.0f);
    EXPECT_EQ(info->GetOwnerHierarchy(), game.Dialogs());
}

// A game saved while the in-game menu (a dialog of the dialogs map) is shown
// in the location: the location's save leaves the menu out, so the game
// loaded from that save file has the location without it and the menu once,
// at home.
TEST(DialogShow, AGameSavedWhileADialogIsShownLeavesItOutAndLoadsItOnce) {
    ShowGame game("Level1");
    ASSERT_TRUE(game.project);
    auto level1 = game.Current();
    auto menu = FindAs<zk::CDialog>(game.Dialogs(), "Menu");
    auto level1Node = FindAs<zk::CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Level1");
    ASSERT_TRUE(level1 && menu && level1Node);
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    ASSERT_EQ(menu->GetOwnerHierarchy(), level1);
    ASSERT_TRUE(game.project->SaveCurrentGame(false));
    const std::string saved = ZarnelTest::ReadFileBytes(game.MainPackage());
    ASSERT_FALSE(saved.empty()) << game.MainPackage();
    EXPECT_EQ(menu->GetOwnerHierarchy(), level1) << "the save leaves the shown menu where it is";
    EXPECT_EQ(game.TopDialogName(), "Menu");

    // Out to the main menu (which saves again), then the save made while
    // the menu was shown is put back and the game is entered from it.
    game.project->ReturnToMainMenu();
    ASSERT_TRUE(game.FramesUntilLeft(level1));
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game.MainPackage(), saved));
    auto mainMenu = game.Current();
    LogCapture log;
    game.project->RequestSwitchTo(level1Node, false);
    ASSERT_TRUE(game.FramesUntilLeft(mainMenu));
    auto loaded = game.Current();
    EXPECT_TRUE(log.Contains("Binary map 'level1.morlmap' loaded in time")) << "from the save";
    EXPECT_EQ(CountNamed(loaded, "Menu"), 0);
    EXPECT_EQ(CountNamed(game.Dialogs(), "Menu"), 1);
    EXPECT_EQ(FindAs<zk::CDialog>(game.Dialogs(), "Menu"), menu);

    // Shown again: the one menu, in the loaded location.
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    EXPECT_EQ(menu->GetOwnerHierarchy(), loaded);
    EXPECT_EQ(CountNamed(loaded, "Menu"), 1);
    EXPECT_EQ(CountNamed(game.Dialogs(), "Menu"), 0);
}

// The gamepad input of a dialog shown away from home cancels or accepts it
// through the dialog's own hide entry: the request is logged, the
// close-start actions run, the answer's hooks run once, and the dialog goes
// home at the end of its close.
TEST(DialogShow, TheGamepadClosesADialogAwayFromHomeThroughItsOwnHideEntry) {
    struct Case {
        bool cancel;
        const char* answer;
    };
    for (const Case& c : {Case{true, "OnCancel_Pad"}, Case{false, "OnAccept_Pad"}}) {
        SCOPED_TRACE(c.answer);
        ShowGame game("Level1");
        ASSERT_TRUE(game.project);
        auto map = game.Current();
        auto pad = FindAs<zk::CDialog>(game.Dialogs(), "Pad");
        auto input = FindAs<zk::CGamepadInput>(game.Dialogs(), "PadInput");
        ASSERT_TRUE(map && pad && input);
        pad->ShowDialog(map, 0.0f);
        ASSERT_TRUE(pad->IsShownAwayFromHome());
        ASSERT_EQ(input->GetActivationObject(), pad);

        CShowNoteAction::Fired().clear();
        LogCapture log;
        if (c.cancel)
            input->CancelOwner();
        else
            input->CloseActivationObject();
        EXPECT_TRUE(log.Has('m', "HideDialog: Pad"));
        EXPECT_EQ(CShowNoteAction::Fired(), (std::vector<std::string>{"OnDialogCloseStart_Pad", c.answer}));
        EXPECT_TRUE(pad->IsClosing());
        game.Frames(4);
        EXPECT_EQ(map->GetDialogStackSize(), 0u);
        EXPECT_EQ(pad->GetOwnerHierarchy(), game.Dialogs());
        EXPECT_FALSE(pad->IsShownAwayFromHome());
        EXPECT_EQ(log.Count("HideDialog: Pad"), 1u);
    }
}

}  // namespace dialogshowtest
