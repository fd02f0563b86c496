// The 3D door: its fields, the leaf quad, the hinge driven by the opening
// fields, the camera of a new door against a loaded one, and where the leaf
// lands on the object's rectangle.

#include "Core/Source/GameObjects/Visual/3DDoorObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace visualtest {
namespace {

using V3DoorWorld = VisualWorld;

vec2 V3DoorProject(const matrix4& m, const vec3& p) {
    const float* e = m.m;
    const float x = p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12];
    const float y = p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13];
    const float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
    return vec2{x / w, y / w};
}

void V3ExpectVec3(const vec3& actual, const vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(V3DoorWorld, TheDoorsOwnFieldsAreTheGroupDoor) {
    auto door = MakeOne<C3DDoorObject>("C3DDoorObject", 400, 600);
    ASSERT_TRUE(door);
    const std::pair<const char*, const char*> described[] = {
        {"Door.Width", "Width of the doors."},
        {"Door.Height", "Height of the doors."},
        {"Door.Open Angle", "Position of doors when they're opened."},
        {"Door.Close Angle", "Position of doors when they're closed."},
        {"Door.Open Percentage", "Percentage value which determine where between open and close angle doors are."},
        {"Door.Hinge Position", "Position of hinge."},
    };
    for (const auto& [name, description] : described) {
        FieldPtr field = door->GetClassTypeInfo()->FindField(name);
        ASSERT_TRUE(field) << name;
        EXPECT_EQ(field->GetDescription(), description);
        EXPECT_EQ(field->GetCategory(), "General");
    }
    EXPECT_FLOAT_EQ(door->GetDoorWidth(), 0.914f);
    EXPECT_FLOAT_EQ(door->GetDoorHeight(), 1.981f);
    EXPECT_EQ(door->GetWidth(), 400.0f) << "the 2D size is a field of its own";
    EXPECT_EQ(door->GetHingePosition(), 1);
}

TEST_F(V3DoorWorld, ANewDoorOpensEighteenDegreesOnItsRightEdgeAndLooksAtTheLeaf) {
    auto door = MakeOne<C3DDoorObject>("C3DDoorObject", 400, 600);
    ASSERT_TRUE(door);
    V3ExpectVec3(door->GetRotationPivot(), vec3{0.457f, 0.0f, 0.0f});
    V3ExpectVec3(door->GetModelRotation(), vec3{0.0f, 0.0f, 18.0f});
    EXPECT_EQ(door->GetCameraPosition(), (vec3{-0.5f, -3.0f, 1.2f}));
    EXPECT_EQ(door->GetCameraTarget(), (vec3{0.0f, 0.0f, 0.95f}));
    door->PreRender();
    auto* mesh = dynamic_cast<CGfxCustom2D*>(door->GetDrawable().get());
    ASSERT_TRUE(mesh);
    const std::vector<vec3> leaf = {{-0.457f, 0, 0}, {0.457f, 0, 0}, {0.457f, 0, 1.981f}, {-0.457f, 0, 1.981f}};
    EXPECT_EQ(mesh->GetPositions(), leaf);
    EXPECT_EQ(mesh->GetIndices(), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_FALSE(door->IsGeometryChanged());
}

struct V3HingeCase {
    const char* name;
    const char* field;
    const char* value;
    vec3 pivot;
    vec3 rotation;
};

const V3HingeCase kV3HingeCases[] = {
    {"fully open", "Door.Open Percentage", "100", {0.457f, 0, 0}, {0, 0, 120}},
    {"closed", "Door.Open Percentage", "0", {0.457f, 0, 0}, {0, 0, 0}},
    {"beyond open extrapolates", "Door.Open Percentage", "150", {0.457f, 0, 0}, {0, 0, 180}},
    {"left edge", "Door.Hinge Position", "0", {-0.457f, 0, 0}, {0, 0, 18}},
    {"bottom edge tips about X", "Door.Hinge Position", "2", {0, 0, 0}, {18, 0, 0}},
    {"an unknown hinge leaves both", "Door.Hinge Position", "5", {0.457f, 0, 0}, {0, 0, 18}},
    {"a closing angle", "Door.Close Angle", "-30", {0.457f, 0, 0}, {0, 0, -7.5f}},
    {"an opening angle", "Door.Open Angle", "80", {0.457f, 0, 0}, {0, 0, 12}},
};

TEST_F(V3DoorWorld, TheOpeningFieldsTurnTheLeafAtOnce) {
    for (const V3HingeCase& c : kV3HingeCases) {
        SCOPED_TRACE(c.name);
        auto door = MakeOne<C3DDoorObject>("C3DDoorObject", 400, 600);
        ASSERT_TRUE(door);
        VWSetField(*door, c.field, c.value);
        V3ExpectVec3(door->GetRotationPivot(), c.pivot);
        V3ExpectVec3(door->GetModelRotation(), c.rotation);
    }
}

TEST_F(V3DoorWorld, TheModelMatrixTurnsTheLeafAboutItsHinge) {
    auto door = MakeOne<C3DDoorObject>("C3DDoorObject", 400, 600, false, {{"Door.Open Percentage", "75"}});
    ASSERT_TRUE(door);  // 90 degrees on the right edge
    const matrix4& model = door->GetModelMatrix();
    const vec2 hinge = V3DoorProject(model, vec3{0.457f, 0, 0.5f});
    EXPECT_NEAR(hinge.x, 0.457f, 1e-5f) << "the hinge edge stays";
    const float* e = model.m;
    const vec3 p{-0.457f, 0, 0};
    const vec3 free{p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12], p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13],
                    p.x * e[2] + p.y * e[6] + p.z * e[10] + e[14]};
    EXPECT_NEAR(free.x, 0.457f, 1e-5f);
    EXPECT_NEAR(free.y, -0.914f, 1e-5f) << "a right-hinged door swings towards the viewer";

    VWSetField(*door, "Door.Hinge Position", "2");
    const float* f = door->GetModelMatrix().m;
    const vec3 top{0, 0, 1.981f};
    EXPECT_NEAR(top.x * f[1] + top.y * f[5] + top.z * f[9] + f[13], -1.981f, 1e-4f)
        << "a bottom flap tips towards the viewer";
}

TEST_F(V3DoorWorld, ANewSizeRebuildsTheQuadButLeavesThePivot) {
    auto door = MakeOne<C3DDoorObject>("C3DDoorObject", 400, 600);
    ASSERT_TRUE(door);
    door->PreRender();
    VWSetField(*door, "Door.Width", "2");
    EXPECT_TRUE(door->IsGeometryChanged());
    door->PreRender();
    auto* mesh = dynamic_cast<CGfxCustom2D*>(door->GetDrawable().get());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->GetPositions().size(), 4u);
    EXPECT_EQ(mesh->GetPositions()[0].x, -1.0f);
    EXPECT_EQ(mesh->GetPositions()[1].x, 1.0f);
    V3ExpectVec3(door->GetRotationPivot(), vec3{0.457f, 0, 0});
    VWSetField(*door, "Door.Open Percentage", "15");
    V3ExpectVec3(door->GetRotationPivot(), vec3{1.0f, 0, 0});  // once a hinge field changes
}

TEST_F(V3DoorWorld, ALoadedDoorKeepsTheCameraOfItsFile) {
    for (const bool fromMapFile : {true, false}) {
        SCOPED_TRACE(fromMapFile ? "map file" : "binary twin");
        std::shared_ptr<CHierarchy> built = NewMap("Doors");
        Add(*built, "C3DDoorObject", "Door", 400, 600,
            {{"Camera.Position", "1:-4:2"}, {"Camera.Target", "0:0:0.5"}, {"Door.Open Percentage", "50"}});
        std::shared_ptr<CHierarchy> loaded = WriteAndLoad(built, "doors.morlmap", fromMapFile);
        auto door = Find<C3DDoorObject>(loaded, "Door");
        ASSERT_TRUE(door);
        EXPECT_EQ(door->GetCameraPosition(), (vec3{1.0f, -4.0f, 2.0f}));
        EXPECT_EQ(door->GetCameraTarget(), (vec3{0.0f, 0.0f, 0.5f}));
        EXPECT_FLOAT_EQ(door->GetOpenPercentage(), 50.0f);
        V3ExpectVec3(door->GetModelRotation(), vec3{0, 0, 60});
        EXPECT_TRUE(door->GetDrawable()) << "loading makes the drawable";
        EXPECT_TRUE(door->IsGeometryChanged()) << "the quad waits for the first frame";
    }
}

TEST_F(V3DoorWorld, TheWholeLeafLiesInsideAPortraitRectangleNearItsMiddle) {
    auto door = MakeOne<C3DDoorObject>("C3DDoorObject", 400, 600);
    ASSERT_TRUE(door);
    door->PreRender();
    const matrix4 final = door->ComputeFinalMatrix();
    float sumX = 0.0f, sumY = 0.0f;
    for (const vec3& corner : dynamic_cast<CGfxCustom2D*>(door->GetDrawable().get())->GetPositions()) {
        const vec2 p = V3DoorProject(final, corner);
        EXPECT_GT(p.x, 0.0f);
        EXPECT_LT(p.x, 400.0f);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 600.0f);
        sumX += p.x / 4;
        sumY += p.y / 4;
    }
    EXPECT_NEAR(sumX, 200.0f, 60.0f);
    EXPECT_NEAR(sumY, 300.0f, 90.0f);
}

}  // namespace
}  // namespace visualtest
