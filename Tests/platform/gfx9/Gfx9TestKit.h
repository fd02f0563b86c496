#pragma once
// Shared helpers of the gfx9 tests: one hidden OpenGL window per test, a
// device on it, sprite vertices, pixel-space projection and read-back.

#include "platform/gfx9/Device.h"
#include "platform/gfx9/FaultPlan.h"
#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/Object.h"
#include "platform/gfx9/Runtime.h"
#include "platform/gfx9/Surface.h"
#include "platform/gfx9/SwapChain.h"
#include "platform/gfx9/Texture.h"
#include "platform/gfx9/VertexBuffer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gfx9test {

namespace gfx9 = plat::gfx9;

// FVF XYZ | Diffuse | Tex1 (the sprite layout), 24 bytes.
struct SpriteVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};
constexpr std::uint32_t kSpriteFvf = gfx9::FVF::XYZ | gfx9::FVF::Diffuse | gfx9::FVF::Tex1;

struct Rgb {
    int r, g, b;
};

inline Rgb ToRgb(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult PixelNear(std::uint32_t actual, Rgb expected, int tolerance = 2) {
    const Rgb a = ToRgb(actual);
    if (Near(a, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << a.r << "," << a.g << "," << a.b << ") expected (" << expected.r
                                         << "," << expected.g << "," << expected.b << ")";
}

// Pixel coordinates (x right, y down) to clip space, row-vector convention.
inline gfx9::Matrix PixelProjection(float width, float height) {
    gfx9::Matrix m;
    m.m[0][0] = 2.0f / width;
    m.m[1][1] = -2.0f / height;
    m.m[3][0] = -1.0f;
    m.m[3][1] = 1.0f;
    return m;
}

inline gfx9::Matrix Translation(float x, float y) {
    gfx9::Matrix m;
    m.m[3][0] = x;
    m.m[3][1] = y;
    return m;
}

class Gfx9Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A device over a new window of that size (back buffer of the same size).
    gfx9::Device* MakeDevice(int width, int height, gfx9::PresentParameters* used = nullptr);
    void DestroyDevice();

    // A managed texture filled with the pixels (A8R8G8B8 dwords, rows top first).
    gfx9::Texture* MakeTexture(std::uint32_t width, std::uint32_t height, const std::vector<std::uint32_t>& pixels,
                               gfx9::Format format = gfx9::Format::A8R8G8B8);
    gfx9::Texture* MakeSolidTexture(std::uint32_t argb) { return MakeTexture(1, 1, {argb}); }
    gfx9::Texture* MakeRenderTexture(std::uint32_t width, std::uint32_t height,
                                     gfx9::Format format = gfx9::Format::A8R8G8B8);

    // Draws an axis-aligned quad as two clockwise triangles from a vertex buffer.
    void DrawQuad(float x0, float y0, float x1, float y1, std::uint32_t diffuse, float u0 = 0, float v0 = 0,
                  float u1 = 1, float v1 = 1);
    // Draws one triangle with the given corners.
    void DrawTriangle(const SpriteVertex (&corners)[3]);
    // Pixel-space projection for a target of that size; identity view and world.
    void UsePixelSpace(std::uint32_t width, std::uint32_t height, bool halfPixelOffset = false);
    // Reads a render-target surface back (rows top first, A8R8G8B8 dwords).
    std::vector<std::uint32_t> ReadBack(gfx9::Surface* target);
    std::vector<std::uint32_t> ReadBackBuffer();

    // GL errors must never be left behind by the layer.
    void ExpectNoGlError();

    SDL_Window* m_Window = nullptr;
    gfx9::Runtime* m_Runtime = nullptr;
    gfx9::Object* m_Object = nullptr;
    gfx9::Device* m_Device = nullptr;
    gfx9::VertexBuffer* m_QuadBuffer = nullptr;
    gfx9::GlFunctions m_Gl;
    std::uint32_t m_GlErrorsAtStart = 0;
};

}  // namespace gfx9test
