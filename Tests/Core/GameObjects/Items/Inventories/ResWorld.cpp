// Classes: CResRecordingIHOSInventory, CResDestroyEar
// The map of the reserved-slot tests (see ResWorld.h): written here,
// entered, and its objects looked up.

#include "Tests/Core/GameObjects/Items/Inventories/ResWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ItemFlights.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Core/Source/GameObjects/Items/ToolItemSlot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <vector>

namespace restest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CResRecordingIHOSInventory, zk::CIHOSInventory, 0)

void CResRecordingIHOSInventory::FillIHOSList() {
    ++fills;
    zk::CIHOSInventory::FillIHOSList();
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CResDestroyEar, zk::CInventoryEventHandler, 0)

void CResDestroyEar::OnItemDestroyed(const InventoryPtr&, const SlotPtr& slot, const ItemPtr& item) {
    heard.push_back((slot ? slot->GetName() : std::string("-")) + "/" + (item ? item->GetItemName() : "-"));
}

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr float kResSlotSide = 64.0f;
const zk::vec2 kResToolsCentre{512.0f, 684.0f};
const zk::vec2 kResToolsSize{1024.0f, 168.0f};

// A widget of the class centred on the point (in its parent's frame, whose
// origin is the parent's pivot).
template <class T>
std::shared_ptr<T> ResPlaced(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                             const zk::vec2& centre, const zk::vec2& size) {
    std::shared_ptr<T> made = map.Add<T>(name, parent);
    EXPECT_TRUE(made) << name;
    if (!made) return made;
    made->SetWidth(size.x);
    made->SetHeight(size.y);
    made->SetPivot(zk::vec2{size.x / 2.0f, size.y / 2.0f});
    made->SetPosition(centre);
    return made;
}

template <class T>
std::shared_ptr<T> ResDefinition(FileBuilder& map, const std::string& name, const std::string& item,
                                 const std::string& texture, const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<T> definition = map.Add<T>(name, parent);
    EXPECT_TRUE(definition) << name;
    if (!definition) return definition;
    ZarnelTest::SetField(*definition, "Item Name", item);
    ZarnelTest::SetField(*definition, "Default Texture Name", texture);
    return definition;
}

void ResPictures(const std::string& folder) {
    struct SPicture {
        const char* file;
        int width, height;
    };
    const SPicture pictures[] = {{"hammer.png", 48, 48}, {"key.png", 32, 32},      {"stone.png", 24, 24},
                                 {"cup.png", 32, 32},    {"cup_help.png", 40, 20}, {"bowl.png", 16, 32}};
    for (const SPicture& picture : pictures)
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/" + picture.file,
                                               ZarnelTest::SolidPng(picture.width, picture.height, 0xFF3080C0u)))
            << picture.file;
}

// The definitions; the two tools come back, hammer first.
std::vector<std::shared_ptr<zk::CToolItemDef>> ResDefinitions(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    std::vector<std::shared_ptr<zk::CToolItemDef>> tools = {
        ResDefinition<zk::CToolItemDef>(map, "HammerDef", "Hammer", "hammer.png", scene),
        ResDefinition<zk::CToolItemDef>(map, "KeyDef", "Key", "key.png", scene)};
    ResDefinition<zk::CItemV2Def>(map, "StoneDef", "Stone", "stone.png", scene);
    auto cup = ResDefinition<zk::CIHOSItemDef>(map, "CupDef", "Cup", "cup.png", scene);
    ResDefinition<zk::CIHOSItemDef>(map, "BowlDef", "Bowl", "bowl.png", scene);
    EXPECT_TRUE(cup);
    auto help = cup ? map.Add<zk::CItemAppearancePreset>("Appearances_Help", cup->GetObjectSelf()) : nullptr;
    EXPECT_TRUE(help);
    if (!help) return tools;
    ZarnelTest::SetField(*help, "AppearanceState", "3");
    ZarnelTest::SetField(*help, "TextureName", "cup_help.png");
    return tools;
}

std::shared_ptr<zk::CToolItemSlot> ResToolSlot(FileBuilder& map, const std::string& name,
                                               const std::shared_ptr<zk::CToolInventory>& tools, float x,
                                               const std::shared_ptr<zk::CToolItemDef>& definition) {
    auto slot = ResPlaced<zk::CToolItemSlot>(map, name, tools, zk::vec2{x, 0.0f}, {kResSlotSide, kResSlotSide});
    if (!slot) return slot;
    ZarnelTest::SetField(*slot, "Default Size", "64:64");
    slot->m_Definition = definition;
    return slot;
}

void ResTools(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SResWorldOptions& options,
              const std::vector<std::shared_ptr<zk::CToolItemDef>>& definitions) {
    ASSERT_EQ(definitions.size(), 2u);
    auto tools = ResPlaced<zk::CToolInventory>(map, "Tools", scene, kResToolsCentre, kResToolsSize);
    ASSERT_TRUE(tools);
    auto hammer = ResToolSlot(map, "HammerSlot", tools, -300.0f, definitions[0]);
    auto key = ResToolSlot(map, "KeySlot", tools, -200.0f, definitions[1]);
    ASSERT_TRUE(hammer && key);
    key->m_HideIfNotPicked = options.hideIfNotPicked;
    key->m_DropOnNonGPA = options.dropOnNonGPA;
    if (options.toolSlotsListed) {
        tools->m_ToolSlots.emplace_back(hammer->GetSelf());
        tools->m_ToolSlots.emplace_back(key->GetSelf());
    }
    tools->m_FirstLoad = options.firstLoad;
    auto ear = map.Add<CResDestroyEar>("Ear", scene);
    ASSERT_TRUE(ear);
    tools->m_EventHandlersList.emplace_back(ear->GetSelf());
}

void LayOutShed(MapGameLayout& layout, const SResWorldOptions& options) {
    ResPictures(layout.folder);
    layout.content->m_StartupHierarchy = layout.Location("Shed", "shed.morlmap");
    FileBuilder map;
    std::shared_ptr<zk::CNonWideScene2D> scene = projecttest::AddShownScene(map, "ShedScene");
    ASSERT_TRUE(scene);
    std::shared_ptr<zk::CHUD> hud = map.Add<zk::CHUD>("HUD", scene);
    ASSERT_TRUE(hud);
    hud->SetWidth(0.0f);
    hud->SetHeight(0.0f);
    // The label the slots' item names show in.
    std::shared_ptr<zk::CLabel> context = map.Add<zk::CLabel>("ContextLabel", hud->GetObjectSelf());
    ASSERT_TRUE(context);
    ZarnelTest::SetField(*hud, "Cursor context label", zk::MORL_GUID::ToString(*context->GetGuid()));
    ResTools(map, scene, options, ResDefinitions(map, scene));
    auto cupSlot = ResPlaced<zk::CIHOSItemSlot>(map, "CupSlot", scene, kResCupSlotAt, {80.0f, 40.0f});
    ASSERT_TRUE(cupSlot);
    ZarnelTest::SetField(*cupSlot, "Default Size", "80:40");
    auto stand = ResPlaced<zk::CItemV2Slot>(map, "Stand", scene, kResStandAt, {kResSlotSide, kResSlotSide});
    ASSERT_TRUE(stand);
    ZarnelTest::SetField(*stand, "Default Size", "64:64");
    if (options.ihosInventory) {
        auto list = ResPlaced<CResRecordingIHOSInventory>(map, "List", scene, {200.0f, 50.0f}, {400.0f, 100.0f});
        ASSERT_TRUE(list);
        list->m_InsertFlightSpeed = kResListInsertSpeed;
        list->m_DropFlightSpeed = kResListDropSpeed;
    }
    map.Save(layout.folder, "shed.morlmap");
}

}  // namespace

ResGame::ResGame(const SResWorldOptions& options)
    : MapGame([options](MapGameLayout& layout) { LayOutShed(layout, options); }) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1280, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    if (!UseFileRenderer(1280, 768)) return;
    if (!Enter("Shed")) return;
    scene = In<zk::CNonWideScene2D>("ShedScene");
    hud = In<zk::CHUD>("HUD");
    tools = In<zk::CToolInventory>("Tools");
    hammerSlot = In<zk::CToolItemSlot>("HammerSlot");
    keySlot = In<zk::CToolItemSlot>("KeySlot");
    cupSlot = In<zk::CIHOSItemSlot>("CupSlot");
    stand = In<zk::CItemV2Slot>("Stand");
    list = In<CResRecordingIHOSInventory>("List");
    ear = In<CResDestroyEar>("Ear");
    if (options.ihosInventory != (list != nullptr)) return;
    m_Ready = scene && hud && tools && hammerSlot && keySlot && cupSlot && stand && ear;
}

ResGame::~ResGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CItemV2Def> ResGame::Def(const std::string& name) const { return In<zk::CItemV2Def>(name); }

std::shared_ptr<zk::CItemV2Instance> ResGame::NewItem(const std::string& definition) const {
    std::shared_ptr<zk::CItemV2Def> made = Def(definition);
    std::shared_ptr<zk::CItemV2Instance> item = made ? made->CreateInstance() : nullptr;
    EXPECT_TRUE(item) << "no item of " << definition;
    if (item) EXPECT_TRUE(item->GetWidget(true)) << "no widget for the item of " << definition;
    return item;
}

std::shared_ptr<zk::CItemV2Instance> ResGame::NewPlainItem(const std::string& definition) const {
    std::shared_ptr<zk::CItemV2Def> bound = Def(definition);
    std::shared_ptr<zk::CHierarchy> shed = Current();
    if (!bound || !shed) return nullptr;
    auto item = projecttest::HeldAs<zk::CItemV2Instance>(
        shed->CreateObject(zk::CItemV2Instance::GetStaticTypeInfo(), "__PlainItem", bound->GetObjectSelf()));
    EXPECT_TRUE(item && item->AttachToDefinition(bound)) << definition;
    if (item) EXPECT_TRUE(item->GetWidget(true)) << "no widget for the plain item of " << definition;
    return item;
}

zk::vec2 ResGame::Screen(const zk::vec2& scenePoint) const { return scene->SceneToScreen(scenePoint); }

// The widget's absolute frame is the screen's.
zk::vec2 ResGame::CentreOf(zk::CWidget& widget) const {
    return scene->ScreenToScene(
        widget.LocalToGlobal(zk::vec2{widget.GetWidth() * 0.5f, widget.GetHeight() * 0.5f}, true));
}

void ResGame::MouseMove(const zk::vec2& at) {
    source->cursor = Screen(at);
    Low().MouseMove(Screen(at), 0);
    Frames(1);
}

void ResGame::MouseDown(const zk::vec2& at) {
    Low().MouseDown(Screen(at), 0, 0);
    Frames(1);
}

void ResGame::MouseUp(const zk::vec2& at) {
    Low().MouseUp(Screen(at), 0, 0);
    Frames(1);
}

void ResGame::MouseClick(const zk::vec2& at) {
    MouseMove(at);
    MouseDown(at);
    MouseUp(at);
}

std::shared_ptr<zk::CWidget> ResGame::Hovered() const {
    std::shared_ptr<zk::CWidgetsInputManager> manager = world.input ? world.input->GetWidgetsInputManager() : nullptr;
    std::shared_ptr<zk::CInputEventsProxy> proxy = manager ? manager->GetMainProxy() : nullptr;
    return proxy && proxy->IsOver() ? proxy->GetWidget() : nullptr;
}

bool ResGame::SettleFlights(int maxFrames) { return projecttest::FinishItemFlights(*this, maxFrames, 0.5); }

}  // namespace restest
