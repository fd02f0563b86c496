#pragma once
// The test base of the action-base and condition tests: a game world whose
// hierarchy the test lays out, the captured log, and the fake-fire state
// left clean before and after each test.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Tests/Core/GameObjects/Actions/Base/AbFixtures.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace abtest {

using FieldValues = std::map<std::string, std::string>;

class AbWorldTest : public ::testing::Test {
protected:
    void SetUp() override { CleanFakeFireState(); }
    void TearDown() override { CleanFakeFireState(); }
    static void CleanFakeFireState() {
        zk::CActionLogic::SetFakeFireMode(false);
        zk::CActionLogic::ResetFakeFireState();
    }

    // An object of the class under the parent (the root when none), its
    // fields set by name.
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr, const FieldValues& fields = {}) {
        zk::HierarchyObjectPtr object = world.Add(className, name, parent);
        EXPECT_TRUE(object) << className;
        for (const auto& [field, value] : fields) EXPECT_TRUE(world.Set(object, field, value)) << field;
        return object;
    }
    // A log action writing the text.
    zk::HierarchyObjectPtr LogAction(const std::string& name, const zk::HierarchyObjectPtr& parent,
                                     const std::string& text) {
        return Add("CLogDebugInfoAction", name, parent, {{"Log text", text}});
    }
    zk::HierarchyObjectPtr Condition(const std::string& name, const zk::HierarchyObjectPtr& parent, bool answer,
                                     int status = 0) {
        return Add("CAbCondition", name, parent, {{"Answer", answer ? "1" : "0"}, {"Status", std::to_string(status)}});
    }
    // Saves and loads the hierarchy, then starts the log afresh.
    void Load() {
        ASSERT_TRUE(world.SaveAndLoad());
        log.Clear();
    }
    template <class T>
    std::shared_ptr<T> Loaded(const std::string& name) {
        std::shared_ptr<T> object = world.FindAs<T>(name);
        EXPECT_TRUE(object) << name;
        return object;
    }
    // Connects the loaded action's "OnFired" to a new ear of the name.
    void Listen(const std::string& action, const std::string& ear);
    // The loaded object fires the event.
    bool Fire(const std::string& owner, const std::string& event) {
        std::shared_ptr<zk::CHierarchyObject> object = Loaded<zk::CHierarchyObject>(owner);
        return object && object->FireActions(event);
    }
    std::vector<std::string> Notes() const { return log.Messages(); }

    actiontest::ActionWorld world;
    actiontest::LogLines log;

private:
    std::vector<zk::HierarchyObjectPtr> m_Ears;
};

}  // namespace abtest
