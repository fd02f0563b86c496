// Every object-state action whose references name an object deleted after
// the load: each gives its specified answer, never a crash.

#include "Core/Source/GameObjects/Actions/DestroyMorlObjectAction.h"
#include "Core/Source/GameObjects/Actions/HideAction.h"
#include "Core/Source/GameObjects/Actions/MoveObjectAction.h"
#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"
#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"
#include "Core/Source/GameObjects/Actions/ResetRadioGroupAction.h"
#include "Core/Source/GameObjects/Actions/SetStateAction.h"
#include "Core/Source/GameObjects/Actions/SetSwitchTargetAction.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/Actions/SolveAction.h"
#include "Core/Source/GameObjects/Actions/SwitchAction.h"
#include "Core/Source/GameObjects/Actions/ToggleButtonAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <functional>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

struct SDeletedCase {
    const char* className;
    bool fires;
    std::function<void(CHierarchyObject& action, const std::shared_ptr<CHierarchyObject>& gone)> aim;
};

template <class A>
A& As(CHierarchyObject& action) {
    return dynamic_cast<A&>(action);
}

const std::vector<SDeletedCase>& DeletedCases() {
    using Gone = std::shared_ptr<CHierarchyObject>;
    static const std::vector<SDeletedCase> cases = {
        {"CShowAction", false,
         [](CHierarchyObject& a, const Gone& g) { As<CShowAction>(a).m_Target.push_back(RefTo<CWidget>(g)); }},
        {"CHideAction", true,
         [](CHierarchyObject& a, const Gone& g) { As<CHideAction>(a).m_Target.push_back(RefTo<CWidget>(g)); }},
        {"CActivateAction", true,
         [](CHierarchyObject& a, const Gone& g) {
             As<CActivateAction>(a).m_Target.push_back(RefTo<CHierarchyObject>(g));
         }},
        {"CDeactivateAction", true,
         [](CHierarchyObject& a, const Gone& g) { As<CDeactivateAction>(a).m_Target.push_back(RefTo<CWidget>(g)); }},
        {"CSwitchAction", false,
         [](CHierarchyObject& a, const Gone& g) { As<CSwitchAction>(a).m_Target = RefTo<CHierarchyObject>(g); }},
        {"CSetStateAction", false,
         [](CHierarchyObject& a, const Gone& g) { As<CSetStateAction>(a).m_Target = RefTo<CActiveElement>(g); }},
        {"CSetSwitchTargetAction", false,
         [](CHierarchyObject& a, const Gone& g) {
             As<CSetSwitchTargetAction>(a).m_Switcher = RefTo<CHierarchySwitcher>(g);
             As<CSetSwitchTargetAction>(a).m_NewTarget = RefTo<CProject_Hierarchy>(g);
         }},
        {"CToggleButtonAction", true,
         [](CHierarchyObject& a, const Gone& g) { As<CToggleButtonAction>(a).m_Button = RefTo<CWidget>(g); }},
        {"CResetRadioGroupAction", false,
         [](CHierarchyObject& a, const Gone& g) {
             As<CResetRadioGroupAction>(a).m_RadioGroup = RefTo<CRadioGroup>(g);
         }},
        {"CMoveObjectAction", false,
         [](CHierarchyObject& a, const Gone& g) { As<CMoveObjectAction>(a).m_Target = RefTo<CHierarchyObject>(g); }},
        {"CSolveAction", false,
         [](CHierarchyObject& a, const Gone& g) { As<CSolveAction>(a).m_Target = RefTo<CHierarchyObject>(g); }},
        {"CDestroyMorlObjectAction", false,
         [](CHierarchyObject& a, const Gone& g) {
             As<CDestroyMorlObjectAction>(a).m_Target = RefTo<CHierarchyObject>(g);
         }},
    };
    return cases;
}

TEST(DeletedReferenceTest, EveryActionAnswersAsSpecified) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("deleted", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto gone = Add<CHierarchyObject>(h, scene, "CActiveElement", "Gone");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        for (const SDeletedCase& c : DeletedCases()) {
            auto action = Add<CHierarchyObject>(h, holder, c.className, c.className);
            ASSERT_TRUE(action) << c.className;
            c.aim(*action, gone);
        }
    }));
    {
        auto gone = world.Find<CHierarchyObject>("Gone");
        ASSERT_TRUE(gone);
        gone->GetOwnerHierarchy()->DestroyObject(gone->GetObjectSelf());
    }
    ASSERT_FALSE(world.Find<CHierarchyObject>("Gone"));
    for (const SDeletedCase& c : DeletedCases()) {
        auto action = world.Find<CActionLogic>(c.className);
        ASSERT_TRUE(action) << c.className;
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        EXPECT_FALSE(action->IsGameProgressionAction()) << c.className;
        EXPECT_EQ(action->FireAction(), c.fires) << c.className;
        EXPECT_EQ(heard.Heard().size(), c.fires ? 1u : 0u) << c.className;
    }
}

}  // namespace
}  // namespace objectstatetest
