#include "Tests/Core/GameObjects/HUD/CtxGame.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/GamepadCursor.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

namespace contexttest {

using namespace zk;
using projecttest::FileBuilder;
using ZarnelTest::SetField;

namespace {

using projecttest::IdOf;

void WriteHud(const std::string& folder) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "HUDScene")->GetObjectSelf();
    auto hud = projecttest::AddPlaced<CHUD>(map, "HUD", scene, {0, 0}, {1024, 768});
    ASSERT_TRUE(hud);
    auto label = projecttest::AddPlaced<CLabel>(map, "ContextLabel", hud->GetObjectSelf(), {0, 0}, {120, 30});
    SetField(*label, "Font Name", "context");
    label->SetPivot({10, 5});
    label->Hide();
    SetField(*hud, "Cursor context label", IdOf(*label));
    auto framed =
        projecttest::AddPlaced<CLabelWithBackground>(map, "FramedLabel", hud->GetObjectSelf(), {0, 0}, {100, 20});
    SetField(*framed, "Background Texture", "frame_a.png");
    SetField(*framed, "Background offset", "30:10");
    framed->Hide();
    map.Save(folder, "hud.morlmap");
}

void WriteRoom(const std::string& folder) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "RoomScene")->GetObjectSelf();
    projecttest::AddPlaced<CPanel>(map, "Owner", scene, {400, 300}, {100, 50});
    auto pointer = projecttest::AddPlaced<CWidget>(map, "PadCursor", scene, {600, 400}, {30, 40});
    auto pad = map.Add<CGamepadCursor>("Pad", scene);
    ASSERT_TRUE(pointer && pad);
    SetField(*pad, "Cursor Widget", IdOf(*pointer));
    map.Save(folder, "room.morlmap");
}

void Lay(projecttest::MapGameLayout& layout) {
    // A 1024 x 768 screen: the scenes' coordinates are the screen's.
    SetField(*layout.file.project, "Native Resolution", "0");
    layout.file.Add<CProject_GamepadInput>("Gamepad");
    layout.file.Node<CProject_HUD>("HUD", "hud.morlmap", layout.content);
    layout.Location("Room", "room.morlmap");
    WriteHud(layout.folder);
    WriteRoom(layout.folder);
}

}  // namespace

CtxGame::CtxGame() : MapGame(&Lay) {
    if (!project) return;
    world.input->SetLowLevelInputSource(window);
    entered = Enter("Room");
}

CtxGame::~CtxGame() {
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<CHUD> CtxGame::Hud() const { return In<CHUD>("HUD"); }
std::shared_ptr<CLabel> CtxGame::Label() const { return In<CLabel>("ContextLabel"); }
std::shared_ptr<CLabelWithBackground> CtxGame::Framed() const { return In<CLabelWithBackground>("FramedLabel"); }
std::shared_ptr<CPanel> CtxGame::Owner() const { return In<CPanel>("Owner"); }

void CtxGame::MoveTo(const vec2& at) {
    Low().MouseMove(at, 0);
    Frames(1);
}

}  // namespace contexttest
