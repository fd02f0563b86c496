#pragma once
// The conversions from SDL's controller values: triggers 0..32767 to 0..255
// (rounded), stick y negated so that up is positive, every input clamped so
// that extreme values stay in range.

#include "platform/pad/GamepadState.h"

#include <SDL.h>

namespace plat::pad {

uint8_t TriggerFromAxis(int16_t axis);
int16_t ThumbX(int16_t axis);
int16_t ThumbY(int16_t axis);
Gamepad ReadGamepad(SDL_GameController* controller);

}  // namespace plat::pad
