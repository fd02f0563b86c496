#pragma once
// Shared helpers of the device back-end tests: a started back end (its own
// hidden OpenGL window, or one the test made), a fault plan set before the
// device exists, sprites drawn in pixel space and pixels read back.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Renderer.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9RendererTarget.h"
#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "Tests/Support/LogCapture.h"
#include "platform/gfx9/CountingDevice.h"
#include "platform/gfx9/FaultPlan.h"
#include "platform/gfx9/GlDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace d3d9test {

namespace gfx9 = plat::gfx9;

// Vertex type 0x15: position, diffuse colour, one coordinate set.
struct SpriteVertex {
    float x, y, z;
    uint32_t diffuse;
    float u, v;
};

// Pixel coordinates (x right, y down) to clip space, row vectors.
inline zk::matrix4 PixelProjection(float width, float height) {
    zk::matrix4 m;
    m.m[0] = 2.0f / width;
    m.m[5] = -2.0f / height;
    m.m[12] = -1.0f;
    m.m[13] = 1.0f;
    return m;
}

class D3D9Test : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void TearDown() override {
        vertices.reset();
        if (renderer && renderer->GetDevice()) {
            // Released device data leaves nothing of the renderer's on the
            // device: no object of the layer outlives its owner.
            renderer->ClearTextureStack();
            renderer->FreeD3DData(false);
            gfx9::Device* device = renderer->GetDevice();
            if (auto* counting = dynamic_cast<gfx9::CountingDevice*>(device)) device = counting->Inner();
            if (auto* gl = dynamic_cast<gfx9::GlDevice*>(device)) EXPECT_EQ(gl->LiveResources(), 0u);
        }
        if (renderer) renderer->Finalize();
        renderer.reset();
        gfx9::SetFaultPlan(nullptr);
    }

    // The plan the device is made under (and every later call reads).
    gfx9::FaultPlan& Plan() {
        if (!plan) {
            plan = std::make_shared<gfx9::FaultPlan>();
            gfx9::SetFaultPlan(plan);
        }
        return *plan;
    }

    bool Start(int width = kWidth, int height = kHeight) {
        renderer = std::dynamic_pointer_cast<zk::cD3D9Renderer>(zk::CreateD3D9Renderer());
        if (!renderer) return false;
        return renderer->Init(zk::OsWinData(), width, height);
    }

    // Pixel space over the whole target, white diffuse, no texture, no blending.
    void UsePixelSpace(int width, int height) {
        renderer->SetProjTransform(PixelProjection(float(width), float(height)));
        renderer->SetViewTransform(zk::matrix4{});
        renderer->SetWorldTransform(zk::matrix4{});
        renderer->SetViewport(0, 0, width, height);
        renderer->EnableAlphaBlend(false);
        renderer->SetCullMode(zk::kCullNone);
    }

    // A quad of two triangles in a vertex buffer of its own, made current.
    void SetQuad(float x0, float y0, float x1, float y1, uint32_t diffuse) {
        if (!vertices) vertices = renderer->CreateVertexBuffer(zk::kVertexType2D, 6);
        ASSERT_TRUE(vertices);
        const SpriteVertex quad[6] = {{x0, y0, 0, diffuse, 0, 0}, {x1, y0, 0, diffuse, 1, 0},
                                      {x0, y1, 0, diffuse, 0, 1}, {x0, y1, 0, diffuse, 0, 1},
                                      {x1, y0, 0, diffuse, 1, 0}, {x1, y1, 0, diffuse, 1, 1}};
        ASSERT_TRUE(vertices->Write(0, 6, quad));
        renderer->SetVertexBuffer(vertices);
    }

    std::vector<uint32_t> Read(const std::shared_ptr<zk::IRenderTarget>& target) {
        std::vector<uint32_t> pixels(size_t(target->GetWidth()) * target->GetHeight());
        EXPECT_TRUE(target->ReadPixels(pixels.data(), int32_t(pixels.size() * 4)));
        return pixels;
    }

    std::shared_ptr<gfx9::FaultPlan> plan;
    std::shared_ptr<zk::cD3D9Renderer> renderer;
    std::shared_ptr<zk::IVertexBuffer> vertices;
};

inline uint32_t Rgb(uint32_t argb) { return argb & 0x00FFFFFF; }

}  // namespace d3d9test
