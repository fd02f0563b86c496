#pragma once
// Turns SDL events into the shell's messages: window changes, keys (with the
// characters the system adds for Backspace, Tab, Return and Escape), text as
// UTF-16 units, mouse, wheel and touch contacts. Events without a message
// (unknown keys, devices, the queue's own wake-ups) give none.

#include "platform/shell/Message.h"
#include "platform/shell/TouchIdTable.h"

#include <SDL.h>

#include <deque>

namespace plat::shell {

class EventTranslator {
public:
    void Translate(const SDL_Event& event, std::deque<Msg>& out);
    // Forgets the contacts and buttons held (when the last window closes).
    void Reset();

private:
    void TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<Msg>& out);
    void TranslateKey(const SDL_KeyboardEvent& event, std::deque<Msg>& out);
    void TranslateText(const SDL_TextInputEvent& event, std::deque<Msg>& out);
    void TranslateMotion(const SDL_MouseMotionEvent& event, std::deque<Msg>& out);
    void TranslateButton(const SDL_MouseButtonEvent& event, std::deque<Msg>& out);
    void TranslateWheel(const SDL_MouseWheelEvent& event, std::deque<Msg>& out);
    void TranslateFinger(const SDL_TouchFingerEvent& event, uint32_t type, std::deque<Msg>& out);
    uint16_t MouseKeys() const;

    TouchIdTable m_Touch;
    uint16_t m_Buttons = 0;  // MouseKey bits of the buttons held
};

}  // namespace plat::shell
