#pragma once
// 32-bit picture sources for texture upload: any picture the kernel's image
// decoder reads, or a 1-bit BMP hit mask; the JPEG probes and loader; the
// 1-bit BMP probe the image resources use.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxStream;

class Image32BitLoader {
public:
    virtual ~Image32BitLoader() = default;
    // First texel of row y, also remembered as the current row; null past
    // the picture.
    virtual uint32_t* GetRow(int y) = 0;

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

protected:
    uint32_t* m_Row = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint32_t> m_Texels;
};

class Image32BitStbLoader : public Image32BitLoader {
public:
    uint32_t* GetRow(int y) override;
    // Texels R, G, B, A in memory order (B, G, R, A with swap).
    bool Load(CGfxStream& stream, bool swapRedBlue);

private:
    uint32_t* m_Data = nullptr;
};

class Image32BitHitmapLoader : public Image32BitLoader {
public:
    uint32_t* GetRow(int y) override;
    // A set bit becomes 0xFFFFFFFF, a clear one 0xFF000000; swap is ignored.
    bool Load(CGfxStream& stream, bool swapRedBlue);
};

std::shared_ptr<Image32BitLoader> CreateImageLoader(const std::shared_ptr<CGfxStream>& stream, bool swapRedBlue);
std::shared_ptr<Image32BitLoader> CreateImageLoader(const std::string& name, bool swapRedBlue);

// 1-bit BMP hit masks: header checks of the probe, and the expansion to
// 32-bit texels (width x |height| words, rows top down). Sides are bounded
// and the pixel bytes must all be there.
bool ProbeBmpSize(CGfxStream& stream, uint32_t& width, uint32_t& height);
bool ExpandHitMask(const uint8_t* file, size_t size, int& width, int& height, std::vector<uint32_t>& texels);

bool ProbeJpegSize(CGfxStream& stream, uint32_t& width, uint32_t& height);
// DDS files the texture readers take (DXT1/3/5, 32-bit ARGB); reads 128
// bytes and puts the stream back.
bool ProbeDdsSize(CGfxStream& stream, uint32_t& width, uint32_t& height);
bool ProbeJpegInfo(CGfxStream& stream, uint32_t& width, uint32_t& height, uint32_t& channels);
// Replaces pixels by width x height x channels bytes of the decoded JPEG.
bool LoadJpeg(CGfxStream& stream, uint32_t& width, uint32_t& height, uint32_t& channels, std::vector<uint8_t>& pixels);

}  // namespace zk
