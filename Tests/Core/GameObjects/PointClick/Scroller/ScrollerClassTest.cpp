// The two classes as the registry holds them: their fields in order with
// descriptions and flags, the scroller's functions and event, the action's
// ended hook, defaults, and a round trip through the writer and the loader.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/PointClick/SceneScroller.h"
#include "Core/Source/GameObjects/PointClick/SetSceneScrollerAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Game/DeclaredClass.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scrollertest {
namespace {

TEST(ScrollerClasses, DeclareTheirFieldsInOrder) {
    actiontest::ExpectDeclaredFields({
        {"CSceneScroller",
         {
             {"Autocenter Target", 0,
              "If a value is provided, when finishing drag, the screen will center on selected Widget, instead of "
              "the point of origin."},
             {"Duration", 0,
              "The approximate duration, in seconds, of autocenter/return animation. Can be insignificantly longer "
              "due to smoothing."},
             {"Scroll Range Multiplier", 0,
              "Bigger values will make screen scroll further for the same drag. Set ot 0 to disable. This property "
              "can be animated."},
             {"Enable Scrolling", 0, "When selected, player will be able to scroll the scene manually."},
             {"Constant Autocenter", 0,
              "When selected, the Scroller will try to keep Target in the center constantly."},
             {"Events.OnScrollFinished", zk::kFieldDropDown, ""},
         }},
        {"CSetSceneScrollerAction",
         {
             {"Target Scroller", 0, "The Scroller to set."},
             {"Target Widget", 0, "If set, the Scroller will center on specified object, instead of default."},
             {"Disable Scrolling", 0,
              "If set, the Scroller will not respond to input, and will have to be enabled by this action."},
             {"AutoScrolling", zk::kFieldNamedValues,
              "Allows to select Constant Autocenter behavior in SceneScroller."},
             {"On Finished Actions", zk::kFieldDropDown, ""},
         }},
    });
}

TEST(ScrollerClasses, FunctionsEventAndDefaults) {
    const zk::ClassTypeInfoPtr scrollerType = zk::CSceneScroller::GetStaticTypeInfo();
    ASSERT_TRUE(scrollerType);
    actiontest::ExpectOwnTriggersAndFunctions(
        scrollerType, {"OnScrollFinished"},
        {"AutocenterScreen", "DisableInput", "EnableInput", "DisableConstant", "EnableConstant"});
    const zk::ClassTypeInfoPtr actionType = zk::CSetSceneScrollerAction::GetStaticTypeInfo();
    ASSERT_TRUE(actionType);
    // The ended hook is its own; the actions are fired through the base's.
    actiontest::ExpectOwnTriggersAndFunctions(actionType, {}, {"OnActionEnded"});
    EXPECT_TRUE(actionType->FindFunction("FireActions", nullptr));

    const zk::CSceneScroller scroller;
    EXPECT_EQ(scroller.m_Duration, 1.0f);
    EXPECT_EQ(scroller.m_ScrollRangeMultiplier, 2.0f);
    EXPECT_TRUE(scroller.m_EnableScrolling);
    EXPECT_FALSE(scroller.m_ConstantAutocenter);
    EXPECT_TRUE(scroller.IsNotifyPending());
    EXPECT_FALSE(scroller.IsAnimating() || scroller.IsDragging() || scroller.IsGesturesRegistered());
    const zk::CSetSceneScrollerAction action;
    EXPECT_FALSE(action.m_DisableScrolling);
    EXPECT_EQ(action.m_AutoScrolling, zk::CSetSceneScrollerAction::kAutoScrollingUnchanged);
}

TEST(ScrollerClasses, RoundTripThroughTheWriterAndTheLoader) {
    actiontest::ExpectRoundTrips(actiontest::Names{"CSceneScroller", "CSetSceneScrollerAction"});
}

}  // namespace
}  // namespace scrollertest
