// Changing the class of an object: the successor keeps identity, name,
// place, the fields and connections its class can hold, and the children;
// unknown and unsuitable classes are refused with the object unchanged.

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/HierarchyAndObjects/ObjectOpsClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace objops {
namespace {

using ZarnelTest::ChildNames;

using zk::TestSupport::LogCapture;

bool ContainsLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ObjectClassChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map");
        hall = map->CreateObject("CEar", "Hall", nullptr);
        first = map->CreateObject("CCrate", "First", hall);
        crate = map->CreateObject("CCrate", "Crate", hall);
        last = map->CreateObject("CCrate", "Last", hall);
    }
    void TearDown() override {
        if (map->IsInitialized()) map->Finalize();
    }

    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr hall;
    HierarchyObjectPtr first;
    HierarchyObjectPtr crate;
    HierarchyObjectPtr last;
};

TEST_F(ObjectClassChangeTest, SameClassReturnsTheObjectItself) {
    As<CCrate>(crate)->m_Count = 5;
    EXPECT_EQ(map->ChangeObjectClass(crate, "CCrate"), crate);
    EXPECT_EQ(As<CCrate>(crate)->m_Count, 5);
    EXPECT_EQ(ChildNames(hall), (std::vector<std::string>{"First", "Crate", "Last"}));
    EXPECT_TRUE(As<CCrate>(crate)->m_ClonedFrom.empty());
}

TEST_F(ObjectClassChangeTest, SuccessorKeepsIdentityPlaceAndMatchingFields) {
    auto old = As<CCrate>(crate);
    old->m_Count = 7;
    old->m_Weight = 2.5f;
    old->m_Label = "apples";
    old->m_Codes = {9, 8, 7};
    old->SetVisible(false);
    const MORL_GUID guid = *crate->GetGuid();

    HierarchyObjectPtr changed = map->ChangeObjectClass(crate, "CBarrel");
    auto barrel = As<CBarrel>(changed);
    ASSERT_TRUE(barrel);
    EXPECT_NE(changed, crate);
    EXPECT_EQ(*changed->GetGuid(), guid);
    EXPECT_EQ(changed->GetName(), "Crate");
    EXPECT_EQ(changed->GetParent(), hall);
    EXPECT_EQ(ChildNames(hall), (std::vector<std::string>{"First", "Crate", "Last"}));
    EXPECT_EQ(hall->GetChildIndex(changed), 1);
    // The id names the successor in the hierarchy and the engine's registry.
    EXPECT_EQ(map->FindObjectByGuid(guid), changed);
    EXPECT_EQ(zk::FindObjectByGuid(guid), changed);
    EXPECT_EQ(map->FindObjectByPath("Map.Hall.Crate"), changed);
    EXPECT_FALSE(crate->IsInitialized());

    // Same name and type: kept. Other type ("Weight"): the new default.
    // Only in the new class ("Note"): the new default.
    EXPECT_EQ(barrel->m_Count, 7);
    EXPECT_EQ(barrel->m_Codes, (std::vector<int32_t>{9, 8, 7}));
    EXPECT_EQ(barrel->m_Weight, "heavy");
    EXPECT_EQ(barrel->m_Note, "fresh");
    EXPECT_FALSE(barrel->IsVisibleLocal());
    EXPECT_EQ(barrel->m_ClonedFrom, "CCrate");
}

TEST_F(ObjectClassChangeTest, EveryIndexAmongSiblingsIsKept) {
    const std::vector<HierarchyObjectPtr> objects = {first, crate, last};
    for (size_t index = 0; index < objects.size(); ++index) {
        HierarchyObjectPtr object = hall->GetChild(static_cast<uint32_t>(index));
        const std::string name = object->GetName();
        const std::string target = object->GetClassName() == "CCrate" ? "CBarrel" : "CCrate";
        HierarchyObjectPtr changed = map->ChangeObjectClass(object, target);
        EXPECT_EQ(changed->GetClassName(), target);
        EXPECT_EQ(hall->GetChildIndex(changed), static_cast<int32_t>(index)) << name;
        EXPECT_EQ(ChildNames(hall), (std::vector<std::string>{"First", "Crate", "Last"})) << name;
    }
}

TEST_F(ObjectClassChangeTest, TriggerConnectionsFollowWhenTheClassDeclaresTheTrigger) {
    HierarchyObjectPtr ear = map->CreateObject("CEar", "Ear", hall);
    ASSERT_TRUE(crate->ConnectTriggerTo("OnTouched", As<CRttiClass>(ear), "Hear"));
    ASSERT_TRUE(crate->ConnectTriggerTo("OnEmptied", As<CRttiClass>(ear), "Hear"));

    HierarchyObjectPtr changed = map->ChangeObjectClass(crate, "CBarrel");
    ASSERT_TRUE(As<CBarrel>(changed));
    EXPECT_EQ(changed->FireTrigger("OnTouched"), zk::kTriggerCalled);
    EXPECT_EQ(Journal(), std::vector<std::string>{"heard by Ear"});
    // CBarrel has no "OnEmptied".
    EXPECT_FALSE(changed->FindTrigger("OnEmptied"));
}

TEST_F(ObjectClassChangeTest, ChildrenMoveOrGoByWhatTheNewClassKnows) {
    auto child = [&](const std::string& name, bool templateFlag) {
        HierarchyObjectPtr made = map->CreateObject("CCrate", name, crate);
        made->SetTemplateFlag(templateFlag);
        return made;
    };
    HierarchyObjectPtr apple = child("Apple", false);
    HierarchyObjectPtr pear = map->CreateObject("CCrate", "Pear", apple);
    HierarchyObjectPtr onClick = child("OnClick", true);       // event field of CBarrel
    HierarchyObjectPtr lid = child("Lid", true);               // property group of CBarrel
    HierarchyObjectPtr hide = child("Hide Conditions", true);  // only CCrate has it
    HierarchyObjectPtr stray = child("Stray", true);           // nothing names it
    const MORL_GUID hideGuid = *hide->GetGuid();
    const MORL_GUID strayGuid = *stray->GetGuid();
    hide.reset();
    stray.reset();
    Journal().clear();

    HierarchyObjectPtr changed = map->ChangeObjectClass(crate, "CBarrel");
    EXPECT_EQ(ChildNames(changed), (std::vector<std::string>{"Apple", "OnClick", "Lid"}));
    EXPECT_EQ(apple->GetParent(), changed);
    EXPECT_EQ(pear->GetParent(), apple);
    EXPECT_EQ(map->FindObjectByPath("Map.Hall.Crate.Apple.Pear"), pear);
    EXPECT_TRUE(ContainsLine(Journal(), "moved Pear under Apple 1"));
    // Dropped property groups are destroyed, not left dangling.
    for (const MORL_GUID& guid : {hideGuid, strayGuid}) {
        EXPECT_FALSE(map->FindObjectByGuid(guid));
        EXPECT_FALSE(zk::FindObjectByGuid(guid));
    }
    EXPECT_EQ(onClick->GetParent(), changed);
    EXPECT_EQ(lid->GetParent(), changed);
}

TEST_F(ObjectClassChangeTest, UnknownOrUnsuitableClassesAreRefusedAndLogged) {
    auto old = As<CCrate>(crate);
    old->m_Count = 3;
    map->CreateObject("CCrate", "Inside", crate);
    const MORL_GUID guid = *crate->GetGuid();
    HierarchyObjectPtr root = map->GetRoot();
    struct Case {
        HierarchyObjectPtr object;
        std::string className;
        std::string message;
    };
    const std::vector<Case> cases = {
        {crate, "CNoSuchClass", "Failed to find class: CNoSuchClass"},
        {crate, "CLooseRecord", "Class 'CLooseRecord' cannot replace object 'Crate' of class 'CCrate'"},
        {crate, "CHierarchyRoot", "Class 'CHierarchyRoot' cannot replace object 'Crate' of class 'CCrate'"},
        {root, "CCrate", "Object 'Map' has no parent; its class stays 'CHierarchyRoot'"},
    };
    const size_t objects = map->GetObjectCount();
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(map->ChangeObjectClass(c.object, c.className), c.object) << c.className;
        EXPECT_TRUE(ContainsLine(log.Messages('e'), c.message)) << c.className;
        EXPECT_EQ(map->GetObjectCount(), objects) << c.className;
    }
    EXPECT_EQ(map->FindObjectByGuid(guid), crate);
    EXPECT_EQ(zk::FindObjectByGuid(guid), crate);
    EXPECT_TRUE(crate->IsInitialized());
    EXPECT_EQ(old->m_Count, 3);
    EXPECT_EQ(ChildNames(crate), std::vector<std::string>{"Inside"});
    EXPECT_EQ(ChildNames(hall), (std::vector<std::string>{"First", "Crate", "Last"}));
    EXPECT_EQ(map->GetRoot(), root);
}

}  // namespace
}  // namespace objops
