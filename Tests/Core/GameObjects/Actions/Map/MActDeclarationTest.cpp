// The declarations hierarchy files and the editor rely on: the map actions',
// the switch controller's and the test map generator's own fields in order
// with their flags, editor ranges and descriptions, the constructors'
// defaults, and every class through the registry round trip.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/HierarchySwitchController.h"
#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macttest {
namespace {

constexpr const char* kMActClasses[] = {
    "CControlMapAction", "CForceCurrentMapLocationAction", "CLockMapElementsAction",    "CMarkAsVisitedAction",
    "CRefreshMapAction", "CHierarchySwitchController",     "CLocationsTestMapGenerator"};

TEST(MActDeclarations, OwnFieldsInOrderWithTheirFlags) {
    // State (1), named values (0x40), drop-down (0x80) and not stored (0x1C00)
    // are compared exactly.
    const uint32_t kMask = 0x1 | 0x40 | 0x80 | 0x1C00;
    actiontest::ExpectDeclaredFields(
        {
            {"CControlMapAction", {{"Control Type", 0x40, ""}, {"Instant", 0, ""}}},
            {"CForceCurrentMapLocationAction", {{"Location", 0, ""}}},
            {"CLockMapElementsAction", {{"Targets", 0, ""}, {"Lock", 0, ""}, {"Game Map", 0, ""}}},
            {"CMarkAsVisitedAction", {{"Targets", 0, ""}}},
            {"CRefreshMapAction", {{"Map", 0, ""}}},
            {"CHierarchySwitchController", {{"Back Switcher", 0, ""}, {"Map Switcher", 0, ""}}},
            {"CLocationsTestMapGenerator", {{"Init", 0x1, ""}, {"Columns count", 0, ""}, {"Scrollbar's width", 0, ""}}},
        },
        kMask);
}

TEST(MActDeclarations, TheActionsDeriveFromTheActionBaseAndTheOthersFromTheirs) {
    const struct {
        const char* name;
        const char* base;
    } rows[] = {
        {"CControlMapAction", "CActionLogic"},         {"CForceCurrentMapLocationAction", "CActionLogic"},
        {"CLockMapElementsAction", "CActionLogic"},    {"CMarkAsVisitedAction", "CActionLogic"},
        {"CRefreshMapAction", "CActionLogic"},         {"CHierarchySwitchController", "CProgressControler"},
        {"CLocationsTestMapGenerator", "CGameObject"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        zk::ClassTypeInfoPtr base = zk::CRTTISystem::FindType(row.base, false);
        ASSERT_TRUE(type && base);
        EXPECT_EQ(type->GetBaseClass(), base);
    }
}

TEST(MActDeclarations, TheGeneratorsCountsHaveTheirEditorRanges) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CLocationsTestMapGenerator", false);
    ASSERT_TRUE(type);
    const struct {
        const char* field;
        float minimum, maximum;
    } rows[] = {{"Columns count", 1.0f, 10.0f}, {"Scrollbar's width", 10.0f, 100.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        zk::FieldPtr field = type->FindField(row.field);
        ASSERT_TRUE(field);
        EXPECT_FLOAT_EQ(field->GetMinimum(), row.minimum);
        EXPECT_FLOAT_EQ(field->GetMaximum(), row.maximum);
    }
}

template <class T>
std::shared_ptr<T> MActMake(const char* name) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
    std::shared_ptr<zk::CRttiClass> made;
    if (type) type->CreateInstance(made, zk::MORL_GUID(), "Made");
    return zk::rtti_pointer_cast<T>(made);
}

TEST(MActDeclarations, TheConstructorsLeaveTheirDefaults) {
    auto control = MActMake<zk::CControlMapAction>("CControlMapAction");
    ASSERT_TRUE(control);
    EXPECT_EQ(control->m_ControlType, zk::CControlMapAction::kToggle);
    EXPECT_FALSE(control->m_Instant);
    auto lock = MActMake<zk::CLockMapElementsAction>("CLockMapElementsAction");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->m_Lock);
    EXPECT_TRUE(lock->m_Targets.empty());
    EXPECT_FALSE(lock->m_GameMap.lock());
    auto mark = MActMake<zk::CMarkAsVisitedAction>("CMarkAsVisitedAction");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->m_Targets.empty());
    auto controller = MActMake<zk::CHierarchySwitchController>("CHierarchySwitchController");
    ASSERT_TRUE(controller);
    EXPECT_FLOAT_EQ(controller->GetDuration(), 0.0f);
    EXPECT_FALSE(controller->m_BackSwitcher.lock());
    EXPECT_FALSE(controller->m_MapSwitcher.lock());
    // Without switchers the ends switch nothing (and nothing breaks).
    controller->SetProgress(0.0f, nullptr);
    controller->SetProgress(1.0f, nullptr);
    auto generator = MActMake<zk::CLocationsTestMapGenerator>("CLocationsTestMapGenerator");
    ASSERT_TRUE(generator);
    EXPECT_FALSE(generator->m_Init);
    EXPECT_EQ(generator->m_ColumnsCount, 4);
    EXPECT_FLOAT_EQ(generator->m_ScrollbarWidth, 20.0f);
    EXPECT_FLOAT_EQ(generator->GetFadeTime(), 0.35f);
    EXPECT_EQ(generator->GetColumns(), 4);
    // Outside a hierarchy activating builds nothing.
    generator->Activate();
    EXPECT_FALSE(generator->m_Init);
    EXPECT_EQ(generator->GetChildCount(), 0u);
}

TEST(MActDeclarations, EveryClassComesBackThroughTheRegistry) {
    for (const char* name : kMActClasses) actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace macttest
