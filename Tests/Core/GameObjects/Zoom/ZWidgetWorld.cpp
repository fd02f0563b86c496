// The played game of the zoom background and close button tests (see
// ZWidgetWorld.h): its files written here, the game entered, the tray
// stocked and the drawer opened.

#include "Tests/Core/GameObjects/Zoom/ZWidgetWorld.h"
#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/Panel.h"

#include <chrono>
#include <thread>

namespace zwidgettest {

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

const zk::vec2 kZWidgetScreen{1024.0f, 768.0f};
// Longer than the input's quick-drag time, so a mouse drag stays a drag.
constexpr std::chrono::milliseconds kZWidgetDragPause{150};

void ZWidgetRefer(zk::CHierarchyObject& holder, const std::string& field, const zk::CHierarchyObject& target) {
    ZarnelTest::SetField(holder, field, projecttest::IdOf(target));
}

// A widget of the class centred on the point of its parent's frame.
template <class T>
std::shared_ptr<T> ZWidgetSquare(FileBuilder& file, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                 const zk::vec2& centre, float side) {
    std::shared_ptr<T> made = file.Add<T>(name, parent);
    EXPECT_TRUE(made) << name;
    if (!made) return made;
    made->SetWidth(side);
    made->SetHeight(side);
    made->SetPivot(zk::vec2{side / 2.0f, side / 2.0f});
    made->SetPosition(centre);
    return made;
}

std::shared_ptr<zk::CItem> ZWidgetItem(FileBuilder& file, const std::string& name, bool collectable,
                                       const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<zk::CItem> item = file.Add<zk::CItem>(name, parent);
    EXPECT_TRUE(item) << name;
    if (!item) return item;
    item->m_ItemName = name;
    item->m_Collectable = collectable;
    return item;
}

// What the designers attached to the widget's click: an action that logs
// "<name> clicked" and the scenario "<name>Run" played from its left click.
void ZWidgetDesignerEvents(FileBuilder& file, zk::CWidget& widget, const zk::HierarchyObjectPtr& runs) {
    const std::string name = widget.GetName();
    projecttest::AddLogNote(file, "OnClick_note", widget.GetObjectSelf(), name + " clicked");
    auto target = file.Add<zk::CPanel>(name + "RunTarget", runs);
    ASSERT_TRUE(target) << name;
    auto run = projecttest::AddWidthRun(file, name + "Run", runs, *target);
    ASSERT_TRUE(run) << name;
    ASSERT_TRUE(widget.ConnectTriggerTo("OnMouseLeftClick", run, "Play")) << name;
}

// The close button of the frame, and the designers' events of the button and
// the background.
void ZWidgetFrame(FileBuilder& file, const zoomtest::HandZoomScene& made, const zk::HierarchyObjectPtr& runs) {
    auto button =
        ZWidgetSquare<zk::CZoomCloseButton>(file, "CloseButton", made.frame->GetObjectSelf(), kZWidgetButtonAt, 80.0f);
    ASSERT_TRUE(button);
    for (const char* picture : {"Out", "Over", "Press"})
        ASSERT_TRUE(projecttest::AddPlaced<zk::CPanel>(file, picture, button->GetObjectSelf(), {-40.0f, -40.0f},
                                                       {80.0f, 80.0f}));
    ZWidgetDesignerEvents(file, *made.background, runs);
    ZWidgetDesignerEvents(file, *button, runs);
}

void ZWidgetZooms(FileBuilder& file, const std::shared_ptr<zk::CBaseScene2D>& zooms,
                  const std::shared_ptr<zk::CItem>& statue) {
    zoomtest::HandZoomSceneLayout layout;
    layout.backgroundSize = {1024.0f, 640.0f};
    layout.rootPosition = {112.0f, 40.0f};
    layout.rootSize = {800.0f, 560.0f};
    const zoomtest::HandZoomScene made = zoomtest::AddHandZoomScene(file, zooms->GetObjectSelf(), layout);
    ASSERT_TRUE(made.descriptor);
    auto runs = file.Add<zk::CWidget>("DesignerRuns", zooms->GetObjectSelf());
    ASSERT_TRUE(runs);
    ZWidgetFrame(file, made, runs->GetObjectSelf());
    auto drawer = zoomtest::AddZoomContent(file, "Drawer", made.cache->GetObjectSelf(), {0.0f, 0.0f}, {400.0f, 300.0f},
                                           made.descriptor);
    ASSERT_TRUE(drawer);
    auto statueObject =
        ZWidgetSquare<zk::CItemObject>(file, "StatueObject", drawer->GetObjectSelf(), {100.0f, 100.0f}, 80.0f);
    ASSERT_TRUE(statueObject);
    statueObject->m_Item = statue;
    // Laid out in the node layout already: nothing to convert at load.
    made.scene->m_ZoomSceneMigratedFlag = true;
}

void ZWidgetBar(FileBuilder& file, const zk::HierarchyObjectPtr& tray, const ZWidgetOptions& options) {
    auto bar = file.Add<zk::CInventory>("Inventory", tray);
    ASSERT_TRUE(bar);
    bar->SetWidth(500.0f);
    bar->SetHeight(100.0f);
    bar->SetPosition(zk::vec2{0.0f, 668.0f});
    bar->m_CanBeClosed = false;
    bar->m_ItemDragTimeOverZS = options.dwell;
    auto slot = ZWidgetSquare<zk::CInventorySlot>(file, "SlotA", bar, {kZWidgetSlotAt.x, 50.0f}, 64.0f);
    auto key = ZWidgetItem(file, "Key", true, tray);
    ASSERT_TRUE(slot && key);
    key->SetObjectState(zk::EItemObjectState::InInventory);
    key->SetOwnerSlot(slot);
    slot->m_Item = key;
}

void ZWidgetTray(FileBuilder& file, const zk::HierarchyObjectPtr& tray, const ZWidgetOptions& options) {
    if (options.inventory) ZWidgetBar(file, tray, options);
    auto box = ZWidgetSquare<zk::CItemBox>(file, "GemBox", tray, kZWidgetGemBoxAt, 80.0f);
    ASSERT_TRUE(box && ZWidgetItem(file, "Gem", false, tray));
    box->m_ItemPattern = "Gem";
    auto vase = ZWidgetItem(file, "Vase", false, tray);
    auto vaseObject = ZWidgetSquare<zk::CItemObject>(file, "VaseObject", tray, kZWidgetVaseAt, 80.0f);
    ASSERT_TRUE(vase && vaseObject);
    vaseObject->m_Item = vase;
    auto definition = file.Add<zk::CItemV2Def>("RingDef", tray);
    ASSERT_TRUE(definition);
    ZarnelTest::SetField(*definition, "Item Name", "Ring");
    ZarnelTest::SetField(*definition, "Default Texture Name", "ring.png");
    auto home = ZWidgetSquare<zk::CItemV2Owner>(file, "RingHome", tray, kZWidgetRingAt, 80.0f);
    ASSERT_TRUE(home);
    ZarnelTest::SetField(*home, "Default Size", "80:80");
    ASSERT_TRUE(ZWidgetSquare<zk::CDragWidget>(file, "Handle", tray, kZWidgetHandleAt, 60.0f));
    ASSERT_TRUE(ZWidgetSquare<zk::CZoomBackground>(file, "LooseBg", tray, kZWidgetLooseAt, 40.0f));
}

void ZWidgetTapSettings(projecttest::ProjectBuilder& project, ZWidgetTaps taps) {
    if (taps == ZWidgetTaps::None) return;
    auto settings = project.Add<zk::CProject_TapSettings>("Taps");
    ASSERT_TRUE(settings);
    settings->m_PressureStartForce = kZWidgetStartForce;
    settings->m_PressureInvokeForce = kZWidgetInvokeForce;
    if (taps != ZWidgetTaps::WithScenario) return;
    auto feedback = projecttest::AddPlaced<zk::CPanel>(project, "PressFeedback", nullptr, {0.0f, 0.0f}, {30.0f, 30.0f});
    ASSERT_TRUE(feedback);
    ASSERT_TRUE(projecttest::AddWidthRun(project, "PressPlay", feedback->GetObjectSelf(), *feedback, 1.0f));
    ZWidgetRefer(*settings, "3DTouch Scenario", *feedback);
}

void LayOutZoomed(MapGameLayout& layout, const ZWidgetOptions& options) {
    // The design screen of 1024 x 768: the scenes map onto it one to one.
    layout.file.project->m_NativeResolution = 0;
    ZWidgetTapSettings(layout.file, options.taps);
    ZarnelTest::WriteFileBytes(layout.folder + "/ring.png", ZarnelTest::SolidPng(64, 64, 0xFF2040C0u));
    layout.content->m_StartupHierarchy = layout.Location("Zoomed", "zoomed.morlmap");
    FileBuilder file;
    auto location = projecttest::AddShownScene(file, "Location");
    auto zooms = projecttest::AddShownScene(file, "Zooms");
    auto tray = projecttest::AddShownScene(file, "Tray");
    ASSERT_TRUE(location && zooms && tray);
    auto statue = ZWidgetItem(file, "Statue", false, tray->GetObjectSelf());
    ZWidgetZooms(file, zooms, statue);
    ZWidgetTray(file, tray->GetObjectSelf(), options);
    file.Save(layout.folder, "zoomed.morlmap");
}

std::shared_ptr<zk::CZoomCloseButton> ZWidgetButtonOf(const std::shared_ptr<zk::CZoomFrame>& frame) {
    zk::CHierarchyObject* held = frame ? zk::CHierarchyObject::From(frame->FindChild("CloseButton")) : nullptr;
    return held ? zk::rtti_pointer_cast<zk::CZoomCloseButton>(held->GetSelf()) : nullptr;
}

}  // namespace

ZWidgetPointerSource::ZWidgetPointerSource(float dpi)
    : PointerInputSource(kZWidgetScreen, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch),
      m_Dpi(dpi) {}

ZWidgetGame::ZWidgetGame(const ZWidgetOptions& givenOptions)
    : MapGame([givenOptions](MapGameLayout& layout) { LayOutZoomed(layout, givenOptions); }), options(givenOptions) {
    source = std::make_shared<ZWidgetPointerSource>(options.dpi);
    if (!project) {
        ready = ::testing::AssertionFailure() << "no project";
        return;
    }
    world.input->SetLowLevelInputSource(source);
    // The item widget's look takes the size of its picture.
    if (!UseFileRenderer(1024, 768)) {
        ready = ::testing::AssertionFailure() << "no renderer";
        return;
    }
    ready = Enter("Zoomed");
    if (!ready) return;
    if (!Stock()) {
        ready = ::testing::AssertionFailure() << "the tray is not stocked";
        return;
    }
    if (!m_Heard.Listen(Scene(), {"OnHide"})) {
        ready = ::testing::AssertionFailure() << "the zoom scene's \"OnHide\" is not heard";
        return;
    }
    ready = OpenDrawer();
    m_Heard.Clear();
}

ZWidgetGame::~ZWidgetGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

bool ZWidgetGame::Stock() {
    bar = In<zk::CInventory>("Inventory");
    key = In<zk::CItem>("Key");
    statue = In<zk::CItem>("Statue");
    gem = In<zk::CItem>("Gem");
    vase = In<zk::CItem>("Vase");
    auto box = In<zk::CItemBox>("GemBox");
    auto definition = In<zk::CItemV2Def>("RingDef");
    auto home = In<zk::CItemV2Owner>("RingHome");
    if (options.inventory != (bar != nullptr) || !statue || !gem || !vase || !box || !definition || !home) return false;
    if (bar) {
        bar->SetOpenFlag(true);
        // The box takes its item through the live inventory.
        if (!box->InsertItem(gem)) return false;
    }
    std::shared_ptr<zk::CItemV2Instance> instance = definition->CreateInstance();
    if (!instance || !home->InsertItem(instance, false)) return false;
    ring = instance->GetWidget(false);
    if (!ring) return false;
    ring->SetAllowDrag(true);
    ring->SetAllowGrab(true);
    Step(1);
    return true;
}

std::shared_ptr<zk::CZoomScene> ZWidgetGame::Scene() const { return In<zk::CZoomScene>("ZoomScene"); }

std::shared_ptr<zk::CZoomContent> ZWidgetGame::Drawer() const { return In<zk::CZoomContent>("Drawer"); }

::testing::AssertionResult ZWidgetGame::OpenDrawer() {
    std::shared_ptr<zk::CZoomContent> drawer = Drawer();
    if (!drawer) return ::testing::AssertionFailure() << "no drawer";
    drawer->Show(nullptr);
    Step(1);
    if (!IsOpen()) return ::testing::AssertionFailure() << "the drawer did not open";
    if (!Background() || !Button()) return ::testing::AssertionFailure() << "the frame instance lacks its widgets";
    return ::testing::AssertionSuccess();
}

bool ZWidgetGame::IsOpen() const {
    std::shared_ptr<zk::CZoomScene> scene = Scene();
    std::shared_ptr<zk::CZoomContent> drawer = Drawer();
    return scene && drawer && scene->GetCurrentContent() == drawer && drawer->IsVisible();
}

int ZWidgetGame::Closes() const {
    int closes = 0;
    for (const std::string& heard : m_Heard.Heard())
        if (heard == "ZoomScene.OnHide") ++closes;
    return closes;
}

std::shared_ptr<zk::CZoomBackground> ZWidgetGame::Background() const {
    std::shared_ptr<zk::CZoomContent> drawer = Drawer();
    std::shared_ptr<zk::CZoomFrame> frame = drawer ? drawer->GetZoomFrame() : nullptr;
    zk::CHierarchyObject* held = frame ? zk::CHierarchyObject::From(frame->FindChild("FrameBg")) : nullptr;
    return held ? zk::rtti_pointer_cast<zk::CZoomBackground>(held->GetSelf()) : nullptr;
}

std::shared_ptr<zk::CZoomCloseButton> ZWidgetGame::Button() const {
    std::shared_ptr<zk::CZoomContent> drawer = Drawer();
    return ZWidgetButtonOf(drawer ? drawer->GetZoomFrame() : nullptr);
}

std::shared_ptr<zk::CZoomBackground> ZWidgetGame::TemplateBackground() const {
    std::shared_ptr<zk::CZoomFrame> frame = In<zk::CZoomFrame>("ZoomFrame");
    if (!frame) return nullptr;
    // The template stays under "Templates"; the instance is its clone.
    for (zk::CHierarchyObject* child : frame->GetChildren())
        if (child->GetName() == "FrameBg") return zk::rtti_pointer_cast<zk::CZoomBackground>(child->GetSelf());
    return nullptr;
}

std::shared_ptr<zk::CZoomCloseButton> ZWidgetGame::TemplateButton() const {
    return ZWidgetButtonOf(In<zk::CZoomFrame>("ZoomFrame"));
}

std::shared_ptr<zk::CZoomBackground> ZWidgetGame::Loose() const { return In<zk::CZoomBackground>("LooseBg"); }

void ZWidgetGame::Step(int count, double step) { Frames(count, step); }

zk::CLowLevelInput& ZWidgetGame::Low() const { return *world.input->GetLowLevelInput(); }

void ZWidgetGame::MouseMove(const zk::vec2& at) {
    source->cursor = at;
    Low().MouseMove(at, 0);
    Step(1);
}

void ZWidgetGame::MouseDown(const zk::vec2& at) {
    Low().MouseDown(at, 0, 0);
    Step(1);
}

void ZWidgetGame::MouseUp(const zk::vec2& at) {
    Low().MouseUp(at, 0, 0);
    Step(1);
}

void ZWidgetGame::MouseClick(const zk::vec2& at) {
    MouseMove(at);
    MouseDown(at);
    MouseUp(at);
}

void ZWidgetGame::MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    MouseMove(from);
    MouseDown(from);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) MouseMove(at);
    if (!release) return;
    std::this_thread::sleep_for(kZWidgetDragPause);
    MouseUp(to);
}

void ZWidgetGame::TouchDown(const zk::vec2& at, float force) {
    Low().TouchBegan(1, at, true, force);
    Step(1);
}

void ZWidgetGame::TouchMove(const zk::vec2& at, float force) {
    Low().TouchMoved(1, at, true, force);
    Step(1);
}

void ZWidgetGame::TouchUp(const zk::vec2& at) {
    Low().TouchEnded(1, at, true, 0.0f);
    Step(1);
}

void ZWidgetGame::TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release, float force) {
    TouchDown(from, force);
    for (const zk::vec2& at : projecttest::EvenSteps(from, to)) TouchMove(at, force);
    if (release) TouchUp(to);
}

void ZWidgetGame::Tap(const zk::vec2& at) {
    TouchDown(at);
    TouchUp(at);
    Step(2);
}

zk::vec2 ZWidgetGame::ItemAim(const zk::vec2& target) const {
    const zk::vec2 offset = zk::CInventory::GetPointerOffset();
    return zk::vec2{target.x - offset.x, target.y - offset.y};
}

zk::vec2 ZWidgetGame::RingAim(const zk::vec2& target) const {
    std::shared_ptr<zk::CPortingManager> porting = zk::GetPortingManager();
    const zk::vec2 drag = porting ? porting->GetDragOffset() : zk::vec2{0.0f, 0.0f};
    const zk::vec2 hotspot = ring ? ring->GetCurrentHotspot() : zk::vec2{0.0f, 0.0f};
    return zk::vec2{target.x - drag.x + hotspot.x, target.y - drag.y + hotspot.y};
}

int ZWidgetGame::FeedbackClones(const zk::CHierarchyObject& widget) {
    int clones = 0;
    for (zk::CHierarchyObject* child : widget.GetChildren())
        if (child->GetName() == "PressFeedback") ++clones;
    return clones;
}

bool ZWidgetGame::HasDwellTimer(const zk::CHierarchyObject& button) {
    for (zk::CHierarchyObject* child : button.GetChildren())
        if (child->GetName() == "Timers_ItemDrag") return true;
    return false;
}

float ZWidgetGame::FeedbackTime(const zk::CHierarchyObject& widget) {
    for (zk::CHierarchyObject* child : widget.GetChildren()) {
        if (child->GetName() != "PressFeedback") continue;
        std::vector<std::shared_ptr<zk::CScenario>> scenarios;
        child->CollectDescendants(scenarios);
        return scenarios.empty() ? -1.0f : scenarios.front()->GetTimeIndicator();
    }
    return -1.0f;
}

}  // namespace zwidgettest
