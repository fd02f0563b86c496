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

size_t CHitmapImage::GetStride() const { return size_t(HitMaskStride(std::max(GetWidth(), 0))); }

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
    if (!stream || !ReadRows(reader, header, fileSize != 0)) return Refuse(EHitMaskStatus::ShortData, error);
    return true;
}

bool CHitmapImage::ReadRows(IStreamReader& reader, const SHitMaskHeader& header, bool sized) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    const size_t stride = size_t(header.stride);
    // Rows stored top down lie in mask order: one read takes them all, when
    // the file is known to hold them.
    const int64_t rowsPerRead = header.storedHeight < 0 && sized ? header.height : 1;
    for (int64_t row = 0; row < header.height; row += rowsPerRead) {
        const uint64_t offset = HitMaskRowOffset(header, row);
        if (offset > uint64_t(INT32_MAX) || !stream->Seek(int32_t(offset), SeekBegin)) return false;
        const size_t bytes = size_t(rowsPerRead) * stride;
        m_Bits.resize(size_t(row) * stride + bytes);
        if (reader.Read(m_Bits.data() + size_t(row) * stride, uint32_t(bytes)) != bytes) return false;
    }
    ApplyRowMask(header);
    return true;
}

void CHitmapImage::ApplyRowMask(const SHitMaskHeader& header) {
    const size_t stride = size_t(header.stride);
    if (header.invert)
        for (uint8_t& byte : m_Bits) byte = uint8_t(~byte);
    const int tail = int(header.width % 32);
    if (tail == 0) return;
    // Only the first (width mod 32) pixels of each row's last word count.
    const uint32_t kept = ~uint32_t(0) << (32 - tail);
    const uint8_t last[4] = {uint8_t(kept >> 24), uint8_t(kept >> 16), uint8_t(kept >> 8), uint8_t(kept)};
    for (size_t end = stride; end <= m_Bits.size(); end += stride)
        for (int i = 0; i < 4; ++i) m_Bits[end - 4 + size_t(i)] &= last[i];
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
