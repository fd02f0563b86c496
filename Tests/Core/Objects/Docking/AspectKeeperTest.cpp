// Aspect keepers: under a scene stretched 1.25 times horizontally (a 1024 x
// 768 design on a 1280 x 768 window) their children scale x as much as y
// while the game runs, and see the plain matrix in an editor hierarchy.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/AspectKeeper2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Tests/Core/Objects/Docking/DockGame.h"

#include <gtest/gtest.h>

namespace docktest {
namespace {

using projecttest::FileBuilder;
using zk::CHierarchyObject2D;
using zk::vec2;

void BuildKeeperMap(FileBuilder& map) {
    auto scene = zk::rtti_pointer_cast<zk::CHierarchyObject>(AddDesignScene(map, "Scene"));
    auto keeper = map.Add<zk::CAspectKeeper2D>("Keeper", scene->GetObjectSelf());
    keeper->SetPosition(vec2{100.0f, 50.0f});
    map.Add<CHierarchyObject2D>("Kept", keeper->GetObjectSelf())->SetPosition(vec2{10.0f, 20.0f});
    auto plain = map.Add<CHierarchyObject2D>("Plain", scene->GetObjectSelf());
    plain->SetPosition(vec2{100.0f, 50.0f});
    map.Add<CHierarchyObject2D>("Stretched", plain->GetObjectSelf())->SetPosition(vec2{10.0f, 20.0f});
}

struct SScales {
    float x;
    float y;
};

SScales ScalesOf(CHierarchyObject2D& object) {
    const zk::matrix4& m = object.GetTransformation();
    return SScales{m.m[0], m.m[5]};
}

TEST(AspectKeeper, ChildrenOfAStretchedSceneScaleAsMuchHorizontallyAsVertically) {
    DockGame game({1, {1280, 768}, true}, BuildKeeperMap);
    ASSERT_TRUE(game.Started());
    game.Frame();
    auto scene = game.Find<zk::CBaseScene2D>("Scene");
    ASSERT_TRUE(scene);
    ASSERT_FLOAT_EQ(scene->GetTransformation().m[0], 1.25f) << "the scene is stretched";
    ASSERT_FLOAT_EQ(scene->GetTransformation().m[5], 1.0f);

    auto stretched = game.Find<CHierarchyObject2D>("Stretched");
    auto kept = game.Find<CHierarchyObject2D>("Kept");
    auto keeper = game.Find<zk::CAspectKeeper2D>("Keeper");
    ASSERT_TRUE(stretched && kept && keeper);
    const SScales plainScales = ScalesOf(*stretched);
    EXPECT_FLOAT_EQ(plainScales.x, 1.25f);
    EXPECT_FLOAT_EQ(plainScales.y, 1.0f);
    const SScales keptScales = ScalesOf(*kept);
    EXPECT_FLOAT_EQ(keptScales.x, 1.0f);
    EXPECT_FLOAT_EQ(keptScales.y, 1.0f);
    // The keeper itself stays where the stretched scene puts it; its
    // children are placed from it without the stretch.
    EXPECT_FLOAT_EQ(keeper->GetPositionAbsolute().x, 125.0f);
    EXPECT_FLOAT_EQ(stretched->GetPositionAbsolute().x, 137.5f);
    EXPECT_FLOAT_EQ(kept->GetPositionAbsolute().x, 135.0f);
    EXPECT_FLOAT_EQ(kept->GetPositionAbsolute().y, 70.0f);
}

TEST(AspectKeeper, AnEditorHierarchyShowsThePlainMatrix) {
    DockGame game({1, {1280, 768}, false}, BuildKeeperMap);
    ASSERT_TRUE(game.Started());
    std::shared_ptr<zk::CHierarchy> editor = game.LoadForEditor();
    ASSERT_TRUE(editor);
    editor->PreRender();
    auto kept = projecttest::FindAs<CHierarchyObject2D>(editor, "Kept");
    ASSERT_TRUE(kept);
    const SScales scales = ScalesOf(*kept);
    EXPECT_FLOAT_EQ(scales.x, 1.25f);
    EXPECT_FLOAT_EQ(scales.y, 1.0f);
}

TEST(AspectKeeper, AFreshKeeperHandsOnTheIdentity) {
    zk::CAspectKeeper2D keeper;
    EXPECT_EQ(keeper.GetClassTypeInfo()->GetOwnFields().size(), 0u);
    EXPECT_EQ(keeper.GetTransformation(), zk::matrix4{});
}

}  // namespace
}  // namespace docktest
