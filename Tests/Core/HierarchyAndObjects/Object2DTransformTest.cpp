// The 2D object's class definition, its matrix and its cached absolute
// values: the numeric cases as tables, then the rules that keep the caches
// current, seen from outside (reports, matrices, positions, colours).

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/Object2DTestClasses.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace obj2dtest {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Object2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map2D");
    }
    void TearDown() override { map->Finalize(); }
    std::shared_ptr<CTestSprite> Make(const std::string& name, const HierarchyObjectPtr& parent = nullptr) {
        return Sprite(*map, name, parent);
    }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(Object2DTest, RegistersTheClassWithItsFieldsMethodsAndEvents) {
    const ClassTypeInfoPtr& type = CHierarchyObject2D::GetStaticTypeInfo();
    ASSERT_TRUE(type && type->IsRegistered());
    EXPECT_EQ(type->GetName(), "CHierarchyObject2D");
    EXPECT_EQ(type->GetClassFlags(), kClassAbstract);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CVisibleObject");

    struct Expected {
        const char* fullName;
        const char* category;
    };
    const Expected fields[] = {
        {"Transformation.Position", ""},
        {"Transformation.Pivot", ""},
        {"Transformation.Scale", ""},
        {"Transformation.Rotation", ""},
        {"Width", "|General|Graphics"},
        {"Height", "|General|Graphics"},
        {"Color", "Graphics"},
        {"Force Color", "Graphics"},
        {"Pivot In Center", ""},
        {"Render Channels.All", "|Effects"},
        {"Render Channels.Channel 0", "|Effects"},
        {"Render Channels.Channel 7", "|Effects"},
    };
    for (const Expected& expected : fields) {
        SCOPED_TRACE(expected.fullName);
        FieldPtr field = type->FindField(expected.fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), expected.category);
    }
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), 18u);
    EXPECT_EQ(own[3]->GetFullName(), "Transformation.Rotation");
    EXPECT_EQ(own[9]->GetFullName(), "Render Channels.All");

    for (const char* name : {"SetPosition", "SetPositionAbsolute",
                             "SetRotation", "SetRotationAbsolute",
                             "SetColor",    "SetAlpha",
                             "SetWidth",    "SetHeight",
                             "SetPivot",    "SetScale",
                             "Move",        "Rotate",
                             "GetPosition", "GetPositionAbsolute",
                             "GetRotation", "GetRotationAbsolute",
                             "GetColor",    "GetWidth",
                             "GetHeight",   "GetScale",
                             "GetPivot",    "GetTransformation"}) {
        EXPECT_TRUE(type->FindFunction(name, nullptr)) << name;
    }
    EXPECT_TRUE(CHierarchyObject2D::GetOnFlightUpdateTrigger());
    EXPECT_TRUE(CHierarchyObject2D::GetOnFlightFinishedTrigger());
    // The root checked the registrations and the defaults at start-up.
    for (const zk::TestSupport::CapturedLogEntry& line : ZarnelTest::StartupLog().Entries())
        EXPECT_EQ(line.message.find("CHierarchyObject2D"), std::string::npos) << line.message;
}

TEST_F(Object2DTest, NewObjectStartsWithTheDefaults) {
    auto sprite = Make("Sprite");
    EXPECT_EQ(sprite->GetPosition(), (vec2{0, 0}));
    EXPECT_EQ(sprite->GetPivot(), (vec2{0, 0}));
    EXPECT_EQ(sprite->GetScale(), (vec2{1, 1}));
    EXPECT_EQ(sprite->GetRotation(), 0.0f);
    EXPECT_EQ(sprite->GetWidth(), 100.0f);
    EXPECT_EQ(sprite->GetHeight(), 100.0f);
    EXPECT_EQ(sprite->GetColor(), (color{1, 1, 1, 1}));
    EXPECT_EQ(sprite->GetRenderChannels(), 0x00FF);
    EXPECT_EQ(sprite->GetRenderLayer(), 7);
    EXPECT_TRUE(sprite->IsVisible());
    EXPECT_FALSE(sprite->IsForceColor());
    EXPECT_FALSE(sprite->IsPivotInCenter());
    EXPECT_FALSE(sprite->IsScene());
    EXPECT_EQ(sprite->GetObject2DLink(), sprite.get());
    EXPECT_EQ(sprite->GetVisibleObjectLink(), sprite.get());
    EXPECT_FALSE(sprite->IsFlying());
}

TEST_F(Object2DTest, ChannelWordIsEditedWholeAndBitByBit) {
    auto sprite = Make("Sprite");
    const ClassTypeInfoPtr& type = CHierarchyObject2D::GetStaticTypeInfo();
    ASSERT_TRUE(type->FindField("Render Channels.Channel 3")->FromString(sprite.get(), "false", 0));
    EXPECT_EQ(sprite->GetRenderChannels(), 0x00F7);
    ASSERT_TRUE(type->FindField("Render Channels.All")->FromString(sprite.get(), "256", 0));
    EXPECT_EQ(sprite->GetRenderChannels(), 0x0100);
    std::string text;
    ASSERT_TRUE(type->FindField("Render Channels.Channel 0")->ToString(sprite.get(), text));
    EXPECT_EQ(text, "0");
}

// Objects without parent or scene: where points of the object land on the
// scene, and back.
struct MappingCase {
    const char* name;
    vec2 pivot;
    vec2 scale;
    float rotation;
    vec2 position;
    vec2 local;
    bool fromCorner;
    vec2 global;
};

const MappingCase kMappings[] = {
    {"identity places the corner at the position", {0, 0}, {1, 1}, 0.0f, {30, 40}, {0, 0}, true, {30, 40}},
    {"quarter turn about (50, 50): corner", {50, 50}, {1, 1}, kPi / 2, {0, 0}, {0, 0}, true, {50, -50}},
    {"quarter turn about (50, 50): pivot", {50, 50}, {1, 1}, kPi / 2, {0, 0}, {50, 50}, true, {0, 0}},
    {"quarter turn puts pivot + (10, 0) below the pivot",
     {50, 50},
     {1, 1},
     kPi / 2,
     {200, 100},
     {10, 0},
     false,
     {200, 110}},
    {"scale 2 about pivot (10, 10): corner", {10, 10}, {2, 2}, 0.0f, {100, 50}, {0, 0}, true, {80, 30}},
    {"scale 2 about pivot (10, 10): pivot-relative corner",
     {10, 10},
     {2, 2},
     0.0f,
     {100, 50},
     {-10, -10},
     false,
     {80, 30}},
    {"scale 2 about pivot (10, 10): far corner", {10, 10}, {2, 2}, 0.0f, {100, 50}, {100, 100}, true, {280, 230}},
    {"mirrored and turned half way", {0, 0}, {-1, 1}, kPi, {5, 5}, {10, 3}, true, {15, 2}},
};

TEST_F(Object2DTest, MapsPointsByTheTableOfCases) {
    for (const MappingCase& c : kMappings) {
        SCOPED_TRACE(c.name);
        auto sprite = Make(c.name);
        sprite->SetPivot(c.pivot);
        sprite->SetScale(c.scale);
        sprite->SetRotation(c.rotation);
        sprite->SetPosition(c.position);
        EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(c.local, c.fromCorner), c.global, 1e-5f));
        EXPECT_TRUE(PointsNear(sprite->GlobalToLocal(c.global, c.fromCorner), c.local, 1e-5f));
        // The matrix holds the corner's scene position in its fourth row.
        const vec2 corner = sprite->LocalToGlobal(vec2{0, 0}, true);
        EXPECT_TRUE(
            PointsNear(vec2{sprite->GetTransformation().m[12], sprite->GetTransformation().m[13]}, corner, 1e-6f));
        EXPECT_TRUE(PointsNear(sprite->GetPositionAbsolute(), sprite->LocalToGlobal(vec2{0, 0}, false), 1e-5f));
    }
}

// The matrix is T(−pivot) · S(scale) · Rz(rotation) · T(position + parent
// pivot) · parent matrix, checked against that product of the helpers.
TEST_F(Object2DTest, MatrixIsTheProductOfItsFactors) {
    auto scene = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
    const matrix4 view = Matrix4::MakeRotationZ(0.2f) * Matrix4::MakeTranslation(-40, 25, 0);
    scene->SetTransformation(view);
    auto parent = Make("Parent", scene);
    parent->SetPivot(vec2{12, -7});
    parent->SetScale(vec2{1.25f, -0.5f});
    parent->SetRotation(-2.2f);
    parent->SetPosition(vec2{64, 31});
    auto child = Make("Child", parent);
    child->SetPivot(vec2{-3, 9});
    child->SetScale(vec2{0.75f, 2});
    child->SetRotation(0.9f);
    child->SetPosition(vec2{-15, 48});
    auto factors = [](CHierarchyObject2D& o, const vec2& parentPivot) {
        return Matrix4::MakeTranslation(-o.GetPivot().x, -o.GetPivot().y, 0) *
               Matrix4::MakeScale(o.GetScale().x, o.GetScale().y, 1) * Matrix4::MakeRotationZ(o.GetRotation()) *
               Matrix4::MakeTranslation(o.GetPosition().x + parentPivot.x, o.GetPosition().y + parentPivot.y, 0);
    };
    const matrix4 parentMatrix = factors(*parent, vec2{0, 0}) * view;
    EXPECT_TRUE(MatricesNear(parent->GetTransformation(), parentMatrix, 1e-6f));
    EXPECT_TRUE(MatricesNear(child->GetTransformation(), factors(*child, parent->GetPivot()) * parentMatrix, 1e-6f));
    matrix4 world;
    child->ComputeWorldMatrix(world);
    EXPECT_TRUE(MatricesNear(world, factors(*child, parent->GetPivot()) * factors(*parent, vec2{0, 0}), 1e-6f));
}

TEST_F(Object2DTest, SingularMatrixMapsEveryScenePointToTheCorner) {
    auto flat = Make("Flat");
    flat->SetPivot(vec2{5, 7});
    flat->SetPosition(vec2{20, 20});
    flat->SetScale(vec2{0, 1});
    float determinant = 1.0f;
    EXPECT_EQ(Matrix4::Inverse(flat->GetTransformation(), &determinant), Matrix4::Zero());
    EXPECT_EQ(determinant, 0.0f);
    for (const vec2& point : {vec2{20, 20}, vec2{0, 0}, vec2{-300, 4000}}) {
        EXPECT_EQ(flat->GlobalToLocal(point, true), (vec2{0, 0}));
        EXPECT_EQ(flat->GlobalToLocal(point, false), (vec2{-5, -7}));
        EXPECT_FALSE(flat->HitTestBounds(point));
    }
}

TEST(Object2DMath, DegreesAngleDifferencesAndRectangles) {
    struct DegreesCase {
        float radians;
        int32_t degrees;
    };
    const DegreesCase degreeCases[] = {
        {-kPi / 180.0f, 359},
        {2 * kPi, 0},
        {kPi / 2, 90},
        {kPi * 179.5f / 180.0f, 180},
        {-0.4f * kPi / 180.0f, 0},
        {-kPi * 3.0f, 180},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    auto sprite = std::static_pointer_cast<CHierarchyObject2D>([] {
        std::shared_ptr<CRttiClass> made;
        CHierarchyObject2D::GetStaticTypeInfo()->CreateInstance(made, NewGuid(), "Loose");
        return made;
    }());
    ASSERT_TRUE(sprite);
    for (const DegreesCase& c : degreeCases) {
        sprite->SetRotation(c.radians);
        EXPECT_EQ(GetRotationDegrees(*sprite), c.degrees) << c.radians;
    }

    struct DifferenceCase {
        float a;
        float b;
        float expected;
    };
    const DifferenceCase differences[] = {
        {3.0f, -3.0f, 2 * kPi - 6.0f}, {-3.0f, 3.0f, 6.0f - 2 * kPi}, {0.0f, kPi / 2, kPi / 2},
        {kPi / 2, 0.0f, -kPi / 2},     {0.1f, 2 * kPi - 0.1f, -0.2f}, {5.5f * kPi, 0.0f, kPi / 2},
    };
    for (const DifferenceCase& c : differences) {
        const float d = AngleDifference(c.a, c.b);
        EXPECT_NEAR(d, c.expected, 1e-5f) << c.a << " to " << c.b;
        EXPECT_LE(std::fabs(d), kPi + 1e-6f);
    }

    struct RectCase {
        SRect2D a;
        SRect2D b;
        SRect2D expected;
    };
    const RectCase rects[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {11, 0, 20, 10}, {0, 0, 0, 0}},     // apart
        {{0, 0, 0, 10}, {0, 0, 10, 10}, {0, 0, 0, 0}},       // no width
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}},  // touching edges
    };
    for (const RectCase& c : rects) EXPECT_EQ(IntersectRects(c.a, c.b), c.expected);

    EXPECT_NEAR(Vec2::SignedAngle(vec2{1, 0}, vec2{0, 1}), kPi / 2, 1e-6f);
    EXPECT_NEAR(Vec2::SignedAngle(vec2{0, 1}, vec2{1, 0}), -kPi / 2, 1e-6f);
    EXPECT_EQ(Vec2::SignedAngle(vec2{0, 0}, vec2{1, 0}), 0.0f);
    EXPECT_NEAR(Vec2::SignedAngle(vec2{1, 1}, vec2{2, 2}), 0.0f, 1e-3f);  // rounding past 1 is no NaN
    EXPECT_EQ(Vec2::Normalized(vec2{0, 0}), (vec2{0, 0}));
    EXPECT_TRUE(PointsNear(Vec2::Normalized(vec2{3, 4}), vec2{0.6f, 0.8f}, 1e-6f));
    for (int i = 0; i < 1000; ++i) {
        const float value = RandomFloat01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(Object2DMath, InverseUndoesTheMatrix) {
    matrix4 m = Matrix4::MakeTranslation(-3, 4, 0) * Matrix4::MakeScale(2, 0.5f, 1) * Matrix4::MakeRotationZ(0.7f) *
                Matrix4::MakeTranslation(120, -45, 2);
    float determinant = 0.0f;
    const matrix4 inverse = Matrix4::Inverse(m, &determinant);
    EXPECT_NEAR(determinant, 1.0f, 1e-5f);
    EXPECT_TRUE(MatricesNear(m * inverse, Matrix4::Identity(), 1e-5f));
    matrix4 product = m;
    product *= product;  // multiplying a matrix by itself in place
    EXPECT_TRUE(MatricesNear(product, m * m, 1e-6f));
}

TEST_F(Object2DTest, ChildAtTheOriginSitsOnItsParentsPivot) {
    auto parent = Make("Parent");
    parent->SetPivot(vec2{10, 20});
    parent->SetPosition(vec2{100, 100});
    parent->SetRotation(0.3f);
    auto child = Make("Child", parent);
    child->SetPivot(vec2{3, 4});     // moves the child to keep its rectangle ...
    child->SetPosition(vec2{0, 0});  // ... so put it back on the parent's pivot
    EXPECT_TRUE(PointsNear(parent->GetPositionAbsolute(), vec2{100, 100}, 1e-5f));
    EXPECT_EQ(child->GetParent2D(), parent.get());
    EXPECT_TRUE(PointsNear(child->LocalToGlobal(vec2{0, 0}, false), parent->LocalToGlobal(vec2{0, 0}, false), 1e-5f));
    EXPECT_TRUE(PointsNear(child->GetPositionAbsolute(), parent->GetPositionAbsolute(), 1e-5f));
    EXPECT_NEAR(child->GetRotationAbsolute(), 0.3f, 1e-7f);
}

TEST_F(Object2DTest, SceneMatrixIsTheOutermostParent) {
    auto scene = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
    ASSERT_TRUE(scene);
    HierarchyObjectPtr plain = map->CreateObject("CHierarchyObject", "Plain", scene);
    auto sprite = Make("Sprite", plain);
    sprite->SetPosition(vec2{10, 20});
    EXPECT_EQ(sprite->GetParent2D(), nullptr);
    EXPECT_EQ(sprite->LocalToGlobal(vec2{0, 0}, true), (vec2{10, 20}));

    scene->SetTransformation(Matrix4::MakeScale(2, 2, 1) * Matrix4::MakeTranslation(7, 9, 0));
    EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(vec2{0, 0}, true), vec2{27, 49}, 1e-6f));
    EXPECT_TRUE(PointsNear(sprite->GetParentPositionAbsolute(), vec2{7, 9}, 1e-6f));
    EXPECT_TRUE(PointsNear(sprite->GetPositionAbsolute(), vec2{27, 49}, 1e-6f));
    EXPECT_TRUE(MatricesNear(sprite->GetSceneTransformation(), scene->GetTransformation(), 0.0f));

    // Outside any scene the identity takes the scene's place.
    auto loose = Make("Loose");
    loose->SetPosition(vec2{10, 20});
    EXPECT_EQ(loose->GetSceneTransformation(), Matrix4::Identity());
    EXPECT_EQ(loose->LocalToGlobal(vec2{0, 0}, true), (vec2{10, 20}));
}

TEST_F(Object2DTest, EqualValuesReportAndMarkNothing) {
    auto top = Make("Top");
    auto middle = Make("Middle", top);
    auto leaf = Make("Leaf", middle);
    top->SetPosition(vec2{5, 5});
    leaf->GetTransformation();
    leaf->GetColorAbsolute();
    Journal().clear();

    top->SetPosition(vec2{5, 5});
    top->SetRotation(0.0f);
    top->SetScale(vec2{1, 1});
    top->SetColor(color{1, 1, 1, 1});
    top->SetAlpha(1.0f);
    top->SetPivot(vec2{0, 0});
    top->SetWidth(100.0f);
    top->SetForceColor(false);
    EXPECT_FALSE(top->ChangePivot(vec2{0, 0}));
    EXPECT_FALSE(top->ChangePosition(vec2{5, 5}));
    EXPECT_FALSE(top->ChangeScale(vec2{1, 1}));
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(leaf->IsTransformationDirty());
    EXPECT_FALSE(leaf->IsColorAbsoluteDirty());

    // NaN never equals itself, so storing it always counts as a change.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    top->SetRotation(nan);
    top->SetRotation(nan);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Top changed Rotation", "Top changed Rotation"}));
}

TEST_F(Object2DTest, ChangesMarkTheWholeSubtreeAndReachTheLeaves) {
    struct ChangeCase {
        const char* name;
        std::function<void(CHierarchyObject2D&)> change;
        const char* reported;
    };
    const ChangeCase cases[] = {
        {"SetPosition",
         [](CHierarchyObject2D& o) {
             o.SetPosition(vec2{40, -10});
         },
         "Top changed Position"},
        {"ChangePosition",
         [](CHierarchyObject2D& o) {
             o.ChangePosition(vec2{40, -10});
         },
         "Top changed Position"},
        {"Move",
         [](CHierarchyObject2D& o) {
             o.Move(vec2{40, -10});
         },
         "Top changed Position"},
        {"SetRotation", [](CHierarchyObject2D& o) { o.SetRotation(0.5f); }, "Top changed Rotation"},
        {"AddRotation", [](CHierarchyObject2D& o) { o.AddRotation(0.5f); }, "Top changed Rotation"},
        {"SetScale",
         [](CHierarchyObject2D& o) {
             o.SetScale(vec2{2, 3});
         },
         "Top changed Scale"},
        {"ChangeScale",
         [](CHierarchyObject2D& o) {
             o.ChangeScale(vec2{2, 3});
         },
         "Top changed Scale"},
        {"MoveAbsolute",
         [](CHierarchyObject2D& o) {
             o.MoveAbsolute(vec2{1, 2});
         },
         "Top changed Position"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto top = Make("Top");
        HierarchyObjectPtr plain = map->CreateObject("CHierarchyObject", "Plain", top);
        auto leaf = Make("Leaf", plain);
        leaf->SetPosition(vec2{3, 4});
        const matrix4 before = leaf->GetTransformation();
        Journal().clear();

        c.change(*top);
        EXPECT_EQ(Journal(), (std::vector<std::string>{c.reported}));
        EXPECT_TRUE(leaf->IsTransformationDirty());  // through the plain object in between
        matrix4 fresh;
        leaf->ComputeWorldMatrix(fresh);
        EXPECT_FALSE(MatricesNear(before, fresh, 1e-6f));
        EXPECT_TRUE(MatricesNear(leaf->GetTransformation(), fresh, 1e-6f));
        EXPECT_TRUE(PointsNear(leaf->GetPositionAbsolute(), leaf->LocalToGlobal(vec2{0, 0}, false), 1e-5f));
        EXPECT_NEAR(leaf->GetRotationAbsolute(), top->GetRotation(), 1e-7f);
        map->DestroyObject(top);
    }
}

TEST_F(Object2DTest, PivotChangesKeepTheRectangleInPlace) {
    struct PivotCase {
        const char* name;
        vec2 scale;
        float rotation;
        vec2 newPivot;
    };
    const PivotCase cases[] = {
        {"plain", {1, 1}, 0.0f, {10, 0}},
        {"scaled", {2, 0.5f}, 0.0f, {50, 0}},
        {"turned and scaled", {1.5f, 1.5f}, 0.8f, {30, -20}},
    };
    for (const PivotCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = Make("Parent");
        parent->SetRotation(0.25f);
        auto sprite = Make("Sprite", parent);
        sprite->SetScale(c.scale);
        sprite->SetRotation(c.rotation);
        sprite->SetPosition(vec2{60, 70});
        auto child = Make("Child", sprite);
        const vec2 corner = sprite->LocalToGlobal(vec2{0, 0}, true);
        const vec2 far = sprite->LocalToGlobal(vec2{100, 100}, true);
        const vec2 position = sprite->GetPosition();

        sprite->SetPivot(c.newPivot);
        EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(vec2{0, 0}, true), corner, 1e-4f));
        EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(vec2{100, 100}, true), far, 1e-4f));
        EXPECT_EQ(sprite->GetAppliedPivot(), c.newPivot);
        // The child hangs on the pivot, which moved on the scene.
        EXPECT_TRUE(PointsNear(child->GetPositionAbsolute(), sprite->LocalToGlobal(c.newPivot, true), 1e-4f));
        if (c.rotation == 0.0f && c.scale == (vec2{1, 1})) {
            EXPECT_EQ(sprite->GetPosition(), position + c.newPivot);
        }
        map->DestroyObject(parent);
    }
}

TEST_F(Object2DTest, PivotChangeUnderAFlatScaleStillReachesTheMatrix) {
    auto sprite = Make("Sprite");
    sprite->SetScale(vec2{0, 1});
    auto child = Make("Child", sprite);
    child->GetTransformation();
    // The compensating move is zero along the flat axis.
    sprite->SetPivot(vec2{40, 0});
    matrix4 fresh;
    sprite->ComputeWorldMatrix(fresh);
    EXPECT_TRUE(MatricesNear(sprite->GetTransformation(), fresh, 1e-6f));
    child->ComputeWorldMatrix(fresh);
    EXPECT_TRUE(MatricesNear(child->GetTransformation(), fresh, 1e-6f));
}

TEST_F(Object2DTest, PivotInCenterFollowsTheSizeAndKeepsTheRectangle) {
    auto sprite = Make("Sprite");
    sprite->SetPosition(vec2{300, 200});
    sprite->SetRotation(0.4f);
    sprite->SetHeight(50.0f);
    const vec2 corner = sprite->LocalToGlobal(vec2{0, 0}, true);

    sprite->SetPivotInCenter(true);
    EXPECT_EQ(sprite->GetPivot(), (vec2{50, 25}));
    EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(vec2{0, 0}, true), corner, 1e-4f));

    sprite->SetWidth(200.0f);
    EXPECT_EQ(sprite->GetPivot(), (vec2{100, 25}));
    EXPECT_TRUE(sprite->IsPivotInCenter());
    EXPECT_TRUE(PointsNear(sprite->LocalToGlobal(vec2{0, 0}, true), corner, 1e-4f));

    // An edited pivot springs back to the centre and the object moves by
    // the difference instead.
    const vec2 centre = sprite->GetPositionAbsolute();
    sprite->SetPivot(vec2{110, 25});
    EXPECT_EQ(sprite->GetPivot(), (vec2{100, 25}));
    EXPECT_TRUE(PointsNear(sprite->GetPositionAbsolute(), centre + sprite->LocalToGlobalVector(vec2{10, 0}), 1e-4f));

    // Moving the pivot by a scene vector moves the whole object meanwhile.
    const vec2 before = sprite->GetPositionAbsolute();
    sprite->MovePivotAbsolute(vec2{7, -3});
    EXPECT_EQ(sprite->GetPivot(), (vec2{100, 25}));
    EXPECT_TRUE(PointsNear(sprite->GetPositionAbsolute(), before + vec2{7, -3}, 1e-4f));

    sprite->SetPivotInCenter(false);
    sprite->MovePivotAbsolute(sprite->LocalToGlobalVector(vec2{-100, -25}));
    EXPECT_TRUE(PointsNear(sprite->GetPivot(), vec2{0, 0}, 1e-4f));
}

TEST_F(Object2DTest, ColourReachesChildrenOnlyThroughForceColor) {
    auto parent = Make("Parent");
    parent->SetColor(color{1, 1, 1, 0.5f});
    auto child = Make("Child", parent);
    child->SetColor(color{1, 0.5f, 1, 1});
    EXPECT_EQ(parent->GetColorAbsolute(), (color{1, 1, 1, 0.5f}));
    EXPECT_EQ(child->GetColorAbsolute(), (color{1, 0.5f, 1, 1}));

    parent->SetForceColor(true);
    EXPECT_EQ(child->GetColorAbsolute(), (color{1, 0.5f, 1, 0.5f}));
    parent->SetAlpha(0.25f);
    EXPECT_EQ(child->GetColorAbsolute(), (color{1, 0.5f, 1, 0.25f}));

    // A grandchild below a child without "Force Color" still sees the fade.
    auto grandchild = Make("Grandchild", child);
    EXPECT_EQ(grandchild->GetColorAbsolute(), (color{1, 1, 1, 0.25f}));
    child->SetForceColor(true);
    EXPECT_EQ(grandchild->GetColorAbsolute(), (color{1, 0.5f, 1, 0.25f}));

    parent->SetForceColor(false);
    EXPECT_EQ(child->GetColorAbsolute(), (color{1, 0.5f, 1, 1}));
    EXPECT_EQ(grandchild->GetColorAbsolute(), (color{1, 0.5f, 1, 1}));
}

TEST_F(Object2DTest, ReflectedWritesReportedByPropertyMarkLikeTheSetters) {
    auto top = Make("Top");
    auto leaf = Make("Leaf", top);
    leaf->GetTransformation();
    // What an editor or a property-change action does: write the field,
    // then report it.
    // Found through the object's own (derived) class, as an editor does.
    FieldPtr field = top->GetClassTypeInfo()->FindField("Transformation.Rotation");
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->FromString(top.get(), "1.5707964", 0));
    top->FirePropertyChange(field);
    EXPECT_TRUE(leaf->IsTransformationDirty());
    EXPECT_TRUE(PointsNear(leaf->LocalToGlobal(vec2{10, 0}, true), vec2{0, 10}, 1e-5f));
    EXPECT_NEAR(leaf->GetRotationAbsolute(), kPi / 2, 1e-6f);
}

TEST_F(Object2DTest, MovingUnderAnotherParentRelinksAndRecomputes) {
    auto first = Make("First");
    first->SetPosition(vec2{100, 0});
    auto second = Make("Second");
    second->SetPosition(vec2{0, 300});
    second->SetRotation(kPi / 2);
    auto sprite = Make("Sprite", first);
    auto child = Make("Child", sprite);
    child->SetPosition(vec2{10, 0});
    EXPECT_TRUE(PointsNear(child->GetPositionAbsolute(), vec2{110, 0}, 1e-5f));

    ASSERT_TRUE(map->MoveObjectInHierarchy(sprite, second));
    EXPECT_EQ(sprite->GetParent2D(), second.get());
    EXPECT_EQ(child->GetParent2D(), sprite.get());
    EXPECT_TRUE(PointsNear(child->GetPositionAbsolute(), vec2{0, 310}, 1e-5f));
    EXPECT_NEAR(child->GetRotationAbsolute(), kPi / 2, 1e-6f);

    // A move from one scene to another with no 2D object in between.
    auto sceneA = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "SceneA", nullptr));
    auto sceneB = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "SceneB", nullptr));
    sceneB->SetTransformation(Matrix4::MakeTranslation(1000, 0, 0));
    auto roamer = Make("Roamer", sceneA);
    EXPECT_EQ(roamer->LocalToGlobal(vec2{0, 0}, true), (vec2{0, 0}));
    ASSERT_TRUE(map->MoveObjectInHierarchy(roamer, sceneB));
    EXPECT_EQ(roamer->LocalToGlobal(vec2{0, 0}, true), (vec2{1000, 0}));
}

}  // namespace
}  // namespace obj2dtest
