// Block-compressed textures drawn 1:1 and read back against a CPU decode of
// the same blocks.

#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <array>
#include <cstring>

namespace gfx9test {
namespace {

using gfx9::TA;
using gfx9::TOP;
using gfx9::TSS;

std::uint32_t Expand565(std::uint16_t c, std::array<int, 3>& rgb) {
    const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    rgb = {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
    return 0;
}

// Colours of a colour block; fourColours forces the opaque four-colour mode.
void DecodeColourBlock(const std::uint8_t* block, bool fourColours, std::uint32_t out[16]) {
    std::uint16_t c0, c1;
    std::memcpy(&c0, block, 2);
    std::memcpy(&c1, block + 2, 2);
    std::array<int, 3> a, b;
    Expand565(c0, a);
    Expand565(c1, b);
    std::array<std::array<int, 4>, 4> palette{};
    palette[0] = {a[0], a[1], a[2], 255};
    palette[1] = {b[0], b[1], b[2], 255};
    if (fourColours || c0 > c1) {
        for (int i = 0; i < 3; ++i) {
            palette[2][i] = (2 * a[i] + b[i]) / 3;
            palette[3][i] = (a[i] + 2 * b[i]) / 3;
        }
        palette[2][3] = palette[3][3] = 255;
    } else {
        for (int i = 0; i < 3; ++i) palette[2][i] = (a[i] + b[i]) / 2;
        palette[2][3] = 255;
        palette[3] = {0, 0, 0, 0};
    }
    std::uint32_t indices;
    std::memcpy(&indices, block + 4, 4);
    for (int t = 0; t < 16; ++t) {
        const auto& p = palette[(indices >> (2 * t)) & 3];
        out[t] = (static_cast<std::uint32_t>(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
    }
}

void DecodeBlock(gfx9::Format format, const std::uint8_t* block, std::uint32_t out[16]) {
    if (format == gfx9::Format::DXT1) return DecodeColourBlock(block, false, out);
    DecodeColourBlock(block + 8, true, out);
    std::uint8_t alpha[16];
    if (format == gfx9::Format::DXT3) {
        for (int t = 0; t < 16; ++t) alpha[t] = static_cast<std::uint8_t>(((block[t / 2] >> ((t % 2) * 4)) & 15) * 17);
    } else {
        const int a0 = block[0], a1 = block[1];
        int palette[8] = {a0, a1};
        if (a0 > a1) {
            for (int i = 1; i < 7; ++i) palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
        } else {
            for (int i = 1; i < 5; ++i) palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
            palette[6] = 0;
            palette[7] = 255;
        }
        std::uint64_t bits = 0;
        for (int i = 0; i < 6; ++i) bits |= std::uint64_t{block[2 + i]} << (8 * i);
        for (int t = 0; t < 16; ++t) alpha[t] = static_cast<std::uint8_t>(palette[(bits >> (3 * t)) & 7]);
    }
    for (int t = 0; t < 16; ++t) out[t] = (out[t] & 0x00FFFFFF) | (std::uint32_t{alpha[t]} << 24);
}

bool NearArgb(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

class Gfx9CompressedTest : public Gfx9Test, public ::testing::WithParamInterface<gfx9::Format> {};

TEST_P(Gfx9CompressedTest, DrawsAsTheCpuDecodes) {
    const gfx9::Format format = GetParam();
    constexpr std::uint32_t kSize = 16;  // 4x4 blocks
    const std::uint32_t blockBytes = format == gfx9::Format::DXT1 ? 8 : 16;
    std::vector<std::uint8_t> blocks(16 * blockBytes);
    std::uint32_t seed = 12345;
    for (auto& b : blocks) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    if (format == gfx9::Format::DXT1) {
        // Half the blocks in the three-colour mode (c0 <= c1), with transparent texels.
        for (std::uint32_t i = 0; i < 16; i += 2) std::swap(blocks[i * 8 + 1], blocks[i * 8 + 3]);
    }
    ASSERT_NE(MakeDevice(kSize, kSize), nullptr);
    gfx9::Texture* texture = nullptr;
    ASSERT_EQ(m_Device->CreateTexture(kSize, kSize, 1, 0, format, gfx9::Pool::Managed, &texture), gfx9::Result::Ok);
    gfx9::LockedRect locked;
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), gfx9::Result::Ok);
    EXPECT_EQ(static_cast<std::uint32_t>(locked.pitch), 4 * blockBytes) << "a row of blocks";
    for (int row = 0; row < 4; ++row)
        std::memcpy(static_cast<std::uint8_t*>(locked.bits) + row * locked.pitch, &blocks[row * 4 * blockBytes],
                    4 * blockBytes);
    ASSERT_EQ(texture->UnlockRect(0), gfx9::Result::Ok);

    gfx9::Texture* target = MakeRenderTexture(kSize, kSize);
    gfx9::Surface* surface = nullptr;
    ASSERT_EQ(target->GetSurfaceLevel(0, &surface), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, surface), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->BeginScene(), gfx9::Result::Ok);
    UsePixelSpace(kSize, kSize, true);
    m_Device->SetTexture(0, texture);
    m_Device->SetTextureStageState(0, TSS::ColorOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    m_Device->SetTextureStageState(0, TSS::AlphaOp, static_cast<std::uint32_t>(TOP::SelectArg1));
    DrawQuad(0, 0, kSize, kSize, 0xFFFFFFFF);
    m_Device->SetTexture(0, nullptr);
    ASSERT_EQ(m_Device->EndScene(), gfx9::Result::Ok);
    const auto pixels = ReadBack(surface);
    int mismatches = 0;
    for (std::uint32_t block = 0; block < 16; ++block) {
        std::uint32_t decoded[16];
        DecodeBlock(format, &blocks[block * blockBytes], decoded);
        for (std::uint32_t t = 0; t < 16; ++t) {
            const std::uint32_t x = (block % 4) * 4 + t % 4, y = (block / 4) * 4 + t / 4;
            const std::uint32_t actual = pixels[y * kSize + x];
            // Transparent texels of the three-colour mode: only the alpha is defined.
            const bool transparent = (decoded[t] >> 24) == 0 && format == gfx9::Format::DXT1;
            const bool same = transparent ? (actual >> 24) == 0 : NearArgb(actual, decoded[t], 4);
            if (!same && ++mismatches <= 5)
                ADD_FAILURE() << std::hex << "texel " << x << "," << y << ": 0x" << actual << " decoded 0x"
                              << decoded[t];
        }
    }
    EXPECT_EQ(mismatches, 0);
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), gfx9::Result::Ok);
    ASSERT_EQ(m_Device->SetRenderTarget(0, back), gfx9::Result::Ok);
    back->Release();
    surface->Release();
    target->Release();
    texture->Release();
}

INSTANTIATE_TEST_SUITE_P(Formats, Gfx9CompressedTest,
                         ::testing::Values(gfx9::Format::DXT1, gfx9::Format::DXT3, gfx9::Format::DXT5),
                         [](const auto& info) {
                             return info.param == gfx9::Format::DXT1   ? "DXT1"
                                    : info.param == gfx9::Format::DXT3 ? "DXT3"
                                                                       : "DXT5";
                         });

}  // namespace
}  // namespace gfx9test
