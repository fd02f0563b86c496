#include "platform/shell/Screen.h"

#include "platform/shell/ShellInternal.h"

namespace plat::shell {

void GetPrimaryScreenSize(int32_t& width, int32_t& height) {
    width = height = 0;
    SDL_DisplayMode mode{};
    if (!internal::EnsureVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
    width = mode.w;
    height = mode.h;
}

Rect GetPrimaryWorkArea() {
    Rect area;
    SDL_Rect bounds{};
    if (!internal::EnsureVideo() || SDL_GetDisplayUsableBounds(0, &bounds) != 0) return area;
    area = Rect{bounds.x, bounds.y, bounds.w, bounds.h};
    return area;
}

}  // namespace plat::shell
