#pragma once
// The cursor-context tests' game: a project written into a temporary game
// folder by the engine's writer and played by the real project on a
// 1024 x 768 screen, so scene and screen coordinates agree. Its pointer is a
// window whose "pointer inside" answer the test sets.
//   hud.morlmap:  HUDScene with the HUD "HUD"; under it the label
//                 ContextLabel (font "context", 120 x 30, pivot (10, 5)),
//                 the HUD's "Cursor context label", and the framed label
//                 FramedLabel (100 x 20, background "frame_a.png", its
//                 margins (30, 10)).
//   room.morlmap: RoomScene with the panel Owner at (400, 300), 100 x 50,
//                 the widget PadCursor at (600, 400), 30 x 40, and the
//                 gamepad cursor Pad that moves it.
// The project holds the gamepad object "Gamepad".

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zk {
class CHUD;
class CLabel;
class CLabelWithBackground;
class CPanel;
}  // namespace zk

namespace contexttest {

// A window that holds the pointer until the test says it does not.
class CtxWindow : public ZarnelTest::PointerInputSource {
public:
    CtxWindow() : PointerInputSource(zk::vec2{1024, 768}) {}
    bool IsPointerInWindow() override { return inside; }
    bool inside = true;
};

class CtxGame : public projecttest::MapGame {
public:
    CtxGame();
    ~CtxGame();

    std::shared_ptr<zk::CHUD> Hud() const;
    std::shared_ptr<zk::CLabel> Label() const;
    std::shared_ptr<zk::CLabelWithBackground> Framed() const;
    std::shared_ptr<zk::CPanel> Owner() const;
    // The pointer moves there (a frame passes).
    void MoveTo(const zk::vec2& at);

    std::shared_ptr<CtxWindow> window = std::make_shared<CtxWindow>();
    ::testing::AssertionResult entered = ::testing::AssertionFailure() << "not started";
};

}  // namespace contexttest
