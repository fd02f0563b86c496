#pragma once
// Typing into a profile game through an offscreen SDL window: the window's
// desktop input source feeds the game's engine input, so text and keys take
// the road a player's do (SDL queue, window procedure, input source, engine
// input, widgets input manager, edit box); so do the pointer and its clicks.

#include "Tests/Support/Host/HostTestSupport.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <SDL.h>

#include <string>

namespace profiletest {

class ProfileGame;

class ProfileTyping {
public:
    explicit ProfileTyping(ProfileGame& game);
    ~ProfileTyping();
    ProfileTyping(const ProfileTyping&) = delete;
    ProfileTyping& operator=(const ProfileTyping&) = delete;

    bool Ready() const { return m_Host.Created(); }
    // Text as the system's text input reports it, then a frame.
    void Type(const std::string& text);
    // A key pressed and released, a frame after each.
    void Press(SDL_Keycode key, SDL_Scancode scancode);
    // The pointer moved to a window point, then a frame.
    void MoveTo(const zk::vec2& at);
    // The pointer moved there and the left button pressed and released, a
    // frame after each.
    void Click(const zk::vec2& at);

private:
    void Frame();

    HostTest::WindowedApplication m_Host;
    ProfileGame& m_Game;
};

}  // namespace profiletest
