#pragma once
// A decoded BPG picture: the container is read by our own reader, the HEVC
// planes (colour, and alpha when present) are decoded by libde265, and rows
// come out as 8-bit RGB or RGBA.

#include "ZarnelKernel/Source/Utilities/Image/BpgHeader.h"

#include <cstdint>
#include <vector>

namespace ZK_NS {
namespace Internal {

class BpgPicture {
public:
    // Decodes the first picture of a whole BPG file. False for a damaged
    // container or picture, and for kinds this decoder does not convert
    // (a CMYK fourth plane).
    bool Decode(const uint8_t* data, size_t size);

    int Width() const { return static_cast<int>(m_File.start.width); }
    int Height() const { return static_cast<int>(m_File.start.height); }
    bool HasAlpha() const { return m_File.start.HasAlphaPlane(); }

    // Writes row y (0 is the top) as `components` bytes per pixel: 3 (RGB) or
    // 4 (RGBA; opaque when the picture has no alpha plane).
    void GetRow(int y, int components, uint8_t* row) const;

    struct Plane {
        int width = 0;
        int height = 0;
        std::vector<uint16_t> samples;
        uint16_t At(int x, int y) const { return samples[static_cast<size_t>(y) * width + x]; }
    };

private:
    BpgFile m_File;
    int m_ShiftX = 0;  // chroma subsampling as shifts
    int m_ShiftY = 0;
    Plane m_Planes[3];
    Plane m_Alpha;
};

}  // namespace Internal
}  // namespace ZK_NS
