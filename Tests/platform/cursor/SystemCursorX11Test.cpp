// Cursors on an X server (run under xvfb-run with SDL's x11 driver): real
// cursors are made from the game's pixels and put on the window.
#include "platform/cursor/SystemCursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace plat::cursor;

namespace {

class X11Cursor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        window = SDL_CreateWindow("cursor", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        ReleaseSystemCursors();
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    SDL_Window* window = nullptr;
};

}  // namespace

TEST_F(X11Cursor, CursorsFromPixelsArePutOnTheWindow) {
    struct Case {
        int width, height, hotX, hotY;
    };
    const Case cases[] = {{4, 4, 0, 0}, {32, 32, 31, 31}, {32, 32, 15, 15}, {8, 3, -20, 99}, {1, 1, 0, 0}};
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(static_cast<size_t>(c.width * c.height), 0x01808080u);
        Handle handle = CreateCursorHandle(pixels.data(), c.width, c.height, c.hotX, c.hotY);
        ASSERT_NE(handle, nullptr) << c.width << "x" << c.height << ": " << SDL_GetError();
        SetCursor(handle);
        EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(handle));
        SetCursor(nullptr);
        DestroyCursorHandle(handle);
    }
}

TEST_F(X11Cursor, OversizedOrEmptyImagesAreRefused) {
    std::vector<uint32_t> pixels(64 * 64, 0xFFFFFFFFu);
    EXPECT_EQ(CreateCursorHandle(pixels.data(), 64, 64, 0, 0), nullptr) << "drawn by the game";
    EXPECT_EQ(CreateCursorHandle(pixels.data(), 33, 8, 0, 0), nullptr);
    EXPECT_EQ(CreateCursorHandle(pixels.data(), 0, 8, 0, 0), nullptr);
    EXPECT_EQ(CreateCursorHandle(nullptr, 8, 8, 0, 0), nullptr);
    Handle largest = CreateCursorHandle(pixels.data(), 32, 32, 0, 0);
    EXPECT_NE(largest, nullptr);
    DestroyCursorHandle(largest);
}

TEST_F(X11Cursor, TheSystemsArrowAndHand) {
    Handle arrow = GetSystemCursor(SystemCursor::Arrow);
    Handle hand = GetSystemCursor(SystemCursor::Hand);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(arrow, hand);
    EXPECT_EQ(GetSystemCursor(SystemCursor::Hand), hand) << "made once";
    SetCursor(hand);
    EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(hand));
    SetCursor(nullptr);
    EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(arrow)) << "null means the arrow";
    DestroyCursorHandle(hand);  // owned by the module: not freed
    SetCursor(hand);
    EXPECT_EQ(SDL_GetCursor(), reinterpret_cast<SDL_Cursor*>(hand));
}
