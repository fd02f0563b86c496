// The filters', the var offset's and the test generators' registrations in
// the live registry: names, bases, own fields in order with their flags and
// descriptions, defaults, the content-kind drop-down and the generator's
// method; and every class through map files written and read back by the
// engine (XML and binary twin), with defaults and with values set.

#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Filters/CheatProfileFilter.h"
#include "Core/Source/GameObjects/Filters/ContentFilter.h"
#include "Core/Source/GameObjects/Filters/DebugFilter.h"
#include "Core/Source/GameObjects/Filters/ExternalLinksFilter.h"
#include "Core/Source/GameObjects/Filters/GameContentFilter.h"
#include "Core/Source/GameObjects/Filters/VarFilter.h"
#include "Core/Source/GameObjects/Filters/VarOffset.h"
#include "Core/Source/GameObjects/PlatformFilter.h"
#include "Core/Source/GameObjects/TestGenerators/HOTestGenerator.h"
#include "Core/Source/GameObjects/TestGenerators/MinigameTestGenerator.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace projecttest {
namespace {

using actiontest::SDeclaredClass;

// The flags the rows state exactly: game state, the two drop-down kinds and
// the multivalue flag.
constexpr uint32_t kFltFlagMask = zk::kFieldFlag1 | zk::kFieldNamedValues | zk::kFieldDropDown | 0x400000u;

TEST(FltRegistration, EveryClassDeclaresItsFieldsInOrder) {
    const char* const contentTypeHelp =
        "Select Game Content Type in which the contents should be visible. See also the description of Invert "
        "function property.";
    const char* const varNameHelp = "Provide a name for the var in game.json to be checked.";
    actiontest::ExpectDeclaredFields(
        {
            {"CContentFilter", {{"Content Type", zk::kFieldNamedValues, ""}}},
            {"CGameContentFilter",
             {{"Content Type", zk::kFieldNamedValues, contentTypeHelp},
              {"Invert function", 0,
               "If selected, the children will be hidden in selected Game Content, and visible in others."}}},
            {"CExternalLinksFilter", {{"Show children if external links allowed", 0, ""}}},
            {"CVarFilter",
             {{"Var name", 0, varNameHelp},
              {"Show children if var is true", 0,
               "When selected, contents are filtered out if the var is false or does not exist."}}},
            {"CDebugFilter",
             {{"Show children if debug is enabled", 0,
               "When selected, contents are filtered out if the game is built in debug or release-with-debug "
               "builds."}}},
            {"CCheatProfileFilter", {{"Only Cheat Profile", 0, ""}}},
            {"CPlatformFilter",
             {{"Remove", 0x400000u,
               "Check this field using multivalue groups for removing contents for some platforms"}}},
            {"CVarOffset",
             {{"Var name", 0, varNameHelp},
              {"Offset", 0, "Offset for which children will be moved if var is defined"},
              {"Offset Added", zk::kFieldFlag1, ""},
              {"Reverse", 0, ""}}},
            {"CMinigameTestGenerator", {{"Init", zk::kFieldFlag1, ""}}},
            {"CHOTestGenerator",
             {{"HO Switcher Particle", 0, "This particle effect will be used by switchers when HOs are active."},
              {"Init", zk::kFieldFlag1, ""}}},
        },
        kFltFlagMask);
}

TEST(FltRegistration, ClassesSitOnTheirBases) {
    const struct {
        zk::ClassTypeInfoPtr type;
        const char* name;
        const char* base;
    } rows[] = {
        {zk::CContentFilter::GetStaticTypeInfo(), "CContentFilter", "CHierarchyObject2D"},
        {zk::CGameContentFilter::GetStaticTypeInfo(), "CGameContentFilter", "CWidget"},
        {zk::CExternalLinksFilter::GetStaticTypeInfo(), "CExternalLinksFilter", "CHierarchyObject2D"},
        {zk::CVarFilter::GetStaticTypeInfo(), "CVarFilter", "CHierarchyObject2D"},
        {zk::CDebugFilter::GetStaticTypeInfo(), "CDebugFilter", "CHierarchyObject2D"},
        {zk::CCheatProfileFilter::GetStaticTypeInfo(), "CCheatProfileFilter", "CVisibleObject"},
        {zk::CPlatformFilter::GetStaticTypeInfo(), "CPlatformFilter", "CHierarchyObject"},
        {zk::CVarOffset::GetStaticTypeInfo(), "CVarOffset", "CWidget"},
        {zk::CMinigameTestGenerator::GetStaticTypeInfo(), "CMinigameTestGenerator", "CWidget"},
        {zk::CHOTestGenerator::GetStaticTypeInfo(), "CHOTestGenerator", "CWidget"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.type);
        EXPECT_EQ(row.type->GetName(), row.name);
        EXPECT_EQ(zk::CRTTISystem::FindType(row.name, false), row.type);
        ASSERT_TRUE(row.type->GetBaseClass());
        EXPECT_EQ(row.type->GetBaseClass()->GetName(), row.base);
    }
}

TEST(FltRegistration, FreshObjectsHoldTheDefaults) {
    EXPECT_EQ(zk::CContentFilter().m_ContentType, 0);
    zk::CGameContentFilter gameContent;
    EXPECT_EQ(gameContent.m_ContentType, 0);
    EXPECT_FALSE(gameContent.m_InvertFunction);
    EXPECT_TRUE(zk::CExternalLinksFilter().m_ShowChildrenIfAllowed);
    zk::CVarFilter var;
    EXPECT_EQ(var.m_VarName, "");
    EXPECT_TRUE(var.m_ShowChildrenIfTrue);
    EXPECT_TRUE(zk::CDebugFilter().m_ShowChildrenIfDebug);
    zk::CCheatProfileFilter cheat;
    EXPECT_TRUE(cheat.m_OnlyCheatProfile);
    EXPECT_FALSE(cheat.GetProfileMonitor()) << "no monitor before it is created in a hierarchy";
    zk::CVarOffset offset;
    EXPECT_EQ(offset.m_VarName, "");
    EXPECT_EQ(offset.m_Offset, (zk::vec2{0.0f, 0.0f}));
    EXPECT_FALSE(offset.m_OffsetAdded);
    EXPECT_FALSE(offset.m_Reverse);
    EXPECT_FALSE(zk::CMinigameTestGenerator().m_Init);
    zk::CHOTestGenerator ho;
    EXPECT_FALSE(ho.m_Init);
    EXPECT_FALSE(ho.m_HOSwitcherParticle.lock());
}

TEST(FltRegistration, ContentTypeOffersTheGameContentKinds) {
    for (const zk::ClassTypeInfoPtr& type :
         {zk::CContentFilter::GetStaticTypeInfo(), zk::CGameContentFilter::GetStaticTypeInfo()}) {
        SCOPED_TRACE(type->GetName());
        zk::FieldPtr field = type->FindField("Content Type");
        ASSERT_TRUE(field);
        zk::DropDownProvider provider = field->GetDropDownProvider();
        ASSERT_TRUE(provider);
        std::shared_ptr<zk::CDropDownList> list = provider();
        ASSERT_TRUE(list);
        std::vector<std::string> entries;
        for (int32_t i = 0; i < list->GetCount(); ++i)
            entries.push_back(std::to_string(list->GetIntValue(i)) + " " + list->GetLabel(i));
        EXPECT_EQ(entries, (std::vector<std::string>{"0 Content_SE", "1 Content_CE", "2 Content_Extras"}));
    }
}

TEST(FltRegistration, TheMinigameGeneratorRegistersItsEmptyMethod) {
    zk::ClassTypeInfoPtr type = zk::CMinigameTestGenerator::GetStaticTypeInfo();
    std::vector<std::string> own;
    for (const auto& function : type->GetOwnFunctions()) own.push_back(function->GetName());
    EXPECT_EQ(own, std::vector<std::string>{"OnGeneratedSwitcherClicked"});
    EXPECT_TRUE(zk::CHOTestGenerator::GetStaticTypeInfo()->GetOwnFunctions().empty());
}

TEST(FltRegistration, EveryClassComesBackFromItsMapFiles) {
    for (const char* className :
         {"CContentFilter", "CGameContentFilter", "CExternalLinksFilter", "CVarFilter", "CDebugFilter",
          "CCheatProfileFilter", "CPlatformFilter", "CVarOffset", "CMinigameTestGenerator", "CHOTestGenerator"})
        actiontest::ExpectClassRoundTrip(className);
}

TEST(FltRegistration, SetValuesComeBackFromTheMapFiles) {
    const struct {
        zk::ClassTypeInfoPtr type;
        FieldTexts texts;
    } rows[] = {
        {zk::CContentFilter::GetStaticTypeInfo(), {{"Content Type", "1"}}},
        {zk::CGameContentFilter::GetStaticTypeInfo(), {{"Content Type", "2"}, {"Invert function", "1"}}},
        {zk::CExternalLinksFilter::GetStaticTypeInfo(), {{"Show children if external links allowed", "0"}}},
        {zk::CVarFilter::GetStaticTypeInfo(), {{"Var name", "show_bonus"}, {"Show children if var is true", "0"}}},
        {zk::CDebugFilter::GetStaticTypeInfo(), {{"Show children if debug is enabled", "0"}}},
        {zk::CCheatProfileFilter::GetStaticTypeInfo(), {{"Only Cheat Profile", "0"}}},
        {zk::CPlatformFilter::GetStaticTypeInfo(), {{"Remove", "1"}}},
        {zk::CVarOffset::GetStaticTypeInfo(),
         {{"Var name", "wide"}, {"Offset", "12:-7"}, {"Offset Added", "1"}, {"Reverse", "1"}}},
        {zk::CMinigameTestGenerator::GetStaticTypeInfo(), {{"Init", "1"}}},
        {zk::CHOTestGenerator::GetStaticTypeInfo(), {{"Init", "1"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type->GetName());
        ExpectTextFieldsComeBack(row.type, row.texts);
    }
}

}  // namespace
}  // namespace projecttest
