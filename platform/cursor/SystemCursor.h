#pragma once
// System cursors: made from 32-bit pixels with a hot spot, or the system's
// own arrow and hand; one of them is shown over the game's windows. Where the
// video driver cannot make cursors (offscreen, dummy) CreateCursorHandle
// answers null, and the game draws its cursor itself. Needs the video
// subsystem (the game window). Main thread only.

#include <cstdint>

namespace plat::cursor {

struct CursorObject;
using Handle = CursorObject*;

// The largest cursor the system is asked to show; larger ones are drawn by
// the game.
inline constexpr int kMaxCursorWidth = 32;
inline constexpr int kMaxCursorHeight = 32;
inline int GetMaxWidth() { return kMaxCursorWidth; }
inline int GetMaxHeight() { return kMaxCursorHeight; }

// A pixel value of the game's cursor images (alpha in the top byte, the low
// 24 bits blue, green, red from high to low: 0xAABBGGRR) as 0xAARRGGBB.
uint32_t ToArgb(uint32_t pixel);

// A cursor of width x height pixel values in rows from the top, with the hot
// spot (clamped into the image). Null when the driver cannot make cursors,
// or for an empty or oversized image.
Handle CreateCursorHandle(const uint32_t* pixels, int width, int height, int hotX, int hotY);
// Nothing once the video is shut down (which freed the cursors).
void DestroyCursorHandle(Handle handle);

enum class SystemCursor { Arrow, Hand };
// The system's cursor; the driver's default where it has no such cursor,
// null where it has none at all. Made once and owned by this module until
// ReleaseSystemCursors.
Handle GetSystemCursor(SystemCursor which);
// Frees the system cursors made so far; call it before the video subsystem
// is shut down (which would leave them dangling).
void ReleaseSystemCursors();

// Puts the cursor on the game's windows at once (null: the system arrow).
void SetCursor(Handle handle);
void ShowCursor(bool show);
bool IsCursorShown();

}  // namespace plat::cursor
