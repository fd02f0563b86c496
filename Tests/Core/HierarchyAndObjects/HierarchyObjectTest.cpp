// Scene objects: their links and child lists, look-ups (among many siblings
// too), child groups, the depth-first iterator and the child walk of the
// update.

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/EditorRecorder.h"
#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"

#include <gtest/gtest.h>

namespace scenetest {
namespace {

std::vector<std::string> Listed(const std::shared_ptr<IHierarchyObjectCollection>& collection) {
    std::vector<std::string> names;
    for (int i = 0; i < collection->GetCount(); ++i) names.push_back(collection->GetObject(i)->GetName());
    return names;
}

std::vector<std::string> Walk(const HierarchyObjectPtr& root) {
    std::vector<std::string> names;
    for (CHierarchyObjectIterator it(root); HierarchyObjectPtr object = it.GetCurrent(); it.Next())
        names.push_back(object->GetName());
    return names;
}

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map1");
    }
    void TearDown() override { map->Finalize(); }
    HierarchyObjectPtr Make(const std::string& name, const HierarchyObjectPtr& parent,
                            const std::string& className = "CTestLamp") {
        return map->CreateObject(className, name, parent);
    }
    CHierarchyObject* Raw(const HierarchyObjectPtr& object) { return CHierarchyObject::From(object); }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(SceneObjectTest, NewObjectHasNoLinks) {
    std::shared_ptr<CRttiClass> made;
    CTestLamp::GetStaticTypeInfo()->CreateInstance(made, NewGuid(), "");
    auto lamp = std::static_pointer_cast<CHierarchyObject>(made);
    EXPECT_EQ(lamp->GetName(), "");
    EXPECT_FALSE(lamp->GetParent());
    EXPECT_FALSE(lamp->GetHierarchy());
    EXPECT_EQ(lamp->GetChildCount(), 0u);
    EXPECT_TRUE(lamp->IsVisible());
    EXPECT_TRUE(lamp->IsEnabled());
    EXPECT_FALSE(lamp->IsInitialized());
    EXPECT_FALSE(lamp->IsEditorMode());
    EXPECT_FALSE(lamp->IsHierarchyLocked());
    EXPECT_EQ(lamp->GetBaseColor(), (color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(lamp->CreateChild("CTestLamp", "Child"));
    EXPECT_EQ(lamp->GetIndexInParent(lamp), -1);
    // The plain setter takes any text.
    lamp->SetName("Any name, even a sibling's");
    EXPECT_EQ(lamp->GetName(), "Any name, even a sibling's");
    // Editor mode comes from the hierarchy.
    std::shared_ptr<CHierarchy> editor = MakeHierarchy("Editor", true);
    EXPECT_TRUE(CHierarchyObject::From(editor->CreateObject("CTestLamp", "L", nullptr))->IsEditorMode());
    editor->Finalize();
}

TEST_F(SceneObjectTest, ChildLookUps) {
    HierarchyObjectPtr room = Make("Room", nullptr);
    HierarchyObjectPtr first = Make("Door", room);
    HierarchyObjectPtr lower = Make("door", room);
    HierarchyObjectPtr second = Make("Other", room);
    CHierarchyObject::From(second)->SetName("Door");  // same name, set without checks
    EXPECT_EQ(room->FindChild("Door"), first);
    EXPECT_EQ(room->FindChild("door"), lower);
    EXPECT_FALSE(room->FindChild("DOOR"));
    EXPECT_EQ(room->GetChildIndex(second), 2);
    EXPECT_EQ(room->GetChildIndex(room), -1);
    EXPECT_EQ(room->GetChild(1), lower);
    EXPECT_FALSE(room->GetChild(3));  // out of range: empty, not a crash
    EXPECT_EQ(Raw(room)->GetIndexInParent(room), 0);
    EXPECT_EQ(Raw(map->GetRoot())->GetIndexInParent(map->GetRoot()), 0);
    EXPECT_EQ(Raw(map->GetRoot())->GetIndexInParent(room), -1);
    EXPECT_EQ(first->GetPath(), "Map1.Room.Door");
    EXPECT_TRUE(first->IsChildOf(room));
    EXPECT_FALSE(first->IsChildOf(map->GetRoot()));
    EXPECT_TRUE(first->IsDescendantOf(map->GetRoot()));
    EXPECT_FALSE(first->IsDescendantOf(first));
    EXPECT_FALSE(map->GetRoot()->IsDescendantOf(first));
    EXPECT_TRUE(CHierarchyObject::HasChildNamed(room, "door"));
    EXPECT_FALSE(CHierarchyObject::HasChildNamed(nullptr, "door"));
}

TEST_F(SceneObjectTest, AncestorsAndCollectionsByClass) {
    HierarchyObjectPtr outer = Make("Outer", nullptr, "CTestShade");
    HierarchyObjectPtr lamp = Make("Lamp", outer);
    HierarchyObjectPtr inner = Make("Inner", lamp, "CTestShade");
    Make("Bulb", inner);
    HierarchyObjectPtr deepest = Make("Deepest", inner, "CTestShade");
    const ClassTypeInfoPtr shades = CTestShade::GetStaticTypeInfo();
    EXPECT_EQ(inner->FindAncestor(shades), outer);  // the object itself does not count
    EXPECT_EQ(deepest->FindAncestor(shades), inner);
    EXPECT_FALSE(outer->FindAncestor(shades));
    EXPECT_FALSE(deepest->FindAncestor(nullptr));
    EXPECT_EQ(Listed(outer->CollectChildren(shades)), (std::vector<std::string>{"Outer", "Inner", "Deepest"}));
    EXPECT_EQ(Listed(lamp->CollectChildren(CTestLamp::GetStaticTypeInfo())),
              (std::vector<std::string>{"Lamp", "Bulb"}));
    EXPECT_FALSE(outer->CollectChildren(nullptr));
    std::vector<std::shared_ptr<CVisibleObject>> visible;
    Raw(outer)->CollectDescendants(visible);
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible[2]->GetName(), "Deepest");
}

TEST_F(SceneObjectTest, ChildGroupsListContainerChildrenThenPrefixedSiblings) {
    HierarchyObjectPtr owner = Make("Owner", nullptr);
    HierarchyObjectPtr container = Make("OnClick", owner);
    Make("A", container, "CTestAction");
    Make("B", container, "CTestCondition");
    Make("OnClick_2", owner, "CTestAction");
    Make("OnClickX", owner, "CTestAction");
    Make("Other", owner);
    Make("xOnClick_3", owner, "CTestAction");
    const auto field = CTestLamp::GetStaticTypeInfo()->FindField("Events.OnClick");
    ASSERT_TRUE(field);
    EXPECT_EQ(Listed(CollectFieldObjects(owner, field)), (std::vector<std::string>{"A", "B", "OnClick_2"}));
    EXPECT_EQ(Listed(CollectFieldObjectsOfClass(owner, field, CTestAction::GetStaticTypeInfo())),
              (std::vector<std::string>{"A", "OnClick_2"}));
    EXPECT_EQ(Listed(CollectFieldObjectsOfClass(owner, field, nullptr)),
              (std::vector<std::string>{"A", "B", "OnClick_2"}));
    EXPECT_EQ(CollectFieldObjects(owner, nullptr)->GetCount(), 0);
    EXPECT_EQ(CollectFieldObjects(nullptr, field)->GetCount(), 0);
    // The collection holds its objects.
    auto held = CollectFieldObjects(owner, field);
    map->DestroyObject(container);
    ASSERT_EQ(held->GetCount(), 3);
    EXPECT_EQ(held->GetObject(0)->GetName(), "A");
    EXPECT_FALSE(held->GetObject(3));
}

TEST_F(SceneObjectTest, IteratorWalksPreOrderAndSkipsDeadSubtrees) {
    HierarchyObjectPtr single = Make("Single", nullptr);
    EXPECT_EQ(Walk(single), std::vector<std::string>{"Single"});
    HierarchyObjectPtr a = Make("A", nullptr);
    HierarchyObjectPtr b = Make("B", a);
    Make("C", b);
    Make("D", a);
    EXPECT_EQ(Walk(map->GetRoot()), (std::vector<std::string>{"Map1", "Single", "A", "B", "C", "D"}));

    // B is destroyed while its child is pending: neither is visited.
    std::vector<std::string> visited;
    for (CHierarchyObjectIterator it(a); HierarchyObjectPtr object = it.GetCurrent(); it.Next()) {
        visited.push_back(object->GetName());
        if (object == a) {
            HierarchyObjectPtr doomed = b;
            b.reset();
            map->DestroyObject(doomed);
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "D"}));
    CHierarchyObjectIterator empty{HierarchyObjectPtr()};
    EXPECT_FALSE(empty.GetCurrent());
}

TEST_F(SceneObjectTest, ChildrenAddedDuringTheUpdateWaitRemovedOnesStillUpdate) {
    HierarchyObjectPtr parent = Make("P", nullptr);
    HierarchyObjectPtr first = Make("First", parent);
    HierarchyObjectPtr second = Make("Second", parent);
    HierarchyObjectPtr third = Make("Third", parent);
    As<CTestLamp>(first)->onUpdate = [&] {
        map->CreateObject("CTestLamp", "Late", parent);
        // Removed from the list (not destroyed) before its turn.
        CHierarchyObject::From(parent)->RemChild(third);
        CHierarchyObject::From(parent)->RemChild(second);
    };
    map->Update(1.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update P 1.000000", "update First 1.000000",
                                                   "update Second 1.000000", "update Third 1.000000"}));
    As<CTestLamp>(first)->onUpdate = nullptr;
    Journal().clear();
    map->Update(1.0f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"update P 1.000000", "update First 1.000000", "update Late 1.000000"}));
}

TEST_F(SceneObjectTest, ChildDestroyedOutsideTheOwnUpdateIsPassedOver) {
    // Another hierarchy's update destroys a child of this tree while this
    // tree walks it: the walk must not reach the freed object.
    std::shared_ptr<CHierarchy> other = MakeHierarchy("Other");
    HierarchyObjectPtr driver = other->CreateObject("CTestLamp", "Driver", nullptr);
    HierarchyObjectPtr parent = Make("P", nullptr);
    HierarchyObjectPtr first = Make("First", parent);
    Make("Victim", parent);
    As<CTestLamp>(first)->onUpdate = [&] { other->Update(0.25f); };
    As<CTestLamp>(driver)->onUpdate = [&] {
        HierarchyObjectPtr victim = parent->FindChild("Victim");
        map->DoDestroyObject(victim, true, false);
    };
    map->Update(1.0f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"update P 1.000000", "update First 1.000000", "update Driver 0.250000"}));
    EXPECT_EQ(parent->GetChildCount(), 1u);
    other->Finalize();
}

TEST_F(SceneObjectTest, ObjectsClearedDuringAnUpdateLiveUntilTheWalkEnds) {
    // Only the hierarchy holds these objects: clearing it from inside an
    // update must not free the updating one (its update goes on after the
    // handler) nor let the walk reach the cleared sibling.
    HierarchyObjectPtr parent = Make("P", nullptr);
    std::weak_ptr<IHierarchyObject> lamp = Make("Lamp", parent);
    std::weak_ptr<IHierarchyObject> after = Make("After", parent);
    As<CTestLamp>(lamp.lock())->onUpdate = [this] { map->Clear(); };
    parent.reset();
    map->Update(1.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update P 1.000000", "update Lamp 1.000000"}));
    EXPECT_TRUE(lamp.expired());
    EXPECT_TRUE(after.expired());
    EXPECT_EQ(map->GetObjectCount(), 0u);
}

TEST_F(SceneObjectTest, UpdateReusesItsWalkRecords) {
    HierarchyObjectPtr a = Make("A", nullptr);
    HierarchyObjectPtr b = Make("B", a);
    Make("C", b);
    map->Update(0.1f);
    const size_t depth = map->GetChildIterationPoolSize();
    EXPECT_EQ(depth, 3u);  // root, A and B walk their children
    for (int i = 0; i < 5; ++i) map->Update(0.1f);
    EXPECT_EQ(map->GetChildIterationPoolSize(), depth);
}

TEST_F(SceneObjectTest, RenameKeepsSiblingNamesUnique) {
    ScopedEditor editor;
    HierarchyObjectPtr room = Make("Room", nullptr);
    HierarchyObjectPtr door = Make("Door", room);
    Make("Window", room);
    editor->events.clear();
    EXPECT_TRUE(door->Rename("Door"));
    EXPECT_TRUE(editor->events.empty());
    EXPECT_FALSE(door->Rename("Window"));
    EXPECT_EQ(door->GetName(), "Door");
    EXPECT_TRUE(door->Rename("Gate"));
    EXPECT_EQ(door->GetName(), "Gate");
    EXPECT_EQ(editor->events, std::vector<std::string>{"renamed Gate"});
    // A top object is checked against the hierarchy's paths.
    HierarchyObjectPtr root = map->GetRoot();
    EXPECT_FALSE(root->Rename("Room"));
}

// The first child of the name in list order, as a walk finds it.
CHierarchyObject* WalkedChild(const HierarchyObjectPtr& parent, const std::string& name) {
    for (CHierarchyObject* child : CHierarchyObject::From(parent)->GetChildren())
        if (child->GetName() == name) return child;
    return nullptr;
}

TEST_F(SceneObjectTest, LookUpsAmongManySiblingsFollowEveryChangeOfTheList) {
    HierarchyObjectPtr room = Make("Room", nullptr);
    HierarchyObjectPtr shelf = Make("Shelf", nullptr);
    std::vector<HierarchyObjectPtr> items;
    for (int i = 0; i < 100; ++i) items.push_back(Make("Item_" + std::to_string(i), room));
    ASSERT_EQ(room->FindChild("Item_50"), items[50]);
    EXPECT_FALSE(room->FindChild("Item_100"));

    // The name check of a new child: the next free number after the taken ones.
    HierarchyObjectPtr extra = Make("Item_7", room);
    EXPECT_EQ(extra->GetName(), "Item_100");
    EXPECT_EQ(room->FindChild("Item_100"), extra);

    EXPECT_TRUE(items[3]->Rename("Moved"));
    EXPECT_FALSE(items[4]->Rename("Item_5"));
    Raw(items[6])->SetName("Plain");
    map->DestroyObject(items[10]);
    ASSERT_TRUE(map->MoveObjectInHierarchy(items[20], shelf));
    // Two children of one name: the first in the list answers, and the other
    // once the first has gone.
    Raw(items[31])->SetName("Item_30");
    EXPECT_EQ(room->FindChild("Item_30"), items[30]);
    map->DestroyObject(items[30]);
    EXPECT_EQ(room->FindChild("Item_30"), items[31]);

    const char* asked[] = {"Item_3",  "Moved",   "Item_4",  "Item_5",  "Item_6",   "Plain",  "Item_10",
                           "Item_20", "Item_30", "Item_31", "Item_99", "Item_100", "Nothing"};
    for (const char* name : asked) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Raw(room->FindChild(name)), WalkedChild(room, name));
    }
    EXPECT_EQ(room->FindChild("Moved"), items[3]);
    EXPECT_EQ(room->FindChild("Plain"), items[6]);
    EXPECT_FALSE(room->FindChild("Item_10"));
    EXPECT_FALSE(room->FindChild("Item_20"));
    EXPECT_EQ(shelf->FindChild("Item_20"), items[20]);
}

TEST_F(SceneObjectTest, MovingChildrenUpAndDown) {
    ScopedEditor editor;
    HierarchyObjectPtr p = Make("P", nullptr);
    HierarchyObjectPtr a = Make("A", p);
    HierarchyObjectPtr b = Make("B", p);
    HierarchyObjectPtr c = Make("C", p);
    editor->events.clear();
    EXPECT_FALSE(a->MoveUp());
    EXPECT_FALSE(c->MoveDown());
    EXPECT_FALSE(Raw(p)->MoveChildUp(p));
    EXPECT_TRUE(c->MoveUp());    // A C B
    EXPECT_TRUE(a->MoveDown());  // C A B
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), a);
    EXPECT_EQ(p->GetChild(2), b);
    EXPECT_EQ(editor->events, (std::vector<std::string>{"up C", "down A"}));
    EXPECT_FALSE(map->GetRoot()->MoveUp());  // no parent
}

TEST_F(SceneObjectTest, TreeOrder) {
    HierarchyObjectPtr p = Make("P", nullptr);
    HierarchyObjectPtr a = Make("A", p);
    HierarchyObjectPtr b = Make("B", p);
    HierarchyObjectPtr bChild = Make("BChild", b);
    HierarchyObjectPtr aChild = Make("AChild", a);
    struct Case {
        HierarchyObjectPtr self;
        HierarchyObjectPtr other;
        bool after;
    };
    const std::vector<Case> cases = {
        {a, p, true},           {p, a, false},           {b, a, true},  {a, b, false},       {bChild, a, true},
        {bChild, aChild, true}, {aChild, bChild, false}, {a, a, false}, {a, nullptr, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Raw(cases[i].self)->IsAfterInTreeOrder(cases[i].other), cases[i].after) << "case " << i;
    std::shared_ptr<CHierarchy> other = MakeHierarchy("Other");
    EXPECT_FALSE(Raw(a)->IsAfterInTreeOrder(other->CreateObject("CTestLamp", "X", nullptr)));
    other->Finalize();
}

TEST_F(SceneObjectTest, UninitializeLeavesNoLinks) {
    HierarchyObjectPtr p = Make("P", nullptr);
    HierarchyObjectPtr child = Make("Child", p);
    Raw(p)->Uninitialize();
    EXPECT_FALSE(p->GetParent());
    EXPECT_FALSE(p->GetHierarchy());
    EXPECT_EQ(p->GetChildCount(), 0u);
    EXPECT_FALSE(p->IsInitialized());
    // Its children went through the hierarchy.
    EXPECT_FALSE(child->IsInitialized());
    EXPECT_FALSE(map->FindObjectByGuid(*child->GetGuid()));
}

TEST_F(SceneObjectTest, LeastBusyObjectsAreSelectedWithTies) {
    struct Case {
        std::vector<float> busy;  // below 0: not busy; 99: destroyed before the choice
        std::vector<std::string> chosen;
    };
    const std::vector<Case> cases = {
        {{-1.0f, -1.0f}, {}},
        {{2.0f, 0.5f, 1.0f}, {"O1"}},
        {{0.0f, -1.0f, 0.0f}, {"O0", "O2"}},
        {{99.0f, 3.0f}, {"O1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::weak_ptr<IHierarchyObject>> objects;
        for (size_t i = 0; i < c.busy.size(); ++i) {
            HierarchyObjectPtr made = Make("O" + std::to_string(i), nullptr);
            As<CTestLamp>(made)->busyFor = c.busy[i];
            objects.push_back(made);
            if (c.busy[i] == 99.0f) map->DestroyObject(made);
        }
        std::vector<std::weak_ptr<IHierarchyObject>> out{objects.front()};
        EXPECT_EQ(CHierarchyObject::SelectLeastBusy(objects, out), !c.chosen.empty());
        std::vector<std::string> names;
        for (const auto& weak : out) names.push_back(weak.lock()->GetName());
        EXPECT_EQ(names, c.chosen);
        map->Clear();
    }
}

TEST_F(SceneObjectTest, ProjectComesFromTheHierarchy) {
    HierarchyObjectPtr lamp = Make("Lamp", nullptr);
    EXPECT_FALSE(Raw(lamp)->GetProject());
    std::shared_ptr<CHierarchy> projectTree = MakeHierarchy("Project");
    HierarchyObjectPtr project = projectTree->GetRoot();
    map->SetProject(project);
    EXPECT_EQ(Raw(lamp)->GetProject(), project);
    projectTree->Finalize();
    project.reset();
    EXPECT_FALSE(Raw(lamp)->GetProject());  // held weakly
}

TEST_F(SceneObjectTest, FirstEnterFollowsTheRoot) {
    HierarchyObjectPtr lamp = Make("Lamp", nullptr);
    EXPECT_TRUE(Raw(lamp)->IsFirstEnter());
    map->EnterLocation();
    EXPECT_TRUE(Raw(lamp)->IsFirstEnter());
    map->LeaveLocation();
    map->EnterLocation();
    EXPECT_FALSE(Raw(lamp)->IsFirstEnter());
}

}  // namespace
}  // namespace scenetest
