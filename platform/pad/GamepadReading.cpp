#include "platform/pad/GamepadReading.h"

#include <algorithm>

namespace plat::pad {
namespace {

struct ButtonMapping {
    SDL_GameControllerButton button;
    uint16_t bit;
};

constexpr ButtonMapping kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ButtonDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ButtonDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ButtonDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ButtonDpadRight},
    {SDL_CONTROLLER_BUTTON_START, ButtonStart},
    {SDL_CONTROLLER_BUTTON_BACK, ButtonBack},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, ButtonLeftThumb},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ButtonRightThumb},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ButtonLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ButtonRightShoulder},
    {SDL_CONTROLLER_BUTTON_A, ButtonA},
    {SDL_CONTROLLER_BUTTON_B, ButtonB},
    {SDL_CONTROLLER_BUTTON_X, ButtonX},
    {SDL_CONTROLLER_BUTTON_Y, ButtonY},
};

}  // namespace

uint8_t TriggerFromAxis(int16_t axis) {
    const int value = std::max<int>(axis, 0);
    return static_cast<uint8_t>((value * 255 + 32767 / 2) / 32767);
}

int16_t ThumbX(int16_t axis) { return axis; }

int16_t ThumbY(int16_t axis) {
    // SDL's y grows downwards; -(-32768) does not fit and becomes 32767.
    return static_cast<int16_t>(std::min(-static_cast<int>(axis), 32767));
}

Gamepad ReadGamepad(SDL_GameController* controller) {
    Gamepad pad;
    for (const ButtonMapping& mapping : kButtons)
        if (SDL_GameControllerGetButton(controller, mapping.button)) pad.buttons |= mapping.bit;
    pad.leftTrigger = TriggerFromAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    pad.rightTrigger = TriggerFromAxis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    pad.thumbLX = ThumbX(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
    pad.thumbLY = ThumbY(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    pad.thumbRX = ThumbX(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX));
    pad.thumbRY = ThumbY(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    return pad;
}

}  // namespace plat::pad
