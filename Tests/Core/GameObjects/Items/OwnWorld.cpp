#include "Tests/Core/GameObjects/Items/OwnWorld.h"

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <map>

namespace owntest {

ZK_RTTI_IMPLEMENT(COwnPickyOwner, CItemV2Owner, 0)

bool COwnPickyOwner::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<COwnPickyOwner> fields(type);
    fields.Plain("Events", "OnPick", zk::kFieldDropDown).DropDown(&zk::ActionClassDropDownProvider);
    return true;
}

namespace {

using projecttest::FileBuilder;
using OwnTexts = std::map<std::string, std::string>;

bool OwnIsOfDefinition(const std::shared_ptr<zk::CItemV2Instance>& item, const std::string& name) {
    if (name.empty() || !item) return false;
    std::shared_ptr<zk::CItemV2Def> definition = item->GetDefinition();
    return definition && definition->GetName() == name;
}

// The fields are set as a map file gives them. A field the class does not
// declare is left out, so the map still loads and only the tests that need
// the field fail, on what they check.
void OwnSet(zk::CHierarchyObject& object, const OwnTexts& texts) {
    for (const auto& [field, text] : texts)
        if (object.GetClassTypeInfo()->FindField(field)) ZarnelTest::SetField(object, field, text);
}

std::string OwnGuidOf(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

// The events every placed owner notes: those the owner class declares, in
// its order, then the picky owner's "OnPick", as the registry holds them.
const std::vector<std::string>& OwnNotedEvents() {
    static const std::vector<std::string> events = [] {
        std::vector<std::string> names;
        for (const zk::ClassTypeInfoPtr& type :
             {zk::CItemV2Owner::GetStaticTypeInfo(), COwnPickyOwner::GetStaticTypeInfo()})
            for (const zk::FieldPtr& field : type->GetOwnFields())
                if (field->GetGroup() == "Events") names.push_back(field->GetName());
        return names;
    }();
    return events;
}

template <class T>
std::shared_ptr<T> OwnPlace(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                            const zk::vec2& at, const zk::vec2& size, const OwnTexts& texts = {}) {
    std::shared_ptr<T> owner = projecttest::AddPlaced<T>(map, name, parent, at, size);
    EXPECT_TRUE(owner) << name;
    if (!owner) return owner;
    OwnSet(*owner, texts);
    for (const std::string& event : OwnNotedEvents())
        projecttest::AddLogNote(map, event + "_Note", owner->GetObjectSelf(), name + " " + event);
    return owner;
}

// A look of the definition for one appearance kind that sizes its owner.
void OwnAddLook(FileBuilder& map, const std::shared_ptr<zk::CItemV2Def>& definition, const std::string& name, int kind,
                const std::string& width, const std::string& height) {
    auto look = map.Add<zk::CItemV2Appearance>(name, definition->GetObjectSelf());
    auto preset = map.Add<zk::CItemAppearancePreset>("Appearances_" + name, definition->GetObjectSelf());
    ASSERT_TRUE(look && preset) << name;
    OwnSet(*look, {{"Override Owner Size.Enable", "true"},
                   {"Override Owner Size.Width", width},
                   {"Override Owner Size.Height", height}});
    OwnSet(*preset, {{"AppearanceState", std::to_string(kind)}, {"Appearance", OwnGuidOf(*look)}});
}

void OwnAddDefinitions(FileBuilder& map) {
    const std::map<std::string, OwnTexts> definitions = {
        {"Key",
         {{"Item Name", "Key"}, {"Pick Sound.Source", "key_pick.wav"}, {"Insert Sound.Source", "key_insert.wav"}}},
        {"Gem",
         {{"Item Name", "Gem"}, {"Pick Sound.Source", "gem_pick.wav"}, {"Insert Sound.Source", "gem_insert.wav"}}},
        {"Still",
         {{"Item Name", "Still"}, {"No Insert Animation", "true"}, {"Insert Sound.Source", "still_insert.wav"}}},
        {"Big",
         {{"Override Owner Size.Enable", "true"},
          {"Override Owner Size.Width", "150"},
          {"Override Owner Size.Height", "40"}}},
        {"Framed",
         {{"Override Owner Size.Enable", "true"},
          {"Override Owner Size.Width", "150"},
          {"Override Owner Size.Height", "40"}}},
        {"Other", {}},
        {"Capped", {{"Max Instances", "1"}}}};
    for (const auto& [name, texts] : definitions) {
        auto definition = map.Add<zk::CItemV2Def>(name);
        ASSERT_TRUE(definition) << name;
        OwnSet(*definition, texts);
        if (name == "Framed") OwnAddLook(map, definition, "FramedLook", 1, "30", "20");
        if (name == "Other") OwnAddLook(map, definition, "OtherLook", 2, "10", "10");
    }
}

void OwnAddOwners(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    using zk::CItemV2Slot;
    OwnPlace<CItemV2Slot>(map, "Left", scene, {100, 100}, {80, 60});
    OwnPlace<CItemV2Slot>(map, "Right", scene, {400, 100}, {120, 90});
    OwnPlace<CItemV2Slot>(map, "Far", scene, {400, 300}, {64, 64}, {{"Force Dock In Center", "false"}});
    OwnPlace<CItemV2Slot>(map, "Sized", scene, {700, 300}, {80, 60}, {{"Default Size", "30:50"}});
    OwnPlace<CItemV2Slot>(map, "Shy", scene, {700, 500}, {80, 60}, {{"Default Size", "-1:50"}});
    OwnPlace<CItemV2Slot>(map, "Narrow", scene, {850, 500}, {80, 60}, {{"Default Size", "30:-5"}});
    OwnPlace<COwnPickyOwner>(map, "Picky", scene, {700, 100}, {80, 80});
    auto offCentre = OwnPlace<CItemV2Slot>(map, "OffCentre", scene, {100, 300}, {100, 50});
    if (offCentre) {
        offCentre->SetPivotInCenter(false);
        offCentre->SetPivot({25, 50});
        offCentre->SetPosition({100, 300});
    }
}

void OwnAddZooms(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    auto closeup = map.Add<zk::CZoomContent>("Closeup", scene);
    auto elsewhere = map.Add<zk::CZoomContent>("Elsewhere", scene);
    ASSERT_TRUE(closeup && elsewhere);
    closeup->SetVisible(false);
    elsewhere->SetVisible(false);
    OwnPlace<zk::CItemV2Slot>(map, "Zoomed", closeup->GetObjectSelf(), {10, 10}, {50, 50});
    auto zooms = map.Add<zk::CZoomScene>("Zooms");
    ASSERT_TRUE(zooms);
    zooms->m_ZoomSceneMigratedFlag = true;
}

void OwnLayOut(projecttest::MapGameLayout& layout, const OwnShelfOptions& options) {
    for (const char* sound : {"key_pick.wav", "key_insert.wav", "gem_pick.wav", "gem_insert.wav", "still_insert.wav"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + sound, audiotest::SquareWave(0.05f, 40, 9000));
    layout.content->m_StartupHierarchy = layout.Location("Shelf", "shelf.morlmap");
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    layout.file.Add<zk::CMechanicsSound>("Item_Finding", list);

    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "ShelfScene");
    ASSERT_TRUE(scene);
    OwnAddDefinitions(map);
    OwnAddOwners(map, scene->GetObjectSelf());
    OwnAddZooms(map, scene->GetObjectSelf());
    if (options.bag) {
        auto bag =
            projecttest::AddPlaced<zk::CItemV2Inventory>(map, "Bag", scene->GetObjectSelf(), {0, 650}, {400, 100});
        ASSERT_TRUE(bag);
        std::shared_ptr<zk::CItemInvSlotsLayout> slotLayout = migtest::MigAddSlotLayout(bag);
        ASSERT_TRUE(migtest::MigListSlot(
            slotLayout, OwnPlace<zk::CItemV2InvSlot>(map, "BagSlot", bag->GetObjectSelf(), {10, 10}, {64, 64})));
    }
    map.Save(layout.folder, "shelf.morlmap");
}

}  // namespace

bool COwnPickyOwner::CanAcceptItem(const std::shared_ptr<zk::CItemV2Instance>& item, bool ignoreHeldItem,
                                   bool ignoreItemOwner) {
    if (OwnIsOfDefinition(item, refusedToAccept)) return false;
    return CItemV2Owner::CanAcceptItem(item, ignoreHeldItem, ignoreItemOwner);
}

bool COwnPickyOwner::CanInsertItem(const std::shared_ptr<zk::CItemV2Instance>& item) {
    if (OwnIsOfDefinition(item, refusedToInsert)) return false;
    return CItemV2Owner::CanInsertItem(item);
}

OwnShelf::OwnShelf(OwnShelfOptions options)
    : MapGame([options](projecttest::MapGameLayout& layout) { OwnLayOut(layout, options); }) {
    m_Audio = GameAudioDevice::Open(world.fileSystem);
    m_Entered = static_cast<bool>(Enter("Shelf"));
    log.Clear();
}

std::shared_ptr<zk::CItemV2Owner> OwnShelf::Owner(const std::string& name) const {
    std::shared_ptr<zk::CItemV2Owner> owner = In<zk::CItemV2Owner>(name);
    EXPECT_TRUE(owner) << name;
    return owner;
}

std::shared_ptr<COwnPickyOwner> OwnShelf::Picky() const {
    std::shared_ptr<COwnPickyOwner> owner = In<COwnPickyOwner>("Picky");
    EXPECT_TRUE(owner);
    return owner;
}

std::shared_ptr<zk::CItemV2Def> OwnShelf::Def(const std::string& name) const {
    std::shared_ptr<zk::CItemV2Def> definition = In<zk::CItemV2Def>(name);
    EXPECT_TRUE(definition) << name;
    return definition;
}

std::shared_ptr<zk::CItemV2Instance> OwnShelf::Make(const std::string& definition) const {
    std::shared_ptr<zk::CItemV2Def> found = Def(definition);
    std::shared_ptr<zk::CItemV2Instance> item = found ? found->CreateInstance() : nullptr;
    EXPECT_TRUE(item) << definition;
    return item;
}

std::shared_ptr<zk::CItemV2Instance> OwnShelf::Put(const std::string& definition, const std::string& owner) {
    std::shared_ptr<zk::CItemV2Instance> item = Make(definition);
    std::shared_ptr<zk::CItemV2Owner> into = Owner(owner);
    EXPECT_TRUE(item && into && into->InsertItem(item, false)) << definition << " into " << owner;
    Journal();
    return item;
}

std::vector<std::string> OwnShelf::Journal() {
    static const std::string kSound = "Playing sound '";
    static const std::string kMechanicsSound = "Playing mechanics sound ";
    std::vector<std::string> lines;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries()) {
        if (entry.kind != 'm') continue;
        if (entry.function.find("CLogDebugInfoAction") != std::string::npos) {
            lines.push_back(entry.message);
        } else if (entry.message.rfind(kSound, 0) == 0) {
            const size_t end = entry.message.find('\'', kSound.size());
            lines.push_back("sound " + entry.message.substr(kSound.size(), end - kSound.size()));
        } else if (entry.message.rfind(kMechanicsSound, 0) == 0) {
            lines.push_back("sound " + entry.message.substr(kMechanicsSound.size()));
        }
    }
    log.Clear();
    return lines;
}

}  // namespace owntest
