// An object moving itself under another parent: at once when the parent is
// already the new one, through the hierarchy otherwise, keeping its place
// on the scene when asked.

#include "Tests/Core/HierarchyAndObjects/Object2DTestClasses.h"

namespace obj2dtest {
namespace {

TEST(Object2DReparent, KeepsThePlaceOnTheSceneWhenAsked) {
    std::shared_ptr<CHierarchy> map = MakeHierarchy("Reparent");
    auto left = Sprite(*map, "Left", nullptr);
    auto right = Sprite(*map, "Right", nullptr);
    left->SetPosition(vec2{100, 0});
    right->SetPosition(vec2{0, 50});
    right->SetScale(vec2{2, 2});

    struct Case {
        const char* name;
        bool keepAbsolute;
        vec2 absolute;  // where the object stands after the move
    };
    const Case cases[] = {
        {"kept", true, vec2{110, 10}},
        {"carried", false, vec2{20, 70}},  // (10, 10) under Right: scaled by 2, then moved by (0, 50)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Sprite(*map, std::string("Box_") + c.name, left);
        box->SetPosition(vec2{10, 10});
        ASSERT_NEAR(box->GetPositionAbsolute().x, 110.0f, 1e-4f);
        EXPECT_TRUE(box->MoveTo(right, c.keepAbsolute));
        ASSERT_TRUE(box->GetParent());
        EXPECT_EQ(box->GetParent()->GetName(), "Right");
        EXPECT_NEAR(box->GetPositionAbsolute().x, c.absolute.x, 1e-3f);
        EXPECT_NEAR(box->GetPositionAbsolute().y, c.absolute.y, 1e-3f);
        // Already there: true at once, nothing changes.
        const vec2 local = box->GetPosition();
        EXPECT_TRUE(box->MoveTo(right, !c.keepAbsolute));
        EXPECT_EQ(box->GetPosition(), local);
    }
    map->Finalize();
}

}  // namespace
}  // namespace obj2dtest
