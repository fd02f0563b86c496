// The rope tests' game: the map laid out by the engine's writer, the
// project entering it, and the pointer's gestures through the input queue.

#include "Tests/Core/GameObjects/Rope/RopeGame.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"

#include <gtest/gtest.h>

namespace ropetest {

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

void LayOutRope(MapGameLayout& layout, const SRopeLayout& setup) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "RopeScene");
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr sceneObject = scene->GetObjectSelf();
    auto start = AddPlaced<zk::CWidget>(map, "HoseStart", sceneObject, kStartAt, {20, 20});
    std::shared_ptr<zk::CWidget> socket =
        setup.socketIsGameObject ? std::shared_ptr<zk::CWidget>(
                                       AddPlaced<zk::CGameObject>(map, "Socket", sceneObject, {700, 200}, {80, 80}))
                                 : AddPlaced<zk::CWidget>(map, "Socket", sceneObject, {700, 200}, {80, 80});
    auto rope = AddPlaced<zk::CRopeObject>(map, "Hose", sceneObject, kRopeHome, {40, 40});
    ASSERT_TRUE(start && socket && rope);
    rope->m_RopeLength = 300.0f;
    rope->m_RopeTexture = "hose.png";
    if (setup.withStart) rope->m_StartPosWidget = start;
    if (setup.withTarget) rope->m_TargetWidget = socket;
    for (const auto& [field, text] : setup.rope) {
        std::shared_ptr<zk::IProperty> property = rope->GetPropertyByName(field);
        EXPECT_TRUE(property && property->SetString(text)) << field;
    }
    projecttest::AddLogNote(map, "OnRopeAttached_note", rope->GetObjectSelf(), "rope attached");
    if (setup.withHints) ASSERT_TRUE(map.Add<zk::CHintSystem>("Hints", sceneObject));
    map.Save(layout.folder, "level1.morlmap");
}

zk::CGfxCustom2D* AsRecorded(const std::shared_ptr<zk::IGfxCustom2D>& drawable) {
    return dynamic_cast<zk::CGfxCustom2D*>(drawable.get());
}

}  // namespace

RopeGame::RopeGame(const SRopeLayout& layout)
    : MapGame([&layout](MapGameLayout& files) { LayOutRope(files, layout); }) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    entered = static_cast<bool>(Enter("Level1"));
    // The scene's frame as the rope at home sees it: its corner and one
    // unit along each axis.
    if (std::shared_ptr<zk::CRopeObject> rope = entered ? Rope() : nullptr) {
        const zk::vec2 corner = rope->LocalToGlobal(zk::vec2{0, 0}, true);
        const zk::vec2 unit = rope->LocalToGlobal(zk::vec2{1, 1}, true);
        sceneScale = zk::vec2{unit.x - corner.x, unit.y - corner.y};
        sceneOrigin = zk::vec2{corner.x - kRopeHome.x * sceneScale.x, corner.y - kRopeHome.y * sceneScale.y};
    }
}

zk::vec2 RopeGame::Screen(const zk::vec2& inScene) const {
    return zk::vec2{sceneOrigin.x + inScene.x * sceneScale.x, sceneOrigin.y + inScene.y * sceneScale.y};
}

RopeGame::~RopeGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHintSystem> RopeGame::Hints() const { return In<zk::CHintSystem>("Hints"); }

zk::CGfxCustom2D* RopeGame::Strip() const { return AsRecorded(Rope()->GetStripDrawable()); }
zk::CGfxCustom2D* RopeGame::WhiteGlow() const { return AsRecorded(Rope()->GetWhiteGlowDrawable()); }
zk::CGfxCustom2D* RopeGame::GoldGlow() const { return AsRecorded(Rope()->GetGoldGlowDrawable()); }

zk::vec2 RopeGame::DragOffset() {
    std::shared_ptr<zk::CPortingManager> porting = zk::GetPortingManager();
    return porting ? porting->GetDragOffset() : zk::vec2{};
}

void RopeGame::Drag(const zk::vec2& from, const zk::vec2& to, bool release) {
    source->cursor = from;
    Low().MouseMove(from, 0);
    Frames(1, kRopeFrame);
    Low().MouseDown(from, 0, 0);
    Frames(1, kRopeFrame);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        Frames(1, kRopeFrame);
    }
    if (release) Release(to);
}

void RopeGame::Release(const zk::vec2& at) {
    Low().MouseUp(at, 0, 0);
    Frames(1, kRopeFrame);
}

void RopeGame::MouseClick(const zk::vec2& at) {
    source->cursor = at;
    Low().MouseMove(at, 0);
    Frames(1, kRopeFrame);
    Low().MouseDown(at, 0, 0);
    Frames(1, kRopeFrame);
    Low().MouseUp(at, 0, 0);
    Frames(1, kRopeFrame);
}

void RopeGame::QuickDrag(const zk::vec2& from, const zk::vec2& to) {
    constexpr double kQuickFrame = 0.02;
    source->cursor = from;
    Low().MouseMove(from, 0);
    Frames(1, kQuickFrame);
    Low().MouseDown(from, 0, 0);
    Frames(1, kQuickFrame);
    source->cursor = to;
    Low().MouseMove(to, 0);
    Frames(1, kQuickFrame);
    Low().MouseUp(to, 0, 0);
    Frames(1, kQuickFrame);
}

}  // namespace ropetest
