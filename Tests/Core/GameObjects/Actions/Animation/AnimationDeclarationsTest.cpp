// The declarations hierarchy files and the editor rely on: each class's own
// fields in order with their names, editor flags, descriptions and the
// constructor's defaults; the cursor animation's reflected "ShowCursor"; and
// each class through the registry, the engine's writer (XML and binary twin)
// and the loader.

#include "Core/Source/GameObjects/Actions/Animation/PlayAnimationAction.h"
#include "Core/Source/GameObjects/Actions/Animation/PlayCursorAnimationAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace animactiontest {
namespace {

struct SAnimFieldRow {
    const char* name;
    uint32_t flags;           // editor flags the field carries, exactly
    const char* description;  // "" when it has none
    const char* defaultText;  // the constructor's value as text; null for none to compare
};

struct SAnimClassRow {
    const char* name;
    std::vector<SAnimFieldRow> fields;  // the class's own, in order
};

const char* const kNone = "";

const std::vector<SAnimClassRow>& AnimClassRows() {
    static const std::vector<SAnimClassRow> rows = {
        {"CPlayFXAction", {{"Particle", 0, "Target ParticleEffect to be played by this action.", kNone}}},
        {"CStopFXAction",
         {{"Particle", 0, "Select a ParticleEffect to be stopped by this action.", kNone},
          {"Stop only emitters", 0,
           "When selected, only particle emitters will be stopped. Already generated particles will remain in the "
           "game until they expire.",
           "0"}}},
        {"CCollapseFXAction",
         {{"Particle", 0, "Target ParticleEffect to collapse by this action.", kNone},
          {"Reference Point Object", 0, "Collapse effect center point (pivot position will be used)", kNone},
          {"Collapse Effect Duration", 0, "Duration of effect (seconds)", "1"},
          {"Particle Lifetime To Set", 0, "Lifetime of particles to set (seconds)", "1"}}},
        {"CPlayAnimationAction",
         {{"Target", 0, "", kNone},
          {"Set direction", 0, "", "0"},
          {"Backward", 0, "", "0"},
          {"Set time", 0, "", "0"},
          {"Time", 0, "", "0"},
          {"Fill Time", 0x80000, "Fills Time property with duration of Target scenario", nullptr}}},
        {"CStopAnimAction",
         {{"Scenario", 0, "Select a Scenario to be stopped by this action.", kNone}, {"Jump To End", 0, "", "0"}}},
        {"CJumpToAnimationTimeAction", {{"Target", 0, "", kNone}, {"Time to set", 0, "", "0"}}},
        {"CSetScenarioTimeAction", {{"Target", 0, "", kNone}, {"Time", 0, "", "0"}}},
        {"CPlayCursorAnimationAction",
         {{"Target", 0, "", kNone},
          {"Cursor Following widget", 0, "", kNone},
          {"Follow the cursor", 0, "", "0"},
          {"Block Item Drop", 0, "", "0"},
          {"Block screen", 0, "", "1"},
          {"Reverse Animation", 0, "", "0"},
          {"Affected Objects", 0, "", nullptr},
          {"Playing", 0x1, "", "0"}}},
    };
    return rows;
}

std::string EmptyReferenceText() {
    zk::reference_ptr<zk::CHierarchyObject> empty;
    return empty.ToString();
}

TEST(AnimationActionDeclarations, FieldsInOrderWithTheirNamesFlagsDescriptionsAndDefaults) {
    for (const SAnimClassRow& row : AnimClassRows()) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        std::vector<std::string> own;
        for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        std::vector<std::string> expected;
        for (const SAnimFieldRow& field : row.fields) expected.push_back(field.name);
        EXPECT_EQ(own, expected);
        std::shared_ptr<zk::CRttiClass> fresh;
        type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(fresh->GetBoolFields() & zk::CActionLogic::kAllConditionsBit);
        for (const SAnimFieldRow& field : row.fields) {
            SCOPED_TRACE(field.name);
            zk::FieldPtr found = type->FindField(field.name);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->GetFlags() & 0x80001u, field.flags);
            EXPECT_EQ(found->GetDescription(), field.description);
            EXPECT_EQ(found->GetGroup(), "");
            if (!field.defaultText) continue;
            std::string text;
            std::shared_ptr<zk::IProperty> property = fresh->GetProperty(found);
            ASSERT_TRUE(property);
            property->GetString(text);
            EXPECT_EQ(text, field.defaultText == kNone ? EmptyReferenceText() : std::string(field.defaultText));
        }
    }
}

TEST(AnimationActionDeclarations, ShowCursorIsReflectedAndTheBitsAreTheFlagWords) {
    zk::ClassTypeInfoPtr cursor = zk::CRTTISystem::FindType("CPlayCursorAnimationAction", false);
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->FindFunction("ShowCursor", nullptr));
    EXPECT_EQ(zk::CPlayCursorAnimationAction::kReverseAnimationBit, 0x800000u);
    EXPECT_EQ(zk::CPlayAnimationAction::kSetDirectionBit, 0x400000u);
    EXPECT_EQ(zk::CPlayAnimationAction::kBackwardBit, 0x800000u);
    EXPECT_EQ(zk::CPlayAnimationAction::kSetTimeBit, 0x1000000u);
    zk::CPlayCursorAnimationAction fresh;
    EXPECT_TRUE(fresh.GetSavedRenderLayers().empty());
    EXPECT_EQ(fresh.GetSavedItemCursorState(), 5);
}

TEST(AnimationActionDeclarations, EveryClassRoundTripsThroughTheWriterAndTheLoader) {
    for (const SAnimClassRow& row : AnimClassRows()) actiontest::ExpectClassRoundTrip(row.name);
}

}  // namespace
}  // namespace animactiontest
