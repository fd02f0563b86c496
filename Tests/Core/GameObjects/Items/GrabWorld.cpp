// The map of the item widget's gesture tests (see GrabWorld.h): written
// here, entered, and its two items made and handed to their owners.

#include "Tests/Core/GameObjects/Items/GrabWorld.h"

#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ItemsSettings.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zk {

namespace {

// The journal and frame count of the game being played (one at a time).
std::vector<std::string>* g_GrabJournal = nullptr;
int g_GrabFrames = 0;

// "widget" for the widget of the item the owner holds.
std::string GrabWidgetName(CItemV2Owner& owner, const std::shared_ptr<CItemV2Widget>& widget) {
    if (!widget) return "no widget";
    return widget == owner.GetItemWidget() ? "widget" : "another widget";
}

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CGrabProbeOwner, CItemV2Owner, 0)

void CGrabProbeOwner::Note(const std::string& line) {
    if (g_GrabJournal) g_GrabJournal->push_back(GetName() + " " + line + " @" + std::to_string(g_GrabFrames));
}

void CGrabProbeOwner::OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& widget) {
    Note("picked " + GrabWidgetName(*this, widget));
    CItemV2Owner::OnItemWidgetPicked(widget);
}

void CGrabProbeOwner::OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& widget) {
    Note("dropped " + GrabWidgetName(*this, widget));
    CItemV2Owner::OnItemWidgetDropped(widget);
}

void CGrabProbeOwner::OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) {
    Note(std::string("used ") + (success ? "1" : "0") + " progression " + (gameProgression ? "1" : "0"));
    CItemV2Owner::OnItemUsed(widget, success, gameProgression);
}

void CGrabProbeOwner::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& widget) {
    Note("animation start");
    CItemV2Owner::OnItemWidgetAnimationStart(widget);
}

void CGrabProbeOwner::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) {
    Note("animation end");
    CItemV2Owner::OnItemWidgetAnimationEnd(widget);
}

}  // namespace zk

namespace grabtest {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

// Longer than the input's quick-drag time (120 ms, measured on the clock).
constexpr std::chrono::milliseconds kGrabDragPause{150};

// A square widget of the class centred on the point (in its parent's
// frame, whose origin is the parent's pivot).
template <class T>
std::shared_ptr<T> GrabSquare(FileBuilder& file, const std::string& name, const zk::HierarchyObjectPtr& parent,
                              const zk::vec2& centre, const zk::vec2& size = zk::vec2{kGrabSide, kGrabSide}) {
    std::shared_ptr<T> made = file.Add<T>(name, parent);
    EXPECT_TRUE(made) << name;
    if (!made) return made;
    made->SetWidth(size.x);
    made->SetHeight(size.y);
    made->SetPivot(zk::vec2{size.x / 2.0f, size.y / 2.0f});
    made->SetPosition(centre);
    return made;
}

std::shared_ptr<zk::CGrabProbeOwner> GrabOwner(FileBuilder& file, const std::string& name,
                                               const zk::HierarchyObjectPtr& parent, const zk::vec2& centre) {
    std::shared_ptr<zk::CGrabProbeOwner> owner = GrabSquare<zk::CGrabProbeOwner>(file, name, parent, centre);
    // The owner keeps its placed size whatever it holds.
    if (owner) ZarnelTest::SetField(*owner, "Default Size", "100:100");
    return owner;
}

void GrabDefinition(FileBuilder& file, const std::string& name, const std::string& item, bool noDropAnimation,
                    const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<zk::CItemV2Def> definition = file.Add<zk::CItemV2Def>(name, parent);
    ASSERT_TRUE(definition) << name;
    ZarnelTest::SetField(*definition, "Item Name", item);
    ZarnelTest::SetField(*definition, "Default Texture Name", "key.png");
    if (noDropAnimation) ZarnelTest::SetField(*definition, "No Drop Animation", "true");
}

void GrabElements(FileBuilder& file, const zk::HierarchyObjectPtr& scene) {
    // The door's item use shows the door itself: an action that counts as
    // progressing the game.
    auto door = GrabSquare<zk::CActiveElement>(file, "Door", scene, kGrabDoorAt);
    ASSERT_TRUE(door);
    ASSERT_TRUE(file.Add<zk::CShowAction>("OnUseItem_open", door));
    auto bench = GrabSquare<zk::CActiveElement>(file, "Bench", scene, kGrabBenchAt);
    ASSERT_TRUE(bench);
    projecttest::AddLogNote(file, "OnUseItem_sit", bench, "sat");
    zk::HierarchyObjectPtr box = ZarnelTest::AddObject(*file.Get(), "CItemBox", "Box", scene);
    auto boxWidget = projecttest::HeldAs<zk::CWidget>(box);
    ASSERT_TRUE(boxWidget);
    boxWidget->SetWidth(kGrabSide);
    boxWidget->SetHeight(kGrabSide);
    boxWidget->SetPivot(zk::vec2{kGrabSide / 2.0f, kGrabSide / 2.0f});
    boxWidget->SetPosition(kGrabBoxAt);
    GrabSquare<zk::CZoomSwitcher>(file, "Switcher", scene, kGrabSwitcherAt);
}

void LayOutGrabMap(MapGameLayout& layout, const GrabOptions& options) {
    ZarnelTest::WriteFileBytes(layout.folder + "/key.png", ZarnelTest::SolidPng(64, 64, 0xFF2040C0u));
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder file;
    std::shared_ptr<zk::CNonWideScene2D> scene = projecttest::AddShownScene(file, "GrabScene");
    ASSERT_TRUE(scene);
    // The HUD covers nothing the items are dropped on.
    std::shared_ptr<zk::CHUD> hud = file.Add<zk::CHUD>("HUD", scene);
    ASSERT_TRUE(hud);
    hud->SetWidth(0.0f);
    hud->SetHeight(0.0f);
    // The label the held items' names show in.
    std::shared_ptr<zk::CLabel> context = file.Add<zk::CLabel>("ContextLabel", hud->GetObjectSelf());
    ASSERT_TRUE(context);
    ZarnelTest::SetField(*hud, "Cursor context label", zk::MORL_GUID::ToString(*context->GetGuid()));
    GrabDefinition(file, "KeyDef", "Key", false, scene);
    GrabDefinition(file, "FlatDef", "Flat", true, scene);
    GrabOwner(file, "Home", scene, kGrabHomeAt);
    GrabOwner(file, "Spare", scene, kGrabSpareAt);
    GrabOwner(file, "FlatHome", scene, kGrabFlatHomeAt);
    const zk::vec2 bagCentre{780.0f, 660.0f};
    auto bag = GrabSquare<zk::CItemV2Inventory>(file, "Bag", scene, bagCentre, zk::vec2{440.0f, 160.0f});
    ASSERT_TRUE(bag);
    std::shared_ptr<zk::CItemInvSlotsLayout> slotLayout = migtest::MigAddSlotLayout(bag);
    ASSERT_TRUE(migtest::MigListSlot(
        slotLayout,
        GrabOwner(file, "BagSlot", bag, zk::vec2{kGrabBagSlotAt.x - bagCentre.x, kGrabBagSlotAt.y - bagCentre.y})));
    GrabElements(file, scene);
    if (options.settings) {
        auto settings = file.Add<zk::CItemsSettings>("Settings", scene);
        ASSERT_TRUE(settings);
        ZarnelTest::SetField(*settings, "Dragged item highlight over AE", options.highlightOverAE ? "true" : "false");
    }
    file.Save(layout.folder, "level1.morlmap");
}

}  // namespace

GrabGame::GrabGame(const GrabOptions& options)
    : MapGame([options](MapGameLayout& layout) { LayOutGrabMap(layout, options); }) {
    zk::g_GrabJournal = nullptr;
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1280, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    // The looks take the size of their picture.
    if (!UseFileRenderer(1280, 768)) return;
    if (!Enter("Level1")) return;
    scene = In<zk::CNonWideScene2D>("GrabScene");
    home = In<zk::CGrabProbeOwner>("Home");
    spare = In<zk::CGrabProbeOwner>("Spare");
    flatHome = In<zk::CGrabProbeOwner>("FlatHome");
    bagSlot = In<zk::CGrabProbeOwner>("BagSlot");
    bag = In<zk::CItemV2Inventory>("Bag");
    door = In<zk::CWidget>("Door");
    bench = In<zk::CWidget>("Bench");
    box = In<zk::CWidget>("Box");
    switcher = In<zk::CWidget>("Switcher");
    settings = In<zk::CItemsSettings>("Settings");
    if (!scene || !home || !spare || !flatHome || !bagSlot || !bag || !door || !bench || !box || !switcher) return;
    if (options.settings != (settings != nullptr)) return;
    m_Ready = Stock();
}

bool GrabGame::Stock() {
    auto keyDef = In<zk::CItemV2Def>("KeyDef");
    auto flatDef = In<zk::CItemV2Def>("FlatDef");
    if (!keyDef || !flatDef) return false;
    key = keyDef->CreateInstance();
    flat = flatDef->CreateInstance();
    if (!key || !flat || !home->InsertItem(key, false) || !flatHome->InsertItem(flat, false)) return false;
    keyWidget = key->GetWidget(false);
    flatWidget = flat->GetWidget(false);
    if (!keyWidget || !flatWidget) return false;
    // Taken from plain owners as from inventory slots: dragged and grabbed.
    for (const auto& widget : {keyWidget, flatWidget}) {
        widget->SetAllowDrag(true);
        widget->SetAllowGrab(true);
    }
    Step(1);
    static std::vector<std::string> journal;
    journal.clear();
    zk::g_GrabJournal = &journal;
    return true;
}

GrabGame::~GrabGame() {
    zk::g_GrabJournal = nullptr;
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

void GrabGame::Step(int count, double step) {
    for (int i = 0; i < count; ++i) {
        ++zk::g_GrabFrames;
        Frames(1, step);
    }
}

zk::vec2 GrabGame::Screen(const zk::vec2& scenePoint) const { return scene->SceneToScreen(scenePoint); }

zk::vec2 GrabGame::Scene(const zk::vec2& screenPoint) const { return scene->ScreenToScene(screenPoint); }

int GrabGame::Frame() const { return zk::g_GrabFrames; }

void GrabGame::MouseMove(const zk::vec2& at) {
    source->cursor = Screen(at);
    Low().MouseMove(Screen(at), 0);
    Step(1);
}

void GrabGame::MouseDown(const zk::vec2& at, int button) {
    Low().MouseDown(Screen(at), button, 0);
    Step(1);
}

void GrabGame::MouseUp(const zk::vec2& at, int button) {
    Low().MouseUp(Screen(at), button, 0);
    Step(1);
}

void GrabGame::MouseClick(const zk::vec2& at, int button) {
    MouseMove(at);
    MouseDown(at, button);
    MouseUp(at, button);
}

void GrabGame::MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    MouseMove(from);
    MouseDown(from);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) MouseMove(at);
    if (release) MouseDragRelease(to);
}

void GrabGame::MouseDragRelease(const zk::vec2& at) {
    // A mouse drag released within moments of its start, near it, is taken
    // for a quick click and becomes a grab; the pause keeps it a drag.
    std::this_thread::sleep_for(kGrabDragPause);
    MouseUp(at);
}

void GrabGame::TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    Low().TouchBegan(1, Screen(from), true, 0.1f);
    Step(1);
    for (const zk::vec2& at : projecttest::EvenSteps(from, to)) {
        Low().TouchMoved(1, Screen(at), true, 0.1f);
        Step(1);
    }
    if (!release) return;
    Low().TouchEnded(1, Screen(to), true, 0.1f);
    Step(1);
}

void GrabGame::TouchTap(const zk::vec2& at) {
    Low().TouchBegan(1, Screen(at), true, 0.1f);
    Step(1);
    Low().TouchEnded(1, Screen(at), true, 0.1f);
    Step(1);
}

zk::vec2 GrabGame::DragAim(const zk::vec2& at) const {
    std::shared_ptr<zk::CPortingManager> porting = zk::GetPortingManager();
    const zk::vec2 drag = porting ? porting->GetDragOffset() : zk::vec2{0.0f, 0.0f};
    const zk::vec2 hotspot = keyWidget ? keyWidget->GetCurrentHotspot() : zk::vec2{0.0f, 0.0f};
    const zk::vec2 pivot = Screen(at);
    return Scene(zk::vec2{pivot.x - drag.x + hotspot.x, pivot.y - drag.y + hotspot.y});
}

zk::vec2 GrabGame::GrabAim(const zk::vec2& at) const {
    const zk::vec2 hotspot = keyWidget ? keyWidget->GetCurrentHotspot() : zk::vec2{0.0f, 0.0f};
    const zk::vec2 pivot = Screen(at);
    return Scene(zk::vec2{pivot.x + hotspot.x, pivot.y + hotspot.y});
}

bool GrabGame::SettleFlights(int maxFrames) {
    auto flying = [this] { return (keyWidget && keyWidget->IsFlying()) || (flatWidget && flatWidget->IsFlying()); };
    for (int i = 0; i < maxFrames && flying(); ++i) Step(1, 0.5);
    return !flying();
}

GrabLines GrabGame::TakeJournal() {
    if (!zk::g_GrabJournal) return {};
    GrabLines lines = *zk::g_GrabJournal;
    zk::g_GrabJournal->clear();
    return lines;
}

GrabLines GrabGame::Calls(const GrabLines& journal, const std::string& owner) {
    GrabLines calls;
    const std::string prefix = owner + " ";
    for (const std::string& line : journal) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        calls.push_back(line.substr(prefix.size(), line.rfind(" @") - prefix.size()));
    }
    return calls;
}

zk::vec2 GrabGame::PivotOf(zk::CWidget& widget) { return widget.LocalToGlobal(widget.GetPivot(), true); }

zk::vec2 GrabGame::NearCorner(zk::CWidget& widget) { return widget.LocalToGlobal(zk::vec2{0.0f, 0.0f}, true); }

zk::vec2 GrabGame::FarCorner(zk::CWidget& widget) {
    return widget.LocalToGlobal(zk::vec2{widget.GetWidth(), widget.GetHeight()}, true);
}

}  // namespace grabtest
