// The declarations of the map locations, macro-locations and sub-maps as the
// live class registry holds them: every own field in order with its group,
// category, description, flags, file filter and the default a new object
// carries, and the registered methods.

#include "Tests/Core/GameObjects/Map/MapTestParts.h"
#include "Tests/Support/Game/DeclaredClass.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace mloctest {
namespace {

using namespace zk;
using Names = std::vector<std::string>;

struct SMLocClassRow {
    const char* name;
    const char* base;
    std::vector<actiontest::SFieldRow> fields;
    Names methods;
};

constexpr uint32_t kState = kFieldFlag1;
constexpr uint32_t kImage = kFieldResourceName;
constexpr uint32_t kTextKey = kFieldDisplayedText;
constexpr const char* kNoLink = "0:0:0:0:0:0:0:0:0:0:0";
constexpr const char* kZero = "0:0";

SMLocClassRow BaseRow() {
    const char* event = "Events";
    return {"CGameMapLocationBase",
            "CPanel",
            {
                {"", "Normal Texture", "", "", kImage, true, ""},
                {"", "Grey Texture", "", "", kImage, true, ""},
                {"", "Available Texture", "", "", kImage, true, ""},
                {"", "Over Texture", "", "", kImage, true, ""},
                {"", "Locked Texture", "", "", kImage, true, ""},
                {"", "Context Offset", "", "Widget that will be used as offset for context name", 0, false, kNoLink},
                {"", "Context String", "", "", kTextKey, false, ""},
                {"", "Action Available Offset", "", "", 0, false, kZero},
                {"", "You Are Here Offset", "", "", 0, false, kZero},
                {"", "Location Locked Offset", "", "", 0, false, kZero},
                {"", "Additive Over", "", "", 0, false, "0"},
                {"", "Saved Scale", "", "", kState, false, kZero},
                {"", "First Load", "", "", kState, false, "1"},
                {"", "Reachable", "", "", kState, false, "0"},
                {"", "Visited", "", "", kState, false, "0"},
                {"", "Revealed", "", "", kState, false, "0"},
                {"", "Locked", "", "", kState, false, "0"},
                {event, "OnLocationClicked", event, "", kFieldDropDown, false, nullptr},
                {event, "OnLocationClickedEx", event, "", kFieldDropDown, false, nullptr},
                {event, "OnLocationZoomed", event, "", kFieldDropDown, false, nullptr},
                {event, "OnLocationUnzoomed", event, "", kFieldDropDown, false, nullptr},
                {event, "OnRemoveMeHideRequest", event, "", kFieldDropDown, false, nullptr},
            },
            {}};
}

SMLocClassRow LocationRow() {
    return {"CGameMapLocation",
            "CGameMapLocationBase",
            {
                {"", "Location Reference", "", "", 0, false, kNoLink},
                {"", "Has Background", "", "", 0, false, "0"},
                {"", "Linked Widgets", "", "Widgets will be shown after reveal that location.", 0, false, ""},
                {"", "Linked Widgets (hide)", "", "Widgets will be hidden after reveal that location.", 0, false, ""},
                {"", "Macro-Location", "", "", 0, false, kNoLink},
                {"", "Location Root", "", "", kState, false, kNoLink},
                {"", "First enter location", "", "", kState, false, "1"},
            },
            {"OnEnterLocation", "OnLeaveLocation"}};
}

SMLocClassRow MacroRow() {
    return {"CGameMapMacroLocation",
            "CGameMapLocationBase",
            {
                {"", "Over Normal Texture", "", "", kImage, true, ""},
                {"", "Over Grey Texture", "", "", kImage, true, ""},
                {"", "Over Available Texture", "", "", kImage, true, ""},
                {"", "Over Locked Texture", "", "", kImage, true, ""},
                {"", "Sub-Location Available Offset", "", "", 0, false, kZero},
                {"", "Main Location", "", "", 0, false, kNoLink},
                {"", "Locked Context String", "", "", kTextKey, false, ""},
                {"", "SubLocation Available Visible", "", "", kState, false, "0"},
                {"", "Connected Locations", "", "", kState, false, ""},
            },
            {}};
}

std::vector<SMLocClassRow> MLocClassRows() {
    return {BaseRow(), LocationRow(), MacroRow(), {"CGameSubMap", "CWidget", {}, {}}};
}

void PrintTo(const SMLocClassRow& row, std::ostream* out) { *out << row.name; }

class MLocFields : public ::testing::TestWithParam<SMLocClassRow> {};

TEST_P(MLocFields, TheRegistryHoldsTheClassAsDeclared) {
    projecttest::MapGame game({});  // the engine registers the classes
    const SMLocClassRow& row = GetParam();
    const ClassTypeInfoPtr type = CRTTISystem::FindType(row.name, false);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), row.base);
    // The common base is not made on its own: its defaults are read from a
    // location, which inherits them unchanged.
    const bool abstractBase = std::string(row.name) == "CGameMapLocationBase";
    const ClassTypeInfoPtr made = abstractBase ? CRTTISystem::FindType("CGameMapLocation", false) : type;
    ASSERT_TRUE(made);
    actiontest::ExpectOwnFieldTable(type, row.fields, {maptest::kMapCheckedFlags}, made);

    EXPECT_EQ(actiontest::OwnFunctionNames(type), row.methods);
}

INSTANTIATE_TEST_SUITE_P(MLoc, MLocFields, ::testing::ValuesIn(MLocClassRows()),
                         [](const ::testing::TestParamInfo<SMLocClassRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(MLocFieldBits, FirstEnterLocationIsBit0x200OfTheFlagWord) {
    projecttest::MapGame game({});
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CGameMapLocation", false);
    ASSERT_TRUE(type);
    std::shared_ptr<CRttiClass> fresh;
    type->CreateInstance(fresh, MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    std::shared_ptr<IProperty> bit = fresh->FindProperty("First enter location", "");
    ASSERT_TRUE(bit);
    EXPECT_NE(fresh->GetBoolFields() & 0x200u, 0u);
    const uint32_t others = fresh->GetBoolFields() & ~0x200u;
    bit->SetString("0");
    EXPECT_EQ(fresh->GetBoolFields(), others) << "the field is that one bit";
    bit->SetString("1");
    EXPECT_EQ(fresh->GetBoolFields(), others | 0x200u);
}

}  // namespace
}  // namespace mloctest
