// Moving objects: within a hierarchy (name clashes, OnParentMoved depths,
// moves that would cut a subtree off) and between hierarchies (id maps,
// resource state, what a move keeps).

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/HierarchyAndObjects/ObjectOpsClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace objops {
namespace {

using ZarnelTest::ChildNames;

using zk::TestSupport::LogCapture;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ObjectMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map");
        hud = MakeHierarchy("Hud");
    }
    void TearDown() override {
        for (auto& hierarchy : {map, hud})
            if (hierarchy->IsInitialized()) hierarchy->Finalize();
    }
    HierarchyObjectPtr Crate(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name,
                             const HierarchyObjectPtr& parent) {
        return hierarchy->CreateObject("CCrate", name, parent);
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CHierarchy> hud;
};

TEST_F(ObjectMoveTest, MoveWithinHierarchyTellsDescendantsWithTheirDepth) {
    HierarchyObjectPtr hall = Crate(map, "Hall", nullptr);
    HierarchyObjectPtr attic = Crate(map, "Attic", nullptr);
    HierarchyObjectPtr table = Crate(map, "Table", hall);
    HierarchyObjectPtr cup = Crate(map, "Cup", table);
    Crate(map, "Spoon", cup);
    Crate(map, "Plate", table);

    ASSERT_TRUE(map->MoveObject(table, attic, false));
    EXPECT_EQ(table->GetParent(), attic);
    EXPECT_TRUE(ChildNames(hall).empty());
    EXPECT_EQ(ChildNames(attic), std::vector<std::string>{"Table"});
    EXPECT_EQ(map->FindObjectByPath("Map.Attic.Table.Cup.Spoon")->GetName(), "Spoon");
    // Descendants only, depth first, parents before children.
    const std::vector<std::string> expected = {"moved Cup under Table 1", "moved Spoon under Table 2",
                                               "moved Plate under Table 1"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(ObjectMoveTest, NameClashUnderTheNewParentRefusesTheMove) {
    HierarchyObjectPtr hall = Crate(map, "Hall", nullptr);
    HierarchyObjectPtr attic = Crate(map, "Attic", nullptr);
    HierarchyObjectPtr key = Crate(map, "Key", hall);
    Crate(map, "Key", attic);
    HierarchyObjectPtr hudRoot = hud->GetRoot();
    Crate(hud, "Key", hudRoot);

    struct Case {
        std::shared_ptr<CHierarchy> hierarchyOfParent;
        HierarchyObjectPtr parent;
        std::string message;
    };
    const std::vector<Case> cases = {
        // Within a hierarchy the parent is named by class, across by name.
        {map, attic, "Object 'CCrate' already have child named 'Key'"},
        {hud, hudRoot, "Object 'Hud' already have child named 'Key'"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Journal().clear();
        EXPECT_FALSE(map->MoveObject(key, c.parent, false)) << c.message;
        EXPECT_TRUE(Contains(log.Messages('e'), c.message)) << c.message;
        EXPECT_EQ(key->GetParent(), hall);
        EXPECT_EQ(map->FindObjectByGuid(*key->GetGuid()), key);
        EXPECT_FALSE(hud->FindObjectByGuid(*key->GetGuid()));
        EXPECT_TRUE(Journal().empty());
    }
}

TEST_F(ObjectMoveTest, MovesThatWouldDetachASubtreeAreRefused) {
    HierarchyObjectPtr hall = Crate(map, "Hall", nullptr);
    HierarchyObjectPtr table = Crate(map, "Table", hall);
    HierarchyObjectPtr cup = Crate(map, "Cup", table);
    HierarchyObjectPtr root = map->GetRoot();
    HierarchyObjectPtr hudRoot = hud->GetRoot();
    struct Case {
        const char* what;
        HierarchyObjectPtr object;
        HierarchyObjectPtr parent;
    };
    const std::vector<Case> cases = {
        {"under itself", table, table},         {"under its child", table, cup},
        {"the root under a child", root, hall}, {"the root into another tree", root, hudRoot},
        {"no object", nullptr, hall},           {"no parent", table, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(map->MoveObject(c.object, c.parent, false)) << c.what;
        EXPECT_EQ(ChildNames(hall), std::vector<std::string>{"Table"}) << c.what;
        EXPECT_EQ(ChildNames(table), std::vector<std::string>{"Cup"}) << c.what;
        EXPECT_EQ(map->GetRoot(), root) << c.what;
    }
    LogCapture log;
    EXPECT_FALSE(map->MoveObjectToHierarchy(nullptr, hudRoot));
    EXPECT_TRUE(Contains(log.Messages('e'), "Failed to move object! Object or new parent is empty!"));
}

TEST_F(ObjectMoveTest, ThreeLevelSubtreeChangesOwnerKeepingItself) {
    HierarchyObjectPtr hall = Crate(map, "Hall", nullptr);
    HierarchyObjectPtr menu = Crate(map, "Menu", hall);
    HierarchyObjectPtr button = Crate(map, "Button", menu);
    HierarchyObjectPtr label = Crate(map, "Label", button);
    HierarchyObjectPtr ear = map->CreateObject("CEar", "Ear", hall);
    As<CCrate>(menu)->m_Count = 42;
    As<CCrate>(button)->m_Codes = {3, 1, 4};
    ASSERT_TRUE(menu->ConnectTriggerTo("OnTouched", As<CRttiClass>(ear), "Hear"));
    HierarchyObjectPtr hudRoot = hud->GetRoot();
    const size_t mapCount = map->GetObjectCount();
    const size_t hudCount = hud->GetObjectCount();

    ASSERT_TRUE(map->MoveObject(menu, hudRoot, false));

    for (const HierarchyObjectPtr& object : {menu, button, label}) {
        EXPECT_EQ(hud->FindObjectByGuid(*object->GetGuid()), object) << object->GetName();
        EXPECT_FALSE(map->FindObjectByGuid(*object->GetGuid())) << object->GetName();
        EXPECT_EQ(CHierarchyObject::From(object)->GetOwnerHierarchy(), hud) << object->GetName();
        EXPECT_EQ(zk::FindObjectByGuid(*object->GetGuid()), object) << object->GetName();
        EXPECT_TRUE(object->IsInitialized()) << object->GetName();
    }
    EXPECT_EQ(map->GetObjectCount(), mapCount - 3);
    EXPECT_EQ(hud->GetObjectCount(), hudCount + 3);
    EXPECT_EQ(hud->FindObjectByPath("Hud.Menu.Button.Label"), label);
    EXPECT_EQ(As<CCrate>(menu)->m_Count, 42);
    EXPECT_EQ(As<CCrate>(button)->m_Codes, (std::vector<int32_t>{3, 1, 4}));
    const std::vector<std::string> expected = {"moved Button under Menu 1", "moved Label under Menu 2"};
    EXPECT_EQ(Journal(), expected);

    // The trigger connection still reaches its target in the other tree.
    Journal().clear();
    EXPECT_EQ(menu->FireTrigger("OnTouched"), zk::kTriggerCalled);
    EXPECT_EQ(Journal(), std::vector<std::string>{"heard by Ear"});

    // Destroying the moved subtree goes through its new owner.
    hud->DestroyObject(menu);
    EXPECT_FALSE(hud->FindObjectByGuid(*label->GetGuid()));
    EXPECT_EQ(hud->GetObjectCount(), hudCount);
}

TEST_F(ObjectMoveTest, ResourcesFollowTheTargetHierarchy) {
    struct Case {
        bool sourceLoaded;
        bool targetLoaded;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {true, false, {"unload Box", "unload Lid"}},
        {false, true, {"load Box", "loaded Box", "load Lid", "loaded Lid"}},
        {true, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        auto source = MakeHierarchy("Source");
        auto target = MakeHierarchy("Target");
        HierarchyObjectPtr box = Crate(source, "Box", nullptr);
        Crate(source, "Lid", box);
        HierarchyObjectPtr shelf = target->CreateObject("CEar", "Shelf", nullptr);
        if (c.sourceLoaded) source->LoadResources();
        if (c.targetLoaded) target->LoadResources();
        Journal().clear();
        ASSERT_TRUE(source->MoveObject(box, shelf, false));
        std::vector<std::string> resources;
        for (const std::string& line : Journal())
            if (line.rfind("moved", 0) != 0) resources.push_back(line);
        EXPECT_EQ(resources, c.expected) << c.sourceLoaded << c.targetLoaded;
        source->Finalize();
        target->Finalize();
    }
}

TEST_F(ObjectMoveTest, ObjectQueuedForDestructionDuringUpdateIsNotMoved) {
    HierarchyObjectPtr hall = Crate(map, "Hall", nullptr);
    HierarchyObjectPtr doomed = Crate(map, "Doomed", hall);
    HierarchyObjectPtr hudRoot = hud->GetRoot();
    const MORL_GUID guid = *doomed->GetGuid();
    bool moved = true;
    size_t errors = 0;
    As<CCrate>(hall)->onUpdate = [&] {
        LogCapture log;
        HierarchyObjectPtr target = map->FindObjectByGuid(guid);
        map->DestroyObject(target);
        moved = map->MoveObjectToHierarchy(target, hudRoot);
        errors = log.Messages('e').size();
    };
    doomed.reset();
    map->Update(0.1f);
    EXPECT_FALSE(moved);
    EXPECT_EQ(errors, 0u);  // refused without a log line
    EXPECT_FALSE(map->FindObjectByGuid(guid));
    EXPECT_FALSE(hud->FindObjectByGuid(guid));
    EXPECT_EQ(hudRoot->GetChildCount(), 0u);
}

TEST_F(ObjectMoveTest, MoveToCrossesHierarchiesAndOutOfRangeChildIndexesAreEmpty) {
    HierarchyObjectPtr hall = Crate(map, "Hall", nullptr);
    HierarchyObjectPtr lamp = Crate(map, "Lamp", hall);
    HierarchyObjectPtr hudRoot = hud->GetRoot();
    ASSERT_TRUE(CHierarchyObject::From(lamp)->MoveTo(hudRoot));
    EXPECT_EQ(hud->FindObjectByGuid(*lamp->GetGuid()), lamp);
    // Moving to the current parent is a success that changes nothing.
    EXPECT_TRUE(CHierarchyObject::From(lamp)->MoveTo(hudRoot));
    EXPECT_EQ(ChildNames(hudRoot), std::vector<std::string>{"Lamp"});

    Crate(map, "A", hall);
    Crate(map, "B", hall);
    const uint32_t count = hall->GetChildCount();
    for (uint32_t index : {count, count + 1, std::numeric_limits<uint32_t>::max()}) {
        EXPECT_FALSE(hall->GetChild(index)) << index;
        hall->RemChild(index);
        EXPECT_EQ(ChildNames(hall), (std::vector<std::string>{"A", "B"})) << index;
    }
}

}  // namespace
}  // namespace objops
