// Activate and deactivate actions by target class, their progression answer
// and their targets that are missing or no longer exist.

#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"
#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateFixtures.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

// What the tests can see of a target's activation, whatever its class.
std::string Describe(CHierarchyObject& object) {
    std::string text;
    if (CWidget* widget = CWidget::From(&object)) text += widget->IsNoInput() ? "no-input" : "input";
    if (auto* box = dynamic_cast<CEditBox*>(&object)) text += box->IsActive() ? " active" : " inactive";
    if (auto* owner = dynamic_cast<CItemV2Owner*>(&object)) text += owner->IsActive() ? " active" : " inactive";
    if (auto* item = dynamic_cast<CHOItemBase*>(&object)) text += item->IsItemActive() ? " active" : " inactive";
    if (auto* item = dynamic_cast<CHOGameItem*>(&object)) text += item->IsItemActive() ? " active" : " inactive";
    if (auto* fixture = dynamic_cast<COsaFixtureTarget*>(&object))
        for (const std::string& call : fixture->calls) text += ", " + call;
    if (auto* fixture = dynamic_cast<COsaFixtureGameTarget*>(&object))
        for (const std::string& call : fixture->calls) text += ", " + call;
    if (auto* fixture = dynamic_cast<COsaFixtureArgumentTarget*>(&object))
        for (const std::string& call : fixture->calls) text += ", " + call;
    return text;
}

struct SActivationCase {
    const char* name;
    const char* className;
    const char* inactiveField;  // field set to "false" before saving, or null
    const char* before;
    const char* activated;
    const char* deactivated;
    std::vector<std::string> heard;  // triggers of the target heard over both firings
};

class ActivationByClassTest : public ::testing::TestWithParam<SActivationCase> {};

TEST_P(ActivationByClassTest, ActivatesAndDeactivatesByClass) {
    const SActivationCase& c = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("activation", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto target = Add<CWidget>(h, scene, c.className, "Target");
        ASSERT_TRUE(target) << c.className;
        target->SetNoInput(true);
        if (c.inactiveField) SetField(*target, c.inactiveField, "false");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CActivateAction>(h, holder, "OnTest_Act")->m_Target.push_back(RefTo<CHierarchyObject>(target));
        Add<CDeactivateAction>(h, holder, "OnOther_Act")->m_Target.push_back(RefTo<CWidget>(target));
    }));
    auto target = world.Find<CWidget>("Target");
    auto holder = world.Find<CWidget>("Holder");
    ASSERT_TRUE(target && holder);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnTest_Act"), {"OnFired"}));
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnOther_Act"), {"OnFired"}));
    std::vector<std::string> expectedHeard;
    if (!c.heard.empty()) ASSERT_TRUE(heard.Listen(target, c.heard));
    EXPECT_EQ(Describe(*target), c.before);

    EXPECT_TRUE(holder->FireActions("OnTest"));
    EXPECT_EQ(Describe(*target), c.activated);
    EXPECT_TRUE(holder->FireActions("OnOther"));
    EXPECT_EQ(Describe(*target), c.deactivated);

    expectedHeard.push_back("OnTest_Act.OnFired");
    if (!c.heard.empty()) {
        expectedHeard.insert(expectedHeard.begin(), "Target." + c.heard[0]);
        expectedHeard.push_back("Target." + c.heard[1]);
    }
    expectedHeard.push_back("OnOther_Act.OnFired");
    EXPECT_EQ(heard.Heard(), expectedHeard);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ActivationByClassTest,
    ::testing::Values(
        SActivationCase{
            "GameObject", "CGameObject", nullptr, "no-input", "input", "no-input", {"OnActivated", "OnDeactivated"}},
        // A game object's own operations win over a reflected method.
        SActivationCase{"GameObjectWithReflectedMethods",
                        "COsaFixtureGameTarget",
                        nullptr,
                        "no-input",
                        "input",
                        "no-input",
                        {"OnActivated", "OnDeactivated"}},
        SActivationCase{
            "EditBox", "CEditBox", nullptr, "no-input inactive", "no-input active", "no-input inactive", {}},
        SActivationCase{"RadioGroup", "CRadioGroup", nullptr, "no-input", "input", "no-input", {}},
        // A reflected method without arguments is called with the action as
        // the calling object, and the input is left alone.
        SActivationCase{"ReflectedMethods",
                        "COsaFixtureTarget",
                        nullptr,
                        "no-input",
                        "no-input, Activate from OnTest_Act",
                        "no-input, Activate from OnTest_Act, Deactivate from OnOther_Act",
                        {}},
        // Methods that take arguments are never called: the widget's input is.
        SActivationCase{
            "MethodsWithArguments", "COsaFixtureArgumentTarget", nullptr, "no-input", "input", "no-input", {}},
        SActivationCase{
            "ItemV2Owner", "CItemV2Owner", "Active", "no-input inactive", "no-input active", "no-input inactive", {}},
        // No hidden-object inventory runs the item's instance: only the bit.
        SActivationCase{
            "HOItem", "CHOItemBase", "Item active", "no-input inactive", "no-input active", "no-input inactive", {}},
        SActivationCase{
            "HOGameItem", "CHOGameItem", "Is active", "no-input inactive", "input active", "no-input inactive", {}}),
    [](const ::testing::TestParamInfo<SActivationCase>& info) { return std::string(info.param.name); });

// Progression answers by target: game objects and HO items count; an HO
// game item counts for the activate action only while it is pending.
struct SProgressionCase {
    const char* name;
    const char* className;
    bool assigned;  // an HO game item's "Instance" is set
    bool found;     // an HO game item's "Found" is set
    bool activate;
    bool deactivate;
};

class ActivationProgressionTest : public ::testing::TestWithParam<SProgressionCase> {};

TEST_P(ActivationProgressionTest, CountsByTargetClass) {
    const SProgressionCase& c = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("progression", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto target = Add<CWidget>(h, scene, c.className, "Target");
        if (auto item = std::dynamic_pointer_cast<CHOGameItem>(target)) {
            if (c.assigned) item->m_Instance = CHierarchyObject::From(scene)->GetSelf();
            item->m_Found = c.found;
        }
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CActivateAction>(h, holder, "OnTest_Act")->m_Target.push_back(RefTo<CHierarchyObject>(target));
        Add<CDeactivateAction>(h, holder, "OnOther_Act")->m_Target.push_back(RefTo<CWidget>(target));
    }));
    auto activate = world.Find<CActivateAction>("OnTest_Act");
    auto deactivate = world.Find<CDeactivateAction>("OnOther_Act");
    ASSERT_TRUE(activate && deactivate);
    EXPECT_EQ(activate->IsGameProgressionAction(), c.activate);
    EXPECT_EQ(deactivate->IsGameProgressionAction(), c.deactivate);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ActivationProgressionTest,
    ::testing::Values(SProgressionCase{"GameObject", "CGameObject", false, false, true, true},
                      SProgressionCase{"HOItem", "CHOItemBase", false, false, true, true},
                      SProgressionCase{"PendingHOGameItem", "CHOGameItem", true, false, true, false},
                      SProgressionCase{"FoundHOGameItem", "CHOGameItem", true, true, false, false},
                      SProgressionCase{"UnassignedHOGameItem", "CHOGameItem", false, false, false, false},
                      SProgressionCase{"EditBox", "CEditBox", false, false, false, false},
                      SProgressionCase{"PlainWidget", "CWidget", false, false, false, false}),
    [](const ::testing::TestParamInfo<SProgressionCase>& info) { return std::string(info.param.name); });

// A set target that no longer exists: the action still fires "OnFired"
// (something was named) and falls back to nothing.
TEST(ActivateActionTest, ADeletedTargetStillFiresAndTouchesNothingElse) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("deleted", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto gone = Add<CWidget>(h, scene, "Gone");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        holder->SetNoInput(true);
        Add<CActivateAction>(h, holder, "OnTest_Act")->m_Target.push_back(RefTo<CHierarchyObject>(gone));
        Add<CDeactivateAction>(h, holder, "OnOther_Act")->m_Target.push_back(RefTo<CWidget>(gone));
    }));
    {
        auto gone = world.Find<CHierarchyObject>("Gone");
        ASSERT_TRUE(gone);
        gone->GetOwnerHierarchy()->DestroyObject(gone->GetObjectSelf());
    }
    auto holder = world.Find<CWidget>("Holder");
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnTest_Act"), {"OnFired"}));
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnOther_Act"), {"OnFired"}));
    EXPECT_TRUE(holder->FireActions("OnTest"));
    EXPECT_TRUE(holder->FireActions("OnOther"));
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"OnTest_Act.OnFired", "OnOther_Act.OnFired"}));
    EXPECT_TRUE(holder->IsNoInput());
    EXPECT_FALSE(world.Find<CActivateAction>("OnTest_Act")->IsGameProgressionAction());
}

// No target under a plain widget: no owner, nothing done, no "OnFired".
TEST(ActivateActionTest, NoTargetUnderAPlainWidgetDoesNothing) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("ownerless", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        holder->SetNoInput(true);
        Add<CActivateAction>(h, holder, "OnTest_Act");
        Add<CDeactivateAction>(h, holder, "OnOther_Act")->m_Target.resize(2);
    }));
    auto holder = world.Find<CWidget>("Holder");
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnTest_Act"), {"OnFired"}));
    ASSERT_TRUE(heard.Listen(world.Find<CHierarchyObject>("OnOther_Act"), {"OnFired"}));
    EXPECT_FALSE(holder->FireActions("OnTest"));
    EXPECT_FALSE(holder->FireActions("OnOther"));
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(holder->IsNoInput());
}

}  // namespace
}  // namespace objectstatetest
