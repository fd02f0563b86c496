// The travel map's declaration as the live class registry holds it: every
// own field in order with its group, category, description, flags, file
// filter and the default a new map carries; its two triggers, its three
// methods, the gamepad declaration; and the map pointer's one field.

#include "Tests/Core/GameObjects/Map/MapTestParts.h"
#include "Tests/Support/Game/DeclaredClass.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace travelmap {
namespace {

using namespace zk;

constexpr uint32_t kMMapState = kFieldFlag1;
constexpr uint32_t kMMapImage = kFieldResourceName;
constexpr uint32_t kMMapChoice = kFieldNamedValues;
constexpr const char* kMMapNoLink = "0:0:0:0:0:0:0:0:0:0:0";
constexpr const char* kMMapZero = "0:0";
constexpr const char* kMMapLockedText =
    "If set this will be display location locked marker similar to YouAreHere and ActionAvailable markers.";
constexpr const char* kMMapQueueText =
    "Define render texture's priority. Lower index position in vector means lower priority. All textures whose "
    "depth has not been defined will be added to the bottom of queue (lowest priority).";

std::vector<actiontest::SFieldRow> MMapFieldRows() {
    const char* event = "Events";
    return {
        {"", "Action Available Texture", "", "", kMMapImage, true, ""},
        {"", "You Are Here Texture", "", "", kMMapImage, true, ""},
        {"", "Sub-Location Available Texture", "", "", kMMapImage, true, ""},
        {"", "Location Locked Texture", "", kMMapLockedText, kMMapImage, true, ""},
        {"", "Render queue", "", kMMapQueueText, 0, false, ""},
        {"", "Map Cursor Type", "", "", kMMapChoice, false, "0"},
        {"", "Locked Location Cursor Type", "", "", kMMapChoice, false, "0"},
        {"", "Locked Macro-Location Cursor Type", "", "", kMMapChoice, false, "0"},
        {"", "Mouse Over Fade Time", "", "", 0, false, "1"},
        {"", "Action Available Offset", "", "", 0, false, kMMapZero},
        {"", "You Are Here Offset", "", "", 0, false, kMMapZero},
        {"", "Sub-Location Available Offset", "", "", 0, false, kMMapZero},
        {"", "Location Locked Offset", "", "", 0, false, kMMapZero},
        {"", "Action Available Size", "", "Specify size for icons showing avaliable actions", 0, false, "20:20"},
        {"", "You Are Here Size", "", "", 0, false, "20:20"},
        {"", "Sub-Location Available Size", "", "", 0, false, "20:20"},
        {"", "Location Locked Size", "", "", 0, false, kMMapZero},
        {"", "Mouse Over End Scale", "", "", 0, false, "1.2:1.2"},
        {"", "Travel Button Reference", "", "", 0, false, kMMapNoLink},
        {"", "Travel Switcher Reference", "", "", 0, false, kMMapNoLink},
        {"", "Main Switcher Reference", "", "", 0, false, kMMapNoLink},
        {"", "Auto Show Connections", "", "", 0, false, "1"},
        {"", "Hide On Enter", "", "", 0, false, "1"},
        {"", "Hide On Load", "", "", 0, false, "1"},
        {"", "Use Hints", "", "", 0, false, "1"},
        {"", "Use Location Locked Cursor", "", "", 0, false, "0"},
        {"", "Show Over Effect On Locked Locations", "", "", 0, false, "0"},
        {"", "Progress Controler", "", "", 0, false, kMMapNoLink},
        {"", "Progress target", "", "", 0, false, kMMapNoLink},
        {"", "Show Map button", "", "", 0, false, kMMapNoLink},
        {"", "Map Click Action Type", "", "", kMMapChoice, false, "0"},
        {"", "Macro Click Action Type", "", "", kMMapChoice, false, "4"},
        {"", "Travel Method", "", "", kMMapChoice, false, "1"},
        {"", "Last Visited", "", "", kMMapState, false, kMMapNoLink},
        {"", "Map Visible", "", "", kMMapState, false, "0"},
        {event, "Map Hint Action", event, "", kFieldDropDown, false, nullptr},
        {event, "Show End Action", event, "", kFieldDropDown, false, nullptr},
        {event, "Hide End Action", event, "", kFieldDropDown, false, nullptr},
        {event, "Show Start Action", event, "", kFieldDropDown, false, nullptr},
        {event, "Hide Start Action", event, "", kFieldDropDown, false, nullptr},
        {event, "OnRemoveMeHideRequest", event, "", kFieldDropDown, false, nullptr},
    };
}

TEST(MMapFields, TheRegistryHoldsTheMapAsDeclared) {
    projecttest::MapGame game({});  // the engine registers the classes
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CGameMap", false);
    ASSERT_TRUE(type);
    ASSERT_TRUE(type->GetBaseClass());
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject");
    actiontest::ExpectOwnFieldTable(type, MMapFieldRows(), {maptest::kMapCheckedFlags});
}

TEST(MMapFields, TheMapDeclaresItsTriggersMethodsAndGamepadUse) {
    projecttest::MapGame game({});
    const ClassTypeInfoPtr type = CGameMap::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(actiontest::OwnTriggerNames(type), (actiontest::Names{"Show Start Action", "Hide Start Action"}));

    const struct {
        const char* name;
        uint32_t arguments;
        bool isStatic;
        const char* alias;
    } methods[] = {{"SetHintPerFrame", 1, true, "SetHPS"}, {"RefreshMap", 0, false, ""}, {"HideMap", 1, false, ""}};
    const auto& own = type->GetOwnFunctions();
    ASSERT_EQ(own.size(), std::size(methods));
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(methods[i].name);
        EXPECT_EQ(own[i]->GetName(), methods[i].name);
        EXPECT_EQ(own[i]->GetArgumentCount(), methods[i].arguments);
        EXPECT_EQ(own[i]->IsStatic(), methods[i].isStatic);
        EXPECT_EQ(own[i]->GetAlias(), methods[i].alias);
    }

    CGameMap map;
    std::vector<std::pair<int32_t, std::string>> declared;
    EXPECT_EQ(map.GetGamepadInputTriggers(declared, 3), CGameMap::kGamepadInputType);
    EXPECT_EQ(CGameMap::kGamepadInputType, 10);
    EXPECT_EQ(declared,
              (std::vector<std::pair<int32_t, std::string>>{{0, "Show Start Action"}, {1, "Hide Start Action"}}));
}

TEST(MMapFields, TheMapPointerNamesOneMap) {
    projecttest::MapGame game({});
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CGameMapPointer", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CHierarchyObject");
    ASSERT_EQ(type->GetOwnFields().size(), 1u);
    EXPECT_EQ(type->GetOwnFields()[0]->GetFullName(), "Game Map");
    std::shared_ptr<CRttiClass> fresh;
    type->CreateInstance(fresh, MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    std::shared_ptr<IProperty> property = fresh->GetProperty(type->GetOwnFields()[0]);
    ASSERT_TRUE(property);
    EXPECT_EQ(property->GetString(), kMMapNoLink);
}

}  // namespace
}  // namespace travelmap
