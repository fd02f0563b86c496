// Indexed draws with 16- and 32-bit indices and a base vertex, two
// texture-coordinate sets chosen per stage, and mip levels.

#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <cstring>

namespace gfx9test {
namespace {

using gfx9::Result;
using gfx9::TA;
using gfx9::TOP;
using gfx9::TSS;

class Gfx9GeometryTest : public Gfx9Test, public ::testing::WithParamInterface<gfx9::Format> {};

TEST_P(Gfx9GeometryTest, IndexedQuadsWithABaseVertex) {
    const gfx9::Format format = GetParam();
    const std::uint32_t size = format == gfx9::Format::Index32 ? 4 : 2;
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    // Two quads: red over the left half, green over the right half.
    const SpriteVertex vertices[8] = {{0, 0, 0, 0xFFFF0000, 0, 0}, {4, 0, 0, 0xFFFF0000, 0, 0},
                                      {4, 8, 0, 0xFFFF0000, 0, 0}, {0, 8, 0, 0xFFFF0000, 0, 0},
                                      {4, 0, 0, 0xFF00FF00, 0, 0}, {8, 0, 0, 0xFF00FF00, 0, 0},
                                      {8, 8, 0, 0xFF00FF00, 0, 0}, {4, 8, 0, 0xFF00FF00, 0, 0}};
    gfx9::VertexBuffer* vb = nullptr;
    ASSERT_EQ(m_Device->CreateVertexBuffer(sizeof(vertices), 0, kSpriteFvf, gfx9::Pool::Managed, &vb), Result::Ok);
    void* bits = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &bits, 0), Result::Ok);
    std::memcpy(bits, vertices, sizeof(vertices));
    ASSERT_EQ(vb->Unlock(), Result::Ok);
    gfx9::IndexBuffer* ib = nullptr;
    ASSERT_EQ(m_Device->CreateIndexBuffer(6 * size, 0, format, gfx9::Pool::Managed, &ib), Result::Ok);
    const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(ib->Lock(0, 0, &bits, 0), Result::Ok);
    for (int i = 0; i < 6; ++i) {
        if (size == 4) {
            std::memcpy(static_cast<std::uint8_t*>(bits) + i * 4, &quad[i], 4);
        } else {
            const auto v = static_cast<std::uint16_t>(quad[i]);
            std::memcpy(static_cast<std::uint8_t*>(bits) + i * 2, &v, 2);
        }
    }
    ASSERT_EQ(ib->Unlock(), Result::Ok);
    ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
    UsePixelSpace(8, 8);
    m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    m_Device->SetTextureStageState(0, TSS::ColorArg1, static_cast<std::uint32_t>(TA::Diffuse));
    ASSERT_EQ(m_Device->SetFVF(kSpriteFvf), Result::Ok);
    ASSERT_EQ(m_Device->SetStreamSource(0, vb, 0, sizeof(SpriteVertex)), Result::Ok);
    ASSERT_EQ(m_Device->SetIndices(ib), Result::Ok);
    EXPECT_EQ(m_Device->DrawIndexedPrimitive(gfx9::PrimitiveType::TriangleList, 0, 0, 4, 0, 2), Result::Ok);
    EXPECT_EQ(m_Device->DrawIndexedPrimitive(gfx9::PrimitiveType::TriangleList, 4, 0, 4, 0, 2), Result::Ok);
    ASSERT_EQ(m_Device->EndScene(), Result::Ok);
    const auto pixels = ReadBackBuffer();
    EXPECT_TRUE(PixelNear(pixels[2 * 8 + 1], {255, 0, 0}));
    EXPECT_TRUE(PixelNear(pixels[7 * 8 + 3], {255, 0, 0}));
    EXPECT_TRUE(PixelNear(pixels[2 * 8 + 4], {0, 255, 0}));
    EXPECT_TRUE(PixelNear(pixels[7 * 8 + 7], {0, 255, 0}));
    // A stream offset moves the vertices the same way as the base vertex.
    ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
    m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(m_Device->SetStreamSource(0, vb, 4 * sizeof(SpriteVertex), sizeof(SpriteVertex)), Result::Ok);
    EXPECT_EQ(m_Device->DrawIndexedPrimitive(gfx9::PrimitiveType::TriangleList, 0, 0, 4, 0, 2), Result::Ok);
    EXPECT_EQ(m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 2, 1), Result::InvalidCall)
        << "the offset leaves four vertices";
    ASSERT_EQ(m_Device->EndScene(), Result::Ok);
    const auto shifted = ReadBackBuffer();
    EXPECT_TRUE(PixelNear(shifted[2 * 8 + 1], {0, 0, 0}));
    EXPECT_TRUE(PixelNear(shifted[2 * 8 + 5], {0, 255, 0}));
    m_Device->SetIndices(nullptr);
    m_Device->SetStreamSource(0, nullptr, 0, 0);
    ib->Release();
    vb->Release();
}

INSTANTIATE_TEST_SUITE_P(IndexSizes, Gfx9GeometryTest, ::testing::Values(gfx9::Format::Index16, gfx9::Format::Index32),
                         [](const auto& info) { return info.param == gfx9::Format::Index16 ? "Index16" : "Index32"; });

// Stage 1 reads the second coordinate set: a 2x1 texture (red, green) is
// sampled at u = 0.25 by stage 0 and at u = 0.75 by stage 1, and the stages add.
TEST_F(Gfx9GeometryTest, StagesChooseTheirCoordinateSet) {
    struct Vertex {
        float x, y, z;
        std::uint32_t diffuse;
        float u0, v0, u1, v1;
    };
    constexpr std::uint32_t fvf = gfx9::FVF::XYZ | gfx9::FVF::Diffuse | gfx9::FVF::Tex2;
    ASSERT_NE(MakeDevice(4, 4), nullptr);
    gfx9::Texture* texture = MakeTexture(2, 1, {0xFFFF0000, 0xFF00FF00});
    const Vertex vertices[6] = {
        {0, 0, 0, 0xFFFFFFFF, 0.25f, 0.5f, 0.75f, 0.5f}, {4, 0, 0, 0xFFFFFFFF, 0.25f, 0.5f, 0.75f, 0.5f},
        {4, 4, 0, 0xFFFFFFFF, 0.25f, 0.5f, 0.75f, 0.5f}, {0, 0, 0, 0xFFFFFFFF, 0.25f, 0.5f, 0.75f, 0.5f},
        {4, 4, 0, 0xFFFFFFFF, 0.25f, 0.5f, 0.75f, 0.5f}, {0, 4, 0, 0xFFFFFFFF, 0.25f, 0.5f, 0.75f, 0.5f}};
    gfx9::VertexBuffer* vb = nullptr;
    ASSERT_EQ(m_Device->CreateVertexBuffer(sizeof(vertices), 0, fvf, gfx9::Pool::Managed, &vb), Result::Ok);
    void* bits = nullptr;
    ASSERT_EQ(vb->Lock(0, 0, &bits, 0), Result::Ok);
    std::memcpy(bits, vertices, sizeof(vertices));
    ASSERT_EQ(vb->Unlock(), Result::Ok);
    for (std::uint32_t set : {0u, 1u}) {
        ASSERT_EQ(m_Device->BeginScene(), Result::Ok);
        UsePixelSpace(4, 4);
        m_Device->SetTexture(0, texture);
        m_Device->SetTexture(1, texture);
        m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
        m_Device->SetTextureStageState(1, TSS::ColorOp, static_cast<std::uint32_t>(TOP::Add));
        m_Device->SetTextureStageState(1, TSS::AlphaOp, static_cast<std::uint32_t>(TOP::SelectArg2));
        m_Device->SetTextureStageState(1, TSS::TexCoordIndex, set);
        ASSERT_EQ(m_Device->SetFVF(fvf), Result::Ok);
        ASSERT_EQ(m_Device->SetStreamSource(0, vb, 0, sizeof(Vertex)), Result::Ok);
        ASSERT_EQ(m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 2), Result::Ok);
        ASSERT_EQ(m_Device->EndScene(), Result::Ok);
        // Set 0 on both stages: red + red; set 1 on stage 1: red + green.
        EXPECT_TRUE(PixelNear(ReadBackBuffer()[5], set ? Rgb{255, 255, 0} : Rgb{255, 0, 0})) << "set " << set;
    }
    m_Device->SetTexture(0, nullptr);
    m_Device->SetTexture(1, nullptr);
    m_Device->SetStreamSource(0, nullptr, 0, 0);
    vb->Release();
    texture->Release();
}

// A full chain: minifying picks the lower levels, filled by the caller or
// generated from the top level.
TEST_F(Gfx9GeometryTest, MipLevelsServeMinification) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    gfx9::Texture* texture = nullptr;
    ASSERT_EQ(m_Device->CreateTexture(8, 8, 0, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &texture), Result::Ok);
    ASSERT_EQ(texture->GetLevelCount(), 4u);
    const std::uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    for (std::uint32_t level = 0; level < 4; ++level) {
        gfx9::SurfaceDesc desc;
        ASSERT_EQ(texture->GetLevelDesc(level, &desc), Result::Ok);
        EXPECT_EQ(desc.width, 8u >> level);
        gfx9::LockedRect locked;
        ASSERT_EQ(texture->LockRect(level, &locked, nullptr, 0), Result::Ok);
        for (std::uint32_t y = 0; y < desc.height; ++y)
            for (std::uint32_t x = 0; x < desc.width; ++x)
                static_cast<std::uint32_t*>(locked.bits)[y * (locked.pitch / 4) + x] = colours[level];
        ASSERT_EQ(texture->UnlockRect(level), Result::Ok);
    }
    auto drawSmall = [&]() {
        EXPECT_EQ(m_Device->BeginScene(), Result::Ok);
        m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0xFF000000, 1.0f, 0);
        UsePixelSpace(8, 8, true);
        m_Device->SetTexture(0, texture);
        m_Device->SetSamplerState(0, gfx9::SAMP::MipFilter, static_cast<std::uint32_t>(gfx9::TextureFilter::Point));
        DrawQuad(0, 0, 2, 2, 0xFFFFFFFF);  // 8x8 texels on 2x2 pixels: level 2
        m_Device->SetTexture(0, nullptr);
        EXPECT_EQ(m_Device->EndScene(), Result::Ok);
        return ReadBackBuffer()[0];
    };
    EXPECT_TRUE(PixelNear(drawSmall(), {0, 0, 255}));
    texture->GenerateMipSubLevels();
    EXPECT_TRUE(PixelNear(drawSmall(), {255, 0, 0})) << "generated levels repeat the top level";
    texture->Release();
}

}  // namespace
}  // namespace gfx9test
