// What the interactive-object base and its hint hook declare to the
// reflection system (fields in order with their categories, flags and
// defaults, the method and the triggers), the base's fixed answers, what
// an editor hierarchy does with a new object (lists the mechanics sounds,
// no launch, no hook), and the container taking no pointer input itself.

#include "Tests/Core/Minigames/Framework/InteractiveWorld.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitBuilders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace iktest {
namespace {

using zk::FieldPtr;

struct SIkField {
    const char* fullName;
    const char* category;
    uint32_t flags;           // of kFieldFlag1 and kFieldDropDown
    const char* defaultText;  // the text form on a new object; null for event lists
};

constexpr uint32_t kIkState = zk::kFieldFlag1;
constexpr uint32_t kIkList = zk::kFieldDropDown;
constexpr uint32_t kIkCheckedFlags = kIkState | kIkList;

const std::vector<SIkField> kIkObjectFields = {
    {"Plays mechanics sounds", "", 0, "1"},
    {"Should use up hint", "", 0, "0"},
    {"Events.OnStart", "Events", kIkList, nullptr},
    {"Events.OnFinished", "Events", kIkList, nullptr},
    {"Events.OnShowHint", "Events", kIkList, nullptr},
    {"Active", "", kIkState, "0"},
    {"Finished", "", kIkState, "0"},
};

const std::vector<std::string> kIkDeclaredTriggers = {"Minigame started", "Minigame stopped", "Minigame finished",
                                                      "Minigame skipped"};

void IkExpectFields(const zk::ClassTypeInfoPtr& type, const std::vector<SIkField>& expected) {
    ASSERT_TRUE(type);
    const std::vector<FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), expected.size());
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(expected[i].fullName);
        EXPECT_EQ(own[i]->GetFullName(), expected[i].fullName);
        EXPECT_EQ(own[i]->GetCategory(), expected[i].category);
        EXPECT_EQ(own[i]->GetFlags() & kIkCheckedFlags, expected[i].flags);
        EXPECT_EQ(own[i]->GetDescription(), "");
        EXPECT_EQ(own[i]->GetDropDownProvider() == &zk::ActionClassDropDownProvider, expected[i].flags == kIkList);
    }
}

TEST(IkDeclaration, TheObjectsFieldsComeInOrderWithTheirCategoriesAndFlags) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CBaseInteractiveObject", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CGameObject::GetStaticTypeInfo());
    IkExpectFields(type, kIkObjectFields);
}

TEST(IkDeclaration, TheHookHasOneReferenceFieldOnTheHintHookBase) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CBaseInteractiveObjectHintHook", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CHintLogicObjectHook::GetStaticTypeInfo());
    IkExpectFields(type, {{"Object", "", 0, "0:0:0:0:0:0:0:0:0:0:0"}});
}

TEST(IkDeclaration, OneMethodAndFourTriggersWithoutArguments) {
    const zk::ClassTypeInfoPtr type = zk::CBaseInteractiveObject::GetStaticTypeInfo();
    const zk::FunctionDefPtr function = type->FindFunction("OnOpenDialog", nullptr);
    ASSERT_TRUE(function);
    EXPECT_EQ(function->GetFunctionType(), zk::GetSignatureOf<void (*)()>());
    const auto& triggers = type->GetOwnTriggers();
    ASSERT_EQ(triggers.size(), kIkDeclaredTriggers.size());
    for (size_t i = 0; i < triggers.size(); ++i) {
        EXPECT_EQ(triggers[i]->GetName(), kIkDeclaredTriggers[i]);
        EXPECT_EQ(triggers[i]->GetFunctionType(), zk::GetSignatureOf<void (*)()>()) << kIkDeclaredTriggers[i];
    }
}

TEST(IkDeclaration, ANewObjectHoldsTheDefaultsAndTheFixedAnswers) {
    auto map = ZarnelTest::MakeHierarchy("IkDefaults");
    auto object =
        mgkit::As<zk::CBaseInteractiveObject>(map->CreateObject("CBaseInteractiveObject", "Plain", map->GetRoot()));
    ASSERT_TRUE(object);
    for (const SIkField& field : kIkObjectFields)
        if (field.defaultText)
            EXPECT_EQ(ZarnelTest::FieldText(*object, field.fullName), field.defaultText) << field.fullName;
    for (const SIkField& field : kIkObjectFields) {
        if (field.flags == kIkList) continue;
        const FieldPtr declared = object->GetClassTypeInfo()->FindField(field.fullName);
        ASSERT_TRUE(declared) << field.fullName;
        EXPECT_TRUE(declared->IsDefault(object.get()))
            << "the constructor's default is the field's: " << field.fullName;
    }
    EXPECT_TRUE(object->IsNoInput()) << "the container takes no pointer input itself";
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(object->IsHintRelevant());
    EXPECT_TRUE(object->HasHintToShow());
    EXPECT_FALSE(object->CanGlimmer());
    EXPECT_TRUE(object->CanTakeHint());
    EXPECT_FALSE(object->GetZoomContent());
    ZarnelTest::SetField(*object, "Should use up hint", "1");
    EXPECT_TRUE(object->IsHintRelevant()) << "\"Should use up hint\" is the answer";
    ZarnelTest::SetField(*object, "Active", "1");
    EXPECT_TRUE(object->IsActive()) << "\"Active\" is the answer";
    EXPECT_FALSE(object->GetHintHook()) << "a created object makes its hook only when loaded";
    map->Finalize();
}

// The names the mechanics-sound list holds.
std::vector<std::string> IkListed(const std::shared_ptr<zk::CProject_MechanicsSounds>& list) {
    std::vector<std::string> names;
    auto* group = list ? zk::CHierarchyObject::From(list->FindChild(zk::CProject_MechanicsSounds::kListName)) : nullptr;
    if (group)
        for (zk::CHierarchyObject* child : group->GetChildren()) names.push_back(child->GetName());
    return names;
}

TEST(IkDeclaration, AnEditorHierarchyListsTheMechanicsSoundsAndAGameOneDoesNot) {
    ASSERT_FALSE(zk::CProject_MechanicsSounds::GetInstance()) << "no list is left from another test";
    auto tools = ZarnelTest::MakeHierarchy("IkToolsProject", true);
    auto list = projecttest::HeldAs<zk::CProject_MechanicsSounds>(
        tools->CreateObject("CProject_MechanicsSounds", "Sounds", tools->GetRoot()));
    ASSERT_TRUE(list);
    ASSERT_EQ(zk::CProject_MechanicsSounds::GetInstance(), list);
    auto game = ZarnelTest::MakeHierarchy("IkGameMap");
    ASSERT_TRUE(game->CreateObject("CKitTestInteractive", "Played", game->GetRoot()));
    EXPECT_TRUE(IkListed(list).empty());
    ASSERT_TRUE(tools->CreateObject("CKitTestInteractive", "Edited", tools->GetRoot()));
    EXPECT_EQ(IkListed(list), (std::vector<std::string>{"Minigame_Finishing", "Minigame_Skipping"}));
    game->Finalize();
    tools->Finalize();
}

TEST(IkDeclaration, AnActivationInAnEditorHierarchyLeavesTheObjectIdleAndMakesNoHook) {
    auto tools = ZarnelTest::MakeHierarchy("IkToolsMap", true);
    auto object = mgkit::AddTestInteractive(tools->GetRoot(), "Edited", 2);
    ASSERT_TRUE(object);
    auto action = mgkit::MakeAs<zk::CActionLogic>(tools->GetRoot(), "CActivateAction", "Activate");
    ASSERT_TRUE(action);
    ASSERT_TRUE(mgkit::AddReference(*action, "Target", *object));
    action->FireAction();
    object->Activate();
    EXPECT_FALSE(object->IsActive()) << "an editor hierarchy does not start the puzzle";
    EXPECT_FALSE(object->IsPuzzleInitialized());
    EXPECT_TRUE(object->GetCalls().empty());
    object->OnLoad();
    EXPECT_FALSE(object->GetHintHook());
    EXPECT_FALSE(object->FindChild(zk::CBaseInteractiveObject::kHintHookName)) << "no hook in an editor hierarchy";
    tools->Finalize();
}

TEST(IkDeclaration, AContainerStoredTakingInputTakesNoneOnceLoaded) {
    IkWorld world;
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "XML");
        projecttest::FileBuilder map;
        auto plain = mgkit::As<zk::CBaseInteractiveObject>(
            mgkit::AddWidget(map.Root(), "CBaseInteractiveObject", "Stored", {0, 0}, {100, 100}));
        ASSERT_TRUE(plain);
        plain->SetNoInput(false);
        std::shared_ptr<zk::CHierarchy> loaded =
            twin ? world.game().ToBinaryAndBack(*map.Get())
                 : world.game().FromXml(world.game().ToXml(map, "ik-stored.morlmap"), "ik-stored.morlmap");
        ASSERT_TRUE(loaded);
        auto read = mgkit::As<zk::CBaseInteractiveObject>(projecttest::FindNamed(loaded, "Stored"));
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsNoInput());
    }
}

TEST(IkDeclaration, TheLoadedContainerTakesNoPointerInputItselfItsPiecesDo) {
    IkWorld world;
    std::shared_ptr<zk::CBaseInteractiveObject> plain = world.Plain();
    ASSERT_TRUE(plain);
    // Written with "No Input" cleared, as a tool may store it.
    EXPECT_TRUE(plain->IsNoInput());
    std::shared_ptr<zk::CMinigameObject> piece = world.Piece(*plain, "PlainPiece");
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->IsNoInput());
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->IsNoInput());
    for (const auto& lamp : puzzle->GetLampPieces()) EXPECT_FALSE(lamp->IsNoInput()) << lamp->GetName();
}

}  // namespace
}  // namespace iktest
