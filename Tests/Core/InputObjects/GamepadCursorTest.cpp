// The free gamepad cursor: both sticks move its cursor widget at their
// speeds inside the bounds, the widget under it is selected every frame and
// the project's active element is carried along; "Aiming" samples the
// cursor's area. The follow-widget input selects the active element.

#include "Tests/Core/InputObjects/DragTestClasses.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadCursor.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"

#include <gtest/gtest.h>

#include <limits>

namespace gamepadtest {
namespace {

using namespace zk;

constexpr int kCursorPress = 3, kCursorCheck = 6;

CGamepadProbeWidget* AddTarget(CHierarchy& h, const std::string& name, vec2 at, vec2 size, std::vector<int32_t> kinds) {
    auto* w = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", name);
    w->SetPosition(at);
    w->SetWidth(size.x);
    w->SetHeight(size.y);
    w->m_Supported = std::move(kinds);
    return w;
}

class GamepadCursorTest : public ::testing::Test {
protected:
    // A cursor widget of 100 x 100 at (1000, 1000), a free cursor with a
    // Press widget action, and the steps' own widgets.
    void Build(const std::function<void(CHierarchy&, CGamepadCursor&)>& more = {}) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            auto* cursorWidget = AddAs<CWidget>(h, "CWidget", "CursorWidget");
            cursorWidget->SetPosition({1000, 1000});
            cursorWidget->SetWidth(100);
            cursorWidget->SetHeight(100);
            auto* cursor = AddAs<CGamepadCursor>(h, "CGamepadCursor", "Cursor");
            cursor->SetAllowAnyGamepad(true);
            cursor->SetCursorWidget(cursorWidget->GetSelf());
            auto* press =
                AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Press", cursor);
            press->SetInput(1, 0, 0);
            press->SetAction(kCursorPress);
            if (more) more(h, *cursor);
        }));
        cursor = scene.Find<CGamepadCursor>("Cursor");
        widget = scene.Find<CWidget>("CursorWidget");
        ASSERT_TRUE(cursor && widget);
        scene.Tap(2);  // pairs the pad (which resets the pad's state)
        cursor->ActivateGamepadInput();
    }
    void Stick(int index, vec2 v) {
        scene.Low().GamepadStick(0, index, v);
        scene.Frame();
    }
    std::string Selected() {
        std::shared_ptr<CWidget> w = cursor->GetSelected();
        return w ? w->GetName() : "-";
    }

    GamepadScene scene;
    std::shared_ptr<CGamepadCursor> cursor;
    std::shared_ptr<CWidget> widget;
};

TEST_F(GamepadCursorTest, BothSticksMoveTheCursorAtTheirSpeedsInsideTheBounds) {
    Build([](CHierarchy& h, CGamepadCursor& c) {
        auto* bounds = AddAs<CWidget>(h, "CWidget", "Bounds");
        bounds->SetPosition({900, 900});
        bounds->SetWidth(400);
        bounds->SetHeight(300);
        c.SetBoundsArea(bounds->GetSelf());
    });
    Stick(1, {1, 0});
    Stick(2, {0, 0.25f});
    EXPECT_EQ(cursor->GetVelocity(), (vec2{200, 200}));  // 200 x 1 and 800 x 0.25
    scene.Advance(0.5f);
    EXPECT_NEAR(widget->GetPositionAbsolute().x, 1100.0f, 0.01f);
    EXPECT_NEAR(widget->GetPositionAbsolute().y, 1100.0f, 0.01f);
    scene.Advance(1.0f);  // the bounds stop it at their right and bottom edges
    EXPECT_NEAR(widget->GetPositionAbsolute().x, 1300.0f, 0.01f);
    EXPECT_NEAR(widget->GetPositionAbsolute().y, 1200.0f, 0.01f);

    Stick(1, {std::numeric_limits<float>::quiet_NaN(), 0});  // not a number: the cursor stops
    EXPECT_EQ(cursor->GetVelocity(), (vec2{0, 0}));
    Stick(1, {-1, 0});
    cursor->DeactivateGamepadInput();
    EXPECT_EQ(cursor->GetVelocity(), (vec2{0, 0}));
    const vec2 at = widget->GetPositionAbsolute();
    scene.Advance(0.2f);
    EXPECT_EQ(widget->GetPositionAbsolute(), at);
}

TEST_F(GamepadCursorTest, TheWidgetUnderTheCursorIsSelectedEveryFrameAndTheActiveElementFollows) {
    Build([](CHierarchy& h, CGamepadCursor&) {
        AddTarget(h, "Under", {990, 990}, {20, 20}, {kCursorPress});
        AddTarget(h, "Away", {0, 0}, {20, 20}, {kCursorPress});
        AddAs<CWidget>(h, "CWidget", "Piece");
    });
    scene.Advance(0.05f);
    EXPECT_EQ(Selected(), "Under");
    EXPECT_TRUE(scene.Find<CGamepadInputAction>("Gamepad Actions_Press")->IsActivated());
    // Sticks at rest: the widget moving under the still cursor is selected.
    scene.Find<CWidget>("Under")->SetPosition({500, 500});
    scene.Find<CWidget>("Away")->SetPosition({995, 995});
    scene.Advance(0.05f);
    EXPECT_EQ(Selected(), "Away");

    std::shared_ptr<CWidget> piece = scene.Find<CWidget>("Piece");
    CProject_GamepadInput::GetInstance()->SetActiveElement(piece);
    Stick(1, {-1, 0});
    scene.Advance(0.05f);
    EXPECT_EQ(piece->GetPositionAbsolute(), widget->GetPositionAbsolute());
    EXPECT_EQ(Selected(), "-");  // moved off: an empty answer deselects
    scene.scene->DestroyObject(std::static_pointer_cast<IHierarchyObject>(piece));  // a deleted element
    scene.Advance(0.05f);
}

TEST_F(GamepadCursorTest, TheActiveElementFollowsTheFollowWidgetWhenThereIsOne) {
    Build([](CHierarchy& h, CGamepadCursor& c) {
        auto* follow = AddAs<CWidget>(h, "CWidget", "Follow");
        follow->SetPosition({40, 60});
        c.SetFollowWidget(follow->GetSelf());
        AddAs<CWidget>(h, "CWidget", "Piece");
    });
    std::shared_ptr<CWidget> piece = scene.Find<CWidget>("Piece");
    CProject_GamepadInput::GetInstance()->SetActiveElement(piece);
    scene.Advance(0.05f);
    EXPECT_EQ(piece->GetPositionAbsolute(), (vec2{40, 60}));
    // A reference that no longer resolves: the element follows the cursor.
    scene.scene->DestroyObject(std::static_pointer_cast<IHierarchyObject>(scene.Find<CWidget>("Follow")));
    scene.Advance(0.05f);
    EXPECT_EQ(piece->GetPositionAbsolute(), widget->GetPositionAbsolute());
}

TEST_F(GamepadCursorTest, AimingCountsRingSamplesAndTheCentreWins) {
    // Cursor area (1000, 1000)-(1100, 1100). A box of x 68..100, y 25..75
    // of it covers 3 outer ring samples and 1 inner one; from x 75 only the
    // 3 outer ones.
    struct Case {
        std::string name;
        std::vector<CGamepadProbeWidget*> (*build)(CHierarchy&);
        std::string expected;
    };
    const Case cases[] = {
        {"four ring hits",
         [](CHierarchy& h) {
             return std::vector<CGamepadProbeWidget*>{AddTarget(h, "Four", {1068, 1025}, {32, 50}, {kCursorPress})};
         },
         "Four"},
        {"three are not enough",
         [](CHierarchy& h) {
             return std::vector<CGamepadProbeWidget*>{AddTarget(h, "Three", {1075, 1025}, {25, 50}, {kCursorPress})};
         },
         "-"},
        {"the centre wins",
         [](CHierarchy& h) {
             return std::vector<CGamepadProbeWidget*>{
                 AddTarget(h, "Ring", {1000, 1000}, {100, 45}, {kCursorPress, kCursorCheck}),
                 AddTarget(h, "Centre", {1045, 1045}, {10, 10}, {kCursorPress})};
         },
         "Centre"},
        {"no shared action",
         [](CHierarchy& h) {
             return std::vector<CGamepadProbeWidget*>{AddTarget(h, "Other", {990, 990}, {120, 120}, {kCursorCheck})};
         },
         "-"},
    };
    for (const Case& c : cases) {
        Build([&](CHierarchy& h, CGamepadCursor& cur) {
            c.build(h);
            cur.SetAiming(true);
        });
        std::shared_ptr<CWidget> found = cursor->FindWidgetUnderCursor(widget);
        EXPECT_EQ(found ? found->GetName() : "-", c.expected) << c.name;
        scene.Advance(0.05f);
        EXPECT_EQ(Selected(), c.expected) << c.name;
        EXPECT_FALSE(widget->IsInputEnabled());  // the cursor never finds itself
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

TEST_F(GamepadCursorTest, WithoutAimingTheTopWidgetUnderThePointIsTheAnswerWhateverItOffers) {
    Build([](CHierarchy& h, CGamepadCursor&) { AddTarget(h, "Other", {990, 990}, {120, 120}, {kCursorCheck}); });
    scene.Advance(0.05f);
    EXPECT_EQ(Selected(), "Other");
    EXPECT_FALSE(scene.Find<CGamepadInputAction>("Gamepad Actions_Press")->IsActivated());
}

TEST_F(GamepadCursorTest, FollowWidgetInputSelectsTheActiveElementAndKeepsItWhenCleared) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        AddTarget(h, "Element", {0, 0}, {20, 20}, {kCursorPress});
        auto* follow = AddAs<CGamepadCursorFollowWidgetInput>(h, "CGamepadCursorFollowWidgetInput", "FollowInput");
        follow->SetAllowAnyGamepad(true);
        auto* press = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_Press", follow);
        press->SetInput(1, 0, 0);
        press->SetAction(kCursorPress);
        AddProbe(h, press, "OnTrigger", "press");
    }));
    auto follow = scene.Find<CGamepadCursorFollowWidgetInput>("FollowInput");
    std::shared_ptr<CWidget> element = scene.Find<CWidget>("Element");
    follow->ActivateGamepadInput();
    EXPECT_EQ(follow->GetSelected(), nullptr);
    CProject_GamepadInput::GetInstance()->SetActiveElement(element);
    EXPECT_EQ(follow->GetSelected(), element);
    // No select hooks or context text: only the widget actions switch.
    EXPECT_TRUE(GamepadJournal().empty());
    EXPECT_TRUE(follow->GetContextText().empty());
    scene.Press(1);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"Element handle 3", "fired OnTrigger_press"}));
    CProject_GamepadInput::GetInstance()->SetActiveElement(nullptr);
    EXPECT_EQ(follow->GetSelected(), element);
}

}  // namespace
}  // namespace gamepadtest
