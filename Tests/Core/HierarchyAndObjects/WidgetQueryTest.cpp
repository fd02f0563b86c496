// The widget under the pointer: the topmost enabled widget, blockers,
// hidden and plain objects, forced searches and open dialogs.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"

#include <gtest/gtest.h>

#include <functional>

namespace servicetest {
namespace {

struct SQueryCase {
    const char* name;
    // Builds the scene under the root.
    std::function<void(const std::shared_ptr<CHierarchy>&, const HierarchyObjectPtr&)> build;
    vec2 point;
    bool force;
    const char* expected;  // the answered object's name, "" for none
};

using Hierarchy = std::shared_ptr<CHierarchy>;

// Two widgets overlapping on (25..50, 25..50): Back first, Front above it.
void Overlap(const Hierarchy& h, const HierarchyObjectPtr& root) {
    MakeButton(h, "Back", root, 0, 0, 50, 50);
    MakeButton(h, "Front", root, 25, 25, 50, 50);
}

std::shared_ptr<CServiceButton> Front(const Hierarchy& h) {
    return As<CServiceButton>(h->FindObjectByPath("Screen.Front"));
}

const SQueryCase kCases[] = {
    {"later sibling wins the overlap", Overlap, {30, 30}, false, "Front"},
    {"earlier sibling outside the overlap", Overlap, {10, 10}, false, "Back"},
    {"no widget at the point", Overlap, {90, 10}, false, ""},
    {"disabled widget in front blocks",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         Overlap(h, root);
         Front(h)->SetEnabled(false);
     },
     {30, 30},
     false,
     ""},
    {"disabled widget without input is passed over",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         Overlap(h, root);
         Front(h)->SetEnabled(false);
         Front(h)->SetNoInput(true);
     },
     {30, 30},
     false,
     "Back"},
    {"enabled widget without input lets the point through",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         Overlap(h, root);
         Front(h)->SetNoInput(true);
     },
     {30, 30},
     false,
     "Back"},
    {"hidden widget in front is transparent",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         Overlap(h, root);
         Front(h)->SetVisible(false);
     },
     {30, 30},
     false,
     "Back"},
    {"forced search answers a hidden widget",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         Overlap(h, root);
         Front(h)->SetVisible(false);
     },
     {30, 30},
     true,
     "Front"},
    {"plain 2D object passes to its widget child",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         auto plain = As<CHierarchyObject2D>(h->CreateObject("CHierarchyObject2D", "Plain", root));
         plain->SetWidth(100);
         plain->SetHeight(100);
         MakeButton(h, "Inner", plain, 10, 10, 20, 20);
     },
     {15, 15},
     false,
     "Inner"},
    {"plain 2D object without a child at the point",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         auto plain = As<CHierarchyObject2D>(h->CreateObject("CHierarchyObject2D", "Plain", root));
         plain->SetWidth(100);
         plain->SetHeight(100);
         MakeButton(h, "Inner", plain, 10, 10, 20, 20);
     },
     {80, 80},
     false,
     ""},
    {"disabled cover blocks its own children and what lies behind",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         MakeButton(h, "Behind", root, 0, 0, 100, 100);
         auto cover = MakeButton(h, "Cover", root, 0, 0, 100, 100);
         cover->SetEnabled(false);
         MakeButton(h, "Unreached", cover, 0, 0, 100, 100);
     },
     {50, 50},
     false,
     ""},
    {"open dialog hides what lies outside it",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         MakeButton(h, "Outside", root, 60, 0, 40, 40);
         auto dialog = Make<CServiceDialog>(h, "Dialog", root);
         dialog->SetWidth(50);
         dialog->SetHeight(50);
         h->ShowDialog(dialog, 0.0f);
     },
     {70, 10},
     false,
     ""},
    {"open dialog passes to its own widgets",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         MakeButton(h, "Below", root, 0, 0, 50, 50);
         auto dialog = Make<CServiceDialog>(h, "Dialog", root);
         dialog->SetWidth(50);
         dialog->SetHeight(50);
         MakeButton(h, "Ok", dialog, 5, 5, 10, 10);
         h->ShowDialog(dialog, 0.0f);
     },
     {8, 8},
     false,
     "Ok"},
    {"disabled dialog catches the point on its own area",
     [](const Hierarchy& h, const HierarchyObjectPtr& root) {
         auto dialog = Make<CServiceDialog>(h, "Dialog", root);
         dialog->SetWidth(50);
         dialog->SetHeight(50);
         MakeButton(h, "Ok", dialog, 5, 5, 10, 10);
         h->ShowDialog(dialog, 0.0f);
         dialog->SetEnabled(false);
     },
     {8, 8},
     false,
     "Dialog"},
};

class WidgetQueryTest : public ::testing::TestWithParam<SQueryCase> {};

TEST_P(WidgetQueryTest, AnswersTheWidgetThatTakesThePoint) {
    const SQueryCase& c = GetParam();
    Hierarchy hierarchy = MakeHierarchy("Screen");
    HierarchyObjectPtr root = hierarchy->GetRoot();
    c.build(hierarchy, root);
    HierarchyObjectPtr found = hierarchy->GetWidgetAt(c.point, c.force);
    EXPECT_EQ(found ? found->GetName() : std::string(), std::string(c.expected)) << c.name;
    hierarchy->Finalize();
}

INSTANTIATE_TEST_SUITE_P(Cases, WidgetQueryTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SQueryCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(WidgetQuery, ABlockerStopsTheSearchAndSetsTheHitFlag) {
    Hierarchy hierarchy = MakeHierarchy("Screen");
    HierarchyObjectPtr root = hierarchy->GetRoot();
    Overlap(hierarchy, root);
    Front(hierarchy)->SetEnabled(false);
    bool hit = false;
    EXPECT_FALSE(CHierarchyObject::From(root)->FindObjectAt(vec2{30, 30}, false, hit));
    EXPECT_TRUE(hit);
    hit = true;
    EXPECT_FALSE(CHierarchyObject::From(root)->FindObjectAt(vec2{90, 90}, false, hit));
    EXPECT_FALSE(hit) << "a miss clears the flag";
    hierarchy->Finalize();
}

// A binder answers from the hierarchy it holds; an action is never hit.
TEST(WidgetQuery, BinderAsksItsHierarchyAndActionsAreNeverHit) {
    Hierarchy screen = MakeHierarchy("Screen");
    Hierarchy bound = MakeHierarchy("Bound");
    MakeButton(bound, "Far", bound->GetRoot(), 0, 0, 40, 40);
    auto binder = As<CHierarchyBinder>(screen->CreateObject("CHierarchyBinder", "Binder", screen->GetRoot()));
    ASSERT_TRUE(binder);
    bool hit = false;
    EXPECT_FALSE(binder->FindObjectAt(vec2{10, 10}, false, hit)) << "nothing bound";
    EXPECT_FALSE(hit);
    binder->Bind(bound);
    HierarchyObjectPtr found = binder->FindObjectAt(vec2{10, 10}, false, hit);
    ASSERT_TRUE(found);
    EXPECT_EQ(CHierarchyObject::From(found)->GetName(), "Far");
    EXPECT_TRUE(hit);
    hit = false;
    EXPECT_FALSE(binder->FindObjectAt(vec2{90, 90}, false, hit));
    EXPECT_FALSE(hit);

    auto action = As<CActionLogic>(screen->CreateObject("CActionLogic", "Act", screen->GetRoot()));
    ASSERT_TRUE(action);
    hit = true;
    EXPECT_FALSE(action->FindObjectAt(vec2{10, 10}, true, hit));
    EXPECT_FALSE(hit);
    binder->ReleaseHierarchy(bound);
    bound->Finalize();
    screen->Finalize();
}

}  // namespace
}  // namespace servicetest
