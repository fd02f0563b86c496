// SDL events pushed into the real queue come back as the expected message
// records.
#include "Tests/platform/shell/ShellTestSupport.h"

#include "platform/shell/InputState.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace shelltest;

namespace {

SDL_Event WindowEvent(uint32_t windowId, SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = id;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event KeyEvent(uint32_t windowId, bool down, SDL_Keycode key, SDL_Scancode scancode, uint16_t mod = 0,
                   bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = windowId;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    return event;
}

SDL_Event ButtonEvent(uint32_t windowId, bool down, uint8_t button, int x, int y, uint32_t which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId;
    event.button.which = which;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event FingerEvent(uint32_t windowId, uint32_t type, int64_t finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.windowID = windowId;
    event.tfinger.touchId = 3;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

}  // namespace

TEST_F(ShellTest, WindowEventsGiveWindowMessages) {
    struct Case {
        SDL_WindowEventID event;
        int data1, data2;
        MsgKind kind;
        SizeType sizeType;
        int width, height;
        bool active;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200, MsgKind::Size, SizeType::Restored, 300, 200, false},
        {SDL_WINDOWEVENT_MINIMIZED, 0, 0, MsgKind::Size, SizeType::Minimized, 0, 0, false},
        {SDL_WINDOWEVENT_RESTORED, 0, 0, MsgKind::Size, SizeType::Restored, 640, 480, false},
        {SDL_WINDOWEVENT_MAXIMIZED, 0, 0, MsgKind::Size, SizeType::Maximized, 640, 480, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, 0, 0, MsgKind::ActivateApp, SizeType::Restored, 0, 0, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, MsgKind::ActivateApp, SizeType::Restored, 0, 0, false},
        {SDL_WINDOWEVENT_EXPOSED, 0, 0, MsgKind::Paint, SizeType::Restored, 0, 0, false},
        {SDL_WINDOWEVENT_LEAVE, 0, 0, MsgKind::MouseLeave, SizeType::Restored, 0, 0, false},
        {SDL_WINDOWEVENT_CLOSE, 0, 0, MsgKind::Close, SizeType::Restored, 0, 0, false},
    };
    for (const Case& c : cases) {
        Push(WindowEvent(NativeId(), c.event, c.data1, c.data2));
        Msg msg;
        ASSERT_TRUE(PeekMessage(msg)) << int(c.event);
        EXPECT_EQ(msg.window, window);
        EXPECT_EQ(msg.kind, c.kind) << int(c.event);
        EXPECT_EQ(msg.sizeType, c.sizeType) << int(c.event);
        EXPECT_EQ(msg.width, c.width) << int(c.event);
        EXPECT_EQ(msg.height, c.height) << int(c.event);
        EXPECT_EQ(msg.active, c.active) << int(c.event);
        EXPECT_FALSE(PeekMessage(msg)) << "one message for event " << int(c.event);
    }
}

TEST_F(ShellTest, ShowingTheWindowReportsItsClientSize) {
    ShowWindow(window, ShowCommand::Hide);
    Drain();
    ShowWindow(window, ShowCommand::Normal);
    bool sized = false;
    for (const Msg& msg : Drain()) {
        if (msg.kind != MsgKind::Size) continue;
        sized = true;
        EXPECT_EQ(msg.sizeType, SizeType::Restored);
        EXPECT_EQ(msg.width, 640);
        EXPECT_EQ(msg.height, 480);
    }
    EXPECT_TRUE(sized);
}

TEST_F(ShellTest, SystemQuitRequestClosesTheWindow) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const auto messages = Drain();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Close);
    EXPECT_EQ(messages[0].window, window);
    EXPECT_FALSE(IsWindow(window)) << "the default procedure destroys a closed window";
}

TEST_F(ShellTest, KeysGiveKeyMessagesAndTheSystemsCharacters) {
    struct Expected {
        MsgKind kind;
        VK key;
        bool altDown;
        char16_t character;
    };
    struct Case {
        const char* name;
        bool down;
        SDL_Keycode sym;
        SDL_Scancode scancode;
        uint16_t mod;
        std::vector<Expected> messages;
    };
    const std::vector<Case> cases = {
        {"letter down", true, SDLK_a, SDL_SCANCODE_A, 0, {{MsgKind::KeyDown, VK::A, false, 0}}},
        {"letter up", false, SDLK_a, SDL_SCANCODE_A, 0, {{MsgKind::KeyUp, VK::A, false, 0}}},
        {"digit", true, SDLK_7, SDL_SCANCODE_7, 0, {{MsgKind::KeyDown, VK::D7, false, 0}}},
        {"keypad digit", true, SDLK_KP_3, SDL_SCANCODE_KP_3, 0, {{MsgKind::KeyDown, VK::Numpad3, false, 0}}},
        {"function key", true, SDLK_F11, SDL_SCANCODE_F11, 0, {{MsgKind::KeyDown, VK::F11, false, 0}}},
        {"F4 with Alt", true, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, {{MsgKind::SysKeyDown, VK::F4, true, 0}}},
        {"Alt itself", true, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, {{MsgKind::SysKeyDown, VK::Menu, true, 0}}},
        {"Alt released", false, SDLK_LALT, SDL_SCANCODE_LALT, 0, {{MsgKind::SysKeyUp, VK::Menu, false, 0}}},
        {"right shift", true, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, {{MsgKind::KeyDown, VK::Shift, false, 0}}},
        {"backspace",
         true,
         SDLK_BACKSPACE,
         SDL_SCANCODE_BACKSPACE,
         0,
         {{MsgKind::KeyDown, VK::Back, false, 0}, {MsgKind::Char, VK::None, false, 8}}},
        {"tab",
         true,
         SDLK_TAB,
         SDL_SCANCODE_TAB,
         0,
         {{MsgKind::KeyDown, VK::Tab, false, 0}, {MsgKind::Char, VK::None, false, 9}}},
        {"return",
         true,
         SDLK_RETURN,
         SDL_SCANCODE_RETURN,
         0,
         {{MsgKind::KeyDown, VK::Return, false, 0}, {MsgKind::Char, VK::None, false, 13}}},
        {"keypad enter",
         true,
         SDLK_KP_ENTER,
         SDL_SCANCODE_KP_ENTER,
         0,
         {{MsgKind::KeyDown, VK::Return, false, 0}, {MsgKind::Char, VK::None, false, 13}}},
        {"escape",
         true,
         SDLK_ESCAPE,
         SDL_SCANCODE_ESCAPE,
         0,
         {{MsgKind::KeyDown, VK::Escape, false, 0}, {MsgKind::Char, VK::None, false, 27}}},
        {"escape released", false, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, {{MsgKind::KeyUp, VK::Escape, false, 0}}},
        {"backspace with Ctrl",
         true,
         SDLK_BACKSPACE,
         SDL_SCANCODE_BACKSPACE,
         KMOD_LCTRL,
         {{MsgKind::KeyDown, VK::Back, false, 0}}},
        {"print screen",
         false,
         SDLK_PRINTSCREEN,
         SDL_SCANCODE_PRINTSCREEN,
         0,
         {{MsgKind::KeyUp, VK::Snapshot, false, 0}}},
        {"grave accent", true, SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 0, {{MsgKind::KeyDown, VK::OemBackquote, false, 0}}},
        {"Cyrillic layout letter by its place", true, 0x0444, SDL_SCANCODE_A, 0, {{MsgKind::KeyDown, VK::A, false, 0}}},
        {"unknown key: mute", true, SDLK_MUTE, SDL_SCANCODE_MUTE, 0, {}},
        {"unknown key: browser back", true, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, 0, {}},
        {"unknown key: nothing at all", true, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0, {}},
    };
    for (const Case& c : cases) {
        Push(KeyEvent(NativeId(), c.down, c.sym, c.scancode, c.mod));
        const auto messages = Drain();
        ASSERT_EQ(messages.size(), c.messages.size()) << c.name;
        for (size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].window, window) << c.name;
            EXPECT_EQ(messages[i].kind, c.messages[i].kind) << c.name << " #" << i;
            if (messages[i].kind == MsgKind::Char) {
                EXPECT_EQ(messages[i].character, c.messages[i].character) << c.name;
            } else {
                EXPECT_EQ(messages[i].key, c.messages[i].key) << c.name;
                EXPECT_EQ(messages[i].altDown, c.messages[i].altDown) << c.name;
            }
        }
    }
}

TEST_F(ShellTest, KeyStateFollowsTheKeysDelivered) {
    Push(KeyEvent(NativeId(), true, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL));
    Push(KeyEvent(NativeId(), true, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_LCTRL | KMOD_RSHIFT));
    Drain();
    EXPECT_TRUE(GetAsyncKeyState(VK::Control));
    EXPECT_TRUE(GetAsyncKeyState(VK::LControl));
    EXPECT_FALSE(GetAsyncKeyState(VK::RControl));
    EXPECT_TRUE(GetAsyncKeyState(VK::Shift));
    EXPECT_TRUE(GetAsyncKeyState(VK::RShift));
    EXPECT_FALSE(GetAsyncKeyState(VK::Menu));

    Push(KeyEvent(NativeId(), true, SDLK_q, SDL_SCANCODE_Q, 0, false));
    Push(KeyEvent(NativeId(), true, SDLK_q, SDL_SCANCODE_Q, 0, true));
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FALSE(messages[0].repeat);
    EXPECT_TRUE(messages[1].repeat);
    EXPECT_TRUE(GetAsyncKeyState(VK::Q));

    Push(KeyEvent(NativeId(), false, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_RSHIFT));
    Push(KeyEvent(NativeId(), false, SDLK_q, SDL_SCANCODE_Q, KMOD_RSHIFT));
    Drain();
    EXPECT_FALSE(GetAsyncKeyState(VK::Control));
    EXPECT_FALSE(GetAsyncKeyState(VK::Q));
    EXPECT_TRUE(GetAsyncKeyState(VK::Shift));
}

TEST_F(ShellTest, TextGivesOneCharacterPerUtf16Unit) {
    struct Case {
        const char* text;
        std::u16string units;
    };
    const Case cases[] = {
        {"a", u"a"},
        {"\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},  // é €
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},      // an emoji: a surrogate pair
        {"\xC3(", u"\xFFFD("},                      // a broken sequence
        {"\xF4\x90\x80\x80!", u"\xFFFD!"},          // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = NativeId();
        std::strncpy(event.text.text, c.text, sizeof(event.text.text) - 1);
        Push(event);
        const auto messages = Drain();
        std::u16string units;
        for (const Msg& msg : messages) {
            EXPECT_EQ(msg.kind, MsgKind::Char);
            EXPECT_EQ(msg.window, window);
            units.push_back(msg.character);
        }
        EXPECT_EQ(units, c.units) << c.text;
    }
}

TEST_F(ShellTest, MouseEventsGiveMouseMessages) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = NativeId();
    motion.motion.x = 10;
    motion.motion.y = 20;
    Push(motion);
    Push(ButtonEvent(NativeId(), true, SDL_BUTTON_LEFT, 11, 21));
    Push(ButtonEvent(NativeId(), true, SDL_BUTTON_RIGHT, 12, 22));
    Push(ButtonEvent(NativeId(), false, SDL_BUTTON_LEFT, 13, 23));
    Push(ButtonEvent(NativeId(), false, SDL_BUTTON_RIGHT, 13, 23));
    Push(ButtonEvent(NativeId(), true, SDL_BUTTON_MIDDLE, 14, 24));
    Push(ButtonEvent(NativeId(), false, SDL_BUTTON_MIDDLE, 14, 24));
    Push(ButtonEvent(NativeId(), true, SDL_BUTTON_X1, 15, 25));
    Push(ButtonEvent(NativeId(), false, SDL_BUTTON_X2, 15, 25));
    Push(ButtonEvent(NativeId(), true, SDL_BUTTON_LEFT, 16, 26, SDL_TOUCH_MOUSEID));

    struct Expected {
        MsgKind kind;
        int x, y;
        uint16_t keys;
        uint8_t xButton;
        bool fromTouch;
    };
    const Expected expected[] = {
        {MsgKind::MouseMove, 10, 20, 0, 0, false},
        {MsgKind::LButtonDown, 11, 21, MouseKeyLButton, 0, false},
        {MsgKind::RButtonDown, 12, 22, MouseKeyLButton | MouseKeyRButton, 0, false},
        {MsgKind::LButtonUp, 13, 23, MouseKeyRButton, 0, false},
        {MsgKind::RButtonUp, 13, 23, 0, 0, false},
        {MsgKind::MButtonDown, 14, 24, MouseKeyMButton, 0, false},
        {MsgKind::MButtonUp, 14, 24, 0, 0, false},
        {MsgKind::XButtonDown, 15, 25, MouseKeyXButton1, 1, false},
        {MsgKind::XButtonUp, 15, 25, MouseKeyXButton1, 2, false},
        {MsgKind::LButtonDown, 16, 26, MouseKeyXButton1 | MouseKeyLButton, 0, true},
    };
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), std::size(expected));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].window, window);
        EXPECT_EQ(messages[i].kind, expected[i].kind) << i;
        EXPECT_EQ(messages[i].x, expected[i].x) << i;
        EXPECT_EQ(messages[i].y, expected[i].y) << i;
        EXPECT_EQ(messages[i].mouseKeys, expected[i].keys) << i;
        EXPECT_EQ(messages[i].xButton, expected[i].xButton) << i;
        EXPECT_EQ(messages[i].fromTouch, expected[i].fromTouch) << i;
    }
}

TEST_F(ShellTest, WheelGivesDeltasOf120ANotch) {
    struct Case {
        const char* name;
        float preciseY;
        int y;
        uint32_t direction;
        bool message;
        int delta;
    };
    const float huge = 1.0e30f;
    const Case cases[] = {
        {"one notch away", 1.0f, 1, SDL_MOUSEWHEEL_NORMAL, true, 120},
        {"two notches toward", -2.0f, -2, SDL_MOUSEWHEEL_NORMAL, true, -240},
        {"flipped", 1.0f, 1, SDL_MOUSEWHEEL_FLIPPED, true, -120},
        {"half a notch", 0.5f, 0, SDL_MOUSEWHEEL_NORMAL, true, 60},
        {"whole notches only", 0.0f, 3, SDL_MOUSEWHEEL_NORMAL, true, 360},
        {"horizontal only", 0.0f, 0, SDL_MOUSEWHEEL_NORMAL, false, 0},
        {"absurdly far", huge, 0, SDL_MOUSEWHEEL_NORMAL, true, 120'000'000},
        {"absurdly far back", -huge, 0, SDL_MOUSEWHEEL_NORMAL, true, -120'000'000},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, SDL_MOUSEWHEEL_NORMAL, false, 0},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = NativeId();
        event.wheel.preciseY = c.preciseY;
        event.wheel.y = c.y;
        event.wheel.direction = c.direction;
        event.wheel.mouseX = 33;
        event.wheel.mouseY = 44;
        Push(event);
        const auto messages = Drain();
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.name;
        if (!c.message) continue;
        EXPECT_EQ(messages[0].kind, MsgKind::MouseWheel) << c.name;
        EXPECT_EQ(messages[0].wheelDelta, c.delta) << c.name;
        EXPECT_EQ(messages[0].x, 33);
        EXPECT_EQ(messages[0].y, 44);
    }
}

TEST_F(ShellTest, FingersGiveTouchRecordsWithSmallReusedIds) {
    // The window's client area starts at (100, 50) on the screen and is
    // 640 x 480; touch positions are in hundredths of a screen pixel.
    int32_t originX = 0, originY = 0;
    ASSERT_TRUE(ClientToScreen(window, originX, originY));
    ASSERT_EQ(originX, 100);
    ASSERT_EQ(originY, 50);

    Push(FingerEvent(NativeId(), SDL_FINGERDOWN, 70, 0.5f, 0.25f));
    Push(FingerEvent(NativeId(), SDL_FINGERDOWN, 71, 0.0f, 1.0f));
    Push(FingerEvent(NativeId(), SDL_FINGERMOTION, 70, 0.75f, 0.5f));
    Push(FingerEvent(NativeId(), SDL_FINGERUP, 70, 0.75f, 0.5f));
    Push(FingerEvent(NativeId(), SDL_FINGERDOWN, 72, 0.1f, 0.1f));
    Push(FingerEvent(NativeId(), SDL_FINGERMOTION, 99, 0.1f, 0.1f));  // never went down
    struct Expected {
        int32_t x, y;
        uint32_t id;
        uint16_t flags;
    };
    const Expected expected[] = {
        {42000, 17000, 0, TouchFlagDown | TouchFlagPrimary},
        {10000, 53000, 1, TouchFlagDown},
        {58000, 29000, 0, TouchFlagMove | TouchFlagPrimary},
        {58000, 29000, 0, TouchFlagUp | TouchFlagPrimary},
        {16400, 9800, 0, TouchFlagDown},  // id 0 is free again; 71 is still down
    };
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), std::size(expected));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].kind, MsgKind::Touch) << i;
        EXPECT_EQ(messages[i].window, window);
        EXPECT_EQ(messages[i].touch.x, expected[i].x) << i;
        EXPECT_EQ(messages[i].touch.y, expected[i].y) << i;
        EXPECT_EQ(messages[i].touch.id, expected[i].id) << i;
        EXPECT_EQ(messages[i].touch.flags, expected[i].flags) << i;
    }
}

TEST_F(ShellTest, FingersBeyondTheIdTableReuseTheOldestId) {
    // Fingers 0..9 fill the table; finger 10 takes the id of finger 0, whose
    // later records are dropped.
    for (int finger = 0; finger <= 10; ++finger)
        Push(FingerEvent(NativeId(), SDL_FINGERDOWN, 1000 + finger, 0.5f, 0.5f));
    auto messages = Drain();
    ASSERT_EQ(messages.size(), 11u);
    for (int finger = 0; finger < 10; ++finger) EXPECT_EQ(messages[finger].touch.id, uint32_t(finger));
    EXPECT_EQ(messages[10].touch.id, 0u);
    EXPECT_EQ(messages[10].touch.flags, TouchFlagDown) << "not primary: others are down";

    Push(FingerEvent(NativeId(), SDL_FINGERMOTION, 1000, 0.2f, 0.2f));  // replaced
    Push(FingerEvent(NativeId(), SDL_FINGERMOTION, 1010, 0.2f, 0.2f));
    Push(FingerEvent(NativeId(), SDL_FINGERUP, 1005, 0.2f, 0.2f));
    messages = Drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].touch.id, 0u);
    EXPECT_EQ(messages[0].touch.flags, TouchFlagMove);
    EXPECT_EQ(messages[1].touch.id, 5u);
    EXPECT_EQ(messages[1].touch.flags, TouchFlagUp);
}

TEST_F(ShellTest, InputWithoutAKnownWindowGoesToTheFocusOrFirstWindow) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = 0x7FFF;  // no such window
    motion.motion.x = 5;
    Push(motion);
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].window, window);

    // Window events for unknown windows are dropped.
    Push(WindowEvent(0x7FFF, SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Drain().empty());
}
