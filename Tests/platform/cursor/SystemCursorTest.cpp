// Cursors under the offscreen driver, which cannot make them: the handle is
// null, which sends the game to its image cursor.
#include "platform/cursor/SystemCursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace plat::cursor;

namespace {

class OffscreenCursor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
        window = SDL_CreateWindow("cursor", 0, 0, 64, 64, 0);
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

TEST(CursorPixels, GameValuesBecomeArgb) {
    struct Case {
        uint32_t pixel;
        uint32_t argb;
    };
    const Case cases[] = {
        {0xFF0000FFu, 0xFFFF0000u},  // opaque red
        {0x8000FF00u, 0x8000FF00u},  // half-transparent green
        {0x01FF0000u, 0x010000FFu},  // nearly transparent blue
        {0x01808080u, 0x01808080u},  // the hidden cursor's grey
        {0x00000000u, 0x00000000u}, {0x12345678u, 0x12785634u},
    };
    for (const Case& c : cases) EXPECT_EQ(ToArgb(c.pixel), c.argb) << std::hex << c.pixel;
}

TEST_F(OffscreenCursor, NoSystemCursorSoTheImageCursorIsUsed) {
    std::vector<uint32_t> pixels(16, 0xFF0000FFu);
    EXPECT_EQ(CreateCursorHandle(pixels.data(), 4, 4, 0, 0), nullptr);
    SetCursor(nullptr);  // harmless without cursors
    DestroyCursorHandle(nullptr);
    EXPECT_EQ(GetMaxWidth(), 32);
    EXPECT_EQ(GetMaxHeight(), 32);
}

TEST_F(OffscreenCursor, ShowingAndHiding) {
    ShowCursor(false);
    EXPECT_FALSE(IsCursorShown());
    ShowCursor(true);
    EXPECT_TRUE(IsCursorShown());
}

TEST(CursorWithoutVideo, AnswersNothing) {
    std::vector<uint32_t> pixels(4, 0xFFFFFFFFu);
    EXPECT_EQ(CreateCursorHandle(pixels.data(), 2, 2, 0, 0), nullptr);
    EXPECT_EQ(GetSystemCursor(SystemCursor::Arrow), nullptr);
    EXPECT_FALSE(IsCursorShown());
}
