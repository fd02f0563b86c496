// Conditions on hierarchies written by the engine's writer and loaded back:
// "Reverse", the evaluation of a list (members, order, all or any, where the
// walk stops), group conditions and reusable custom conditions.

#include "Core/Source/GameObjects/Conditions/CheckCustomCondition.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Conditions/CustomCondition.h"
#include "Core/Source/GameObjects/Conditions/GroupCondition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/Actions/Base/AbWorld.h"

namespace abtest {
namespace {

using zk::CCondition;
using zk::HierarchyObjectPtr;
using Lines = std::vector<std::string>;

using Conditions = AbWorldTest;

TEST_F(Conditions, ReverseNegatesTheTestAndABareConditionIsNeverFulfilled) {
    struct SCase {
        const char* className;
        bool answer;
        bool reversed;
        bool fulfilled;
    };
    const std::vector<SCase> cases = {
        {"CAbCondition", true, false, true}, {"CAbCondition", true, true, false}, {"CAbCondition", false, false, false},
        {"CAbCondition", false, true, true}, {"CCondition", false, false, false}, {"CCondition", false, true, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        HierarchyObjectPtr made = Add(cases[i].className, "Case" + std::to_string(i));
        if (std::string(cases[i].className) == "CAbCondition") world.Set(made, "Answer", cases[i].answer ? "1" : "0");
        world.Set(made, "Reverse", cases[i].reversed ? "1" : "0");
    }
    Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto condition = Loaded<CCondition>("Case" + std::to_string(i));
        ASSERT_TRUE(condition);
        EXPECT_EQ(condition->IsReversed(), cases[i].reversed);
        EXPECT_EQ(condition->IsFulfilled(), cases[i].fulfilled);
        EXPECT_EQ(condition->GetGameProgressionStatus(), 0);
    }
    // "Reverse" is bit 0x800000 of the flag word, off by default.
    auto bare = Loaded<CCondition>("Case4");
    EXPECT_EQ(bare->GetBoolFields() & CCondition::kReverseBit, 0u);
    EXPECT_EQ(Loaded<CCondition>("Case5")->GetBoolFields() & CCondition::kReverseBit, CCondition::kReverseBit);
}

struct SListCase {
    const char* name;
    bool requireAll;
    std::vector<int> members;  // 1 fulfilled, 0 not, -1 an object that is no condition
    bool result;
    size_t asked;
};

TEST_F(Conditions, AListIsWalkedInOrderAndStopsAtTheDecidingCondition) {
    const std::vector<SListCase> cases = {
        {"empty, all", true, {}, true, 0},
        {"empty, any", false, {}, true, 0},
        {"only non-conditions, all", true, {-1, -1}, true, 0},
        {"only non-conditions, any", false, {-1, -1}, false, 0},
        {"all stops at the first failure", true, {1, 0, 1, 0}, false, 2},
        {"all holds", true, {1, -1, 1}, true, 2},
        {"any stops at the first success", false, {0, -1, 1, 1}, true, 2},
        {"any fails after asking everyone", false, {0, 0, 0}, false, 3},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        HierarchyObjectPtr owner = Add("CAbOwner", "Owner" + std::to_string(i));
        for (size_t k = 0; k < cases[i].members.size(); ++k) {
            const std::string name = "Conditions_" + std::to_string(k);
            if (cases[i].members[k] < 0)
                Add("CAbOwner", name, owner);
            else
                Condition(name, owner, cases[i].members[k] == 1);
        }
    }
    Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        log.Clear();
        auto owner = Loaded<zk::CHierarchyObject>("Owner" + std::to_string(i));
        EXPECT_EQ(owner->CheckConditions("Conditions", cases[i].requireAll), cases[i].result);
        EXPECT_EQ(Notes().size(), cases[i].asked);
    }
}

TEST_F(Conditions, MembersAreTheFolderChildrenThenTheUnderscoreChildrenCaseSensitive) {
    HierarchyObjectPtr owner = Add("CAbOwner", "Owner");
    Condition("Conditions_b", owner, false);
    Condition("ConditionsX", owner, false);
    Condition("conditions_x", owner, false);
    Condition("CONDITIONS_y", owner, false);
    HierarchyObjectPtr folder = Add("CGroupCondition", "Conditions", owner);
    Condition("one", folder, false);
    Condition("two", folder, false);
    Condition("Conditions_a", owner, false);
    Condition("Conditions_", owner, false);
    Add("CAbOwner", "Bystander", owner);
    Condition("Conditions_deep", world.Add("CAbOwner", "Conditions_holder", owner), false);
    Load();
    EXPECT_FALSE(Loaded<zk::CHierarchyObject>("Owner")->CheckConditions("Conditions", false));
    // The folder itself (a condition, and an empty group would hold) is no
    // member; nor are grandchildren under an underscore child.
    EXPECT_EQ(Notes(), (Lines{"ask one", "ask two", "ask Conditions_b", "ask Conditions_a", "ask Conditions_"}));
    // A name the class does not declare lists nothing.
    log.Clear();
    EXPECT_TRUE(Loaded<zk::CHierarchyObject>("Owner")->CheckConditions("Stop Conditions", false));
    EXPECT_EQ(Notes(), Lines{});
}

TEST_F(Conditions, AGroupRequiresOneSubConditionByDefaultAndAnEmptyGroupHolds) {
    struct SCase {
        const char* name;
        const char* requireAll;  // empty: the default
        bool reversed;
        std::vector<int> members;
        bool fulfilled;
    };
    const std::vector<SCase> cases = {
        {"empty", "", false, {}, true},
        {"empty reversed", "", true, {}, false},
        {"default: one of two", "", false, {0, 1}, true},
        {"default: none", "", false, {0, 0}, false},
        {"all of two", "1", false, {1, 0}, false},
        {"all of two hold", "1", false, {1, 1}, true},
        {"reversed once", "", true, {0, 1}, false},
        {"a custom condition is no member", "", false, {2}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        HierarchyObjectPtr group = Add("CGroupCondition", "Group" + std::to_string(i));
        if (*cases[i].requireAll) world.Set(group, "All conditions must be true", cases[i].requireAll);
        if (cases[i].reversed) world.Set(group, "Reverse", "1");
        for (size_t k = 0; k < cases[i].members.size(); ++k) {
            const std::string name = "Conditions_" + std::to_string(k);
            if (cases[i].members[k] == 2)
                Add("CCustomCondition", name, group);
            else
                Condition(name, group, cases[i].members[k] == 1);
        }
    }
    Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto group = Loaded<zk::CGroupCondition>("Group" + std::to_string(i));
        EXPECT_EQ(group->IsFulfilled(), cases[i].fulfilled);
    }
    EXPECT_EQ(Loaded<zk::CGroupCondition>("Group0")->GetBoolFields(), 0u);
}

TEST_F(Conditions, ACheckCustomConditionAsksItsTargetAndNeverHoldsWithoutOne) {
    HierarchyObjectPtr holds = Add("CCustomCondition", "Holds");
    Condition("Conditions_1", holds, false);
    Condition("Conditions_2", holds, true);
    HierarchyObjectPtr fails = Add("CCustomCondition", "Fails", nullptr, {{"All conditions must be true", "1"}});
    Condition("Conditions_1", fails, true);
    Condition("Conditions_2", fails, false);
    HierarchyObjectPtr doomed = Add("CCustomCondition", "Doomed");
    struct SCase {
        const char* name;
        HierarchyObjectPtr target;
        bool reversed;
        bool fulfilled;
    };
    const std::vector<SCase> cases = {
        {"holds", holds, false, true},
        {"holds reversed", holds, true, false},
        {"fails", fails, false, false},
        {"fails reversed", fails, true, true},
        {"empty", nullptr, false, false},
        {"empty reversed", nullptr, true, false},
        {"deleted", doomed, false, false},
        {"deleted reversed", doomed, true, false},
        {"not a custom condition", world.Root(), false, false},
    };
    for (const SCase& c : cases) {
        HierarchyObjectPtr check = Add("CCheckCustomCondition", c.name);
        if (c.target) EXPECT_TRUE(world.Link(check, "Target", c.target));
        if (c.reversed) world.Set(check, "Reverse", "1");
    }
    Load();
    world.Loaded()->DestroyObject(world.Find("Doomed"));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Loaded<zk::CCheckCustomCondition>(c.name)->IsFulfilled(), c.fulfilled);
    }
}

TEST_F(Conditions, TheConditionClassesDeclareTheirEntries) {
    struct SEntry {
        const char* className;
        const char* field;
        const char* description;
    };
    const std::vector<SEntry> entries = {
        {"CCondition", "Reverse", ""},
        {"CGroupCondition", "All conditions must be true",
         "If set to true all of the sub conditions must be true in order for this condition to be true. In other "
         "case it is enough for one of subconditions to be true."},
        {"CGroupCondition", "Conditions", ""},
        {"CCustomCondition", "All conditions must be true", ""},
        {"CCustomCondition", "Conditions", ""},
        {"CCheckCustomCondition", "Target", "Custom Condition to be checked"},
    };
    for (const SEntry& e : entries) {
        SCOPED_TRACE(std::string(e.className) + "." + e.field);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(e.className, false);
        ASSERT_TRUE(type);
        zk::FieldPtr field = type->FindOwnField(e.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetDescription(), e.description);
        if (std::string(e.field) == "Conditions") EXPECT_NE(field->GetFlags() & zk::kFieldDropDown, 0u);
    }
    EXPECT_EQ(zk::CRTTISystem::FindType("CCustomCondition", false)->GetBaseClass()->GetName(), "CHierarchyObject");
}

}  // namespace
}  // namespace abtest
