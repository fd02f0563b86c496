// The widget base on real hierarchies: the events of pointer buttons and
// clicks, access changes, the point test with input switched off, drags and
// grabs that carry the widget, and the cast helpers.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/Widgets/WidgetTestClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace widgettest {
namespace {

const std::vector<std::string> kClickEvents = {"OnMouseClick", "OnMouseLeftClick", "OnMouseRightClick",
                                               "OnMouseMiddleClick", "OnTouchClick"};
const std::vector<std::string> kButtonEvents = {
    "OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseRightButtonDown", "OnMouseMiddleButtonDown",
    "OnMouseButtonUp",   "OnMouseLeftButtonUp",   "OnMouseRightButtonUp",   "OnMouseMiddleButtonUp"};

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Heard().clear();
        map = ZarnelTest::MakeHierarchy("Widgets");
        ASSERT_TRUE(map);
        widget = As<CWidget>(map->CreateObject("CWidget", "Button", nullptr));
        ASSERT_TRUE(widget);
    }
    void TearDown() override { map->Finalize(); }
    void ListenAll(const std::vector<std::string>& events) {
        for (const std::string& event : events) ASSERT_TRUE(Listen(*map, widget, event)) << event;
    }
    // Events heard, each as often as heard, in the order of the list.
    std::vector<std::string> HeardOf(const std::vector<std::string>& events) {
        std::vector<std::string> heard;
        for (const std::string& event : events)
            for (int i = 0; i < Heard()[event]; ++i) heard.push_back(event);
        return heard;
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWidget> widget;
};

struct ClickCase {
    int32_t clickType;
    std::vector<std::string> heard;
};

TEST_F(WidgetTest, EachClickTypeFiresItsEvents) {
    ListenAll(kClickEvents);
    const ClickCase cases[] = {
        {0, {"OnMouseClick", "OnMouseLeftClick"}},
        {1, {"OnMouseClick", "OnMouseRightClick"}},
        {2, {"OnMouseClick", "OnMouseMiddleClick"}},
        {3, {"OnTouchClick"}},
        {4, {}},
        {-1, {}},
    };
    for (const ClickCase& c : cases) {
        Heard().clear();
        widget->MouseClick(c.clickType, vec2{1.0f, 1.0f});
        EXPECT_EQ(HeardOf(kClickEvents), c.heard) << "click type " << c.clickType;
    }
}

struct ButtonCase {
    int32_t key;
    std::vector<std::string> heard;
};

TEST_F(WidgetTest, ButtonsFireTheGeneralEventAndTheOneOfTheirKey) {
    ListenAll(kButtonEvents);
    const ButtonCase cases[] = {
        {1, {"OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseButtonUp", "OnMouseLeftButtonUp"}},
        {2, {"OnMouseButtonDown", "OnMouseRightButtonDown", "OnMouseButtonUp", "OnMouseRightButtonUp"}},
        {3, {"OnMouseButtonDown", "OnMouseMiddleButtonDown", "OnMouseButtonUp", "OnMouseMiddleButtonUp"}},
        {0, {"OnMouseButtonDown", "OnMouseButtonUp"}},
        {4, {"OnMouseButtonDown", "OnMouseButtonUp"}},
    };
    for (const ButtonCase& c : cases) {
        Heard().clear();
        widget->MouseButtonDown(c.key);
        widget->MouseButtonUp(c.key);
        EXPECT_EQ(HeardOf(kButtonEvents), c.heard) << "key " << c.key;
    }
}

TEST_F(WidgetTest, AccessChangesOnlyWhenEnabledOrVisibilityReallyChanges) {
    ASSERT_TRUE(Listen(*map, widget, "OnAccessChanged"));
    EXPECT_TRUE(widget->IsEnabled());
    widget->SetEnabled(true);
    widget->SetVisible(true);
    EXPECT_EQ(Heard()["OnAccessChanged"], 0);
    widget->SetEnabled(false);
    EXPECT_FALSE(widget->IsEnabled());
    widget->SetEnabled(false);
    EXPECT_EQ(Heard()["OnAccessChanged"], 1);
    widget->SetVisible(false);
    widget->SetVisible(false);
    EXPECT_EQ(Heard()["OnAccessChanged"], 2);
    widget->SetVisible(true);
    widget->SetEnabled(true);
    EXPECT_EQ(Heard()["OnAccessChanged"], 4);
    // Switching input is not an access change.
    widget->SetInputEnabled(false);
    EXPECT_EQ(Heard()["OnAccessChanged"], 4);
}

struct PointCase {
    bool inputEnabled;
    vec2 point;
    bool covered;
};

TEST_F(WidgetTest, WithInputOffTheWidgetCoversEveryPoint) {
    widget->SetPosition(vec2{100.0f, 50.0f});
    widget->SetWidth(40.0f);
    widget->SetHeight(20.0f);
    const PointCase cases[] = {
        {true, {120.0f, 60.0f}, true},  {true, {10.0f, 10.0f}, false}, {true, {141.0f, 60.0f}, false},
        {false, {120.0f, 60.0f}, true}, {false, {10.0f, 10.0f}, true}, {false, {-500.0f, 900.0f}, true},
    };
    for (const PointCase& c : cases) {
        widget->SetInputEnabled(c.inputEnabled);
        EXPECT_EQ(widget->IsInputEnabled(), c.inputEnabled);
        EXPECT_EQ(widget->CanHaveChildren(c.point), c.covered)
            << "input " << c.inputEnabled << " at " << c.point.x << ", " << c.point.y;
    }
}

TEST(WidgetEditor, InTheEditorAWidgetWithInputOffKeepsItsOwnShape) {
    auto map = ZarnelTest::MakeHierarchy("WidgetsInEditor", true);
    ASSERT_TRUE(map);
    auto widget = As<CWidget>(map->CreateObject("CWidget", "Button", nullptr));
    ASSERT_TRUE(widget);
    widget->SetWidth(40.0f);
    widget->SetHeight(20.0f);
    widget->SetInputEnabled(false);
    EXPECT_TRUE(widget->CanHaveChildren(vec2{20.0f, 10.0f}));
    EXPECT_FALSE(widget->CanHaveChildren(vec2{300.0f, 300.0f}));
    map->Finalize();
}

TEST_F(WidgetTest, DragsAndGrabsCarryTheWidgetToThePointerPlusItsOffset) {
    SDragGestureEventInfo drag;
    drag.Position = vec2{200.0f, 100.0f};
    drag.Offset = vec2{-10.0f, 5.0f};
    widget->ProcessDragUpdate(&drag);
    EXPECT_EQ(widget->GetPositionAbsolute().x, 190.0f);
    EXPECT_EQ(widget->GetPositionAbsolute().y, 105.0f);
    drag.Position = vec2{300.0f, 0.0f};
    widget->ProcessDragEnd(&drag);
    EXPECT_EQ(widget->GetPositionAbsolute().x, 290.0f);
    EXPECT_EQ(widget->GetPositionAbsolute().y, 5.0f);

    SGrabGestureEventInfo grab;
    grab.Position = vec2{50.0f, 60.0f};
    grab.Offset = vec2{1.0f, 2.0f};
    widget->ProcessGrabEnd(&grab);
    EXPECT_EQ(widget->GetPositionAbsolute().x, 51.0f);
    EXPECT_EQ(widget->GetPositionAbsolute().y, 62.0f);
    // Without gesture information nothing moves.
    widget->ProcessDragUpdate(nullptr);
    widget->ProcessGrabUpdate(nullptr);
    EXPECT_EQ(widget->GetPositionAbsolute().x, 51.0f);
}

TEST_F(WidgetTest, RotationAndZoomFireTheirEventsAfterTheHooks) {
    const std::vector<std::string> events = {"OnRotateStart", "OnRotateUpdate", "OnRotateEnd", "OnRotateCancel",
                                             "OnZoomStart",   "OnZoomUpdate",   "OnZoomEnd",   "OnZoomCancel"};
    ListenAll(events);
    SRotationGestureEventInfo rotation;
    SPinchGestureEventInfo pinch;
    widget->ProcessRotateStart(&rotation);
    widget->ProcessRotateUpdate(&rotation);
    widget->ProcessRotateUpdate(&rotation);
    widget->ProcessRotateEnd(&rotation);
    widget->ProcessZoomStart(&pinch);
    widget->ProcessZoomCancel(&pinch);
    EXPECT_EQ(HeardOf(events), (std::vector<std::string>{"OnRotateStart", "OnRotateUpdate", "OnRotateUpdate",
                                                         "OnRotateEnd", "OnZoomStart", "OnZoomCancel"}));
}

TEST_F(WidgetTest, CastsAnswerWidgetsOnly) {
    HierarchyObjectPtr plain = map->CreateObject("CWidgetEar", "Plain", nullptr);
    HierarchyObjectPtr bar = map->CreateObject("CCountingBar", "Bar", nullptr);
    ASSERT_TRUE(plain && bar);
    EXPECT_EQ(CWidget::From(widget.get()), widget.get());
    EXPECT_TRUE(CWidget::From(bar.get()));
    EXPECT_FALSE(CWidget::From(plain.get()));
    EXPECT_FALSE(CWidget::From(nullptr));
    EXPECT_EQ(CWidget::Cast(bar).get(), CWidget::From(bar.get()));
    EXPECT_FALSE(CWidget::Cast(plain));
    // The cast shares the object's ownership.
    const long owners = bar.use_count();
    std::shared_ptr<CWidget> shared = CWidget::Cast(bar);
    EXPECT_EQ(bar.use_count(), owners + 1);
}

}  // namespace
}  // namespace widgettest
