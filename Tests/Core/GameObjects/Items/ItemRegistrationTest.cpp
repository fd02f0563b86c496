// The thirty classes of the item unit as the registry knows them: each
// registered at start-up under its name with its base, its factory and its
// own fields or none; each made by name from a map file, from its binary
// twin and by the console's create; the factory's identity, name, self
// reference and live counts; the casts and reference locks of the class
// chain; the reference and reference-list fields to the item classes, their
// types and their round trip; the fields of the item inventories, their
// slots, layouts and handlers, the IHOS scene and the IHOS list actions in
// order with their kinds, defaults and flags; the drop-down and flag marks
// of the unit's field tables; the owner's and the open logic's bound
// methods called by name (the owner's also from an event); and the class
// list of an item definition's "Appearances".

#include "Core/Source/GameObjects/Items/AddToIHOSListAction.h"
#include "Core/Source/GameObjects/Items/ChangeIHOSListedStateAction.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/InventoryOpenLogic.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePresetDropDown.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Animation.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2CurveFlight.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Flight.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ItemsSettings.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Core/Source/GameObjects/Items/ToolItemSlot.h"
#include "Core/Source/GameObjects/Items/ToolSlotsLayout.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/GameObjects/Items/RegTestClasses.h"
#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace regtest {
namespace {

using projecttest::FileBuilder;
using projecttest::FindAs;
using zk::ClassTypeInfoPtr;
using zk::HierarchyObjectPtr;
using zk::TestSupport::LogCapture;

// Whether a class declares fields of its own.
enum class ERegFields { kOwn, kNone };

struct SRegClass {
    const char* name;
    const char* base;
    ERegFields fields;
    const ClassTypeInfoPtr& (*staticType)();
    // The file that registers the class, below Core/Source/GameObjects/Items.
    const char* file;
};

// In the order of their registered names.
const SRegClass kRegClasses[] = {
    {"CAddToIHOSListAction", "CActionLogic", ERegFields::kOwn, &zk::CAddToIHOSListAction::GetStaticTypeInfo,
     "AddToIHOSListAction.cpp"},
    {"CChangeIHOSListedStateAction", "CActionLogic", ERegFields::kOwn,
     &zk::CChangeIHOSListedStateAction::GetStaticTypeInfo, "ChangeIHOSListedStateAction.cpp"},
    {"CIHOSInstance", "CHierarchyObject", ERegFields::kOwn, &zk::CIHOSInstance::GetStaticTypeInfo, "IHOSInstance.cpp"},
    {"CIHOSInventory", "CItemV2Inventory", ERegFields::kOwn, &zk::CIHOSInventory::GetStaticTypeInfo,
     "IHOSInventory.cpp"},
    {"CIHOSItemDef", "CItemV2Def", ERegFields::kOwn, &zk::CIHOSItemDef::GetStaticTypeInfo, "IHOSItemDef.cpp"},
    {"CIHOSItemInstance", "CItemV2Instance", ERegFields::kOwn, &zk::CIHOSItemInstance::GetStaticTypeInfo,
     "IHOSItemInstance.cpp"},
    {"CIHOSItemSlot", "CItemV2InvSlot", ERegFields::kOwn, &zk::CIHOSItemSlot::GetStaticTypeInfo, "IHOSItemSlot.cpp"},
    {"CIHOSSlotsLayout", "CItemInvSlotsLayout", ERegFields::kNone, &zk::CIHOSSlotsLayout::GetStaticTypeInfo,
     "IHOSSlotsLayout.cpp"},
    {"CInventoryEventHandler", "CHierarchyObject", ERegFields::kNone, &zk::CInventoryEventHandler::GetStaticTypeInfo,
     "InventoryEventHandler.cpp"},
    {"CInventoryOpenLogic", "CInventoryEventHandler", ERegFields::kOwn, &zk::CInventoryOpenLogic::GetStaticTypeInfo,
     "InventoryOpenLogic.cpp"},
    {"CItemAppearancePreset", "CHierarchyObject", ERegFields::kOwn, &zk::CItemAppearancePreset::GetStaticTypeInfo,
     "ItemAppearancePreset.cpp"},
    {"CItemInvSlotsLayout", "CWidget", ERegFields::kOwn, &zk::CItemInvSlotsLayout::GetStaticTypeInfo,
     "ItemInvSlotsLayout.cpp"},
    {"CItemV2Animation", "CHierarchyObject", ERegFields::kOwn, &zk::CItemV2Animation::GetStaticTypeInfo,
     "ItemV2Animation.cpp"},
    {"CItemV2Appearance", "CWidget", ERegFields::kOwn, &zk::CItemV2Appearance::GetStaticTypeInfo,
     "ItemV2Appearance.cpp"},
    {"CItemV2CurveFlight", "CItemV2Flight", ERegFields::kOwn, &zk::CItemV2CurveFlight::GetStaticTypeInfo,
     "ItemV2CurveFlight.cpp"},
    {"CItemV2Def", "CHierarchyObject", ERegFields::kOwn, &zk::CItemV2Def::GetStaticTypeInfo, "ItemV2Def.cpp"},
    {"CItemV2Flight", "CItemV2Animation", ERegFields::kNone, &zk::CItemV2Flight::GetStaticTypeInfo, "ItemV2Flight.cpp"},
    {"CItemV2Instance", "CHierarchyObject", ERegFields::kOwn, &zk::CItemV2Instance::GetStaticTypeInfo,
     "ItemV2Instance.cpp"},
    {"CItemV2InvSlot", "CItemV2Owner", ERegFields::kOwn, &zk::CItemV2InvSlot::GetStaticTypeInfo, "ItemV2InvSlot.cpp"},
    {"CItemV2Inventory", "CWidget", ERegFields::kOwn, &zk::CItemV2Inventory::GetStaticTypeInfo, "ItemV2Inventory.cpp"},
    {"CItemV2Owner", "CWidget", ERegFields::kOwn, &zk::CItemV2Owner::GetStaticTypeInfo, "ItemV2Owner.cpp"},
    {"CItemV2Pickup", "CItemV2Owner", ERegFields::kOwn, &zk::CItemV2Pickup::GetStaticTypeInfo, "ItemV2Pickup.cpp"},
    {"CItemV2SimpleAppearance", "CItemV2Appearance", ERegFields::kOwn, &zk::CItemV2SimpleAppearance::GetStaticTypeInfo,
     "ItemV2SimpleAppearance.cpp"},
    {"CItemV2Slot", "CItemV2Owner", ERegFields::kNone, &zk::CItemV2Slot::GetStaticTypeInfo, "ItemV2Slot.cpp"},
    {"CItemV2Widget", "CWidget", ERegFields::kOwn, &zk::CItemV2Widget::GetStaticTypeInfo, "ItemV2Widget.cpp"},
    {"CItemsSettings", "CHierarchyObject", ERegFields::kOwn, &zk::CItemsSettings::GetStaticTypeInfo,
     "ItemsSettings.cpp"},
    {"CToolInventory", "CItemV2Inventory", ERegFields::kOwn, &zk::CToolInventory::GetStaticTypeInfo,
     "ToolInventory.cpp"},
    {"CToolItemDef", "CItemV2Def", ERegFields::kNone, &zk::CToolItemDef::GetStaticTypeInfo, "ToolItemDef.cpp"},
    {"CToolItemSlot", "CItemV2InvSlot", ERegFields::kOwn, &zk::CToolItemSlot::GetStaticTypeInfo, "ToolItemSlot.cpp"},
    {"CToolSlotsLayout", "CItemInvSlotsLayout", ERegFields::kNone, &zk::CToolSlotsLayout::GetStaticTypeInfo,
     "ToolSlotsLayout.cpp"},
};

ClassTypeInfoPtr RegType(const std::string& name) { return zk::CRTTISystem::FindType(name, false); }

// Position in the start-up queue, counted from the class queued first; -1
// when the class was never queued.
int RegQueuePosition(const zk::CTypeInfo* wanted) {
    std::vector<const zk::CTypeInfo*> newestFirst;
    for (const zk::CTypeInfo* type = zk::CTypeInfo::GetQueueHead(); type; type = type->GetNextQueued())
        newestFirst.push_back(type);
    const auto found = std::find(newestFirst.begin(), newestFirst.end(), wanted);
    return found == newestFirst.end() ? -1 : static_cast<int>(newestFirst.end() - found) - 1;
}

// The text of the object's field; "(no field)" when it has none of that name.
std::string RegFieldText(zk::CRttiClass& object, const std::string& name) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(name, "");
    if (!property) return "(no field)";
    std::string text;
    property->GetString(text);
    return text;
}

std::vector<std::string> RegLabels(const zk::CDropDownList& list) {
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list.GetCount(); ++i) labels.push_back(list.GetLabel(i));
    return labels;
}

std::string RegEndOf(const std::string& text, size_t count) {
    return text.size() < count ? text : text.substr(text.size() - count);
}

TEST(RegClasses, TheThirtyClassesAreRegisteredAtStartUpUnderTheirNamesWithTheirBases) {
    ASSERT_EQ(std::size(kRegClasses), 30u);
    EXPECT_TRUE(ZarnelTest::StartupResult());
    std::set<std::string> names;
    for (const SRegClass& c : kRegClasses) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        const ClassTypeInfoPtr type = RegType(c.name);
        ASSERT_TRUE(type);
        // The static pointer of the class is the registered type information.
        EXPECT_EQ(c.staticType(), type);
        EXPECT_EQ(type->GetName(), c.name);
        EXPECT_TRUE(type->IsRegistered());
        EXPECT_TRUE(type->IsInitialized());
        // Queued by the class's own static initialisation, registered by the
        // engine root's start-up.
        EXPECT_TRUE(type->IsQueued());
        EXPECT_GE(RegQueuePosition(type.get()), 0);
        const ClassTypeInfoPtr base = type->GetBaseClass();
        ASSERT_TRUE(base);
        EXPECT_EQ(base->GetName(), c.base);
        EXPECT_TRUE(base->IsRegistered());
        // The class tree numbers a subtree just below its top, so a base
        // comes after every class derived from it.
        EXPECT_GT(base->GetIndex(), type->GetIndex());
        EXPECT_TRUE(type->IsKindOf(base.get()));
        EXPECT_FALSE(base->IsKindOf(type.get()));
        EXPECT_EQ(type->GetClassFlags(), 0u);
        EXPECT_NE(type->GetFactory(), nullptr);
        EXPECT_NE(type->GetPlacementConstructor(), nullptr);
        EXPECT_EQ(type->GetPlacementConstructor()(nullptr), nullptr) << "no memory, no object";
        // The registering file is named after the class.
        const std::string file = std::string("GameObjects/Items/") + c.file;
        EXPECT_EQ(RegEndOf(type->GetDefiningFile(), file.size()), file);
        // The base's fields first, in order, then the class's own.
        const auto& fields = type->GetFields();
        const auto& baseFields = base->GetFields();
        ASSERT_GE(fields.size(), baseFields.size());
        EXPECT_TRUE(std::equal(baseFields.begin(), baseFields.end(), fields.begin()));
        EXPECT_EQ(fields.size() - baseFields.size(), type->GetOwnFields().size());
        EXPECT_EQ(type->GetOwnFields().empty(), c.fields != ERegFields::kOwn)
            << "own fields: " << type->GetOwnFields().size();
    }
}

// The factory: a new object of exactly the class, holding the whole
// identity record and the name, answering its own self reference; the
// class's created and live counts go up, and down again when it is freed.
TEST(RegClasses, TheFactoryGivesTheIdentityTheNameAndTheSelfAndCountsTheObject) {
    for (const SRegClass& c : kRegClasses) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr type = RegType(c.name);
        ASSERT_TRUE(type);
        zk::MORL_GUID identity = zk::NewGuid();
        identity.tag = 0x5A17;
        const int32_t created = type->GetCreatedCount();
        const int32_t live = type->GetLiveCount();
        {
            std::shared_ptr<zk::CRttiClass> object;
            type->CreateInstance(object, identity, std::string("Made ") + c.name);
            ASSERT_TRUE(object);
            EXPECT_EQ(object->GetClassTypeInfo(), type);
            EXPECT_EQ(object->GetClassName(), c.name);
            EXPECT_EQ(*object->GetGuid(), identity);
            EXPECT_EQ(object->GetGuid()->tag, 0x5A17u);
            EXPECT_EQ(object->GetName(), std::string("Made ") + c.name);
            EXPECT_EQ(object->GetSelf(), object);
            EXPECT_TRUE(object->IsKindOf(type.get()));
            EXPECT_TRUE(object->IsKindOf(RegType(c.base).get()));
            EXPECT_EQ(type->GetCreatedCount(), created + 1);
            EXPECT_EQ(type->GetLiveCount(), live + 1);
        }
        EXPECT_EQ(type->GetLiveCount(), live) << "the freed object left the live count";
        EXPECT_EQ(type->GetCreatedCount(), created + 1);
    }
}

// Every class is made by its name from hierarchy data: an object of each,
// saved by the engine's writer as a map file and as its binary twin, comes
// back of its class under its name, and nothing complains while loading.
TEST(RegForms, EveryClassComesBackByNameFromTheMapFileAndItsTwin) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "regclasses", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        for (const SRegClass& c : kRegClasses)
            ASSERT_TRUE(map.Get()->CreateObject(std::string(c.name), std::string("Reg") + c.name, scene)) << c.name;
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        LogCapture log;
        std::shared_ptr<zk::CHierarchy> map =
            projecttest::LoadMapFile(world.Game() + "/regclasses" + form + ".morlmap");
        ASSERT_TRUE(map);
        for (const SRegClass& c : kRegClasses) {
            std::shared_ptr<zk::CHierarchyObject> object =
                FindAs<zk::CHierarchyObject>(map, std::string("Reg") + c.name);
            ASSERT_TRUE(object) << c.name;
            EXPECT_EQ(object->GetClassTypeInfo(), RegType(c.name));
        }
        EXPECT_EQ(projecttest::MapLoadErrors(log), std::vector<std::string>{});
        map->Finalize();
    }
}

TEST(RegForms, TheConsoleCreatesEveryClassByName) {
    projecttest::ProjectWorld world;
    world.Start();
    std::vector<projecttest::SConsoleCreateCase> cases;
    for (const SRegClass& c : kRegClasses) cases.push_back({c.name, false});
    projecttest::ExpectConsoleCreates(world.Game(), cases);
}

// The casts keep an object of the class or of a class below it, refuse
// others and hand the pointer on; a reference locks only to an object of
// its class.
TEST(RegCasts, CastsAndReferenceLocksFollowTheClassChain) {
    projecttest::ProjectWorld world;
    world.Start();
    FileBuilder map;
    auto toolSlot = map.Add<zk::CToolItemSlot>("Tool slot");
    auto pickup = map.Add<zk::CItemV2Pickup>("Pickup");
    auto openLogic = map.Add<zk::CInventoryOpenLogic>("Open logic");
    auto curve = map.Add<zk::CItemV2CurveFlight>("Curve");
    auto ihosDef = map.Add<zk::CIHOSItemDef>("IHOS def");
    ASSERT_TRUE(toolSlot && pickup && openLogic && curve && ihosDef);

    EXPECT_EQ(zk::rtti_pointer_cast<zk::CItemV2InvSlot>(toolSlot->GetSelf()), toolSlot);
    EXPECT_EQ(zk::rtti_pointer_cast<zk::CItemV2Owner>(toolSlot->GetSelf()), toolSlot);
    EXPECT_EQ(zk::rtti_pointer_cast<zk::CWidget>(toolSlot->GetSelf()), toolSlot);
    EXPECT_FALSE(zk::rtti_pointer_cast<zk::CIHOSItemSlot>(toolSlot->GetSelf()));
    EXPECT_FALSE(zk::rtti_pointer_cast<zk::CItemV2InvSlot>(pickup->GetSelf()));
    EXPECT_EQ(zk::rtti_pointer_cast<zk::CInventoryEventHandler>(openLogic->GetSelf()), openLogic);
    EXPECT_EQ(zk::rtti_pointer_cast<zk::CItemV2Animation>(curve->GetSelf()), curve);
    EXPECT_EQ(zk::rtti_pointer_cast<zk::CItemV2Def>(ihosDef->GetSelf()), ihosDef);
    EXPECT_FALSE(zk::rtti_pointer_cast<zk::CToolItemDef>(ihosDef->GetSelf()));
    EXPECT_FALSE(zk::rtti_pointer_cast<zk::CItemV2Owner>(std::shared_ptr<zk::CRttiClass>()));
    // The cast consumes its argument: the pointer moves into the result.
    std::shared_ptr<zk::CRttiClass> handed = pickup->GetSelf();
    const long owners = pickup.use_count();
    std::shared_ptr<zk::CItemV2Owner> taken = zk::rtti_pointer_cast<zk::CItemV2Owner>(std::move(handed));
    EXPECT_EQ(taken, pickup);
    EXPECT_FALSE(handed);
    EXPECT_EQ(pickup.use_count(), owners);

    zk::reference_ptr<zk::CItemV2InvSlot> slotLink(toolSlot->GetSelf());
    EXPECT_EQ(slotLink.lock(), toolSlot);
    zk::reference_ptr<zk::CItemV2InvSlot> notASlot(pickup->GetSelf());
    EXPECT_EQ(notASlot.GetGuid(), *pickup->GetGuid()) << "the identity is stored";
    EXPECT_FALSE(notASlot.lock());
    // Without its cache, the lock finds the object again by identity.
    zk::reference_ptr<zk::CInventoryEventHandler> handlerLink;
    handlerLink.SetGuid(*openLogic->GetGuid());
    EXPECT_EQ(handlerLink.lock(), openLogic);
    zk::reference_ptr<zk::CIHOSItemDef> defLink;
    defLink.SetGuid(*ihosDef->GetGuid());
    EXPECT_EQ(defLink.lock(), ihosDef);
    zk::reference_ptr<zk::CToolItemDef> toolDefLink;
    toolDefLink.SetGuid(*ihosDef->GetGuid());
    EXPECT_FALSE(toolDefLink.lock());
}

// The reference kinds the unit adds: one field of each, as a test class
// holds them, resolving to the class it names; one link or a list.
struct SRegLinkKind {
    const char* field;
    const char* linked;
    bool list;
};
const SRegLinkKind kRegLinkKinds[] = {
    {"Links.CIHOSInventory", "CIHOSInventory", false},
    {"Links.CIHOSItemDef", "CIHOSItemDef", false},
    {"Links.CItemInvSlotsLayout", "CItemInvSlotsLayout", false},
    {"Links.CItemV2Appearance", "CItemV2Appearance", false},
    {"Links.CItemV2Instance", "CItemV2Instance", false},
    {"Links.CItemV2Inventory", "CItemV2Inventory", false},
    {"Links.CItemV2Owner", "CItemV2Owner", false},
    {"Links.CItemV2Widget", "CItemV2Widget", false},
    {"Links.CToolItemDef", "CToolItemDef", false},
    {"Lists.CInventoryEventHandler", "CInventoryEventHandler", true},
    {"Lists.CItemV2Owner", "CItemV2Owner", true},
    {"Lists.CToolItemSlot", "CToolItemSlot", true},
};

void ExpectRegLinkField(const zk::CClassTypeInfo& type, const char* name, const char* linked, bool list) {
    SCOPED_TRACE(type.GetName() + " " + name);
    const zk::FieldPtr field = type.FindField(name);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->IsVector(), list);
    const zk::STypeDescriptor& value = field->GetValueType();
    EXPECT_EQ(value.modifier & (zk::kTypeModObjectReference | zk::kTypeModList),
              zk::kTypeModObjectReference | (list ? zk::kTypeModList : 0));
    const std::shared_ptr<zk::CTypeInfo> target = value.type.lock();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetName(), linked);
    EXPECT_TRUE(target->IsRegistered());
    EXPECT_EQ(field->GetTypeCode(), zk::kValueReference);
}

TEST(RegLinks, EveryReferenceKindOfTheUnitResolvesToTheClassItNames) {
    const ClassTypeInfoPtr holder = CRegLinkHolder::GetStaticTypeInfo();
    ASSERT_TRUE(holder && holder->IsInitialized());
    EXPECT_EQ(holder->GetOwnFields().size(), std::size(kRegLinkKinds));
    for (const SRegLinkKind& kind : kRegLinkKinds) ExpectRegLinkField(*holder, kind.field, kind.linked, kind.list);
}

// The links the item classes declare themselves.
TEST(RegLinks, TheLinkFieldsOfTheItemClassesResolveToTheirClasses) {
    const struct {
        const char* owner;
        const char* field;
        const char* linked;
    } rows[] = {
        {"CIHOSInstance", "Inventory", "CIHOSInventory"},
        {"CItemAppearancePreset", "Appearance", "CItemV2Appearance"},
        {"CItemV2Animation", "Widget", "CItemV2Widget"},
        {"CItemV2Appearance", "Hint Target", "CHierarchyObject2D"},
        {"CItemV2CurveFlight", "Dest Target", "CHierarchyObject2D"},
        {"CItemV2Def", "Default Appearance", "CItemV2Appearance"},
        {"CItemV2Instance", "Definition", "CItemV2Def"},
        {"CItemV2Instance", "Widget", "CItemV2Widget"},
        {"CItemV2Instance", "Item Owner", "CItemV2Owner"},
        {"CItemV2InvSlot", "Inventory", "CItemV2Inventory"},
        {"CItemV2Owner", "Item Instance", "CItemV2Instance"},
        {"CItemV2Owner", "Item Widget", "CItemV2Widget"},
        {"CItemV2Pickup", "Definition", "CItemV2Def"},
        {"CItemV2Widget", "Instance", "CItemV2Instance"},
        {"CItemV2Widget", "Appearance", "CItemV2Appearance"},
    };
    for (const auto& row : rows) {
        const ClassTypeInfoPtr type = RegType(row.owner);
        ASSERT_TRUE(type) << row.owner;
        ExpectRegLinkField(*type, row.field, row.linked, false);
    }
}

// No field of the unit's classes failed to resolve its type at start-up.
TEST(RegLinks, NoFieldOfTheItemClassesFailedToResolveItsType) {
    size_t checked = 0;
    for (const SRegClass& c : kRegClasses) {
        const ClassTypeInfoPtr type = RegType(c.name);
        ASSERT_TRUE(type) << c.name;
        for (const zk::FieldPtr& field : type->GetOwnFields()) {
            const std::string line = "Can't init field " + field->GetFullName() + " type";
            EXPECT_FALSE(ZarnelTest::StartupLog().Has('e', line.c_str())) << c.name << ": " << line;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
    for (const SRegLinkKind& kind : kRegLinkKinds) {
        const std::string line = std::string("Can't init field ") + kind.field + " type";
        EXPECT_FALSE(ZarnelTest::StartupLog().Has('e', line.c_str())) << line;
    }
}

// The objects the holder's links point at, and one object of another
// class for each kind of link.
struct SRegLinkScene {
    std::map<std::string, std::string> single;  // field -> target object name
    std::map<std::string, std::vector<std::string>> lists;
};

SRegLinkScene RegLinkTargets() {
    SRegLinkScene scene;
    scene.single = {{"Links.CIHOSInventory", "IHOS inventory"},
                    {"Links.CIHOSItemDef", "IHOS def"},
                    {"Links.CItemInvSlotsLayout", "IHOS layout"},
                    {"Links.CItemV2Appearance", "Simple look"},
                    {"Links.CItemV2Instance", "IHOS item"},
                    {"Links.CItemV2Inventory", "Tool inventory"},
                    {"Links.CItemV2Owner", "Pickup"},
                    {"Links.CItemV2Widget", "Item widget"},
                    {"Links.CToolItemDef", "Tool def"}};
    scene.lists = {{"Lists.CInventoryEventHandler", {"Open logic", "Handler"}},
                   {"Lists.CItemV2Owner", {"Tool slot", "Slot", "Pickup"}},
                   {"Lists.CToolItemSlot", {"Tool slot", "Other tool slot"}}};
    return scene;
}

void FillRegLinkMap(FileBuilder& map, const HierarchyObjectPtr& scene) {
    std::map<std::string, std::shared_ptr<zk::CRttiClass>> made;
    const auto add = [&](const ClassTypeInfoPtr& type, const std::string& name) {
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(map.Get()->CreateObject(type, name, scene));
        ASSERT_TRUE(object) << name;
        made[name] = object->GetSelf();
    };
    add(zk::CIHOSInventory::GetStaticTypeInfo(), "IHOS inventory");
    add(zk::CIHOSItemDef::GetStaticTypeInfo(), "IHOS def");
    add(zk::CIHOSSlotsLayout::GetStaticTypeInfo(), "IHOS layout");
    add(zk::CItemV2SimpleAppearance::GetStaticTypeInfo(), "Simple look");
    add(zk::CIHOSItemInstance::GetStaticTypeInfo(), "IHOS item");
    add(zk::CToolInventory::GetStaticTypeInfo(), "Tool inventory");
    add(zk::CItemV2Pickup::GetStaticTypeInfo(), "Pickup");
    add(zk::CItemV2Widget::GetStaticTypeInfo(), "Item widget");
    add(zk::CToolItemDef::GetStaticTypeInfo(), "Tool def");
    add(zk::CInventoryOpenLogic::GetStaticTypeInfo(), "Open logic");
    add(zk::CInventoryEventHandler::GetStaticTypeInfo(), "Handler");
    add(zk::CToolItemSlot::GetStaticTypeInfo(), "Tool slot");
    add(zk::CToolItemSlot::GetStaticTypeInfo(), "Other tool slot");
    add(zk::CItemV2Slot::GetStaticTypeInfo(), "Slot");
    add(zk::CItemV2Def::GetStaticTypeInfo(), "Plain def");
    auto holder = map.Add<CRegLinkHolder>("Holder", scene);
    auto stray = map.Add<CRegLinkHolder>("Stray", scene);
    ASSERT_TRUE(holder && stray);
    holder->m_IHOSInventory = made.at("IHOS inventory");
    holder->m_IHOSItemDef = made.at("IHOS def");
    holder->m_SlotsLayout = made.at("IHOS layout");
    holder->m_Appearance = made.at("Simple look");
    holder->m_Instance = made.at("IHOS item");
    holder->m_Inventory = made.at("Tool inventory");
    holder->m_Owner = made.at("Pickup");
    holder->m_Widget = made.at("Item widget");
    holder->m_ToolItemDef = made.at("Tool def");
    holder->m_Handlers = {made.at("Open logic"), made.at("Handler")};
    holder->m_Owners = {made.at("Tool slot"), made.at("Slot"), made.at("Pickup")};
    holder->m_ToolSlots = {made.at("Tool slot"), made.at("Other tool slot")};
    // Links naming objects of other classes: stored, never resolved.
    stray->m_IHOSItemDef = made.at("Plain def");
    stray->m_ToolItemDef = made.at("IHOS def");
    stray->m_SlotsLayout = made.at("Item widget");
    stray->m_ToolSlots = {made.at("Slot"), made.at("Tool slot"), made.at("Pickup")};
    stray->m_Handlers = {made.at("Pickup")};
}

std::string RegNameOf(const std::shared_ptr<zk::CRttiClass>& object) {
    return object ? object->GetName() : std::string("(none)");
}

template <class T>
std::vector<std::string> RegLockedNames(const std::vector<zk::reference_ptr<T>>& list) {
    std::vector<std::string> names;
    for (const zk::reference_ptr<T>& link : list) names.push_back(RegNameOf(link.lock()));
    return names;
}

TEST(RegLinks, TheLinksSaveLoadAndResolveOnlyToObjectsOfTheirClass) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "reglinks", FillRegLinkMap);
    const SRegLinkScene targets = RegLinkTargets();
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/reglinks" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto holder = FindAs<CRegLinkHolder>(map, "Holder");
        auto stray = FindAs<CRegLinkHolder>(map, "Stray");
        ASSERT_TRUE(holder && stray);
        EXPECT_EQ(RegNameOf(holder->m_IHOSInventory.lock()), targets.single.at("Links.CIHOSInventory"));
        EXPECT_EQ(RegNameOf(holder->m_IHOSItemDef.lock()), targets.single.at("Links.CIHOSItemDef"));
        EXPECT_EQ(RegNameOf(holder->m_SlotsLayout.lock()), targets.single.at("Links.CItemInvSlotsLayout"));
        EXPECT_EQ(RegNameOf(holder->m_Appearance.lock()), targets.single.at("Links.CItemV2Appearance"));
        EXPECT_EQ(RegNameOf(holder->m_Instance.lock()), targets.single.at("Links.CItemV2Instance"));
        EXPECT_EQ(RegNameOf(holder->m_Inventory.lock()), targets.single.at("Links.CItemV2Inventory"));
        EXPECT_EQ(RegNameOf(holder->m_Owner.lock()), targets.single.at("Links.CItemV2Owner"));
        EXPECT_EQ(RegNameOf(holder->m_Widget.lock()), targets.single.at("Links.CItemV2Widget"));
        EXPECT_EQ(RegNameOf(holder->m_ToolItemDef.lock()), targets.single.at("Links.CToolItemDef"));
        // Lists keep their order.
        EXPECT_EQ(RegLockedNames(holder->m_Handlers), targets.lists.at("Lists.CInventoryEventHandler"));
        EXPECT_EQ(RegLockedNames(holder->m_Owners), targets.lists.at("Lists.CItemV2Owner"));
        EXPECT_EQ(RegLockedNames(holder->m_ToolSlots), targets.lists.at("Lists.CToolItemSlot"));
        // The identities of objects of other classes come back and lock to
        // nothing; a list keeps such an entry in its place.
        auto plainDef = FindAs<zk::CItemV2Def>(map, "Plain def");
        ASSERT_TRUE(plainDef);
        EXPECT_EQ(stray->m_IHOSItemDef.GetGuid(), *plainDef->GetGuid());
        EXPECT_FALSE(stray->m_IHOSItemDef.lock());
        EXPECT_FALSE(stray->m_ToolItemDef.lock());
        EXPECT_FALSE(stray->m_SlotsLayout.lock());
        EXPECT_EQ(RegLockedNames(stray->m_ToolSlots), (std::vector<std::string>{"(none)", "Tool slot", "(none)"}));
        EXPECT_EQ(RegLockedNames(stray->m_Handlers), std::vector<std::string>{"(none)"});
        map->Finalize();
    }
}

// --- The declarations of the inventories, their slots, layouts, handlers,
// IHOS scenes and list actions ---

// The kind of a declared field: a plain value, a link or a list of links to
// a class, a plain entry (an action or class list kept as children), or a
// bit of the object's flag word.
enum class ERegKind { kBool, kInt, kFloat, kLink, kLinks, kEntry, kBit };

struct SRegDeclaredField {
    const char* fullName;
    ERegKind kind;
    uint32_t flags;      // of field flag 1 and the drop-down flag
    const char* detail;  // the default's text, or the linked class
};

struct SRegDeclaredClass {
    const char* name;
    std::vector<SRegDeclaredField> fields;
};

constexpr uint32_t kRegDeclaredMask = zk::kFieldFlag1 | zk::kFieldDropDown;

const std::vector<SRegDeclaredClass>& RegDeclaredClasses() {
    using K = ERegKind;
    constexpr uint32_t kF1 = zk::kFieldFlag1;
    constexpr uint32_t kDD = zk::kFieldDropDown;
    static const std::vector<SRegDeclaredClass> classes = {
        {"CItemV2Inventory",
         {{"Slot Template", K::kLink, 0, "CWidget"},
          {"Item Fly FX Template", K::kLink, 0, "CParticleEffect2D"},
          {"Event Handlers List", K::kLinks, 0, "CInventoryEventHandler"},
          {"Initialized", K::kBool, kF1, "0"},
          {"FirstEnter", K::kBool, kF1, "1"},
          {"FirstLoad", K::kBool, kF1, "1"},
          {"Slot Layout", K::kLink, kF1, "CItemInvSlotsLayout"},
          {"Snap To Object Left", K::kLink, 0, "CHierarchyObject2D"},
          {"Snap To Object Right", K::kLink, 0, "CHierarchyObject2D"}}},
        {"CToolInventory", {{"Tool Slots", K::kLinks, 0, "CToolItemSlot"}}},
        {"CIHOSInventory",
         {{"Insert Flight Speed", K::kFloat, 0, "500"},
          {"Drop Flight Speed", K::kFloat, 0, "500"},
          {"Events.OnInstanceStart", K::kEntry, kDD, nullptr},
          {"Events.OnInstanceLeave", K::kEntry, kDD, nullptr},
          {"Events.OnInstanceFinish", K::kEntry, kDD, nullptr}}},
        {"CItemInvSlotsLayout",
         {{"Inventory", K::kLink, kF1, "CItemV2Inventory"}, {"Slots", K::kLinks, kF1, "CItemV2Owner"}}},
        {"CIHOSSlotsLayout", {}},
        {"CToolSlotsLayout", {}},
        {"CToolItemSlot",
         {{"Definition", K::kLink, 0, "CToolItemDef"},
          {"Hide If Not Picked", K::kBool, 0, "0"},
          {"Drop On Non GPA", K::kBool, 0, "0"}}},
        {"CIHOSItemSlot",
         {{"Definition", K::kLink, 0, "CIHOSItemDef"}, {"Help Appearance", K::kLink, 0, "CItemV2Appearance"}}},
        {"CInventoryEventHandler", {}},
        {"CInventoryOpenLogic",
         {{"Progress Speed", K::kFloat, 0, "1"},
          {"Hide Delay", K::kFloat, 0, "1"},
          {"Inventory", K::kLink, 0, "CItemV2Inventory"},
          {"Open Behavior", K::kEntry, kDD, nullptr}}},
        {"CIHOSInstance",
         {{"Items Count", K::kInt, 0, "4"},
          {"Auto Start", K::kBool, 0, "1"},
          {"Final Item", K::kLink, 0, "CIHOSItemDef"},
          {"Additional Items Roots", K::kLinks, 0, "CHierarchyObject"},
          {"Auto Leave", K::kBool, 0, "1"},
          {"IHOS Enabled", K::kBool, kF1, "0"},
          {"Running", K::kBool, kF1, "0"},
          {"Finished", K::kBool, kF1, "0"},
          {"Slots Layout", K::kLink, kF1, "CItemInvSlotsLayout"},
          {"Inventory", K::kLink, kF1, "CIHOSInventory"},
          {"Conditions", K::kEntry, kDD, nullptr},
          {"All Conditions Must Be True", K::kBit, 0, "0"},
          {"Events.OnStarted", K::kEntry, kDD, nullptr},
          {"Events.OnFinishing", K::kEntry, kDD, nullptr},
          {"Events.OnFinished", K::kEntry, kDD, nullptr}}},
        {"CAddToIHOSListAction", {{"Definition", K::kLink, 0, "CIHOSItemDef"}}},
        {"CChangeIHOSListedStateAction", {{"Definition", K::kLink, 0, "CIHOSItemDef"}, {"Listed", K::kBool, 0, "1"}}},
    };
    return classes;
}

// The field's kind as the registry shows it, and its default on a fresh
// object of the class.
void ExpectRegDeclaredKind(const zk::CClassTypeInfo& type, zk::CRttiClass& fresh, const SRegDeclaredField& row) {
    SCOPED_TRACE(row.fullName);
    const zk::FieldPtr field = type.FindField(row.fullName);
    ASSERT_TRUE(field);
    const std::string text = RegFieldText(fresh, row.fullName);
    switch (row.kind) {
        case ERegKind::kBool:
        case ERegKind::kBit:
            EXPECT_EQ(field->GetTypeCode(), zk::kValueBool);
            EXPECT_EQ(text, row.detail);
            break;
        case ERegKind::kInt:
            EXPECT_EQ(field->GetTypeCode(), zk::kValueInt32);
            EXPECT_EQ(text, row.detail);
            break;
        case ERegKind::kFloat:
            EXPECT_EQ(field->GetTypeCode(), zk::kValueFloat);
            EXPECT_FLOAT_EQ(std::stof(text), std::stof(row.detail)) << text;
            break;
        case ERegKind::kLink:
        case ERegKind::kLinks:
            ExpectRegLinkField(type, row.fullName, row.detail, row.kind == ERegKind::kLinks);
            EXPECT_TRUE(field->IsDefault(&fresh)) << "names nothing: " << text;
            break;
        case ERegKind::kEntry:
            EXPECT_LE(field->GetTypeCode(), 1) << "a plain entry: the list is the object's children";
            EXPECT_NE(field->GetDropDownProvider(), nullptr);
            break;
    }
}

// Own fields in order with their flags and empty descriptions, their kinds
// and defaults; every class named by the table's link kinds is registered.
TEST(RegDeclarations, TheInventoryClassesDeclareTheirFieldsInOrderWithKindsDefaultsAndFlags) {
    std::vector<actiontest::SDeclaredClass> declared;
    for (const SRegDeclaredClass& c : RegDeclaredClasses()) {
        actiontest::SDeclaredClass row{c.name, {}};
        for (const SRegDeclaredField& field : c.fields) row.fields.push_back({field.fullName, field.flags, ""});
        declared.push_back(std::move(row));
    }
    actiontest::ExpectDeclaredFields(declared, kRegDeclaredMask);
    for (const SRegDeclaredClass& c : RegDeclaredClasses()) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr type = RegType(c.name);
        ASSERT_TRUE(type);
        std::shared_ptr<zk::CRttiClass> fresh;
        type->CreateInstance(fresh, zk::NewGuid(), "Fresh");
        ASSERT_TRUE(fresh);
        for (const SRegDeclaredField& row : c.fields) ExpectRegDeclaredKind(*type, *fresh, row);
    }
}

// The entries' drop-downs: the events offer the action classes, the
// scene's "Conditions" the condition classes, the open logic's "Open
// Behavior" the open behaviours of the bar.
TEST(RegDeclarations, TheEntriesOfferTheirClassLists) {
    for (const char* owner : {"CIHOSInventory", "CIHOSInstance"}) {
        const ClassTypeInfoPtr type = RegType(owner);
        ASSERT_TRUE(type) << owner;
        size_t events = 0;
        for (const zk::FieldPtr& field : type->GetOwnFields()) {
            if (field->GetGroup() != "Events") continue;
            ++events;
            EXPECT_EQ(field->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << field->GetFullName();
        }
        EXPECT_EQ(events, 3u) << owner;
    }
    const zk::FieldPtr conditions = zk::CIHOSInstance::GetStaticTypeInfo()->FindField("Conditions");
    ASSERT_TRUE(conditions);
    EXPECT_EQ(conditions->GetDropDownProvider(), &zk::ConditionClassDropDownProvider);
    const zk::FieldPtr behaviours = zk::CInventoryOpenLogic::GetStaticTypeInfo()->FindField("Open Behavior");
    ASSERT_TRUE(behaviours && behaviours->GetDropDownProvider());
    const std::shared_ptr<zk::CDropDownList> offered = behaviours->GetDropDownProvider()();
    ASSERT_TRUE(offered);
    const std::vector<std::string> labels = RegLabels(*offered);
    const std::set<std::string> classes(labels.begin(), labels.end());
    for (const char* behaviour :
         {"CInvOpenBehaviorMove", "CInvOpenBehaviorColor", "CInvOpenBehaviorScenario", "CInvOpenBehaviorItemsBlock"})
        EXPECT_TRUE(classes.count(behaviour)) << behaviour;
    for (const char* other : {"CItemV2Def", "CInventoryOpenLogic", "CActionLogic"})
        EXPECT_FALSE(classes.count(other)) << other;
}

// The scene's "All Conditions Must Be True" is a bit of its flag word.
TEST(RegDeclarations, TheScenesAllConditionsFieldIsABitOfItsFlagWord) {
    std::shared_ptr<zk::CRttiClass> fresh;
    zk::CIHOSInstance::GetStaticTypeInfo()->CreateInstance(fresh, zk::NewGuid(), "Fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetBoolFields() & zk::CIHOSInstance::kAllConditionsBit, 0u);
    std::shared_ptr<zk::IProperty> property = fresh->FindProperty("All Conditions Must Be True", "");
    ASSERT_TRUE(property && property->SetString("1"));
    EXPECT_EQ(fresh->GetBoolFields() & zk::CIHOSInstance::kAllConditionsBit, 0x20000000u);
    const uint32_t others = fresh->GetBoolFields() & ~zk::CIHOSInstance::kAllConditionsBit;
    ASSERT_TRUE(property->SetString("0"));
    EXPECT_EQ(fresh->GetBoolFields(), others) << "only that bit moves";
}

// The open logic's nine methods, in registration order, with the
// signatures their definitions resolve, filed on the open logic; the plain
// handler and the other classes of the table register none, and none of the
// table's classes fires a trigger of its own.
TEST(RegDeclarations, TheOpenLogicRegistersItsNineMethods) {
    const struct {
        const char* name;
        const char* identity;
        uint32_t arguments;
        bool isConst;
    } rows[] = {
        {"Open", "0.void Open()", 0, false},
        {"Close", "0.void Close()", 0, false},
        {"TimedOpen", "0.void TimedOpen()", 0, false},
        {"NotifyOnMouseEnter", "0.void NotifyOnMouseEnter()", 0, false},
        {"NotifyOnMouseLeave", "0.void NotifyOnMouseLeave()", 0, false},
        {"GetOpenProgress", "0.float GetOpenProgress()", 0, true},
        {"RemoteDragStart", "0.void RemoteDragStart(16.SDragGestureEventInfo,38.CWidget)", 2, false},
        {"RemoteDragUpdate", "0.void RemoteDragUpdate(16.SDragGestureEventInfo,38.CWidget)", 2, false},
        {"RemoteDragEnd", "0.void RemoteDragEnd(16.SDragGestureEventInfo,38.CWidget)", 2, false},
    };
    const ClassTypeInfoPtr logic = zk::CInventoryOpenLogic::GetStaticTypeInfo();
    ASSERT_TRUE(logic);
    std::vector<std::string> names, identities;
    for (const auto& method : logic->GetOwnFunctions()) {
        names.push_back(method->GetName());
        identities.push_back(method->GetIdentity());
    }
    std::vector<std::string> expected;
    for (const auto& row : rows) expected.push_back(row.name);
    EXPECT_EQ(names, expected);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const zk::FunctionDefPtr method = logic->FindFunctionByIdentity(row.identity);
        ASSERT_TRUE(method) << ::testing::PrintToString(identities);
        EXPECT_EQ(method->GetName(), row.name);
        EXPECT_TRUE(method->IsInitialized());
        EXPECT_EQ(method->GetIdentity(), row.identity);
        EXPECT_EQ(method->GetArgumentCount(), row.arguments);
        EXPECT_EQ(method->IsConst(), row.isConst);
        EXPECT_FALSE(method->IsStatic());
        EXPECT_EQ(method->GetScopeClass(), logic);
        const std::string failed = std::string("Failed to init function def ") + row.name + " - ";
        for (const auto& entry : ZarnelTest::StartupLog().Entries())
            EXPECT_EQ(entry.message.find(failed), std::string::npos) << entry.message;
    }
    for (const SRegDeclaredClass& c : RegDeclaredClasses()) {
        const ClassTypeInfoPtr type = RegType(c.name);
        ASSERT_TRUE(type) << c.name;
        EXPECT_TRUE(type->GetOwnTriggers().empty()) << c.name;
        if (type != logic) EXPECT_TRUE(type->GetOwnFunctions().empty()) << c.name;
    }
}

// The registered methods run the open logic's own operations, called by
// name.
TEST(RegDeclarations, TheOpenLogicsMethodsAreCalledByName) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "reglogic", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        ASSERT_TRUE(map.Add<zk::CInventoryOpenLogic>("Logic", scene));
    });
    std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/reglogicXML.morlmap");
    ASSERT_TRUE(map);
    auto logic = FindAs<zk::CInventoryOpenLogic>(map, "Logic");
    ASSERT_TRUE(logic);
    zk::Function<float (*)()> progress;
    zk::Function<void (*)()> close;
    zk::Function<void (*)()> open;
    ASSERT_TRUE(logic->BindFunction("GetOpenProgress", &progress));
    ASSERT_TRUE(logic->BindFunction("Close", &close));
    ASSERT_TRUE(logic->BindFunction("Open", &open));
    EXPECT_FLOAT_EQ(progress(), 1.0f) << "a new logic is open";
    close();
    EXPECT_TRUE(logic->IsAnimating());
    EXPECT_LT(logic->GetSpeed(), 0.0f) << "closing";
    logic->Update(0.5f);
    EXPECT_NEAR(progress(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(progress(), logic->GetOpenProgress());
    open();
    EXPECT_TRUE(logic->IsAnimating());
    EXPECT_GT(logic->GetSpeed(), 0.0f) << "opening again";
    map->Finalize();
}

// Every event entry of the unit's classes offers the action classes, every
// "Conditions" list the condition classes, and the definition's
// "Appearances" the look presets; each is a drop-down entry.
TEST(RegFlags, TheClassChoiceEntriesAreDropDownsOfTheirClassLists) {
    size_t events = 0;
    for (const SRegClass& c : kRegClasses) {
        const ClassTypeInfoPtr type = RegType(c.name);
        ASSERT_TRUE(type) << c.name;
        for (const zk::FieldPtr& field : type->GetOwnFields()) {
            SCOPED_TRACE(std::string(c.name) + " " + field->GetFullName());
            zk::DropDownProvider expected = nullptr;
            if (field->GetGroup() == "Events") {
                expected = &zk::ActionClassDropDownProvider;
                ++events;
            } else if (field->GetFullName() == "Conditions") {
                expected = &zk::ConditionClassDropDownProvider;
            } else if (field->GetFullName() == "Appearances") {
                expected = &zk::ItemAppearancePresetDropDownProvider;
            } else {
                continue;
            }
            EXPECT_TRUE(field->HasFlags(zk::kFieldDropDown));
            EXPECT_EQ(field->GetDropDownProvider(), expected);
        }
    }
    EXPECT_GT(events, 0u);
    const zk::FieldPtr appearances = zk::CItemV2Def::GetStaticTypeInfo()->FindField("Appearances");
    ASSERT_TRUE(appearances) << "the definition lists its presets";
    EXPECT_EQ(appearances->GetDropDownProvider(), &zk::ItemAppearancePresetDropDownProvider);
}

// Field flag 1 is kept in the field's flag word and does not keep the
// field from being saved.
TEST(RegFlags, FieldsOfFlagOneCarryItAndAreSaved) {
    const struct {
        const char* owner;
        const char* field;
    } marked[] = {
        {"CIHOSInstance", "IHOS Enabled"},
        {"CIHOSInstance", "Running"},
        {"CIHOSInstance", "Finished"},
        {"CIHOSInstance", "Slots Layout"},
        {"CIHOSInstance", "Inventory"},
        {"CItemV2Def", "Created Instances"},
        {"CIHOSItemInstance", "Assigned To Slot"},
        {"CItemV2Inventory", "Initialized"},
        {"CItemV2Inventory", "FirstEnter"},
        {"CItemV2Inventory", "FirstLoad"},
        {"CItemV2Inventory", "Slot Layout"},
        {"CItemInvSlotsLayout", "Inventory"},
        {"CItemInvSlotsLayout", "Slots"},
    };
    for (const auto& row : marked) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.field);
        const ClassTypeInfoPtr type = RegType(row.owner);
        ASSERT_TRUE(type);
        const zk::FieldPtr field = type->FindField(row.field);
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->HasFlags(zk::kFieldFlag1));
        EXPECT_FALSE(field->HasFlags(zk::kFieldNotStored));
    }
    projecttest::ProjectWorld world;
    world.Start();
    // The state the code keeps, as a saved game holds it: a suspended
    // scene's list, and a bag past its first load and entry.
    projecttest::SaveMapInBothForms(world.Game(), "regflag", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto instance = map.Add<zk::CIHOSInstance>("Scene instance", scene);
        auto inventory = map.Add<zk::CIHOSInventory>("Scene inventory", scene);
        auto bag = map.Add<zk::CItemV2Inventory>("Scene bag", scene);
        ASSERT_TRUE(instance && inventory && bag);
        auto list = map.Add<zk::CIHOSSlotsLayout>("Kept list", instance->GetObjectSelf());
        auto layout = map.Add<zk::CItemInvSlotsLayout>("Bag layout", bag->GetObjectSelf());
        auto slot = map.Add<zk::CItemV2InvSlot>("Bag slot", bag->GetObjectSelf());
        ASSERT_TRUE(list && layout && slot);
        for (const char* name : {"IHOS Enabled", "Running", "Finished"})
            ASSERT_TRUE(instance->FindProperty(name, "")->SetString("1")) << name;
        ASSERT_TRUE(instance->FindProperty("Inventory", "")->SetString(zk::MORL_GUID::ToString(*inventory->GetGuid())));
        ASSERT_TRUE(instance->FindProperty("Slots Layout", "")->SetString(zk::MORL_GUID::ToString(*list->GetGuid())));
        ASSERT_TRUE(bag->FindProperty("Initialized", "")->SetString("1"));
        ASSERT_TRUE(bag->FindProperty("FirstEnter", "")->SetString("0"));
        ASSERT_TRUE(bag->FindProperty("FirstLoad", "")->SetString("0"));
        ASSERT_TRUE(bag->FindProperty("Slot Layout", "")->SetString(zk::MORL_GUID::ToString(*layout->GetGuid())));
        ASSERT_TRUE(layout->FindProperty("Inventory", "")->SetString(zk::MORL_GUID::ToString(*bag->GetGuid())));
        layout->m_Slots = {zk::reference_ptr<zk::CItemV2Owner>(slot->GetSelf())};
    });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/regflag" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto instance = FindAs<zk::CIHOSInstance>(map, "Scene instance");
        auto inventory = FindAs<zk::CIHOSInventory>(map, "Scene inventory");
        ASSERT_TRUE(instance && inventory);
        for (const char* name : {"IHOS Enabled", "Running", "Finished"})
            EXPECT_EQ(RegFieldText(*instance, name), "1") << name;
        EXPECT_EQ(RegFieldText(*instance, "Inventory"), zk::MORL_GUID::ToString(*inventory->GetGuid()));
        auto list = FindAs<zk::CItemInvSlotsLayout>(map, "Kept list");
        auto bag = FindAs<zk::CItemV2Inventory>(map, "Scene bag");
        auto layout = FindAs<zk::CItemInvSlotsLayout>(map, "Bag layout");
        auto slot = FindAs<zk::CItemV2Owner>(map, "Bag slot");
        ASSERT_TRUE(list && bag && layout && slot);
        EXPECT_EQ(instance->GetSlotsLayout(), list);
        EXPECT_EQ(RegFieldText(*bag, "Initialized"), "1");
        EXPECT_EQ(RegFieldText(*bag, "FirstEnter"), "0");
        EXPECT_EQ(RegFieldText(*bag, "FirstLoad"), "0");
        EXPECT_EQ(bag->GetSlotLayout(), layout);
        EXPECT_EQ(layout->GetInventory(), bag);
        ASSERT_EQ(layout->GetSlots().size(), 1u);
        EXPECT_EQ(layout->GetSlots()[0].lock(), slot);
        map->Finalize();
    }
}

// The owner's bound methods, with the signatures their definitions resolve,
// filed on the owner and found from every class below it.
TEST(RegMethods, TheOwnersMethodsHaveTheirSignaturesAndScope) {
    const struct {
        const char* name;
        const char* identity;
        uint32_t arguments;
    } rows[] = {
        {"SetActive", "0.void SetActive(0.bool)", 1},
        {"IsActive", "0.bool IsActive()", 0},
        {"IsVisibleAndActive", "0.bool IsVisibleAndActive()", 0},
    };
    const ClassTypeInfoPtr owner = zk::CItemV2Owner::GetStaticTypeInfo();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const zk::FunctionDefPtr method = owner->FindFunctionByIdentity(row.identity);
        ASSERT_TRUE(method);
        EXPECT_EQ(method->GetName(), row.name);
        EXPECT_TRUE(method->IsInitialized());
        EXPECT_EQ(method->GetIdentity(), row.identity);
        EXPECT_EQ(method->GetArgumentCount(), row.arguments);
        EXPECT_FALSE(method->IsStatic());
        EXPECT_EQ(method->GetScopeClass(), owner);
        const std::string failed = std::string("Failed to init function def ") + row.name + " - ";
        for (const auto& entry : ZarnelTest::StartupLog().Entries())
            EXPECT_EQ(entry.message.find(failed), std::string::npos) << entry.message;
        for (const char* below : {"CItemV2Slot", "CItemV2InvSlot", "CItemV2Pickup", "CToolItemSlot", "CIHOSItemSlot"}) {
            const ClassTypeInfoPtr type = RegType(below);
            ASSERT_TRUE(type) << below;
            EXPECT_EQ(type->FindFunction(row.name, nullptr), method) << below;
        }
    }
}

struct SRegOwnerScene {
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CItemV2Owner> owner;
    std::shared_ptr<CRegSteadyOwner> steady;
    std::shared_ptr<CRegLinkHolder> sender;
};

void FillRegOwnerMap(FileBuilder& map, const HierarchyObjectPtr& scene) {
    auto owner = map.Add<zk::CItemV2InvSlot>("Owner", scene);
    auto steady = map.Add<CRegSteadyOwner>("Steady", scene);
    auto sender = map.Add<CRegLinkHolder>("Sender", scene);
    ASSERT_TRUE(owner && steady && sender);
    // The bool event switches the owner through its bound "SetActive".
    ASSERT_TRUE(sender->ConnectTriggerTo("OnRegSwitch", owner->GetSelf(), "SetActive"));
}

bool RegActiveField(zk::CItemV2Owner& owner) { return RegFieldText(owner, "Active") == "1"; }

TEST(RegMethods, TheOwnersMethodsAreCalledByNameAndFromAnEvent) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(world.Game(), "regowner", FillRegOwnerMap);
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        std::shared_ptr<zk::CHierarchy> map = projecttest::LoadMapFile(world.Game() + "/regowner" + form + ".morlmap");
        ASSERT_TRUE(map);
        auto owner = FindAs<zk::CItemV2Owner>(map, "Owner");
        auto steady = FindAs<CRegSteadyOwner>(map, "Steady");
        auto sender = FindAs<CRegLinkHolder>(map, "Sender");
        ASSERT_TRUE(owner && steady && sender);

        zk::Function<void (*)(bool)> setActive;
        zk::Function<bool (*)()> isActive;
        zk::Function<bool (*)()> isVisibleAndActive;
        ASSERT_TRUE(owner->BindFunction("SetActive", &setActive));
        ASSERT_TRUE(owner->BindFunction("IsActive", &isActive));
        ASSERT_TRUE(owner->BindFunction("IsVisibleAndActive", &isVisibleAndActive));
        EXPECT_TRUE(isActive());
        EXPECT_TRUE(isVisibleAndActive());
        setActive(false);
        EXPECT_FALSE(owner->IsActive());
        EXPECT_FALSE(RegActiveField(*owner));
        EXPECT_FALSE(isActive());
        EXPECT_FALSE(isVisibleAndActive());
        setActive(true);
        EXPECT_TRUE(isActive());
        owner->SetVisible(false);
        EXPECT_TRUE(isActive());
        EXPECT_FALSE(isVisibleAndActive()) << "hidden";
        owner->SetVisible(true);

        // The connection came back with the map and reaches the owner.
        EXPECT_EQ(zk::FireTriggerWith<void (*)(bool)>(*sender, "OnRegSwitch", false), zk::kTriggerCalled);
        EXPECT_FALSE(owner->IsActive());
        EXPECT_EQ(zk::FireTriggerWith<void (*)(bool)>(*sender, "OnRegSwitch", true), zk::kTriggerCalled);
        EXPECT_TRUE(owner->IsActive());

        // A bound method runs the override of the object's class.
        zk::Function<bool (*)()> steadyActive;
        zk::Function<bool (*)()> steadyVisibleAndActive;
        zk::Function<void (*)(bool)> steadySetActive;
        ASSERT_TRUE(steady->BindFunction("IsActive", &steadyActive));
        ASSERT_TRUE(steady->BindFunction("IsVisibleAndActive", &steadyVisibleAndActive));
        ASSERT_TRUE(steady->BindFunction("SetActive", &steadySetActive));
        steadySetActive(false);
        EXPECT_FALSE(RegActiveField(*steady));
        const int before = steady->m_ActiveQueries;
        EXPECT_TRUE(steadyActive());
        EXPECT_TRUE(steadyVisibleAndActive());
        EXPECT_EQ(steady->m_ActiveQueries, before + 2);

        // A caller whose identity names an object of another class calls nothing.
        zk::Function<bool (*)()> misdirected;
        ASSERT_TRUE(owner->BindFunction("IsActive", &misdirected));
        ASSERT_NE(misdirected.GetCaller(false), nullptr);
        misdirected.GetCaller(false)->SetTargetGuid(*sender->GetGuid());
        EXPECT_FALSE(misdirected.IsValid());
        EXPECT_FALSE(misdirected());
        map->Finalize();
    }
}

// The non-abstract classes of the registry at or below the preset class.
std::set<std::string> RegPresetClasses() {
    std::set<std::string> names;
    const zk::CClassTypeInfo* preset = zk::CItemAppearancePreset::GetStaticTypeInfo().get();
    for (size_t i = 0; i < zk::CRTTISystem::GetTypeCount(); ++i) {
        const std::shared_ptr<zk::CTypeInfo> type = zk::CRTTISystem::GetTypeAt(i);
        if (!type || !type->IsClass() || !type->IsKindOf(preset)) continue;
        if (!std::static_pointer_cast<zk::CClassTypeInfo>(type)->HasClassFlags(zk::kClassAbstract))
            names.insert(type->GetName());
    }
    return names;
}

TEST(RegDropDown, ThePresetListOffersThePresetClassAndTheConcreteClassesBelowIt) {
    const std::shared_ptr<zk::CDropDownList> list = zk::ItemAppearancePresetDropDownProvider();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetValueType(), zk::kValueString);
    const std::vector<std::string> labels = RegLabels(*list);
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0], "...");
    EXPECT_EQ(labels[1], "CItemAppearancePreset") << "the subtree starts at the preset class";
    for (int32_t i = 0; i < list->GetCount(); ++i) EXPECT_EQ(list->GetText(i), labels[i]);
    // The test's presets: the concrete ones are offered, the abstract one
    // is not, and a class below it still is.
    const std::set<std::string> offered(labels.begin() + 1, labels.end());
    EXPECT_EQ(offered.size(), labels.size() - 1) << "each class once";
    EXPECT_TRUE(offered.count("CRegProbePreset"));
    EXPECT_TRUE(offered.count("CRegLeafPreset"));
    EXPECT_FALSE(offered.count("CRegAbstractPreset"));
    EXPECT_EQ(offered, RegPresetClasses());
    // Nothing from outside the preset subtree.
    EXPECT_FALSE(offered.count("CItemV2Appearance"));
    EXPECT_FALSE(offered.count("CItemV2Def"));
    // Each call makes a list of its own.
    const std::shared_ptr<zk::CDropDownList> again = zk::ItemAppearancePresetDropDownProvider();
    ASSERT_TRUE(again);
    EXPECT_NE(again, list);
    EXPECT_EQ(RegLabels(*again), labels);
}

}  // namespace
}  // namespace regtest
