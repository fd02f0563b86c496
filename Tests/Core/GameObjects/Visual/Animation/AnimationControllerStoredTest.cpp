// The animation controller and its states as stored: every field set on a
// hierarchy written by the engine's writer comes back from the loader, the
// run-time fields carry the run-time flag, the "States" entry offers the
// state class, and both classes survive the registry round trip.

#include "Core/Source/GameObjects/Visual/AnimationController.h"
#include "Core/Source/GameObjects/Visual/AnimationControllerState.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace animcontrollertest {
namespace {

using actiontest::ActionWorld;

std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
    return zk::CHierarchyObject::From(object)->GetSelf();
}

TEST(AnimationController, EveryFieldComesBackFromTheMapFile) {
    ActionWorld world;
    zk::HierarchyObjectPtr panel = world.Add("CPanel", "Blink");
    zk::HierarchyObjectPtr other = world.Add("CPanel", "Nod");
    zk::HierarchyObjectPtr controller = world.Add("CAnimationController", "Controller");
    zk::HierarchyObjectPtr idle = world.Add("CAnimationControllerState", "Idle", controller);
    zk::HierarchyObjectPtr wave = world.Add("CAnimationControllerState", "Wave", controller);
    ASSERT_TRUE(panel && other && controller && idle && wave);
    ASSERT_TRUE(world.Set(controller, "Change Immediately", "1"));
    ASSERT_TRUE(world.Set(controller, "Default State ID", "idle"));
    ASSERT_TRUE(world.Link(controller, "Cur State", idle));
    ASSERT_TRUE(world.Link(controller, "Next State", wave));
    ASSERT_TRUE(world.Link(controller, "Cur Displayed Panel", panel));
    ASSERT_TRUE(world.Set(idle, "State ID", "idle"));
    // The two reference lists are filled on the object the writer saves.
    auto written = zk::rtti_pointer_cast<zk::CAnimationControllerState>(Held(idle));
    ASSERT_TRUE(written);
    written->m_AnimatedObjects = {Held(panel), Held(other)};
    written->m_Queue = {Held(other)};
    ASSERT_TRUE(world.Set(idle, "Loop", "1"));
    ASSERT_TRUE(world.Set(idle, "Random Order", "1"));
    ASSERT_TRUE(world.Set(idle, "Finish After First", "1"));
    ASSERT_TRUE(world.Set(idle, "No Auto Change", "1"));
    ASSERT_TRUE(world.Set(idle, "Control Visibility", "0"));
    ASSERT_TRUE(world.Set(idle, "Running", "1"));
    ASSERT_TRUE(world.Set(idle, "Finished", "1"));
    ASSERT_TRUE(world.Link(idle, "Cur Object", other));
    ASSERT_TRUE(world.Set(idle, "End Request", "1"));
    ASSERT_TRUE(world.Set(idle, "Start Request", "1"));
    ASSERT_TRUE(world.Link(idle, "Controller", controller));
    ASSERT_TRUE(world.SaveAndLoad());

    auto loaded = world.FindAs<zk::CAnimationController>("Controller");
    auto state = world.FindAs<zk::CAnimationControllerState>("Idle");
    ASSERT_TRUE(loaded && state);
    EXPECT_TRUE(loaded->m_ChangeImmediately);
    EXPECT_EQ(loaded->m_DefaultStateID, "idle");
    ASSERT_TRUE(loaded->m_CurState.lock());
    EXPECT_EQ(loaded->m_CurState.lock()->GetName(), "Idle");
    ASSERT_TRUE(loaded->m_NextState.lock());
    EXPECT_EQ(loaded->m_NextState.lock()->GetName(), "Wave");
    ASSERT_TRUE(loaded->m_CurDisplayedPanel.lock());
    EXPECT_EQ(loaded->m_CurDisplayedPanel.lock()->GetName(), "Blink");

    EXPECT_EQ(state->m_StateID, "idle");
    ASSERT_EQ(state->m_AnimatedObjects.size(), 2u);
    EXPECT_EQ(state->m_AnimatedObjects[0].lock()->GetName(), "Blink");
    EXPECT_EQ(state->m_AnimatedObjects[1].lock()->GetName(), "Nod");
    EXPECT_TRUE(state->m_Loop && state->m_RandomOrder && state->m_FinishAfterFirst && state->m_NoAutoChange);
    EXPECT_FALSE(state->m_ControlVisibility);
    ASSERT_EQ(state->m_Queue.size(), 1u);
    EXPECT_EQ(state->m_Queue[0].lock()->GetName(), "Nod");
    EXPECT_TRUE(state->m_Running && state->m_Finished && state->m_EndRequest && state->m_StartRequest);
    ASSERT_TRUE(state->m_CurObject.lock());
    EXPECT_EQ(state->m_CurObject.lock()->GetName(), "Nod");
    ASSERT_TRUE(state->m_Controller.lock());
    EXPECT_EQ(state->m_Controller.lock()->GetName(), "Controller");
}

TEST(AnimationController, DeclaresItsFieldsInOrderWithTheRunTimeFlag) {
    const struct {
        zk::ClassTypeInfoPtr type;
        std::vector<std::pair<std::string, bool>> fields;  // name, run-time flag
    } cases[] = {
        {zk::CAnimationController::GetStaticTypeInfo(),
         {{"Change Immediately", false},
          {"Default State ID", false},
          {"States", false},
          {"Cur State", true},
          {"Next State", true},
          {"Cur Displayed Panel", true}}},
        {zk::CAnimationControllerState::GetStaticTypeInfo(),
         {{"State ID", false},
          {"Animated Objects", false},
          {"Loop", false},
          {"Random Order", false},
          {"Finish After First", false},
          {"No Auto Change", false},
          {"Control Visibility", false},
          {"Queue", true},
          {"Running", true},
          {"Finished", true},
          {"Cur Object", true},
          {"End Request", true},
          {"Start Request", true},
          {"Controller", true},
          {"OnStateStarted", false},
          {"OnStateEnded", false}}},
    };
    for (const auto& entry : cases) {
        ASSERT_TRUE(entry.type);
        SCOPED_TRACE(entry.type->GetName());
        const auto& own = entry.type->GetOwnFields();
        ASSERT_EQ(own.size(), entry.fields.size());
        for (size_t i = 0; i < own.size(); ++i) {
            EXPECT_EQ(own[i]->GetName(), entry.fields[i].first);
            EXPECT_EQ((own[i]->GetFlags() & zk::kFieldFlag1) != 0, entry.fields[i].second) << own[i]->GetName();
        }
    }
    auto states = zk::CAnimationController::GetStaticTypeInfo()->FindField("States");
    ASSERT_TRUE(states && states->GetDropDownProvider());
    std::shared_ptr<zk::CDropDownList> offered = states->GetDropDownProvider()();
    ASSERT_TRUE(offered);
    bool listsState = false;
    for (int i = 0; i < offered->GetCount(); ++i) listsState |= offered->GetText(i) == "CAnimationControllerState";
    EXPECT_TRUE(listsState);
}

TEST(AnimationController, BothClassesSurviveTheRegistryRoundTrip) {
    for (const char* className : {"CAnimationController", "CAnimationControllerState"}) {
        SCOPED_TRACE(className);
        actiontest::ExpectClassRoundTrip(className);
    }
}

}  // namespace
}  // namespace animcontrollertest
