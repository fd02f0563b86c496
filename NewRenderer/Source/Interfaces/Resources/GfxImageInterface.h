#pragma once
// What the engine sees of an image resource: its display and pixel sizes,
// where its picture lies in its texture, and whether its texture is loaded.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>

namespace zk {

class IGfxResource {
public:
    virtual ~IGfxResource() = default;
};

class IGfxImage {
public:
    virtual ~IGfxImage() = default;
    virtual uint32_t GetWidth() = 0;
    virtual uint32_t GetHeight() = 0;
    virtual uint32_t GetPixelWidth() = 0;
    virtual uint32_t GetPixelHeight() = 0;
    // Picture UV (0..1 over the picture) to texture UV.
    virtual vec2 MapUV(const vec2& uv) = 0;
    virtual bool IsRotated() = 0;
    virtual bool IsLoaded() = 0;
};

}  // namespace zk
