#pragma once
// Engine state values to device values. Each table answers false for a value
// outside it, so that a setter can keep the value without sending garbage to
// the device.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"
#include "platform/gfx9/Types.h"

#include <cstdint>

namespace zk::d3d9 {

namespace gfx9 = plat::gfx9;

template <class T, int N>
bool MapValue(const T (&table)[N], int value, T& out) {
    if (value < 0 || value >= N) return false;
    out = table[value];
    return true;
}

inline constexpr gfx9::Blend kBlendFactors[] = {
    gfx9::Blend::Zero,      gfx9::Blend::One,          gfx9::Blend::SrcColor,    gfx9::Blend::InvSrcColor,
    gfx9::Blend::SrcAlpha,  gfx9::Blend::InvSrcAlpha,  gfx9::Blend::DestAlpha,   gfx9::Blend::InvDestAlpha,
    gfx9::Blend::DestColor, gfx9::Blend::InvDestColor, gfx9::Blend::BlendFactor, gfx9::Blend::InvBlendFactor};
inline constexpr gfx9::BlendOp kBlendOps[] = {gfx9::BlendOp::Add, gfx9::BlendOp::Subtract, gfx9::BlendOp::RevSubtract,
                                              gfx9::BlendOp::Min, gfx9::BlendOp::Max};
inline constexpr gfx9::TextureAddress kWrapModes[] = {gfx9::TextureAddress::Wrap, gfx9::TextureAddress::Clamp};
inline constexpr gfx9::TextureFilter kFilters[] = {gfx9::TextureFilter::Point, gfx9::TextureFilter::Point,
                                                   gfx9::TextureFilter::Linear};
inline constexpr gfx9::Cmp kCompareFunctions[] = {gfx9::Cmp::Never,        gfx9::Cmp::Less,    gfx9::Cmp::Equal,
                                                  gfx9::Cmp::LessEqual,    gfx9::Cmp::Greater, gfx9::Cmp::NotEqual,
                                                  gfx9::Cmp::GreaterEqual, gfx9::Cmp::Always};
inline constexpr gfx9::Cull kCullModes[] = {gfx9::Cull::CW, gfx9::Cull::CCW, gfx9::Cull::None};
inline constexpr gfx9::Fill kFillModes[] = {gfx9::Fill::Point, gfx9::Fill::Wireframe, gfx9::Fill::Solid};
inline constexpr gfx9::TOP kColorOps[] = {gfx9::TOP::Modulate,   gfx9::TOP::Add,        gfx9::TOP::Subtract,
                                          gfx9::TOP::SelectArg1, gfx9::TOP::SelectArg2, gfx9::TOP::BlendTextureAlpha};
inline constexpr gfx9::TOP kAlphaOps[] = {gfx9::TOP::Modulate, gfx9::TOP::Add, gfx9::TOP::Subtract,
                                          gfx9::TOP::SelectArg1, gfx9::TOP::SelectArg2};
inline constexpr gfx9::TA kStageArguments[] = {gfx9::TA::Current, gfx9::TA::Texture, gfx9::TA::Constant,
                                               gfx9::TA::Diffuse, gfx9::TA::Texture, gfx9::TA::Texture,
                                               gfx9::TA::Texture, gfx9::TA::Texture};

template <class E>
constexpr std::uint32_t Raw(E value) {
    return static_cast<std::uint32_t>(value);
}

// Each channel times 255, truncated toward zero; alpha in the top byte.
inline gfx9::Color PackColor(const color& value) {
    auto channel = [](float c) -> std::uint32_t {
        const float scaled = c * 255.0f;
        if (!(scaled > 0.0f)) return 0;
        return scaled >= 255.0f ? 255u : static_cast<std::uint32_t>(scaled);
    };
    return gfx9::ColorArgb(channel(value.a), channel(value.r), channel(value.g), channel(value.b));
}

inline gfx9::Matrix ToDeviceMatrix(const matrix4& matrix) {
    gfx9::Matrix out;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) out.m[row][column] = matrix.m[row * 4 + column];
    return out;
}

}  // namespace zk::d3d9
