// The rope dragged by SDL mouse events of the offscreen window: the events
// go through the window procedure and the real input queue; released away
// from the target the end flies home, released over it the rope attaches.

#include "Tests/Core/GameObjects/Rope/RopeGame.h"

#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Input/NewInput.h"
#include "GameApp/Source/DesktopInputSource.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ropetest {
namespace {

class RopeWindow {
public:
    RopeWindow() {
        if (!host.Created()) return;
        game = std::make_unique<RopeGame>();
        if (game->entered) game->world.input->SetLowLevelInputSource(host.App().GetInputSource());
    }
    ~RopeWindow() {
        if (game && game->world.input) game->world.input->SetLowLevelInputSource(nullptr);
        game.reset();
    }
    bool Ready() const { return game && game->entered && host.Created(); }
    void Step() {
        host.Pump();
        game->Frames(1, kRopeFrame);
    }
    zk::vec2 PointerAt(int x, int y, uint32_t held = 0) {
        host.PushMouseMove(x, y, held);
        Step();
        return game->world.input->GetPointerPosition();
    }
    // The window's point over the game's point, from two samples of the
    // window-to-game mapping.
    void Calibrate() {
        a = PointerAt(100, 100);
        b = PointerAt(500, 400);
    }
    SDL_Point WindowFor(const zk::vec2& game) const {
        const float sx = (b.x - a.x) / 400.0f;
        const float sy = (b.y - a.y) / 300.0f;
        return SDL_Point{static_cast<int>(std::lround(100 + (game.x - a.x) / sx)),
                         static_cast<int>(std::lround(100 + (game.y - a.y) / sy))};
    }
    // Press over from, move in steps to to, release there.
    void Drag(const zk::vec2& from, const zk::vec2& to) {
        const SDL_Point start = WindowFor(from);
        const SDL_Point end = WindowFor(to);
        PointerAt(start.x, start.y);
        host.PushMouseButton(true, start.x, start.y);
        Step();
        for (int i = 1; i <= 6; ++i)
            PointerAt(start.x + (end.x - start.x) * i / 6, start.y + (end.y - start.y) * i / 6, SDL_BUTTON_LMASK);
        host.PushMouseButton(false, end.x, end.y);
        Step();
    }

    HostTest::WindowedApplication host;
    std::unique_ptr<RopeGame> game;
    zk::vec2 a{}, b{};
};

TEST(RopeWindowDrag, SdlMouseEventsCarryTheEndHomeAndThenOntoTheTarget) {
    RopeWindow window;
    ASSERT_TRUE(window.Ready());
    window.Calibrate();
    ASSERT_NE(window.a, window.b) << "the window's moves reach the game";
    RopeGame& game = *window.game;
    auto rope = game.Rope();
    ::ZK_NS::TestSupport::LogCapture log;
    window.Drag(game.Screen(kRopeGrip), game.Screen({520, 330}));
    EXPECT_TRUE(rope->IsFlying());
    EXPECT_GT(game.At().x, kRopeHome.x + 100) << "released far from home";
    for (int i = 0; i < 12; ++i) window.Step();
    EXPECT_EQ(game.At(), kRopeHome);
    EXPECT_TRUE(projecttest::LogNotes(log).empty());
    const zk::vec2 offset = RopeGame::DragOffset();
    const zk::vec2 socket = game.Screen(kSocketMiddle);
    window.Drag(game.Screen(kRopeGrip), zk::vec2{socket.x - offset.x, socket.y - offset.y});
    EXPECT_EQ(projecttest::LogNotes(log), (std::vector<std::string>{"rope attached"}));
    EXPECT_FALSE(rope->IsFlying());
    EXPECT_NEAR(game.At().x, kSocketMiddle.x, 2.0f);
    EXPECT_NEAR(game.At().y, kSocketMiddle.y, 2.0f);
}

}  // namespace
}  // namespace ropetest
