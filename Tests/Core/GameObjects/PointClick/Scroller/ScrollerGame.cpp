// The scroller tests' game: the map laid out by the engine's writer, the
// project entering it, and the mouse drags through the input queue.

#include "Tests/Core/GameObjects/PointClick/Scroller/ScrollerGame.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/PointerPaths.h"

#include <gtest/gtest.h>

namespace scrollertest {

namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

template <class T>
std::shared_ptr<T> PlacedWidget(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                const zk::vec2& at, const zk::vec2& size) {
    std::shared_ptr<T> widget = map.Add<T>(name, parent);
    if (!widget) return nullptr;
    widget->SetPosition(at);
    widget->SetWidth(size.x);
    widget->SetHeight(size.y);
    return widget;
}

void SetText(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.GetPropertyByName(field);
    EXPECT_TRUE(property && property->SetString(text)) << field;
}

void AddNote(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent, const std::string& text) {
    zk::CHierarchyObject* note =
        zk::CHierarchyObject::From(map.Get()->CreateObject("CLogDebugInfoAction", name, parent));
    ASSERT_TRUE(note) << name;
    SetText(*note, "Log text", text);
}

void LayOutScroller(MapGameLayout& layout, const SScrollerLayout& setup) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CWideScene2D>("Level1Scene");
    auto scroller = PlacedWidget<zk::CSceneScroller>(map, "Scroller", scene, {0, 0}, {2560, 1536});
    auto marker = PlacedWidget<zk::CWidget>(map, "Marker", scroller, {1500, 600}, {40, 40});
    ASSERT_TRUE(scroller && marker);
    if (setup.markerIsTarget) scroller->m_AutocenterTarget = marker;
    for (const auto& [field, text] : setup.scroller) SetText(*scroller, field, text);
    AddNote(map, "OnScrollFinished_note", scroller, "scroll finished");
    PlacedWidget<zk::CInventory>(map, "Inventory", scene, {0, 668}, {1024, 100});
    auto action = map.Add<zk::CSetSceneScrollerAction>("Centre", scene);
    ASSERT_TRUE(action);
    action->m_TargetScroller = scroller;
    for (const auto& [field, text] : setup.action) SetText(*action, field, text);
    AddNote(map, "On Finished Actions_note", action, "centring done");
    if (setup.withZoomArea) {
        auto zoom = map.Add<zk::CZoomingRectangle>("ZoomArea", scene);
        ASSERT_TRUE(zoom);
        zoom->SetPosition(setup.zoomAt);
        zoom->SetWidth(setup.zoomSize.x);
        zoom->SetHeight(setup.zoomSize.y);
    }
    auto hudScene = map.Add<zk::CWideScene2D>("HudScene");
    map.Add<zk::CHUD>("HUD", hudScene);
    auto button = PlacedWidget<zk::CDragWidget>(map, "HudButton", hudScene, {900, 20}, {100, 60});
    if (setup.actionOnWidget) action->m_TargetWidget = button;
    map.Save(layout.folder, "level1.morlmap");
}

}  // namespace

ScrollerGame::ScrollerGame(const SScrollerLayout& layout)
    : MapGame([&layout](MapGameLayout& files) { LayOutScroller(files, layout); }) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    entered = static_cast<bool>(Enter("Level1"));
}

ScrollerGame::~ScrollerGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

void ScrollerGame::BindZoomArea() {
    auto scene = In<zk::CBaseScene2D>("Level1Scene");
    auto zoom = In<zk::CZoomingRectangle>("ZoomArea");
    ASSERT_TRUE(scene && zoom);
    scene->SetZoomingRectangle(zoom, 0.0f);
}

zk::vec2 ScrollerGame::At() const { return Scroller()->GetPositionAbsolute(); }

void ScrollerGame::Drag(const zk::vec2& from, const zk::vec2& to, bool release) {
    source->cursor = from;
    Low().MouseMove(from, 0);
    Frames(1, kScrollerFrame);
    Low().MouseDown(from, 0, 0);
    Frames(1, kScrollerFrame);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        Frames(1, kScrollerFrame);
    }
    if (release) Release(to);
}

void ScrollerGame::Release(const zk::vec2& at) {
    Low().MouseUp(at, 0, 0);
    Frames(1, kScrollerFrame);
}

void ScrollerGame::Settle(int limit) {
    zk::vec2 last = At();
    for (int i = 0; i < limit; ++i) {
        Frames(1, kScrollerFrame);
        const zk::vec2 now = At();
        if (now == last) return;
        last = now;
    }
}

bool ScrollerGame::HearTheEnd() { return entered && finished.Listen(Scroller(), {"OnScrollFinished"}); }

}  // namespace scrollertest
