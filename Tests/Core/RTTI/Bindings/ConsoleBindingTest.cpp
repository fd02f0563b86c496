// The bound methods of the action and object classes reached from the
// developer console's command line on a loaded hierarchy: methods registered
// for text calls run with their arguments parsed from the words, methods
// registered without the flag are refused, and a method taking the call
// information gets an empty one from the console and the firing object from
// a trigger.

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameContentAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Core/RTTI/Bindings/BindingEar.h"
#include "Tests/Core/RTTI/Bindings/BindingWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bindtest {
namespace {

using namespace zk;
using ZarnelTest::EStoredForm;
using Lines = std::vector<std::string>;

// One console line; the lines it logged at the level ('e' or 'm').
Lines BindingConsole(const std::string& line, char level) {
    zk::TestSupport::LogCapture log;
    CRttiCmdLine::ExecuteCommand(line, nullptr);
    return log.Messages(level);
}

// Makes the object the console's current one, whose class the bare lines
// reach first ("cd" looks identities up through the project, which these
// hierarchies do without).
void BindingEnter(const std::shared_ptr<CRttiClass>& object) {
    ASSERT_TRUE(object);
    exec::SetCurrentObject(object);
    ASSERT_EQ(exec::GetCurrentObject(), object);
}

std::string BindingRefusal(const char* method, const char* className) {
    return std::string("There is no static function named '") + method + "' in '" + className + "'";
}

class BindingConsoleTest : public ::testing::TestWithParam<EStoredForm> {
protected:
    void SetUp() override { ASSERT_TRUE(world.Written() && world.LoadBindings()); }
    void TearDown() override { exec::SetCurrentObject(nullptr); }

    BindingWorld world{GetParam()};
};

TEST_P(BindingConsoleTest, TextCallsOfTheSceneAndTheRefusedWindowHandlers) {
    const auto scene = world.Get<CBaseScene2D>("Scene");
    const auto dock = world.Get<CHierarchyObject2D>("Dock");
    ASSERT_TRUE(scene && dock);
    BindingEnter(scene);
    EXPECT_TRUE(BindingConsole("SetShaderMod 2", 'e').empty());
    EXPECT_EQ(static_cast<int>(scene->GetShaderMod()), 2);
    EXPECT_EQ(BindingConsole("GetShaderMod", 'm'), Lines{"Function 'GetShaderMod' returned '2'"});
    // No method taking a vec2i is registered for text calls: the window
    // handlers of the scene and the dock object are refused and not run.
    EXPECT_EQ(BindingConsole("OnWindowChanged \"3:4\"", 'e'),
              Lines{BindingRefusal("OnWindowChanged", "CNonWideScene2D")});
    BindingEnter(dock);
    EXPECT_EQ(BindingConsole("OnWindowChanged \"3:4\"", 'e'),
              Lines{BindingRefusal("OnWindowChanged", "CDockObject2D")});
    // The nearest text-callable method with a pair argument: "3:4" is (3, 4).
    EXPECT_TRUE(BindingConsole("SetPosition \"3:4\"", 'e').empty());
    EXPECT_FLOAT_EQ(dock->GetPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(dock->GetPosition().y, 4.0f);
    // Registered without the flag: the timer's and the scenario's controls.
    const auto clock = world.Get<CTimer>("Clock");
    BindingEnter(clock);
    EXPECT_EQ(BindingConsole("StartTimer", 'e'), Lines{BindingRefusal("StartTimer", "CTimer")});
    EXPECT_FALSE(clock->IsActive());
}

TEST_P(BindingConsoleTest, CallInformationIsEmptyFromTheConsoleAndTheFiringObjectFromATrigger) {
    const auto dock = world.Get<CHierarchyObject2D>("Dock");
    const auto dialog = world.Get<CHierarchyObject>("Difficulty");
    const auto play = world.Get<CPlayGameContentAction>("Play");
    ASSERT_TRUE(dock && dialog && play);

    // "Show" takes the call information and is parameterless for the
    // console; it runs with an empty one.
    const FunctionDefPtr show = dock->FindFunction("Show");
    ASSERT_TRUE(show);
    EXPECT_EQ(show->GetIdentity(), "0.void Show()");
    EXPECT_EQ(show->GetArgumentCount(), 0u);
    EXPECT_FALSE(dock->IsVisible());
    BindingEnter(dock);
    EXPECT_TRUE(BindingConsole("Show", 'e').empty());
    EXPECT_TRUE(dock->IsVisible());
    EXPECT_EQ(BindingConsole("IsVisible", 'm'), Lines{"Function 'IsVisible' returned '1'"});

    // The play action's handler of the dialog's end: parameterless in its
    // text, registered without the console flag, so the console refuses it.
    const FunctionDefPtr hidden = play->FindFunction("OnDifficultyDialogHiden");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->GetIdentity(), "0.void OnDifficultyDialogHiden()");
    const std::shared_ptr<CTrigger> accept = dialog->FindTrigger("OnAccept");
    const std::shared_ptr<CTrigger> hiddenTrigger = dialog->FindTrigger("OnDialogHiden");
    ASSERT_TRUE(accept && hiddenTrigger);
    EXPECT_EQ(accept->GetConnectionCount(), 1u);
    EXPECT_EQ(hiddenTrigger->GetConnectionCount(), 1u);
    BindingEnter(play);
    EXPECT_EQ(BindingConsole("OnDifficultyDialogHiden", 'e'),
              Lines{BindingRefusal("OnDifficultyDialogHiden", "CPlayGameContentAction")});
    // Called as the console would, with an empty call information: no
    // sender, so nothing is disconnected.
    SEventCallInfo empty;
    void* emptyTable[1] = {&empty};
    hidden->Invoke(1, emptyTable, play.get());
    EXPECT_EQ(accept->GetConnectionCount(), 1u);
    EXPECT_EQ(hiddenTrigger->GetConnectionCount(), 1u);
    // Fired by the dialog, the call information names the dialog, and the
    // handler disconnects both of the dialog's connections to the action.
    EXPECT_EQ(dialog->FireTrigger("OnDialogHiden"), kTriggerCalled);
    EXPECT_EQ(accept->GetConnectionCount(), 0u);
    EXPECT_EQ(hiddenTrigger->GetConnectionCount(), 0u);
    // The emptied instances are gone from the dialog.
    EXPECT_FALSE(dialog->FindTrigger("OnDialogHiden"));
    EXPECT_EQ(dialog->FireTrigger("OnDialogHiden"), kTriggerNotFound);
}

TEST_P(BindingConsoleTest, TheSentValueReachesReceiveCustomValueThroughAStoredCallable) {
    const auto clock2 = world.Get<CTimer>("Clock2");
    ASSERT_TRUE(clock2);
    BindingJournal().clear();
    BindingEnter(clock2);
    EXPECT_EQ(BindingConsole("FireActions OnTimer", 'm'), Lines{"Function 'FireActions' returned '1'"});
    EXPECT_EQ(BindingJournal(), Lines{"Listener value 42 %s \"x\" from OnTimer_1"});
}

INSTANTIATE_TEST_SUITE_P(Forms, BindingConsoleTest, ::testing::Values(EStoredForm::kMapFile, EStoredForm::kBinaryTwin),
                         [](const ::testing::TestParamInfo<EStoredForm>& info) {
                             return info.param == EStoredForm::kMapFile ? std::string("MapFile")
                                                                        : std::string("BinaryTwin");
                         });

}  // namespace
}  // namespace bindtest
