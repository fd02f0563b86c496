// The second-generation HO game classes as the registry, the map files and
// the console know them: the eleven classes registered under their names
// with their bases and made by their factories; their fields in order with
// their groups, flags, descriptions, drop-downs and defaults, and every one
// of them through a map file and its binary twin; the value kinds of the
// references and the three list kinds (references to deleted objects or to
// objects of another class resolve to nothing); the exclusion map's text,
// binary and element forms; the bound methods with their signatures, the
// triggers, the connections a map file keeps, and the HO manager's console
// commands.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/Core/GameObjects/HOGame/HOBindWorld.h"
#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/FunctionInfo/Caller.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameHint.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOManager.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HOGame/HONestedGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/BasicTypes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/RTTI/Value.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/FunctionObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace hobindtest {
namespace {

using namespace zk;
using projecttest::FileBuilder;
using Lines = std::vector<std::string>;

// The registration bits the classes give their fields (state, file picker,
// dictionary key, empty drop-down, drop-down choice).
constexpr uint32_t kHOBindRegistrationBits = 0x01 | 0x04 | 0x08 | 0x40 | 0x80;

struct SHOBindClass {
    const char* name;
    const char* base;
    const ClassTypeInfoPtr& (*staticType)();
};

// In the order the classes are queued.
const SHOBindClass kHOBindClasses[] = {
    {"CHOBackground", "CWidget", &CHOBackground::GetStaticTypeInfo},
    {"CHOGame", "CHierarchyObject", &CHOGame::GetStaticTypeInfo},
    {"CHOGameInstance", "CHierarchyObject", &CHOGameInstance::GetStaticTypeInfo},
    {"CHOGameItem", "CPanel", &CHOGameItem::GetStaticTypeInfo},
    {"CHONestedGameItem", "CHOGameItem", &CHONestedGameItem::GetStaticTypeInfo},
    {"CHOList", "CWidget", &CHOList::GetStaticTypeInfo},
    {"CHOListItem", "CWidget", &CHOListItem::GetStaticTypeInfo},
    {"CHOManager", "CHierarchyObject", &CHOManager::GetStaticTypeInfo},
    {"CHOPunishSettings", "CHierarchyObject", &CHOPunishSettings::GetStaticTypeInfo},
    {"CHOMechanics", "CHierarchyObject", &CHOMechanics::GetStaticTypeInfo},
    {"CHOGameHint", "CHintLogicObjectHook", &CHOGameHint::GetStaticTypeInfo},
};

TEST(HOBindClasses, TheElevenClassesAreRegisteredUnderTheirNamesWithTheirBases) {
    for (const SHOBindClass& c : kHOBindClasses) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        EXPECT_EQ(type, c.staticType()) << "the static getter hands out the registered type";
        EXPECT_EQ(type->GetName(), c.name);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.base);
        EXPECT_FALSE(type->HasClassFlags(kClassAbstract | kClassNotCreatable));
    }
}

TEST(HOBindClasses, TheFactoryMakesTheObjectWithItsIdentityAndNameAndItsDeleterCountsItOut) {
    for (const SHOBindClass& c : kHOBindClasses) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr& type = c.staticType();
        ASSERT_TRUE(type);
        MORL_GUID id;
        NewGuid(id);
        id.tag = 0x5A5A0001u;
        const int32_t live = type->GetLiveCount();
        const int32_t created = type->GetCreatedCount();
        std::shared_ptr<CRttiClass> made;
        type->CreateInstance(made, id, std::string("Made") + c.name);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassTypeInfo(), type);
        EXPECT_EQ(made->GetClassName(), c.name);
        EXPECT_EQ(*made->GetGuid(), id) << "the whole identity, tag included";
        EXPECT_EQ(made->GetSelf(), made);
        std::shared_ptr<CHierarchyObject> object = rtti_pointer_cast<CHierarchyObject>(made);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetName(), std::string("Made") + c.name);
        EXPECT_EQ(type->GetLiveCount(), live + 1);
        EXPECT_EQ(type->GetCreatedCount(), created + 1);
        object.reset();
        made.reset();
        EXPECT_EQ(type->GetLiveCount(), live) << "the deleter lowers the live count";
    }
}

TEST(HOBindClasses, ThePlacementConstructorBuildsInTheCallersMemoryAndNullMemoryGivesNull) {
    for (const SHOBindClass& c : kHOBindClasses) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr& type = c.staticType();
        ASSERT_TRUE(type && type->GetPlacementConstructor());
        EXPECT_EQ(type->GetPlacementConstructor()(nullptr), nullptr);
        std::vector<std::max_align_t> memory(type->GetSize() / sizeof(std::max_align_t) + 1);
        CRttiClass* built = type->GetPlacementConstructor()(memory.data());
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(static_cast<void*>(built), static_cast<void*>(memory.data()));
        EXPECT_EQ(built->GetClassTypeInfo(), type);
        built->~CRttiClass();
    }
}

// --- Declared fields ---------------------------------------------------------

// A field's row: full name (group "." name), registration bits,
// description, the default's text ("null" for the null reference) and its
// drop-down: 'a' the action classes, 'c' the condition classes, 0 none.
struct SHOBindField {
    const char* fullName;
    uint32_t flags;
    const char* description;
    const char* defaultText;
    char dropDown;
};

struct SHOBindDeclaration {
    const char* className;
    std::vector<SHOBindField> fields;
};

const char kHOBindItemName[] = "Template of label which should be used for displaying HO item name";
const char kHOBindItemIcon[] = "Template of panel which should be used for displaying HO item icon";
const char kHOBindColor[] = "Color which is applied to presentation object";
const char kHOBindSeparator[] = "Signs used for separating found similar items number from all items number on list";
const char kHOBindFindTime[] = "Average time in which player should find HO item";

const std::vector<SHOBindDeclaration>& HOBindDeclarations() {
    static const std::vector<SHOBindDeclaration> declarations = {
        {"CHOBackground", {{"Exclusion map", 1, "", "", 0}}},
        {"CHOGame",
         {{"Mechanics", 0x40, "Mechanics in which this HO game should be played", "null", 0},
          {"Custom list", 0, "HO Game can use its own HO list instead of default list from mechanics definition",
           "null", 0},
          {"Backgrounds", 0,
           "HO Backgrounds should be parents of all HO items and cover all scene and zoom backgrounds", "", 0},
          {"Current instance", 1, "", "null", 0},
          {"Current list", 1, "", "null", 0},
          {"List layout rows", 1, "", "0", 0},
          {"List layout cols", 1, "", "0", 0},
          {"List layout it per inst", 1, "", "0", 0},
          {"Forced max el", 0, "", "0", 0},
          {"Events.OnStart", 0x80, "", "", 'a'},
          {"Events.OnItemFound", 0x80, "", "", 'a'},
          {"Events.OnEnd", 0x80, "", "", 'a'}}},
        {"CHOGameInstance",
         {{"Autostart", 0,
           "When this flag is set HO instance will start as soon as its conditions are fulfilled and previous "
           "instances end",
           "1", 0},
          {"Conditions", 0x80, "Checked only when Autostart flag is set", "", 'c'},
          {"Required items", 0, "References to required items in this instance", "", 0},
          {"Assigned items", 1, "", "", 0},
          {"Was started", 1, "", "0", 0},
          {"Was completed", 1, "", "0", 0},
          {"Events.OnStart", 0x80, "", "", 'a'},
          {"Events.OnEnd", 0x80, "", "", 'a'}}},
        {"CHOGameItem",
         {{"Name", 8, "Localized HO item name", "", 0},
          {"Icon", 4, "Icon texture", "", 0},
          {"Shadow", 4, "Shadow texture", "", 0},
          {"Is active", 0, "Initial state of activity, can be changed by Activate and Deactivate Actions", "1", 0},
          {"Difficulty", 0x40, "Difficulty of finding this HO item", "0", 0},
          {"Intersecting objects", 0,
           "References to objects which intersect with other items when this item is assigned to game", "", 0},
          {"Pick Fx Hitmap", 0, "", "", 0},
          {"Found", 1, "", "0", 0},
          {"Game", 1, "", "null", 0},
          {"Instance", 1, "", "null", 0},
          {"Idx", 1, "", "-1", 0},
          {"Backgr Idx", 1, "", "-1", 0},
          {"List placement tl", 1, "", "0:0", 0},
          {"List placement br", 1, "", "0:0", 0},
          {"Linked to sim", 1, "", "0", 0},
          {"Hint", 1, "", "null", 0},
          {"Custom Pick Animation", 1, "", "null", 0},
          {"Pick Logic Delay", 1, "", "0", 0},
          {"Events.OnRemovedFromGame", 0x80,
           "Invoked when game decides not to use this HO item in any instance (it will be hidden automatically)", "",
           'a'},
          {"Events.OnAddedToScene", 0x80,
           "Invoked when game decides to leave this HO item on scene (item will be added to game or used only as "
           "graphics",
           "", 'a'},
          {"Events.OnAddedToGame", 0x80, "Invoked when game to which this item is assigned is starting", "", 'a'},
          {"Events.OnAddedToList", 0x80,
           "Invoked when item is added to HO list, in most cases it's concurrent with OnAddedToGame event", "", 'a'},
          {"Events.OnFound", 0x80, "", "", 'a'}}},
        {"CHONestedGameItem",
         {{"Nested game", 0, "Reference to HO game which should be passed to pick this HO item", "null", 0}}},
        {"CHOList",
         {{"Count Label", 0, "", "null", 0},
          {"Events.OnGameActivated", 0x80, "", "", 'a'},
          {"Events.OnGameDeactivated", 0x80, "", "", 'a'}}},
        {"CHOListItem", {{"Item", 1, "", "", 0}}},
        {"CHOManager", {}},
        {"CHOPunishSettings",
         {{"Enabled", 0, "", "1", 0},
          {"Clicks to punish", 0, "", "5", 0},
          {"Reset time", 0, "", "2", 0},
          {"Punish time", 0, "", "1", 0},
          {"Punish disable pick", 0, "", "1", 0}}},
        {"CHOMechanics",
         {{"Animations.Pick animation", 0, "Template of animation applied to HO item when it is picked", "null", 0},
          {"Active appearance.Presentation", 0x40, "How HO item should be presented on HO list when active", "0", 0},
          {"Active appearance.Label template", 0, kHOBindItemName, "null", 0},
          {"Active appearance.Icon template", 0, kHOBindItemIcon, "null", 0},
          {"Active appearance.Color", 0, kHOBindColor, "1:1:1:1", 0},
          {"Active appearance.Size", 0, "Size of icon", "0:0", 0},
          {"Active appearance.Multiple separator", 0, kHOBindSeparator, "/", 0},
          {"Inactive appearance.Presentation", 0x40, "How HO item should be presented on HO list when inactive", "0",
           0},
          {"Inactive appearance.Label template", 0, kHOBindItemName, "null", 0},
          {"Inactive appearance.Icon template", 0, kHOBindItemIcon, "null", 0},
          {"Inactive appearance.Color", 0, kHOBindColor, "1:1:1:1", 0},
          {"Inactive appearance.Multiple separator", 0, kHOBindSeparator, "/", 0},
          {"Found appearance.Presentation", 0x40, "How HO item should be presented on HO list when found", "0", 0},
          {"Found appearance.Label template", 0, kHOBindItemName, "null", 0},
          {"Found appearance.Icon template", 0, kHOBindItemIcon, "null", 0},
          {"Found appearance.Color", 0, kHOBindColor, "1:1:1:1", 0},
          {"Found appearance.Multiple separator", 0, kHOBindSeparator, "/", 0},
          {"Transitions.Deactivate transition", 0, "Transition from active to inactive appearance", "null", 0},
          {"Transitions.Activate transition", 0, "Transition from inactive to active appearance", "null", 0},
          {"Transitions.Find transition", 0, "Transition from active to found appearance", "null", 0},
          {"Transitions.Number transition", 0,
           "Transition from active to active appearance when one of multiple items is found", "null", 0},
          {"Transitions.Next item transition", 0,
           "Transition from active to active appearance with changing to other item", "null", 0},
          {"Misplaced objects", 0, "Reversed HO mechanic, player drags items from list to proper place on scene", "0",
           0},
          {"Default HO list", 0, "List in which all HO games of this mechanic will display HO item names or icons",
           "null", 0},
          {"Back switcher", 0, "If provided, each HO game instance will switch back after HO game finish", "null", 0},
          {"Max elements", 0, "Max elements to find on single HO instance", "25", 0},
          {"Easy max elements", 0, "Max elements to find on single HO instance in easiest difficulty level", "4", 0},
          {"Max visible items on scene", 0,
           "Max number of simultaneously visible HO items on scene (not all need to be found)", "40", 0},
          {"Max multiple item count", 0, "Max number of similar items to find", "1", 0},
          {"List options.All items on list", 0,
           "This option specifies that all entries on the list are simultaneously visible. Smart labels layout can "
           "only be enabled if this option is set",
           "1", 0},
          {"List options.Max visible items on list", 0, "Leave zero to not apply", "0", 0},
          {"List options.Max space between items", 0, "Leave zero to not apply", "0:0", 0},
          {"Punish Settings", 0, "", "null", 0},
          {"Sonar panel", 0, "Reference to panel which should have set item texture when mouse enters HO list item",
           "null", 0},
          {"EASY.Target find time", 0, kHOBindFindTime, "0", 0},
          {"MEDIUM.Target find time", 0, kHOBindFindTime, "0", 0},
          {"HARD.Target find time", 0, kHOBindFindTime, "0", 0},
          {"Flashlight", 0, "Reference to flashlight object", "null", 0},
          {"Events.OnPunish", 0x80, "", "", 'a'},
          {"Events.OnPunishEnd", 0x80, "", "", 'a'},
          {"Events.OnSonarShow", 0x80, "", "", 'a'},
          {"Events.OnSonarHide", 0x80, "", "", 'a'}}},
        {"CHOGameHint", {{"Picked Item", 1, "", "null", 0}}},
    };
    return declarations;
}

bool HOBindIsEvent(const SHOBindField& field) { return std::string(field.fullName).rfind("Events.", 0) == 0; }

// The text of a field's value on the object; the null reference reads
// "null", a field without a value "".
std::string HOBindFieldText(const CClassField& field, const std::shared_ptr<CRttiClass>& object) {
    std::shared_ptr<IProperty> property = object->GetProperty(field.GetSelf());
    std::string text;
    if (field.GetTypeCode() > 1 && property) property->GetString(text);
    if ((field.GetValueType().modifier & (kTypeModObjectReference | kTypeModList)) == kTypeModObjectReference &&
        text == MORL_GUID::ToString(MORL_GUID()))
        text = "null";
    return text;
}

TEST(HOBindFields, EachClassDeclaresItsFieldsInOrderWithGroupsFlagsDescriptionsAndDropDowns) {
    for (const SHOBindDeclaration& declaration : HOBindDeclarations()) {
        SCOPED_TRACE(declaration.className);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(declaration.className, false);
        ASSERT_TRUE(type);
        Lines own;
        for (const FieldPtr& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        Lines expected;
        for (const SHOBindField& field : declaration.fields) expected.push_back(field.fullName);
        EXPECT_EQ(own, expected);
        for (const SHOBindField& row : declaration.fields) {
            SCOPED_TRACE(row.fullName);
            const FieldPtr field = type->FindOwnField(row.fullName);
            ASSERT_TRUE(field);
            EXPECT_EQ(field->GetFlags() & kHOBindRegistrationBits, row.flags);
            EXPECT_EQ(field->GetDescription(), row.description);
            const std::string full = row.fullName;
            const size_t dot = full.find('.');
            EXPECT_EQ(field->GetGroup(), dot == std::string::npos ? std::string() : full.substr(0, dot));
            if (!HOBindIsEvent(row)) EXPECT_EQ(field->GetCategory(), "") << "no field has a category";
            DropDownProvider provider = row.dropDown == 'a'   ? &ActionClassDropDownProvider
                                        : row.dropDown == 'c' ? &ConditionClassDropDownProvider
                                                              : nullptr;
            EXPECT_EQ(field->GetDropDownProvider(), provider) << "empty unless a class choice";
            if (row.flags & 0x04) EXPECT_EQ(field->GetFileFilter(), kImageFileFilter);
        }
    }
}

TEST(HOBindFields, TheFactoryMadeObjectsHoldTheConstructorsDefaults) {
    for (const SHOBindDeclaration& declaration : HOBindDeclarations()) {
        SCOPED_TRACE(declaration.className);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(declaration.className, false);
        ASSERT_TRUE(type);
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "Fresh");
        ASSERT_TRUE(object);
        for (const SHOBindField& row : declaration.fields) {
            const FieldPtr field = type->FindOwnField(row.fullName);
            ASSERT_TRUE(field) << row.fullName;
            EXPECT_EQ(HOBindFieldText(*field, object), row.defaultText) << row.fullName;
            if (field->GetTypeCode() > 1) EXPECT_TRUE(field->IsDefault(object.get())) << row.fullName;
        }
    }
}

TEST(HOBindFields, TheMechanicsTellsItsThreeAppearancesApartByGroupAndShowsSizeOnlyWhenActive) {
    const ClassTypeInfoPtr& type = CHOMechanics::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    std::map<std::string, Lines> groupsByName;
    for (const FieldPtr& field : type->GetOwnFields()) groupsByName[field->GetName()].push_back(field->GetGroup());
    const Lines appearances = {"Active appearance", "Inactive appearance", "Found appearance"};
    for (const char* name : {"Presentation", "Label template", "Icon template", "Color", "Multiple separator"})
        EXPECT_EQ(groupsByName[name], appearances) << name;
    EXPECT_EQ(groupsByName["Size"], Lines{"Active appearance"});
    EXPECT_EQ(groupsByName["Target find time"], (Lines{"EASY", "MEDIUM", "HARD"}));
    // Each grouped field is its record's own member.
    std::shared_ptr<CRttiClass> made;
    type->CreateInstance(made, MORL_GUID(), "Looks");
    std::shared_ptr<CHOMechanics> mechanics = rtti_pointer_cast<CHOMechanics>(made);
    ASSERT_TRUE(mechanics);
    const struct {
        const char* field;
        const char* text;
        const SHOAppearance* record;
    } rows[] = {
        {"Active appearance.Multiple separator", "a", &mechanics->m_ActiveAppearance},
        {"Inactive appearance.Multiple separator", "i", &mechanics->m_InactiveAppearance},
        {"Found appearance.Multiple separator", "f", &mechanics->m_FoundAppearance},
    };
    for (const auto& row : rows) {
        std::shared_ptr<IProperty> property = mechanics->GetProperty(type->FindField(row.field));
        ASSERT_TRUE(property && property->SetString(row.text)) << row.field;
        EXPECT_EQ(row.record->MultipleSeparator, row.text) << row.field;
    }
    std::shared_ptr<IProperty> size = mechanics->GetProperty(type->FindField("Active appearance.Size"));
    ASSERT_TRUE(size && size->SetString("48:24"));
    EXPECT_FLOAT_EQ(mechanics->m_ActiveAppearance.Size.x, 48.0f);
    EXPECT_FLOAT_EQ(mechanics->m_ActiveAppearance.Size.y, 24.0f);
    EXPECT_FLOAT_EQ(mechanics->m_InactiveAppearance.Size.x, 0.0f);
    EXPECT_FLOAT_EQ(mechanics->m_FoundAppearance.Size.y, 0.0f);
    EXPECT_FALSE(type->FindField("Inactive appearance.Size"));
    EXPECT_FALSE(type->FindField("Found appearance.Size"));
}

// --- Value kinds ---------------------------------------------------------------

// A field's value kind: the modifier word (128 a reference, 256 a list, 384
// a list of references) and the type it names.
struct SHOBindKind {
    const char* owner;
    const char* field;
    int32_t modifier;
    const char* typeName;
};

const SHOBindKind kHOBindKinds[] = {
    {"CHOMechanics", "Animations.Pick animation", 128, "CAnimationTemplate"},
    {"CHOGameItem", "Custom Pick Animation", 128, "CAnimationTemplate"},
    {"CHOMechanics", "Back switcher", 128, "CBackSwitcher"},
    {"CHOGameItem", "Game", 128, "CHOGame"},
    {"CHONestedGameItem", "Nested game", 128, "CHOGame"},
    {"CHOGameItem", "Hint", 128, "CHOGameHint"},
    {"CHOGame", "Current instance", 128, "CHOGameInstance"},
    {"CHOGameItem", "Instance", 128, "CHOGameInstance"},
    {"CHOGameHint", "Picked Item", 128, "CHOGameItem"},
    {"CHOMechanics", "Default HO list", 128, "CHOList"},
    {"CHOGame", "Custom list", 128, "CHOList"},
    {"CHOGame", "Current list", 128, "CHOList"},
    {"CHOGame", "Mechanics", 128, "CHOMechanics"},
    {"CHOMechanics", "Punish Settings", 128, "CHOPunishSettings"},
    {"CHOMechanics", "Flashlight", 128, "CHighLight"},
    {"CHOMechanics", "Transitions.Deactivate transition", 128, "CTransition"},
    {"CHOMechanics", "Transitions.Activate transition", 128, "CTransition"},
    {"CHOMechanics", "Transitions.Find transition", 128, "CTransition"},
    {"CHOMechanics", "Transitions.Number transition", 128, "CTransition"},
    {"CHOMechanics", "Transitions.Next item transition", 128, "CTransition"},
    {"CHOMechanics", "Active appearance.Label template", 128, "CLabel"},
    {"CHOMechanics", "Found appearance.Icon template", 128, "CPanel"},
    {"CHOMechanics", "Sonar panel", 128, "CPanel"},
    {"CHOList", "Count Label", 128, "CBaseLabel"},
    {"CHOBackground", "Exclusion map", 256, nullptr},
    {"CHOGame", "Backgrounds", 384, "CHOBackground"},
    {"CHOGameInstance", "Required items", 384, "CHOGameItem"},
    {"CHOGameInstance", "Assigned items", 384, "CHOGameItem"},
    {"CHOListItem", "Item", 384, "CHOGameItem"},
    {"CHOGameItem", "Intersecting objects", 384, "CWidget"},
};

TEST(HOBindKinds, ReferencesAndListsNameTheirTargetClassOrElementType) {
    for (const SHOBindKind& row : kHOBindKinds) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.field);
        const ClassTypeInfoPtr owner = CRTTISystem::FindType(row.owner, false);
        ASSERT_TRUE(owner);
        const FieldPtr field = owner->FindField(row.field);
        ASSERT_TRUE(field);
        const STypeDescriptor& kind = field->GetValueType();
        EXPECT_EQ(kind.modifier, row.modifier);
        EXPECT_EQ(field->IsVector(), (row.modifier & kTypeModList) != 0);
        const std::shared_ptr<CTypeInfo> target = kind.type.lock();
        ASSERT_TRUE(target);
        if (row.typeName)
            EXPECT_EQ(target, CRTTISystem::FindType(row.typeName, false));
        else
            EXPECT_EQ(target, BasicTypeOf<uint16_t>()) << "the exclusion map holds unsigned 16-bit numbers";
    }
}

TEST(HOBindKinds, AListReportsItselfEmptyExactlyWhenItHasNoElements) {
    std::shared_ptr<CRttiClass> made;
    CHOGame::GetStaticTypeInfo()->CreateInstance(made, MORL_GUID(), "Lists");
    std::shared_ptr<CHOGame> game = rtti_pointer_cast<CHOGame>(made);
    ASSERT_TRUE(game);
    const FieldPtr backgrounds = CHOGame::GetStaticTypeInfo()->FindField("Backgrounds");
    ASSERT_TRUE(backgrounds);
    EXPECT_TRUE(backgrounds->IsDefault(game.get()));
    EXPECT_EQ(backgrounds->GetItemCount(game.get()), 0u);
    game->m_Backgrounds.emplace_back();
    EXPECT_FALSE(backgrounds->IsDefault(game.get())) << "one null entry is still an element";
    EXPECT_EQ(backgrounds->GetItemCount(game.get()), 1u);
    game->m_Backgrounds.clear();
    EXPECT_TRUE(backgrounds->IsDefault(game.get()));
}

TEST(HOBindKinds, TheThreeListKindsHaveListValuesOfTheirElements) {
    const std::string references = MORL_GUID::ToString(NewGuid()) + "|" + MORL_GUID::ToString(NewGuid());
    const struct {
        const char* owner;
        const char* field;
        std::string text;
        uint32_t count;
    } rows[] = {
        {"CHOBackground", "Exclusion map", "3|0|4095", 3},
        {"CHOGame", "Backgrounds", references, 2},
        {"CHOGameInstance", "Assigned items", references, 2},
        {"CHOListItem", "Item", references, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.field);
        const FieldPtr field = CRTTISystem::FindType(row.owner, false)->FindField(row.field);
        ASSERT_TRUE(field);
        std::shared_ptr<IValue> value = field->CreateValue();
        ASSERT_TRUE(value);
        EXPECT_EQ(value->GetItemCount(), 0u) << "a new list value is empty";
        ASSERT_TRUE(value->FromString(row.text, 0));
        EXPECT_EQ(value->GetItemCount(), row.count);
        std::string text;
        ASSERT_TRUE(value->ToString(text));
        EXPECT_EQ(text, row.text);
        std::shared_ptr<IValue> copy = value->Clone();
        ASSERT_TRUE(copy);
        EXPECT_TRUE(value->RemoveLastItem());
        EXPECT_EQ(value->GetItemCount(), row.count - 1);
        ASSERT_TRUE(copy->ToString(text));
        EXPECT_EQ(text, row.text) << "the copy keeps its own elements";
    }
}

// --- Map files -------------------------------------------------------------------

TEST(HOBindFiles, EveryFieldOfTheClassesComesBackFromTheMapFileAndItsTwin) {
    HOBindWorld world;
    world.Write("all");
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<CHierarchy> map = world.Load("all", form);
        ASSERT_TRUE(map);
        for (const SHOBindValue& value : HOBindValues()) {
            std::shared_ptr<CRttiClass> object = projecttest::FindAs<CRttiClass>(map, value.object);
            ASSERT_TRUE(object) << value.object;
            const FieldPtr field = object->GetClassTypeInfo()->FindField(value.field);
            ASSERT_TRUE(field) << value.field;
            EXPECT_EQ(HOBindFieldText(*field, object), HOBindResolveText(map, value.text))
                << value.object << " " << value.field;
        }
        // The references resolve to the objects of their classes.
        auto game = world.Get<CHOGame>("Game");
        auto mechanics = world.Get<CHOMechanics>("Mechanics");
        auto item = world.Get<CHOGameItem>("Item");
        auto stage = world.Get<CHOGameInstance>("Stage");
        ASSERT_TRUE(game && mechanics && item && stage);
        EXPECT_EQ(game->GetMechanics(), mechanics);
        EXPECT_EQ(game->GetCurrentInstance(), stage);
        EXPECT_EQ(game->GetList(), world.Get<CHOList>("List"));
        EXPECT_EQ(game->GetBackgrounds(), (std::vector<std::shared_ptr<CHOBackground>>{
                                              world.Get<CHOBackground>("Back"), world.Get<CHOBackground>("Back2")}));
        EXPECT_EQ(item->GetGame(), game);
        EXPECT_EQ(item->GetInstance(), stage);
        EXPECT_EQ(item->GetHint(), world.Get<CHOGameHint>("Hint"));
        EXPECT_EQ(item->GetCustomPickAnimation(), world.Get<CAnimationTemplate>("Anim"));
        EXPECT_EQ(world.Get<CHOGameHint>("Hint")->GetPickedItem(), item);
        EXPECT_EQ(world.Get<CHONestedGameItem>("Nested")->GetNestedGame(), world.Get<CHOGame>("Inner"));
        EXPECT_EQ(stage->GetAssignedItems(),
                  (std::vector<std::shared_ptr<CHOGameItem>>{item, world.Get<CHONestedGameItem>("Nested")}));
        EXPECT_EQ(mechanics->GetPunishSettings(), world.Get<CHOPunishSettings>("Punish"));
        EXPECT_EQ(mechanics->GetBackSwitcher(), world.Get<CBackSwitcher>("Switch"));
        EXPECT_EQ(mechanics->m_Flashlight.lock(), world.Get<CHighLight>("Light"));
        EXPECT_EQ(mechanics->m_FindTransition.lock(), world.Get<CTransition>("Trans"));
        EXPECT_EQ(mechanics->m_ActiveAppearance.LabelTemplate.lock(), world.Get<CLabel>("LabelTpl"));
        EXPECT_EQ(mechanics->m_InactiveAppearance.IconTemplate.lock(), world.Get<CPanel>("Sonar"));
        EXPECT_EQ(world.Get<CHOList>("List")->m_CountLabel.lock(), world.Get<CBaseLabel>("Count"));
        // The inactive and found records keep a Size nobody edits.
        EXPECT_FLOAT_EQ(mechanics->m_InactiveAppearance.Size.x, 0.0f);
        EXPECT_FLOAT_EQ(mechanics->m_FoundAppearance.Size.x, 0.0f);
    }
}

TEST(HOBindFiles, AListOfReferencesWithDeletedTargetsResolvesToTheRestInOrder) {
    HOBindWorld world;
    world.Write("lists", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto game = map.Add<CHOGame>("Lister", scene);
        auto stage = map.Add<CHOGameInstance>("ListerStage", game);
        auto entry = map.Add<CHOListItem>("ListerEntry", scene);
        auto holder = map.Add<CHOGameItem>("Holder", scene);
        ASSERT_TRUE(game && stage && entry && holder);
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            auto background = map.Add<CHOBackground>("B" + n, scene);
            auto item = map.Add<CHOGameItem>("I" + n, background);
            auto widget = map.Add<CWidget>("W" + n, scene);
            ASSERT_TRUE(background && item && widget);
            game->m_Backgrounds.emplace_back(background);
            stage->m_AssignedItems.emplace_back(item);
            stage->m_RequiredItems.emplace_back(item);
            entry->m_Items.emplace_back(item);
            holder->m_IntersectingObjects.emplace_back(widget);
        }
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<CHierarchy> map = world.Load("lists", form);
        ASSERT_TRUE(map);
        for (const char* gone : {"B2", "W2", "I1"}) {
            HierarchyObjectPtr object = projecttest::FindNamed(map, gone);
            ASSERT_TRUE(object) << gone;
            map->DestroyObject(object);
        }
        // B2 went with its item, and I1 on its own.
        auto game = world.Get<CHOGame>("Lister");
        auto stage = world.Get<CHOGameInstance>("ListerStage");
        auto entry = world.Get<CHOListItem>("ListerEntry");
        auto holder = world.Get<CHOGameItem>("Holder");
        ASSERT_TRUE(game && stage && entry && holder);
        EXPECT_EQ(game->GetBackgrounds(), (std::vector<std::shared_ptr<CHOBackground>>{
                                              world.Get<CHOBackground>("B1"), world.Get<CHOBackground>("B3")}));
        const std::vector<std::shared_ptr<CHOGameItem>> left = {world.Get<CHOGameItem>("I3")};
        EXPECT_EQ(stage->GetAssignedItems(), left);
        EXPECT_EQ(stage->GetRequiredItems(), left);
        EXPECT_EQ(entry->GetItems(), left);
        EXPECT_EQ(stage->m_AssignedItems.size(), 3u) << "the references themselves stay";
        EXPECT_EQ(stage->CountFoundItems(), 0);
        std::vector<std::shared_ptr<CWidget>> widgets;
        LockReferences(holder->m_IntersectingObjects, widgets);
        EXPECT_EQ(widgets, (std::vector<std::shared_ptr<CWidget>>{world.Get<CWidget>("W1"), world.Get<CWidget>("W3")}));
    }
}

// A reference that names an object of another class than its field's.
struct SHOBindStray {
    const char* owner;
    const char* field;
    const char* target;
    bool (*resolves)(const std::shared_ptr<CHierarchy>& map);
};

template <class T>
std::shared_ptr<T> HOBindFind(const std::shared_ptr<CHierarchy>& map, const char* name) {
    return projecttest::FindAs<T>(map, name);
}

const SHOBindStray kHOBindStrays[] = {
    {"Game", "Mechanics", "List",
     [](const std::shared_ptr<CHierarchy>& map) { return bool(HOBindFind<CHOGame>(map, "Game")->GetMechanics()); }},
    {"Game", "Current instance", "Inner",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOGame>(map, "Game")->GetCurrentInstance());
     }},
    {"Game", "Custom list", "Entry",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOGame>(map, "Game")->m_CustomList.lock());
     }},
    {"Item", "Game", "Stage",
     [](const std::shared_ptr<CHierarchy>& map) { return bool(HOBindFind<CHOGameItem>(map, "Item")->GetGame()); }},
    {"Item", "Instance", "Game",
     [](const std::shared_ptr<CHierarchy>& map) { return bool(HOBindFind<CHOGameItem>(map, "Item")->GetInstance()); }},
    {"Item", "Custom Pick Animation", "Trans",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOGameItem>(map, "Item")->GetCustomPickAnimation());
     }},
    {"Mechanics", "Punish Settings", "Mechanics",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOMechanics>(map, "Mechanics")->GetPunishSettings());
     }},
    {"Mechanics", "Default HO list", "Entry",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOMechanics>(map, "Mechanics")->GetDefaultList());
     }},
    {"Mechanics", "Transitions.Find transition", "Anim",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOMechanics>(map, "Mechanics")->m_FindTransition.lock());
     }},
    {"Hint", "Picked Item", "List",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHOGameHint>(map, "Hint")->GetPickedItem());
     }},
    {"Nested", "Nested game", "Stage",
     [](const std::shared_ptr<CHierarchy>& map) {
         return bool(HOBindFind<CHONestedGameItem>(map, "Nested")->GetNestedGame());
     }},
};

TEST(HOBindFiles, AReferenceToAnObjectOfAnotherClassIsKeptButLocksEmpty) {
    HOBindWorld world;
    world.Write("strays", [](FileBuilder& map, const HierarchyObjectPtr&) {
        for (const SHOBindStray& stray : kHOBindStrays) {
            std::shared_ptr<CRttiClass> owner = projecttest::FindAs<CRttiClass>(map.Get(), stray.owner);
            std::shared_ptr<CRttiClass> target = projecttest::FindAs<CRttiClass>(map.Get(), stray.target);
            ASSERT_TRUE(owner && target) << stray.field;
            std::shared_ptr<IProperty> property = owner->GetProperty(owner->GetClassTypeInfo()->FindField(stray.field));
            ASSERT_TRUE(property && property->SetFromText(MORL_GUID::ToString(*target->GetGuid()))) << stray.field;
        }
        // One list entry of another class among two good ones.
        auto stage = projecttest::FindAs<CHOGameInstance>(map.Get(), "Stage");
        auto list = projecttest::FindAs<CHOList>(map.Get(), "List");
        ASSERT_TRUE(stage && list);
        ASSERT_EQ(stage->m_AssignedItems.size(), 2u);
        stage->m_AssignedItems.insert(stage->m_AssignedItems.begin() + 1, reference_ptr<CHOGameItem>());
        stage->m_AssignedItems[1].SetGuid(*list->GetGuid());
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<CHierarchy> map = world.Load("strays", form);
        ASSERT_TRUE(map);
        for (const SHOBindStray& stray : kHOBindStrays) {
            SCOPED_TRACE(std::string(stray.owner) + " " + stray.field);
            std::shared_ptr<CRttiClass> owner = projecttest::FindAs<CRttiClass>(map, stray.owner);
            std::shared_ptr<CRttiClass> target = projecttest::FindAs<CRttiClass>(map, stray.target);
            ASSERT_TRUE(owner && target);
            const FieldPtr field = owner->GetClassTypeInfo()->FindField(stray.field);
            ASSERT_TRUE(field);
            EXPECT_EQ(HOBindFieldText(*field, owner), MORL_GUID::ToString(*target->GetGuid()))
                << "the identity is kept";
            EXPECT_FALSE(stray.resolves(map));
        }
        auto stage = world.Get<CHOGameInstance>("Stage");
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->GetAssignedItems(), (std::vector<std::shared_ptr<CHOGameItem>>{
                                                 world.Get<CHOGameItem>("Item"), world.Get<CHOGameItem>("Nested")}));
    }
}

// --- The exclusion map's forms -----------------------------------------------------

std::shared_ptr<CHOBackground> HOBindBackground() {
    std::shared_ptr<CRttiClass> made;
    CHOBackground::GetStaticTypeInfo()->CreateInstance(made, MORL_GUID(), "Map");
    return rtti_pointer_cast<CHOBackground>(made);
}

TEST(HOBindExclusionMap, TheTextFormJoinsTheNumbersWithBarsAndReadsThemBack) {
    std::shared_ptr<CHOBackground> background = HOBindBackground();
    ASSERT_TRUE(background);
    const FieldPtr field = CHOBackground::GetStaticTypeInfo()->FindField("Exclusion map");
    ASSERT_TRUE(field);
    std::string text = "x";
    ASSERT_TRUE(field->ToString(background.get(), text));
    EXPECT_EQ(text, "") << "the empty map";
    background->m_ExclusionMap = {1, 5, 7};
    ASSERT_TRUE(field->ToString(background.get(), text));
    EXPECT_EQ(text, "1|5|7");
    const struct {
        const char* text;
        std::vector<uint16_t> numbers;
    } rows[] = {
        {"", {}},          {"1|5|7", {1, 5, 7}}, {"1||2", {1, 2}},        {"|4|", {4}},
        {"70000", {4464}}, {"-1", {65535}},      {"12x|y|3", {12, 0, 3}}, {"65535|0", {65535, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        background->m_ExclusionMap = {9, 9, 9, 9};
        EXPECT_TRUE(field->FromString(background.get(), row.text, 0));
        EXPECT_EQ(background->m_ExclusionMap, row.numbers);
        // The value object reads the same text the same way.
        std::shared_ptr<IValue> value = field->CreateValue();
        ASSERT_TRUE(value);
        EXPECT_TRUE(value->FromString(row.text, 0));
        EXPECT_EQ(value->GetItemCount(), row.numbers.size());
    }
}

TEST(HOBindExclusionMap, TheElementOperationsStayInsideTheListAndAnswerFalseOutsideIt) {
    std::shared_ptr<CHOBackground> background = HOBindBackground();
    ASSERT_TRUE(background);
    const FieldPtr field = CHOBackground::GetStaticTypeInfo()->FindField("Exclusion map");
    ASSERT_TRUE(field);
    void* object = background.get();
    std::vector<uint16_t>& list = background->m_ExclusionMap;
    EXPECT_FALSE(field->RemoveLastItem(object)) << "nothing to remove";
    EXPECT_TRUE(field->AddItemFromString(object, "4", 0));
    EXPECT_FALSE(field->MoveItemUp(object, 0)) << "the only element";
    EXPECT_FALSE(field->MoveItemDown(object, 0)) << "the only element";
    const uint16_t six = 6;
    EXPECT_TRUE(field->AddItem(object, &six, 0));
    EXPECT_TRUE(field->InsertItemFromString(object, 0, "70001", 0));
    EXPECT_EQ(list, (std::vector<uint16_t>{4465, 4, 6}));
    EXPECT_EQ(field->GetItemCount(object), 3u);
    std::string text;
    EXPECT_TRUE(field->GetItemAsString(object, 1, text));
    EXPECT_EQ(text, "4");
    uint16_t number = 0;
    EXPECT_TRUE(field->GetItem(object, 2, &number));
    EXPECT_EQ(number, 6);
    EXPECT_TRUE(field->SetItemFromString(object, 2, "-2", 0));
    EXPECT_EQ(list[2], 65534);
    EXPECT_TRUE(field->MoveItemUp(object, 2));
    EXPECT_EQ(list, (std::vector<uint16_t>{4465, 65534, 4}));
    EXPECT_TRUE(field->MoveItemDown(object, 0));
    EXPECT_EQ(list, (std::vector<uint16_t>{65534, 4465, 4}));
    EXPECT_FALSE(field->MoveItemUp(object, 0)) << "the first element";
    EXPECT_FALSE(field->MoveItemDown(object, 2)) << "the last element";
    EXPECT_FALSE(field->SetItemFromString(object, 3, "1", 0)) << "past the end";
    EXPECT_FALSE(field->GetItemAsString(object, 3, text));
    EXPECT_FALSE(field->RemoveItem(object, 3));
    EXPECT_FALSE(field->MoveItemDown(object, 7));
    EXPECT_EQ(list, (std::vector<uint16_t>{65534, 4465, 4})) << "refusals change nothing";
    EXPECT_TRUE(field->RemoveItem(object, 1));
    EXPECT_TRUE(field->RemoveLastItem(object));
    EXPECT_EQ(list, (std::vector<uint16_t>{65534}));
    EXPECT_TRUE(field->Resize(object, 3));
    EXPECT_EQ(list, (std::vector<uint16_t>{65534, 0, 0}));
}

TEST(HOBindExclusionMap, TheBinaryFormCarriesTheCountAndTwoBytesANumber) {
    std::shared_ptr<CHOBackground> written = HOBindBackground();
    std::shared_ptr<CHOBackground> read = HOBindBackground();
    ASSERT_TRUE(written && read);
    const FieldPtr field = CHOBackground::GetStaticTypeInfo()->FindField("Exclusion map");
    ASSERT_TRUE(field);
    for (const std::vector<uint16_t>& numbers :
         {std::vector<uint16_t>{}, std::vector<uint16_t>{0}, std::vector<uint16_t>{3, 0, 4095, 65535}}) {
        SCOPED_TRACE(numbers.size());
        written->m_ExclusionMap = numbers;
        read->m_ExclusionMap = {1, 2, 3, 4, 5, 6};
        std::shared_ptr<IStream> stream = MemoryStream::Create("exclusion map");
        std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
        const uint32_t size = static_cast<uint32_t>(4 + 2 * numbers.size());
        EXPECT_EQ(field->Save(written.get(), *writer), size);
        ASSERT_EQ(stream->GetSize(), size);
        std::string expected(4, '\0');
        expected[0] = static_cast<char>(numbers.size());
        for (uint16_t number : numbers) {
            expected += static_cast<char>(number & 0xFF);
            expected += static_cast<char>(number >> 8);
        }
        const std::string bytes(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
        EXPECT_EQ(bytes, expected) << "the count, then two bytes a number";
        std::shared_ptr<IStreamReader> reader =
            StreamReader::Create(MemoryStream::Create(bytes.data(), size, false, true, "exclusion map"), true);
        EXPECT_EQ(field->Load(read.get(), *reader), size);
        EXPECT_EQ(read->m_ExclusionMap, numbers);
    }
}

// --- Value objects and copies --------------------------------------------------------

TEST(HOBindValues, AReferenceValueCopiesTheIdentityAndTagAndTakesItsReplacement) {
    const FieldPtr field = CHOGame::GetStaticTypeInfo()->FindField("Mechanics");
    ASSERT_TRUE(field);
    std::shared_ptr<IValue> value = field->CreateValue();
    ASSERT_TRUE(value);
    std::string text;
    ASSERT_TRUE(value->ToString(text));
    EXPECT_EQ(text, MORL_GUID::ToString(MORL_GUID())) << "a new value is the null reference";
    MORL_GUID id;
    NewGuid(id);
    reference_ptr<CHOMechanics> reference;
    reference.SetGuid(id);
    ASSERT_TRUE(value->SetValue(&reference, 77));
    std::shared_ptr<IValue> copy = value->Clone();
    ASSERT_TRUE(copy);
    const auto* copied = static_cast<const reference_ptr<CHOMechanics>*>(copy->GetAddress());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetGuid().data1, id.data1);
    EXPECT_EQ(MORL_GUID::ToString(copied->GetGuid()), MORL_GUID::ToString(id));
    EXPECT_EQ(copied->GetGuid().tag, 77u);
    MORL_GUID replacement;
    NewGuid(replacement);
    MORL_GUID key = copied->GetGuid();
    copy->RemapReferences(GuidMap{{key, replacement}});
    EXPECT_EQ(copied->GetGuid(), replacement);
    ASSERT_TRUE(value->ToString(text));
    EXPECT_EQ(text, MORL_GUID::ToString(id)) << "the original keeps its identity";
}

TEST(HOBindValues, ACopiedGameSubtreePointsAtItsOwnCopies) {
    HOBindWorld world;
    world.Write("copies", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto game = map.Add<CHOGame>("Original", scene);
        auto mechanics = map.Add<CHOMechanics>("OwnMechanics", game);
        auto stage = map.Add<CHOGameInstance>("OwnStage", game);
        auto background = map.Add<CHOBackground>("OwnBack", game);
        auto outside = map.Add<CHOList>("Outside", scene);
        ASSERT_TRUE(game && mechanics && stage && background && outside);
        game->m_Mechanics = mechanics;
        game->m_CurrentInstance = stage;
        game->m_Backgrounds.emplace_back(background);
        game->m_CustomList = outside;
    });
    std::shared_ptr<CHierarchy> map = world.Load("copies", "twin");
    ASSERT_TRUE(map);
    auto original = world.Get<CHOGame>("Original");
    ASSERT_TRUE(original);
    std::shared_ptr<CHOGame> copy = CloneObject<CHOGame>(original, projecttest::FindNamed(map, "Scene"));
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, original);
    std::shared_ptr<CHOMechanics> mechanics = copy->GetMechanics();
    ASSERT_TRUE(mechanics);
    EXPECT_NE(mechanics, original->GetMechanics());
    EXPECT_TRUE(mechanics->IsDescendantOf(copy->GetObjectSelf()));
    std::shared_ptr<CHOGameInstance> stage = copy->GetCurrentInstance();
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->IsDescendantOf(copy->GetObjectSelf()));
    ASSERT_EQ(copy->GetBackgrounds().size(), 1u);
    EXPECT_TRUE(copy->GetBackgrounds()[0]->IsDescendantOf(copy->GetObjectSelf()));
    EXPECT_EQ(copy->m_CustomList.lock(), world.Get<CHOList>("Outside")) << "a link out of the copy stays";
}

// --- Methods, triggers and connections -------------------------------------------------

struct SHOBindMethod {
    const char* owner;
    const char* name;
    const char* identity;
    uint32_t arguments;
    uint32_t flags;
    bool isConst;
};

const SHOBindMethod kHOBindMethods[] = {
    {"CHOGame", "Exit", "0.void Exit()", 0, 0, false},
    {"CHOGame", "Enter", "0.void Enter()", 0, 0, false},
    {"CHOGame", "PickAnimEnded", "0.void PickAnimEnded(32.CAnimationTemplate)", 1, 0, false},
    {"CHOGame", "DoPickLogic", "0.void DoPickLogic()", 0, 0, false},
    {"CHOGame", "PunishReset", "0.void PunishReset()", 0, 0, false},
    {"CHOGame", "PunishEnd", "0.void PunishEnd()", 0, 0, false},
    {"CHOGameItem", "OnZoomShow", "0.void OnZoomShow()", 0, 0, false},
    {"CHOGameItem", "OnZoomHide", "0.void OnZoomHide()", 0, 0, false},
    {"CHOListItem", "TransitionEnded", "0.void TransitionEnded(32.CTransition)", 1, 0, false},
    {"CHOManager", "ShowHitmaps", "0.void ShowHitmaps()", 0, kFunctionTextCallable, false},
    {"CHOManager", "HideHitmpas", "0.void HideHitmpas()", 0, kFunctionTextCallable, false},
    {"CHOManager", "ToggleHitmaps", "0.void ToggleHitmaps()", 0, kFunctionTextCallable, false},
    {"CHOManager", "AreHitmapsVisible", "0.bool AreHitmapsVisible()", 0, kFunctionTextCallable, true},
    {"CHONestedGameItem", "OnNestedGameEnd", "0.void OnNestedGameEnd()", 0, 0, false},
};

TEST(HOBindMethods, TheBoundMethodsCarryTheirSignaturesFlagsAndScopes) {
    std::map<std::string, Lines> ownByClass;
    for (const SHOBindMethod& row : kHOBindMethods) {
        SCOPED_TRACE(std::string(row.owner) + "." + row.name);
        ownByClass[row.owner].push_back(row.name);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(row.owner, false);
        ASSERT_TRUE(type);
        const FunctionDefPtr method = type->FindFunction(row.name, nullptr);
        ASSERT_TRUE(method);
        EXPECT_TRUE(method->IsInitialized());
        EXPECT_EQ(method->GetIdentity(), row.identity);
        EXPECT_EQ(method->GetArgumentCount(), row.arguments);
        EXPECT_EQ(method->GetFlags(), row.flags);
        EXPECT_EQ(method->IsConst(), row.isConst);
        EXPECT_FALSE(method->IsStatic());
        ASSERT_TRUE(method->GetScopeClass());
        EXPECT_EQ(method->GetScopeClass(), type);
    }
    for (const SHOBindClass& c : kHOBindClasses) {
        SCOPED_TRACE(c.name);
        Lines own;
        for (const FunctionDefPtr& method : c.staticType()->GetOwnFunctions()) own.push_back(method->GetName());
        EXPECT_EQ(own, ownByClass[c.name]);
    }
    // The manager's methods answer the console under their aliases.
    const ClassTypeInfoPtr& manager = CHOManager::GetStaticTypeInfo();
    const std::map<std::string, std::string> aliases = {{"ShowHitmaps", "showhitmaps"},
                                                        {"HideHitmpas", "hidehitmpas"},
                                                        {"ToggleHitmaps", "togglehitmaps"},
                                                        {"AreHitmapsVisible", "arehitmapsvisible"}};
    for (const auto& [name, alias] : aliases) EXPECT_EQ(manager->FindFunction(name, nullptr)->GetAlias(), alias);
    EXPECT_EQ(manager->GetShortName(), "homngr");
    EXPECT_EQ(CRTTISystem::FindType("homngr", true), manager);
}

TEST(HOBindMethods, OnlyTheGameDeclaresTriggersAndInItsOrder) {
    for (const SHOBindClass& c : kHOBindClasses) {
        SCOPED_TRACE(c.name);
        Lines own;
        for (const auto& trigger : c.staticType()->GetOwnTriggers()) own.push_back(trigger->GetName());
        const Lines expected = std::string(c.name) == "CHOGame"
                                   ? Lines{"OnItemFound", "OnItemActivated", "OnItemDeactivated",
                                           "OnEnd",       "OnGameActivated", "OnGameDeactivated"}
                                   : Lines{};
        EXPECT_EQ(own, expected);
    }
}

TEST(HOBindMethods, ConnectionsFromTheMapFileCallTheManagerAndSkipATargetOfAnotherClass) {
    HOBindWorld world;
    world.Write("calls", [](FileBuilder& map, const HierarchyObjectPtr&) {
        auto game = projecttest::FindAs<CHOGame>(map.Get(), "Game");
        auto manager = projecttest::FindAs<CHOManager>(map.Get(), "Manager");
        ASSERT_TRUE(game && manager);
        ASSERT_TRUE(game->ConnectTriggerTo("OnEnd", manager, "ShowHitmaps"));
        ASSERT_TRUE(game->ConnectTriggerTo("OnItemFound", manager, "ToggleHitmaps"));
        ASSERT_TRUE(game->ConnectTriggerTo("OnGameDeactivated", manager, "HideHitmpas"));
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(world.Load("calls", form));
        auto game = world.Get<CHOGame>("Game");
        auto manager = world.Get<CHOManager>("Manager");
        auto list = world.Get<CHOList>("List");
        ASSERT_TRUE(game && manager && list);
        EXPECT_FALSE(manager->AreHitmapsVisible());
        EXPECT_EQ(game->FireTrigger("OnEnd"), kTriggerCalled);
        EXPECT_TRUE(manager->AreHitmapsVisible());
        EXPECT_EQ(game->FireTrigger("OnItemFound"), kTriggerCalled);
        EXPECT_FALSE(manager->AreHitmapsVisible());
        EXPECT_EQ(game->FireTrigger("OnItemFound"), kTriggerCalled);
        EXPECT_TRUE(manager->AreHitmapsVisible()) << "toggled twice";
        // The caller's target made an object of another class: not valid,
        // not called.
        std::shared_ptr<CTrigger> deactivated = game->FindTrigger("OnGameDeactivated");
        ASSERT_TRUE(deactivated);
        ASSERT_EQ(deactivated->GetConnectionCount(), 1u);
        CallerBase* caller = deactivated->GetConnection(0)->GetCaller(false);
        ASSERT_NE(caller, nullptr);
        EXPECT_TRUE(caller->IsValid());
        caller->SetTargetGuid(*list->GetGuid());
        EXPECT_FALSE(caller->IsValid());
        EXPECT_EQ(game->FireTrigger("OnGameDeactivated"), kTriggerNothingCalled);
        EXPECT_TRUE(manager->AreHitmapsVisible());
        caller->SetTargetGuid(*manager->GetGuid());
        EXPECT_EQ(game->FireTrigger("OnGameDeactivated"), kTriggerCalled);
        EXPECT_FALSE(manager->AreHitmapsVisible());
        // A bound callable of the const query.
        Function<bool (*)()> visible;
        ASSERT_TRUE(manager->BindFunction("AreHitmapsVisible", &visible));
        EXPECT_TRUE(visible.IsValid());
        EXPECT_FALSE(visible());
        manager->ShowHitmaps();
        EXPECT_TRUE(visible());
        visible.GetCaller(false)->SetTargetGuid(*game->GetGuid());
        EXPECT_FALSE(visible.IsValid()) << "a game is no manager";
    }
}

// --- The console -----------------------------------------------------------------------

Lines HOBindConsole(const std::string& line, char level) {
    TestSupport::LogCapture log;
    CRttiCmdLine::ExecuteCommand(line, nullptr);
    return log.Messages(level);
}

class HOBindConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Write("console");
        ASSERT_TRUE(world.Load("console", "twin"));
    }
    void TearDown() override { exec::SetCurrentObject(nullptr); }

    HOBindWorld world;
};

TEST_F(HOBindConsoleTest, TheManagersAliasesSwitchTheHitmapsThroughTheCommandLine) {
    auto manager = world.Get<CHOManager>("Manager");
    ASSERT_TRUE(manager);
    exec::SetCurrentObject(manager);
    ASSERT_EQ(exec::GetCurrentObject(), manager);
    EXPECT_EQ(HOBindConsole("showhitmaps", 'e'), Lines{});
    EXPECT_TRUE(manager->HitmapsVisible);
    EXPECT_EQ(HOBindConsole("arehitmapsvisible", 'm'), Lines{"Function 'AreHitmapsVisible' returned '1'"});
    EXPECT_EQ(HOBindConsole("hidehitmpas", 'e'), Lines{});
    EXPECT_FALSE(manager->HitmapsVisible);
    EXPECT_EQ(HOBindConsole("arehitmapsvisible", 'm'), Lines{"Function 'AreHitmapsVisible' returned '0'"});
    EXPECT_EQ(HOBindConsole("togglehitmaps", 'e'), Lines{});
    EXPECT_TRUE(manager->HitmapsVisible);
    EXPECT_EQ(HOBindConsole("togglehitmaps", 'e'), Lines{});
    EXPECT_FALSE(manager->HitmapsVisible) << "toggled twice: as before the two";
    // The registered names work as well.
    EXPECT_EQ(HOBindConsole("ShowHitmaps", 'e'), Lines{});
    EXPECT_TRUE(manager->HitmapsVisible);
}

TEST_F(HOBindConsoleTest, TheShortNameMakesAManagerAndEveryClassIsMadeByTheCreateCommand) {
    auto scene = world.Get<CHierarchyObject>("Scene");
    ASSERT_TRUE(scene);
    exec::SetCurrentObject(scene);
    const ClassTypeInfoPtr& manager = CHOManager::GetStaticTypeInfo();
    const int32_t created = manager->GetCreatedCount();
    const uint32_t children = scene->GetChildCount();
    EXPECT_EQ(HOBindConsole("create homngr", 'e'), Lines{});
    EXPECT_EQ(manager->GetCreatedCount(), created + 1);
    ASSERT_EQ(scene->GetChildCount(), children + 1);
    EXPECT_EQ(scene->GetChild(children)->GetClassName(), "CHOManager");
    for (const SHOBindClass& c : kHOBindClasses) {
        SCOPED_TRACE(c.name);
        const uint32_t before = scene->GetChildCount();
        EXPECT_EQ(HOBindConsole(std::string("create ") + c.name, 'e'), Lines{});
        ASSERT_EQ(scene->GetChildCount(), before + 1);
        EXPECT_EQ(scene->GetChild(before)->GetClassName(), c.name);
    }
}

TEST_F(HOBindConsoleTest, TextCallsReachOnlyTheConsoleCallableMethods) {
    auto manager = world.Get<CHOManager>("Manager");
    auto game = world.Get<CHOGame>("Game");
    auto anim = world.Get<CAnimationTemplate>("Anim");
    ASSERT_TRUE(manager && game && anim);
    std::string result;
    const FunctionDefPtr show = manager->FindFunction("ShowHitmaps");
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->CallWithTextArguments(nullptr, 0, manager.get(), result));
    EXPECT_TRUE(manager->HitmapsVisible);
    const FunctionDefPtr query = manager->FindFunction("AreHitmapsVisible");
    ASSERT_TRUE(query);
    EXPECT_TRUE(query->CallWithTextArguments(nullptr, 0, manager.get(), result));
    EXPECT_EQ(result, "1");
    EXPECT_FALSE(show->CallWithTextArguments(nullptr, 0, game.get(), result)) << "only on a manager";
    // Registered without the console flag: refused with a fitting argument.
    const FunctionDefPtr ended = game->FindFunction("PickAnimEnded");
    ASSERT_TRUE(ended);
    const std::string animation = MORL_GUID::ToString(*anim->GetGuid());
    const char* texts[] = {animation.c_str()};
    EXPECT_FALSE(ended->CallWithTextArguments(texts, 1, game.get(), result));
    exec::SetCurrentObject(game);
    EXPECT_EQ(HOBindConsole("PickAnimEnded " + animation, 'e'),
              Lines{"There is no static function named 'PickAnimEnded' in 'CHOGame'"});
    EXPECT_EQ(HOBindConsole("Enter", 'e'), Lines{"There is no static function named 'Enter' in 'CHOGame'"});
}

// --- Typed operations -------------------------------------------------------------------

TEST(HOBindTyped, ChecksCollectionsAndAncestorsFollowTheClasses) {
    HOBindWorld world;
    world.Write("typed", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto game = map.Add<CHOGame>("Walker", scene);
        auto first = map.Add<CHOGameInstance>("First", game);
        auto group = map.Add<CHierarchyObject>("Group", game);
        auto second = map.Add<CHOGameInstance>("Second", group);
        auto nested = map.Add<CHOGameInstance>("NestedStage", second);
        auto third = map.Add<CHOGameInstance>("Third", game);
        auto outer = map.Add<CHOBackground>("Outer", scene);
        auto inner = map.Add<CHOBackground>("InnerBack", outer);
        auto outerItem = map.Add<CHOGameItem>("OuterItem", outer);
        auto innerItem = map.Add<CHONestedGameItem>("InnerItem", inner);
        ASSERT_TRUE(first && second && nested && third && outer && inner && outerItem && innerItem);
        game->m_Backgrounds.emplace_back(outer);
        game->m_Backgrounds.emplace_back(inner);
    });
    ASSERT_TRUE(world.Load("typed", "XML"));
    auto game = world.Get<CHOGame>("Walker");
    ASSERT_TRUE(game);
    EXPECT_EQ(projecttest::HONames(game->CollectInstances()), (Lines{"First", "Second", "NestedStage", "Third"}))
        << "depth first in child order";
    std::vector<std::shared_ptr<CHOGameInstance>> fromSecond;
    world.Get<CHOGameInstance>("Second")->CollectDescendants<CHOGameInstance>(fromSecond);
    ASSERT_EQ(fromSecond.size(), 2u);
    EXPECT_EQ(fromSecond[0]->GetName(), "Second") << "the object itself first";
    std::vector<std::shared_ptr<CHOGameItem>> items;
    world.Get<CHOBackground>("Outer")->CollectDescendants<CHOGameItem>(items);
    EXPECT_EQ(projecttest::HONames(items), (Lines{"InnerItem", "OuterItem"})) << "a nested item is an item";
    std::vector<std::shared_ptr<CHOMechanics>> mechanics;
    world.Get<CHOManager>("Manager")->CollectDescendants<CHOMechanics>(mechanics);
    EXPECT_EQ(mechanics, std::vector<std::shared_ptr<CHOMechanics>>{world.Get<CHOMechanics>("Mechanics")});
    // The nearest background above an item.
    auto innerItem = world.Get<CHOGameItem>("InnerItem");
    ASSERT_TRUE(innerItem);
    EXPECT_EQ(CHierarchyObject::From(innerItem->FindAncestor(CHOBackground::GetStaticTypeInfo())),
              world.Get<CHOBackground>("InnerBack").get());
    EXPECT_FALSE(world.Get<CHOGameItem>("Stage")) << "an instance is no item";
    EXPECT_FALSE(game->FindAncestor(CHOBackground::GetStaticTypeInfo()));
    EXPECT_EQ(projecttest::HONames(game->CollectItems()), (Lines{"OuterItem", "InnerItem"}))
        << "each item under its nearest background";
    // Checked casts.
    std::shared_ptr<CRttiClass> nestedItem = innerItem;
    EXPECT_TRUE(rtti_pointer_cast<CHOGameItem>(nestedItem));
    EXPECT_TRUE(rtti_pointer_cast<CHONestedGameItem>(nestedItem));
    EXPECT_FALSE(rtti_pointer_cast<CHOGameInstance>(nestedItem));
    std::shared_ptr<CRttiClass> plainItem = world.Get<CHOGameItem>("OuterItem");
    EXPECT_FALSE(rtti_pointer_cast<CHONestedGameItem>(plainItem));
    EXPECT_TRUE(rtti_pointer_cast<CHintLogicObjectHook>(std::shared_ptr<CRttiClass>(world.Get<CHOGameHint>("Hint"))));
}

}  // namespace
}  // namespace hobindtest
