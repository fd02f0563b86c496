// The hierarchy container: creation by class, unique child names, the root,
// destruction at once and deferred during the update, clearing and
// finalising, queries by path, identity and class.

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/EditorRecorder.h"
#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

namespace scenetest {
namespace {

using ZarnelTest::ChildNames;

using zk::TestSupport::LogCapture;

std::vector<std::string> Names(const std::vector<HierarchyObjectPtr>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object ? object->GetName() : "<empty>");
    return names;
}

class HierarchyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map1");
    }
    void TearDown() override {
        if (map->IsInitialized()) map->Finalize();
    }
    HierarchyObjectPtr Lamp(const std::string& name, const HierarchyObjectPtr& parent) {
        return map->CreateObject("CTestLamp", name, parent);
    }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(HierarchyTest, ClashingNamesGetTheNextFreeNumber) {
    struct Case {
        std::vector<std::string> existing;
        std::string requested;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"Lamp", "Lamp_1"}, "Lamp", "Lamp_2"}, {{"Button"}, "Button", "Button_1"},
        {{"Button_3"}, "Button_3", "Button_4"}, {{"Button_3", "Button_4"}, "Button_3", "Button_5"},
        {{"A_B_0"}, "A_B_0", "A_B_1"},          {{""}, "", "object_1"},
        {{"Door_x"}, "Door_x", "Door_x_1"},     {{"Lamp"}, "Other", "Other"},
    };
    for (const Case& c : cases) {
        HierarchyObjectPtr parent = Lamp("Parent", nullptr);
        for (const std::string& name : c.existing) Lamp(name, parent);
        HierarchyObjectPtr made = Lamp(c.requested, parent);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetName(), c.expected) << "requested " << c.requested;
        EXPECT_EQ(parent->GetChild(parent->GetChildCount() - 1), made);
    }
}

TEST_F(HierarchyTest, ObjectWithoutParentLandsUnderAnAutomaticRoot) {
    EXPECT_TRUE(map->IsEmpty());
    HierarchyObjectPtr lamp = Lamp("Lamp", nullptr);
    ASSERT_TRUE(map->HasRoot());
    HierarchyObjectPtr root = map->GetRoot();
    EXPECT_EQ(root->GetClassName(), "CHierarchyRoot");
    EXPECT_EQ(root->GetName(), "Map1");
    EXPECT_EQ(lamp->GetParent(), root);
    EXPECT_EQ(ChildNames(root), std::vector<std::string>{"Lamp"});
    EXPECT_FALSE(root->GetParent());
    EXPECT_EQ(map->GetRoot(), root);  // made once
    EXPECT_EQ(map->GetObjectCount(), 2u);
    // Objects are initialised with their hierarchy and carry its tag.
    EXPECT_TRUE(lamp->IsInitialized());
    EXPECT_EQ(lamp->GetHierarchy(), map);
}

TEST_F(HierarchyTest, RootClassWithoutParentBecomesTheRoot) {
    LogCapture log;
    HierarchyObjectPtr first = map->CreateObject("CHierarchyRoot", "First", nullptr);
    EXPECT_EQ(map->GetRoot(), first);
    EXPECT_FALSE(first->GetParent());
    EXPECT_TRUE(log.Empty());
    HierarchyObjectPtr second = map->CreateObject("CHierarchyRoot", "Second", nullptr);
    EXPECT_TRUE(log.Has('w', "Changing root in hierarchy"));
    EXPECT_EQ(map->GetRoot(), second);
    EXPECT_EQ(map->GetObjectCount(), 2u);  // the old root stays owned
}

TEST_F(HierarchyTest, UnknownClassIsLoggedReportedAndAnswersEmpty) {
    ScopedEditor editor;
    LogCapture log;
    EXPECT_FALSE(map->CreateObject("CNoSuchClass", "Ghost", nullptr));
    EXPECT_TRUE(log.Has('e', "Failed to find class: CNoSuchClass"));
    ASSERT_EQ(editor->notifications.size(), 1u);
    EXPECT_EQ(editor->notifications[0].severity, 1);
    EXPECT_EQ(editor->notifications[0].title, "Missing class");
    EXPECT_EQ(editor->notifications[0].text,
              "Class: CNoSuchClassdoesn't exist.Object: Ghost would be deleted from map.\n"
              "Probably you have old program build.");
    EXPECT_EQ(map->GetObjectCount(), 0u);
    // A reflected class that is no scene object cannot become a node either.
    EXPECT_FALSE(map->CreateObject("CRttiClass", "Plain", nullptr));
    EXPECT_EQ(map->GetObjectCount(), 0u);
}

TEST_F(HierarchyTest, DuplicateIdentityWhileLoadingKeepsTheFirst) {
    ScopedEditor editor;
    LogCapture log;
    const MORL_GUID guid = map->NewObjectGuid();
    HierarchyObjectPtr first = map->DoCreateObject("CTestLamp", guid, "First", nullptr, true);
    ASSERT_TRUE(first);
    EXPECT_TRUE(As<CTestLamp>(first)->createdWhileLoading);
    EXPECT_FALSE(map->DoCreateObject("CTestLamp", guid, "Second", nullptr, true));
    EXPECT_FALSE(map->DoCreateObject("CTestLamp", guid, "Third", nullptr, true));
    const std::string expected =
        "Object with guid " + MORL_GUID::ToString(guid) + " already exists in hierarchy Map1. Skipping";
    int errors = 0;
    for (const auto& line : log.Entries()) errors += line.kind == 'e' && line.message == expected;
    EXPECT_EQ(errors, 2);
    ASSERT_EQ(editor->notifications.size(), 1u);  // once per hierarchy
    EXPECT_EQ(editor->notifications[0].severity, 2);
    EXPECT_EQ(editor->notifications[0].title, "Duplicated GUID");
    EXPECT_EQ(editor->notifications[0].text,
              "Hierarchy Map1 contains objects with duplicated GUIDs.\nDuplicated objects will be omitted during "
              "load.\nCheck log for list of duplicated GUIDs.");
    EXPECT_EQ(map->FindObjectByGuid(guid), first);
    EXPECT_EQ(ChildNames(map->GetRoot()), std::vector<std::string>{"First"});
}

TEST_F(HierarchyTest, IdentitiesCarryTheHierarchyTagAndAreRegistered) {
    map->SetGuidFlag(3);
    EXPECT_EQ(map->GetInstanceTag(), 3);
    HierarchyObjectPtr lamp = Lamp("Lamp", nullptr);
    EXPECT_EQ(lamp->GetGuid()->tag, 3u);
    EXPECT_EQ(zk::FindObjectByGuid(*lamp->GetGuid()), lamp);
    std::shared_ptr<CHierarchy> other = MakeHierarchy("Other");
    EXPECT_FALSE(other->FindObjectByGuid(*lamp->GetGuid()));
    EXPECT_NE(other->GetGuid(), map->GetGuid());
    other->Finalize();
}

TEST_F(HierarchyTest, DestroyRemovesTheSubtreeAtOnce) {
    ScopedEditor editor;
    HierarchyObjectPtr room = Lamp("Room", nullptr);
    HierarchyObjectPtr table = Lamp("Table", room);
    HierarchyObjectPtr cup = Lamp("Cup", table);
    HierarchyObjectPtr door = Lamp("Door", room);
    const MORL_GUID cupId = *cup->GetGuid();
    std::weak_ptr<IHierarchyObject> weakCup = cup;
    cup.reset();
    editor->events.clear();
    map->DestroyObject(table);
    EXPECT_EQ(editor->events, (std::vector<std::string>{"destroying Table", "destroying Cup"}));
    EXPECT_EQ(ChildNames(room), std::vector<std::string>{"Door"});
    EXPECT_FALSE(table->IsInitialized());
    EXPECT_FALSE(table->GetParent());
    EXPECT_FALSE(table->GetHierarchy());
    EXPECT_EQ(table->GetChildCount(), 0u);
    EXPECT_TRUE(weakCup.expired());  // the hierarchy held the last reference
    EXPECT_FALSE(zk::FindObjectByGuid(cupId));
    EXPECT_FALSE(zk::FindObjectByGuid(*table->GetGuid()));
    EXPECT_EQ(map->GetObjectCount(), 3u);  // root, Room, Door

    // By identity, and objects of other hierarchies are left alone.
    std::shared_ptr<CHierarchy> other = MakeHierarchy("Other");
    HierarchyObjectPtr foreign = other->CreateObject("CTestLamp", "Foreign", nullptr);
    map->DestroyObject(foreign);
    map->DestroyObject(*foreign->GetGuid());
    EXPECT_TRUE(foreign->IsInitialized());
    map->DestroyObject(*door->GetGuid());
    EXPECT_EQ(room->GetChildCount(), 0u);
    other->Finalize();
}

TEST_F(HierarchyTest, DestroyingTwiceOnlyLogs) {
    HierarchyObjectPtr lamp = Lamp("Lamp", nullptr);
    map->DoDestroyObject(lamp, true, false);
    LogCapture log;
    map->DoDestroyObject(lamp, true, false);
    EXPECT_TRUE(log.Has('e', "Attempt to destroy already destroyed object?"));
    EXPECT_EQ(map->GetObjectCount(), 1u);
}

TEST_F(HierarchyTest, DestroyDuringUpdateWaitsForTheEndDeepestFirst) {
    ScopedEditor editor;
    HierarchyObjectPtr a = Lamp("A", nullptr);
    HierarchyObjectPtr b = Lamp("B", a);
    HierarchyObjectPtr c = Lamp("C", b);
    HierarchyObjectPtr d = Lamp("D", nullptr);
    std::vector<std::string> seenDuringUpdate;
    As<CTestLamp>(a)->onUpdate = [&] {
        // Shallow one first: the queue is ordered by depth anyway.
        map->DestroyObject(a);
        map->DestroyObject(c);
        map->DestroyObject(c);  // queued once
        seenDuringUpdate = ChildNames(map->GetRoot());
        seenDuringUpdate.push_back(c->IsInitialized() ? "C alive" : "C gone");
        seenDuringUpdate.push_back(std::to_string(map->GetDestroyQueue().size()));
    };
    editor->events.clear();
    map->Update(0.5f);
    // Detached at once, destroyed after the update.
    EXPECT_EQ(seenDuringUpdate, (std::vector<std::string>{"D", "C alive", "2"}));
    EXPECT_EQ(editor->events, (std::vector<std::string>{"destroying C", "destroying A", "destroying B"}));
    EXPECT_FALSE(a->IsInitialized());
    EXPECT_FALSE(b->IsInitialized());
    EXPECT_FALSE(c->IsInitialized());
    EXPECT_EQ(ChildNames(map->GetRoot()), std::vector<std::string>{"D"});
    EXPECT_TRUE(map->GetDestroyQueue().empty());
    EXPECT_EQ(map->GetObjectCount(), 2u);
    EXPECT_FLOAT_EQ(map->GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(map->GetLastTimeStep(), 0.5f);
}

// A parent of many children lets go of its list at once and still destroys
// them one by one in their order, each with its own children first.
TEST_F(HierarchyTest, ALongChildListIsDestroyedInItsOrder) {
    ScopedEditor editor;
    HierarchyObjectPtr room = Lamp("Room", nullptr);
    std::vector<std::string> expected{"destroying Room"};
    std::vector<std::weak_ptr<IHierarchyObject>> lamps;
    for (int i = 0; i < 150; ++i) {
        const std::string name = "L" + std::to_string(i);
        lamps.push_back(Lamp(name, room));
        expected.push_back("destroying " + name);
        if (i == 70) {
            Lamp("Shade", lamps.back().lock());
            expected.push_back("destroying Shade");
        }
    }
    HierarchyObjectPtr door = Lamp("Door", nullptr);
    editor->events.clear();
    map->DestroyObject(room);
    EXPECT_EQ(editor->events, expected);
    EXPECT_EQ(room->GetChildCount(), 0u);
    EXPECT_FALSE(room->IsInitialized());
    for (const auto& lamp : lamps) EXPECT_TRUE(lamp.expired());
    EXPECT_EQ(ChildNames(map->GetRoot()), std::vector<std::string>{"Door"});
    EXPECT_EQ(map->GetObjectCount(), 2u);  // root, Door
}

TEST_F(HierarchyTest, ClearThenGetRootMakesANewRoot) {
    HierarchyObjectPtr oldRoot = map->GetRoot();
    HierarchyObjectPtr lamp = Lamp("Lamp", nullptr);
    map->AddName("Door");
    map->Clear();
    EXPECT_TRUE(map->IsEmpty());
    EXPECT_EQ(map->GetNameCount(), 0);
    EXPECT_EQ(map->GetObjectCount(), 0u);
    EXPECT_FALSE(lamp->IsInitialized());
    EXPECT_FALSE(zk::FindObjectByGuid(*lamp->GetGuid()));
    HierarchyObjectPtr newRoot = map->GetRoot();
    ASSERT_TRUE(newRoot);
    EXPECT_NE(newRoot, oldRoot);
    EXPECT_EQ(newRoot->GetChildCount(), 0u);
}

// The helpers reach the root this way: asking must not make one.
TEST_F(HierarchyTest, TheExistingRootIsNeverMadeByAsking) {
    EXPECT_FALSE(map->GetExistingRoot());
    EXPECT_FALSE(map->HasRoot());
    EXPECT_EQ(map->GetObjectCount(), 0u);
    HierarchyObjectPtr root = map->GetRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(map->GetExistingRoot(), root);
    map->Clear();
    EXPECT_FALSE(map->GetExistingRoot());
    EXPECT_TRUE(map->IsEmpty());
}

TEST_F(HierarchyTest, ClearAlsoReleasesAReplacedRootAndItsSubtree) {
    HierarchyObjectPtr firstRoot = map->CreateObject("CHierarchyRoot", "First", nullptr);
    HierarchyObjectPtr orphan = Lamp("Orphan", firstRoot);
    map->CreateObject("CHierarchyRoot", "Second", nullptr);
    map->Clear();
    EXPECT_EQ(map->GetObjectCount(), 0u);
    EXPECT_FALSE(orphan->IsInitialized());
    EXPECT_FALSE(orphan->GetHierarchy());
    EXPECT_FALSE(zk::FindObjectByGuid(*orphan->GetGuid()));
    EXPECT_FALSE(zk::FindObjectByGuid(*firstRoot->GetGuid()));
}

TEST_F(HierarchyTest, FinalizeTwiceOnlyLogs) {
    HierarchyObjectPtr lamp = Lamp("Lamp", nullptr);
    map->Finalize();
    EXPECT_FALSE(map->IsInitialized());
    EXPECT_FALSE(map->GetSelf());
    EXPECT_FALSE(lamp->IsInitialized());
    EXPECT_EQ(map->GetObjectCount(), 0u);
    LogCapture log;
    map->Finalize();
    EXPECT_TRUE(log.Has('e', "Attempt to finalize already finalized hierarchy!"));
}

TEST_F(HierarchyTest, FindsObjectsByPathIdentityAndClass) {
    map->SetName("Root");
    HierarchyObjectPtr panel = Lamp("Panel", nullptr);
    HierarchyObjectPtr button = Lamp("Button", panel);
    HierarchyObjectPtr shade = map->CreateObject("CTestShade", "Shade", panel);
    struct Case {
        std::string path;
        HierarchyObjectPtr exact;
        HierarchyObjectPtr noCase;
    };
    const std::vector<Case> cases = {
        {"Root.Panel.Button", button, button},    {"root.Panel.Button", nullptr, button},
        {"Root.panel.Button", nullptr, nullptr},  {"Panel", panel, panel},
        {"Root", map->GetRoot(), map->GetRoot()}, {"Panel.Button", button, button},
        {"Root.Panel.Nope", nullptr, nullptr},    {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map->FindObjectByPath(c.path), c.exact) << c.path;
        EXPECT_EQ(map->FindObjectByPathNoCase(c.path), c.noCase) << c.path;
    }
    EXPECT_EQ(button->GetPath(), "Root.Panel.Button");

    const ClassTypeInfoPtr lamps = CTestLamp::GetStaticTypeInfo();
    const ClassTypeInfoPtr scene = CHierarchyObject::GetStaticTypeInfo();
    auto collected = [](const std::shared_ptr<IHierarchyObjectCollection>& collection) {
        std::vector<HierarchyObjectPtr> objects;
        for (int i = 0; i < collection->GetCount(); ++i) objects.push_back(collection->GetObject(i));
        return Names(objects);
    };
    EXPECT_EQ(collected(map->GetObjectsOfClass(lamps)), (std::vector<std::string>{"Panel", "Button"}));
    EXPECT_EQ(collected(map->GetObjectsOfClass(scene)), (std::vector<std::string>{"Root", "Panel", "Button", "Shade"}));
    EXPECT_EQ(collected(map->GetObjectsOfClassOf(shade)), std::vector<std::string>{"Shade"});
    EXPECT_EQ(collected(map->GetObjectsOfClasses({lamps, lamps})),
              (std::vector<std::string>{"Panel", "Panel", "Button", "Button"}));
    EXPECT_EQ(map->GetObjectsOfClasses({})->GetCount(), 0);
    std::vector<HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Root", "Panel", "Button", "Shade"}));
}

TEST_F(HierarchyTest, MovingAnObjectTellsEveryDescendant) {
    HierarchyObjectPtr room = Lamp("Room", nullptr);
    HierarchyObjectPtr hall = Lamp("Hall", nullptr);
    HierarchyObjectPtr table = Lamp("Table", room);
    Lamp("Cup", table);
    Lamp("Spoon", map->FindObjectByPath("Map1.Room.Table.Cup"));
    Journal().clear();
    ASSERT_TRUE(As<CHierarchyObject>(table)->MoveTo(hall));
    EXPECT_EQ(table->GetParent(), hall);
    EXPECT_EQ(room->GetChildCount(), 0u);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"moved Cup under Table 1", "moved Spoon under Table 2"}));
    // Already there: nothing to do; into its own subtree: refused.
    EXPECT_TRUE(As<CHierarchyObject>(table)->MoveTo(hall));
    EXPECT_FALSE(As<CHierarchyObject>(table)->MoveTo(map->FindObjectByPath("Map1.Hall.Table.Cup")));
    EXPECT_EQ(table->GetParent(), hall);
}

TEST_F(HierarchyTest, EnterAndLeaveVisitEveryObjectRootFirst) {
    HierarchyObjectPtr listener = map->CreateObject("CTestListener", "Listener", nullptr);
    ASSERT_TRUE(
        map->GetRoot()->ConnectTriggerTo("OnEnterLocation", std::static_pointer_cast<CRttiClass>(listener), "Hear"));
    HierarchyObjectPtr a = Lamp("A", nullptr);
    Lamp("B", a);
    map->LeaveLocation();  // not in a location yet: nothing
    EXPECT_TRUE(Journal().empty());
    map->Update(2.0f);
    map->EnterLocation();
    EXPECT_TRUE(map->IsInLocation());
    EXPECT_FLOAT_EQ(map->GetTimeInLocation(), 0.0f);
    map->LeaveLocation();
    EXPECT_FALSE(map->IsInLocation());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update A 2.000000", "update B 2.000000", "heard Listener",
                                                   "enter A", "enter B", "leave A", "leave B"}));
}

}  // namespace
}  // namespace scenetest
