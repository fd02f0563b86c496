// The active-element actions on real active elements loaded from a written
// map: the state steps forward and back, looped or not, on an element with
// two states and on one with only "Default", and the retired type change
// with its five error lines.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mhatest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using projecttest::TriggerLog;
using Lines = std::vector<std::string>;

struct SStepCase {
    const char* action;   // class name
    const char* element;  // "Door" ("Default", "Ajar", "Open") or "Plain" ("Default" only); "" names nothing
    bool looped;
    const char* from;
    bool answer;
    const char* to;
};

struct SElements {
    HierarchyObjectPtr door;
    HierarchyObjectPtr plain;
};

// "Door" with the states "Ajar" (30 x 20) and "Open" (60 x 40) and the
// default size 64 x 32, and "Plain" with none.
SElements BuildElements(ActionWorld& world) {
    auto door = world.Add("CActiveElement", "Door");
    EXPECT_TRUE(world.Set(door, "Def Tex Width", "64"));
    EXPECT_TRUE(world.Set(door, "Def Tex Height", "32"));
    const struct {
        const char* name;
        const char* width;
        const char* height;
    } states[] = {{"Ajar", "30", "20"}, {"Open", "60", "40"}};
    for (const auto& state : states) {
        auto made = world.Add("CActiveElementState", std::string("States_") + state.name, door);
        EXPECT_TRUE(world.Set(made, "State Name", state.name));
        EXPECT_TRUE(world.Set(made, "m_Width", state.width));
        EXPECT_TRUE(world.Set(made, "m_Height", state.height));
        EXPECT_TRUE(world.Set(made, "SizeOk", "true"));
    }
    return SElements{door, world.Add("CActiveElement", "Plain")};
}

TEST(AEStateActions, StepThroughTheStateNamesWithinTheirBounds) {
    const SStepCase cases[] = {
        {"CIncrementAEStateAction", "Door", false, "Default", true, "Ajar"},
        {"CIncrementAEStateAction", "Door", false, "Ajar", true, "Open"},
        {"CIncrementAEStateAction", "Door", false, "Open", false, "Open"},
        {"CIncrementAEStateAction", "Door", true, "Open", true, "Default"},
        {"CIncrementAEStateAction", "Door", true, "Gone", false, "Gone"},
        {"CIncrementAEStateAction", "Plain", true, "Default", true, "Default"},
        {"CIncrementAEStateAction", "Plain", false, "Default", false, "Default"},
        {"CIncrementAEStateAction", "", true, "Default", false, "Default"},
        {"CDecrementAEStateAction", "Door", false, "Default", false, "Default"},
        {"CDecrementAEStateAction", "Door", true, "Default", true, "Open"},
        {"CDecrementAEStateAction", "Door", false, "Open", true, "Ajar"},
        {"CDecrementAEStateAction", "Door", false, "Ajar", true, "Default"},
        {"CDecrementAEStateAction", "Door", true, "Gone", false, "Gone"},
        {"CDecrementAEStateAction", "Plain", true, "Default", false, "Default"},
        {"CDecrementAEStateAction", "", true, "Default", false, "Default"},
    };
    ActionWorld world;
    const SElements elements = BuildElements(world);
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto action = world.Add(cases[i].action, "Case" + std::to_string(i));
        ASSERT_TRUE(action);
        ASSERT_TRUE(world.Set(action, "Looped", cases[i].looped ? "true" : "false"));
        const std::string element = cases[i].element;
        if (!element.empty())
            ASSERT_TRUE(world.Link(action, "Target", element == "Door" ? elements.door : elements.plain));
    }
    ASSERT_TRUE(world.SaveAndLoad());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SStepCase& c = cases[i];
        SCOPED_TRACE(std::string(c.action) + " on " + c.element + " from " + c.from + (c.looped ? ", looped" : ""));
        auto action = world.FindAs<CActionLogic>("Case" + std::to_string(i));
        ASSERT_TRUE(action);
        std::shared_ptr<CActiveElement> element =
            world.FindAs<CActiveElement>(std::string(c.element) == "Plain" ? "Plain" : "Door");
        ASSERT_TRUE(element);
        element->m_CurState = c.from;
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        EXPECT_EQ(action->FireAction(), c.answer);
        EXPECT_EQ(element->GetCurState(), c.to);
        EXPECT_EQ(heard.Heard().size(), c.answer ? 1u : 0u);
    }
}

TEST(AEStateActions, ResizeAppliesTheNewStateSize) {
    ActionWorld world;
    const HierarchyObjectPtr door = BuildElements(world).door;
    for (const char* resize : {"false", "true"}) {
        auto action = world.Add("CIncrementAEStateAction", std::string("Step_") + resize);
        ASSERT_TRUE(world.Link(action, "Target", door));
        ASSERT_TRUE(world.Set(action, "Resize", resize));
    }
    ASSERT_TRUE(world.SaveAndLoad());
    auto element = world.FindAs<CActiveElement>("Door");
    element->SetWidth(10.0f);
    element->SetHeight(10.0f);
    ASSERT_TRUE(world.FindAs<CActionLogic>("Step_false")->FireAction());
    EXPECT_EQ(element->GetCurState(), "Ajar");
    EXPECT_EQ(element->GetWidth(), 10.0f);
    ASSERT_TRUE(world.FindAs<CActionLogic>("Step_true")->FireAction());
    EXPECT_EQ(element->GetCurState(), "Open");
    EXPECT_EQ(element->GetWidth(), 60.0f);
    EXPECT_EQ(element->GetHeight(), 40.0f);
}

TEST(ChangeAEType, WritesItsFiveLinesChangesNothingAndFires) {
    ActionWorld world;
    const HierarchyObjectPtr door = BuildElements(world).door;
    auto action = world.Add("CChangeAETypeAction", "OnTest_Change", world.Add("CMhaHolder", "Holder"));
    ASSERT_TRUE(world.Link(action, "Active Element", door));
    ASSERT_TRUE(world.Set(action, "Cursor type", "Talk"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto element = world.FindAs<CActiveElement>("Door");
    const int32_t cursor = element->GetCursorType();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnTest_Change"), {"OnFired"}));
    LogLines log;
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_EQ(log.Errors(), (Lines{"**", "**", "CChangeAETypeAction::DoFireAction called !", "**", "**"}));
    EXPECT_EQ(heard.Heard(), (Lines{"OnTest_Change.OnFired"}));
    EXPECT_EQ(element->GetCursorType(), cursor);
    EXPECT_EQ(element->GetCurState(), "Default");
}

}  // namespace
}  // namespace mhatest
