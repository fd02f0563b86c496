// The fast-forward action hands itself and "With Resources" to the project,
// whose steps ask its "Stop Conditions" with all required; an action outside
// a project fails.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowFixtures.h"
#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/GameFlow/FastForwardAction.h"
#include "Core/Source/Morl.h"

#include <gtest/gtest.h>

namespace gfatest {
namespace {

using projecttest::LogCapture;
using projecttest::TriggerLog;

TEST(GameFlowFastForward, TheProjectRunsWithTheActionAsItsRequester) {
    FlowGame game({.addActions = [](FlowFiles& files) {
        SetField(AddAction<zk::CFastForwardAction>(files, "Run"), "With Resources", "1");
    }});
    ASSERT_TRUE(game.project);
    auto run = game.Get<zk::CFastForwardAction>("OnClick_Run");
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->m_WithResources);
    EXPECT_FALSE(game.project->IsFastForwarding());
    LogCapture log;
    TriggerLog fired;
    ASSERT_TRUE(fired.Listen(run, {"OnFired"}));
    EXPECT_TRUE(game.Click());
    EXPECT_TRUE(log.Has('m', "FastForward!!"));
    EXPECT_TRUE(game.project->IsFastForwarding());
    EXPECT_TRUE(game.project->IsFastForwardWithResources());
    EXPECT_EQ(fired.Heard().size(), 1u);
    game.project->StopFastForward();
}

TEST(GameFlowFastForward, StopConditionsAreAskedWithAllRequired) {
    struct Case {
        std::vector<bool> answers;  // the conditions under "Stop Conditions"
        bool stops;
    };
    const Case cases[] = {{{}, true}, {{true}, true}, {{true, true}, true}, {{true, false}, false}, {{false}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answers.size() << " conditions");
        FlowGame game({.addActions = [&](FlowFiles& files) {
            auto run = AddAction<zk::CFastForwardAction>(files, "Run");
            for (size_t i = 0; i < c.answers.size(); ++i) {
                auto condition =
                    files.menu.Add<CGfaFixedCondition>("Stop Conditions_" + std::to_string(i), run->GetObjectSelf());
                SetField(condition, "Answer", c.answers[i] ? "1" : "0");
            }
            // Not members of the list: another name, and the action's own conditions.
            auto other = files.menu.Add<CGfaFixedCondition>("StopConditions", run->GetObjectSelf());
            SetField(other, "Answer", "0");
        }});
        auto run = game.Get<zk::CFastForwardAction>("OnClick_Run");
        ASSERT_TRUE(run);
        EXPECT_EQ(run->CheckConditions("Stop Conditions", true), c.stops);
        EXPECT_TRUE(run->FireAction()) << "its own conditions hold";
        game.project->StopFastForward();
    }
}

TEST(GameFlowFastForward, WithoutAProjectTheActionFails) {
    std::shared_ptr<zk::CHierarchy> loose = zk::CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(loose);
    zk::CHierarchyObject* made =
        zk::CHierarchyObject::From(loose->CreateObject(zk::CFastForwardAction::GetStaticTypeInfo(), "Run", nullptr));
    auto run = made ? zk::rtti_pointer_cast<zk::CFastForwardAction>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->FireAction());
    loose->Finalize();
}

}  // namespace
}  // namespace gfatest
