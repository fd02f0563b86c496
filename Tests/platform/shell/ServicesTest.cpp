// Message boxes, the clipboard, the screen, capture and the cursor position.
#include "Tests/platform/shell/ShellTestSupport.h"

#include "platform/shell/Clipboard.h"
#include "platform/shell/InputState.h"
#include "platform/shell/MessageBox.h"
#include "platform/shell/Screen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace shelltest;

TEST(MessageBox, ReturnsAtOnceWhenHeadless) {
    struct Case {
        const char* name;
        const char* headless;
        const char* display;
        const char* driver;
    };
    const Case cases[] = {
        {"headless switch", "1", ":0", "x11"},
        {"no display", nullptr, nullptr, "x11"},
        {"offscreen driver", nullptr, ":0", "offscreen"},
        {"dummy driver", nullptr, ":0", "dummy"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment headless("ZARNEL_HEADLESS", c.headless);
        ScopedEnvironment display("DISPLAY", c.display);
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnvironment driver("SDL_VIDEODRIVER", c.driver);
        for (MessageBoxIcon icon : {MessageBoxIcon::Error, MessageBoxIcon::Information}) {
            ScopedLogCapture log;
            const auto start = std::chrono::steady_clock::now();
            ShowMessageBox(icon, "Harbour", "Another instance of application is running!");
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name;
            const auto entries = log.Entries();
            ASSERT_EQ(entries.size(), 1u) << c.name;
            EXPECT_EQ(entries[0].kind, icon == MessageBoxIcon::Error ? 'e' : 'm') << c.name;
            EXPECT_EQ(entries[0].message, "[Harbour] Another instance of application is running!");
        }
    }
}

TEST(Clipboard, TextRoundTrip) {
    const std::string texts[] = {"plain",
                                 "Gr\xC3\xBC\xC3\x9F"
                                 "e \xF0\x9F\x98\x80",
                                 "two\nlines"};
    for (const std::string& text : texts) {
        ASSERT_TRUE(Clipboard::SetText(text));
        const auto read = Clipboard::GetText();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, text);
    }
    ASSERT_TRUE(Clipboard::SetText(""));
    EXPECT_FALSE(Clipboard::GetText().has_value()) << "an empty clipboard holds no text";
}

TEST(Screen, PrimaryScreenAndWorkArea) {
    // The offscreen driver's desktop, or the X server's screen.
    const char* screen = std::getenv("ZARNEL_TEST_SCREEN");
    int expectedWidth = 1024, expectedHeight = 768;
    if (screen) {
        ASSERT_EQ(std::sscanf(screen, "%dx%d", &expectedWidth, &expectedHeight), 2);
    }
    int32_t width = 0, height = 0;
    GetPrimaryScreenSize(width, height);
    EXPECT_EQ(width, expectedWidth);
    EXPECT_EQ(height, expectedHeight);
    const Rect area = GetPrimaryWorkArea();
    EXPECT_GT(area.width, 0);
    EXPECT_LE(area.width, width);
    EXPECT_LE(area.height, height);
}

TEST_F(ShellTest, CaptureBelongsToAWindowUntilReleasedOrDestroyed) {
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(window);
    EXPECT_EQ(GetCapture(), window);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(window);
    DestroyWindow(window);
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(window);
    EXPECT_EQ(GetCapture(), nullptr) << "a destroyed window cannot capture";
}

TEST_F(ShellTest, CursorPositionInClientPixels) {
    ASSERT_TRUE(SetCursorClientPos(window, 30, 40));
    Drain();
    int32_t x = -1, y = -1;
    ASSERT_TRUE(GetCursorClientPos(window, x, y));
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    const Window* focus = GetMouseFocusWindow();
    EXPECT_TRUE(focus == nullptr || focus == window) << "the offscreen driver may track no focus";
    EXPECT_FALSE(HasTouchDevice()) << "no touch screen on the offscreen driver";
    EXPECT_TRUE(TrackMouseLeave(window));
    DestroyWindow(window);
    EXPECT_FALSE(TrackMouseLeave(window));
    EXPECT_FALSE(GetCursorClientPos(window, x, y));
}
