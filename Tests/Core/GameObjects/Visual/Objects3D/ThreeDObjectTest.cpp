// The 3D object view: its registered fields, the camera, projection and
// final matrices, the editor's orbit preview, the grid bounds and the mesh
// sent to the null renderer's custom drawable, and the registration below
// the 3D object base.

#include "Core/Source/GameObjects/Visual/3DObject.h"
#include "Core/Source/GameObjects/Visual/Transform3DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/Visual/Objects3D/Objects3DTestClasses.h"
#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace visualtest {
namespace {

// The point's place on the object's rectangle after the division by w.
vec2 V3Project(const matrix4& m, const vec3& p) {
    const float* e = m.m;
    const float x = p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12];
    const float y = p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13];
    const float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
    return vec2{x / w, y / w};
}

CGfxCustom2D* V3Mesh(CBase3DObject& object) { return dynamic_cast<CGfxCustom2D*>(object.GetDrawable().get()); }

using V3World = VisualWorld;

struct V3FieldCase {
    const char* fullName;
    const char* category;
    const char* description;
    const char* defaultText;
};

const V3FieldCase kV3FieldCases[] = {
    {"Rendering.Texture Name", "|General|3D|Graphics",
     "Name of the image file to be used as a texture for this object.", ""},
    {"Rendering.Alpha Blend Mode", "|General|3D|Graphics",
     "The texture will blend with the background using the selected method.", "0"},
    {"Grid.Show Grid", "3D", "If checked, grid is visible.", "0"},
    {"Grid.Size", "3D", "Major grid size.", "1"},
    {"Grid.Major", "3D", "Major grid count.", "1"},
    {"Grid.Minor", "3D", "Minor grid count.", "5"},
    {"Grid.Major Color", "3D", "Major grid color.", "0.5:0.5:0.5:0.5"},
    {"Grid.Minor Color", "3D", "Minor grid color.", "0.8:0.8:0.8:0.8"},
    {"Debug.Show Debug Lines", "3D", "If checked, grid of the model is displayed.", "0"},
    {"Debug.Orbit Around", "3D", "If checked, camera will orbit around model.", "0"},
    {"Debug.Orbit Angle", "3D", "Camera orbit angle in degrees.", "0"},
    {"Debug.Orbit Speed", "3D", "Camera orbit speed in degrees per second.", "90"},
    {"Projection.Field Of View Mode", "3D", "Axis along which field of view is defined.", "1"},
    {"Projection.Field Of View", "3D", "Field of view along selected axis expressed in degrees.", "60"},
    {"Camera.Position", "3D", "Position of camera in 3D space.", "0:-1:0"},
    {"Camera.Target", "3D", "Position of point at which camera is looking at.", "0:0:0"},
    {"Camera.Up", "3D", "Vector which define Up direction.", "0:0:1"},
    {"Model Transformation.Position", "3D", "Position of the model in 3D space.", "0:0:0"},
    {"Model Transformation.Rotation Pivot", "3D", "Point around which model is rotated.", "0:0:0"},
    {"Model Transformation.Rotation", "3D", "Rotation around X, Y and Z axis in degrees.", "0:0:0"},
    {"Model Transformation.Scaling", "3D", "Scaling along X, Y and Z axis.", "1:1:1"},
    {"Model Transformation.Scaling Pivot", "3D", "Point around which model is scaled.", "0:0:0"},
    {"Model Transformation.Scaling Rotation", "3D", "Rotation of scaling pivot around X, Y and Z axis in degrees.",
     "0:0:0"},
    {"Grid.Align Mode", "3D", "Debug grid align mode will attach grid to selected element.", "0"},
    {"Rendering.Cull Mode", "3D",
     "Culling mode allow to hide faces which are facing toward or outward from the observer.", "2"},
};

TEST_F(V3World, TheFieldsCarryTheirGroupsDescriptionsAndDefaults) {
    auto object = MakeOne<C3DObject>("C3DObject", 400, 600);
    ASSERT_TRUE(object);
    for (const V3FieldCase& c : kV3FieldCases) {
        SCOPED_TRACE(c.fullName);
        FieldPtr field = object->GetClassTypeInfo()->FindField(c.fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), c.category);
        EXPECT_EQ(field->GetDescription(), c.description);
        std::string text;
        ASSERT_TRUE(field->ToString(object.get(), text));
        EXPECT_EQ(text, c.defaultText);
    }
    EXPECT_EQ(object->GetClassTypeInfo()->FindField("Camera.Position")->GetPrecision(), 2);
    EXPECT_FLOAT_EQ(object->GetClassTypeInfo()->FindField("Model Transformation.Scaling")->GetStep(), 0.1f);
}

TEST_F(V3World, TheRegistrationLinksTheObjectViewBelowTheBase3DObject) {
    const ClassTypeInfoPtr type = C3DObject::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), CBase3DObject::GetStaticTypeInfo());
    EXPECT_EQ(CBase3DObject::GetStaticTypeInfo()->GetBaseClass(), CWidget::GetStaticTypeInfo());
    // The base's fields are inherited, ahead of the object view's own.
    const auto& inherited = CBase3DObject::GetStaticTypeInfo()->GetFields();
    const auto& fields = type->GetFields();
    ASSERT_GT(fields.size(), inherited.size());
    for (size_t i = 0; i < inherited.size(); ++i) EXPECT_EQ(fields[i], inherited[i]) << "field " << i;
    auto object = MakeOne<C3DObject>("C3DObject", 400, 600);
    ASSERT_TRUE(object);
    EXPECT_TRUE(rtti_pointer_cast<CBase3DObject>(std::static_pointer_cast<CRttiClass>(object)));
}

TEST_F(V3World, AnObjectWithDefaultFieldsDrawsNothingAndReportsNothing) {
    TestSupport::LogCapture log;
    auto object = MakeOne<C3DObject>("C3DObject", 400, 600);
    ASSERT_TRUE(object);
    object->PreRender();
    object->PreRender();
    CGfxCustom2D* mesh = V3Mesh(*object);
    ASSERT_TRUE(mesh) << "the drawable exists from creation";
    EXPECT_TRUE(mesh->GetPositions().empty());
    EXPECT_TRUE(mesh->GetIndices().empty());
    EXPECT_EQ(object->GetUploadedVertexCount(), 0);
    EXPECT_TRUE(log.Messages('e').empty());
    EXPECT_TRUE(log.Messages('w').empty()) << testing::PrintToString(log.Messages('w'));
}

TEST_F(V3World, TheDefaultCameraPutsTheOriginAtTheCentreAndUpAbove) {
    auto object = MakeOne<C3DObject>("C3DObject", 400, 600);
    ASSERT_TRUE(object);
    object->PreRender();
    const matrix4 final = object->ComputeFinalMatrix();
    EXPECT_EQ(*object->GetDrawable()->GetTransform(), final);
    const vec2 origin = V3Project(final, vec3{});
    EXPECT_NEAR(origin.x, 200.0f, 1e-3f);
    EXPECT_NEAR(origin.y, 300.0f, 1e-3f);
    const vec2 above = V3Project(final, vec3{0.0f, 0.0f, 0.25f});
    EXPECT_NEAR(above.x, 200.0f, 1e-3f);
    EXPECT_LT(above.y, 300.0f - 50.0f) << "a point above the model is drawn above the centre";
    const vec2 right = V3Project(final, vec3{0.25f, 0.0f, 0.0f});
    EXPECT_GT(right.x, 200.0f + 50.0f) << "+X is to the right from the -Y side";
}

struct V3ProjectionCase {
    const char* name;
    int mode;
    float width, height;
    float xs, ys;
};

const V3ProjectionCase kV3ProjectionCases[] = {
    {"vertical angle on a portrait", 1, 400, 600, 2.5980762f, 1.7320508f},
    {"horizontal angle on a portrait", 0, 400, 600, 3.8971143f, 2.5980762f},
    {"vertical angle on a square", 1, 300, 300, 1.7320508f, 1.7320508f},
};

TEST_F(V3World, TheFieldOfViewGivesTheProjectionScales) {
    for (const V3ProjectionCase& c : kV3ProjectionCases) {
        SCOPED_TRACE(c.name);
        auto object = MakeOne<C3DObject>("C3DObject", c.width, c.height, false,
                                         {{"Projection.Field Of View Mode", std::to_string(c.mode)}});
        ASSERT_TRUE(object);
        const matrix4& p = object->GetProjectionMatrix();
        EXPECT_FLOAT_EQ(p.m[0], c.xs);
        EXPECT_FLOAT_EQ(p.m[5], c.ys);
        EXPECT_EQ(p.m[10], -1.0f);
        EXPECT_EQ(p.m[11], -1.0f);
        EXPECT_EQ(p.m[14], 0.0f);
        EXPECT_EQ(p.m[15], 0.0f);
    }
    // Without an area there is no aspect: the identity, and the mesh is still
    // sent (the final matrix collapses it).
    auto flat = MakeOne<C3DObject>("C3DObject", 400, 0);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->GetProjectionMatrix(), matrix4{});
    VWSetField(*flat, "Height", "600");
    EXPECT_FLOAT_EQ(flat->GetProjectionMatrix().m[5], 1.7320508f) << "a size change recomputes it";
}

TEST_F(V3World, TheGridCountsAreKeptInTheirBounds) {
    auto object = MakeOne<C3DObject>("C3DObject", 100, 100);
    ASSERT_TRUE(object);
    VWSetField(*object, "Grid.Major", "-3");
    VWSetField(*object, "Grid.Minor", "0");
    EXPECT_EQ(object->GetGridMajor(), 0);
    EXPECT_EQ(object->GetGridMinor(), 1);
    VWSetField(*object, "Grid.Major", "4");
    VWSetField(*object, "Grid.Minor", "7");
    EXPECT_EQ(object->GetGridMajor(), 4);
    EXPECT_EQ(object->GetGridMinor(), 7);
}

TEST_F(V3World, TheEditorGridAndDebugFieldsChangeNothingOnScreen) {
    auto object = MakeOne<C3DObject>("C3DObject", 400, 600);
    ASSERT_TRUE(object);
    object->PreRender();
    const matrix4 before = *object->GetDrawable()->GetTransform();
    const std::pair<const char*, const char*> stored[] = {
        {"Grid.Show Grid", "1"},         {"Grid.Size", "3"},
        {"Grid.Major Color", "1:0:0:1"}, {"Grid.Minor Color", "0:1:0:1"},
        {"Debug.Show Debug Lines", "1"}, {"Grid.Align Mode", "3"}};
    for (const auto& [field, text] : stored) VWSetField(*object, field, text);
    object->PreRender();
    EXPECT_EQ(*object->GetDrawable()->GetTransform(), before);
    EXPECT_TRUE(V3Mesh(*object)->GetPositions().empty());
    // A model field does move the picture.
    VWSetField(*object, "Model Transformation.Position", "0.1:0:0");
    object->PreRender();
    EXPECT_NE(*object->GetDrawable()->GetTransform(), before);
}

struct V3OrbitCase {
    const char* name;
    float start, speed, expected;
};

const V3OrbitCase kV3OrbitCases[] = {
    {"one frame", 0.0f, 90.0f, 1.5f},
    {"wraps past 360", 359.5f, 90.0f, 1.0f},
    {"negative speed stays above -360", -359.5f, -90.0f, -1.0f},
};

TEST_F(V3World, TheOrbitTurnsTheCameraInAnEditorHierarchyOnly) {
    for (const V3OrbitCase& c : kV3OrbitCases) {
        SCOPED_TRACE(c.name);
        auto object = MakeOne<C3DObject>("C3DObject", 400, 600, true,
                                         {{"Debug.Orbit Around", "1"},
                                          {"Debug.Orbit Speed", std::to_string(c.speed)},
                                          {"Debug.Orbit Angle", std::to_string(c.start)}});
        ASSERT_TRUE(object);
        // A frame longer than a sixtieth of a second still turns by 1/60 s.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        object->PreRender();
        EXPECT_NEAR(object->GetOrbitAngle(), c.expected, 1e-4f);
    }
    auto editor =
        MakeOne<C3DObject>("C3DObject", 400, 600, true, {{"Debug.Orbit Around", "1"}, {"Debug.Orbit Angle", "90"}});
    ASSERT_TRUE(editor);
    const vec3 eye = editor->ComputeEye();
    EXPECT_NEAR(eye.x, 1.0f, 1e-5f) << "a quarter turn about +Z takes -Y to +X";
    EXPECT_NEAR(eye.y, 0.0f, 1e-5f);
    EXPECT_EQ(editor->GetCameraPosition(), (vec3{0.0f, -1.0f, 0.0f})) << "the stored camera stays";
    const vec2 origin = V3Project(editor->ComputeFinalMatrix(), vec3{});
    EXPECT_NEAR(origin.x, 200.0f, 1e-3f) << "the camera still looks at the target";

    auto game = MakeOne<C3DObject>("C3DObject", 400, 600, false, {{"Debug.Orbit Around", "1"}});
    ASSERT_TRUE(game);
    const matrix4 view = game->GetViewMatrix();
    game->PreRender();
    EXPECT_NEAR(game->GetOrbitAngle(), 1.5f, 1e-4f) << "the angle advances in the game too";
    EXPECT_EQ(game->ComputeEye(), (vec3{0.0f, -1.0f, 0.0f}));
    EXPECT_EQ(game->GetViewMatrix(), view) << "but the view does not turn";
}

TEST_F(V3World, TheMeshIsSentWithTheObjectsColourAndRewrittenInPlace) {
    auto object = MakeOne<CV3TestMesh>("CV3TestMesh", 100, 100);
    ASSERT_TRUE(object);
    object->SetColor(color{0.5f, 1.0f, 1.0f, 0.25f});
    std::vector<S3DVertex> vertices(4);
    vertices[1] = S3DVertex{1, 0, 0, 1, 0, 1.0f, 0.5f, 1.0f, 1.0f};
    vertices[2] = S3DVertex{1, 0, 1, 1, 1};
    vertices[3] = S3DVertex{0, 0, 1, 0, 1};
    object->SetMesh(vertices, {0, 1, 2, 0, 2, 3});
    object->PreRender();
    CGfxCustom2D* mesh = V3Mesh(*object);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->GetPositions().size(), 4u);
    EXPECT_EQ(mesh->GetIndices(), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->GetPrimitiveCount(), 2);
    EXPECT_EQ(mesh->GetPositions()[2], (vec3{1, 0, 1}));
    EXPECT_EQ(mesh->GetColors()[0], (color{0.5f, 1.0f, 1.0f, 0.25f}));
    EXPECT_EQ(mesh->GetColors()[1], (color{0.5f, 0.5f, 1.0f, 0.25f})) << "vertex colour times the object's";
    EXPECT_EQ(object->GetUploadedVertexCount(), 4);
    EXPECT_EQ(object->GetUploadedIndexCount(), 6);

    // The same counts rewrite the buffers in place.
    vertices[2].z = 2.0f;
    object->SetMesh(vertices, {0, 1, 2, 0, 2, 3});
    object->PreRender();
    EXPECT_EQ(mesh->GetPositions()[2], (vec3{1, 0, 2}));
    EXPECT_EQ(mesh->GetIndices().size(), 6u);
    // Nothing new, nothing sent.
    object->SetColor(color{});
    object->PreRender();
    EXPECT_EQ(mesh->GetColors()[0], (color{0.5f, 1.0f, 1.0f, 0.25f}));
    // An empty mesh clears the drawable.
    object->SetMesh({}, {});
    object->PreRender();
    EXPECT_TRUE(mesh->GetPositions().empty());
    EXPECT_EQ(object->GetUploadedVertexCount(), 0);
}

struct V3BadMeshCase {
    const char* name;
    std::vector<uint32_t> indices;
    const char* warning;
};

const V3BadMeshCase kV3BadMeshCases[] = {
    {"not whole triangles",
     {0, 1, 2, 0, 2, 3, 1},
     "3D object Object: 7 indices are not a multiple of three, the mesh is refused"},
    {"a vertex the mesh lacks",
     {0, 1, 2, 0, 2, 4},
     "3D object Object: index 4 names no vertex of 4, the mesh is refused"},
};

TEST_F(V3World, BrokenIndexListsAreRefusedAndTheDrawableKeepsItsMesh) {
    for (const V3BadMeshCase& c : kV3BadMeshCases) {
        SCOPED_TRACE(c.name);
        auto object = MakeOne<CV3TestMesh>("CV3TestMesh", 100, 100);
        ASSERT_TRUE(object);
        object->SetMesh(std::vector<S3DVertex>(3), {0, 1, 2});
        object->PreRender();
        TestSupport::LogCapture log;
        object->SetMesh(std::vector<S3DVertex>(4), c.indices);
        object->PreRender();
        EXPECT_EQ(log.Messages('w'), std::vector<std::string>{c.warning});
        CGfxCustom2D* mesh = V3Mesh(*object);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetPositions().size(), 3u) << "the last good mesh stays";
        EXPECT_EQ(mesh->GetIndices().size(), 3u);
        EXPECT_EQ(object->GetUploadedVertexCount(), 3);
    }
}

TEST_F(V3World, TextureBlendAndCullingReachTheDrawableNowAndAfterLoading) {
    std::shared_ptr<CHierarchy> built = NewMap("Settings");
    HierarchyObjectPtr made = Add(
        *built, "C3DObject", "View", 400, 600,
        {{"Rendering.Texture Name", kVWTexturePng}, {"Rendering.Alpha Blend Mode", "2"}, {"Rendering.Cull Mode", "0"}});
    auto object = Find<C3DObject>(built, "View");
    ASSERT_TRUE(object);
    ASSERT_TRUE(V3Mesh(*object));
    EXPECT_EQ(V3Mesh(*object)->GetTextureName(), kVWTexturePng);
    EXPECT_EQ(V3Mesh(*object)->GetAlphaMode(), 2);
    EXPECT_EQ(V3Mesh(*object)->GetCullMode(), 0);
    std::shared_ptr<CHierarchy> loaded = WriteAndLoad(built, "settings.morlmap");
    auto back = Find<C3DObject>(loaded, "View");
    ASSERT_TRUE(back);
    ASSERT_TRUE(V3Mesh(*back)) << "loading makes the drawable";
    EXPECT_EQ(V3Mesh(*back)->GetTextureName(), kVWTexturePng);
    EXPECT_EQ(V3Mesh(*back)->GetAlphaMode(), 2);
    EXPECT_EQ(V3Mesh(*back)->GetCullMode(), 0);
    EXPECT_FLOAT_EQ(back->GetProjectionMatrix().m[5], 1.7320508f);
    back->Uninitialize();
    EXPECT_FALSE(back->GetDrawable());
    EXPECT_TRUE(back->GetGfx().empty()) << "the drawable left the object's list";
}

}  // namespace
}  // namespace visualtest
