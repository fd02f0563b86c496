// The method-call and send-value actions whose reference names an object
// that was loaded and then deleted from the hierarchy: the deleted object
// resolves to nothing (never to the object the action hangs under), each
// action answers as it does without its object, and nothing crashes.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestSupport.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace flowtest {
namespace {

using Lines = std::vector<std::string>;

struct SGoneCase {
    const char* className;
    const char* reference;  // the field naming the deleted probe
    const char* field;      // another field and its text
    const char* text;
    bool fires;
    const char* call;  // what the probe heard while it was there
};

const SGoneCase kGoneCases[] = {
    // Nothing to call: false, so no "OnFired".
    {"CCallFunctionAction", "Object", "Function", "Bare", false, "Bare"},
    // Succeeds without a target, as it does when none is set.
    {"CSendValueAction", "Target", "Value", "42", true, "ReceiveCustomValue 42 from CSendValueAction"},
};

TEST(FlowDeletedReferences, TheCallAndSendActionsAnswerAsWithoutTheirObject) {
    // Resolved once while the probe was there (so the reference remembers
    // it) or first after its deletion.
    for (bool resolvedBefore : {false, true}) {
        SCOPED_TRACE(resolvedBefore ? "resolved before the deletion" : "first resolved after the deletion");
        FlowWorld world;
        // The actions hang under a probe of their own: a deleted object that
        // resolved to it would show in its calls.
        auto holder = world.Make("CFaProbe", "Holder");
        for (const SGoneCase& c : kGoneCases) {
            auto gone = world.Make("CFaProbe", std::string("Gone") + c.className);
            auto action = world.Make(c.className, c.className, holder);
            world.Refer(action, c.reference, gone);
            world.Set(action, c.field, c.text);
        }
        auto map = world.Load();
        for (const SGoneCase& c : kGoneCases) {
            SCOPED_TRACE(c.className);
            auto action = Find<zk::CActionLogic>(map, c.className);
            auto gone = Find<CFaProbe>(map, std::string("Gone") + c.className);
            ASSERT_TRUE(action && gone);
            std::shared_ptr<zk::IProperty> reference = action->FindProperty(c.reference, "");
            ASSERT_TRUE(reference);
            std::string named;
            reference->GetString(named);
            EXPECT_EQ(named, zk::MORL_GUID::ToString(*gone->GetGuid())) << "a set reference";
            if (resolvedBefore) {
                EXPECT_TRUE(action->FireAction());
                EXPECT_EQ(gone->calls, Lines{c.call}) << "the reference named the probe";
            }
            map->DestroyObject(gone->GetObjectSelf());
            gone.reset();
            EXPECT_FALSE(Find<CFaProbe>(map, std::string("Gone") + c.className));
        }
        world.ClearLog();
        for (const SGoneCase& c : kGoneCases) {
            SCOPED_TRACE(c.className);
            auto action = Find<zk::CActionLogic>(map, c.className);
            projecttest::TriggerLog heard;
            ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
            EXPECT_EQ(action->FireAction(), c.fires);
            EXPECT_EQ(heard.Heard().size(), c.fires ? 1u : 0u);
        }
        EXPECT_EQ(Find<CFaProbe>(map, "Holder")->calls, Lines{}) << "nothing reached the holder";
        EXPECT_EQ(world.Captured().Messages('e'), Lines{});
    }
}

}  // namespace
}  // namespace flowtest
