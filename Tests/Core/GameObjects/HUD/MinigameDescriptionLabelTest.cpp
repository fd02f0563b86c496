// The minigame description label as the game loads it: stretched between
// its two hooks (the width truncated to whole units, the left edge at hook
// A), left alone with one hook, without a 2D parent or when the width
// already fits, and fitted in the space of a parent with its own
// transformation.

#include "Core/Source/GameObjects/MinigameDescriptionLabel.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/HUD/TsGame.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hudtest {
namespace {

using zk::CMinigameDescriptionLabel;

TEST(TsDescriptionLabelClass, TheTwoHookReferencesInOrder) {
    actiontest::ExpectDeclaredFields(
        {{"CMinigameDescriptionLabel", {{"Resize Hook A", 0, ""}, {"Resize Hook B", 0, ""}}}}, zk::kFieldFlag1);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMinigameDescriptionLabel", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CLabel::GetStaticTypeInfo());
}

class TsDescriptionLabel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Enter("Room")); }
    std::shared_ptr<CMinigameDescriptionLabel> Label(const std::string& name) const {
        return game.In<CMinigameDescriptionLabel>(name);
    }
    // The absolute x of the label's upper-left corner, and of a hook.
    static float LeftEdge(CMinigameDescriptionLabel& label) { return label.LocalToGlobal({0, 0}, true).x; }
    float HookAt(const std::string& name) const {
        auto hook = game.In<zk::CHierarchyObject2D>(name);
        EXPECT_TRUE(hook) << name;
        return hook ? hook->GetPositionAbsolute().x : 0.0f;
    }

    TsGame game;
};

// Hooks 100.7 units apart give 100; the pivot goes to hook A plus the
// pivot's own offset, so the left edge lies on hook A.
TEST_F(TsDescriptionLabel, HooksApartByAFractionGiveTheWholeUnitsFromHookA) {
    std::shared_ptr<CMinigameDescriptionLabel> label = Label("Fitted");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().x, 200.2f + 10.0f);
    EXPECT_EQ(label->GetPosition().y, 400.0f) << "the height and y stay";
    EXPECT_EQ(label->GetHeight(), 20.0f);
    EXPECT_NEAR(LeftEdge(*label), HookAt("HookA"), 1e-3f) << "the left edge on hook A";
}

TEST_F(TsDescriptionLabel, OneHookAFittingWidthOrNo2DParentKeepsSizeAndPlace) {
    struct Row {
        const char* name;
        float width;
    };
    for (const Row& row : {Row{"OneHook", 50.0f}, Row{"Sized", 100.0f}, Row{"Loose", 50.0f}}) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<CMinigameDescriptionLabel> label = Label(row.name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetWidth(), row.width);
        EXPECT_EQ(label->GetPosition().x, 0.0f);
        EXPECT_EQ(label->GetPosition().y, 400.0f);
    }
}

// Under the board (at (100, 100), scale 2) the hooks at x 300 and 500.6
// of the scene lie at 100 and 200.3 of the board's space; the scene itself
// maps onto the screen with a scale of its own.
TEST_F(TsDescriptionLabel, HooksAreMeasuredInTheSpaceOfTheLabelsParent) {
    std::shared_ptr<CMinigameDescriptionLabel> label = Label("Scaled");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetWidth(), 100.0f);
    EXPECT_NEAR(label->GetPosition().x, 100.0f + 10.0f, 1e-3f);
    EXPECT_EQ(label->GetPosition().y, 400.0f);
    EXPECT_NEAR(LeftEdge(*label), HookAt("FarA"), 1e-3f) << "the left edge on hook A";
}

// The fit is part of the load, in game and editor hierarchies alike.
TEST_F(TsDescriptionLabel, AnEditorLoadFitsTheSameWay) {
    std::shared_ptr<zk::CHierarchy> editor = game.LoadRoomAgain(true);
    ASSERT_TRUE(editor);
    auto label = projecttest::FindAs<CMinigameDescriptionLabel>(editor, "Fitted");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().x, 210.2f);
}

}  // namespace
}  // namespace hudtest
