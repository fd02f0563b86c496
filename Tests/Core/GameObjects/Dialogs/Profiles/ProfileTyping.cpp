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
        m_Host.PushKey(down, key, scancode);
        Frame();
    }
}

void ProfileTyping::MoveTo(const zk::vec2& at) {
    m_Host.PushMouseMove(static_cast<int>(at.x), static_cast<int>(at.y));
    Frame();
}

void ProfileTyping::Click(const zk::vec2& at) {
    MoveTo(at);
    for (const bool down : {true, false}) {
        m_Host.PushMouseButton(down, static_cast<int>(at.x), static_cast<int>(at.y));
        Frame();
    }
}

}  // namespace profiletest
