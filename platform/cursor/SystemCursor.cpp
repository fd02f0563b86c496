#include "platform/cursor/SystemCursor.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace plat::cursor {
namespace {

SDL_Cursor* ToSdl(Handle handle) { return reinterpret_cast<SDL_Cursor*>(handle); }
Handle FromSdl(SDL_Cursor* cursor) { return reinterpret_cast<Handle>(cursor); }

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

struct SystemCursors {
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    bool triedArrow = false;
    bool triedHand = false;
};

SystemCursors& Cache() {
    static SystemCursors cursors;
    return cursors;
}

}  // namespace

uint32_t ToArgb(uint32_t pixel) {
    const uint32_t alpha = pixel & 0xFF000000u;
    const uint32_t red = pixel & 0xFFu;
    const uint32_t green = (pixel >> 8) & 0xFFu;
    const uint32_t blue = (pixel >> 16) & 0xFFu;
    return alpha | (red << 16) | (green << 8) | blue;
}

Handle CreateCursorHandle(const uint32_t* pixels, int width, int height, int hotX, int hotY) {
    if (!pixels || width <= 0 || height <= 0 || width > kMaxCursorWidth || height > kMaxCursorHeight) return nullptr;
    if (!VideoRunning()) return nullptr;
    std::vector<uint32_t> argb(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::transform(pixels, pixels + argb.size(), argb.begin(), &ToArgb);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Cursor* cursor =
        SDL_CreateColorCursor(surface, std::clamp(hotX, 0, width - 1), std::clamp(hotY, 0, height - 1));
    SDL_FreeSurface(surface);
    return FromSdl(cursor);
}

void DestroyCursorHandle(Handle handle) {
    // Shutting the video down frees every cursor already.
    if (!VideoRunning()) return;
    SystemCursors& cache = Cache();
    SDL_Cursor* cursor = ToSdl(handle);
    if (!cursor || cursor == cache.arrow || cursor == cache.hand || cursor == SDL_GetDefaultCursor()) return;
    SDL_FreeCursor(cursor);
}

Handle GetSystemCursor(SystemCursor which) {
    if (!VideoRunning()) return nullptr;
    SystemCursors& cache = Cache();
    SDL_Cursor*& cursor = which == SystemCursor::Arrow ? cache.arrow : cache.hand;
    bool& tried = which == SystemCursor::Arrow ? cache.triedArrow : cache.triedHand;
    if (!tried) {
        tried = true;
        cursor =
            SDL_CreateSystemCursor(which == SystemCursor::Arrow ? SDL_SYSTEM_CURSOR_ARROW : SDL_SYSTEM_CURSOR_HAND);
    }
    return FromSdl(cursor ? cursor : SDL_GetDefaultCursor());
}

void ReleaseSystemCursors() {
    SystemCursors& cache = Cache();
    if (VideoRunning()) {
        if (cache.arrow) SDL_FreeCursor(cache.arrow);
        if (cache.hand) SDL_FreeCursor(cache.hand);
    }
    cache = SystemCursors{};
}

void SetCursor(Handle handle) {
    if (!VideoRunning()) return;
    SDL_Cursor* cursor = ToSdl(handle);
    if (!cursor) cursor = ToSdl(GetSystemCursor(SystemCursor::Arrow));
    if (cursor) SDL_SetCursor(cursor);
}

void ShowCursor(bool show) {
    if (VideoRunning()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool IsCursorShown() { return VideoRunning() && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

}  // namespace plat::cursor
