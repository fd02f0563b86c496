// Frame conversions, absolute setters, point and overlap tests, bounds and
// the handle drags, under parents that are moved, turned and scaled.

#include "Tests/Core/HierarchyAndObjects/Object2DTestClasses.h"

#include <cmath>
#include <numbers>

namespace obj2dtest {
namespace {

constexpr float kConversionPi = std::numbers::pi_v<float>;

class Object2DConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Frames");
        parent = Sprite(*map, "Parent", nullptr);
        parent->SetPosition(vec2{200, 100});
        parent->SetPivot(vec2{20, 10});
        parent->SetRotation(0.6f);
        parent->SetScale(vec2{1.5f, 0.75f});
    }
    void TearDown() override { map->Finalize(); }
    std::shared_ptr<CTestSprite> Child(const std::string& name) { return Sprite(*map, name, parent); }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CTestSprite> parent;
};

TEST_F(Object2DConversionTest, ConversionsAreInversesOfEachOther) {
    auto sprite = Child("Sprite");
    sprite->SetPivot(vec2{5, 8});
    sprite->SetRotation(-1.1f);
    sprite->SetScale(vec2{2, -1});
    sprite->SetPosition(vec2{-30, 44});
    const vec2 points[] = {{0, 0}, {13, -7}, {250, 99}, {-1000, 3}};
    for (const vec2& p : points) {
        for (bool fromCorner : {false, true}) {
            EXPECT_TRUE(PointsNear(sprite->GlobalToLocal(sprite->LocalToGlobal(p, fromCorner), fromCorner), p, 1e-4f));
            EXPECT_TRUE(
                PointsNear(sprite->GlobalToParent(sprite->ParentToGlobal(p, fromCorner), fromCorner), p, 1e-4f));
        }
        EXPECT_TRUE(PointsNear(sprite->GlobalToLocalVector(sprite->LocalToGlobalVector(p)), p, 1e-4f));
        EXPECT_TRUE(PointsNear(sprite->GlobalToParentVector(sprite->ParentToGlobalVector(p)), p, 1e-4f));
        // A vector is the difference of two points.
        const vec2 a = sprite->LocalToGlobal(p, true);
        const vec2 b = sprite->LocalToGlobal(vec2{0, 0}, true);
        EXPECT_TRUE(PointsNear(sprite->LocalToGlobalVector(p), a - b, 1e-4f));
    }
    // The parent frame of the child is the parent's own frame.
    EXPECT_TRUE(PointsNear(sprite->ParentToGlobal(vec2{3, 4}, true), parent->LocalToGlobal(vec2{3, 4}, true), 1e-5f));
    EXPECT_TRUE(PointsNear(sprite->ParentToGlobal(vec2{3, 4}, false), parent->LocalToGlobal(vec2{3, 4}, false), 1e-5f));
    // The object's pivot lies at its position in the parent's pivot frame.
    EXPECT_TRUE(PointsNear(sprite->ParentToGlobal(sprite->GetPosition(), false), sprite->GetPositionAbsolute(), 1e-4f));
}

TEST_F(Object2DConversionTest, AbsoluteSettersLandOnTheScene) {
    auto sprite = Child("Sprite");
    sprite->SetPosition(vec2{12, 34});
    const vec2 start = sprite->GetPositionAbsolute();
    sprite->MoveAbsolute(vec2{10, -5});
    EXPECT_TRUE(PointsNear(sprite->GetPositionAbsolute(), start + vec2{10, -5}, 1e-4f));

    sprite->SetPositionAbsolute(vec2{-77, 500});
    EXPECT_TRUE(PointsNear(sprite->GetPositionAbsolute(), vec2{-77, 500}, 1e-4f));
    EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(vec2{0, 0}, false), vec2{-77, 500}, 1e-4f));

    sprite->SetRotationAbsolute(2.0f);
    EXPECT_NEAR(sprite->GetRotationAbsolute(), 2.0f, 1e-6f);
    EXPECT_NEAR(sprite->GetRotation(), 2.0f - 0.6f, 1e-6f);
}

TEST_F(Object2DConversionTest, PointTestsAndBounds) {
    auto box = Sprite(*map, "Box", nullptr);
    box->SetPivot(vec2{10, 10});
    box->SetPosition(vec2{100, 50});
    box->SetWidth(40);
    box->SetHeight(20);
    // The corner is at (90, 40): the rectangle spans (90..130, 40..60).
    struct PointCase {
        vec2 point;
        bool strict;
        bool inclusive;
    };
    const PointCase cases[] = {
        {{100, 50}, true, true},   // inside
        {{90, 50}, false, true},   // on the left edge
        {{130, 60}, false, true},  // on the lower right corner
        {{89.9f, 50}, false, false}, {{110, 61}, false, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(box->HitTestBounds(c.point), c.strict) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(box->CanHaveChildren(c.point), c.strict);
        EXPECT_EQ(box->CanHaveChildrenAt(c.point, 1, 2), c.strict);
        EXPECT_EQ(IsPointInsideObject(c.point, *box), c.inclusive);
    }
    box->SetWidth(0);
    EXPECT_FALSE(IsPointInsideObject(vec2{90, 50}, *box));
    box->SetWidth(40);

    vec2 local[4];
    box->GetLocalBounds(local);
    EXPECT_EQ(local[0], (vec2{10, 10}));
    EXPECT_EQ(local[1], (vec2{50, 10}));
    EXPECT_EQ(local[2], (vec2{10, 30}));
    EXPECT_EQ(local[3], (vec2{50, 30}));
    vec2 global[4];
    box->GetGlobalBounds(global);
    EXPECT_EQ(global[0], (vec2{90, 40}));
    EXPECT_EQ(global[1], (vec2{130, 40}));
    EXPECT_EQ(global[2], (vec2{90, 60}));
    EXPECT_EQ(global[3], (vec2{130, 60}));

    // A quarter turn about the pivot: the upper right corner goes below.
    box->SetRotation(kConversionPi / 2);
    box->GetGlobalBounds(global);
    EXPECT_TRUE(PointsNear(global[1], vec2{110, 80}, 1e-5f));
    EXPECT_TRUE(box->HitTestBounds(vec2{105, 70}));
    EXPECT_FALSE(box->HitTestBounds(vec2{120, 50}));
}

TEST_F(Object2DConversionTest, IntersectionOfRectangles) {
    auto Box = [this](const std::string& name, vec2 position, float width, float height, float rotation) {
        auto box = Sprite(*map, name, nullptr);
        box->SetPosition(position);
        box->SetWidth(width);
        box->SetHeight(height);
        box->SetRotation(rotation);
        return box;
    };
    auto base = Box("Base", {0, 0}, 100, 100, 0);
    struct OverlapCase {
        const char* name;
        vec2 position;
        float width;
        float height;
        float rotation;
        bool fullyInside;
        float margin;
        bool expected;
    };
    const OverlapCase cases[] = {
        {"identical, overlap", {0, 0}, 100, 100, 0, false, 0, true},
        {"identical, inside without margin", {0, 0}, 100, 100, 0, true, 0, false},
        {"identical, inside with margin", {0, 0}, 100, 100, 0, true, 1, true},
        {"apart", {150, 0}, 20, 20, 0, false, 0, false},
        {"contained, no edge crosses", {40, 40}, 10, 10, 0, false, 0, true},
        {"contained, inside", {40, 40}, 10, 10, 0, true, 0, true},
        {"containing this one", {-10, -10}, 200, 200, 0, false, 0, true},
        {"crossing one edge", {90, 40}, 20, 10, 0, false, 0, true},
        {"crossing one edge, inside", {90, 40}, 20, 10, 0, true, 0, false},
        {"turned diamond clear of the edge", {130, 50}, 30, 30, kConversionPi / 4, false, 0, false},
        {"turned diamond across the edge", {95, 50}, 30, 30, kConversionPi / 4, false, 0, true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = Box(c.name, c.position, c.width, c.height, c.rotation);
        EXPECT_EQ(base->IntersectsWith(other, c.fullyInside, c.margin), c.expected);
        map->DestroyObject(other);
    }
    EXPECT_FALSE(base->IntersectsWith(nullptr, false, 10));
}

TEST_F(Object2DConversionTest, HandleDragsScaleOrResize) {
    struct DragCase {
        const char* name;
        bool resize;  // AlignWithin; else AlignTo
        int32_t anchor;
        vec2 delta;
        vec2 scale;
        vec2 size;
        vec2 cornerMove;  // how far the corner moved on the scene
    };
    const DragCase cases[] = {
        {"resize by the left edge outwards", true, 1, {-20, 0}, {1, 1}, {120, 100}, {-20, 0}},
        {"resize by the top-left corner", true, 0, {-10, -5}, {1, 1}, {110, 105}, {-10, -5}},
        {"resize by the bottom-right corner", true, 4, {30, 40}, {1, 1}, {130, 140}, {0, 0}},
        {"resize by the bottom edge ignores x", true, 3, {30, 40}, {1, 1}, {100, 140}, {0, 0}},
        {"resize below zero stops at zero", true, 5, {-150, 0}, {1, 1}, {0, 100}, {0, 0}},
        {"scale by the bottom-right corner", false, 4, {50, 25}, {1.5f, 1.25f}, {100, 100}, {0, 0}},
        {"scale by the left edge outwards", false, 1, {-100, 0}, {2, 1}, {100, 100}, {0, 0}},
        {"scale below zero stops at zero", false, 5, {-300, 0}, {0, 1}, {100, 100}, {0, 0}},
        {"unknown anchor", true, 8, {10, 10}, {1, 1}, {100, 100}, {0, 0}},
        {"negative anchor", false, -1, {10, 10}, {1, 1}, {100, 100}, {0, 0}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Sprite(*map, c.name, nullptr);
        box->SetPosition(vec2{300, 300});
        const vec2 corner = box->LocalToGlobal(vec2{0, 0}, true);
        if (c.resize)
            box->AlignWithin(c.delta, c.anchor);
        else
            box->AlignTo(c.delta, c.anchor);
        EXPECT_TRUE(PointsNear(box->GetScale(), c.scale, 1e-6f));
        EXPECT_EQ(box->GetWidth(), c.size.x);
        EXPECT_EQ(box->GetHeight(), c.size.y);
        if (c.scale.x > 0.0f || c.scale.y > 0.0f) {
            EXPECT_TRUE(PointsNear(box->LocalToGlobal(vec2{0, 0}, true), corner + c.cornerMove, 1e-5f));
        }
        map->DestroyObject(box);
    }

    // Under a turned parent the drag is taken along the object's own axes:
    // the right edge stays where it was while the left one follows.
    auto box = Child("Turned");
    const vec2 rightEdge = box->LocalToGlobal(vec2{100, 50}, true);
    const vec2 outwards = box->LocalToGlobalVector(vec2{-10, 0});
    box->AlignWithin(outwards, 1);
    EXPECT_NEAR(box->GetWidth(), 110.0f, 1e-4f);
    EXPECT_TRUE(PointsNear(box->LocalToGlobal(vec2{110, 50}, true), rightEdge, 1e-4f));

    // A zero width has no scale to derive from: the drag leaves it alone.
    auto empty = Sprite(*map, "Empty", nullptr);
    empty->SetWidth(0);
    empty->AlignTo(vec2{10, 10}, 4);
    EXPECT_EQ(empty->GetScale().x, 1.0f);
    EXPECT_TRUE(std::isfinite(empty->GetScale().y));
}

}  // namespace
}  // namespace obj2dtest
