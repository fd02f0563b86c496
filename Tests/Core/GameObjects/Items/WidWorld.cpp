// The played game of the item widget's tests (see WidWorld.h): the map is
// written here and the game entered.

#include "Tests/Core/GameObjects/Items/WidWorld.h"

#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace widtest {

ZK_RTTI_IMPLEMENT(CWidFlyFxDef, CItemV2Def, 0)
ZK_RTTI_IMPLEMENT(CWidClickOwner, CItemV2Owner, 0)

bool CWidFlyFxDef::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CWidFlyFxDef> fields(type);
    fields.Field("Fly FX", &CWidFlyFxDef::m_FlyFx);
    return true;
}

std::shared_ptr<zk::CParticleEffect2D> CWidFlyFxDef::GetFlyFxTemplate() { return m_FlyFx.lock(); }

bool CWidClickOwner::DeclareFields(const zk::ClassTypeInfoPtr&) { return true; }

void CWidClickOwner::OnItemWidgetClicked(const std::shared_ptr<zk::CItemV2Widget>& widget) {
    clicked.push_back(widget);
}

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr char kWidEffectFile[] = "widspark.zarneleffect";

void WidSet(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, "");
    EXPECT_TRUE(property && property->SetString(text)) << object.GetName() << ": " << field << " = " << text;
}

void WidLink(zk::CHierarchyObject& object, const std::string& field, zk::CHierarchyObject& target) {
    WidSet(object, field, zk::MORL_GUID::ToString(*target.GetGuid()));
}

// A one-bit top-down BMP mask whose left half is set.
std::vector<uint8_t> WidHalfMask(int width, int height) {
    const uint32_t stride = 4 * ((static_cast<uint32_t>(width) + 31) / 32);
    const uint32_t dataSize = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> bytes;
    auto put = [&bytes](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put(0x4D42, 2);
    put(62 + dataSize, 4);
    put(0, 4);
    put(62, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(-height), 4);
    put(1, 2);
    put(1, 2);
    put(0, 4);
    put(dataSize, 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);
    put(0, 4);
    put(0xFF000000u, 4);
    put(0xFFFFFFFFu, 4);
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < width / 2; ++x) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

// A designer's look under the definition: hidden, taking no input, its
// pivot in its centre.
std::shared_ptr<zk::CItemV2Appearance> WidLook(FileBuilder& file, const std::string& name,
                                               const std::shared_ptr<zk::CItemV2Def>& definition, const zk::vec2& size,
                                               const std::string& hotspot) {
    auto look = file.Add<zk::CItemV2Appearance>(name, definition->GetObjectSelf());
    if (!look) return look;
    look->SetPivotInCenter(true);
    look->SetWidth(size.x);
    look->SetHeight(size.y);
    look->SetVisible(false);
    look->SetNoInput(true);
    WidSet(*look, "Hotspot Offset", hotspot);
    return look;
}

std::shared_ptr<zk::CItemAppearancePreset> WidPreset(FileBuilder& file, const std::string& name,
                                                     const std::shared_ptr<zk::CItemV2Def>& definition, int kind,
                                                     zk::CItemV2Appearance& look) {
    auto preset = file.Add<zk::CItemAppearancePreset>(name, definition->GetObjectSelf());
    if (!preset) return preset;
    WidSet(*preset, "AppearanceState", std::to_string(kind));
    WidLink(*preset, "Appearance", look);
    return preset;
}

template <class T>
std::shared_ptr<T> WidDefinition(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& name,
                                 const std::string& item) {
    auto definition = file.Add<T>(name, scene);
    if (definition) WidSet(*definition, "Item Name", item);
    return definition;
}

std::shared_ptr<zk::CItemV2Def> WidKeyDefinition(FileBuilder& file, const zk::HierarchyObjectPtr& scene) {
    auto key = WidDefinition<zk::CItemV2Def>(file, scene, "KeyDef", "Key");
    EXPECT_TRUE(key);
    if (!key) return key;
    auto look = WidLook(file, "KeyLook", key, zk::vec2{80.0f, 40.0f}, "10:5");
    auto held = WidLook(file, "KeyHeldLook", key, zk::vec2{40.0f, 40.0f}, "0:0");
    auto slot = WidLook(file, "KeySlotLook", key, zk::vec2{60.0f, 30.0f}, "0:0");
    EXPECT_TRUE(look && held && slot);
    if (!look || !held || !slot) return key;
    held->SetHitmapFile("half.bmp");
    projecttest::AddLogNote(file, "OnMouseEnter_note", look->GetObjectSelf(), "key enter");
    projecttest::AddLogNote(file, "OnMouseLeave_note", look->GetObjectSelf(), "key leave");
    WidLink(*key, "Default Appearance", *look);
    // The definition's "Appearances" entries are its children named after
    // the entry.
    EXPECT_TRUE(WidPreset(file, "Appearances_KeyHeld", key, zk::CItemV2Widget::kHeldAppearance, *held));
    EXPECT_TRUE(WidPreset(file, "Appearances_KeySlot", key, zk::CItemV2Widget::kSlotAppearance, *slot));
    return key;
}

void WidOtherDefinitions(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& folder) {
    auto gem = WidDefinition<zk::CItemV2Def>(file, scene, "GemDef", "Gem");
    ASSERT_TRUE(gem);
    WidSet(*gem, "Fixed Aspect Ratio", "false");
    auto gemLook = WidLook(file, "GemLook", gem, zk::vec2{30.0f, 60.0f}, "0:0");
    ASSERT_TRUE(gemLook);
    WidLink(*gem, "Default Appearance", *gemLook);

    ZarnelTest::WriteFileBytes(folder + "/" + kWidEffectFile, fxtest::SteadyEffectFile("spark.png", 5.0f, 0.5f));
    ZarnelTest::WriteFileBytes(folder + "/spark.png", ZarnelTest::SolidPng(4, 4, 0xFFFFFFFFu));
    auto fx = file.Add<zk::CParticleEffect2D>("FlyFx", scene);
    ASSERT_TRUE(fx);
    WidSet(*fx, "Effect File", kWidEffectFile);
    auto spark = WidDefinition<CWidFlyFxDef>(file, scene, "FxDef", "Spark");
    ASSERT_TRUE(spark);
    spark->m_FlyFx = fx;
    auto sparkLook = WidLook(file, "SparkLook", spark, zk::vec2{20.0f, 20.0f}, "0:0");
    ASSERT_TRUE(sparkLook);
    WidLink(*spark, "Default Appearance", *sparkLook);
}

template <class T>
std::shared_ptr<T> WidOwner(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& name,
                            const zk::vec2& at, float side) {
    auto owner = projecttest::AddPlaced<T>(file, name, scene, at, zk::vec2{side, side});
    EXPECT_TRUE(owner) << name;
    if (!owner) return owner;
    projecttest::AddLogNote(file, "OnItemWidgetAnimationStart_note", owner->GetObjectSelf(), name + " start");
    projecttest::AddLogNote(file, "OnItemWidgetAnimationEnd_note", owner->GetObjectSelf(), name + " end");
    return owner;
}

void LayOutWidLevel(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    ZarnelTest::WriteFileBytes(layout.folder + "/half.bmp", WidHalfMask(8, 8));
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "Level1Scene");
    ASSERT_TRUE(scene);
    // The HUD with the label the items' names show in.
    std::shared_ptr<zk::CHUD> hud = file.Add<zk::CHUD>("HUD", scene);
    ASSERT_TRUE(hud);
    std::shared_ptr<zk::CLabel> context = file.Add<zk::CLabel>("ContextLabel", hud->GetObjectSelf());
    ASSERT_TRUE(context);
    WidLink(*hud, "Cursor context label", *context);
    projecttest::AddPlaced<zk::CWidget>(file, "Area", scene, zk::vec2{0.0f, 0.0f}, zk::vec2{1024.0f, 768.0f});
    std::shared_ptr<zk::CItemV2Def> key = WidKeyDefinition(file, scene);
    ASSERT_TRUE(key);
    WidOtherDefinitions(file, scene, layout.folder);
    WidOwner<zk::CItemV2Owner>(file, scene, "Owner", zk::vec2{300.0f, 300.0f}, 100.0f);
    WidOwner<CWidClickOwner>(file, scene, "ClickOwner", zk::vec2{500.0f, 550.0f}, 80.0f);
    if (auto closeUp = WidOwner<zk::CItemV2Owner>(file, scene, "CloseUpOwner", zk::vec2{700.0f, 300.0f}, 64.0f)) {
        WidSet(*closeUp, "Over Cursor Name", "7");
        WidSet(*closeUp, "Show Cursor Context", "false");
    }
    // The pickup spawns one key on entry; the inventory has one slot.
    if (auto pickup = WidOwner<zk::CItemV2Pickup>(file, scene, "Pickup", zk::vec2{100.0f, 600.0f}, 64.0f)) {
        WidLink(*pickup, "Definition", *key);
        WidSet(*pickup, "Pickups Count", "1");
    }
    auto inventory = projecttest::AddPlaced<zk::CItemV2Inventory>(file, "Inventory", scene, zk::vec2{0.0f, 688.0f},
                                                                  zk::vec2{1024.0f, 80.0f});
    ASSERT_TRUE(inventory);
    std::shared_ptr<zk::CItemInvSlotsLayout> slotLayout = migtest::MigAddSlotLayout(inventory);
    ASSERT_TRUE(migtest::MigListSlot(
        slotLayout, projecttest::AddPlaced<zk::CItemV2InvSlot>(file, "InvSlot", inventory->GetObjectSelf(),
                                                               zk::vec2{900.0f, 8.0f}, zk::vec2{64.0f, 64.0f})));
    file.Save(layout.folder, "level1.morlmap");
}

}  // namespace

WidGame::WidGame() : MapGame(LayOutWidLevel) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    if (!Enter("Level1")) return;
    hud = In<zk::CHUD>("HUD");
    area = In<zk::CWidget>("Area");
    m_Ready = hud && area;
    log.Clear();
}

WidGame::~WidGame() {
    zk::CItemV2Widget::SetKeepLookWhileHeld(true);
    zk::CItemV2Instance::SetGrabbedInstance(nullptr);
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CItemV2Instance> WidGame::Make(const std::string& definition) {
    std::shared_ptr<zk::CItemV2Def> def = In<zk::CItemV2Def>(definition);
    EXPECT_TRUE(def) << definition;
    return def ? def->CreateInstance() : nullptr;
}

std::shared_ptr<zk::CItemV2Widget> WidGame::Loose(const std::shared_ptr<zk::CItemV2Instance>& item,
                                                  const zk::vec2& at) {
    std::shared_ptr<zk::CItemV2Widget> widget = item ? item->GetWidget(true) : nullptr;
    EXPECT_TRUE(widget);
    if (!widget) return nullptr;
    widget->MoveTo(area->GetObjectSelf(), false);
    widget->SetPosition(at);
    return widget;
}

std::shared_ptr<zk::CItemV2Widget> WidGame::Held(const std::shared_ptr<zk::CItemV2Instance>& item,
                                                 const std::string& owner) {
    std::shared_ptr<zk::CItemV2Owner> holder = In<zk::CItemV2Owner>(owner);
    EXPECT_TRUE(holder && item && holder->InsertItem(item, false)) << owner;
    return item ? item->GetWidget(false) : nullptr;
}

zk::vec2 WidGame::Centre(const std::shared_ptr<zk::CWidget>& widget) {
    if (!widget) return zk::vec2{};
    return widget->LocalToGlobal(zk::vec2{widget->GetWidth() / 2.0f, widget->GetHeight() / 2.0f}, true);
}

void WidGame::MouseMove(const zk::vec2& at) {
    source->cursor = at;
    Low().MouseMove(at, 0);
    Frames(1, kWidFrame);
}

void WidGame::MouseClick(const zk::vec2& at) {
    MouseMove(at);
    Low().MouseDown(at, 0, 0);
    Frames(1, kWidFrame);
    Low().MouseUp(at, 0, 0);
    Frames(1, kWidFrame);
}

WidLines WidGame::Notes() {
    WidLines notes = projecttest::LogNotes(log);
    log.Clear();
    return notes;
}

}  // namespace widtest
