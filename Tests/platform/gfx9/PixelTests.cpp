// Textured, blended, alpha-tested and tinted quads through two texture stages,
// drawn into the back buffer and into a render texture and read back.

#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <functional>
#include <string>

namespace gfx9test {
namespace {

using gfx9::RS;
using gfx9::TA;
using gfx9::TOP;
using gfx9::TSS;

constexpr std::uint32_t kBlue = 0xFF0000FFu;

void Stage(gfx9::Device* d, std::uint32_t stage, TOP colorOp, TA c1, TA c2, TOP alphaOp, TA a1, TA a2) {
    d->SetTextureStageState(stage, TSS::ColorOp, static_cast<std::uint32_t>(colorOp));
    d->SetTextureStageState(stage, TSS::ColorArg1, static_cast<std::uint32_t>(c1));
    d->SetTextureStageState(stage, TSS::ColorArg2, static_cast<std::uint32_t>(c2));
    d->SetTextureStageState(stage, TSS::AlphaOp, static_cast<std::uint32_t>(alphaOp));
    d->SetTextureStageState(stage, TSS::AlphaArg1, static_cast<std::uint32_t>(a1));
    d->SetTextureStageState(stage, TSS::AlphaArg2, static_cast<std::uint32_t>(a2));
}

// Blending by the source alpha; stage 0 multiplies texture and diffuse alpha
// (a new device's stage 0 takes the texture's alpha alone).
void AlphaBlend(gfx9::Device* d) {
    d->SetTextureStageState(0, TSS::AlphaOp, static_cast<std::uint32_t>(TOP::Modulate));
    d->SetRenderState(RS::AlphaBlendEnable, 1);
    d->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::SrcAlpha));
    d->SetRenderState(RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::InvSrcAlpha));
}

struct PixelCase {
    const char* name;
    std::uint32_t clear;
    std::uint32_t texel0;  // stage 0 texture (1x1)
    gfx9::Format format0;
    std::uint32_t texel1;  // stage 1 texture, 0 = stage 1 off
    std::uint32_t diffuse;
    std::function<void(gfx9::Device*)> states;
    Rgb expected;
};

const PixelCase kCases[] = {
    {"new device takes the texture's alpha",
     kBlue,
     0xFFFF0000,
     gfx9::Format::A8R8G8B8,
     0,
     0x80FFFFFF,
     [](gfx9::Device* d) {
         d->SetRenderState(RS::AlphaBlendEnable, 1);
         d->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::SrcAlpha));
         d->SetRenderState(RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::InvSrcAlpha));
     },
     {255, 0, 0}},
    {"opaque texel", kBlue, 0xFFFF0000, gfx9::Format::A8R8G8B8, 0, 0xFFFFFFFF, AlphaBlend, {255, 0, 0}},
    {"texel alpha 128 over blue", kBlue, 0x8000FF00, gfx9::Format::A8R8G8B8, 0, 0xFFFFFFFF, AlphaBlend, {0, 128, 127}},
    {"diffuse alpha 128", kBlue, 0xFFFF0000, gfx9::Format::A8R8G8B8, 0, 0x80FFFFFF, AlphaBlend, {128, 0, 127}},
    {"texel and diffuse alpha", kBlue, 0x80FF0000, gfx9::Format::A8R8G8B8, 0, 0x80FFFFFF, AlphaBlend, {64, 0, 191}},
    {"diffuse tints the texel", kBlue, 0xFFFFFFFF, gfx9::Format::A8R8G8B8, 0, 0xFF804020, AlphaBlend, {128, 64, 32}},
    {"second stage multiplies alpha",
     kBlue,
     0xFFFF0000,
     gfx9::Format::A8R8G8B8,
     0x80FFFFFF,
     0x80FFFFFF,
     [](gfx9::Device* d) {
         AlphaBlend(d);
         Stage(d, 1, TOP::SelectArg2, TA::Texture, TA::Current, TOP::Modulate, TA::Texture, TA::Current);
     },
     {64, 0, 191}},
    {"alpha test rejects",
     kBlue,
     0x40FF0000,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         d->SetRenderState(RS::AlphaTestEnable, 1);
         d->SetRenderState(RS::AlphaFunc, static_cast<std::uint32_t>(gfx9::Cmp::Greater));
         d->SetRenderState(RS::AlphaRef, 128);
     },
     {0, 0, 255}},
    {"alpha test passes",
     kBlue,
     0xC8FF0000,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         d->SetRenderState(RS::AlphaTestEnable, 1);
         d->SetRenderState(RS::AlphaFunc, static_cast<std::uint32_t>(gfx9::Cmp::Greater));
         d->SetRenderState(RS::AlphaRef, 128);
     },
     {255, 0, 0}},
    // Lighting with no lights and black ambient blackens the sprite; the blend
    // factor then fades between it and the picture behind.
    {"tint mode",
     kBlue,
     0xFF00FF00,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         gfx9::Material material{};
         material.ambient = {1, 1, 1, 1};
         d->SetMaterial(&material);
         d->SetRenderState(RS::Lighting, 1);
         d->SetRenderState(RS::Ambient, 0xFF000000);
         d->SetRenderState(RS::AlphaBlendEnable, 1);
         d->SetRenderState(RS::BlendFactor, 0x40404040);
         d->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::InvBlendFactor));
         d->SetRenderState(RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::BlendFactor));
     },
     {0, 0, 64}},
    {"lighting with grey ambient",
     kBlue,
     0xFFFFFFFF,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         gfx9::Material material{};
         material.ambient = {1, 1, 1, 1};
         d->SetMaterial(&material);
         d->SetRenderState(RS::Lighting, 1);
         d->SetRenderState(RS::Ambient, 0xFF808080);
     },
     {128, 128, 128}},
    {"reverse subtract",
     0xFF808080,
     0xFF400020,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         d->SetRenderState(RS::AlphaBlendEnable, 1);
         d->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::One));
         d->SetRenderState(RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::One));
         d->SetRenderState(RS::BlendOp, static_cast<std::uint32_t>(gfx9::BlendOp::RevSubtract));
     },
     {64, 128, 96}},
    {"blend max",
     0xFF808080,
     0xFFFF0020,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         d->SetRenderState(RS::AlphaBlendEnable, 1);
         d->SetRenderState(RS::BlendOp, static_cast<std::uint32_t>(gfx9::BlendOp::Max));
     },
     {255, 128, 128}},
    {"alpha texture over diffuse",
     kBlue,
     0x80000000,
     gfx9::Format::A8,
     0,
     0xFFFF0000,
     [](gfx9::Device* d) {
         AlphaBlend(d);
         Stage(d, 0, TOP::SelectArg2, TA::Texture, TA::Diffuse, TOP::SelectArg1, TA::Texture, TA::Diffuse);
     },
     {128, 0, 127}},
    {"alpha texture reads black",
     kBlue,
     0xFF000000,
     gfx9::Format::A8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         Stage(d, 0, TOP::SelectArg1, TA::Texture, TA::Diffuse, TOP::SelectArg1, TA::Texture, TA::Diffuse);
     },
     {0, 0, 0}},
    {"opaque format ignores alpha", kBlue, 0x00FF0000, gfx9::Format::X8R8G8B8, 0, 0xFFFFFFFF, AlphaBlend, {255, 0, 0}},
    {"stage constant",
     kBlue,
     0xFFFF0000,
     gfx9::Format::A8R8G8B8,
     0,
     0xFFFFFFFF,
     [](gfx9::Device* d) {
         d->SetTextureStageState(0, TSS::Constant, 0xFF00FF00);
         Stage(d, 0, TOP::SelectArg1, TA::Constant, TA::Current, TOP::SelectArg1, TA::Constant, TA::Current);
     },
     {0, 255, 0}},
    {"add",
     kBlue,
     0xFF640000,
     gfx9::Format::A8R8G8B8,
     0,
     0xFF003200,
     [](gfx9::Device* d) {
         Stage(d, 0, TOP::Add, TA::Texture, TA::Diffuse, TOP::SelectArg1, TA::Texture, TA::Diffuse);
     },
     {100, 50, 0}},
    {"subtract",
     kBlue,
     0xFFC86400,
     gfx9::Format::A8R8G8B8,
     0,
     0xFF323200,
     [](gfx9::Device* d) {
         Stage(d, 0, TOP::Subtract, TA::Texture, TA::Diffuse, TOP::SelectArg1, TA::Texture, TA::Diffuse);
     },
     {150, 50, 0}},
    {"blend texture alpha",
     kBlue,
     0x40FF0000,
     gfx9::Format::A8R8G8B8,
     0,
     0xFF00FF00,
     [](gfx9::Device* d) {
         Stage(d, 0, TOP::BlendTextureAlpha, TA::Texture, TA::Diffuse, TOP::SelectArg2, TA::Texture, TA::Diffuse);
     },
     {64, 191, 0}},
};

class Gfx9PixelTest : public Gfx9Test, public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

TEST_P(Gfx9PixelTest, MatchesTheExpectedColour) {
    const PixelCase& c = kCases[std::get<0>(GetParam())];
    const bool intoTexture = std::get<1>(GetParam());
    constexpr std::uint32_t kSize = 8;
    ASSERT_NE(MakeDevice(kSize, kSize), nullptr);
    gfx9::Texture* target = intoTexture ? MakeRenderTexture(kSize, kSize) : nullptr;
    gfx9::Surface* targetSurface = nullptr;
    if (intoTexture) {
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->GetSurfaceLevel(0, &targetSurface), gfx9::Result::Ok);
        ASSERT_EQ(m_Device->SetRenderTarget(0, targetSurface), gfx9::Result::Ok);
    }
    gfx9::Texture* texture0 = MakeTexture(1, 1, {c.texel0}, c.format0);
    gfx9::Texture* texture1 = c.texel1 ? MakeSolidTexture(c.texel1) : nullptr;
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, c.clear, 1.0f, 0), gfx9::Result::Ok);
    UsePixelSpace(kSize, kSize);
    m_Device->SetTexture(0, texture0);
    m_Device->SetTexture(1, texture1);
    c.states(m_Device);
    DrawQuad(0, 0, kSize, kSize, c.diffuse);
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    const auto pixels = intoTexture ? ReadBack(targetSurface) : ReadBackBuffer();
    EXPECT_TRUE(PixelNear(pixels[0], c.expected)) << c.name << " (top left)";
    EXPECT_TRUE(PixelNear(pixels[kSize * kSize - 1], c.expected)) << c.name << " (bottom right)";
    if (!intoTexture) {
        EXPECT_EQ(m_Device->Present(nullptr, nullptr, nullptr, nullptr), gfx9::Result::Ok);
    }
    m_Device->SetTexture(0, nullptr);
    m_Device->SetTexture(1, nullptr);
    if (texture1) texture1->Release();
    texture0->Release();
    if (targetSurface) targetSurface->Release();
    if (target) target->Release();
}

INSTANTIATE_TEST_SUITE_P(Cases, Gfx9PixelTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kCases)), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = kCases[std::get<0>(info.param)].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name + (std::get<1>(info.param) ? "_RenderTexture" : "_BackBuffer");
                         });

// A render texture is drawn into, then drawn as a texture into the back buffer.
TEST_F(Gfx9PixelTest, RenderTextureFeedsALaterDraw) {
    ASSERT_NE(MakeDevice(16, 16), nullptr);
    gfx9::Texture* target = MakeRenderTexture(4, 4);
    gfx9::Surface* surface = nullptr;
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->GetRenderTarget(0, &back), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, surface), gfx9::Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF336699, 1.0f, 0);
    ASSERT_EQ(m_Device->SetRenderTarget(0, back), gfx9::Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
    UsePixelSpace(16, 16);
    m_Device->SetTexture(0, target);
    DrawQuad(0, 0, 8, 8, 0xFFFFFFFF);
    m_Device->SetTexture(0, nullptr);
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    const auto pixels = ReadBackBuffer();
    EXPECT_TRUE(PixelNear(pixels[0], {0x33, 0x66, 0x99}));
    EXPECT_TRUE(PixelNear(pixels[7 * 16 + 7], {0x33, 0x66, 0x99}));
    EXPECT_TRUE(PixelNear(pixels[8 * 16 + 8], {0, 0, 0}));
    back->Release();
    surface->Release();
    target->Release();
}

}  // namespace
}  // namespace gfx9test
