// The widget base's own behaviour, called directly on widgets of real
// hierarchies: button and click events in each kind's order, the gesture
// processing order, rotation and pinch, visibility reaching "OnAccessChanged",
// the "FitWidescreen" rescale, the touch area, the log lines, the base
// answers of the hooks, the component base and the cast helpers.

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/Widgets/Components/WidgetComponent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Tests/Core/Widgets/Base/WidgetBaseTestClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace widgetbase {
namespace {

class WidgetBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("WidgetBehaviour");
        ASSERT_TRUE(map);
        widget = Make("CWidget", "Button", nullptr);
        ASSERT_TRUE(widget);
        Journal().clear();
    }
    void TearDown() override { map->Finalize(); }
    std::shared_ptr<CWidget> Make(const char* className, const char* name, const HierarchyObjectPtr& parent) {
        return CWidget::Cast(map->CreateObject(className, name, parent));
    }
    void Listen(const std::vector<std::string>& events) {
        for (const std::string& event : events) ASSERT_TRUE(ListenTo(widget, event)) << event;
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWidget> widget;
};

struct KindCase {
    int32_t kind;
    std::vector<std::string> heard;
};

TEST_F(WidgetBehaviour, EachClickKindFiresItsEventsInOrder) {
    Listen({"OnMouseClick", "OnMouseLeftClick", "OnMouseRightClick", "OnMouseMiddleClick", "OnTouchClick", "OnClick"});
    ASSERT_TRUE(AddClickAction(widget, "OnClick_1"));
    ASSERT_TRUE(AddClickAction(widget, "OnClick_2"));
    ASSERT_TRUE(AddClickAction(widget, "OnClickLater"));  // not an "OnClick_" child
    const KindCase cases[] = {
        {0, {"OnMouseClick", "OnMouseLeftClick", "OnClick 7,8", "action OnClick_1", "action OnClick_2"}},
        {1, {"OnMouseClick", "OnMouseRightClick"}},
        {2, {"OnMouseClick", "OnMouseMiddleClick"}},
        {3, {"OnTouchClick", "OnClick 7,8", "action OnClick_1", "action OnClick_2"}},
        {4, {}},
        {-1, {}},
    };
    for (const KindCase& c : cases) {
        Journal().clear();
        widget->MouseClick(c.kind, vec2{7.0f, 8.0f});
        EXPECT_EQ(Journal(), c.heard) << "kind " << c.kind;
    }
}

TEST_F(WidgetBehaviour, ButtonsFireTheGeneralEventThenTheOneOfTheirButton) {
    Listen({"OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseRightButtonDown", "OnMouseMiddleButtonDown",
            "OnMouseButtonUp", "OnMouseLeftButtonUp", "OnMouseRightButtonUp", "OnMouseMiddleButtonUp"});
    const KindCase cases[] = {
        {1, {"OnMouseButtonDown", "OnMouseLeftButtonDown", "OnMouseButtonUp", "OnMouseLeftButtonUp"}},
        {2, {"OnMouseButtonDown", "OnMouseRightButtonDown", "OnMouseButtonUp", "OnMouseRightButtonUp"}},
        {3, {"OnMouseButtonDown", "OnMouseMiddleButtonDown", "OnMouseButtonUp", "OnMouseMiddleButtonUp"}},
        {0, {"OnMouseButtonDown", "OnMouseButtonUp"}},
        {4, {"OnMouseButtonDown", "OnMouseButtonUp"}},
    };
    for (const KindCase& c : cases) {
        Journal().clear();
        widget->MouseButtonDown(c.kind);
        widget->MouseButtonUp(c.kind);
        EXPECT_EQ(Journal(), c.heard) << "button " << c.kind;
    }
}

TEST_F(WidgetBehaviour, PointerCrossingFiresEnterMoveAndLeave) {
    Listen({"OnMouseEnter", "OnMouseMoveOver", "OnMouseLeave"});
    widget->MouseEnter(nullptr, vec2{});
    widget->MouseMoveOver(vec2{1.0f, 1.0f});
    widget->MouseLeave(nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnMouseEnter", "OnMouseMoveOver", "OnMouseLeave"}));
}

TEST_F(WidgetBehaviour, GrabEndIsHeardBeforeTheMoveAndDragEndAfterIt) {
    Listen({"OnDragStart", "OnDragUpdate", "OnDragEnd", "OnDragCancel", "OnGrabStart", "OnGrabUpdate", "OnGrabEnd",
            "OnGrabCancel"});
    widget->SetPosition(vec2{10.0f, 20.0f});
    SGrabGestureEventInfo grab;
    grab.Position = vec2{50.0f, 60.0f};
    grab.Offset = vec2{1.0f, 2.0f};
    widget->ProcessGrabStart(&grab);
    widget->ProcessGrabEnd(&grab);
    EXPECT_EQ(PositionHeardBy("OnGrabStart").x, 10.0f);
    EXPECT_EQ(PositionHeardBy("OnGrabEnd").x, 10.0f);
    EXPECT_EQ(PositionHeardBy("OnGrabEnd").y, 20.0f);
    EXPECT_EQ(widget->GetPositionAbsolute().x, 51.0f);
    EXPECT_EQ(widget->GetPositionAbsolute().y, 62.0f);
    widget->ProcessGrabUpdate(&grab);
    widget->ProcessGrabCancel(&grab);

    SDragGestureEventInfo drag;
    drag.Position = vec2{200.0f, 100.0f};
    drag.Offset = vec2{-10.0f, 5.0f};
    widget->ProcessDragStart(&drag);
    widget->ProcessDragUpdate(&drag);
    drag.Position = vec2{300.0f, 0.0f};
    widget->ProcessDragEnd(&drag);
    widget->ProcessDragCancel(&drag);
    EXPECT_EQ(PositionHeardBy("OnDragStart").x, 51.0f);
    EXPECT_EQ(PositionHeardBy("OnDragUpdate").x, 190.0f);
    EXPECT_EQ(PositionHeardBy("OnDragEnd").x, 290.0f);
    EXPECT_EQ(PositionHeardBy("OnDragEnd").y, 5.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnGrabStart", "OnGrabEnd", "OnGrabUpdate", "OnGrabCancel",
                                                   "OnDragStart", "OnDragUpdate", "OnDragEnd", "OnDragCancel"}));
    // Without a record nothing moves.
    widget->ProcessDragUpdate(nullptr);
    widget->ProcessGrabUpdate(nullptr);
    EXPECT_EQ(widget->GetPositionAbsolute().x, 290.0f);
}

TEST_F(WidgetBehaviour, RotationAndPinchActOnUpdateAndFireAfterTheHooks) {
    const std::vector<std::string> events = {"OnRotateStart", "OnRotateUpdate", "OnRotateEnd", "OnRotateCancel",
                                             "OnZoomStart",   "OnZoomUpdate",   "OnZoomEnd",   "OnZoomCancel"};
    Listen(events);
    SRotationGestureEventInfo rotation;
    rotation.WidgetRotation = 0.5f;
    rotation.Angle = 0.25f;
    SPinchGestureEventInfo pinch;
    pinch.WidgetScale = vec2{2.0f, 3.0f};
    pinch.Scale = 1.5f;
    widget->ProcessRotateStart(&rotation);
    EXPECT_FLOAT_EQ(widget->GetRotationAbsolute(), 0.0f);
    widget->ProcessRotateUpdate(&rotation);
    EXPECT_FLOAT_EQ(widget->GetRotationAbsolute(), 0.75f);
    rotation.Angle = 1.0f;
    widget->ProcessRotateEnd(&rotation);
    widget->ProcessRotateCancel(&rotation);
    EXPECT_FLOAT_EQ(widget->GetRotationAbsolute(), 0.75f);
    widget->ProcessZoomStart(&pinch);
    widget->ProcessZoomUpdate(&pinch);
    EXPECT_FLOAT_EQ(widget->GetScale().x, 3.0f);
    EXPECT_FLOAT_EQ(widget->GetScale().y, 4.5f);
    pinch.Scale = 4.0f;
    widget->ProcessZoomEnd(&pinch);
    widget->ProcessZoomCancel(&pinch);
    EXPECT_FLOAT_EQ(widget->GetScale().x, 3.0f);
    EXPECT_EQ(Journal(), events);
}

TEST_F(WidgetBehaviour, VisibilityChangesReachTheWidgetsBelow) {
    std::shared_ptr<CWidget> child = Make("CWidget", "Child", widget);
    ASSERT_TRUE(child);
    ASSERT_TRUE(ListenTo(child, "OnAccessChanged"));
    Journal().clear();
    widget->SetVisible(false);
    EXPECT_GE(std::count(Journal().begin(), Journal().end(), "OnAccessChanged"), 1);
    Journal().clear();
    child->OnParentStateChanged();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnAccessChanged"}));
}

TEST_F(WidgetBehaviour, BaseAnswersOfTheHooks) {
    std::set<int> gestures;
    widget->GetExpectedGestures(gestures);
    EXPECT_EQ(gestures, (std::set<int>{0}));
    std::vector<int32_t> actions;
    widget->GetSupportedGamepadActions(actions);
    EXPECT_TRUE(actions.empty());
    SGamepadActionTexts texts;
    widget->GetGamepadActionTexts(1, texts);
    EXPECT_TRUE(texts.text.empty() && texts.icon.empty());
    std::string text = "unchanged";
    widget->GetDisplayText(1, text);
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(widget->OnGamepadAction(1));
    EXPECT_FALSE(widget->IsFastGrabBlocked());
    EXPECT_FALSE(widget->AcceptsDroppedItem());
    EXPECT_FALSE(widget->IsTouchGrabbedByProxy());
    EXPECT_FALSE(widget->HasItem());
    EXPECT_FALSE(widget->GetItem());
    EXPECT_FALSE(widget->UseItem(widget));
    EXPECT_TRUE(widget->IsPickable());
    EXPECT_FALSE(widget->KeyboardChar(SKeyboardChar{'a'}));
    float remaining = 0.0f;
    EXPECT_FALSE(widget->IsBusy(remaining));
}

TEST_F(WidgetBehaviour, LogEndsWithTheInputFlags) {
    widget->SetNoInput(true);
    ZK_NS::TestSupport::LogCapture log;
    widget->log("");
    const std::vector<std::string> lines = log.Messages('m');
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "   IsEnabled: 1");
    EXPECT_EQ(lines.back(), "   IsInputEnabled: 0");
}

struct FitCase {
    vec2 scale;
    float aspect;
    vec2 fitted;
};

TEST(WidgetFitWidescreen, ScaleFollowsTheAspectRatioUpToItsLimit) {
    const FitCase cases[] = {
        {{1, 1}, 16.0f / 9.0f, {1.2499999f, 1.2499999f}},
        {{-2, 1}, 1.6f, {-1.2f, 0.6f}},
        {{2, -4}, 4.0f / 3.0f, {1.0f, -2.0f}},
        {{1, 1}, 1.25f, {0.9375f, 0.9375f}},
        {{0, 3}, 1.6f, {0.0f, 3.0f}},  // no division by a zero x scale
    };
    for (const FitCase& c : cases) {
        const vec2 fitted = FitWidescreenScale(c.scale, c.aspect);
        EXPECT_NEAR(fitted.x, c.fitted.x, 1e-5f) << c.scale.x << " " << c.aspect;
        EXPECT_NEAR(fitted.y, c.fitted.y, 1e-5f) << c.scale.x << " " << c.aspect;
    }
}

struct DeviceCase {
    const char* device;  // empty: none
    bool fit;
    bool editor;
    vec2 scale;
};

TEST(WidgetFitWidescreen, OnlyDevicesOutsideTheDesktopFamilyRescaleAtLoad) {
    // Without a project the screen is 1024 x 768: k = 1.
    const DeviceCase cases[] = {
        {"", true, false, {2, -3}},         {"windows", true, false, {2, -3}}, {"iphone4", true, false, {1, -1.5f}},
        {"iphone4", false, false, {2, -3}}, {"iphone4", true, true, {2, -3}},
    };
    CMorl& root = *CMorl::Instance();
    ZarnelTest::TempFolder folder{"zarnel-widget-fit"};
    const std::string path = folder / "fit.morlmap";
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.fit ? " fit" : "") + (c.editor ? " editor" : ""));
        {
            std::shared_ptr<CHierarchy> original = root.CreateHierarchy(false, false);
            auto widget = CWidget::Cast(original->CreateObject("CWidget", "Wide", original->GetRoot()));
            ASSERT_TRUE(widget);
            widget->SetScale(vec2{2.0f, -3.0f});
            if (c.fit) widget->SetBoolFields(widget->GetBoolFields() | CWidget::kFitWidescreenBit);
            ASSERT_TRUE(original->Save(path, ""));
            original->Finalize();
        }
        root.SetDeviceTypeInfo(*c.device ? root.GetPortingManager()->GetDeviceTypeInfoByName(c.device) : nullptr);
        std::shared_ptr<CHierarchy> loaded = root.CreateHierarchy(c.editor, false);
        ASSERT_TRUE(loaded->Load(path, true));
        auto widget = CWidget::Cast(loaded->GetRoot()->FindChild("Wide"));
        root.SetDeviceTypeInfo(nullptr);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->IsFitWidescreen(), c.fit);
        EXPECT_NEAR(widget->GetScale().x, c.scale.x, 1e-5f);
        EXPECT_NEAR(widget->GetScale().y, c.scale.y, 1e-5f);
        loaded->Finalize();
    }
}

struct TouchAreaCase {
    const char* what;
    vec2 size;
    vec2 offset;
    vec2 scale;
    float rotation;
    vec2 extension;
};

TEST_F(WidgetBehaviour, TouchAreaExtensionGivesTheMissingHalfPerSide) {
    // 2.54 cm at 96 dpi (no input source here) is 96 units.
    const TouchAreaCase cases[] = {
        {"small", {20, 10}, {0, 0}, {1, 1}, 0.0f, {38, 43}},
        {"with offset", {20, 10}, {5, 5}, {1, 1}, 0.0f, {35.5f, 40.5f}},
        {"wide enough", {200, 10}, {0, 0}, {1, 1}, 0.0f, {0, 43}},
        {"scaled", {20, 10}, {0, 0}, {2, 2}, 0.0f, {14, 19}},
        {"turned a quarter", {20, 10}, {0, 0}, {1, 1}, 1.5707964f, {38, 43}},
    };
    for (const TouchAreaCase& c : cases) {
        widget->SetWidth(c.size.x);
        widget->SetHeight(c.size.y);
        widget->SetActiveAreaOffset(c.offset);
        widget->SetScale(c.scale);
        widget->SetRotation(c.rotation);
        const vec2 extension = widget->GetTouchAreaExtension(2.54f);
        EXPECT_NEAR(extension.x, c.extension.x, 1e-3f) << c.what;
        EXPECT_NEAR(extension.y, c.extension.y, 1e-3f) << c.what;
    }
}

TEST_F(WidgetBehaviour, ComponentsFindTheirWidgetOneOrTwoLevelsUp) {
    HierarchyObjectPtr direct = map->CreateObject("CGamepadSelectComponent", "Direct", widget);
    HierarchyObjectPtr folder = map->CreateObject("CWBEar", "Folder", widget);
    HierarchyObjectPtr nested = map->CreateObject("CGamepadSelectComponent", "Nested", folder);
    HierarchyObjectPtr deeper = map->CreateObject("CWBEar", "Deeper", folder);
    HierarchyObjectPtr tooDeep = map->CreateObject("CGamepadSelectComponent", "TooDeep", deeper);
    HierarchyObjectPtr alone = map->CreateObject("CGamepadSelectComponent", "Alone", nullptr);
    for (const HierarchyObjectPtr& object : {direct, nested, tooDeep, alone}) ASSERT_TRUE(object);
    auto component = [](const HierarchyObjectPtr& object) {
        return rtti_pointer_cast<CWidgetComponent>(std::static_pointer_cast<CRttiClass>(object));
    };
    EXPECT_EQ(component(direct)->GetWidget(), widget);
    EXPECT_EQ(component(nested)->GetWidget(), widget);
    EXPECT_FALSE(component(tooDeep)->GetWidget());
    EXPECT_FALSE(component(alone)->GetWidget());
}

TEST_F(WidgetBehaviour, CastsAnswerWidgetsOnly) {
    HierarchyObjectPtr plain = map->CreateObject("CWBEar", "Plain", nullptr);
    HierarchyObjectPtr derived = map->CreateObject("CWBDerivedWidget", "Derived", nullptr);
    ASSERT_TRUE(plain && derived);
    EXPECT_EQ(CWidget::From(widget.get()), widget.get());
    EXPECT_TRUE(CWidget::From(derived.get()));
    EXPECT_FALSE(CWidget::From(plain.get()));
    EXPECT_FALSE(CWidget::From(nullptr));
    EXPECT_EQ(CWidget::Cast(derived).get(), CWidget::From(derived.get()));
    EXPECT_FALSE(CWidget::Cast(plain));
    // The cast shares the object's ownership.
    const long owners = derived.use_count();
    std::shared_ptr<CWidget> shared = CWidget::Cast(derived);
    EXPECT_EQ(derived.use_count(), owners + 1);
}

}  // namespace
}  // namespace widgetbase
