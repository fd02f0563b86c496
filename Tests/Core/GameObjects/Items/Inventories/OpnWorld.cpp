// Classes: COpnFastForwardProbe
// The room of the open logic tests (see OpnWorld.h): laid out as a designer
// would, entered, and played with real pointer input.

#include "Tests/Core/GameObjects/Items/Inventories/OpnWorld.h"

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorColor.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"
#include "Core/Source/GameObjects/Inventory/InventoryGrabWidget.h"
#include "Core/Source/GameObjects/Items/InventoryOpenLogic.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace opntest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(COpnFastForwardProbe, zk::CHierarchyObject, 0)

bool COpnFastForwardProbe::IsBusy(float& remainingTime) {
    remainingTime = 1.0f;
    return !ran;
}

void COpnFastForwardProbe::FastForward() {
    if (ran) return;
    ran = true;
    if (during) during();
}

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

const char* const kOpnSounds[] = {"Inventory_up", "Inventory_down"};
const zk::color kOpnGrey{0.5f, 0.5f, 0.5f, 1.0f};
// Longer than the input's quick-drag time (120 ms, measured on the clock).
constexpr std::chrono::milliseconds kOpnDragPause{150};

void AddOpnSounds(MapGameLayout& layout) {
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    const std::string script = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    for (const char* name : kOpnSounds) {
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = std::string(name) + ".snd";
        ZarnelTest::WriteFileBytes(layout.folder + "/" + name + ".snd", script);
    }
}

std::shared_ptr<zk::CInvOpenBehaviorMove> AddOpnMove(FileBuilder& map, const std::string& name,
                                                     const std::shared_ptr<zk::CHierarchyObject>& logic,
                                                     const zk::vec2& start, const zk::vec2& end) {
    auto move = map.Add<zk::CInvOpenBehaviorMove>(name, logic);
    EXPECT_TRUE(move) << name;
    if (!move) return move;
    move->m_Start = start;
    move->m_End = end;
    move->m_Linear = true;
    return move;
}

void AddOpnLogic(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                 const std::shared_ptr<zk::CItemV2Inventory>& bag, const SOpnWorldOptions& options) {
    auto logic = map.Add<zk::CInventoryOpenLogic>("Logic", scene);
    ASSERT_TRUE(logic);
    logic->m_ProgressSpeed = options.progressSpeed;
    logic->m_HideDelay = options.hideDelay;
    logic->m_Inventory = bag;
    bag->m_EventHandlersList.emplace_back();
    bag->m_EventHandlersList.back() = logic;
    AddOpnMove(map, "Open Behavior_Move", logic, kOpnClosedAt, kOpnOpenAt);
    auto colour = map.Add<zk::CInvOpenBehaviorColor>("Open Behavior_Color", logic);
    ASSERT_TRUE(colour);
    colour->m_Start = kOpnGrey;
    if (options.lift) AddOpnMove(map, "Open Behavior_Lift", logic, kOpnLiftStart, kOpnLiftEnd);
    auto off = AddOpnMove(map, "Open Behavior_Off", logic, kOpnClosedAt, zk::vec2{400.0f, 400.0f});
    ASSERT_TRUE(off);
    off->m_Active = false;
    auto handle =
        AddPlaced<zk::CInventoryGrabWidget>(map, "Handle", bag, kOpnHandleAt, zk::vec2{kOpnHandleSide, kOpnHandleSide});
    ASSERT_TRUE(handle);
    handle->m_Inventory = logic;
}

void LayOutOpnRoom(MapGameLayout& layout, const SOpnWorldOptions& options) {
    AddOpnSounds(layout);
    ZarnelTest::WriteFileBytes(layout.folder + "/lamp.png", ZarnelTest::SolidPng(48, 48, 0xFF20A0E0u));
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Scene");
    ASSERT_TRUE(scene);
    // The HUD covers nothing the pointer goes to.
    auto hud = map.Add<zk::CHUD>("HUD", scene);
    ASSERT_TRUE(hud);
    hud->SetWidth(0.0f);
    hud->SetHeight(0.0f);
    auto lamp = map.Add<zk::CItemV2Def>("Lamp", scene);
    ASSERT_TRUE(lamp);
    ZarnelTest::SetField(*lamp, "Item Name", "Lamp");
    ZarnelTest::SetField(*lamp, "Default Texture Name", "lamp.png");
    ZarnelTest::SetField(*lamp, "No Insert Animation", "1");
    ZarnelTest::SetField(*lamp, "No Drop Animation", "1");
    auto bag = AddPlaced<zk::CItemV2Inventory>(map, "Bag", scene, kOpnPlacedAt, zk::vec2{1024.0f, 168.0f});
    ASSERT_TRUE(bag);
    auto slot = AddPlaced<zk::CItemV2InvSlot>(map, "Slot0", bag, zk::vec2{100.0f, 50.0f}, zk::vec2{64.0f, 64.0f});
    ASSERT_TRUE(slot);
    slot->SetInventory(bag);
    AddOpnLogic(map, scene, bag, options);
    map.Save(layout.folder, "room.morlmap");
}

}  // namespace

OpnGame::OpnGame(const SOpnWorldOptions& options)
    : MapGame([options](MapGameLayout& layout) { LayOutOpnRoom(layout, options); }) {
    audio = GameAudioDevice::Open(world.fileSystem);
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    if (world.input) world.input->SetLowLevelInputSource(source);
    // The lamp's look takes the size of its picture.
    if (!UseFileRenderer(1024, 768)) return;
    if (!Enter("Room")) return;
    scene = In<zk::CNonWideScene2D>("Scene");
    logic = In<zk::CInventoryOpenLogic>("Logic");
    bag = In<zk::CItemV2Inventory>("Bag");
    slot = In<zk::CItemV2InvSlot>("Slot0");
    handle = In<zk::CInventoryGrabWidget>("Handle");
    move = In<zk::CInvOpenBehaviorMove>("Open Behavior_Move");
    lift = In<zk::CInvOpenBehaviorMove>("Open Behavior_Lift");
    off = In<zk::CInvOpenBehaviorMove>("Open Behavior_Off");
    colour = In<zk::CInvOpenBehaviorColor>("Open Behavior_Color");
    lamp = In<zk::CItemV2Def>("Lamp");
    m_Ready =
        scene && logic && bag && slot && handle && move && off && colour && lamp && (lift != nullptr) == options.lift;
}

OpnGame::~OpnGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

void OpnGame::Run(int frames) { Frames(frames, kOpnFrame); }

::testing::AssertionResult OpnGame::StartClosed() {
    if (!m_Ready) return ::testing::AssertionFailure() << "the room is not ready";
    // Through an inner value: from either end or the middle the last jump
    // applies 0 and clears a pending close.
    logic->SetOpenProgress(0.5f);
    logic->SetOpenProgress(0.0f);
    played.Clear();
    if (logic->GetOpenProgress() != 0.0f || BagAt() != kOpnClosedAt)
        return ::testing::AssertionFailure() << "the bag did not close: progress " << logic->GetOpenProgress();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult OpnGame::StartOpen() {
    ::testing::AssertionResult closed = StartClosed();
    if (!closed) return closed;
    logic->SetOpenProgress(1.0f);
    played.Clear();
    if (logic->GetOpenProgress() != 1.0f || BagAt() != kOpnOpenAt)
        return ::testing::AssertionFailure() << "the bag did not open: progress " << logic->GetOpenProgress();
    return ::testing::AssertionSuccess();
}

OpnLines OpnGame::TakeSounds() {
    OpnLines names = played.Names();
    played.Clear();
    return names;
}

zk::vec2 OpnGame::BagAt() const { return bag ? bag->GetPosition() : zk::vec2{-1.0f, -1.0f}; }

std::shared_ptr<zk::CItemV2Instance> OpnGame::LampInSlot() {
    std::shared_ptr<zk::CItemV2Instance> item = lamp ? lamp->CreateInstance() : nullptr;
    if (!item || !item->GetWidget(true) || !slot->InsertItem(item, false)) return nullptr;
    return item;
}

void OpnGame::MouseMove(const zk::vec2& at) {
    const zk::vec2 onScreen = scene->SceneToScreen(at);
    source->cursor = onScreen;
    Low().MouseMove(onScreen, 0);
    Run(1);
}

void OpnGame::MouseDown(const zk::vec2& at) {
    Low().MouseDown(scene->SceneToScreen(at), 0, 0);
    Run(1);
}

void OpnGame::MouseUp(const zk::vec2& at) {
    Low().MouseUp(scene->SceneToScreen(at), 0, 0);
    Run(1);
}

void OpnGame::MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    MouseMove(from);
    MouseDown(from);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) MouseMove(at);
    if (release) MouseDragRelease(to);
}

void OpnGame::MouseDragRelease(const zk::vec2& at) {
    // A mouse drag released within moments of its start, near it, is taken
    // for a quick click; the pause keeps it a drag.
    std::this_thread::sleep_for(kOpnDragPause);
    MouseUp(at);
}

zk::vec2 OpnGame::CentreOf(zk::CHierarchyObject2D& object) {
    return object.LocalToGlobal(zk::vec2{object.GetWidth() * 0.5f, object.GetHeight() * 0.5f}, true);
}

}  // namespace opntest
