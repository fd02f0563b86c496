// PNG decoding as the picture is read: chunks, zlib inflation a row at a
// time, unfiltering and conversion into the output, by stb_image's rules.

#include "ZarnelKernel/Source/Utilities/Image/PngStream.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ZK_NS {
namespace Internal {
namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// How far the samples of each depth are stretched to 0..255 in grey pictures.
const uint8_t kDepthScale[9] = {0, 0xFF, 0x55, 0, 0x11, 0, 0, 0, 0x01};
constexpr size_t kReadStep = 32768;

uint32_t Be32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

constexpr uint32_t ChunkType(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 | uint8_t(d);
}

// What the chunks before the image data say.
struct SPngState {
    uint32_t width = 0;
    uint32_t height = 0;
    int depth = 0;
    int color = 0;
    bool interlaced = false;
    int channels = 0;  // samples a pixel stores: 1 for a palette index
    bool palette = false;
    bool raw = false;  // "CgBI": deflate data without the zlib wrapper
    uint8_t rgba[256 * 4] = {};
    uint32_t paletteLength = 0;
    int paletteComponents = 3;  // 4 once a transparency chunk gave alphas
    bool keyed = false;         // a transparency key colour
    uint32_t key[3] = {};       // 16-bit samples, or scaled 8-bit ones
    bool density = false;
    unsigned densityX = 0, densityY = 0;
};

bool ReadExact(const ImageIo& source, void* buffer, uint32_t count) {
    return count == 0 || (count <= uint32_t(INT_MAX) && source.Read(buffer, int(count)) == int(count));
}

bool SkipBytes(const ImageIo& source, uint32_t count) {
    if (count > uint32_t(INT_MAX)) return false;
    source.Skip(int(count));
    return true;
}

bool ReadHeaderChunk(const ImageIo& source, uint32_t length, SPngState& png) {
    uint8_t body[13];
    if (length != 13 || !ReadExact(source, body, 13)) return false;
    png.width = Be32(body);
    png.height = Be32(body + 4);
    png.depth = body[8];
    png.color = body[9];
    if (png.width == 0 || png.height == 0 || png.width > (1u << 24) || png.height > (1u << 24)) return false;
    if (png.depth != 1 && png.depth != 2 && png.depth != 4 && png.depth != 8 && png.depth != 16) return false;
    if (png.color > 6 || (png.color == 3 && png.depth == 16)) return false;
    png.palette = png.color == 3;
    if (!png.palette && (png.color & 1)) return false;
    if (body[10] != 0 || body[11] != 0 || body[12] > 1) return false;
    png.interlaced = body[12] == 1;
    png.channels = png.palette ? 1 : (png.color & 2 ? 3 : 1) + (png.color & 4 ? 1 : 0);
    // stb_image's bound: the expanded picture within a gigabyte.
    return (1u << 30) / png.width / uint32_t(png.palette ? 4 : png.channels) >= png.height;
}

bool ReadPaletteChunk(const ImageIo& source, uint32_t length, SPngState& png) {
    if (length > 256 * 3 || length % 3 != 0) return false;
    uint8_t body[256 * 3];
    if (!ReadExact(source, body, length)) return false;
    png.paletteLength = length / 3;
    for (uint32_t i = 0; i < png.paletteLength; ++i) {
        std::memcpy(png.rgba + 4 * i, body + 3 * i, 3);
        png.rgba[4 * i + 3] = 255;
    }
    return true;
}

bool ReadTransparencyChunk(const ImageIo& source, uint32_t length, SPngState& png) {
    uint8_t body[256];
    if (png.palette) {
        if (png.paletteLength == 0 || length > png.paletteLength || !ReadExact(source, body, length)) return false;
        png.paletteComponents = 4;
        for (uint32_t i = 0; i < length; ++i) png.rgba[4 * i + 3] = body[i];
        return true;
    }
    if (!(png.channels & 1) || length != uint32_t(png.channels) * 2 || !ReadExact(source, body, length)) return false;
    png.keyed = true;
    for (int k = 0; k < png.channels; ++k) {
        const uint32_t value = uint32_t(body[2 * k]) << 8 | body[2 * k + 1];
        png.key[k] = png.depth == 16 ? value : uint8_t(uint8_t(value & 255) * kDepthScale[png.depth]);
    }
    return true;
}

// Sample k of a row of samples of `depth` bits (or 16).
uint32_t SampleOf(const uint8_t* row, uint32_t k, int depth) {
    if (depth == 8) return row[k];
    if (depth == 16) return uint32_t(row[2 * k]) << 8 | row[2 * k + 1];
    const uint32_t bit = k * uint32_t(depth);
    return (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1u << depth) - 1);
}

uint32_t Luma(const uint32_t* v) { return (v[0] * 77 + v[1] * 150 + v[2] * 29) >> 8; }

// stb_image's conversion of a pixel between component counts.
void ConvertPixel(const uint32_t* from, int count, int to, uint32_t full, uint32_t* out) {
    switch (count * 8 + to) {
        case 1 * 8 + 2:
            out[0] = from[0], out[1] = full;
            break;
        case 1 * 8 + 3:
        case 2 * 8 + 3:
            out[0] = out[1] = out[2] = from[0];
            break;
        case 1 * 8 + 4:
        case 2 * 8 + 4:
            out[0] = out[1] = out[2] = from[0];
            out[3] = count == 2 ? from[1] : full;
            break;
        case 2 * 8 + 1:
            out[0] = from[0];
            break;
        case 3 * 8 + 4:
        case 4 * 8 + 3:
            out[0] = from[0], out[1] = from[1], out[2] = from[2];
            if (to == 4) out[3] = full;
            break;
        case 3 * 8 + 1:
        case 4 * 8 + 1:
            out[0] = Luma(from);
            break;
        case 3 * 8 + 2:
        case 4 * 8 + 2:
            out[0] = Luma(from), out[1] = count == 4 ? from[3] : full;
            break;
        default:
            for (int c = 0; c < to; ++c) out[c] = from[c];
    }
}

// Pixel i of an unfiltered row as `components` bytes: the palette's entry,
// or the samples with the key's alpha, converted and cut to 8 bits.
void PixelOf(const SPngState& png, const uint8_t* row, uint32_t i, int request, int components, uint8_t* out) {
    const uint32_t full = png.depth == 16 ? 0xFFFF : 0xFF;
    uint32_t value[4] = {}, converted[4] = {};
    int count = png.channels;
    if (png.palette) {
        const uint8_t* entry = png.rgba + 4 * SampleOf(row, i, png.depth);
        if (components >= 3) {
            std::memcpy(out, entry, size_t(components));
            return;
        }
        count = png.paletteComponents;
        for (int c = 0; c < count; ++c) value[c] = entry[c];
    } else {
        const uint32_t scale = png.color == 0 && png.depth < 8 ? kDepthScale[png.depth] : 1;
        for (int c = 0; c < count; ++c) value[c] = SampleOf(row, i * uint32_t(count) + uint32_t(c), png.depth) * scale;
        if (png.keyed) {
            const bool match = count == 1 ? value[0] == png.key[0]
                                          : value[0] == png.key[0] && value[1] == png.key[1] && value[2] == png.key[2];
            value[count++] = match ? 0 : full;
        } else if (request == count + 1 && request != 3) {
            value[count++] = full;
        }
    }
    const uint32_t* result = value;
    if (components != count) {
        ConvertPixel(value, count, components, full, converted);
        result = converted;
    }
    for (int c = 0; c < components; ++c) out[c] = uint8_t(png.depth == 16 ? result[c] >> 8 : result[c]);
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row's filter in place against the row above it.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t size, size_t step) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = step; i < size; ++i) row[i] = uint8_t(row[i] + row[i - step]);
            return true;
        case 2:
            for (size_t i = 0; i < size; ++i) row[i] = uint8_t(row[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < size; ++i)
                row[i] = uint8_t(row[i] + ((prior[i] + (i >= step ? row[i - step] : 0)) >> 1));
            return true;
        case 4:
            for (size_t i = 0; i < size; ++i)
                row[i] =
                    uint8_t(row[i] + Paeth(i >= step ? row[i - step] : 0, prior[i], i >= step ? prior[i - step] : 0));
            return true;
        default:
            return false;
    }
}

// The image data's rows, inflated, unfiltered and converted into the
// picture as the data comes; interlaced pictures pass by pass.
class CPngRows {
public:
    ~CPngRows() {
        if (m_ZlibReady) inflateEnd(&m_Zlib);
    }
    bool Start(const SPngState& png, int request, int components, uint8_t* out);
    // False for damaged data; data after the last row is not read.
    bool Feed(const uint8_t* data, size_t size);
    bool Complete() const { return m_Pass >= m_PassCount; }

private:
    bool ZlibHeaderFits() const;
    bool BeginPass();
    bool FinishRow();
    void ConvertRow(const uint8_t* row);

    const SPngState* m_Png = nullptr;
    uint8_t* m_Out = nullptr;
    int m_Request = 0;
    int m_Components = 0;
    z_stream m_Zlib{};
    bool m_ZlibReady = false;
    bool m_Ended = false;
    uint8_t m_ZlibHeader[2] = {};
    int m_ZlibHeaderBytes = 0;
    std::vector<uint8_t> m_Rows[2];  // the row being filled and the one above
    int m_Current = 0;
    size_t m_RowBytes = 0;  // filter byte included
    size_t m_Filled = 0;
    size_t m_Step = 1;
    int m_Pass = 0;
    int m_PassCount = 1;
    uint32_t m_PassWidth = 0, m_PassHeight = 0, m_PassRow = 0;
};

constexpr int kPassX[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr int kPassY[7] = {0, 0, 4, 0, 2, 0, 1};
constexpr int kStepX[7] = {8, 8, 4, 4, 2, 2, 1};
constexpr int kStepY[7] = {8, 8, 8, 4, 4, 2, 2};

bool CPngRows::Start(const SPngState& png, int request, int components, uint8_t* out) {
    m_Png = &png;
    m_Out = out;
    m_Request = request;
    m_Components = components;
    m_PassCount = png.interlaced ? 7 : 1;
    m_Step = size_t(std::max(1, png.channels * png.depth / 8));
    m_ZlibReady = inflateInit2(&m_Zlib, -15) == Z_OK;
    m_ZlibHeaderBytes = png.raw ? 2 : 0;
    return m_ZlibReady && BeginPass();
}

bool CPngRows::ZlibHeaderFits() const {
    const unsigned method = m_ZlibHeader[0], flags = m_ZlibHeader[1];
    return (method * 256 + flags) % 31 == 0 && !(flags & 32) && (method & 15) == 8;
}

// The next pass holding pixels, or the end; false for rows stb_image cannot
// unpack (samples of fewer than 8 bits whose row is wider than its pixels).
bool CPngRows::BeginPass() {
    for (; m_Pass < m_PassCount; ++m_Pass) {
        const int64_t width = m_Png->width, height = m_Png->height;
        m_PassWidth =
            uint32_t(m_Png->interlaced ? (width - kPassX[m_Pass] + kStepX[m_Pass] - 1) / kStepX[m_Pass] : width);
        m_PassHeight =
            uint32_t(m_Png->interlaced ? (height - kPassY[m_Pass] + kStepY[m_Pass] - 1) / kStepY[m_Pass] : height);
        if (m_PassWidth == 0 || m_PassHeight == 0) continue;
        const uint64_t rowBytes = (uint64_t(m_Png->channels) * m_PassWidth * uint64_t(m_Png->depth) + 7) / 8;
        if (m_Png->depth < 8 && rowBytes > m_PassWidth) return false;
        m_RowBytes = size_t(rowBytes) + 1;
        for (std::vector<uint8_t>& row : m_Rows) row.assign(m_RowBytes, 0);
        m_Filled = 0;
        m_PassRow = 0;
        return true;
    }
    return true;
}

bool CPngRows::Feed(const uint8_t* data, size_t size) {
    while (size > 0 && !Complete() && !m_Ended) {
        if (m_ZlibHeaderBytes < 2) {
            m_ZlibHeader[m_ZlibHeaderBytes++] = *data++;
            --size;
            if (m_ZlibHeaderBytes == 2 && !ZlibHeaderFits()) return false;
            continue;
        }
        m_Zlib.next_in = const_cast<Bytef*>(data);
        m_Zlib.avail_in = uInt(std::min<size_t>(size, UINT_MAX));
        const size_t offered = m_Zlib.avail_in;
        while (m_Zlib.avail_in > 0 && !Complete()) {
            m_Zlib.next_out = m_Rows[m_Current].data() + m_Filled;
            m_Zlib.avail_out = uInt(m_RowBytes - m_Filled);
            const int result = inflate(&m_Zlib, Z_NO_FLUSH);
            m_Filled = m_RowBytes - m_Zlib.avail_out;
            if (m_Filled == m_RowBytes && !FinishRow()) return false;
            if (result == Z_STREAM_END) {
                m_Ended = true;
                break;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) return false;
            if (result == Z_BUF_ERROR && m_Zlib.avail_out != 0) break;
        }
        const size_t used = offered - m_Zlib.avail_in;
        data += used;
        size -= used;
        if (used == 0 && !Complete() && !m_Ended) return false;  // inflate takes no more: stuck
    }
    return true;
}

bool CPngRows::FinishRow() {
    uint8_t* row = m_Rows[m_Current].data();
    const uint8_t* prior = m_Rows[1 - m_Current].data() + 1;
    if (!Unfilter(row[0], row + 1, prior, m_RowBytes - 1, m_Step)) return false;
    ConvertRow(row + 1);
    m_Current = 1 - m_Current;
    m_Filled = 0;
    if (++m_PassRow < m_PassHeight) return true;
    ++m_Pass;
    return BeginPass();
}

void CPngRows::ConvertRow(const uint8_t* row) {
    const SPngState& png = *m_Png;
    const size_t components = size_t(m_Components);
    const uint32_t y = png.interlaced ? uint32_t(kPassY[m_Pass]) + m_PassRow * uint32_t(kStepY[m_Pass]) : m_PassRow;
    const size_t pixelStep = png.interlaced ? size_t(kStepX[m_Pass]) * components : components;
    uint8_t* out = m_Out + (size_t(y) * png.width + (png.interlaced ? size_t(kPassX[m_Pass]) : 0)) * components;
    const bool plain = png.depth == 8 && !png.palette && !png.keyed;
    // Eight-bit samples the picture keeps as they are: one copy.
    if (plain && components == size_t(png.channels) && !png.interlaced) {
        std::memcpy(out, row, size_t(m_PassWidth) * components);
        return;
    }
    // The commonest conversions, without the general one's steps.
    if (plain && components == 4 && png.channels != 4) {
        const size_t step = size_t(png.channels);
        for (uint32_t i = 0; i < m_PassWidth; ++i, out += pixelStep, row += step) {
            if (step == 3) {
                out[0] = row[0], out[1] = row[1], out[2] = row[2], out[3] = 255;
            } else {
                out[0] = out[1] = out[2] = row[0];
                out[3] = step == 2 ? row[1] : 255;
            }
        }
        return;
    }
    if (png.palette && png.depth == 8 && components >= 3) {
        for (uint32_t i = 0; i < m_PassWidth; ++i, out += pixelStep)
            std::memcpy(out, png.rgba + 4 * row[i], components);
        return;
    }
    for (uint32_t i = 0; i < m_PassWidth; ++i, out += pixelStep) PixelOf(png, row, i, m_Request, m_Components, out);
}

// Reads the chunk's data in steps into the rows.
bool FeedImageData(const ImageIo& source, uint32_t length, CPngRows& rows) {
    uint8_t buffer[kReadStep];
    while (length > 0) {
        const uint32_t step = std::min<uint32_t>(length, uint32_t(kReadStep));
        if (!ReadExact(source, buffer, step) || !rows.Feed(buffer, step)) return false;
        length -= step;
    }
    return true;
}

}  // namespace

bool DecodePng(const ImageIo& source, const ImageIo& output, int components, PngPicture& picture) {
    source.Rewind();
    uint8_t signature[8];
    if (!ReadExact(source, signature, 8) || std::memcmp(signature, kPngSignature, 8) != 0) return false;
    SPngState png;
    CPngRows rows;
    bool first = true, started = false;
    for (;;) {
        uint8_t head[8];
        if (!ReadExact(source, head, 8)) return false;
        const uint32_t length = Be32(head), type = Be32(head + 4);
        bool read = true;
        if (type == ChunkType('C', 'g', 'B', 'I')) {
            png.raw = true;
            read = SkipBytes(source, length);
        } else if (type == ChunkType('I', 'H', 'D', 'R')) {
            read = first && ReadHeaderChunk(source, length, png);
            first = false;
        } else if (first) {
            return false;
        } else if (type == ChunkType('P', 'L', 'T', 'E')) {
            read = ReadPaletteChunk(source, length, png);
        } else if (type == ChunkType('t', 'R', 'N', 'S')) {
            read = !started && ReadTransparencyChunk(source, length, png);
        } else if (type == ChunkType('I', 'D', 'A', 'T')) {
            if (png.palette && png.paletteLength == 0) return false;
            // As for stb_image, the image data starts with the first chunk
            // that holds some.
            if (!started && length > 0) {
                const int own = png.palette ? png.paletteComponents : png.channels + (png.keyed ? 1 : 0);
                const int wanted = components > 0 ? components : own;
                uint8_t* out = output.Append(size_t(png.width) * png.height * size_t(wanted));
                if (!out || !rows.Start(png, components, wanted, out)) return false;
                picture.components = own;
                started = true;
            }
            read = FeedImageData(source, length, rows);
        } else if (type == ChunkType('I', 'E', 'N', 'D')) {
            if (!started || !rows.Complete()) return false;
            picture.width = int(png.width);
            picture.height = int(png.height);
            picture.pixelsPerUnitX = png.densityX;
            picture.pixelsPerUnitY = png.densityY;
            return true;
        } else if (!(head[4] & 0x20)) {
            return false;  // a critical chunk this decoder does not know
        } else if (type == ChunkType('p', 'H', 'Y', 's') && length == 9 && !started && !png.density) {
            uint8_t body[9];
            read = ReadExact(source, body, 9);
            png.density = true;
            png.densityX = Be32(body);
            png.densityY = Be32(body + 4);
        } else {
            read = SkipBytes(source, length);
        }
        if (!read) return false;
        source.Skip(4);  // the checksum
    }
}

}  // namespace Internal
}  // namespace ZK_NS
