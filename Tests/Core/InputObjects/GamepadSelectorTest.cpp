// Selectors and the snap cursor: selecting a widget switches the widget
// actions and fires the select events; the snap cursor chooses in a cone by
// distance and angle, moves with the stick and the D-pad, repeats on hold
// and keeps its selection through a pause.

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/GamepadSelector.h"
#include "Core/Source/InputObjects/GamepadSnapCursor.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace gamepadtest {
namespace {

using namespace zk;

constexpr int kSelect = 1, kDeselect = 2, kPress = 3, kCheck = 6, kMiss = 23;

CGamepadProbeWidget* AddWidget(CHierarchy& h, const std::string& name, vec2 at, std::vector<int32_t> actions) {
    auto* w = AddAs<CGamepadProbeWidget>(h, "CGamepadProbeWidget", name);
    w->SetPosition(at);
    w->SetWidth(40);
    w->SetHeight(40);
    w->m_Supported = std::move(actions);
    w->m_SelectText = name + " text";
    return w;
}

CWidgetGamepadInputAction* AddWidgetAction(CHierarchy& h, CHierarchyObject* controller, const std::string& name,
                                           int button, int action) {
    auto* a = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", "Gamepad Actions_" + name, controller);
    a->SetInput(button, 0, 0);
    a->SetAction(action);
    AddProbe(h, a, "OnTrigger", name);
    return a;
}

class SelectorTest : public ::testing::Test {
protected:
    void BuildSnap(const std::function<void(CHierarchy&, CGamepadSnapCursor&)>& more = {}) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            // A 2 x 2 grid of selectable widgets and one that supports nothing.
            CGamepadProbeWidget* a = AddWidget(h, "A", {0, 0}, {kSelect, kDeselect, kPress});
            AddWidget(h, "B", {100, 0}, {kSelect, kDeselect, kCheck});
            AddWidget(h, "C", {0, 100}, {kSelect, kPress});
            AddWidget(h, "D", {100, 100}, {kSelect, kPress});
            AddWidget(h, "Plain", {200, 0}, {});
            auto* cursorWidget = AddAs<CWidget>(h, "CWidget", "Cursor");
            auto* snap = AddAs<CGamepadSnapCursor>(h, "CGamepadSnapCursor", "Snap");
            snap->SetCursorWidget(cursorWidget->GetSelf());
            snap->SetAllowAnyGamepad(true);
            AddWidgetAction(h, snap, "Press", 1, kPress);
            AddWidgetAction(h, snap, "Check", 1, kCheck);
            AddWidgetAction(h, snap, "Miss", 3, kMiss);
            auto* component = AddAs<CGamepadSelectComponent>(h, "CGamepadSelectComponent", "Component", a);
            AddProbe(h, component, "OnSelect", "A");
            AddProbe(h, component, "OnDeselect", "A");
            if (more) more(h, *snap);
        }));
        snap = scene.Find<CGamepadSnapCursor>("Snap");
        ASSERT_TRUE(snap);
    }
    std::string Selected() {
        std::shared_ptr<CWidget> w = snap->GetSelected();
        return w ? w->GetName() : "-";
    }
    bool Activated(const std::string& action) {
        return scene.Find<CGamepadInputAction>("Gamepad Actions_" + action)->IsActivated();
    }
    void Stick(vec2 v) {
        scene.Low().GamepadStick(0, 1, v);
        scene.Frame();
    }

    GamepadScene scene;
    std::shared_ptr<CGamepadSnapCursor> snap;
};

TEST_F(SelectorTest, SelectingSwitchesWidgetActionsAndFiresTheSelectEventsOnce) {
    BuildSnap();
    snap->ActivateGamepadInput();
    EXPECT_EQ(Selected(), "A");  // the first candidate
    EXPECT_TRUE(Activated("Press"));
    EXPECT_FALSE(Activated("Check"));
    EXPECT_FALSE(Activated("Miss"));
    EXPECT_EQ(snap->GetContextText(), "A text");
    EXPECT_EQ(scene.Find<CGamepadInputAction>("Gamepad Actions_Press")->GetIconTextureName(), "A.png");
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"A handle 1", "fired OnSelect_A"}));

    GamepadJournal().clear();
    snap->Select(snap->GetSelected());  // the same widget: no events
    EXPECT_TRUE(GamepadJournal().empty());

    snap->Select(scene.Find<CWidget>("B"));
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"A handle 2", "fired OnDeselect_A", "B handle 1"}));
    EXPECT_FALSE(Activated("Press"));
    EXPECT_TRUE(Activated("Check"));

    GamepadJournal().clear();
    EXPECT_TRUE(snap->Select(nullptr));  // only the Miss action remains
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"B handle 2"}));
    EXPECT_FALSE(Activated("Check"));
    EXPECT_TRUE(Activated("Miss"));
    EXPECT_EQ(snap->GetContextText(), "");
}

TEST_F(SelectorTest, APressActsOnTheSelectedWidgetThroughTheWidgetAction) {
    BuildSnap();
    snap->ActivateGamepadInput();
    GamepadJournal().clear();
    scene.Press(1);
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"A handle 3", "fired OnTrigger_Press"}));
}

TEST_F(SelectorTest, TheStickJumpsInItsDirectionWithHysteresisAndTheDpadWhenEnabled) {
    BuildSnap();
    snap->ActivateGamepadInput();
    Stick({1, 0});
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(snap->GetCursorPosition().x, 100.0f);
    Stick({0, 0.55f});  // still deflected: no jump
    EXPECT_EQ(Selected(), "B");
    Stick({0, 0.2f});
    Stick({0, 0.9f});
    EXPECT_EQ(Selected(), "D");
    Stick({0, 0});
    Stick({-0.7f, -0.7f});  // up-left: B straight above is nearer than A's better angle is worth
    EXPECT_EQ(Selected(), "B");
    Stick({0, 0});
    scene.Tap(7);  // D-pad left, switched off
    EXPECT_EQ(Selected(), "B");
    snap->SetDpad(true, true);
    scene.Tap(7);
    EXPECT_EQ(Selected(), "A");
    scene.Tap(6);
    EXPECT_EQ(Selected(), "C");
    scene.Tap(8);
    EXPECT_EQ(Selected(), "D");
    scene.Tap(8);  // nothing to the right that supports Select
    EXPECT_EQ(Selected(), "D");
}

TEST_F(SelectorTest, HoldingTheStickRepeatsOnlyWhenJumpingOnHold) {
    BuildSnap([](CHierarchy& h, CGamepadSnapCursor&) { AddWidget(h, "E", {200, 100}, {kSelect}); });
    snap->SetDpad(true, true);
    snap->ActivateGamepadInput();
    scene.Tap(6);
    EXPECT_EQ(Selected(), "C");
    Stick({1, 0});
    EXPECT_EQ(Selected(), "D");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    scene.Advance(0.05f);
    EXPECT_EQ(Selected(), "D");  // jumping on hold is off
    Stick({0, 0});
    snap->SetJumping(true, 250, 150);
    scene.Tap(7);
    EXPECT_EQ(Selected(), "C");
    Stick({1, 0});
    EXPECT_EQ(Selected(), "D");
    scene.Advance(0.05f);
    EXPECT_EQ(Selected(), "D");  // the first repeat waits 250 ms
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    scene.Advance(0.05f);
    EXPECT_EQ(Selected(), "E");
}

TEST_F(SelectorTest, AStartWidgetPicksTheNearestAndExcludedWidgetsAreNeverChosen) {
    BuildSnap([](CHierarchy& h, CGamepadSnapCursor& s) {
        auto* start = AddAs<CWidget>(h, "CWidget", "Start");
        start->SetPosition({90, 90});
        s.SetStartPositionWidget(start->GetSelf());
        reference_ptr<CWidget> excluded;
        excluded = CHierarchyObject::From(h.GetRoot()->FindChild("B"))->GetSelf();
        s.AddExcludedWidget(excluded);
    });
    snap->ActivateGamepadInput();
    EXPECT_EQ(Selected(), "D");
    EXPECT_EQ(snap->GetCursorPosition().x, 90.0f);  // the cursor stays on the start position
    Stick({0, -1});
    EXPECT_EQ(Selected(), "A");  // B, straight above, is excluded; A lies inside the cone
}

TEST_F(SelectorTest, PauseDeselectsAndUnpauseSelectsTheSameWidgetAgain) {
    BuildSnap();
    snap->ActivateGamepadInput();
    snap->Select(scene.Find<CWidget>("D"));
    snap->Pause();
    EXPECT_TRUE(snap->IsBlocked());
    EXPECT_EQ(Selected(), "D");
    Stick({-1, 0});
    EXPECT_EQ(Selected(), "D");
    snap->UnPause();
    EXPECT_FALSE(snap->IsBlocked());
    EXPECT_EQ(Selected(), "D");
    EXPECT_TRUE(Activated("Press"));
}

TEST_F(SelectorTest, WhenTheSelectedWidgetGoesAwayAnActionSelectsTheNearestOne) {
    BuildSnap();
    snap->ActivateGamepadInput();
    auto a = scene.Find<CWidget>("A");
    a->SetVisible(false);
    scene.Press(1);
    EXPECT_EQ(Selected(), "B");  // B and C are equally near; B comes first
}

TEST_F(SelectorTest, NoCandidatesHidesTheCursorAndSelectsNothing) {
    ASSERT_TRUE(scene.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        AddWidget(h, "Plain", {0, 0}, {kPress});
        auto* cursorWidget = AddAs<CWidget>(h, "CWidget", "Cursor");
        auto* s = AddAs<CGamepadSnapCursor>(h, "CGamepadSnapCursor", "Snap");
        s->SetCursorWidget(cursorWidget->GetSelf());
    }));
    snap = scene.Find<CGamepadSnapCursor>("Snap");
    snap->ActivateGamepadInput();
    EXPECT_EQ(Selected(), "-");
    EXPECT_FALSE(scene.Find<CWidget>("Cursor")->IsVisible());
    Stick({1, 0});
    EXPECT_EQ(Selected(), "-");
}

// The direction choice on its own: widgets at given offsets from (0, 0).
class ChooseInDirectionTest : public SelectorTest {
protected:
    std::string Choose(std::vector<vec2> offsets, vec2 direction, float detectAngle = 1.0471976f) {
        std::vector<std::shared_ptr<CWidget>> candidates;
        for (size_t i = 0; i < offsets.size(); ++i) {
            HierarchyObjectPtr made =
                scene.scene->CreateObject("CWidget", "W" + std::to_string(i), scene.scene->GetRoot());
            std::shared_ptr<CWidget> w = CWidget::Cast(made);
            w->SetPosition(offsets[i]);
            candidates.push_back(w);
        }
        snap->SetDetectAngle(detectAngle);
        std::shared_ptr<CWidget> chosen = snap->ChooseInDirection(candidates, {0, 0}, direction);
        std::string name = chosen ? chosen->GetName() : "-";
        for (auto& w : candidates) scene.scene->DestroyObject(w->GetObjectSelf());
        return name;
    }
};

TEST_F(ChooseInDirectionTest, TheConeAndTheScoreTable) {
    BuildSnap();
    const float pi = 3.14159265f;
    const auto at = [](float degrees, float length) {
        const float r = degrees * 3.14159265f / 180.0f;
        return vec2{length * std::cos(r), -length * std::sin(r)};
    };
    struct Case {
        std::vector<vec2> offsets;
        vec2 direction;
        float detect;
        std::string chosen;
    };
    const Case cases[] = {
        {{at(59.9f, 100)}, {1, 0}, pi / 3, "W0"},
        {{at(60.1f, 100)}, {1, 0}, pi / 3, "-"},
        {{at(-59.9f, 100)}, {1, 0}, pi / 3, "W0"},
        {{{100, -100}}, {1, 0}, 0.7853982f, "W0"},           // exactly on the cone's edge
        {{{100, -100}}, {1, 0}, 0.7852f, "-"},               // a hair outside
        {{{100, 0}, at(28.65f, 89)}, {1, 0}, pi / 3, "W1"},  // 89 + 10 x 0.5 < 100
        {{{100, 0}, at(28.65f, 96)}, {1, 0}, pi / 3, "W0"},  // 96 + 5 > 100
        {{{100, 0}, {100, 0}}, {1, 0}, pi / 3, "W0"},        // ties: the earlier one
        {{{-100, 0.5f}, {-100, -2}}, {-1, 0}, 0.1f, "W0"},   // across the ±π seam
        {{{-100, -0.5f}, {-100, 2}}, {-1, 0}, 0.1f, "W0"},
        {{{100, 0}}, {std::nanf(""), 0}, pi / 3, "-"},
        {{}, {1, 0}, pi / 3, "-"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Choose(cases[i].offsets, cases[i].direction, cases[i].detect), cases[i].chosen) << i;
}

}  // namespace
}  // namespace gamepadtest
