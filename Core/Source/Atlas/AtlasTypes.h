#pragma once
// What the atlas manager knows of one texture packed into an atlas texture.

#include <cstdint>
#include <string>

namespace zk {

// A rectangle as left, top, right, bottom: fractions of a texture for uv
// rectangles, pixels for the parts of a wide texture.
struct atlas_rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const atlas_rect&) const = default;
};

struct atlas_data {
    std::string atlasName;  // file name of the atlas texture holding this one
    atlas_rect uv;          // where it lies in the atlas, as fractions of the atlas size
    bool rotated = false;   // stored turned by a quarter
    // Pixel size of the texture; for a rotated texture the rectangle's
    // height and width swapped.
    uint32_t width = 0;
    uint32_t height = 0;
    // The second size the build tools record; without it the rectangle's own
    // size before the swap.
    uint32_t uniWidth = 0;
    uint32_t uniHeight = 0;
};

// Handed to drawing code that maps texture coordinates into the atlas.
struct uv_transformer {
    atlas_rect uv;
    float reserved[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool rotated = false;
};

}  // namespace zk
