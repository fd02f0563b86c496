#pragma once
// SDL keys to the shell's virtual keys: by the key the layout produces, and
// for letters, digits and punctuation that the layout names otherwise (a
// Cyrillic letter, say) by the key's place. VK::None for keys without a
// virtual key. Modifier keys come out side-specific (LShift, RMenu...).

#include "platform/shell/VirtualKey.h"

#include <SDL.h>

namespace plat::shell {

VK VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);
// Shift, Control or Menu for a side-specific modifier, else the key itself.
VK GenericKey(VK key);

}  // namespace plat::shell
