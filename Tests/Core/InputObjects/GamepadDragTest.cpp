// Drag actions: the stick drags the selected widget through its own drag
// hooks with the drag point "Force" ahead of it; the rotate drag turns the
// drag point by the stick's start direction or by the triggers; widgets that
// take simple touches get gesture hooks from the rotate drag.

#include "Tests/Core/InputObjects/DragTestClasses.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/InputObjects/DragGamepadInputActions.h"
#include "Core/Source/InputObjects/GamepadCursor.h"
#include "Core/Source/InputObjects/GamepadGridSnapCursor.h"
#include "Core/Source/InputObjects/GamepadSnapCursor.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/EngineRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gamepadtest {
namespace {

using namespace zk;

constexpr int kLeftStick = 1;
constexpr int kLeftTrigger = 1, kRightTrigger = 2;

class GamepadDragTest : public ::testing::Test {
protected:
    // A snap cursor owning one drag action of the class on the left stick,
    // a target widget "T" at (100, 100) expecting the gesture kinds, and a
    // cursor widget.
    void Build(const std::string& actionClass, std::vector<int32_t> kinds,
               const std::function<void(CSimulationDragGamepadInputAction&)>& setup = {}) {
        ASSERT_TRUE(scene.Build([&](CHierarchy& h) {
            AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
            auto* target = AddAs<CDragProbeWidget>(h, "CDragProbeWidget", "T");
            target->SetPosition({100, 100});
            target->m_Kinds = std::move(kinds);
            auto* cursorWidget = AddAs<CWidget>(h, "CWidget", "Cursor");
            auto* snap = AddAs<CGamepadSnapCursor>(h, "CGamepadSnapCursor", "Snap");
            snap->SetAllowAnyGamepad(true);
            snap->SetCursorWidget(cursorWidget->GetSelf());
            auto* drag = AddAs<CSimulationDragGamepadInputAction>(h, actionClass, "Gamepad Actions_Drag", snap);
            drag->SetInput(0, 0, kLeftStick);
            if (setup) setup(*drag);
        }));
        snap = scene.Find<CGamepadSnapCursor>("Snap");
        drag = scene.Find<CSimulationDragGamepadInputAction>("Gamepad Actions_Drag");
        target = scene.Find<CDragProbeWidget>("T");
        ASSERT_TRUE(snap && drag && target);
        snap->ActivateGamepadInput();
        snap->Select(target);
        ASSERT_TRUE(drag->IsActivated());
        GamepadJournal().clear();
    }
    void Stick(vec2 v) {
        scene.Low().GamepadStick(0, kLeftStick, v);
        scene.Frame();
    }
    void Trigger(int index, float value) {
        scene.Low().GamepadTrigger(0, index, value);
        scene.Frame();
    }
    vec2 DragVector() { return rtti_pointer_cast<CRotateDragGamepadInputAction>(drag->GetSelf())->GetDragVector(); }

    GamepadScene scene;
    std::shared_ptr<CGamepadSnapCursor> snap;
    std::shared_ptr<CSimulationDragGamepadInputAction> drag;
    std::shared_ptr<CDragProbeWidget> target;
};

TEST_F(GamepadDragTest, SpringDragMovesTheTargetByForceEveryFrameAndTheCursorFollows) {
    Build("CSpringDragGamepadInputAction", {1});
    Stick({1, 0});
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal(), (std::vector<std::string>{"T dragstart 150,100"}));
    scene.Advance(0.05f);
    scene.Advance(0.05f);
    EXPECT_EQ(GamepadJournal(),
              (std::vector<std::string>{"T dragstart 150,100", "T dragupdate 150,100", "T dragupdate 200,100"}));
    EXPECT_FLOAT_EQ(target->GetPositionAbsolute().x, 200.0f);
    EXPECT_FLOAT_EQ(snap->GetCursorWidget()->GetPositionAbsolute().x, 200.0f);  // the cursor follows

    target->SetScale({2, 2});  // "Force" is measured in the target's local units
    scene.Advance(0.05f);
    EXPECT_EQ(GamepadJournal().back(), "T dragupdate 225,100");

    Stick({0, 0});
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal().back(), "T dragend 225,100");
    const size_t ended = GamepadJournal().size();
    scene.Advance(0.2f);
    EXPECT_EQ(GamepadJournal().size(), ended);  // no updates after the end
    EXPECT_EQ(drag->GetDebugDescription().rfind("spring drag action on ", 0), 0u);
}

TEST_F(GamepadDragTest, MinimumShiftStartsAboveItKeepsTheLastVectorInTheBandAndEndsBelow) {
    Build("CSpringDragGamepadInputAction", {1}, [](CSimulationDragGamepadInputAction& d) { d.SetMinimumShift(0.5f); });
    struct Step {
        vec2 stick;
        bool dragging;
        const char* last;  // last journal line after one update; "" for none
    };
    const Step steps[] = {
        {{0.3f, 0}, false, ""},                      // below: nothing starts
        {{0.6f, 0}, true, "T dragupdate 130,100"},   // starts, 0.6 x 50 ahead
        {{0.45f, 0}, true, "T dragupdate 160,100"},  // in the band: the last vector goes on
        {{0.4f, 0}, false, "T dragend 160,100"},     // at 0.4 it ends
    };
    for (const Step& s : steps) {
        Stick(s.stick);
        EXPECT_EQ(drag->IsDragging(), s.dragging) << s.stick.x;
        scene.Advance(0.05f);
        if (*s.last)
            EXPECT_EQ(GamepadJournal().back(), s.last) << s.stick.x;
        else
            EXPECT_TRUE(GamepadJournal().empty()) << s.stick.x;
    }
}

TEST_F(GamepadDragTest, RotateDragTurnsTheDragVectorByItsStartDirection) {
    struct Case {
        vec2 stick;
        float turn;  // expected turn per frame
    };
    const Case cases[] = {{{1, 0}, 0.05f}, {{-1, 0}, -0.05f}, {{0, -1}, 0.0f}};
    for (const Case& c : cases) {
        Build("CRotateDragGamepadInputAction", {1}, [](CSimulationDragGamepadInputAction& d) {
            static_cast<CRotateDragGamepadInputAction&>(d).SetRotateOffset(0.05f);
        });
        target->m_Follow = false;
        Stick(c.stick);
        ASSERT_TRUE(drag->IsDragging());
        scene.Advance(0.05f);
        scene.Advance(0.05f);
        const float a = 2 * c.turn;
        const vec2 v = c.stick;
        const vec2 expected{v.x * std::cos(a) - v.y * std::sin(a), v.y * std::cos(a) + v.x * std::sin(a)};
        EXPECT_NEAR(DragVector().x, expected.x, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(DragVector().y, expected.y, 1e-5f) << c.stick.x << "," << c.stick.y;
        EXPECT_EQ(GamepadJournal().back(), "T dragupdate " + std::to_string(std::lround(100 + 50 * expected.x)) + "," +
                                               std::to_string(std::lround(100 + 50 * expected.y)));
        scene.Frame();
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

TEST_F(GamepadDragTest, RotateDragEndsWhenTheStickChangesSector) {
    Build("CRotateDragGamepadInputAction", {1});
    target->m_Follow = false;
    Stick({1, 0});
    Stick({0, -1});  // into the up sector: the turn ends
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal().back().rfind("T dragend", 0), 0u);
    Stick({0, -0.9f});  // pushed on in the new sector: a new drag from there
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal().back(), "T dragstart 100,55");
    EXPECT_EQ(drag->GetDebugDescription().rfind("rotate drag action on ", 0), 0u);
}

TEST_F(GamepadDragTest, RotateDragOnTriggersFollowsTheDrivingTrigger) {
    Build("CRotateDragGamepadInputAction", {1}, [](CSimulationDragGamepadInputAction& d) {
        auto& rotate = static_cast<CRotateDragGamepadInputAction&>(d);
        rotate.SetRotateOffset(0.1f);
        rotate.SetAllowRotateOnTriggers(true);
    });
    target->m_Follow = false;
    const auto angle = [&] { return std::atan2(DragVector().y, DragVector().x); };

    Trigger(kRightTrigger, 1.0f);
    ASSERT_TRUE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal().front(), "T dragstart 150,100");  // starts along (1, 0)
    scene.Advance(0.05f);
    EXPECT_NEAR(angle(), 0.1f, 1e-5f);  // full trigger: the whole offset

    Trigger(kRightTrigger, 0.5f);
    scene.Advance(0.05f);
    EXPECT_NEAR(angle(), 0.1f + 0.1f * (1 - std::sqrt(0.75f)), 1e-5f);  // about 0.134 of it

    const float before = angle();
    Trigger(kLeftTrigger, 0.8f);  // both held: no turn, the drag goes on
    scene.Advance(0.05f);
    EXPECT_NEAR(angle(), before, 1e-6f);
    EXPECT_TRUE(drag->IsDragging());

    Trigger(kRightTrigger, 0.0f);  // the left trigger takes over and turns back
    EXPECT_TRUE(drag->IsDragging());
    scene.Advance(0.05f);
    EXPECT_NEAR(angle(), before - 0.1f * (1 - std::sqrt(1 - 0.64f)), 1e-5f);

    Trigger(kLeftTrigger, 0.0f);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal().back().rfind("T dragend", 0), 0u);
    GamepadJournal().clear();
    Trigger(kLeftTrigger, 0.0f);  // a released trigger with no turn sends nothing
    EXPECT_TRUE(GamepadJournal().empty());
}

TEST_F(GamepadDragTest, SimpleTouchWidgetsGetGestureHooksFromRotateAndDragHooksFromSpring) {
    struct Case {
        const char* action;
        const char* start;
        const char* update;
        const char* end;
    };
    const Case cases[] = {
        {"CRotateDragGamepadInputAction", "T gesturestart", "T gestureupdate", "T gestureend"},
        {"CSpringDragGamepadInputAction", "T dragstart", "T dragupdate", "T dragend"},
    };
    for (const Case& c : cases) {
        Build(c.action, {9});
        target->m_Follow = false;
        Stick({1, 0});
        scene.Advance(0.05f);
        Stick({0, 0});
        ASSERT_EQ(GamepadJournal().size(), 3u) << c.action;
        EXPECT_EQ(GamepadJournal()[0].rfind(c.start, 0), 0u) << c.action;
        EXPECT_EQ(GamepadJournal()[1].rfind(c.update, 0), 0u) << c.action;
        EXPECT_EQ(GamepadJournal()[2].rfind(c.end, 0), 0u) << c.action;
        scene.scene->Finalize();
        scene.scene.reset();
    }
}

TEST_F(GamepadDragTest, WidgetsThatTakeNoDragAreNoTargetAndNaNSticksDoNotMove) {
    Build("CSpringDragGamepadInputAction", {0});  // taps only
    EXPECT_EQ(drag->GetTarget(), nullptr);
    Stick({1, 0});
    EXPECT_FALSE(drag->IsDragging());
    scene.scene->Finalize();
    scene.scene.reset();

    Build("CSpringDragGamepadInputAction", {1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Stick({nan, 0.5f});
    scene.Advance(0.05f);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_TRUE(GamepadJournal().empty());
}

TEST_F(GamepadDragTest, DeselectionEndsTheDragAndADeletedTargetIsNoCrash) {
    Build("CSpringDragGamepadInputAction", {1});
    Stick({1, 0});
    snap->Select(nullptr);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(GamepadJournal().back().rfind("T dragend", 0), 0u);
    EXPECT_EQ(drag->GetTarget(), nullptr);

    snap->Select(target);
    Stick({0, 0});
    Stick({1, 0});
    ASSERT_TRUE(drag->IsDragging());
    GamepadJournal().clear();
    scene.scene->DestroyObject(std::static_pointer_cast<IHierarchyObject>(target));
    target.reset();
    scene.Advance(0.1f);  // updates on a dead target do nothing
    Stick({0, 0.2f});
    Stick({0, 0});
    snap->Select(nullptr);
    EXPECT_TRUE(GamepadJournal().empty());
}

// Records the names of the properties reported changed.
class ChangedPropertiesEditor : public IEditorModeListner {
public:
    void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnObjectAdded(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>&, const std::shared_ptr<IProperty>& p) override {
        changed.push_back(p ? p->GetName() : "-");
    }
    void OnParentChanged(const std::shared_ptr<IHierarchyObject>&, const std::shared_ptr<IHierarchyObject>&,
                         const std::shared_ptr<CHierarchy>&) override {}
    void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>&) override {}
    void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>&) override {}
    void ShowMessage(int32_t, const std::string&, const std::string&) override {}
    std::vector<std::string> changed;
};

TEST_F(GamepadDragTest, EditingClampsMinimumShiftAndForce) {
    auto editor = std::make_shared<ChangedPropertiesEditor>();
    CMorl::Morl()->AddEditorModeListener(editor);
    std::shared_ptr<CHierarchy> editing = CMorl::Morl()->CreateHierarchy(true, false);
    auto drag = rtti_pointer_cast<CSpringDragGamepadInputAction>(
        CHierarchyObject::From(editing->CreateObject("CSpringDragGamepadInputAction", "Drag", editing->GetRoot()))
            ->GetSelf());
    ASSERT_TRUE(drag && drag->IsHierarchyLocked());
    const ClassTypeInfoPtr type = drag->GetClassTypeInfo();
    drag->SetMinimumShift(1.7f);
    drag->SetForce(-3.0f);
    drag->OnPropertyChange(type->FindField("Minimum shift"));
    drag->OnPropertyChange(type->FindField("Force"));
    EXPECT_FLOAT_EQ(drag->GetMinimumShift(), 1.0f);
    EXPECT_FLOAT_EQ(drag->GetForce(), 0.0f);
    drag->SetMinimumShift(-0.5f);
    drag->OnPropertyChange(type->FindField("Minimum shift"));
    EXPECT_FLOAT_EQ(drag->GetMinimumShift(), 0.0f);
    drag->SetForce(12.0f);
    drag->OnPropertyChange(type->FindField("Force"));  // nothing to correct, nothing reported
    EXPECT_FLOAT_EQ(drag->GetForce(), 12.0f);
    EXPECT_EQ(editor->changed, (std::vector<std::string>{"Minimum shift", "Force", "Minimum shift"}));
    CMorl::Morl()->RemoveEditorModeListener(editor);
    editing->Finalize();
}

}  // namespace
}  // namespace gamepadtest

namespace gamepadtest {
namespace {

using namespace zk;

TEST(GamepadCursorAndDragClasses, RegisterWithTheirBasesAndFlagsAndTheDragBaseIsNotOffered) {
    struct Row {
        ClassTypeInfoPtr type;
        std::string name;
        std::string base;
        uint32_t flags;
    };
    const Row rows[] = {
        {CGamepadCursor::GetStaticTypeInfo(), "CGamepadCursor", "CGamepadSelector", 0},
        {CGamepadCursorFollowWidgetInput::GetStaticTypeInfo(), "CGamepadCursorFollowWidgetInput", "CGamepadSelector",
         0},
        {CGamepadGridSnapCursor::GetStaticTypeInfo(), "CGamepadGridSnapCursor", "CGamepadSnapCursor", 0},
        {CRotateDragGamepadInputAction::GetStaticTypeInfo(), "CRotateDragGamepadInputAction",
         "CSimulationDragGamepadInputAction", 0},
        {CSimulationDragGamepadInputAction::GetStaticTypeInfo(), "CSimulationDragGamepadInputAction",
         "CGamepadInputAction", 0xc},
        {CSpringDragGamepadInputAction::GetStaticTypeInfo(), "CSpringDragGamepadInputAction",
         "CSimulationDragGamepadInputAction", 8},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.type) << row.name;
        EXPECT_EQ(row.type->GetName(), row.name);
        ASSERT_TRUE(row.type->GetBaseClass()) << row.name;
        EXPECT_EQ(row.type->GetBaseClass()->GetName(), row.base);
        EXPECT_EQ(row.type->GetClassFlags(), row.flags) << row.name;
    }
    std::shared_ptr<CDropDownList> list = CreateClassDropDownList("CGamepadInputAction");
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list->GetCount(); ++i) labels.push_back(list->GetLabel(i));
    const auto has = [&](const std::string& label) {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    EXPECT_TRUE(has("CSpringDragGamepadInputAction"));
    EXPECT_TRUE(has("CRotateDragGamepadInputAction"));
    EXPECT_FALSE(has("CSimulationDragGamepadInputAction"));
}

}  // namespace
}  // namespace gamepadtest
