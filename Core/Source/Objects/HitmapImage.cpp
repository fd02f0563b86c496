// Reading and writing the mask file, and the per-row counts of set pixels.
// Sizes from the file are checked against the file before anything is
// allocated for them, and refusals leave the mask empty.

#include "Core/Source/Objects/HitmapImage.h"

#include "Core/Source/ImageLoaders/ImageData.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Image/HitMaskFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <bit>
#include <cstring>

namespace zk {

namespace {

const char* const kLoadFunction = "zk::CHitmapImage::LoadHitmap";

bool Refuse(EHitMaskStatus status, std::string* error) {
    const char* text = HitMaskStatusText(status);
    LogError(__FILE__, __LINE__, kLoadFunction, 1, "\"%s\"", text);
    if (error) *error = text;
    return false;
}

// Bytes of each row that may hold pixels: the first (width mod 32) pixels of
// the last word when the width is not a whole number of words.
std::vector<uint8_t> RowMask(int64_t width, int64_t stride) {
    std::vector<uint8_t> mask(size_t(stride), 0xFF);
    const int tail = int(width % 32);
    if (tail != 0) {
        const uint32_t kept = ~uint32_t(0) << (32 - tail);
        for (int i = 0; i < 4; ++i) mask[size_t(stride) - 4 + size_t(i)] = uint8_t(kept >> (24 - 8 * i));
    }
    return mask;
}

}  // namespace

CHitmapImage::CHitmapImage(const std::shared_ptr<SImageData>& image, int factor, int kind) {
    if (kind == 0)
        ConvertToHitmapDilated(image, factor, 50);
    else if (kind == 1)
        ConvertToHitmapPrecise(image, factor, 128);
}

CHitmapImage::CHitmapImage(const std::shared_ptr<IStreamReader>& reader, std::string* error) {
    LoadHitmap(reader, error);
}

CHitmapImage::~CHitmapImage() = default;

int CHitmapImage::GetWidth() const { return m_Loaded && m_Header ? m_Header->width : 0; }

int CHitmapImage::GetHeight() const { return m_Loaded && m_Header ? m_Header->height : 0; }

size_t CHitmapImage::GetStride() const { return (size_t(std::max(GetWidth(), 0)) + 31) / 32 * 4; }

bool CHitmapImage::LoadHitmap(const std::shared_ptr<IStreamReader>& reader, std::string* error) {
    m_Loaded = reader && ReadFile(*reader, error);
    if (!m_Loaded) {
        m_Bits.clear();
        m_Bits.shrink_to_fit();
    }
    BuildRowCounts();
    return m_Loaded;
}

bool CHitmapImage::ReadFile(IStreamReader& reader, std::string* error) {
    m_Header = std::make_shared<SImageHeader>();
    m_Bits.clear();
    uint8_t bytes[kHitMaskPaletteDataOffset] = {};
    const uint32_t got = reader.Read(bytes, sizeof(bytes));
    SHitMaskHeader header;
    EHitMaskStatus status = ParseHitMaskHeader(bytes, got, header);
    if (status != EHitMaskStatus::Ok) return Refuse(status, error);
    // A stream that does not know its size is bounded by the cap alone, and
    // the bit array then grows with the rows it delivers.
    std::shared_ptr<IStream> stream = reader.GetStream();
    const uint32_t fileSize = stream ? stream->GetSize() : 0;
    if (fileSize != 0) {
        if ((status = CheckHitMaskExtent(header, fileSize)) != EHitMaskStatus::Ok) return Refuse(status, error);
        m_Bits.reserve(size_t(header.stride * header.height));
    }
    m_Header->width = header.width;
    m_Header->height = int(header.height);
    if (!stream || !ReadRows(reader, header)) return Refuse(EHitMaskStatus::ShortData, error);
    return true;
}

bool CHitmapImage::ReadRows(IStreamReader& reader, const SHitMaskHeader& header) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    const std::vector<uint8_t> rowMask = RowMask(header.width, header.stride);
    const size_t stride = size_t(header.stride);
    for (int64_t row = 0; row < header.height; ++row) {
        const uint64_t offset = HitMaskRowOffset(header, row);
        if (offset > uint64_t(INT32_MAX) || !stream->Seek(int32_t(offset), SeekBegin)) return false;
        m_Bits.resize(size_t(row + 1) * stride);
        uint8_t* out = m_Bits.data() + size_t(row) * stride;
        if (reader.Read(out, uint32_t(stride)) != stride) return false;
        const uint8_t flip = header.invert ? 0xFF : 0x00;
        for (size_t k = 0; k < stride; ++k) out[k] = uint8_t((out[k] ^ flip) & rowMask[k]);
    }
    return true;
}

bool CHitmapImage::SaveHitmap(const std::shared_ptr<IStreamWriter>& writer) const {
    if (!writer || !m_Loaded || !m_Header) return false;
    uint8_t header[kHitMaskPaletteDataOffset];
    WriteHitMaskHeader(m_Header->width, m_Header->height, header);
    if (writer->Write(header, uint32_t(sizeof(header))) != sizeof(header)) return false;
    return m_Bits.empty() || writer->Write(m_Bits.data(), uint32_t(m_Bits.size())) == m_Bits.size();
}

void CHitmapImage::BuildRowCounts() {
    m_RowCounts.clear();
    if (!m_Loaded) return;
    const size_t stride = GetStride();
    const int height = GetHeight();
    m_RowCounts.resize(size_t(std::max(height, 0)));
    uint32_t total = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = m_Bits.data() + size_t(y) * stride;
        for (size_t k = 0; k < stride; k += 4) {
            uint32_t word;
            std::memcpy(&word, row + k, 4);
            total += uint32_t(std::popcount(word));
        }
        m_RowCounts[size_t(y)] = total;
    }
}

}  // namespace zk
