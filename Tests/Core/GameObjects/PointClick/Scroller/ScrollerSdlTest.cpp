// The scroller dragged by SDL mouse events of the offscreen window: the
// events go through the window procedure and the real input queue, and
// the scroller follows the game's pointer and glides home after release.

#include "Tests/Core/GameObjects/PointClick/Scroller/ScrollerGame.h"

#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/Input/NewInput.h"
#include "GameApp/Source/DesktopInputSource.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

namespace scrollertest {
namespace {

class ScrollerWindow {
public:
    ScrollerWindow() {
        if (!host.Created()) return;
        game = std::make_unique<ScrollerGame>();
        if (game->entered) game->world.input->SetLowLevelInputSource(host.App().GetInputSource());
    }
    ~ScrollerWindow() {
        if (game && game->world.input) game->world.input->SetLowLevelInputSource(nullptr);
        game.reset();
    }
    bool Ready() const { return game && game->entered && host.Created(); }
    void Step() {
        host.Pump();
        game->Frames(1, kScrollerFrame);
    }
    // The game's pointer once the window's pointer is at the point.
    zk::vec2 PointerAt(int x, int y, uint32_t held = 0) {
        host.PushMouseMove(x, y, held);
        Step();
        return game->world.input->GetPointerPosition();
    }

    HostTest::WindowedApplication host;
    std::unique_ptr<ScrollerGame> game;
};

TEST(ScrollerWindowDrag, SdlMouseEventsDragTheSceneAndItGlidesHome) {
    ScrollerWindow window;
    ASSERT_TRUE(window.Ready());
    auto scroller = window.game->Scroller();
    const zk::vec2 start = window.PointerAt(600, 400);
    window.host.PushMouseButton(true, 600, 400);
    window.Step();
    zk::vec2 end = start;
    // Where the scroller and the drag stood at the first step it took up.
    zk::vec2 takenAt{}, takenPoint{};
    bool taken = false;
    for (int x = 590; x >= 400; x -= 38) {
        end = window.PointerAt(x, 400 - (600 - x) / 2, SDL_BUTTON_LMASK);
        if (!taken && scroller->IsDragging()) {
            taken = true;
            takenAt = window.game->At();
            takenPoint = scroller->GetLastDragPoint();
        }
    }
    ASSERT_TRUE(taken);
    ASSERT_NE(end, takenPoint) << "the window's moves reach the game";
    EXPECT_EQ(scroller->GetLastDragPoint(), end);
    // Two per unit over a rectangle half the scroller's size: one unit of
    // the scene per unit of the game's pointer.
    const zk::vec2 at = window.game->At();
    EXPECT_FLOAT_EQ(at.x - takenAt.x, end.x - takenPoint.x);
    EXPECT_FLOAT_EQ(at.y - takenAt.y, end.y - takenPoint.y);
    EXPECT_LT(at.x, -100.0f);
    EXPECT_LT(at.y, -50.0f);
    window.host.PushMouseButton(false, 400, 300);
    window.Step();
    EXPECT_FALSE(scroller->IsDragging());
    window.game->Settle();
    EXPECT_EQ(window.game->At(), (zk::vec2{0, 0}));
}

}  // namespace
}  // namespace scrollertest
