// The widget container on the menu the project loads: "Distribute" and the
// members' "OnAccessChanged" share the free space into equal gaps before,
// between and after the visible members (along the width or the height,
// the cross axis untouched), so the others close up when one hides and
// spread out again when it shows; members that do not fit are packed edge
// to edge; a pivot inside the member is allowed for. The members' images
// are read back from the null renderer.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/Layout/LayoutGame.h"

#include <gtest/gtest.h>

namespace layouttest {
namespace {

class LTContainer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Menu()); }
    // The members' positions in their container (x or y).
    std::vector<float> Along(const std::vector<std::string>& names, bool x) {
        std::vector<float> at;
        for (const std::string& name : names) {
            const vec2& position = game.Widget(name)->GetPosition();
            at.push_back(x ? position.x : position.y);
        }
        return at;
    }
    void Distribute(const std::string& container) {
        std::shared_ptr<CWidgetContainer> found = game.Find<CWidgetContainer>(container);
        ASSERT_TRUE(found);
        // As the editor presses the command: the field's change, reported.
        found->OnPropertyChange(found->GetClassTypeInfo()->FindField("Distribute"));
    }

    LayoutGame game;
};

TEST_F(LTContainer, TheLoadedMenuIsSpacedAlready) {
    // Saved one on top of the other at (0, 10); the load's visibility
    // changes spaced them.
    EXPECT_EQ(Along({"A", "B", "C"}, true), (std::vector<float>{30, 120, 210}));
    EXPECT_EQ(Along({"P", "Q", "R"}, false), (std::vector<float>{55, 170, 285}));
}

TEST_F(LTContainer, DistributeSharesTheWidthIntoEqualGaps) {
    for (const char* member : {"A", "B", "C"}) game.Widget(member)->SetPosition({0, 10});
    Distribute("Row");
    // 300 - 3 x 60 = 120 free: four gaps of 30.
    EXPECT_EQ(Along({"A", "B", "C"}, true), (std::vector<float>{30, 120, 210}));
    EXPECT_EQ(Along({"A", "B", "C"}, false), (std::vector<float>{10, 10, 10})) << "the cross axis stays";
    game.Frames(1);
    EXPECT_EQ(game.Drawn("A"), (vec2{130, 60}));
    EXPECT_EQ(game.Drawn("C"), (vec2{310, 60}));
}

TEST_F(LTContainer, HidingAMemberClosesUpTheOthersAndShowingItSpreadsThemAgain) {
    Distribute("Row");
    game.Widget("B")->Hide();
    // Two members left: three gaps of 60.
    EXPECT_EQ(Along({"A", "C"}, true), (std::vector<float>{60, 180}));
    game.Frames(1);
    EXPECT_EQ(game.Drawn("A"), (vec2{160, 60}));
    EXPECT_EQ(game.Drawn("C"), (vec2{280, 60}));
    game.Widget("B")->Show();
    EXPECT_EQ(Along({"A", "B", "C"}, true), (std::vector<float>{30, 120, 210}));
    game.Widget("A")->Hide();
    game.Widget("C")->Hide();
    EXPECT_EQ(Along({"B"}, true), (std::vector<float>{120})) << "one member in the middle";
}

TEST_F(LTContainer, AlongTheHeightOnlyTheYChanges) {
    Distribute("Column");
    // 400 - 3 x 60 = 220 free: four gaps of 55.
    EXPECT_EQ(Along({"P", "Q", "R"}, false), (std::vector<float>{55, 170, 285}));
    EXPECT_EQ(Along({"P", "Q", "R"}, true), (std::vector<float>{5, 5, 5}));
    game.Widget("R")->Hide();
    // 400 - 120 = 280: three gaps of 93.33.
    const std::vector<float> two = Along({"P", "Q"}, false);
    EXPECT_NEAR(two[0], 280.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(two[1], 2 * 280.0f / 3.0f + 60.0f, 1e-3f);
}

TEST_F(LTContainer, MembersLargerThanTheContainerArePackedEdgeToEdge) {
    Distribute("Crowded");
    EXPECT_EQ(Along({"W1", "W2"}, true), (std::vector<float>{0, 200}));
}

TEST_F(LTContainer, APivotInsideTheMemberIsAllowedFor) {
    const std::vector<float> heights = Along({"M1", "M2"}, false);
    Distribute("Centred");
    // Left edges at 60 and 180 (three gaps of 60); the positions are the
    // pivots, 30 to the right of them.
    EXPECT_EQ(Along({"M1", "M2"}, true), (std::vector<float>{90, 210}));
    EXPECT_EQ(Along({"M1", "M2"}, false), heights);
}

TEST_F(LTContainer, WithNoVisibleMemberNothingMoves) {
    Distribute("Crowded");
    game.Widget("W1")->Hide();
    game.Widget("W2")->Hide();
    Distribute("Crowded");
    // W2 alone took the middle (two gaps of 50); then nothing was left to place.
    EXPECT_EQ(Along({"W1", "W2"}, true), (std::vector<float>{0, 50}));
    // A hidden container distributes when shown again.
    std::shared_ptr<CWidget> row = game.Widget("Row");
    Distribute("Row");
    row->Hide();
    game.Widget("B")->SetPosition({0, 10});
    row->Show();
    EXPECT_EQ(Along({"A", "B", "C"}, true), (std::vector<float>{30, 120, 210}));
}

TEST_F(LTContainer, TheListKeepsItsOrderAndPassesOverAReferenceToNothing) {
    std::shared_ptr<CWidgetContainer> row = game.Find<CWidgetContainer>("Row");
    ASSERT_EQ(row->GetWidgets().size(), 4u);
    EXPECT_FALSE(row->GetWidgets()[1].lock()) << "the dangling entry";
    EXPECT_EQ(row->GetWidgets()[0].lock(), game.Widget("A"));
    EXPECT_EQ(row->GetWidgets()[3].lock(), game.Widget("C"));
}

TEST(LTContainerEditor, InAnEditorHierarchyMembersDoNotRelayoutButDistributeDoes) {
    LayoutGame game;
    ASSERT_TRUE(game.Menu());
    const std::string path = game.world.Game() + "/menu.morlmap";
    std::shared_ptr<CHierarchy> editor = CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(editor->Load(path, true));
    std::shared_ptr<CWidgetContainer> row = projecttest::FindAs<CWidgetContainer>(editor, "Row");
    std::shared_ptr<CWidget> b = projecttest::FindAs<CWidget>(editor, "B");
    ASSERT_TRUE(row && b);
    const float before = projecttest::FindAs<CWidget>(editor, "A")->GetPosition().x;
    b->Hide();
    EXPECT_EQ(projecttest::FindAs<CWidget>(editor, "A")->GetPosition().x, before) << "not wired in the editor";
    b->Show();
    row->OnPropertyChange(row->GetClassTypeInfo()->FindField("Distribute"));
    EXPECT_EQ(projecttest::FindAs<CWidget>(editor, "C")->GetPosition().x, 210.0f);
    editor->Finalize();
}

TEST(LTContainerDeclaration, TheContainerDeclaresItsListAlignCommandAndOneMethod) {
    const ClassTypeInfoPtr type = CWidgetContainer::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), CPanel::GetStaticTypeInfo());
    const auto& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->GetFullName(), "Widgets:");
    EXPECT_TRUE(own[0]->IsVector());
    EXPECT_EQ(own[1]->GetFullName(), "Distribution Align");
    EXPECT_TRUE(own[1]->HasFlags(kFieldNamedValues));
    EXPECT_EQ(own[1]->GetDropDownProvider(), nullptr);
    EXPECT_EQ(own[2]->GetFullName(), "Distribute");
    EXPECT_TRUE(own[2]->HasFlags(kFieldCommandButton | kFieldNotStored));
    for (const auto& field : own) {
        EXPECT_EQ(field->GetCategory(), "") << field->GetName();
        EXPECT_EQ(field->GetDescription(), "") << field->GetName();
    }
    EXPECT_FALSE(type->FindField("Widgets")) << "the name ends with a colon";
    CWidgetContainer fresh;
    EXPECT_EQ(fresh.GetDistributionAlign(), 1);
    EXPECT_TRUE(fresh.GetWidgets().empty());
    const auto& functions = type->GetOwnFunctions();
    ASSERT_EQ(functions.size(), 1u);
    EXPECT_EQ(functions[0]->GetName(), "EqualDistribution");
    EXPECT_EQ(functions[0]->GetFlags(), 0u);
    EXPECT_TRUE(type->GetOwnTriggers().empty());
}

}  // namespace
}  // namespace layouttest
