// The item definition of the second item system as the game's files keep
// it and as the game uses it: its declared fields with their groups, flags
// and defaults, through a map file and its binary twin; the making of
// instances with the "Max Instances" cap and the instances' names; the pick
// and insert sounds, played by name or as mechanics sounds of the project
// (heard through the sound manager on SDL's dummy audio driver); the item
// name's font text from the HUD; the inventory of each kind of definition;
// the device's drag offset; and the create action's sound suppression.

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/Items/DefWorld.h"
#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/DeviceProfile.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePresetDropDown.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

TEST(ItemV2Def, TheNameAndTheDefaultPictureComeBackFromTheFileAndItsTwin) {
    const zk::ClassTypeInfoPtr type = zk::CItemV2Def::GetStaticTypeInfo();
    const FieldTexts texts = {{"Item Name", "Brass key"}, {"Default Texture Name", "Items/brass_key.png"}};
    ExpectTextFieldsComeBack(type, texts);
    EXPECT_TRUE(IsResourceNameField(type, "Default Texture Name"));
    EXPECT_FALSE(IsResourceNameField(type, "Item Name"));
}

TEST(ItemV2Def, EveryFieldOfTheDefinitionsComesBackFromTheFileAndItsTwin) {
    ExpectTextFieldsComeBack(zk::CItemV2Def::GetStaticTypeInfo(), {{"Item Name", "Lamp"},
                                                                   {"Pick Sound.Source", "Sounds/pick.snd"},
                                                                   {"Pick Sound.Is Mechanic", "1"},
                                                                   {"Insert Sound.Source", "Sounds/insert.wav"},
                                                                   {"Insert Sound.Is Mechanic", "1"},
                                                                   {"Max Instances", "-3"},
                                                                   {"Default Texture Name", "Items/lamp.png"},
                                                                   {"Default Hitmap Name", "Items/lamp.hitmask"},
                                                                   {"Default Hint Offset", "1.5:-2"},
                                                                   {"Default Hotspot Offset", "-4:8"},
                                                                   {"No Drop Animation", "1"},
                                                                   {"No Insert Animation", "1"},
                                                                   {"Fixed Aspect Ratio", "0"},
                                                                   {"Override Owner Size.Enable", "1"},
                                                                   {"Override Owner Size.Width", "120"},
                                                                   {"Override Owner Size.Height", "-7"},
                                                                   {"Created Instances", "5"}});
    ExpectTextFieldsComeBack(zk::CIHOSItemDef::GetStaticTypeInfo(), {{"Listed", "0"}, {"Item Name", "Gem"}});
    ExpectTextFieldsComeBack(zk::CIHOSItemInstance::GetStaticTypeInfo(), {{"Assigned To Slot", "1"}, {"IsAlive", "1"}});
}

}  // namespace
}  // namespace projecttest

namespace deftest {
namespace {

using DefLines = std::vector<std::string>;
using DefTexts = std::vector<std::pair<std::string, std::string>>;

// The instances among the definition's children (its looks live there too).
size_t DefInstancesUnder(const zk::CHierarchyObject& definition) {
    return projecttest::ChildrenAs<zk::CItemV2Instance>(definition).size();
}

constexpr uint32_t kDefEditorFlags =
    zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldDisplayedText | zk::kFieldDropDown;

TEST(DefFieldTable, TheItemClassesDeclareTheirFieldsInOrderWithTheirFlags) {
    actiontest::ExpectDeclaredFields(
        {{"CItemV2Def",
          {{"Item Name", zk::kFieldDisplayedText, ""},
           {"Pick Sound.Source", zk::kFieldResourceName, ""},
           {"Pick Sound.Is Mechanic", 0, ""},
           {"Insert Sound.Source", zk::kFieldResourceName, ""},
           {"Insert Sound.Is Mechanic", 0, ""},
           {"Max Instances", 0, ""},
           {"Default Texture Name", zk::kFieldResourceName, ""},
           {"Default Hitmap Name", zk::kFieldResourceName, ""},
           {"Default Hint Offset", 0, ""},
           {"Default Hotspot Offset", 0, ""},
           {"No Drop Animation", 0, ""},
           {"No Insert Animation", 0, ""},
           {"Default Appearance", 0, ""},
           {"Fixed Aspect Ratio", 0, ""},
           {"Override Owner Size.Enable", 0, ""},
           {"Override Owner Size.Width", 0, ""},
           {"Override Owner Size.Height", 0, ""},
           {"Appearances", zk::kFieldDropDown, ""},
           {"Created Instances", zk::kFieldFlag1, ""}}},
         {"CToolItemDef", {}},
         {"CIHOSItemDef", {{"Listed", 0, ""}}},
         {"CItemV2Instance", {{"Definition", 0, ""}, {"Widget", 0, ""}, {"Item Owner", 0, ""}, {"IsAlive", 0, ""}}},
         {"CIHOSItemInstance", {{"Assigned To Slot", zk::kFieldFlag1, ""}}}},
        kDefEditorFlags);

    const zk::ClassTypeInfoPtr type = zk::CItemV2Def::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    for (const char* group : {"Pick Sound", "Insert Sound"}) {
        zk::FieldPtr source = type->FindPrefixedField("Source", group);
        ASSERT_TRUE(source) << group;
        EXPECT_EQ(source->GetGroup(), group);
        EXPECT_EQ(source->GetName(), "Source");
        EXPECT_EQ(source->GetFileFilter(), zk::kSoundFileFilter) << "the editor offers sound files";
    }
    EXPECT_EQ(type->FindField("Default Texture Name")->GetFileFilter(), zk::kImageFileFilter);
    EXPECT_EQ(type->FindPrefixedField("Width", "Override Owner Size")->GetGroup(), "Override Owner Size");
    zk::FieldPtr appearances = type->FindField("Appearances");
    ASSERT_TRUE(appearances);
    EXPECT_EQ(appearances->GetDropDownProvider(), &zk::ItemAppearancePresetDropDownProvider);
    EXPECT_LE(appearances->GetTypeCode(), 1) << "a plain entry: the list is the definition's children";
    for (const char* name : {"CItemV2Def", "CToolItemDef", "CIHOSItemDef"}) {
        zk::ClassTypeInfoPtr kind = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(kind) << name;
        EXPECT_TRUE(kind->IsKindOf(type.get())) << name;
        EXPECT_TRUE(kind->GetOwnTriggers().empty()) << name << ": no events";
        EXPECT_TRUE(kind->GetOwnFunctions().empty()) << name << ": no methods";
    }
}

TEST(DefFieldTable, AFreshDefinitionAndInstanceHoldTheirDefaults) {
    struct SDefault {
        const char* className;
        const char* field;
        const char* text;
    };
    const std::vector<SDefault> defaults = {
        {"CItemV2Def", "Item Name", ""},
        {"CItemV2Def", "Pick Sound.Source", ""},
        {"CItemV2Def", "Pick Sound.Is Mechanic", "0"},
        {"CItemV2Def", "Insert Sound.Source", ""},
        {"CItemV2Def", "Insert Sound.Is Mechanic", "0"},
        {"CItemV2Def", "Max Instances", "0"},
        {"CItemV2Def", "Default Texture Name", ""},
        {"CItemV2Def", "Default Hitmap Name", ""},
        {"CItemV2Def", "Default Hint Offset", "0:0"},
        {"CItemV2Def", "Default Hotspot Offset", "0:0"},
        {"CItemV2Def", "No Drop Animation", "0"},
        {"CItemV2Def", "No Insert Animation", "0"},
        {"CItemV2Def", "Fixed Aspect Ratio", "1"},
        {"CItemV2Def", "Override Owner Size.Enable", "0"},
        {"CItemV2Def", "Override Owner Size.Width", "64"},
        {"CItemV2Def", "Override Owner Size.Height", "64"},
        {"CItemV2Def", "Created Instances", "0"},
        {"CIHOSItemDef", "Listed", "1"},
        {"CItemV2Instance", "IsAlive", "0"},
        {"CIHOSItemInstance", "Assigned To Slot", "0"},
    };
    for (const SDefault& row : defaults) {
        SCOPED_TRACE(std::string(row.className) + " " + row.field);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.className, false);
        ASSERT_TRUE(type);
        std::shared_ptr<zk::CRttiClass> object;
        type->CreateInstance(object, zk::MORL_GUID(), "Fresh");
        ASSERT_TRUE(object);
        std::shared_ptr<zk::IProperty> property = object->FindProperty(row.field, "");
        ASSERT_TRUE(property);
        std::string text;
        property->GetString(text);
        EXPECT_EQ(text, row.text);
    }
    zk::CItemV2Def fresh;
    EXPECT_TRUE(fresh.HasFixedAspectRatio());
    EXPECT_EQ(fresh.GetOwnerSize(), (zk::ItemOwnerSize{64, 64}));
    EXPECT_FALSE(fresh.OverridesOwnerSize());
    EXPECT_FALSE(fresh.GetFlyFxTemplate());
}

TEST(DefFieldTable, TheOperationsAnswerTheLoadedFields) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp",
                {{"Item Name", "Oil lamp"},
                 {"No Drop Animation", "1"},
                 {"Fixed Aspect Ratio", "0"},
                 {"Override Owner Size.Enable", "1"},
                 {"Override Owner Size.Width", "120"},
                 {"Override Owner Size.Height", "30"},
                 {"Max Instances", "4"}});
        lay.Add("CIHOSItemDef", "Gem", {{"Listed", "0"}, {"No Insert Animation", "1"}});
    });
    ASSERT_TRUE(map);
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    auto gem = projecttest::FindAs<zk::CIHOSItemDef>(map, "Gem");
    ASSERT_TRUE(lamp && gem);
    EXPECT_EQ(lamp->GetItemName(), "Oil lamp");
    EXPECT_TRUE(lamp->HasNoDropAnimation());
    EXPECT_FALSE(lamp->HasNoInsertAnimation());
    EXPECT_FALSE(lamp->HasFixedAspectRatio());
    EXPECT_TRUE(lamp->OverridesOwnerSize());
    EXPECT_EQ(lamp->GetOwnerSize(), (zk::ItemOwnerSize{120, 30}));
    EXPECT_EQ(lamp->GetMaxInstances(), 4);
    EXPECT_FALSE(gem->IsListed());
    EXPECT_TRUE(gem->HasNoInsertAnimation());
    gem->SetListed(true);
    EXPECT_TRUE(gem->IsListed());
}

// --- Making instances ---

class DefCreate : public DefItemState {};

TEST_F(DefCreate, MaxInstancesCapsTheInstancesEverMade) {
    struct SCase {
        const char* max;
        int attempts;
        bool destroyEach;  // each instance is destroyed before the next try
        int made;
    };
    const std::vector<SCase> cases = {
        {"2", 3, false, 2}, {"1", 2, true, 1}, {"0", 6, false, 6}, {"-1", 2, false, 0}, {"-5", 1, false, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string("Max Instances ") + c.max);
        DefFiles files;
        auto [map, lamp] = files.WriteAndLoadLamp([&c](DefMap& lay) {
            lay.Add("CItemV2Def", "Lamp", {{"Max Instances", c.max}});
        });
        ASSERT_TRUE(lamp);
        files.log.Clear();
        int made = 0;
        for (int i = 0; i < c.attempts; ++i) {
            const size_t children = DefInstancesUnder(*lamp);
            const size_t live = zk::CItemV2Instance::GetLiveInstances().size();
            std::shared_ptr<zk::CItemV2Instance> instance = lamp->CreateInstance();
            if (!instance) {
                EXPECT_EQ(DefInstancesUnder(*lamp), children) << "a refusal changes nothing";
                EXPECT_EQ(zk::CItemV2Instance::GetLiveInstances().size(), live);
                continue;
            }
            ++made;
            if (c.destroyEach) zk::DestroyItemV2Instance(instance);
        }
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(lamp->GetCreatedInstances(), c.made) << "counted, never lowered";
        const std::string cap =
            std::string("Max instances number (") + c.max + ") has been reached for definition 'Lamp'";
        EXPECT_EQ(DefLinesOf(files.log, cap, 'm', "zk::CItemV2Def::CreateInstance"),
                  static_cast<size_t>(c.attempts - c.made));
    }
}

TEST_F(DefCreate, ANewInstanceIsBoundNamedAfterItsGuidAndLiveUnderItsDefinition) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CIHOSItemDef", "Gem");
        lay.Add("CToolItemDef", "Saw");
    });
    ASSERT_TRUE(map);
    struct SKind {
        const char* definition;
        const char* instanceClass;
    };
    for (const SKind& kind :
         {SKind{"Lamp", "CItemV2Instance"}, SKind{"Gem", "CIHOSItemInstance"}, SKind{"Saw", "CItemV2Instance"}}) {
        SCOPED_TRACE(kind.definition);
        auto definition = projecttest::FindAs<zk::CItemV2Def>(map, kind.definition);
        ASSERT_TRUE(definition);
        std::shared_ptr<zk::CItemV2Instance> first = definition->CreateInstance();
        std::shared_ptr<zk::CItemV2Instance> second = definition->CreateInstance();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->GetClassName(), kind.instanceClass);
        EXPECT_EQ(first->GetParent(), definition->GetObjectSelf()) << "a child of its definition";
        EXPECT_EQ(first->GetName(), DefExpectedName("__ItemV2Instance", *first));
        EXPECT_EQ(second->GetName(), DefExpectedName("__ItemV2Instance", *second));
        EXPECT_NE(first->GetName(), second->GetName());
        EXPECT_EQ(first->GetDefinition(), definition);
        EXPECT_TRUE(first->IsAlive());
        EXPECT_FALSE(first->GetOwner());
        EXPECT_FALSE(first->IsMarkedUsed());
        EXPECT_FALSE(first->GetWidget(false)) << "no widget until one is asked for";
        EXPECT_EQ(definition->GetCreatedInstances(), 2);
        const auto& live = zk::CItemV2Instance::GetLiveInstances();
        ASSERT_GE(live.size(), 2u);
        EXPECT_EQ(live[live.size() - 2], first) << "the live list keeps creation order";
        EXPECT_EQ(live.back(), second);
    }
}

TEST_F(DefCreate, TheBareInstanceObjectIsLiveUnderItsDefinitionBeforeItIsBoundOnce) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CItemV2Def", "Torch");
        lay.Add("CIHOSItemDef", "Gem");
    });
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    auto torch = projecttest::FindAs<zk::CItemV2Def>(map, "Torch");
    auto gem = projecttest::FindAs<zk::CItemV2Def>(map, "Gem");
    ASSERT_TRUE(lamp && torch && gem);

    std::shared_ptr<zk::CItemV2Instance> bare = lamp->CreateInstanceObject();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetClassName(), "CItemV2Instance");
    EXPECT_EQ(bare->GetName(), "__ItemV2Instance");
    EXPECT_EQ(bare->GetParent(), lamp->GetObjectSelf());
    EXPECT_TRUE(DefIsLive(bare)) << "on the live list before it is bound";
    EXPECT_FALSE(bare->IsAlive());
    EXPECT_FALSE(bare->GetDefinition());
    EXPECT_EQ(lamp->GetCreatedInstances(), 0) << "only CreateInstance counts";
    auto ihos = gem->CreateInstanceObject();
    ASSERT_TRUE(ihos);
    EXPECT_EQ(ihos->GetClassName(), "CIHOSItemInstance");

    EXPECT_FALSE(bare->AttachToDefinition(nullptr));
    EXPECT_FALSE(bare->IsAlive());
    EXPECT_TRUE(bare->AttachToDefinition(lamp));
    EXPECT_TRUE(bare->IsAlive());
    EXPECT_EQ(bare->GetDefinition(), lamp);
    EXPECT_FALSE(bare->AttachToDefinition(torch)) << "bound once";
    EXPECT_EQ(bare->GetDefinition(), lamp);
    EXPECT_FALSE(bare->AttachToDefinition(lamp));
}

TEST_F(DefCreate, ADefinitionOutsideAnyHierarchyMakesNothing) {
    zk::CItemV2Def loose;
    EXPECT_FALSE(loose.CreateInstanceObject());
    EXPECT_FALSE(loose.CreateInstance());
    EXPECT_EQ(loose.GetCreatedInstances(), 0);
}

// --- Pick and insert sounds ---

const SDefGameSetup kDefSoundSetup{{"Item_Pick_Mech", "Item_Insert_Mech"}, {"pick.snd", "insert.wav"}};

class DefSounds : public DefItemState {};

TEST_F(DefSounds, EachGroupPlaysItsSourceByNameOrAsAMechanicsSoundByItsOwnFlag) {
    struct SCase {
        const char* name;
        DefFields fields;
        bool pickPlays;
        DefLines pickHeard;
        bool insertPlays;
        DefLines insertHeard;
    };
    const std::vector<SCase> cases = {
        {"files",
         {{"Pick Sound.Source", "pick.snd"}, {"Insert Sound.Source", "insert.wav"}},
         true,
         {"pick.snd"},
         true,
         {"insert.wav"}},
        {"insert mechanic, pick by name",
         {{"Pick Sound.Source", "pick.snd"},
          {"Insert Sound.Source", "Item_Insert_Mech"},
          {"Insert Sound.Is Mechanic", "1"}},
         true,
         {"pick.snd"},
         true,
         {"Item_Insert_Mech.snd"}},
        {"pick mechanic, insert by name",
         {{"Pick Sound.Source", "Item_Pick_Mech"},
          {"Pick Sound.Is Mechanic", "1"},
          {"Insert Sound.Source", "insert.wav"}},
         true,
         {"Item_Pick_Mech.snd"},
         true,
         {"insert.wav"}},
        {"mechanics the project lacks",
         {{"Pick Sound.Source", "Nowhere"},
          {"Pick Sound.Is Mechanic", "1"},
          {"Insert Sound.Source", "pick.snd"},
          {"Insert Sound.Is Mechanic", "1"}},
         false,
         {},
         false,
         {}},
    };
    DefGame game(
        [&cases](DefMap& lay) {
            for (size_t i = 0; i < cases.size(); ++i) lay.Add("CItemV2Def", "Def" + std::to_string(i), cases[i].fields);
        },
        kDefSoundSetup);
    ASSERT_TRUE(game.Entered());
    ASSERT_TRUE(game.HasAudio());
    ASSERT_TRUE(game.played.IsListening());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto definition = game.Find<zk::CItemV2Def>("Def" + std::to_string(i));
        ASSERT_TRUE(definition);
        game.played.Clear();
        EXPECT_EQ(definition->PlayPickSound(), cases[i].pickPlays);
        EXPECT_EQ(game.played.Names(), cases[i].pickHeard);
        game.played.Clear();
        EXPECT_EQ(definition->PlayInsertSound(), cases[i].insertPlays);
        EXPECT_EQ(game.played.Names(), cases[i].insertHeard);
    }
}

TEST_F(DefSounds, AnEmptySourceOrTheSuppressionCounterPlaysNothing) {
    DefGame game(
        [](DefMap& lay) {
            lay.Add("CItemV2Def", "Silent", {{"Insert Sound.Source", "insert.wav"}});
            lay.Add("CItemV2Def", "Loud",
                    {{"Pick Sound.Source", "pick.snd"},
                     {"Insert Sound.Source", "Item_Insert_Mech"},
                     {"Insert Sound.Is Mechanic", "1"}});
        },
        kDefSoundSetup);
    ASSERT_TRUE(game.Entered());
    ASSERT_TRUE(game.HasAudio());
    auto silent = game.Find<zk::CItemV2Def>("Silent");
    auto loud = game.Find<zk::CItemV2Def>("Loud");
    ASSERT_TRUE(silent && loud);

    EXPECT_FALSE(silent->PlayPickSound()) << "the pick group names no sound";
    EXPECT_TRUE(game.played.Names().empty());

    zk::CItemV2Def::RaiseSoundSuppression();
    EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 1);
    EXPECT_FALSE(loud->PlayPickSound());
    EXPECT_FALSE(loud->PlayInsertSound()) << "mechanics sounds are suppressed as well";
    EXPECT_FALSE(silent->PlayInsertSound());
    zk::CItemV2Def::RaiseSoundSuppression();
    zk::CItemV2Def::LowerSoundSuppression();
    EXPECT_FALSE(loud->PlayPickSound()) << "still raised once";
    EXPECT_TRUE(game.played.Names().empty());
    zk::CItemV2Def::LowerSoundSuppression();
    EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0);

    EXPECT_TRUE(loud->PlayPickSound());
    EXPECT_TRUE(loud->PlayInsertSound());
    EXPECT_EQ(game.played.Names(), (DefLines{"pick.snd", "Item_Insert_Mech.snd"}));
}

TEST_F(DefSounds, ASoundNameThatClimbsOutOfTheGameFolderIsRefusedByTheFileLayer) {
    DefGame game(
        [](DefMap& lay) {
            lay.Add("CItemV2Def", "Escape", {{"Pick Sound.Source", "../x.wav"}, {"Insert Sound.Source", "../x.snd"}});
        },
        kDefSoundSetup);
    ASSERT_TRUE(game.Entered());
    ASSERT_TRUE(game.HasAudio());
    // What the names would reach beside the game folder, if they were
    // followed.
    ZarnelTest::WriteFileBytes(game.world.Root() + "/x.wav", audiotest::SquareWave(0.1f, 40, 9000));
    ZarnelTest::WriteFileBytes(game.world.Root() + "/x.snd",
                               "<Sound><CSample><CSampleFile FileName=\"Game/tone.wav\"/></CSample></Sound>");
    auto escape = game.Find<zk::CItemV2Def>("Escape");
    ASSERT_TRUE(escape);
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    const size_t playingBefore = sounds->GetPlayingCount();
    escape->PlayPickSound();
    EXPECT_FALSE(escape->PlayInsertSound()) << "no script is read from outside the game folder";
    game.Frames(1);
    EXPECT_EQ(sounds->GetPlayingCount(), playingBefore) << "the refused sample holds nothing to play";
    EXPECT_TRUE(game.log.Has('e', "Refused to open \"../x.wav\": data may only name files inside the game folder"));
}

// --- The item name's font text ---

TEST(DefFonts, TheItemNameGoesWithTheFontOfTheHudsCursorContextLabel) {
    DefGame game([](DefMap& lay) {
        lay.Add("CHUD", "HUD");
        DefAs<zk::CLabel>(lay.Add("CLabel", "CursorLabel"))->SetFont("Hud Font");
        lay.Add("CItemV2Def", "Lamp", {{"Item Name", "Oil lamp"}});
    });
    ASSERT_TRUE(game.Entered());
    auto hud = game.Find<zk::CHUD>("HUD");
    auto label = game.Find<zk::CLabel>("CursorLabel");
    auto lamp = game.Find<zk::CItemV2Def>("Lamp");
    ASSERT_TRUE(hud && label && lamp);
    ASSERT_EQ(zk::GetActiveHUD(), hud);

    DefTexts texts;
    lamp->GatherFontTexts(texts);
    EXPECT_TRUE(texts.empty()) << "no cursor-context label: nothing added";
    EXPECT_TRUE(game.log.Has(
        'e', "[GatherFontTexts] Unable to get font name for CursorContext from HUD in " + lamp->GetPath() + "!"));

    hud->m_CursorContextLabel = label;
    game.log.Clear();
    texts.clear();
    lamp->GatherFontTexts(texts);
    EXPECT_EQ(texts, (DefTexts{{"Hud Font", "Oil lamp"}}));
    EXPECT_TRUE(game.log.Messages('e').empty());
}

TEST(DefFonts, WithoutAnActiveHudNothingIsGatheredAndNothingLogged) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp", {{"Item Name", "Oil lamp"}});
    });
    ASSERT_TRUE(lamp);
    ASSERT_FALSE(zk::GetActiveHUD());
    files.log.Clear();
    DefTexts texts;
    lamp->GatherFontTexts(texts);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(files.log.Messages('e').empty());
}

// --- The inventory of each kind, the fly effect, the drag offset ---

TEST(DefInventory, PlainItemsGoToThePlainInventoryAndToolsAndIhosItemsToNoOtherKind) {
    DefGame game([](DefMap& lay) {
        lay.Add("CItemV2Inventory", "Bag");
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CToolItemDef", "Saw");
        lay.Add("CIHOSItemDef", "Gem");
    });
    ASSERT_TRUE(game.Entered());
    auto bag = game.Find<zk::CItemV2Inventory>("Bag");
    auto lamp = game.Find<zk::CItemV2Def>("Lamp");
    auto saw = game.Find<zk::CItemV2Def>("Saw");
    auto gem = game.Find<zk::CItemV2Def>("Gem");
    ASSERT_TRUE(bag && lamp && saw && gem);
    ASSERT_EQ(zk::CItemV2Inventory::GetInstance(0), bag);
    EXPECT_EQ(lamp->GetInventory(), bag);
    EXPECT_FALSE(saw->GetInventory()) << "the plain inventory is no tool inventory";
    EXPECT_FALSE(gem->GetInventory()) << "nor an IHOS inventory";
    EXPECT_FALSE(lamp->GetFlyFxTemplate());
    EXPECT_FALSE(gem->GetFlyFxTemplate()) << "no IHOS inventory, no fly effect";
}

TEST(DefInventory, ToolAndIhosDefinitionsFindTheInventoriesOfTheirKinds) {
    DefGame game([](DefMap& lay) {
        lay.Add("CToolInventory", "Tools");
        lay.Add("CIHOSInventory", "Finds");
        lay.Add("CToolItemDef", "Saw");
        lay.Add("CIHOSItemDef", "Gem");
    });
    ASSERT_TRUE(game.Entered());
    auto tools = game.Find<zk::CToolInventory>("Tools");
    auto finds = game.Find<zk::CIHOSInventory>("Finds");
    auto saw = game.Find<zk::CItemV2Def>("Saw");
    auto gem = game.Find<zk::CItemV2Def>("Gem");
    ASSERT_TRUE(tools && finds && saw && gem);
    EXPECT_EQ(saw->GetInventory(), tools);
    EXPECT_EQ(gem->GetInventory(), finds);
    EXPECT_EQ(gem->GetFlyFxTemplate(), finds->GetItemFlyFXTemplate());
}

TEST(DefDragOffset, TheDevicesDragOffsetHasItsXMirroredForLeftHandedPlayers) {
    DefGame game([](DefMap& lay) { lay.Add("CItemV2Def", "Lamp"); });
    ASSERT_TRUE(game.Entered());
    auto lamp = game.Find<zk::CItemV2Def>("Lamp");
    ASSERT_TRUE(lamp);
    std::shared_ptr<zk::IProfile> profile = projecttest::MapGame::UseRealProfile();
    ASSERT_TRUE(profile);
    ASSERT_TRUE(projecttest::UseDeviceProfile("iphone4"));
    profile->SetLeftHandedMode(false);
    EXPECT_EQ(lamp->GetDragOffset(), (zk::vec2{-80.0f, -100.0f}));
    profile->SetLeftHandedMode(true);
    EXPECT_EQ(lamp->GetDragOffset(), (zk::vec2{80.0f, -100.0f}));
    EXPECT_EQ(lamp->GetDragOffset(), zk::GetPortingManager()->GetDragOffset());
    profile->SetLeftHandedMode(false);
    projecttest::ClearDeviceProfile();
}

// --- The create action's sound suppression ---

class DefCreateAction : public DefItemState {};

TEST_F(DefCreateAction, ItSuppressesItemSoundsWhileItHandsTheNewItemOverAndLiftsItAfterwards) {
    struct SCase {
        const char* receiver;
        bool refuse;
    };
    const std::vector<SCase> cases = {{"Stand", false}, {"Stand", true}, {"Bag", false}, {"Bag", true}};
    DefGame game([](DefMap& lay) {
        zk::HierarchyObjectPtr lamp = lay.Add("CItemV2Def", "Lamp");
        zk::HierarchyObjectPtr stand = lay.Add("CDefProbeOwner", "Stand");
        zk::HierarchyObjectPtr bag = lay.Add("CDefProbeInventory", "Bag");
        ASSERT_TRUE(migtest::MigLayOutSlots(bag, {lay.Add("CDefProbeOwner", "BagSlot", {}, bag)}));
        for (const auto& [name, receiver] : {std::pair{"ToStand", stand}, std::pair{"ToBag", bag}}) {
            zk::HierarchyObjectPtr action = lay.Add("CCreateItemV2InstanceAction", name);
            lay.Link(action, "Item Owner", receiver);
            lay.Link(action, "New Item Definition", lamp);
        }
    });
    ASSERT_TRUE(game.Entered());
    auto lamp = game.Find<zk::CItemV2Def>("Lamp");
    auto stand = game.Find<CDefProbeOwner>("Stand");
    auto bag = game.Find<CDefProbeInventory>("Bag");
    auto bagSlot = game.Find<CDefProbeOwner>("BagSlot");
    auto toStand = game.Find<zk::CActionLogic>("ToStand");
    auto toBag = game.Find<zk::CActionLogic>("ToBag");
    ASSERT_TRUE(lamp && stand && bag && bagSlot && toStand && toBag);
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.receiver) + (c.refuse ? " refusing" : " taking"));
        const bool toTheStand = std::string(c.receiver) == "Stand";
        stand->refuseInsert = c.refuse;
        bag->refuseAdd = c.refuse;
        stand->suppressionWhileInserting.clear();
        bag->suppressionWhileAdding.clear();
        const size_t orphansBefore = DefInstancesUnder(*lamp);
        const bool fired = (toTheStand ? toStand : toBag)->FireAction();
        const std::vector<int32_t>& seen = toTheStand ? stand->suppressionWhileInserting : bag->suppressionWhileAdding;
        EXPECT_EQ(seen, std::vector<int32_t>{1}) << "raised while the item goes in";
        EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0) << "lowered again on every path";
        EXPECT_FALSE(zk::CItemV2Def::AreConditionChecksSuspended());
        EXPECT_EQ(DefInstancesUnder(*lamp), orphansBefore) << "no instance is left under the definition";
        if (c.refuse) {
            EXPECT_FALSE(fired);
            continue;
        }
        std::shared_ptr<CDefProbeOwner> holder = toTheStand ? stand : bagSlot;
        std::shared_ptr<zk::CItemV2Instance> taken = holder->GetItemInstance();
        ASSERT_TRUE(taken);
        EXPECT_TRUE(fired);
        EXPECT_EQ(taken->GetDefinition(), lamp);
        zk::DestroyItemV2Instance(taken);
    }
}

}  // namespace
}  // namespace deftest
