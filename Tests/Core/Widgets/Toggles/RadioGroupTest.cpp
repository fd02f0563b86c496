// The radio group: loading keeps only the first member saved "in" (the others
// go out with their events), selection compares the 16 identifier bytes of
// the members' identities, and only selection and checking are exclusive.

#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Toggles/ToggleTestClasses.h"
#include "Tests/Core/Widgets/Toggles/ToggleWorld.h"

#include <gtest/gtest.h>

namespace toggletest {
namespace {

using Names = std::vector<std::string>;

HierarchyObjectPtr AddGroup(CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
    HierarchyObjectPtr group = hierarchy.CreateObject(CRadioGroup::GetStaticTypeInfo(), "Group", scene);
    Place(group, {0, 0});
    EXPECT_TRUE(AddRecordAction(std::dynamic_pointer_cast<CHierarchyObject>(group), "OnSelectionChanged"));
    return group;
}

// Three members: the first two saved "in", the third (nested one level
// deeper, after them in collection order) "in" as well.
void BuildThreeIn(CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
    HierarchyObjectPtr group = AddGroup(hierarchy, scene);
    AddToggle(hierarchy, group, "First", {0, 0}, true);
    AddToggle(hierarchy, group, "Second", {150, 0}, true);
    HierarchyObjectPtr row = hierarchy.CreateObject("CWidget", "Row", group);
    AddToggle(hierarchy, row, "Third", {300, 0}, true);
}

TEST(TGRadioGroup, LoadingKeepsTheFirstMemberInAndPutsTheOthersOutWithTheirEvents) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load(BuildThreeIn));
    auto group = world.Find<CRadioGroup>("Group");
    auto first = world.Find<CToggleButton>("First");
    auto second = world.Find<CToggleButton>("Second");
    auto third = world.Find<CToggleButton>("Third");
    ASSERT_TRUE(group && first && second && third);
    EXPECT_EQ(world.hierarchy->GetRoot()->GetChildCount(), 7u) << "the scene and six ears";
    EXPECT_EQ(Journal(),
              (Names{"Second.OnButtonToggled", "Second.OnCheckboxToggled(false)", "action OnPressedOut_Second",
                     "Third.OnButtonToggled", "Third.OnCheckboxToggled(false)", "action OnPressedOut_Third"}));
    EXPECT_TRUE(first->IsToggled());
    EXPECT_FALSE(second->IsToggled());
    EXPECT_FALSE(third->IsToggled());
    EXPECT_FALSE(second->IsPressed());
    ASSERT_EQ(group->GetToggleButtons().size(), 3u);
    EXPECT_EQ(group->GetToggleButtons()[2], third) << "collected through the nested row";
    EXPECT_EQ(second->GetRadioGroup(), group);
    // The look follows: the member that is in shows its down image.
    ASSERT_TRUE(first->GetDownImage() && second->GetDownImage() && second->GetUpImage());
    EXPECT_TRUE(first->GetDownImage()->IsVisible());
    EXPECT_FALSE(first->GetUpImage()->IsVisible());
    EXPECT_TRUE(second->GetUpImage()->IsVisible());
    EXPECT_FALSE(second->GetDownImage()->IsVisible());
}

TEST(TGRadioGroup, ALaterMemberSavedAloneInStaysInSilently) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load([](CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
        HierarchyObjectPtr group = AddGroup(hierarchy, scene);
        AddToggle(hierarchy, group, "First", {0, 0}, false);
        AddToggle(hierarchy, group, "Second", {150, 0}, true);
    }));
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(world.Find<CToggleButton>("First")->IsToggled());
    EXPECT_TRUE(world.Find<CToggleButton>("Second")->IsToggled());
}

// A group of two members whose identities differ only in the tag word, and
// one of another identity that is in.
struct TagTwins {
    std::shared_ptr<CRadioGroup> group;
    std::shared_ptr<CToggleButton> twin, tagged, other;
};

TagTwins MakeTagTwins(ToggleWorld& world) {
    TagTwins made;
    EXPECT_TRUE(world.Load([](CHierarchy& hierarchy, const HierarchyObjectPtr& scene) { AddGroup(hierarchy, scene); }));
    made.group = world.Find<CRadioGroup>("Group");
    if (!made.group) return made;
    MORL_GUID identity = NewGuid();
    auto create = [&](const std::string& name, const MORL_GUID& guid) {
        auto toggle = std::dynamic_pointer_cast<CToggleButton>(
            world.hierarchy->DoCreateObject("CToggleButton", guid, name, made.group->GetObjectSelf(), false));
        EXPECT_TRUE(toggle) << name;
        if (toggle) {
            EXPECT_TRUE(ListenTo(toggle, "OnButtonToggled"));
            EXPECT_EQ(*toggle->GetGuid(), guid);
        }
        return toggle;
    };
    made.twin = create("Twin", identity);
    identity.tag = 7;
    made.tagged = create("Tagged", identity);
    made.other = create("Other", NewGuid());
    if (made.other) made.other->ToggleInSilently();
    made.group->OnLoad();
    Journal().clear();
    return made;
}

TEST(TGRadioGroup, SelectionComparesTheSixteenIdentifierBytesOnly) {
    ToggleWorld world;
    TagTwins made = MakeTagTwins(world);
    ASSERT_TRUE(made.twin && made.tagged && made.other);
    ASSERT_EQ(made.group->GetToggleButtons().size(), 3u);
    EXPECT_FALSE(SameIdentifier(*made.twin->GetGuid(), *made.other->GetGuid()));
    EXPECT_TRUE(SameIdentifier(*made.twin->GetGuid(), *made.tagged->GetGuid()));
    EXPECT_FALSE(*made.twin->GetGuid() == *made.tagged->GetGuid()) << "look-ups tell them apart";

    made.group->SelectMember(made.twin);
    EXPECT_TRUE(made.twin->IsToggled());
    EXPECT_TRUE(made.tagged->IsToggled()) << "the same member for the group";
    EXPECT_FALSE(made.other->IsToggled());
    EXPECT_EQ(Journal(), (Names{"Twin.OnButtonToggled", "Tagged.OnButtonToggled", "Other.OnButtonToggled",
                                "action OnSelectionChanged_Group"}));
}

TEST(TGRadioGroup, SelectingTheMemberThatIsInFiresOnlyTheSelectionChange) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load(BuildThreeIn));
    Journal().clear();
    auto group = world.Find<CRadioGroup>("Group");
    group->SelectMember(world.Find<CToggleButton>("First"));
    EXPECT_EQ(Journal(), (Names{"action OnSelectionChanged_Group"}));
    group->SelectMember(nullptr);
    EXPECT_EQ(Journal().size(), 1u) << "no member, nothing";
}

TEST(TGRadioGroup, DirectSwitchingLeavesTheOtherMembersAlone) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load(BuildThreeIn));
    Journal().clear();
    auto first = world.Find<CToggleButton>("First");
    auto second = world.Find<CToggleButton>("Second");
    auto third = world.Find<CToggleButton>("Third");
    EXPECT_TRUE(second->ToggleIn());
    third->SetToggled(true);
    EXPECT_TRUE(first->IsToggled() && second->IsToggled() && third->IsToggled());
    EXPECT_EQ(Journal(), (Names{"Second.OnButtonToggled", "Second.OnCheckboxToggled(true)", "action OnPressedIn_Second",
                                "Third.OnButtonToggled", "Third.OnCheckboxToggled(true)", "action OnPressedIn_Third"}));
}

TEST(TGRadioGroup, ResetPutsEveryToggleOutAndLeavesTheCheckBoxes) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load([](CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
        BuildThreeIn(hierarchy, scene);
        HierarchyObjectPtr box =
            hierarchy.CreateObject(CCheckbox::GetStaticTypeInfo(), "Box", scene->FindChild("Group"));
        ASSERT_TRUE(box);
        SetField(*CHierarchyObject::From(box), "Checked", "true");
    }));
    auto group = world.Find<CRadioGroup>("Group");
    auto box = world.Find<CCheckbox>("Box");
    ASSERT_TRUE(group && box);
    ASSERT_EQ(group->GetCheckboxes().size(), 1u);
    EXPECT_EQ(box->GetRadioGroup(), group);
    Journal().clear();
    EXPECT_EQ(group->Reset(), 3);
    EXPECT_EQ(Journal(),
              (Names{"First.OnButtonToggled", "First.OnCheckboxToggled(false)", "action OnPressedOut_First"}));
    for (const char* name : {"First", "Second", "Third"}) EXPECT_FALSE(world.Find<CToggleButton>(name)->IsToggled());
    EXPECT_TRUE(box->IsChecked());
}

TEST(TGRadioGroup, AMemberWhoseGroupIsGoneTogglesFreely) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load(BuildThreeIn));
    auto group = world.Find<CRadioGroup>("Group");
    auto first = world.Find<CToggleButton>("First");
    ASSERT_TRUE(group && first);
    ASSERT_TRUE(world.hierarchy->MoveObjectInHierarchy(first->GetObjectSelf(), world.FindObject("Scene")));
    world.hierarchy->DestroyObject(group->GetObjectSelf());
    EXPECT_TRUE(group->GetToggleButtons().empty()) << "uninitialised: the members are let go";
    group.reset();
    EXPECT_FALSE(first->GetRadioGroup());
    Journal().clear();
    world.Click({50, 50});
    EXPECT_FALSE(first->IsToggled()) << "a member that is in goes out without its group";
    world.Click({50, 50});
    EXPECT_TRUE(first->IsToggled());
    EXPECT_EQ(Journal(), (Names{"First.OnButtonToggled", "First.OnCheckboxToggled(false)", "action OnPressedOut_First",
                                "First.OnButtonToggled", "First.OnCheckboxToggled(true)", "action OnPressedIn_First"}));
}

}  // namespace
}  // namespace toggletest
