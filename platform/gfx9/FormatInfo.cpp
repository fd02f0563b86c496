#include "platform/gfx9/FormatInfo.h"

namespace plat::gfx9 {

bool IsTextureFormat(Format f) {
    return f == Format::A8R8G8B8 || f == Format::X8R8G8B8 || f == Format::A8 || IsCompressedFormat(f);
}

bool IsCompressedFormat(Format f) { return f == Format::DXT1 || f == Format::DXT3 || f == Format::DXT5; }

bool IsRenderTargetFormat(Format f) { return f == Format::A8R8G8B8 || f == Format::X8R8G8B8; }

std::uint32_t BlockBytes(Format f) { return f == Format::DXT1 ? 8 : 16; }

std::uint32_t PixelBytes(Format f) { return f == Format::A8 ? 1 : 4; }

std::uint32_t RowPitch(Format f, std::uint32_t width) {
    if (IsCompressedFormat(f)) return ((width + 3) / 4) * BlockBytes(f);
    return width * PixelBytes(f);
}

std::uint32_t RowCount(Format f, std::uint32_t height) { return IsCompressedFormat(f) ? (height + 3) / 4 : height; }

std::uint32_t LevelBytes(Format f, std::uint32_t width, std::uint32_t height) {
    return RowPitch(f, width) * RowCount(f, height);
}

std::uint32_t FvfStride(std::uint32_t fvf) {
    if (fvf & ~(FVF::XYZ | FVF::Normal | FVF::Diffuse | FVF::Specular | FVF::TexCountMask)) return 0;
    const std::uint32_t sets = (fvf & FVF::TexCountMask) >> FVF::TexCountShift;
    if (!(fvf & FVF::XYZ) || sets > FVF::MaxTexSets) return 0;
    std::uint32_t stride = 12;
    if (fvf & FVF::Normal) stride += 12;
    if (fvf & FVF::Diffuse) stride += 4;
    if (fvf & FVF::Specular) stride += 4;
    return stride + sets * 8;
}

}  // namespace plat::gfx9
