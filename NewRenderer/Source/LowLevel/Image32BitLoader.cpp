// Picture sources for upload, and the probes over whole pictures.

#include "NewRenderer/Source/LowLevel/Image32BitLoader.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileBytes.h"
#include "ZarnelKernel/Source/Utilities/Image/HitMaskFormat.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include <cstdlib>
#include <cstring>

namespace zk {

using namespace texturefile;

namespace {

// The whole stream from its start: its memory copy, or read into bytes.
const uint8_t* WholeStream(CGfxStream& stream, std::vector<uint8_t>& bytes, size_t& size) {
    size = stream.GetSize();
    if (const uint8_t* data = stream.GetData()) return data;
    if (!stream.ReadAll(bytes)) return nullptr;
    return bytes.data();
}

}  // namespace

bool ProbeBmpSize(CGfxStream& stream, uint32_t& width, uint32_t& height) {
    const uint32_t start = stream.Tell();
    uint8_t bytes[kHitMaskHeaderSize];
    const bool read = stream.Read(bytes, kHitMaskHeaderSize) == kHitMaskHeaderSize;
    stream.Seek(start);
    SHitMaskHeader header;
    if (!read || ParseHitMaskHeader(bytes, kHitMaskHeaderSize, header) != EHitMaskStatus::Ok) return false;
    width = uint32_t(header.width);
    height = uint32_t(header.height);
    return true;
}

bool ExpandHitMask(const uint8_t* file, size_t size, int& width, int& height, std::vector<uint32_t>& texels) {
    SHitMaskHeader header;
    if (ParseHitMaskHeader(file, size, header) != EHitMaskStatus::Ok ||
        CheckHitMaskExtent(header, size) != EHitMaskStatus::Ok)
        return false;
    uint32_t clear = 0xFF000000, set = 0xFFFFFFFF;
    if (header.invert) std::swap(clear, set);
    std::vector<uint32_t> result(size_t(header.width) * size_t(header.height));
    for (int64_t y = 0; y < header.height; ++y) {
        const uint8_t* row = file + HitMaskRowOffset(header, y);
        uint32_t* out = result.data() + size_t(y) * size_t(header.width);
        for (int32_t x = 0; x < header.width; ++x) out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? set : clear;
    }
    width = header.width;
    height = int(header.height);
    texels = std::move(result);
    return true;
}

uint32_t* Image32BitStbLoader::GetRow(int y) {
    if (!m_Data || y < 0 || y >= m_Height) return nullptr;
    m_Row = m_Data + size_t(y) * size_t(m_Width);
    return m_Row;
}

bool Image32BitStbLoader::Load(CGfxStream& stream, bool swapRedBlue) {
    if (m_Data || !stream.IsOpen()) return false;
    const uint8_t* data = stream.GetData();
    if (!data) return false;
    Util::ImageInfo info;
    Util::ImageVectorOutputBuffer<uint32_t> pixels;
    if (!Util::DecodeImage(data, stream.GetSize(), pixels, info, 4)) return false;
    const size_t count = size_t(std::max(info.width, 0)) * size_t(std::max(info.height, 0));
    if (pixels.Elements().size() < count) return false;
    m_Texels = pixels.TakeElements();
    m_Texels.resize(count);
    m_Width = info.width;
    m_Height = info.height;
    if (swapRedBlue && count) Util::SwapRedBlue(m_Texels.data(), m_Width, m_Height, 4);
    m_Data = count ? m_Texels.data() : nullptr;
    m_Row = m_Data;
    return true;
}

uint32_t* Image32BitHitmapLoader::GetRow(int y) {
    if (m_Texels.empty() || y < 0 || y >= m_Height) return nullptr;
    m_Row = m_Texels.data() + size_t(y) * size_t(m_Width);
    return m_Row;
}

bool Image32BitHitmapLoader::Load(CGfxStream& stream, bool) {
    std::vector<uint8_t> copy;
    size_t size = 0;
    const uint8_t* bytes = WholeStream(stream, copy, size);
    if (!bytes) return false;
    if (!ExpandHitMask(bytes, size, m_Width, m_Height, m_Texels)) return false;
    m_Row = m_Texels.data();
    return true;
}

std::shared_ptr<Image32BitLoader> CreateImageLoader(const std::shared_ptr<CGfxStream>& stream, bool swapRedBlue) {
    if (!stream || !stream->IsOpen()) return nullptr;
    auto stb = std::make_shared<Image32BitStbLoader>();
    if (stb->Load(*stream, swapRedBlue)) return stb;
    stream->Seek(0);
    auto hitmap = std::make_shared<Image32BitHitmapLoader>();
    if (hitmap->Load(*stream, swapRedBlue)) return hitmap;
    return nullptr;
}

std::shared_ptr<Image32BitLoader> CreateImageLoader(const std::string& name, bool swapRedBlue) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, true) : nullptr;
    return stream ? CreateImageLoader(stream, swapRedBlue) : nullptr;
}

bool ProbeJpegInfo(CGfxStream& stream, uint32_t& width, uint32_t& height, uint32_t& channels) {
    if (!stream.IsOpen()) return false;
    const uint32_t start = stream.Tell();
    std::vector<uint8_t> copy;
    size_t size = 0;
    const uint8_t* bytes = WholeStream(stream, copy, size);
    stream.Seek(start);
    Util::ImageInfo info;
    if (!bytes || !Util::ReadImageInfo(bytes, size, info) || info.format != Util::ImageFormatJpeg) return false;
    width = uint32_t(info.width);
    height = uint32_t(info.height);
    channels = uint32_t(info.components);
    return true;
}

bool ProbeDdsSize(CGfxStream& stream, uint32_t& width, uint32_t& height) {
    const uint32_t start = stream.Tell();
    uint8_t header[128];
    const bool read = stream.Read(header, 128) == 128;
    stream.Seek(start);
    const uint32_t pixelFlags = read ? Le32(header + 80) : 0;
    if (!read || Le32(header) != 0x20534444 || Le32(header + 4) != 124 || (pixelFlags != 4 && pixelFlags != 0x41))
        return false;
    height = Le32(header + 12);
    width = Le32(header + 16);
    return width && height;
}

bool ProbeJpegSize(CGfxStream& stream, uint32_t& width, uint32_t& height) {
    uint32_t channels = 0;
    return ProbeJpegInfo(stream, width, height, channels);
}

bool LoadJpeg(CGfxStream& stream, uint32_t& width, uint32_t& height, uint32_t& channels, std::vector<uint8_t>& pixels) {
    uint32_t w = 0, h = 0, c = 0;
    if (!ProbeJpegInfo(stream, w, h, c) || !stream.GetData()) return false;
    std::vector<uint8_t> decoded(size_t(w) * h * c);
    Util::ImageInfo info;
    if (!Util::DecodeImage(stream.GetData(), stream.GetSize(), decoded.data(), decoded.size(), info, int(c)))
        return false;
    width = w;
    height = h;
    channels = c;
    pixels = std::move(decoded);
    return true;
}

}  // namespace zk
