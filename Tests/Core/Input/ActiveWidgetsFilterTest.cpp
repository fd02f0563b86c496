// The active widgets filter over widgets of a hierarchy loaded from a map
// file, and the hit test that asks it.

#include "Tests/Core/Input/InputSceneSupport.h"
#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/ActiveWidgetsFilter.h"

#include <gtest/gtest.h>

#include <functional>

namespace zk {
namespace {

class ActiveWidgetsFilterTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(scene.loaded);
        left = scene.Widget("Left");
        middle = scene.Widget("Middle");
        panel = scene.Widget("Panel");
        ASSERT_TRUE(left && middle && panel);
    }

    inputtest::LoadedScene scene;
    std::shared_ptr<CWidget> left, middle, panel;
};

TEST_F(ActiveWidgetsFilterTest, TableOfFilters) {
    using Setup = std::function<void(CActiveWidgetsFilter&, ActiveWidgetsFilterTest&)>;
    struct Case {
        const char* name;
        Setup setup;
        bool left, middle, panel;
        const char* filterName;
    } cases[] = {
        {"noFilter", [](CActiveWidgetsFilter&, ActiveWidgetsFilterTest&) {}, true, true, true, "NO FILTER"},
        {"onlyActiveWidgetsLetsEverythingThrough",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) { f.AddActiveWidget(t.left, FilterMinigame); }, true,
         true, true, "MINIGAME"},
        {"exclusiveByBlockedBase",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) {
             f.AddBlockedClass("CWidget", FilterTutorial);
             f.AddActiveWidget(t.middle, FilterTutorial);
         },
         false, true, false, "TUTORIAL"},
        {"activeDerivedClassUnderBlockedBase",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest&) {
             f.AddBlockedClass("CWidget", FilterDialog);
             f.AddActiveClass("CDialog", FilterDialog);
         },
         false, false, true, "DIALOG"},
        {"blockedDerivedClassUnderActiveBase",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest&) {
             f.AddActiveClass("CWidget", FilterCutscene);
             f.AddBlockedClass("CDialog", FilterCutscene);
         },
         true, true, false, "CUTSCENE"},
        {"classBothActiveAndBlockedIsActive",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest&) {
             f.AddBlockedClass("CWidget", FilterEvidence);
             f.AddActiveClass("CWidget", FilterEvidence);
         },
         true, true, true, "EVIDENCE"},
        {"highestKindDecides",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) {
             f.AddBlockedClass("CWidget", FilterInvItem);
             f.AddActiveWidget(t.left, FilterInvItem);
             f.AddBlockedClass("CWidget", FilterTutorial);
             f.AddActiveWidget(t.middle, FilterTutorial);
         },
         false, true, false, "TUTORIAL"},
        {"clearedTopFilterHandsBackToTheLowerOne",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) {
             f.AddBlockedClass("CWidget", FilterInvItem);
             f.AddActiveWidget(t.left, FilterInvItem);
             f.AddBlockedClass("CWidget", FilterTutorial);
             f.AddActiveWidget(t.middle, FilterTutorial);
             f.ClearFilter(FilterTutorial);
         },
         true, false, false, "INV_ITEM"},
        {"forceNoFilter",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest&) {
             f.AddBlockedClass("CWidget", FilterDialog);
             f.SetForceNoFilter(true);
         },
         true, true, true, "DIALOG"},
        {"ignoredEvenWithForceNoFilter",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) {
             f.SetForceNoFilter(true);
             f.AddIgnoredWidget(t.panel);
             f.AddIgnoredWidget(t.panel);
         },
         true, true, false, "NO FILTER"},
        {"removedIgnoredWidgetIsBack",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) {
             f.AddIgnoredWidget(t.panel);
             f.AddIgnoredWidget(t.panel);
             f.RemoveIgnoredWidget(t.panel);
         },
         true, true, true, "NO FILTER"},
        {"unnamedKind", [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest&) { f.AddBlockedClass("CDialog", 4); },
         true, true, false, "UNKNOWN"},
        {"clearAllKeepsIgnored",
         [](CActiveWidgetsFilter& f, ActiveWidgetsFilterTest& t) {
             f.AddBlockedClass("CWidget", FilterDialog);
             f.AddIgnoredWidget(t.left);
             f.ClearAllFilters();
         },
         false, true, true, "NO FILTER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CActiveWidgetsFilter filter;
        c.setup(filter, *this);
        EXPECT_EQ(filter.IsWidgetActive(left), c.left);
        EXPECT_EQ(filter.IsWidgetActive(middle), c.middle);
        EXPECT_EQ(filter.IsWidgetActive(panel), c.panel);
        EXPECT_EQ(filter.GetActiveFilterName(), c.filterName);
        EXPECT_FALSE(filter.IsWidgetActive(nullptr));
    }
}

TEST_F(ActiveWidgetsFilterTest, NamesOfKinds) {
    const char* names[] = {"EVIDENCE", "MINIGAME",         "HO_PUNISH",   "INV_ITEM",  "UNKNOWN",  "MATCHMANY",
                           "CUTSCENE", "CURSOR_ANIMATION", "SUDDEN_ZOOM", "MAPSWITCH", "TUTORIAL", "DIALOG"};
    for (int kind = 0; kind < 12; ++kind) EXPECT_EQ(CActiveWidgetsFilter::GetFilterName(kind), names[kind]);
    EXPECT_EQ(CActiveWidgetsFilter::GetFilterName(12), "UNKNOWN");
    EXPECT_EQ(CActiveWidgetsFilter::GetFilterName(-1), "UNKNOWN");
}

TEST_F(ActiveWidgetsFilterTest, GestureKindsNarrowUnlessExcepted) {
    CActiveWidgetsFilter filter;
    std::set<int> kinds = {0, 1, 2};
    filter.FilterGestures(left, kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    filter.SetGestureKinds({0}, FilterTutorial);
    filter.FilterGestures(left, kinds);
    EXPECT_EQ(kinds, (std::set<int>{0}));
    kinds = {0, 1, 2};
    filter.AddGestureException(middle, FilterTutorial);
    filter.FilterGestures(middle, kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    // Gesture kinds alone make an empty filter: it goes as soon as the
    // active filter is consulted, and stops narrowing.
    EXPECT_EQ(filter.GetFilterCount(), 1u);
    EXPECT_EQ(filter.GetActiveFilterName(), "NO FILTER");
    EXPECT_EQ(filter.GetFilterCount(), 0u);
    filter.FilterGestures(left, kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    filter.AddGestureException(nullptr, FilterTutorial);  // refused, no crash
}

TEST_F(ActiveWidgetsFilterTest, EmptyLowerFiltersWaitBelowTheActiveOne) {
    CActiveWidgetsFilter filter;
    filter.SetGestureKinds({1}, FilterMinigame);
    filter.AddBlockedClass("CWidget", FilterDialog);
    EXPECT_EQ(filter.GetActiveFilterName(), "DIALOG");
    EXPECT_EQ(filter.GetFilterCount(), 2u);
    filter.ClearFilter(FilterDialog);
    EXPECT_EQ(filter.GetFilterCount(), 2u);  // stays until found empty at the end
    EXPECT_EQ(filter.GetActiveFilterName(), "NO FILTER");
    EXPECT_EQ(filter.GetFilterCount(), 0u);
}

TEST_F(ActiveWidgetsFilterTest, TheHitTestAsksTheInputObjectsFilter) {
    inputtest::ScopedInput input;
    EXPECT_EQ(scene.hierarchy->GetWidgetAt({150, 50}, false), std::static_pointer_cast<IHierarchyObject>(middle));
    IActiveWidgetsFilter* filter = input->GetWidgetsInputManager()->GetActiveWidgetsFilter();
    filter->AddBlockedClass("CWidget", FilterTutorial);
    filter->AddActiveWidget(left, FilterTutorial);
    EXPECT_EQ(scene.hierarchy->GetWidgetAt({150, 50}, false), nullptr);
    EXPECT_EQ(scene.hierarchy->GetWidgetAt({50, 50}, false), std::static_pointer_cast<IHierarchyObject>(left));
    filter->ClearFilter(FilterTutorial);
    EXPECT_EQ(scene.hierarchy->GetWidgetAt({150, 50}, false), std::static_pointer_cast<IHierarchyObject>(middle));
}

}  // namespace
}  // namespace zk

namespace zk {
namespace {

// A fast-forward of a hierarchy forgets every press in progress but keeps
// the modifier keys.
TEST(InputHierarchyTest, FastForwardResetsInputKeepingModifiers) {
    inputtest::LoadedScene scene;
    ASSERT_TRUE(scene.loaded);
    inputtest::ScopedInput input;
    input->SetLowLevelInputSource(input.source);
    input.source->input->KeyDown(40, ModifierShift);
    input.source->input->MouseDown({5, 5}, 0, ModifierShift);
    input->ProcessQueuedEvents(scene.hierarchy);
    ASSERT_TRUE(input->IsKeyDown(40));
    ASSERT_TRUE(input->WasKeyPressed(1));
    scene.hierarchy->FastForward(0);
    EXPECT_FALSE(input->IsKeyDown(40));
    EXPECT_FALSE(input->WasKeyPressed(1));
    EXPECT_TRUE(input->IsShiftDown());
    EXPECT_EQ(input->GetWidgetsInputManager()->GetHierarchy(), scene.hierarchy);
}

}  // namespace
}  // namespace zk
