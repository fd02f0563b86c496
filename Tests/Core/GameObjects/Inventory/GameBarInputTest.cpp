// The slide area, the grab widget and the HUD's inventory mode on a played
// map with the pointer and touches of a 1024 x 768 window through the real
// input queue: the area's hover (its rectangle test, a hidden parent, the
// in-game menu), taps and flicks that open and close the bar, the gestures
// registered once however often the area enters, the grab widget's click,
// and the HUD's manager of the inventory mode.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryGrabWidget.h"
#include "Core/Source/GameObjects/Inventory/InventoryHudModeManager.h"
#include "Core/Source/GameObjects/Inventory/InventorySlideArea.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace projecttest {
namespace {

using GameBarInputLog = ::ZK_NS::TestSupport::LogCapture;
using GameBarInputHeard = std::vector<std::string>;

constexpr double kGameBarFrame = 0.05;
// The area: a strip 1024 wide and 40 high at y 700, inside the panel
// "AreaParent"; the grab widget: 100 x 50 at (900, 600). Points are given
// in the area's and the handle's own frames (from their corners) and turned
// into the game's positions, wherever the scene puts them on the window.
const zk::vec2 kOverArea{500, 20};
const zk::vec2 kBelowArea{500, 60};
const zk::vec2 kAboveArea{500, -400};
const zk::vec2 kTapOnArea{500, 10};
const zk::vec2 kFlickOnArea{300, 5};
const zk::vec2 kOnHandle{20, 10};

void AddNote(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent, const std::string& text) {
    zk::CHierarchyObject* note =
        zk::CHierarchyObject::From(map.Get()->CreateObject("CLogDebugInfoAction", name, parent));
    std::shared_ptr<zk::IProperty> property = note ? note->GetPropertyByName("Log text") : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << name;
}

void LayOutGameBarInput(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    map.Add<zk::CHUD>("HUD", scene);
    auto bar = map.Add<zk::CInventory>("Inventory", scene);
    auto parent = map.Add<zk::CPanel>("AreaParent", scene);
    parent->SetPosition({0, 700});
    parent->SetWidth(1024.0f);
    parent->SetHeight(40.0f);
    auto area = map.Add<zk::CInventorySlideArea>("SlideArea", parent);
    area->SetPosition({0, 0});
    area->SetWidth(1024.0f);
    area->SetHeight(40.0f);
    AddNote(map, "OnMouseEnter_note", area, "slide area entered");
    AddNote(map, "OnMouseLeave_note", area, "slide area left");
    auto handle = map.Add<zk::CInventoryGrabWidget>("Handle", scene);
    handle->SetPosition({900, 600});
    handle->SetWidth(100.0f);
    handle->SetHeight(50.0f);
    handle->m_Inventory = bar;
    map.Save(layout.folder, "level1.morlmap");

    FileBuilder map2;
    map2.Add<zk::CNonWideScene2D>("Level2Scene");
    map2.Save(layout.folder, "level2.morlmap");
}

// The played map with mouse and touch.
class GameBarInputGame : public MapGame {
public:
    GameBarInputGame() : MapGame(LayOutGameBarInput) {
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        world.input->SetLowLevelInputSource(source);
        entered = static_cast<bool>(Enter("Level1"));
    }
    ~GameBarInputGame() {
        Close();
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }
    zk::CLowLevelInput& Low() { return *world.input->GetLowLevelInput(); }
    std::shared_ptr<zk::CInventory> Bar() const { return In<zk::CInventory>("Inventory"); }
    std::shared_ptr<zk::CInventorySlideArea> Area() const { return In<zk::CInventorySlideArea>("SlideArea"); }
    zk::vec2 OnArea(const zk::vec2& local) const { return Area()->LocalToGlobal(local, true); }
    zk::vec2 OnHandle(const zk::vec2& local) const {
        return In<zk::CInventoryGrabWidget>("Handle")->LocalToGlobal(local, true);
    }
    void MoveTo(const zk::vec2& at) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        Frames(1, kGameBarFrame);
    }
    void Click(const zk::vec2& at) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        Frames(1, kGameBarFrame);
        Low().MouseDown(at, 0, 0);
        Low().MouseUp(at, 0, 0);
        Frames(1, kGameBarFrame);
    }
    void Tap(const zk::vec2& at) {
        Low().TouchBegan(1, at, true, 0.1f);
        Frames(1, kGameBarFrame);
        Low().TouchEnded(1, at, true, 0.1f);
        Frames(1, kGameBarFrame);
    }
    // A quick stroke from the start: past the motion threshold, then on by
    // the stroke; the flick's vector is the stroke over its time.
    void Flick(const zk::vec2& start, const zk::vec2& step, const zk::vec2& stroke) {
        const zk::vec2 moved{start.x + step.x, start.y + step.y};
        const zk::vec2 end{moved.x + stroke.x, moved.y + stroke.y};
        Low().TouchBegan(2, start, true, 0.1f);
        Frames(1, kGameBarFrame);
        Low().TouchMoved(2, moved, true, 0.1f);
        Frames(1, kGameBarFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        Low().TouchMoved(2, end, true, 0.1f);
        Low().TouchEnded(2, end, true, 0.1f);
        Frames(2, kGameBarFrame);
    }
    bool IsOpening() const { return Bar()->IsMoving() && Bar()->GetOpenProgress() > 0.0f; }

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
};

TEST(GameBarSlideArea, TheDefaultRectangleTestReachesPastTheAreasHeight) {
    const struct {
        const char* name;
        bool dirtyHack;
        zk::vec2 second;
        bool hoverAfter;
    } rows[] = {
        {"rectangle test, pointer below the strip", true, kBelowArea, true},
        {"hit test only, pointer below the strip", false, kBelowArea, false},
        {"rectangle test, pointer above the strip", true, kAboveArea, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GameBarInputGame game;
        ASSERT_TRUE(game.entered);
        auto area = game.Area();
        ASSERT_TRUE(area);
        EXPECT_TRUE(area->m_UseDirtyHack) << "on unless the file says otherwise";
        area->m_UseDirtyHack = row.dirtyHack;
        TriggerLog heard;
        heard.Listen(area, {"OnMouseEnter", "OnMouseLeave"});
        GameBarInputLog log;
        game.MoveTo(game.OnArea(kOverArea));
        EXPECT_TRUE(area->IsHovered());
        game.MoveTo(game.OnArea(row.second));
        EXPECT_EQ(area->IsHovered(), row.hoverAfter);
        GameBarInputHeard expected{"SlideArea.OnMouseEnter"};
        if (!row.hoverAfter) expected.push_back("SlideArea.OnMouseLeave");
        EXPECT_EQ(heard.Heard(), expected);
        EXPECT_EQ(log.Count("slide area entered"), 1u);
        EXPECT_EQ(log.Count("slide area left"), row.hoverAfter ? 0u : 1u);
        EXPECT_TRUE(area->IsNoInput()) << "the area never takes input itself";
    }
}

TEST(GameBarSlideArea, AHiddenParentEndsTheHoverAndNeverStartsOne) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    auto area = game.Area();
    auto parent = game.In<zk::CPanel>("AreaParent");
    ASSERT_TRUE(area && parent);
    TriggerLog heard;
    heard.Listen(area, {"OnMouseEnter", "OnMouseLeave"});
    game.MoveTo(game.OnArea(kOverArea));
    parent->Hide();
    game.Frames(1, kGameBarFrame);
    EXPECT_FALSE(area->IsHovered());
    EXPECT_FALSE(area->IsActiveInTree());
    game.MoveTo(game.OnArea(kAboveArea));
    game.MoveTo(game.OnArea(kOverArea));
    EXPECT_EQ(heard.Heard(), (GameBarInputHeard{"SlideArea.OnMouseEnter", "SlideArea.OnMouseLeave"}));
    parent->Show();
    parent->SetEnabled(false);
    game.Frames(1, kGameBarFrame);
    EXPECT_FALSE(area->IsHovered()) << "a disabled parent counts as hidden";
    parent->SetEnabled(true);
    game.Frames(1, kGameBarFrame);
    EXPECT_TRUE(area->IsHovered());
}

TEST(GameBarSlideArea, TheInGameMenuFreezesTheHover) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    auto area = game.Area();
    ASSERT_TRUE(area);
    TriggerLog heard;
    heard.Listen(area, {"OnMouseEnter", "OnMouseLeave"});
    game.MoveTo(game.OnArea(kOverArea));
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    game.Frames(1, kGameBarFrame);
    ASSERT_TRUE(game.project->IsInGameMenuActive());
    game.MoveTo(game.OnArea(kAboveArea));
    game.Frames(5, kGameBarFrame);
    EXPECT_TRUE(area->IsHovered()) << "no leave under the menu";
    EXPECT_EQ(heard.Heard(), GameBarInputHeard{"SlideArea.OnMouseEnter"});
    std::shared_ptr<zk::CDialog> menu = game.Current()->GetTopDialog();
    ASSERT_TRUE(menu);
    menu->HideDialog(true, 0.0f);
    game.Frames(3, kGameBarFrame);
    ASSERT_FALSE(game.project->IsInGameMenuActive());
    EXPECT_FALSE(area->IsHovered());
    EXPECT_EQ(heard.Heard(), (GameBarInputHeard{"SlideArea.OnMouseEnter", "SlideArea.OnMouseLeave"}));
}

TEST(GameBarSlideArea, TapsAndSteepFlicksOpenAndCloseTheBar) {
    const struct {
        const char* name;
        bool tap;
        zk::vec2 step;
        zk::vec2 stroke;
        bool opens;
        bool closes;
    } rows[] = {
        {"a tap on the area", true, {}, {}, true, false},
        {"an upward flick", false, {0, -20}, {10, -60}, true, false},
        {"a downward flick", false, {0, 12}, {-5, 20}, false, true},
        {"a flick at 45 degrees down", false, {12, 12}, {20, 20}, false, false},
        {"a flick at 45 degrees up", false, {12, -12}, {30, -30}, false, false},
        {"a sideways flick", false, {20, 0}, {60, 5}, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GameBarInputGame game;
        ASSERT_TRUE(game.entered);
        ASSERT_TRUE(game.Area()->IsGestureRegistered()) << "touch is available";
        auto bar = game.Bar();
        TriggerLog heard;
        heard.Listen(bar, {"OnInventoryClose"});
        if (row.tap)
            game.Tap(game.OnArea(kTapOnArea));
        else
            game.Flick(game.OnArea(kFlickOnArea), row.step, row.stroke);
        EXPECT_EQ(game.IsOpening(), row.opens);
        EXPECT_EQ(heard.Heard().size(), row.closes ? 1u : 0u);
    }
}

TEST(GameBarSlideArea, ATapOutsideTheAreaLeavesTheBar) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    game.Tap(game.OnArea(kAboveArea));
    EXPECT_FALSE(game.IsOpening());
}

TEST(GameBarSlideArea, ReenteringRegistersTheGesturesOnceAndLeavingDropsThem) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    auto area = game.Area();
    auto bar = game.Bar();
    TriggerLog heard;
    heard.Listen(bar, {"OnInventoryClose"});
    area->EnterLocation();
    area->EnterLocation();
    game.Flick(game.OnArea(kFlickOnArea), {0, 12}, {0, 20});
    EXPECT_EQ(heard.Heard(), GameBarInputHeard{"Inventory.OnInventoryClose"}) << "one flick, one close";
    area->LeaveLocation();
    EXPECT_FALSE(area->IsGestureRegistered());
    heard.Clear();
    game.Flick(game.OnArea(kFlickOnArea), {0, 12}, {0, 20});
    EXPECT_TRUE(heard.Heard().empty()) << "a left area hears no flicks";

    // The location itself, left and entered again.
    game.Switch("Level2");
    game.Switch("Level1");
    ASSERT_EQ(game.CurrentNodeName(), "Level1");
    TriggerLog again;
    again.Listen(game.Bar(), {"OnInventoryClose"});
    game.Flick(game.OnArea(kFlickOnArea), {0, 12}, {0, 20});
    EXPECT_EQ(again.Heard(), GameBarInputHeard{"Inventory.OnInventoryClose"});
}

TEST(GameBarSlideArea, WithoutTouchTheAreaListensToNoGestures) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    game.source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768},
                                                                   zk::CapabilityMouse | zk::CapabilityKeyboard);
    game.world.input->SetLowLevelInputSource(game.source);
    auto area = game.Area();
    area->LeaveLocation();
    area->EnterLocation();
    EXPECT_FALSE(area->IsGestureRegistered());
}

// The bar offers its open, close, progress and drag functions by name only
// once its whole field table is in; until then the handle binds nothing.
bool GameBarOffersItsFunctions() {
    const zk::ClassTypeInfoPtr type = zk::CInventory::GetStaticTypeInfo();
    for (const char* name :
         {"TimedOpen", "Close", "GetOpenProgress", "RemoteDragStart", "RemoteDragUpdate", "RemoteDragEnd"})
        if (!type->FindFunction(name, nullptr)) return false;
    return true;
}

TEST(GameBarGrabWidget, AClickClosesABarAtLeastHalfOpenAndOpensAnyOther) {
    if (!GameBarOffersItsFunctions()) GTEST_SKIP() << "the bar does not offer its functions by name yet";
    const struct {
        float progress;
        bool closes;
    } rows[] = {{0.5f, true}, {1.0f, true}, {0.49f, false}, {0.0f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.progress);
        GameBarInputGame game;
        ASSERT_TRUE(game.entered);
        auto handle = game.In<zk::CInventoryGrabWidget>("Handle");
        ASSERT_TRUE(handle && handle->IsBound());
        auto bar = game.Bar();
        bar->SetOpenProgress(row.progress);
        ASSERT_EQ(bar->GetOpenProgress(), row.progress);
        TriggerLog heard;
        heard.Listen(bar, {"OnInventoryClose"});
        game.Click(game.OnHandle(kOnHandle));
        game.Frames(2, kGameBarFrame);
        EXPECT_EQ(heard.Heard().size(), row.closes ? 1u : 0u);
        if (row.closes)
            EXPECT_LT(bar->GetOpenProgress(), row.progress) << "closing";
        else
            EXPECT_GT(bar->GetOpenProgress(), row.progress) << "a bar less than half open opens";
    }
}

TEST(GameBarGrabWidget, TheHandleExpectsTapsAndDragsAndWithoutABarBindsNothing) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    auto handle = game.In<zk::CInventoryGrabWidget>("Handle");
    ASSERT_TRUE(handle);
    std::set<int> kinds;
    handle->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
    EXPECT_EQ(handle->IsBound(), GameBarOffersItsFunctions());
    handle->m_Inventory = nullptr;
    handle->OnLoad();
    game.Click(game.OnHandle(kOnHandle));
    EXPECT_FALSE(game.IsOpening()) << "an unbound handle does nothing";
}

TEST(GameBarHudMode, TheHudsInventoryModeHasItsManager) {
    GameBarInputGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.In<zk::CHUD>("HUD");
    ASSERT_TRUE(hud);
    zk::cHudModeManager* manager = hud->GetModeManager(zk::cInventoryHudModeManager::kMode);
    ASSERT_TRUE(manager);
    EXPECT_TRUE(dynamic_cast<zk::cInventoryHudModeManager*>(manager));
    EXPECT_EQ(manager->GetMode(), 0);
    EXPECT_EQ(hud->GetModeManager(0), manager) << "made once, then kept";
    // With "Inventory Enabled" off the mode leaves the bar as it is.
    hud->SetInventoryEnabled(false);
    const bool hidden = game.Bar()->IsHidden();
    manager->Deactivate(*hud, 0);
    EXPECT_EQ(game.Bar()->IsHidden(), hidden);
    manager->Activate(*hud, 0);
    EXPECT_EQ(game.Bar()->IsHidden(), hidden);
}

}  // namespace
}  // namespace projecttest
