#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileTyping.h"

#include "Core/Source/Input/NewInput.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"

namespace profiletest {

ProfileTyping::ProfileTyping(ProfileGame& game) : m_Game(game) {
    if (m_Host.Created() && game.world.input) game.world.input->SetLowLevelInputSource(m_Host.App().GetInputSource());
}

ProfileTyping::~ProfileTyping() {
    if (m_Game.world.input) m_Game.world.input->SetLowLevelInputSource(nullptr);
}

void ProfileTyping::Frame() {
    m_Host.Pump();
    m_Game.Frames(1);
}

void ProfileTyping::Type(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text.c_str(), sizeof(event.text.text));
    m_Host.Push(event);
    Frame();
}

void ProfileTyping::Press(SDL_Keycode key, SDL_Scancode scancode) {
    for (const bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        m_Host.Push(event);
        Frame();
    }
}

void ProfileTyping::MoveTo(const zk::vec2& at) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(at.x);
    move.motion.y = static_cast<int>(at.y);
    m_Host.Push(move);
    Frame();
}

void ProfileTyping::Click(const zk::vec2& at) {
    MoveTo(at);
    for (const bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        m_Host.Push(event);
        Frame();
    }
}

}  // namespace profiletest
