// The declarations hierarchy files and the editor rely on: the extended
// highlight's, its spot's and the spot-moving action's own fields in order
// with their editor flags, descriptions and defaults, the action's bound
// functions, and the spot and the action written and read back unchanged
// (map file and binary twin).

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hxtest {
namespace {

struct SHxFieldRow {
    const char* fullName;
    uint32_t flags;           // the field's editor flags, all of them
    const char* defaultText;  // null: not compared (event lists hold no value)
};

struct SHxClassRow {
    const char* name;
    std::vector<SHxFieldRow> fields;  // the class's own, in order
};

const char* const kHxNoReference = "0:0:0:0:0:0:0:0:0:0:0";

TEST(HighlightExDeclarations, OwnFieldsInOrderWithFlagsAndDefaults) {
    const std::vector<SHxClassRow> rows = {
        {"CHighLightEx",
         {{"Spot texture", 0, "spot.png"},
          {"Show time", 0, "0"},
          {"Max alpha", 0, "200"},
          {"Hide on click", 0, "0"},
          {"Fade time", 0, "0.3"},
          {"ParentObject", 0x1, kHxNoReference},
          {"Events.OnShow", 0xA0, nullptr},
          {"Events.OnStepForward", 0xA0, nullptr},
          {"Events.OnHLFinished", 0xA0, nullptr}}},
        {"CHighLightSpot", {{"Target", 0, kHxNoReference}, {"Offset", 0, nullptr}, {"Radius", 0, "100"}}},
        {"CMoveHLSpotAction", {{"Highlight spot", 0, kHxNoReference}, {"Target radius", 0, "-1"}}},
    };
    for (const SHxClassRow& row : rows) {
        SCOPED_TRACE(row.name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        std::shared_ptr<zk::CRttiClass> fresh;
        type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
        ASSERT_TRUE(fresh);
        std::vector<std::string> own, expected;
        for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        for (const SHxFieldRow& field : row.fields) expected.push_back(field.fullName);
        EXPECT_EQ(own, expected);
        for (const SHxFieldRow& field : row.fields) {
            const zk::FieldPtr found = type->FindField(field.fullName);
            ASSERT_TRUE(found) << field.fullName;
            EXPECT_EQ(found->GetFlags() & 0xFFu, field.flags) << field.fullName;
            EXPECT_EQ(found->GetDescription(), "") << field.fullName;
            if (!field.defaultText) continue;
            std::string text;
            std::shared_ptr<zk::IProperty> property = fresh->GetProperty(found);
            ASSERT_TRUE(property) << field.fullName;
            property->GetString(text);
            EXPECT_EQ(text, field.defaultText) << field.fullName;
        }
    }
}

TEST(HighlightExDeclarations, TheSpotMoverKeepsTheFlyToFieldsFirstAndBindsTwoFunctions) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMoveHLSpotAction", false);
    ASSERT_TRUE(type);
    std::vector<std::string> all;
    for (const auto& field : type->GetFields()) all.push_back(field->GetFullName());
    const std::vector<std::string> flight = {"Target Object2D", "End Position Object2D", "Type",         "Type Value",
                                             "Absolute Flight", "Highlight spot",        "Target radius"};
    ASSERT_GE(all.size(), flight.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - flight.size(), all.end()), flight);
    std::vector<std::string> functions;
    for (const auto& function : type->GetOwnFunctions()) {
        functions.push_back(function->GetName());
        EXPECT_EQ(function->GetFlags(), 0u) << function->GetName();
    }
    EXPECT_EQ(functions, (std::vector<std::string>{"OnFlightUpdate", "OnFlightEnd"}));
}

// The extended highlight sizes itself to the screen when it is created, so
// its round trip is the game tests' (HxLifecycleTest.cpp).
TEST(HighlightExDeclarations, SpotAndSpotMoverComeBackAsWritten) {
    for (const char* name : {"CHighLightSpot", "CMoveHLSpotAction"}) actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace hxtest
