// The device's conventions: pixel centres, culling, stage chains, read-back
// row order, clears limited to the viewport, non-power-of-two targets. Each
// runs with and without clip control (the fallback for drivers without it).

#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <memory>

namespace gfx9test {
namespace {

using gfx9::RS;
using gfx9::TA;
using gfx9::TOP;
using gfx9::TSS;

class Gfx9ConventionTest : public Gfx9Test, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Gfx9Test::SetUp();
        auto plan = std::make_shared<gfx9::FaultPlan>();
        plan->disableClipControl = !GetParam();
        gfx9::SetFaultPlan(plan);
    }
};

INSTANTIATE_TEST_SUITE_P(ClipControl, Gfx9ConventionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ClipControl" : "ProjectionFixUp"; });

constexpr std::uint32_t kTexels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};

// A 2x2 texture on a quad over pixels (1,1)-(2,2) of a 4x4 target: with the
// caller's half-pixel offset every pixel shows its own texel even when
// filtering linearly; without it, point sampling still does, but linear
// filtering mixes neighbours in the second column and row.
TEST_P(Gfx9ConventionTest, PixelCentresFollowTheDeviceRule) {
    struct Case {
        bool halfPixelOffset;
        gfx9::TextureFilter filter;
        bool exact;
    };
    const Case cases[] = {{true, gfx9::TextureFilter::Point, true},
                          {false, gfx9::TextureFilter::Point, true},
                          {true, gfx9::TextureFilter::Linear, true},
                          {false, gfx9::TextureFilter::Linear, false}};
    ASSERT_NE(MakeDevice(4, 4), nullptr);
    gfx9::Texture* texture = MakeTexture(2, 2, {kTexels[0], kTexels[1], kTexels[2], kTexels[3]});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.halfPixelOffset << " filter " << static_cast<int>(c.filter));
        ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
        m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
        UsePixelSpace(4, 4, c.halfPixelOffset);
        m_Device->SetTexture(0, texture);
        for (auto state : {gfx9::SAMP::MinFilter, gfx9::SAMP::MagFilter})
            m_Device->SetSamplerState(0, state, static_cast<std::uint32_t>(c.filter));
        for (auto state : {gfx9::SAMP::AddressU, gfx9::SAMP::AddressV})
            m_Device->SetSamplerState(0, state, static_cast<std::uint32_t>(gfx9::TextureAddress::Clamp));
        DrawQuad(1, 1, 3, 3, 0xFFFFFFFF);
        m_Device->SetTexture(0, nullptr);
        ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
        const auto pixels = ReadBackBuffer();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
                const std::uint32_t p = pixels[y * 4 + x];
                if (!inside) {
                    EXPECT_TRUE(PixelNear(p, {0, 0, 0})) << "outside pixel " << x << "," << y;
                } else if (c.exact || (x == 1 && y == 1)) {
                    EXPECT_TRUE(PixelNear(p, ToRgb(kTexels[(y - 1) * 2 + (x - 1)]))) << "pixel " << x << "," << y;
                } else {
                    EXPECT_FALSE(PixelNear(p, ToRgb(kTexels[(y - 1) * 2 + (x - 1)]), 8))
                        << "pixel " << x << "," << y << " should mix neighbours";
                }
            }
    }
    texture->Release();
}

TEST_P(Gfx9ConventionTest, CullModesCullByScreenWinding) {
    struct Case {
        gfx9::Cull cull;
        bool clockwiseDrawn, counterClockwiseDrawn;
    };
    const Case cases[] = {
        {gfx9::Cull::None, true, true}, {gfx9::Cull::CCW, true, false}, {gfx9::Cull::CW, false, true}};
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    for (const Case& c : cases) {
        for (bool clockwise : {true, false}) {
            SCOPED_TRACE(testing::Message() << "cull " << static_cast<int>(c.cull) << " clockwise " << clockwise);
            ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
            m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
            UsePixelSpace(8, 8);
            m_Device->SetRenderState(RS::CullMode, static_cast<std::uint32_t>(c.cull));
            m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
            m_Device->SetTextureStageState(0, TSS::ColorArg1, static_cast<std::uint32_t>(TA::Diffuse));
            // On screen (y down): top-left, top-right, bottom-left is clockwise.
            const SpriteVertex cw[3] = {
                {0, 0, 0, 0xFFFFFFFF, 0, 0}, {8, 0, 0, 0xFFFFFFFF, 0, 0}, {0, 8, 0, 0xFFFFFFFF, 0, 0}};
            const SpriteVertex ccw[3] = {cw[0], cw[2], cw[1]};
            DrawTriangle(clockwise ? cw : ccw);
            ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
            const bool drawn = clockwise ? c.clockwiseDrawn : c.counterClockwiseDrawn;
            EXPECT_TRUE(PixelNear(ReadBackBuffer()[1 * 8 + 1], drawn ? Rgb{255, 255, 255} : Rgb{0, 0, 0}));
        }
    }
}

TEST_P(Gfx9ConventionTest, ReadBackRowsComeTopFirst) {
    ASSERT_NE(MakeDevice(8, 6), nullptr);
    gfx9::Texture* target = MakeRenderTexture(8, 6);
    gfx9::Surface* surface = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), gfx9::Result::Ok);
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), gfx9::Result::Ok);
    for (gfx9::Surface* s : {back, surface}) {
        ASSERT_EQ(m_Device->SetRenderTarget(0, s), gfx9::Result::Ok);
        ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
        m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
        UsePixelSpace(8, 6);
        m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
        m_Device->SetTextureStageState(0, TSS::ColorArg1, static_cast<std::uint32_t>(TA::Diffuse));
        DrawQuad(0, 0, 8, 1, 0xFFFF0000);  // the top row only
        DrawQuad(0, 5, 2, 6, 0xFF00FF00);  // the bottom-left corner
        ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
        const auto pixels = ReadBack(s);
        EXPECT_TRUE(PixelNear(pixels[0], {255, 0, 0}));
        EXPECT_TRUE(PixelNear(pixels[7], {255, 0, 0}));
        EXPECT_TRUE(PixelNear(pixels[8], {0, 0, 0}));
        EXPECT_TRUE(PixelNear(pixels[5 * 8 + 0], {0, 255, 0}));
        EXPECT_TRUE(PixelNear(pixels[5 * 8 + 1], {0, 255, 0}));
        EXPECT_TRUE(PixelNear(pixels[5 * 8 + 2], {0, 0, 0}));
        EXPECT_TRUE(PixelNear(pixels[4 * 8 + 0], {0, 0, 0}));
    }
    ASSERT_EQ(m_Device->SetRenderTarget(0, back), gfx9::Result::Ok);
    back->Release();
    surface->Release();
    target->Release();
}

TEST_P(Gfx9ConventionTest, ClearsOnlyTheViewport) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
    const gfx9::Viewport viewport{2, 1, 4, 3, 0.0f, 1.0f};
    ASSERT_EQ(m_Device->SetViewport(&viewport), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFFFF0000, 1.0f, 0), gfx9::Result::Ok);
    // Rectangles are clipped to the viewport as well.
    const gfx9::Rect rect{0, 0, 3, 8};
    ASSERT_EQ(m_Device->Clear(1, &rect, gfx9::ClearFlag::Target, 0xFF00FF00, 1.0f, 0), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    const auto pixels = ReadBackBuffer();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Rgb expected{0, 0, 0};
            if (x >= 2 && x < 6 && y >= 1 && y < 4) expected = x < 3 ? Rgb{0, 255, 0} : Rgb{255, 0, 0};
            EXPECT_TRUE(PixelNear(pixels[y * 8 + x], expected)) << x << "," << y;
        }
}

TEST_P(Gfx9ConventionTest, DisabledStageEndsTheChain) {
    ASSERT_NE(MakeDevice(4, 4), nullptr);
    gfx9::Texture* red = MakeSolidTexture(0xFFFF0000);
    gfx9::Texture* green = MakeSolidTexture(0xFF00FF00);
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    UsePixelSpace(4, 4);
    m_Device->SetTexture(0, red);
    m_Device->SetTexture(2, green);
    m_Device->SetTextureStageState(1, TSS::ColorOp, static_cast<std::uint32_t>(TOP::Disable));
    m_Device->SetTextureStageState(2, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    m_Device->SetTextureStageState(2, TSS::AlphaOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    DrawQuad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_TRUE(PixelNear(ReadBackBuffer()[5], {255, 0, 0})) << "stage 2 must not take part";
    // Enabling stage 1 lets the chain reach stage 2.
    m_Device->SetTextureStageState(1, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg2));
    m_Device->SetTextureStageState(1, TSS::AlphaOp, static_cast<std::uint32_t>(TOP::SelectArg2));
    DrawQuad(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_TRUE(PixelNear(ReadBackBuffer()[5], {0, 255, 0}));
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    m_Device->SetTexture(0, nullptr);
    m_Device->SetTexture(2, nullptr);
    red->Release();
    green->Release();
}

TEST_P(Gfx9ConventionTest, EnabledStageWithoutTextureReadsOpaqueBlack) {
    ASSERT_NE(MakeDevice(4, 4), nullptr);
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF0000FF, 1.0f, 0);
    UsePixelSpace(4, 4);
    m_Device->SetRenderState(RS::AlphaBlendEnable, 1);
    m_Device->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::SrcAlpha));
    m_Device->SetRenderState(RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::InvSrcAlpha));
    m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    m_Device->SetTextureStageState(0, TSS::AlphaOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    DrawQuad(0, 0, 4, 4, 0x00FFFFFF);
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    EXPECT_TRUE(PixelNear(ReadBackBuffer()[5], {0, 0, 0})) << "black and opaque, so the blue is covered";
}

TEST_P(Gfx9ConventionTest, NonPowerOfTwoRenderTarget) {
    ASSERT_NE(MakeDevice(16, 16), nullptr);
    gfx9::Texture* target = MakeRenderTexture(300, 200, gfx9::Format::X8R8G8B8);
    ASSERT_NE(target, nullptr);
    gfx9::SurfaceDesc desc;
    ASSERT_EQ(target->GetLevelDesc(0, &desc), gfx9::Result::Ok);
    EXPECT_EQ(desc.width, 300u);
    EXPECT_EQ(desc.height, 200u);
    gfx9::Surface* surface = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, surface), gfx9::Result::Ok);
    gfx9::Viewport viewport;
    ASSERT_EQ(m_Device->GetViewport(&viewport), gfx9::Result::Ok);
    EXPECT_EQ(viewport.width, 300u) << "setting a target resets the viewport to it";
    EXPECT_EQ(viewport.height, 200u);
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0x00000000, 1.0f, 0);
    UsePixelSpace(300, 200);
    m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    m_Device->SetTextureStageState(0, TSS::ColorArg1, static_cast<std::uint32_t>(TA::Diffuse));
    DrawQuad(150, 100, 300, 200, 0xFF204060);
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    const auto pixels = ReadBack(surface);
    EXPECT_TRUE(PixelNear(pixels[0], {0, 0, 0}));
    EXPECT_EQ(pixels[0] >> 24, 0xFFu) << "a target without alpha reads opaque";
    EXPECT_TRUE(PixelNear(pixels[99 * 300 + 149], {0, 0, 0}));
    EXPECT_TRUE(PixelNear(pixels[100 * 300 + 150], {0x20, 0x40, 0x60}));
    EXPECT_TRUE(PixelNear(pixels[199 * 300 + 299], {0x20, 0x40, 0x60}));
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, back), gfx9::Result::Ok);
    back->Release();
    surface->Release();
    target->Release();
}

}  // namespace
}  // namespace gfx9test
