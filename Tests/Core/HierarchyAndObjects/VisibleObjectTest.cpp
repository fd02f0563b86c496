// Visibility with its events and hooks, the root's location events, the
// binder, and the registered scene classes.

#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"

#include <gtest/gtest.h>

namespace scenetest {
namespace {

using zk::TestSupport::LogCapture;

class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map1");
    }
    void TearDown() override { map->Finalize(); }
    std::shared_ptr<CVisibleObject> Shade(const std::string& name, const HierarchyObjectPtr& parent) {
        return As<CVisibleObject>(map->CreateObject("CTestShade", name, parent));
    }
    void Listen(const std::shared_ptr<CRttiClass>& source, const std::string& trigger, const std::string& name) {
        HierarchyObjectPtr listener = map->CreateObject("CTestListener", name, nullptr);
        ASSERT_TRUE(source->ConnectTriggerTo(trigger, std::static_pointer_cast<CRttiClass>(listener), "Hear"));
    }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(VisibilityTest, HideAndShowRunTheHooksBeforeTheirEvents) {
    auto parent = Shade("Parent", nullptr);
    HierarchyObjectPtr plain = map->CreateObject("CTestLamp", "Plain", parent);
    auto child = Shade("Child", plain);
    Listen(parent, "OnShow", "Shown");
    Listen(parent, "OnHide", "Hidden");
    Journal().clear();

    parent->Show();  // already shown: nothing
    EXPECT_TRUE(Journal().empty());
    parent->Hide();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook Parent", "hook Parent", "hook Child", "heard Hidden"}));
    EXPECT_FALSE(child->IsVisible());  // through the plain object in between
    EXPECT_TRUE(child->IsVisibleLocal());
    Journal().clear();
    parent->Hide();
    EXPECT_TRUE(Journal().empty());
    parent->Show();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook Parent", "hook Parent", "hook Child", "heard Shown"}));
    EXPECT_TRUE(child->IsVisible());
}

TEST_F(VisibilityTest, SetVisibleNotifiesOnlyRealChangesAndFiresNoEvent) {
    auto shade = Shade("Shade", nullptr);
    Listen(shade, "OnShow", "Shown");
    Listen(shade, "OnHide", "Hidden");
    Journal().clear();
    shade->SetVisible(true);
    EXPECT_TRUE(Journal().empty());
    shade->SetVisible(false);
    shade->SetVisible(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook Shade", "hook Shade", "hook Shade", "hook Shade"}));
    // Show through reflection (the form a trigger connection calls).
    shade->SetVisible(false);
    Journal().clear();
    SEventCallInfo info;
    shade->Show(info);
    EXPECT_EQ(Journal().back(), "heard Shown");
}

TEST_F(VisibilityTest, InheritedVisibility) {
    struct Case {
        bool top;
        bool middle;
        bool bottom;
        bool expected;
    };
    const std::vector<Case> cases = {
        {true, true, true, true},   {false, true, true, false},  {true, false, true, false},
        {true, true, false, false}, {false, false, true, false},
    };
    for (const Case& c : cases) {
        auto top = Shade("Top", nullptr);
        HierarchyObjectPtr gap = map->CreateObject("CTestLamp", "Gap", top);
        auto middle = Shade("Middle", gap);
        auto bottom = Shade("Bottom", middle);
        top->SetVisible(c.top);
        middle->SetVisible(c.middle);
        bottom->SetVisible(c.bottom);
        EXPECT_EQ(bottom->IsVisible(), c.expected);
        EXPECT_EQ(bottom->IsVisibleLocal(), c.bottom);
        map->DestroyObject(top);
    }
    // Without a visible ancestor only the own flag counts.
    auto alone = Shade("Alone", nullptr);
    EXPECT_TRUE(alone->IsVisible());
    alone->SetVisible(false);
    EXPECT_FALSE(alone->IsVisible());
}

TEST_F(VisibilityTest, NewParentAndLoadRunTheHook) {
    auto shade = Shade("Shade", nullptr);
    EXPECT_EQ(Journal(), std::vector<std::string>{"hook Shade"});  // attached under the root
    Journal().clear();
    shade->OnLoad();
    shade->OnParentMoved(nullptr, 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hook Shade", "hook Shade"}));
}

TEST_F(VisibilityTest, RootEntriesAndFlags) {
    auto root = As<CHierarchyRoot>(map->GetRoot());
    ASSERT_TRUE(root);
    Listen(root, "OnEnterLocation", "Enter");
    Listen(root, "OnFirstEnterLocation", "First");
    Listen(root, "OnLeaveLocation", "Leave");
    Journal().clear();
    EXPECT_TRUE(root->IsFirstEnterSet());
    EXPECT_FALSE(root->IsFirstEnterPassed());
    std::vector<bool> firstEnter;
    for (int i = 0; i < 3; ++i) {
        root->EnterLocation();
        firstEnter.push_back(root->IsFirstEnterSet());
        root->LeaveLocation();
    }
    EXPECT_EQ(firstEnter, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(root->IsFirstEnterPassed());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"heard Enter", "heard First", "heard Leave", "heard Enter",
                                                   "heard Leave", "heard Enter", "heard Leave"}));
    // Both flags are reflected fields.
    EXPECT_TRUE(CHierarchyRoot::GetStaticTypeInfo()->FindField("FirstEnter"));
    EXPECT_TRUE(CHierarchyRoot::GetStaticTypeInfo()->FindField("FirstEnterPassed"));
}

TEST_F(VisibilityTest, RootNameAndParent) {
    HierarchyObjectPtr root = map->GetRoot();
    EXPECT_EQ(root->GetName(), "Map1");
    map->SetName("Renamed");
    EXPECT_EQ(root->GetName(), "Renamed");
    map->SetName("");
    CHierarchyObject::From(root)->SetName("Own");
    EXPECT_EQ(root->GetName(), "Own");
    LogCapture log;
    HierarchyObjectPtr other = map->CreateObject("CTestLamp", "Other", nullptr);
    CHierarchyObject::From(root)->SetParent(other);
    EXPECT_TRUE(log.Has('e', "Root can't have parent!"));
    EXPECT_EQ(root->GetParent(), other);  // stored all the same
    CHierarchyObject::From(root)->SetParent(nullptr);
}

TEST_F(VisibilityTest, BinderForwardsToItsHierarchy) {
    auto binder = As<CHierarchyBinder>(map->CreateObject("CHierarchyBinder", "Binder", nullptr));
    ASSERT_TRUE(binder);
    map->CreateObject("CTestLamp", "Own", binder);
    // Nothing bound: enter and leave are ignored, only its own child updates.
    binder->EnterLocation();
    binder->LeaveLocation();
    map->Update(0.5f);
    EXPECT_EQ(Journal(), std::vector<std::string>{"update Own 0.500000"});

    std::shared_ptr<CHierarchy> bound = MakeHierarchy("Bound");
    bound->CreateObject("CTestLamp", "Inner", nullptr);
    binder->Bind(bound);
    EXPECT_EQ(binder->GetBoundHierarchy(), bound);
    Journal().clear();
    map->Update(0.5f);
    binder->SetFrozen(true);
    map->Update(0.5f);
    binder->SetFrozen(false);
    map->Update(0.25f);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"update Own 0.500000", "update Inner 0.500000", "update Own 0.500000",
                                        "update Inner 0.000000", "update Own 0.250000", "update Inner 0.250000"}));
    Journal().clear();
    binder->EnterLocation();
    EXPECT_TRUE(bound->IsInLocation());
    EXPECT_EQ(Journal(), std::vector<std::string>{"enter Inner"});
    binder->LeaveLocation();
    EXPECT_FALSE(bound->IsInLocation());

    // Releasing another hierarchy keeps the bound one; destroying the binder
    // lets it go.
    std::shared_ptr<CHierarchy> stranger = MakeHierarchy("Stranger");
    binder->ReleaseHierarchy(stranger);
    EXPECT_EQ(binder->GetBoundHierarchy(), bound);
    map->DestroyObject(binder);
    EXPECT_FALSE(binder->GetBoundHierarchy());
    bound->Finalize();
    stranger->Finalize();
}

TEST(SceneClasses, RegisteredWithTheirNamesAndFlags) {
    struct Case {
        ClassTypeInfoPtr type;
        std::string name;
        uint32_t flags;
        ClassTypeInfoPtr base;
    };
    const std::vector<Case> cases = {
        {CHierarchyObject::GetStaticTypeInfo(), "CHierarchyObject", 0, CRttiClass::GetStaticTypeInfo()},
        {CHierarchyRoot::GetStaticTypeInfo(), "CHierarchyRoot", 16, CHierarchyObject::GetStaticTypeInfo()},
        {CHierarchyBinder::GetStaticTypeInfo(), "CHierarchyBinder", 0, CHierarchyObject::GetStaticTypeInfo()},
        {CVisibleObject::GetStaticTypeInfo(), "CVisibleObject", 4, CHierarchyObject::GetStaticTypeInfo()},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.type);
        EXPECT_EQ(c.type->GetName(), c.name);
        EXPECT_EQ(c.type->GetClassFlags(), c.flags) << c.name;
        EXPECT_EQ(CRTTISystem::FindType(c.name, false), c.type);
        EXPECT_TRUE(c.type->IsKindOf(c.base.get())) << c.name;
    }
    auto scene = CHierarchyObject::GetStaticTypeInfo();
    EXPECT_TRUE(scene->FindFunction("GetChildCount", nullptr));
    EXPECT_TRUE(scene->FindFunction("FireActions", nullptr));
    auto timers = scene->FindField("Timers");
    ASSERT_TRUE(timers);
    EXPECT_TRUE(timers->HasFlags(0x80));
    auto visible = CVisibleObject::GetStaticTypeInfo()->FindField("Visible");
    ASSERT_TRUE(visible);
    EXPECT_EQ(visible, CVisibleObject::GetVisibleField());
    for (const char* method : {"SetVisible", "Show", "Hide", "IsVisible", "IsVisibleLocal"})
        EXPECT_TRUE(CVisibleObject::GetStaticTypeInfo()->FindFunction(method, nullptr)) << method;
}

}  // namespace
}  // namespace scenetest
