// Clicks, taps and the misclick punishment of the hidden-object inventory in
// a played map: low-level mouse and touch events go through the real input
// queue to the inventory's global listener, each frame judges the frame's
// click on the running scene, the player's real profile gives the
// difficulty, and the punishment shows on the real cursor service and the
// widgets' active-widget filter.

#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// The low-level input numbers the mouse buttons from 0.
constexpr int kPunLeft = 0;
constexpr int kPunRight = 1;
constexpr int kPunMiddle = 2;
constexpr double kPunFrame = 0.05;

// Screen points (the scene is the screen, 1024 x 768).
const zk::vec2 kPunBackground{50, 500};
const zk::vec2 kPunTeapot{140, 140};
const zk::vec2 kPunDoor{340, 140};
const zk::vec2 kPunOutside{850, 500};

// level1: Level1Scene with the inventory HOInventory (its "Punishment FX"
// PunishFX), the instance HOScene whose "HO Scene Root" is the panel
// SceneRoot (0, 0, 600 x 768) holding the item Teapot (100, 100, 80 x 80,
// owned by HOScene) and the active element Door (300, 100, 80 x 80); the
// panel Outside (700, 0, 324 x 768) beside the scene; the zoom content Zoom
// with the panel ZoomThing; the hidden pop-up Popup; the zoom scene Zooms
// (a current layout); the
// HUD with its "Menu button" MenuButton and another button OtherButton.
// level2: Level2Scene with the panel Far.
void LayOutPunishment(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");

    FileBuilder map1;
    auto scene = map1.Add<zk::CNonWideScene2D>("Level1Scene");
    ZarnelTest::SetField(*scene, "Visible rect.Bottom right", "1024:768");
    auto root = map1.Add<zk::CPanel>("SceneRoot", scene);
    root->SetPosition({0, 0});
    root->SetWidth(600.0f);
    root->SetHeight(768.0f);
    auto instance = map1.Add<zk::CHOInstance>("HOScene", scene);
    instance->m_HOSceneRoot = root;
    auto teapot = map1.Add<zk::CHOItem>("Teapot", root);
    teapot->SetPosition({100, 100});
    teapot->SetWidth(80.0f);
    teapot->SetHeight(80.0f);
    teapot->m_InstanceOwner = instance;
    ZarnelTest::SetField(*teapot, "Item active", "1");
    auto door = map1.Add<zk::CActiveElement>("Door", root);
    door->SetPosition({300, 100});
    door->SetWidth(80.0f);
    door->SetHeight(80.0f);
    auto outside = map1.Add<zk::CPanel>("Outside", scene);
    outside->SetPosition({700, 0});
    outside->SetWidth(324.0f);
    outside->SetHeight(768.0f);
    auto zoom = map1.Add<zk::CZoomContent>("Zoom", scene);
    map1.Add<zk::CPanel>("ZoomThing", zoom);
    map1.Add<zk::CPopUpContent>("Popup", scene)->SetVisible(false);
    map1.Add<zk::CZoomScene>("Zooms", scene)->m_ZoomSceneMigratedFlag = true;
    auto inventory = map1.Add<zk::CHOInventory>("HOInventory", scene);
    inventory->m_PunishmentFX = map1.Add<zk::CParticleEffect2D>("PunishFX", scene);
    auto hud = map1.Add<zk::CHUD>("HUD", scene);
    hud->m_MenuButton = map1.Add<zk::CButton>("MenuButton", hud);
    map1.Add<zk::CButton>("OtherButton", hud);
    map1.Save(layout.folder, "level1.morlmap");

    FileBuilder map2;
    auto scene2 = map2.Add<zk::CNonWideScene2D>("Level2Scene");
    map2.Add<zk::CPanel>("Far", scene2);
    map2.Save(layout.folder, "level2.morlmap");
}

// The played map with the pointer of a 1024 x 768 window with mouse and
// touch; the player's difficulty is set before the scene starts.
class PunishGame : public MapGame {
public:
    PunishGame() : MapGame(LayOutPunishment) {
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        world.input->SetLowLevelInputSource(source);
        entered = Enter("Level1");
        if (!entered) return;
        // Set again on the loaded objects: the scene root and the effect are
        // not in every build's field tables of their classes.
        In<zk::CHOInstance>("HOScene")->m_HOSceneRoot = In<zk::CHierarchyObject>("SceneRoot");
        Inventory()->m_PunishmentFX = In<zk::CParticleEffect2D>("PunishFX");
    }
    ~PunishGame() {
        Close();
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }

    // The difficulty of the active profile, handed to the inventory.
    void Difficulty(bool enabled, int clicks, float window, float time) {
        std::shared_ptr<zk::IProfile> profile = UseRealProfile();
        zk::SDifficultyParameters& parameters = profile->GetDifficultyParameters();
        parameters.HOPunishmentEnabled = enabled;
        parameters.HOClicksToPunish = clicks;
        parameters.HOClickTimeToPunish = window;
        parameters.HOPunishmentTime = time;
        Inventory()->OnDifficultySettingsUpdate();
    }
    bool Start() {
        auto instance = In<zk::CHOInstance>("HOScene");
        if (!instance) return false;
        instance->StartHoGame();
        return Inventory()->IsActive();
    }
    std::shared_ptr<zk::CHOInventory> Inventory() const { return In<zk::CHOInventory>("HOInventory"); }
    // A click of the button, then one frame.
    void Click(const zk::vec2& at, int button = kPunLeft) { ClickInOneFrame(at, button, kPunFrame); }
    void Tap(const zk::vec2& at) { MapGame::Tap(at, kPunFrame); }
    static zk::IActiveWidgetsFilter* Filter() {
        return zk::GetInput()->GetWidgetsInputManager()->GetActiveWidgetsFilter();
    }

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
};

std::string PunishCursor() { return zk::GetCursor()->GetLayerCursor(2); }

TEST(HOPunishment, LeftClicksOnTheSceneAreJudgedAndOtherButtonsNeverCount) {
    const struct {
        const char* name;
        zk::vec2 at;
        int button;
        int misses;  // the miss count after the click
    } rows[] = {
        {"background", kPunBackground, kPunLeft, 1},
        {"item", kPunTeapot, kPunLeft, 0},
        {"active element", kPunDoor, kPunLeft, 0},
        {"beside the scene root", kPunOutside, kPunLeft, 0},
        {"right button on the background", kPunBackground, kPunRight, 0},
        {"middle button on the background", kPunBackground, kPunMiddle, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PunishGame game;
        ASSERT_TRUE(game.entered);
        game.Difficulty(true, 5, 10.0f, 3.0f);
        ASSERT_TRUE(game.Start());
        game.Click(row.at, row.button);
        EXPECT_EQ(game.Inventory()->GetMissClickCount(), row.misses);
        EXPECT_FALSE(game.Inventory()->HasPendingClick()) << "the frame consumed it";
    }
}

TEST(HOPunishment, TheSceneIsTheRootItsDescendantsAndZoomsOfTheInstancesMap) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    auto inventory = game.Inventory();
    auto instance = game.In<zk::CHOInstance>("HOScene");
    auto thing = game.In<zk::CHierarchyObject>("ZoomThing");
    ASSERT_TRUE(instance && thing);
    // The entry's frames already started the instance: it heads the
    // location's sequence. Stopped, it leaves the inventory idle.
    ASSERT_EQ(inventory->GetCurrentHoInstance(), instance);
    EXPECT_TRUE(inventory->IsClickOnHoScene(thing));
    instance->StopHoGame();
    ASSERT_EQ(inventory->GetCurrentHoInstance(), nullptr);
    EXPECT_FALSE(inventory->IsClickOnHoScene(thing)) << "no running instance";
    EXPECT_FALSE(inventory->IsClickOnHoScene(game.In<zk::CHierarchyObject>("SceneRoot"))) << "no running instance";
    ASSERT_TRUE(game.Start());
    std::shared_ptr<zk::CHierarchy> level2 =
        game.project->GetGameContent()->GetHierarchyForNode(game.Node("Level2").get());
    const struct {
        const char* name;
        std::shared_ptr<zk::CHierarchyObject> object;
        bool onScene;
    } rows[] = {
        {"scene root", game.In<zk::CHierarchyObject>("SceneRoot"), true},
        {"item", game.In<zk::CHierarchyObject>("Teapot"), true},
        {"active element", game.In<zk::CHierarchyObject>("Door"), true},
        {"inside a zoom of the instance's map", thing, true},
        {"the zoom content itself", game.In<zk::CHierarchyObject>("Zoom"), false},
        {"beside the root", game.In<zk::CHierarchyObject>("Outside"), false},
        {"another map", FindAs<zk::CHierarchyObject>(level2, "Far"), false},
        {"nothing", nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.object == nullptr && std::string(row.name) != "nothing") ADD_FAILURE() << "missing object";
        EXPECT_EQ(inventory->IsClickOnHoScene(row.object), row.onScene);
    }
    // Without its "HO Scene Root" the running instance has no scene at all.
    instance->m_HOSceneRoot = nullptr;
    EXPECT_FALSE(inventory->IsClickOnHoScene(game.In<zk::CHierarchyObject>("SceneRoot")));
    EXPECT_FALSE(inventory->IsClickOnHoScene(thing));
}

TEST(HOPunishment, MissesPunishOnlyWhileEachFollowsTheLastWithinTheWindow) {
    const struct {
        const char* name;
        std::vector<int> missFrames;  // 0.05 s frames
        bool punished;
    } rows[] = {
        {"0, 1.5 and 3 s", {0, 30, 60}, true},
        {"0, 2.1 and 2.5 s", {0, 42, 50}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PunishGame game;
        ASSERT_TRUE(game.entered);
        game.Difficulty(true, 3, 2.0f, 5.0f);
        ASSERT_TRUE(game.Start());
        LogCapture log;
        const std::set<int> misses(row.missFrames.begin(), row.missFrames.end());
        for (int frame = 0; frame <= row.missFrames.back(); ++frame) {
            if (misses.count(frame) != 0)
                game.Click(kPunBackground);
            else
                game.Frames(1, kPunFrame);
        }
        EXPECT_EQ(game.Inventory()->IsPunished(), row.punished);
        EXPECT_EQ(game.Inventory()->GetPunishmentTimeLeft() > 4.0f, row.punished);
        EXPECT_EQ(log.Has('m', "Player is punished!"), row.punished);
        EXPECT_EQ(PunishCursor(), row.punished ? "HO Punish" : "");
    }
}

TEST(HOPunishment, TheProfilesTwentyQuickMissesPunishAndAPauseStartsAgain) {
    const struct {
        const char* name;
        int first;
        int pauseFrames;
        int second;
        bool punished;
    } rows[] = {
        {"twenty in a row", 20, 0, 0, true},
        {"nineteen in a row", 19, 0, 0, false},
        {"ten, a 0.6 s pause, ten", 10, 12, 10, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PunishGame game;
        ASSERT_TRUE(game.entered);
        game.Difficulty(true, 20, 0.5f, 3.0f);
        ASSERT_TRUE(game.Start());
        for (int i = 0; i < row.first; ++i) game.Click(kPunBackground);
        game.Frames(row.pauseFrames, kPunFrame);
        for (int i = 0; i < row.second; ++i) game.Click(kPunBackground);
        EXPECT_EQ(game.Inventory()->IsPunished(), row.punished);
    }
}

TEST(HOPunishment, APunishmentBlocksTheSceneAndButtonsButTheMenuUntilItsTimeRunsOut) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(true, 2, 2.0f, 1.0f);
    ASSERT_TRUE(game.Start());
    auto filter = PunishGame::Filter();
    auto widget = [&](const char* name) { return game.In<zk::CWidget>(name); };
    EXPECT_TRUE(filter->IsWidgetActive(widget("Teapot")));
    game.Click(kPunBackground);
    game.Click(kPunBackground);
    ASSERT_TRUE(game.Inventory()->IsPunished());
    EXPECT_EQ(PunishCursor(), "HO Punish");
    EXPECT_EQ(filter->GetActiveFilterName(), zk::CActiveWidgetsFilter::GetFilterName(zk::FilterHoPunish));
    EXPECT_FALSE(filter->IsWidgetActive(widget("Teapot")));
    EXPECT_FALSE(filter->IsWidgetActive(widget("Door")));
    EXPECT_FALSE(filter->IsWidgetActive(widget("OtherButton")));
    EXPECT_TRUE(filter->IsWidgetActive(widget("MenuButton")));
    EXPECT_TRUE(filter->IsWidgetActive(widget("SceneRoot")));

    // A click on the item while punished is a miss and starts the time again.
    game.Frames(10, kPunFrame);
    EXPECT_LT(game.Inventory()->GetPunishmentTimeLeft(), 0.6f);
    game.Click(kPunTeapot);
    EXPECT_GT(game.Inventory()->GetPunishmentTimeLeft(), 0.9f);
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 3);

    game.Frames(21, kPunFrame);
    EXPECT_FALSE(game.Inventory()->IsPunished());
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 0);
    EXPECT_EQ(PunishCursor(), "");
    EXPECT_TRUE(filter->IsWidgetActive(widget("Teapot")));
    EXPECT_TRUE(filter->IsWidgetActive(widget("OtherButton")));
}

TEST(HOPunishment, APunishmentCopiesTheEffectAtTheClick) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(true, 1, 2.0f, 1.0f);
    ASSERT_TRUE(game.Start());
    auto inventory = game.Inventory();
    const size_t before = inventory->GetChildren().size();
    game.Click(kPunBackground);
    ASSERT_TRUE(inventory->IsPunished());
    ASSERT_EQ(inventory->GetChildren().size(), before + 1);
    auto copy = zk::rtti_pointer_cast<zk::CParticleEffect2D>(inventory->GetChildren().back()->GetSelf());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_EQ(copy->GetPositionAbsolute().x, kPunBackground.x);
    EXPECT_EQ(copy->GetPositionAbsolute().y, kPunBackground.y);
}

TEST(HOPunishment, ADisabledPunishmentCountsNothing) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(false, 1, 2.0f, 1.0f);
    ASSERT_TRUE(game.Start());
    game.Click(kPunBackground);
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 0);
    EXPECT_FALSE(game.Inventory()->IsPunished());
    EXPECT_EQ(PunishCursor(), "");
}

TEST(HOPunishment, APopUpZoomHoldsTheCounters) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(true, 5, 1.0f, 1.0f);
    ASSERT_TRUE(game.Start());
    game.Click(kPunBackground);
    ASSERT_EQ(game.Inventory()->GetMissClickCount(), 1);
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto popup = game.In<zk::CPopUpContent>("Popup");
    ASSERT_TRUE(zooms && popup);
    zktest::OpenZoomAtOnce(zooms, popup->GetObjectSelf());
    game.Frames(40, kPunFrame);
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 1) << "2 s under the pop-up: the window stands still";
    zooms->CloseOpenedZoom(false);
    game.Frames(40, kPunFrame);
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 0);
}

TEST(HOPunishment, TheInGameMenuHoldsTheCountersAndAReportedMissclickCounts) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(true, 5, 1.0f, 1.0f);
    ASSERT_TRUE(game.Start());
    auto inventory = game.Inventory();
    inventory->ReportMissclick();
    game.Frames(1, kPunFrame);
    ASSERT_EQ(inventory->GetMissClickCount(), 1) << "a synthetic tap on the scene root";
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    game.Frames(1, kPunFrame);
    ASSERT_TRUE(game.project->IsInGameMenuActive());
    inventory->ReportMissclick();
    game.Frames(30, kPunFrame);
    EXPECT_FALSE(inventory->HasPendingClick()) << "the inventory was updated";
    EXPECT_EQ(inventory->GetMissClickCount(), 1) << "1.5 s under the menu: nothing changed";
}

TEST(HOPunishment, TouchTapsAreJudgedLikeLeftClicks) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(true, 5, 10.0f, 1.0f);
    ASSERT_TRUE(game.Start());
    game.Tap(kPunBackground);
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 1);
    game.Tap(kPunDoor);
    EXPECT_EQ(game.Inventory()->GetMissClickCount(), 1);
}

TEST(HOPunishment, LeavingTheLocationEndsThePunishmentAndStopsListening) {
    PunishGame game;
    ASSERT_TRUE(game.entered);
    game.Difficulty(true, 1, 2.0f, 10.0f);
    ASSERT_TRUE(game.Start());
    auto inventory = game.Inventory();
    game.Click(kPunBackground);
    ASSERT_TRUE(inventory->IsPunished());
    inventory->LeaveLocation();
    EXPECT_FALSE(inventory->IsPunished());
    EXPECT_EQ(PunishCursor(), "");
    EXPECT_TRUE(PunishGame::Filter()->IsWidgetActive(game.In<zk::CWidget>("Teapot")));
    game.Click(kPunBackground);
    EXPECT_EQ(inventory->GetMissClickCount(), 0) << "no longer a listener";
    inventory->EnterLocation();
    game.Click(kPunBackground);
    EXPECT_EQ(inventory->GetMissClickCount(), 1) << "heard again after the entry";
}

}  // namespace
}  // namespace projecttest
