// The spring physics' classes as files hold them: the class definitions,
// "Velocity" under its full stored name, the inverse mass that only a
// change of "Mass" through its property sets (and the masses it refuses),
// how physics objects find their bodies, and how joints take their rest
// length once and tie themselves to the bodies at load.

#include "Core/Source/Objects/Group.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Core/Objects/Physics/PhysicsWorld.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace physicstest {
namespace {

using projecttest::LogCapture;
using zk::vec2;

struct SFieldRow {
    const char* fullName;
    const char* description;
    uint32_t flags;
};

void ExpectOwnFields(const zk::ClassTypeInfoPtr& type, const std::vector<SFieldRow>& rows) {
    ASSERT_TRUE(type);
    SCOPED_TRACE(type->GetName());
    const std::vector<zk::FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(own[i]->GetFullName(), rows[i].fullName);
        EXPECT_EQ(own[i]->GetDescription(), rows[i].description) << rows[i].fullName;
        EXPECT_EQ(own[i]->GetFlags() & (zk::kFieldFlag1 | zk::kFieldDropDown), rows[i].flags) << rows[i].fullName;
    }
}

TEST(PhysicsClasses, RegisterTheirFieldsInOrderWithTextsAndFlags) {
    ExpectOwnFields(zk::CPhysicsObject2D::GetStaticTypeInfo(), {{"PhysicsBody", "", zk::kFieldDropDown}});
    ExpectOwnFields(zk::CPhysicsBody2D::GetStaticTypeInfo(), {});
    ExpectOwnFields(
        zk::CPhysicsBodyPoint2D::GetStaticTypeInfo(),
        {{"Mass", "Mass of the object", 0}, {"Current velocity of the object.Velocity", "", zk::kFieldFlag1}});
    ExpectOwnFields(zk::CSpringJoint2D::GetStaticTypeInfo(),
                    {{"k", "Spring constant", 0},
                     {"b", "Spring dumping factor", 0},
                     {"x0", "Spring resting length", 0},
                     {"Init rest from position", "Tells to init spring rest distance from initial positions", 0},
                     {"Node A", "Object at the one end of the spring", 0},
                     {"Node B", "Object at the secont end of the spring", 0},
                     {"initialized", "", zk::kFieldFlag1}});
    const struct {
        const char* name;
        const char* base;
    } bases[] = {{"CPhysicsObject2D", "CPanel"},
                 {"CPhysicsBody2D", "CHierarchyObject"},
                 {"CPhysicsBodyPoint2D", "CPhysicsBody2D"},
                 {"CSpringJoint2D", "CHierarchyObject2D"}};
    for (const auto& row : bases) {
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type) << row.name;
        EXPECT_EQ(type->GetBaseClass()->GetName(), row.base);
        EXPECT_EQ(type->GetClassFlags(), 0u) << row.name;
    }
}

TEST(PhysicsClasses, ThePhysicsBodyChoiceListsTheBodyClasses) {
    zk::FieldPtr field = zk::CPhysicsObject2D::GetStaticTypeInfo()->FindField("PhysicsBody");
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->GetDropDownProvider());
    std::shared_ptr<zk::CDropDownList> list = field->GetDropDownProvider()();
    ASSERT_TRUE(list);
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list->GetCount(); ++i) labels.push_back(list->GetLabel(i));
    EXPECT_EQ(labels, (std::vector<std::string>{"...", "CPhysicsBody2D", "CPhysicsBodyPoint2D"}));
}

TEST(PhysicsClasses, NewObjectsStartAtTheirDefaults) {
    PhysicsWorld world;
    auto body = world.Add<zk::CPhysicsBodyPoint2D>("Body");
    auto joint = world.Add<zk::CSpringJoint2D>("Joint");
    auto object = world.Add<zk::CPhysicsObject2D>("Object");
    ASSERT_TRUE(body && joint && object);
    EXPECT_EQ(body->GetMass(), 1.0f);
    EXPECT_EQ(body->GetInverseMass(), 1.0f);
    EXPECT_EQ(body->GetVelocity(), (vec2{0.0f, 0.0f}));
    EXPECT_FALSE(body->IsAwake());
    EXPECT_TRUE(body->GetJoints().empty());
    EXPECT_EQ(joint->GetK(), 2.0f);
    EXPECT_EQ(joint->GetB(), 1.0f);
    EXPECT_EQ(joint->GetRestLength(), 0.0f);
    EXPECT_TRUE(joint->IsInitRestFromPosition());
    EXPECT_FALSE(joint->IsRestLengthInitialized());
    EXPECT_FALSE(object->GetPhysicsBody());
}

TEST(PhysicsFiles, VelocityIsStoredUnderItsFullNameAndReadBack) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map file");
        PhysicsWorld world;
        auto ball = world.Add<zk::CPhysicsObject2D>("Ball");
        auto written = world.Add<zk::CPhysicsBodyPoint2D>("PhysicsBody_Point", ball);
        ASSERT_TRUE(PhysicsWorld::Set(written, "Current velocity of the object", "Velocity", "3:-4.5"));
        ASSERT_TRUE(world.Load(twin));
        const std::string text = ZarnelTest::ReadFileBytes(world.LastFile());
        EXPECT_NE(text.find("\"Current velocity of the object.Velocity\""), std::string::npos) << text;
        auto body = world.BodyOf("Ball");
        ASSERT_TRUE(body);
        EXPECT_EQ(body->GetVelocity(), (vec2{3.0f, -4.5f}));
    }
}

TEST(PhysicsMass, ALoadedBodyKeepsInverseMassOneUntilMassChangesThroughItsProperty) {
    PhysicsWorld world;
    auto ball = world.AddBall("Ball", {0.0f, 0.0f});
    auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
    world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 0.0f);
    ASSERT_TRUE(world.Load());
    auto written = world.BodyOf("Ball");
    ASSERT_TRUE(PhysicsWorld::Set(written, "", "Mass", "4"));
    ASSERT_TRUE(world.SaveLoadedAndReload());
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetMass(), 4.0f);
    EXPECT_EQ(body->GetInverseMass(), 1.0f) << "loading does not report the change";
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 0.6f * (-20.0f / 60.0f)) << "the spring pulls as on a mass of 1";

    // The same value is no change; another one is.
    const struct {
        const char* mass;
        float inverse;
    } changes[] = {{"4", 1.0f}, {"2", 0.5f}, {"4", 0.25f}};
    for (const auto& change : changes) {
        ASSERT_TRUE(PhysicsWorld::Set(body, "", "Mass", change.mass));
        EXPECT_EQ(body->GetInverseMass(), change.inverse) << change.mass;
    }
}

TEST(PhysicsMass, AMassThatIsNotPositiveKeepsThePreviousInverseMassWithAWarning) {
    PhysicsWorld world;
    world.AddBall("Ball", {0.0f, 0.0f});
    ASSERT_TRUE(world.Load());
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(body);
    ASSERT_TRUE(PhysicsWorld::Set(body, "", "Mass", "4"));
    ASSERT_EQ(body->GetInverseMass(), 0.25f);
    std::shared_ptr<zk::IProperty> mass = body->FindProperty("Mass", "");
    ASSERT_TRUE(mass);
    const struct {
        float value;
        const char* text;
    } refused[] = {{0.0f, "0"}, {-1.0f, "-1"}, {std::numeric_limits<float>::quiet_NaN(), "nan"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        ASSERT_TRUE(mass->SetFloat(c.value));
        EXPECT_EQ(body->GetInverseMass(), 0.25f);
        EXPECT_EQ(log.Messages('w'),
                  (std::vector<std::string>{"Physics body " + body->GetPath() + ": \"Mass\" " + c.text +
                                            " is not a positive number; the inverse mass stays "
                                            "0.25."}));
    }
    // The body still moves, and by numbers.
    world.Find<zk::CPhysicsObject2D>("Ball")->AddConstantForce(vec2{1.0f, 0.0f});
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 0.25f / 60.0f);
}

TEST(PhysicsBodies, AnObjectWithTwoBodiesWarnsAndEachBodysOwnLoadHandsItselfOver) {
    PhysicsWorld world;
    auto ball = world.AddBall("Ball", {0.0f, 0.0f});
    world.Add<zk::CPhysicsBodyPoint2D>("PhysicsBody_Second", ball);
    LogCapture log;
    ASSERT_TRUE(world.Load());
    auto object = world.Find<zk::CPhysicsObject2D>("Ball");
    ASSERT_TRUE(object);
    std::vector<zk::TestSupport::CapturedLogEntry> warnings;
    for (const auto& entry : log.Entries())
        if (entry.kind == 'w') warnings.push_back(entry);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message, "Object " + object->GetPath() + " has more than one physics body! Using first one!");
    EXPECT_EQ(warnings[0].file, "Core/Source/Physics/PhysicsObject2D");
    EXPECT_EQ(warnings[0].function, "zk::CPhysicsObject2D::OnLoad");
    // The object's load takes the first; the bodies load after it, and the
    // last one to load is the body that stays.
    EXPECT_EQ(object->GetPhysicsBody(), world.Find<zk::CPhysicsBody2D>("PhysicsBody_Second"));
    for (const char* name : {"PhysicsBody_Point", "PhysicsBody_Second"})
        EXPECT_EQ(world.Find<zk::CPhysicsBody2D>(name)->GetOwner(), object) << name;
}

TEST(PhysicsBodies, ABodyInTheFieldsChildGroupMovesTheGrandparent) {
    PhysicsWorld world;
    auto ball = world.Add<zk::CPhysicsObject2D>("Ball");
    auto group = world.Add<zk::CGroup>("PhysicsBody", ball);
    world.Add<zk::CPhysicsBodyPoint2D>("Point", group);
    ASSERT_TRUE(world.Load());
    auto object = world.Find<zk::CPhysicsObject2D>("Ball");
    auto body = world.Find<zk::CPhysicsBodyPoint2D>("Point");
    ASSERT_TRUE(object && body);
    EXPECT_EQ(object->GetPhysicsBody(), body);
    EXPECT_EQ(body->GetOwner(), object);
    EXPECT_TRUE(body->IsAwake());
}

// Rest lengths a joint at (3, 4) takes at its first load from a ball at
// (0, 0) and a fixed object at (6, 8).
struct SRestCase {
    const char* what;
    bool nodeA;
    bool nodeB;
    float expected;
};

const SRestCase kSpringRestCases[] = {
    {"both ends", true, true, 10.0f},
    {"Node A only: from the joint", true, false, 5.0f},
    {"Node B only: from the joint", false, true, 5.0f},
    {"no end: unchanged", false, false, 7.0f},
};

TEST(SpringJointLoad, TheFirstLoadTakesTheRestLengthFromTheEndsAndSavesThatItDidSo) {
    for (const SRestCase& c : kSpringRestCases) {
        SCOPED_TRACE(c.what);
        PhysicsWorld world;
        auto ball = world.AddBall("Ball", {0.0f, 0.0f});
        auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
        auto spring =
            world.AddSpring("Spring", c.nodeA ? ball : nullptr, c.nodeB ? anchor : nullptr, 2.0f, 1.0f, 7.0f, true);
        spring->SetPosition(vec2{3.0f, 4.0f});
        ASSERT_TRUE(world.Load());
        auto loaded = world.Find<zk::CSpringJoint2D>("Spring");
        ASSERT_TRUE(loaded);
        EXPECT_FLOAT_EQ(loaded->GetRestLength(), c.expected);
        EXPECT_TRUE(loaded->IsRestLengthInitialized());
        // Saved with the joint: moved ends do not change it at the next load.
        world.Find<zk::CHierarchyObject2D>("Anchor")->SetPosition(vec2{60.0f, 80.0f});
        world.Find<zk::CPhysicsObject2D>("Ball")->SetPosition(vec2{-5.0f, 0.0f});
        ASSERT_TRUE(world.SaveLoadedAndReload());
        auto reloaded = world.Find<zk::CSpringJoint2D>("Spring");
        ASSERT_TRUE(reloaded);
        EXPECT_FLOAT_EQ(reloaded->GetRestLength(), c.expected);
        EXPECT_TRUE(reloaded->IsRestLengthInitialized());
    }
}

TEST(SpringJointLoad, AJointStoredAsInitializedKeepsItsRestLength) {
    PhysicsWorld world;
    auto ball = world.AddBall("Ball", {0.0f, 0.0f});
    auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
    auto spring = world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 3.0f, true);
    ASSERT_TRUE(PhysicsWorld::Set(spring, "", "initialized", "1"));
    ASSERT_TRUE(world.Load(true));
    auto loaded = world.Find<zk::CSpringJoint2D>("Spring");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetRestLength(), 3.0f);
}

TEST(SpringJointLoad, AJointTiesItselfToTheBodiesAtItsEnds) {
    PhysicsWorld world;
    // Loaded before its physics object has a body: not recorded.
    auto early = world.Add<zk::CSpringJoint2D>("Early");
    auto ball = world.AddBall("Ball", {0.0f, 0.0f});
    auto other = world.AddBall("Other", {6.0f, 8.0f});
    auto fixed = world.AddFixed("Fixed", {1.0f, 1.0f});
    PhysicsWorld::Link(early, "Node A", ball);
    world.AddSpring("Between", ball, other, 2.0f, 1.0f, 0.0f);
    world.AddSpring("Twice", ball, ball, 2.0f, 1.0f, 0.0f);
    world.AddSpring("ToFixed", fixed, other, 2.0f, 1.0f, 0.0f);
    ASSERT_TRUE(world.Load());
    auto joints = [&](const char* ballName) {
        std::vector<std::string> names;
        for (const auto& weak : world.BodyOf(ballName)->GetJoints())
            if (auto joint = weak.lock()) names.push_back(joint->GetName());
        return names;
    };
    EXPECT_EQ(joints("Ball"), (std::vector<std::string>{"Between", "Twice", "Twice"}));
    EXPECT_EQ(joints("Other"), (std::vector<std::string>{"Between", "ToFixed"}));
}

TEST(SpringJointLoad, AnEditorHierarchyNeitherWakesBodiesNorSetsRestLengths) {
    PhysicsWorld world;
    auto ball = world.AddBall("Ball", {0.0f, 0.0f});
    auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
    world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 7.0f, true);
    ASSERT_TRUE(world.Load(false, true));
    ASSERT_TRUE(world.Loaded()->IsEditorMode());
    auto body = world.BodyOf("Ball");
    auto spring = world.Find<zk::CSpringJoint2D>("Spring");
    ASSERT_TRUE(body && spring);
    EXPECT_FALSE(body->IsAwake());
    EXPECT_EQ(spring->GetRestLength(), 7.0f);
    EXPECT_FALSE(spring->IsRestLengthInitialized());
    EXPECT_EQ(body->GetJoints().size(), 1u) << "the joint is tied in every hierarchy";
}

}  // namespace
}  // namespace physicstest
