// Window messages from SDL's real queue reach the engine's low-level input
// with the engine's codes.
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "platform/shell/InputState.h"
#include "platform/shell/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using HostTest::WindowedApplication;
using plat::shell::VK;

SDL_Event KeyEvent(bool down, SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    return event;
}

std::vector<zk::SLowLevelEvent> Taken(WindowedApplication& host) {
    auto events = host.TakeInput();
    return {events.begin(), events.end()};
}

TEST(InputSource, KeyTable) {
    const struct {
        VK key;
        int code;
    } cases[] = {
        {VK::LButton, 1},
        {VK::RButton, 2},
        {VK::MButton, 3},
        {VK::Back, 10},
        {VK::Tab, 20},
        {VK::Return, 19},
        {VK::Shift, 14},
        {VK::RShift, 14},
        {VK::Control, 13},
        {VK::LControl, 13},
        {VK::Menu, 12},
        {VK::RMenu, 12},
        {VK::Capital, 21},
        {VK::Escape, 23},
        {VK::Space, 18},
        {VK::Prior, 24},
        {VK::Next, 25},
        {VK::End, 27},
        {VK::Home, 26},
        {VK::Left, 5},
        {VK::Up, 6},
        {VK::Right, 4},
        {VK::Down, 7},
        {VK::Snapshot, 17},
        {VK::Insert, 22},
        {VK::Delete, 11},
        {VK::LWin, 8},
        {VK::RWin, 8},
        {VK::D0, 62},
        {VK::D9, 71},
        {VK::A, 36},
        {VK::Z, 61},
        {VK::Numpad0, 72},
        {VK::Numpad9, 81},
        {VK::Multiply, 28},
        {VK::Add, 29},
        {VK::Separator, 30},
        {VK::Subtract, 31},
        {VK::Decimal, 32},
        {VK::Divide, 33},
        {VK::F1, 82},
        {VK::F24, 105},
        {VK::OemComma, 34},
        {VK::OemPeriod, 35},
        {VK::OemBackquote, 107},
        // Keys the engine has no code for.
        {VK::Pause, 136},
        {VK::OemSemicolon, 136},
        {VK::NumLock, 136},
        {VK::Apps, 136},
        {VK::None, 136},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopInputSource::TranslateVirtualKey(c.key), c.code) << int(c.key);
}

TEST(InputSource, KeysAndCharactersReachTheEngine) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    host.Push(KeyEvent(true, SDLK_a, SDL_SCANCODE_A));
    host.Push(KeyEvent(false, SDLK_a, SDL_SCANCODE_A));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xC3\xA9\xF0\x9F\x98\x80", sizeof(text.text.text));  // é and an emoji
    host.Push(text);
    host.Push(KeyEvent(true, SDLK_F13, SDL_SCANCODE_F13));
    host.Push(KeyEvent(true, SDLK_PAUSE, SDL_SCANCODE_PAUSE));  // no engine code: not reported
    host.Pump();
    const auto events = Taken(host);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, zk::EventKeyDown);
    EXPECT_EQ(events[0].key, 36);
    EXPECT_EQ(events[1].type, zk::EventKeyUp);
    EXPECT_EQ(events[1].key, 36);
    // One call per UTF-16 unit: é, then the emoji's surrogate pair.
    EXPECT_EQ(events[2].type, zk::EventChar);
    EXPECT_EQ(events[2].character, 0xE9);
    EXPECT_EQ(events[3].character, 0xD83D);
    EXPECT_EQ(events[4].character, 0xDE00);
    EXPECT_EQ(events[5].type, zk::EventKeyDown);
    EXPECT_EQ(events[5].key, 94);
}

TEST(InputSource, ModifierKeysReportAllThreeFromTheHeldState) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    // Left Ctrl held, then right Shift pressed.
    host.Push(KeyEvent(true, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL));
    host.Pump();
    host.TakeInput();
    host.Push(KeyEvent(true, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_LCTRL | KMOD_RSHIFT));
    host.Pump();
    const auto events = Taken(host);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, zk::EventKeyDown);
    EXPECT_EQ(events[0].key, 14);
    EXPECT_EQ(events[1].type, zk::EventKeyDown);
    EXPECT_EQ(events[1].key, 13);
    EXPECT_EQ(events[2].type, zk::EventKeyUp);
    EXPECT_EQ(events[2].key, 12);
    EXPECT_EQ(events[0].modifiers, DesktopInputSource::kShift | DesktopInputSource::kControl);
    host.Push(KeyEvent(false, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_LCTRL));
    host.Push(KeyEvent(false, SDLK_LCTRL, SDL_SCANCODE_LCTRL));
    host.Pump();
}

TEST(InputSource, MouseButtonsWheelAndCapture) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    plat::shell::Window* window = host.App().GetWindow();
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = SDL_PRESSED;
    button.button.x = 40;
    button.button.y = 30;
    host.Push(button);
    button.button.button = SDL_BUTTON_RIGHT;
    host.Push(button);
    host.Pump();
    EXPECT_EQ(plat::shell::GetCapture(), window);
    // Left released while right is held: the capture stays.
    button.type = SDL_MOUSEBUTTONUP;
    button.button.state = SDL_RELEASED;
    button.button.button = SDL_BUTTON_LEFT;
    host.Push(button);
    host.Pump();
    EXPECT_EQ(plat::shell::GetCapture(), window);
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 41;
    host.Push(button);
    host.Pump();
    EXPECT_EQ(plat::shell::GetCapture(), nullptr);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    host.Push(wheel);
    host.Pump();

    std::vector<zk::SLowLevelEvent> downs, ups, wheels;
    for (const auto& e : Taken(host)) {
        if (e.type == zk::EventMouseDown) downs.push_back(e);
        if (e.type == zk::EventMouseUp) ups.push_back(e);
        if (e.type == zk::EventWheel) wheels.push_back(e);
    }
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].button, 0);
    EXPECT_EQ(downs[1].button, 1);
    EXPECT_FLOAT_EQ(downs[0].position.x, 40.0f);
    EXPECT_FLOAT_EQ(downs[0].position.y, 30.0f);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0].button, 0);
    EXPECT_EQ(ups[1].button, 1);
    EXPECT_FLOAT_EQ(ups[1].position.x, 41.0f);
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_FLOAT_EQ(wheels[0].wheelDelta, -144.0f);  // two notches toward the user
}

TEST(InputSource, TheRightButtonIsAlsoKeyTwo) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.state = SDL_PRESSED;
    button.button.x = 40;
    button.button.y = 30;
    for (Uint8 which : {Uint8(SDL_BUTTON_LEFT), Uint8(SDL_BUTTON_RIGHT)}) {
        button.button.button = which;
        host.Push(button);
    }
    button.type = SDL_MOUSEBUTTONUP;
    button.button.state = SDL_RELEASED;
    for (Uint8 which : {Uint8(SDL_BUTTON_LEFT), Uint8(SDL_BUTTON_RIGHT)}) {
        button.button.button = which;
        host.Push(button);
    }
    host.Pump();
    std::vector<int> downs, ups;
    for (const auto& e : Taken(host)) {
        if (e.type == zk::EventKeyDown) downs.push_back(e.key);
        if (e.type == zk::EventKeyUp) ups.push_back(e.key);
    }
    EXPECT_EQ(downs, std::vector<int>{2}) << "the left button is no key";
    EXPECT_EQ(ups, std::vector<int>{2});
}

TEST(InputSource, FingersBecomeTouchesAndTheirMouseTwinsAreDropped) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    const plat::shell::Rect client = plat::shell::GetClientRect(host.App().GetWindow());
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    host.Push(finger);
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.75f;
    host.Push(finger);
    finger.type = SDL_FINGERUP;
    host.Push(finger);
    // The system's mouse copy of the contact.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.state = SDL_PRESSED;
    host.Push(mouse);
    host.Pump();
    const auto events = Taken(host);
    ASSERT_EQ(events.size(), 3u);
    const int phases[] = {zk::PointerBegan, zk::PointerMoved, zk::PointerEnded};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].type, zk::EventTouch);
        EXPECT_EQ(events[i].pointerEvent.phase, phases[i]);
        EXPECT_EQ(events[i].pointerEvent.id, events[0].pointerEvent.id);
    }
    EXPECT_NEAR(events[0].pointerEvent.position.x, 0.5f * float(client.width), 0.01f);
    EXPECT_NEAR(events[0].pointerEvent.position.y, 0.25f * float(client.height), 0.01f);
    EXPECT_NEAR(events[1].pointerEvent.position.x, 0.75f * float(client.width), 0.01f);
}

TEST(InputSource, WindowQuestions) {
    WindowedApplication host;
    ASSERT_TRUE(host.Created());
    auto& source = *host.App().GetInputSource();
    const plat::shell::Rect client = plat::shell::GetClientRect(host.App().GetWindow());
    EXPECT_TRUE(source.GetDeviceCapabilities() & DesktopInputSource::kMouse);
    EXPECT_TRUE(source.GetDeviceCapabilities() & DesktopInputSource::kKeyboard);
    EXPECT_FALSE(source.GetDeviceCapabilities() & DesktopInputSource::kGamepad);
    EXPECT_FLOAT_EQ(source.GetDpi(), 96.0f);
    EXPECT_EQ(source.GetPrimaryInputDevice(), 1);
    EXPECT_TRUE(source.IsPointInside({0.0f, 0.0f}));
    EXPECT_TRUE(source.IsPointInside({float(client.width) - 0.5f, float(client.height) - 0.5f}));
    EXPECT_FALSE(source.IsPointInside({float(client.width), 0.0f}));
    EXPECT_FALSE(source.IsPointInside({-1.0f, 5.0f}));
    // The size the window last reported wins over the window's own.
    source.SetClientSize(640, 480);
    EXPECT_FLOAT_EQ(source.GetScreenSize().x, 640.0f);
    source.SetClientSize(0, 480);
    EXPECT_FLOAT_EQ(source.GetScreenSize().x, float(client.width));
}

}  // namespace
