// The sudden zoom on a map written by the engine's writer and loaded back,
// with the game's input, cursor and scenarios: while its scenario plays the
// scene's view is held on the point, the cursor request 14 hides the cursor
// and widget input is blocked (block 8); at the scenario's end the view
// comes back, both are lifted and "OnEnd" fires. Refusals log their errors.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Visual/SuddenZoom.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace suddenzoomtest {
namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> HeldAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

IActiveWidgetsFilter* InputFilter() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

struct SZoomSetup {
    bool inScene = true;
    bool withScenario = true;
    std::string magnification = "2";
};

// "Scene" holds the widget "Button", the scenario "Timeline" (one second
// of the button's width) and the zoom "Zoom" on (300, 200).
class SuddenZoomMap : public ::testing::Test {
protected:
    void Load(const SZoomSetup& setup) {
        auto sceneObject = world.Add("CBaseScene2D", "Scene");
        auto button = world.Add("CWidget", "Button", sceneObject);
        auto timeline = world.Add("CScenario", "Timeline", sceneObject);
        auto track = HeldAs<CTrack>(world.Add("CTrack", "Width", timeline));
        ASSERT_TRUE(track);
        track->SetObject(*CHierarchyObject::From(button)->GetGuid());
        track->SetProperty("Width", "");
        world.Add("CKeyBaseFloat", "K0", track->GetObjectSelf());
        HeldAs<CKeyBaseFloat>(world.Add("CKeyBaseFloat", "K1", track->GetObjectSelf()))->SetTimeOffset(1.0f);
        auto zoomObject = world.Add("CSuddenZoom", "Zoom", setup.inScene ? sceneObject : nullptr);
        ASSERT_TRUE(world.Set(zoomObject, "Zooming Point", "300:200"));
        ASSERT_TRUE(world.Set(zoomObject, "Magnification", setup.magnification));
        if (setup.withScenario) ASSERT_TRUE(world.Link(zoomObject, "Sudden Zoom Scenario", timeline));
        map = world.SaveAndLoad("zoom.morlmap");
        ASSERT_TRUE(map);
        scene = world.FindAs<CBaseScene2D>("Scene");
        zoom = world.FindAs<CSuddenZoom>("Zoom");
        widget = world.FindAs<CWidget>("Button");
        ASSERT_TRUE(scene && zoom && widget);
    }

    actiontest::ActionWorld world;
    actiontest::LogLines log;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
    std::shared_ptr<CSuddenZoom> zoom;
    std::shared_ptr<CWidget> widget;
};

TEST_F(SuddenZoomMap, HoldsTheCameraHidesTheCursorAndBlocksWidgetsWhileItsScenarioPlays) {
    Load({});
    projecttest::TriggerLog triggers;
    ASSERT_TRUE(triggers.Listen(zoom, {"OnEnd"}));
    const vec2 offset = scene->GetViewOffset();
    const vec2 size = scene->GetViewSize();
    ASSERT_GT(size.x, 0.0f);
    std::shared_ptr<ICursor> cursor = GetCursor();
    IActiveWidgetsFilter* filter = InputFilter();
    ASSERT_TRUE(cursor && filter);
    ASSERT_TRUE(filter->IsWidgetActive(widget));

    ASSERT_TRUE(zoom->StartSuddenZoom());
    EXPECT_TRUE(zoom->IsStarted());
    EXPECT_FALSE(cursor->IsCursorVisible(CSuddenZoom::kCursorRequestKey));
    EXPECT_FALSE(filter->IsWidgetActive(widget));
    const vec2 base = scene->GetZoomingRect().GetRect().Size();
    const vec2 held{base.x / 2.0f, base.y / 2.0f};
    for (int frame = 0; frame < 4; ++frame) {
        // Whatever moves the camera meanwhile, the zoom puts it back.
        scene->SetViewOffset(vec2{7.0f, 9.0f});
        map->Update(0.2f);
        SCOPED_TRACE(frame);
        EXPECT_TRUE(zoom->IsStarted());
        EXPECT_FLOAT_EQ(scene->GetViewSize().x, held.x);
        EXPECT_FLOAT_EQ(scene->GetViewSize().y, held.y);
        EXPECT_FLOAT_EQ(scene->GetViewOffset().x, 300.0f - held.x / 2.0f);
        EXPECT_FLOAT_EQ(scene->GetViewOffset().y, 200.0f - held.y / 2.0f);
    }
    EXPECT_TRUE(triggers.Heard().empty());
    map->Update(0.3f);
    EXPECT_FALSE(zoom->IsStarted());
    EXPECT_EQ(triggers.Heard(), std::vector<std::string>{"Zoom.OnEnd"});
    EXPECT_EQ(scene->GetViewOffset(), offset);
    EXPECT_EQ(scene->GetViewSize(), size);
    EXPECT_TRUE(cursor->IsCursorVisible(CSuddenZoom::kCursorRequestKey));
    EXPECT_TRUE(filter->IsWidgetActive(widget));
    // Idle again: it can run a second time.
    EXPECT_TRUE(zoom->StartSuddenZoom());
}

TEST_F(SuddenZoomMap, AMagnificationOfOneHoldsTheBaseViewSize) {
    Load({.magnification = "1"});
    ASSERT_TRUE(zoom->StartSuddenZoom());
    map->Update(0.1f);
    const vec2 base = scene->GetZoomingRect().GetRect().Size();
    EXPECT_EQ(scene->GetViewSize(), base);
    EXPECT_FLOAT_EQ(scene->GetViewOffset().x, 300.0f - base.x / 2.0f);
}

TEST_F(SuddenZoomMap, StartingTwiceIsRefusedAndLeavesTheRunningZoom) {
    Load({});
    ASSERT_TRUE(zoom->StartSuddenZoom());
    map->Update(0.5f);
    log.Clear();
    EXPECT_FALSE(zoom->StartSuddenZoom());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"SuddenZoom " + zoom->GetPath() + " already started!"});
    map->Update(0.6f);
    EXPECT_FALSE(zoom->IsStarted()) << "the first run ended on its own time";
}

struct SRefusal {
    const char* what;
    SZoomSetup setup;
    const char* message;  // %s: the zoom's path
};

class SuddenZoomRefusals : public SuddenZoomMap, public ::testing::WithParamInterface<SRefusal> {};

TEST_P(SuddenZoomRefusals, LogTheErrorAndChangeNothing) {
    const SRefusal& c = GetParam();
    Load(c.setup);
    const vec2 size = scene->GetViewSize();
    log.Clear();
    EXPECT_FALSE(zoom->StartSuddenZoom());
    std::string expected = c.message;
    expected.replace(expected.find("%s"), 2, zoom->GetPath());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{expected});
    EXPECT_FALSE(zoom->IsStarted());
    EXPECT_TRUE(GetCursor()->IsCursorVisible(CSuddenZoom::kCursorRequestKey));
    EXPECT_TRUE(InputFilter()->IsWidgetActive(widget));
    map->Update(0.2f);
    EXPECT_EQ(scene->GetViewSize(), size);
}

INSTANTIATE_TEST_SUITE_P(
    Zoom, SuddenZoomRefusals,
    ::testing::Values(
        SRefusal{"outside a scene", {.inScene = false}, "SuddenZoom %s can not find scene!"},
        SRefusal{"without scenario", {.withScenario = false}, "SuddenZoom %s hasn't scenario!"},
        SRefusal{"magnification 0", {.magnification = "0"}, "SuddenZoom %s has a magnification of 0.000000!"},
        SRefusal{"negative magnification", {.magnification = "-2"}, "SuddenZoom %s has a magnification of -2.000000!"}),
    [](const ::testing::TestParamInfo<SRefusal>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace suddenzoomtest
