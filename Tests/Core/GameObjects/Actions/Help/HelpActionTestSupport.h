#pragma once
// What the help action tests share: an action "OnClick_act" under the
// clicker "Clicker", and one click on the loaded clicker with its answer and
// the action's "OnFired".

#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>

namespace helpactionstest {

inline zk::HierarchyObjectPtr AddClickAction(actiontest::ActionWorld& world, const std::string& className) {
    zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
    return clicker ? world.Add(className, "OnClick_act", clicker) : nullptr;
}

struct SHelpClick {
    bool fired;
    size_t heard;
};

inline SHelpClick ClickHelp(actiontest::ActionWorld& world) {
    projecttest::TriggerLog heard;
    EXPECT_TRUE(heard.Listen(world.FindAs<zk::CHierarchyObject>("OnClick_act"), {"OnFired"}));
    auto clicker = world.FindAs<zk::CHierarchyObject>("Clicker");
    EXPECT_TRUE(clicker);
    const bool fired = clicker && clicker->FireActions("OnClick");
    return {fired, heard.Heard().size()};
}

}  // namespace helpactionstest
