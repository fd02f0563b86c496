#pragma once
// An SDL virtual game controller with every standard button and axis whose
// values the test sets, and which records the vibration it is sent.

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace padtest {

class VirtualGamepad {
public:
    VirtualGamepad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Zarnel test gamepad";
        desc.userdata = this;
        desc.Rumble = &RecordRumble;
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        if (device >= 0) m_Joystick = SDL_JoystickOpen(device);
        if (m_Joystick) m_Id = SDL_JoystickInstanceID(m_Joystick);
        // Triggers rest at their lowest raw value.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    ~VirtualGamepad() { Unplug(); }
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool IsAttached() const { return m_Joystick != nullptr; }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(m_Joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    // Raw values: sticks -32768 to 32767 with y growing downwards; triggers
    // from -32768 (rest) to 32767 (fully pressed).
    void Axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(m_Joystick, axis, value); }
    void Unplug() {
        if (!m_Joystick) return;
        SDL_JoystickClose(m_Joystick);
        m_Joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == m_Id) SDL_JoystickDetachVirtual(i);
    }

    std::vector<std::pair<uint16_t, uint16_t>> rumble;

private:
    static int SDLCALL RecordRumble(void* self, Uint16 low, Uint16 high) {
        static_cast<VirtualGamepad*>(self)->rumble.emplace_back(low, high);
        return 0;
    }

    SDL_Joystick* m_Joystick = nullptr;
    SDL_JoystickID m_Id = -1;
};

}  // namespace padtest
