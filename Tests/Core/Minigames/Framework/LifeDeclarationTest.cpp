// What the minigame base declares to the reflection system, read back
// through its class type information: its fields in order with their
// groups, categories, flags, descriptions and the defaults a new object
// has, the event lists, the bound methods and the triggers; and what the
// creating tool and an editor hierarchy do with a new minigame.

#include "Tests/Core/Minigames/Framework/LifeWorld.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lifetest {
namespace {

using zk::FieldPtr;

struct SLifeField {
    const char* fullName;
    const char* category;
    uint32_t flags;  // of kFieldFlag1, kFieldDisplayedText and kFieldDropDown
    const char* description;
    const char* defaultText;  // the text form on a new object; null for event lists
};

constexpr uint32_t kLifeState = zk::kFieldFlag1;
constexpr uint32_t kLifeKey = zk::kFieldDisplayedText;
constexpr uint32_t kLifeList = zk::kFieldDropDown;
constexpr uint32_t kLifeCheckedFlags = kLifeState | kLifeKey | kLifeList;

const char* const kLifeEmptyReference = "0:0:0:0:0:0:0:0:0:0:0";

const std::vector<SLifeField> kLifeFields = {
    {"Active", "Logic", kLifeState, "", "0"},
    {"FirstTimeInitialized", "Logic", kLifeState, "", "1"},
    {"FirstTimeStarted", "Logic", kLifeState, "", "1"},
    {"WasLeaved", "Logic", kLifeState, "", "0"},
    {"Finished", "Logic", kLifeState, "", "0"},
    {"Dont touch HUD", "Logic", kLifeState, "", "0"},
    {"StartOnEnter", "Logic", kLifeState, "", "0"},
    {"PlayTime", "Logic", kLifeState, "", "0"},
    {"SkipSavedTime", "Logic", kLifeState, "", nullptr},
    {"Minigame Time Modifier", "Logic", 0, "[OPTIONAL] Minigame skip time modifier", nullptr},
    {"Help Text", "Logic", kLifeKey, "", ""},
    {"Guidelines popup", "Logic", 0, "", kLifeEmptyReference},
    {"ZoomingRectangle for game", "Logic", 0, "", kLifeEmptyReference},
    {"Plays mechanics sounds", "Logic", 0, "", "1"},
    {"Hide Zooms/Popups on Skip", "Logic", 0,
     "If set to true all opened zooms / popups will be automaticalluy closed when this minigame is skipped", "1"},
    {"Events.OnStart", "Events", kLifeList, "", nullptr},
    {"Events.OnPaused", "Events", kLifeList, "", nullptr},
    {"Events.OnSkipped", "Events", kLifeList, "", nullptr},
    {"Events.OnFinished", "Events", kLifeList, "", nullptr},
    {"Events.OnShowHint", "Events", kLifeList, "", nullptr},
    {"Events.OnMinigameRestored", "Events", kLifeList, "When enter location with active minigame.", nullptr},
    {"Events.OnMinigameLeft", "Events", kLifeList, "When leave location with active minigame.", nullptr},
    {"Events.On enter in test mode", "Events", kLifeList,
     "When enter location from auto-generated minigame test map. This event should be used to set up and start "
     "off the minigame for testing and ignore all the conditions that are usually required by the game to start "
     "it.",
     nullptr},
    {"Reporting.XboxLive Help Context", "", 0, "", ""},
    {"Location Switcher", "", 0, "", kLifeEmptyReference},
};

zk::ClassTypeInfoPtr LifeMinigameType() { return zk::CRTTISystem::FindType("CBaseMinigame", false); }

TEST(LifeDeclaration, TheFieldsComeInOrderWithTheirCategoriesFlagsAndDescriptions) {
    const zk::ClassTypeInfoPtr type = LifeMinigameType();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CGameObject::GetStaticTypeInfo());
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), kLifeFields.size());
    for (size_t i = 0; i < own.size(); ++i) {
        const SLifeField& expected = kLifeFields[i];
        SCOPED_TRACE(expected.fullName);
        EXPECT_EQ(own[i]->GetFullName(), expected.fullName);
        EXPECT_EQ(own[i]->GetCategory(), expected.category);
        EXPECT_EQ(own[i]->GetFlags() & kLifeCheckedFlags, expected.flags);
        EXPECT_EQ(own[i]->GetDescription(), expected.description);
        const bool eventList = expected.flags == kLifeList;
        EXPECT_EQ(own[i]->GetDropDownProvider() == &zk::ActionClassDropDownProvider, eventList);
    }
}

TEST(LifeDeclaration, ANewMinigameHoldsTheDefaults) {
    auto map = ZarnelTest::MakeHierarchy("LifeDefaults");
    auto created = map->CreateObject("CBaseMinigame", "Game", map->GetRoot());
    auto minigame = projecttest::HeldAs<zk::CBaseMinigame>(created);
    ASSERT_TRUE(minigame);
    for (const SLifeField& field : kLifeFields) {
        if (!field.defaultText) continue;
        EXPECT_EQ(ZarnelTest::FieldText(*minigame, field.fullName), field.defaultText) << field.fullName;
    }
    // The two floats, whatever their text form.
    EXPECT_FLOAT_EQ(minigame->m_SkipSavedTime, 0.0f);
    EXPECT_FLOAT_EQ(minigame->m_MinigameTimeModifier, 1.0f);
    EXPECT_FLOAT_EQ(minigame->GetMinigameDifficulty(), 0.25f);
    // The reflection's defaults are the constructor's.
    const zk::CBaseMinigame* object = minigame.get();
    for (const SLifeField& field : kLifeFields) {
        if (field.flags == kLifeList) continue;
        const FieldPtr declared = LifeMinigameType()->FindField(field.fullName);
        ASSERT_TRUE(declared) << field.fullName;
        EXPECT_TRUE(declared->IsDefault(object)) << field.fullName;
    }
    map->Finalize();
}

TEST(LifeDeclaration, ThreeMethodsAndEightTriggersWithoutArguments) {
    const zk::ClassTypeInfoPtr type = LifeMinigameType();
    ASSERT_TRUE(type);
    for (const char* method : {"OnOpenDialog", "OnAnimStart", "OnAnimEnd"}) {
        const zk::FunctionDefPtr function = type->FindFunction(method, nullptr);
        ASSERT_TRUE(function) << method;
        EXPECT_EQ(function->GetFunctionType(), zk::GetSignatureOf<void (*)()>()) << method;
    }
    const auto& triggers = type->GetOwnTriggers();
    ASSERT_EQ(triggers.size(), kLifeTriggers.size());
    for (size_t i = 0; i < triggers.size(); ++i) {
        EXPECT_EQ(triggers[i]->GetName(), kLifeTriggers[i]);
        EXPECT_EQ(triggers[i]->GetFunctionType(), zk::GetSignatureOf<void (*)()>()) << kLifeTriggers[i];
    }
}

TEST(LifeDeclaration, TheAnimationMethodsRaiseTheirTriggers) {
    auto map = ZarnelTest::MakeHierarchy("LifeAnimRelay");
    auto minigame = MakeLifeProbe(*map);
    ASSERT_TRUE(minigame);
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(minigame, {"OnAnimStart", "OnAnimEnd"}));
    const zk::ClassTypeInfoPtr type = minigame->GetClassTypeInfo();
    for (const char* method : {"OnAnimStart", "OnAnimEnd", "OnAnimStart"}) {
        const zk::FunctionDefPtr function = type->FindFunction(method, nullptr);
        ASSERT_TRUE(function) << method;
        // Called as a trigger connection calls it.
        function->Invoke(0, nullptr, minigame.get());
    }
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"Puzzle.OnAnimStart", "Puzzle.OnAnimEnd", "Puzzle.OnAnimStart"}));
    map->Finalize();
}

TEST(LifeDeclaration, TheCreatingToolTurnsTheMinigamesOwnInputOff) {
    auto map = ZarnelTest::MakeHierarchy("LifeCreation");
    auto minigame = MakeLifeProbe(*map);
    auto piece = projecttest::HeldAs<zk::CWidget>(map->CreateObject("CWidget", "Piece", minigame->GetObjectSelf()));
    ASSERT_TRUE(minigame && piece);
    ASSERT_FALSE(minigame->IsNoInput());
    minigame->ApplyCreationDefaults();
    EXPECT_TRUE(minigame->IsNoInput());
    EXPECT_FALSE(piece->IsNoInput()) << "its pieces keep theirs";
    map->Finalize();
}

// The names the mechanics-sound list holds.
std::vector<std::string> LifeListed(const std::shared_ptr<zk::CProject_MechanicsSounds>& list) {
    std::vector<std::string> names;
    auto* group = list ? zk::CHierarchyObject::From(list->FindChild(zk::CProject_MechanicsSounds::kListName)) : nullptr;
    if (group)
        for (zk::CHierarchyObject* child : group->GetChildren()) names.push_back(child->GetName());
    return names;
}

TEST(LifeDeclaration, AnEditorHierarchyListsTheMechanicsSoundsAndAGameOneDoesNot) {
    ASSERT_FALSE(zk::CProject_MechanicsSounds::GetInstance()) << "no list is left from another test";
    auto tools = ZarnelTest::MakeHierarchy("LifeToolsProject", true);
    auto list = projecttest::HeldAs<zk::CProject_MechanicsSounds>(
        tools->CreateObject("CProject_MechanicsSounds", "Sounds", tools->GetRoot()));
    ASSERT_TRUE(list);
    ASSERT_EQ(zk::CProject_MechanicsSounds::GetInstance(), list);

    auto game = ZarnelTest::MakeHierarchy("LifeGameMap");
    ASSERT_TRUE(game->CreateObject(CLifeProbeGame::GetStaticTypeInfo(), "Played", game->GetRoot()));
    EXPECT_TRUE(LifeListed(list).empty());
    ASSERT_TRUE(tools->CreateObject(CLifeProbeGame::GetStaticTypeInfo(), "Edited", tools->GetRoot()));
    EXPECT_EQ(LifeListed(list),
              (std::vector<std::string>{"Minigame_Starting", "Minigame_Finishing", "Minigame_Skipping"}));
    game->Finalize();
    tools->Finalize();
}

}  // namespace
}  // namespace lifetest
