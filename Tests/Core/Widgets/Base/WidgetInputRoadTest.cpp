// Low-level mouse and touch events through the real input stack reach the
// widget's hooks: each click kind fires its events in order and then the
// "OnClick" actions; a drag carries the widget; the grab end is heard before
// the drop moves the widget, the drag end after.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/Widgets/Base/WidgetBaseTestClasses.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace widgetbase {
namespace {

void Place(const HierarchyObjectPtr& object, const vec2& position) {
    if (CWidget* widget = CWidget::From(object.get())) {
        widget->SetPosition(position);
        widget->SetWidth(100.0f);
        widget->SetHeight(100.0f);
    }
}

class WidgetInputRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = folder / "road.morlmap";
        {
            std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
            original->SetName("road");
            HierarchyObjectPtr button = original->CreateObject("CWidget", "Button", original->GetRoot());
            Place(button, {0, 0});
            original->CreateObject("CWBClickAction", "OnClick_1", button);
            Place(original->CreateObject("CWBDragWidget", "Dragger", original->GetRoot()), {200, 0});
            Place(original->CreateObject("CWBTouchGrabWidget", "Grabbed", original->GetRoot()), {400, 0});
            original->Save(path, "");
            original->Finalize();
        }
        hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
        ASSERT_TRUE(hierarchy->Load(path, true));
        input = CNewInput::Create();
        SetInput(input);
        input->SetLowLevelInputSource(source);
        Frame();
        Journal().clear();
    }
    void TearDown() override {
        if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
        SetInput(nullptr);
        input.reset();
    }

    std::shared_ptr<CWidget> Widget(const std::string& name) {
        return CWidget::Cast(hierarchy->GetRoot()->FindChild(name));
    }
    CLowLevelInput& Low() { return *input->GetLowLevelInput(); }
    void Frame() { input->ProcessQueuedEvents(hierarchy); }
    void Listen(const std::string& widget, const std::vector<std::string>& events) {
        for (const std::string& event : events) ASSERT_TRUE(ListenTo(Widget(widget), event)) << event;
    }

    ZarnelTest::TempFolder folder{"zarnel-widget-road"};
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<ZarnelTest::PointerInputSource> source = std::make_shared<ZarnelTest::PointerInputSource>();
    std::shared_ptr<CNewInput> input;
};

struct ClickCase {
    const char* what;
    int button;  // -1: a touch tap
    std::vector<std::string> heard;
};

TEST_F(WidgetInputRoad, EachClickKindFiresItsEventsThenTheClickActions) {
    Listen("Button", {"OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseRightButtonUp", "OnMouseClick",
                      "OnMouseLeftClick", "OnMouseRightClick", "OnMouseMiddleClick", "OnTouchClick", "OnClick"});
    const ClickCase cases[] = {
        {"left",
         0,
         {"OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseClick", "OnMouseLeftClick", "OnClick 40,60",
          "action OnClick_1"}},
        {"right", 1, {"OnMouseButtonDown", "OnMouseRightButtonUp", "OnMouseClick", "OnMouseRightClick"}},
        {"middle", 2, {"OnMouseButtonDown", "OnMouseClick", "OnMouseMiddleClick"}},
        {"touch", -1, {"OnTouchClick", "OnClick 40,60", "action OnClick_1"}},
    };
    for (const ClickCase& c : cases) {
        Journal().clear();
        const vec2 at{40, 60};
        if (c.button < 0) {
            Low().TouchBegan(1, at, true, 0);
            Low().TouchEnded(1, at, true, 0);
        } else {
            Low().MouseMove(at, 0);
            Low().MouseDown(at, c.button, 0);
            Low().MouseUp(at, c.button, 0);
        }
        Frame();
        EXPECT_EQ(Journal(), c.heard) << c.what;
    }
}

TEST_F(WidgetInputRoad, ADragCarriesTheWidgetAndItsEndSeesTheNewPlace) {
    Listen("Dragger", {"OnDragStart", "OnDragUpdate", "OnDragEnd", "OnMouseClick"});
    std::shared_ptr<CWidget> dragger = Widget("Dragger");
    Low().MouseMove({205, 5}, 0);
    Low().MouseDown({205, 5}, 0, 0);
    Frame();
    Low().MouseMove({230, 5}, 0);  // past the tap's tolerance: the drag begins
    Frame();
    Low().MouseMove({280, 30}, 0);
    Frame();
    Low().MouseUp({290, 40}, 0, 0);
    Frame();
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "OnDragStart");
    EXPECT_EQ(Journal().back(), "OnDragEnd");
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "OnMouseClick"), 0);
    EXPECT_GE(std::count(Journal().begin(), Journal().end(), "OnDragUpdate"), 1);
    // The widget keeps its place under the pointer (pressed 5 units in).
    EXPECT_NEAR(dragger->GetPositionAbsolute().x, 285.0f, 0.01f);
    EXPECT_NEAR(dragger->GetPositionAbsolute().y, 35.0f, 0.01f);
    EXPECT_NEAR(PositionHeardBy("OnDragStart").x, 200.0f, 0.01f);
    EXPECT_NEAR(PositionHeardBy("OnDragEnd").x, 285.0f, 0.01f);
    EXPECT_NEAR(PositionHeardBy("OnDragEnd").y, 35.0f, 0.01f);
}

TEST_F(WidgetInputRoad, TheGrabEndIsHeardBeforeTheDropMovesTheWidget) {
    Listen("Grabbed", {"OnGrabStart", "OnGrabEnd"});
    std::shared_ptr<CWidget> grabbed = Widget("Grabbed");
    Low().TouchBegan(1, {450, 50}, true, 0);
    Low().TouchEnded(1, {450, 50}, true, 0);
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnGrabStart"}));
    Low().TouchBegan(1, {50, 70}, true, 0);  // dropped on the button
    Low().TouchEnded(1, {50, 70}, true, 0);
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnGrabStart", "OnGrabEnd"}));
    EXPECT_NEAR(PositionHeardBy("OnGrabEnd").x, 400.0f, 0.01f);
    EXPECT_NEAR(PositionHeardBy("OnGrabEnd").y, 0.0f, 0.01f);
    EXPECT_NEAR(grabbed->GetPositionAbsolute().x, 50.0f, 0.01f);
    EXPECT_NEAR(grabbed->GetPositionAbsolute().y, 70.0f, 0.01f);
}

}  // namespace
}  // namespace widgetbase
