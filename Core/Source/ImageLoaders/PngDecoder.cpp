// PNG files to 8-bit R, G, B, A: header and chunk walk, zlib wrapper,
// unfiltering (plain and Adam7) and conversion of every colour type and
// depth. Error numbers as the decoder documents them.

#include "Core/Source/ImageLoaders/PngDecoder.h"

#include <cstdlib>
#include <cstring>

namespace zk {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint64_t kPngMaxSide = 16384;
constexpr uint64_t kPngMaxPixels = uint64_t(64) * 1024 * 1024;

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
unsigned Be16(const uint8_t* p) { return unsigned(p[0]) << 8 | p[1]; }

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Adam7 passes: first column and row, column and row steps.
constexpr uint32_t kPassX[7] = {0, 4, 0, 2, 0, 1, 0}, kPassY[7] = {0, 0, 4, 0, 2, 0, 1};
constexpr uint32_t kStepX[7] = {8, 8, 4, 4, 2, 2, 1}, kStepY[7] = {8, 8, 8, 4, 4, 2, 2};

size_t ScanlineBytes(uint32_t width, int bpp) { return (size_t(width) * size_t(bpp) + 7) / 8; }

struct SPassSize {
    uint32_t width;
    uint32_t height;
};

// The size of one Adam7 pass's sub-picture; a side may be 0.
SPassSize PassSize(int pass, uint32_t width, uint32_t height) {
    return {width > kPassX[pass] ? (width - kPassX[pass] + kStepX[pass] - 1) / kStepX[pass] : 0,
            height > kPassY[pass] ? (height - kPassY[pass] + kStepY[pass] - 1) / kStepY[pass] : 0};
}

}  // namespace

int PngDecoder::BitsPerPixel() const {
    switch (colourType) {
        case 2:
            return 3 * bitDepth;
        case 4:
            return 2 * bitDepth;
        case 6:
            return 4 * bitDepth;
        default:
            return bitDepth;
    }
}

bool PngDecoder::ReadHeader(const uint8_t* in, size_t size) {
    if (size <= 28) return error = 27, false;
    if (std::memcmp(in, kSignature, 8) != 0) return error = 28, false;
    if (std::memcmp(in + 12, "IHDR", 4) != 0) return error = 29, false;
    width = Be32(in + 16);
    height = Be32(in + 20);
    bitDepth = in[24];
    colourType = in[25];
    compressionMethod = in[26];
    filterMethod = in[27];
    interlaceMethod = in[28];
    if (compressionMethod != 0) return error = 32, false;
    if (filterMethod != 0) return error = 33, false;
    if (interlaceMethod > 1) return error = 34, false;
    const int depth = bitDepth;
    switch (colourType) {
        case 0:
            if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return error = 37, false;
            break;
        case 3:
            if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return error = 37, false;
            break;
        case 2:
        case 4:
        case 6:
            if (depth != 8 && depth != 16) return error = 37, false;
            break;
        default:
            return error = 31, false;
    }
    // Sizes from the file drive every allocation: bounded before any.
    if (width == 0 || height == 0 || width > kPngMaxSide || height > kPngMaxSide ||
        uint64_t(width) * height > kPngMaxPixels)
        return error = kErrorTooLarge, false;
    return true;
}

bool PngDecoder::Unfilter(uint8_t* out, const uint8_t* in, uint32_t w, uint32_t h, int bpp) {
    const size_t line = ScanlineBytes(w, bpp);
    const size_t left = size_t((bpp + 7) / 8);
    const uint8_t* previous = nullptr;
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t type = in[y * (line + 1)];
        const uint8_t* source = in + y * (line + 1) + 1;
        uint8_t* row = out + y * line;
        switch (type) {
            case 0:
                std::memmove(row, source, line);
                break;
            case 1:
                for (size_t i = 0; i < line; ++i) row[i] = uint8_t(source[i] + (i >= left ? row[i - left] : 0));
                break;
            case 2:
                for (size_t i = 0; i < line; ++i) row[i] = uint8_t(source[i] + (previous ? previous[i] : 0));
                break;
            case 3:
                for (size_t i = 0; i < line; ++i) {
                    const int a = i >= left ? row[i - left] : 0, b = previous ? previous[i] : 0;
                    row[i] = uint8_t(source[i] + ((a + b) >> 1));
                }
                break;
            case 4:
                for (size_t i = 0; i < line; ++i) {
                    const int a = i >= left ? row[i - left] : 0, b = previous ? previous[i] : 0;
                    const int c = i >= left && previous ? previous[i - left] : 0;
                    row[i] = uint8_t(source[i] + Paeth(a, b, c));
                }
                break;
            default:
                return error = 36, false;
        }
        previous = row;
    }
    return true;
}

bool PngDecoder::ReadPalette(const uint8_t* data, uint32_t length) {
    const size_t entries = length / 3;
    if (entries > 256) return error = 38, false;
    palette.resize(entries * 4);
    for (size_t i = 0; i < entries; ++i) {
        palette[4 * i] = data[3 * i];
        palette[4 * i + 1] = data[3 * i + 1];
        palette[4 * i + 2] = data[3 * i + 2];
        palette[4 * i + 3] = 255;
    }
    return true;
}

bool PngDecoder::ReadTransparency(const uint8_t* data, uint32_t length) {
    if (colourType == 3) {
        if (length > palette.size() / 4) return error = 39, false;
        for (size_t i = 0; i < length; ++i) palette[4 * i + 3] = data[i];
    } else if (colourType == 0) {
        if (length != 2) return error = 40, false;
        keyRed = keyGreen = keyBlue = int(Be16(data));
    } else if (colourType == 2) {
        if (length != 6) return error = 41, false;
        keyRed = int(Be16(data));
        keyGreen = int(Be16(data + 2));
        keyBlue = int(Be16(data + 4));
    } else {
        return error = 42, false;
    }
    keyDefined = true;
    return true;
}

bool PngDecoder::ReadChunks(const uint8_t* in, size_t size, std::vector<uint8_t>& compressed) {
    for (size_t p = 33;;) {
        if (p + 8 >= size) return error = 30, false;
        const uint32_t length = Be32(in + p);
        if (length & 0x80000000u) return error = 63, false;
        if (p + 8 + size_t(length) > size) return error = 35, false;
        const uint8_t* type = in + p + 4;
        const uint8_t* data = in + p + 8;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (!ReadPalette(data, length)) return false;
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            if (!ReadTransparency(data, length)) return false;
        } else if (!(type[0] & 0x20)) {
            return error = 69, false;
        }
        p += 12 + size_t(length);
    }
}

bool PngDecoder::CheckZlibHeader(const std::vector<uint8_t>& compressed) {
    if (compressed.size() < 2) return error = 53, false;
    if ((compressed[0] * 256 + compressed[1]) % 31 != 0) return error = 24, false;
    if ((compressed[0] & 15) != 8 || (compressed[0] >> 4) > 7) return error = 25, false;
    if (compressed[1] & 0x20) return error = 26, false;
    return true;
}

size_t PngDecoder::FilteredBytes(int bpp) const {
    if (interlaceMethod == 0) return size_t(height) * (ScanlineBytes(width, bpp) + 1);
    size_t expected = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const SPassSize size = PassSize(pass, width, height);
        if (size.width && size.height) expected += size_t(size.height) * (ScanlineBytes(size.width, bpp) + 1);
    }
    return expected;
}

bool PngDecoder::ConvertPlain(std::vector<uint8_t>& scanlines, std::vector<uint8_t>& pixels, int bpp) {
    // Unfiltered in place: each row moves down by its filter byte, never
    // over bytes still to be read.
    const size_t line = ScanlineBytes(width, bpp);
    uint8_t* rows = scanlines.data();
    if (!Unfilter(rows, scanlines.data(), width, height, bpp)) return false;
    for (uint32_t y = 0; y < height && !error; ++y)
        ConvertRow(rows + y * line, width, pixels.data() + size_t(y) * width * 4, 4);
    return true;
}

bool PngDecoder::ConvertInterlaced(std::vector<uint8_t>& scanlines, std::vector<uint8_t>& pixels, int bpp) {
    size_t offset = 0;
    for (int pass = 0; pass < 7 && !error; ++pass) {
        const auto [w, h] = PassSize(pass, width, height);
        if (!w || !h) continue;
        const size_t line = ScanlineBytes(w, bpp);
        uint8_t* rows = scanlines.data() + offset;
        if (!Unfilter(rows, rows, w, h, bpp)) return false;
        offset += size_t(h) * (line + 1);
        for (uint32_t y = 0; y < h && !error; ++y) {
            uint8_t* target = pixels.data() + ((size_t(y) * kStepY[pass] + kPassY[pass]) * width + kPassX[pass]) * 4;
            ConvertRow(rows + y * line, w, target, size_t(kStepX[pass]) * 4);
        }
    }
    return true;
}

void PngDecoder::Decode(std::vector<uint8_t>& out, const uint8_t* in, size_t size) {
    error = 0;
    keyDefined = false;
    palette.clear();
    if (!in || size == 0) {
        error = 48;
        return;
    }
    if (!ReadHeader(in, size)) return;
    std::vector<uint8_t> compressed;
    if (!ReadChunks(in, size, compressed)) return;

    const int bpp = BitsPerPixel();
    if (!CheckZlibHeader(compressed)) return;
    // The filtered scanlines the picture needs, plain or in seven passes.
    const size_t expected = FilteredBytes(bpp);
    std::vector<uint8_t> scanlines;
    scanlines.reserve(expected);
    PngInflater inflater;
    inflater.Inflate(scanlines, compressed, 16, expected);
    std::vector<uint8_t>().swap(compressed);  // not needed past here
    if (inflater.error) {
        error = inflater.error;
        return;
    }
    if (scanlines.size() < expected) {
        error = kErrorDataShort;
        return;
    }
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    const bool unfiltered =
        interlaceMethod == 0 ? ConvertPlain(scanlines, pixels, bpp) : ConvertInterlaced(scanlines, pixels, bpp);
    if (!unfiltered || error) return;
    out = std::move(pixels);
}

void PngDecoder::ConvertRow(const uint8_t* row, uint32_t count, uint8_t* out, size_t step) {
    const int depth = bitDepth;
    for (uint32_t x = 0; x < count; ++x, out += step) {
        if (depth == 8) {
            const uint8_t* s = nullptr;
            switch (colourType) {
                case 0:
                    out[0] = out[1] = out[2] = row[x];
                    out[3] = keyDefined && row[x] == keyRed ? 0 : 255;
                    break;
                case 2:
                    s = row + size_t(x) * 3;
                    out[0] = s[0], out[1] = s[1], out[2] = s[2];
                    out[3] = keyDefined && s[0] == keyRed && s[1] == keyGreen && s[2] == keyBlue ? 0 : 255;
                    break;
                case 3:
                    if (size_t(row[x]) * 4 >= palette.size()) {
                        error = 46;
                        return;
                    }
                    std::memcpy(out, &palette[size_t(row[x]) * 4], 4);
                    break;
                case 4:
                    s = row + size_t(x) * 2;
                    out[0] = out[1] = out[2] = s[0];
                    out[3] = s[1];
                    break;
                default:
                    std::memcpy(out, row + size_t(x) * 4, 4);
                    break;
            }
        } else if (depth == 16) {
            const uint8_t* s = nullptr;
            switch (colourType) {
                case 0:
                    s = row + size_t(x) * 2;
                    out[0] = out[1] = out[2] = s[0];
                    out[3] = keyDefined && int(Be16(s)) == keyRed ? 0 : 255;
                    break;
                case 2:
                    s = row + size_t(x) * 6;
                    out[0] = s[0], out[1] = s[2], out[2] = s[4];
                    out[3] = keyDefined && int(Be16(s)) == keyRed && int(Be16(s + 2)) == keyGreen &&
                                     int(Be16(s + 4)) == keyBlue
                                 ? 0
                                 : 255;
                    break;
                case 4:
                    s = row + size_t(x) * 4;
                    out[0] = out[1] = out[2] = s[0];
                    out[3] = s[2];
                    break;
                default:
                    s = row + size_t(x) * 8;
                    out[0] = s[0], out[1] = s[2], out[2] = s[4], out[3] = s[6];
                    break;
            }
        } else {
            const size_t bit = size_t(x) * size_t(depth);
            const unsigned value = (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1u << depth) - 1);
            if (colourType == 3) {
                if (size_t(value) * 4 >= palette.size()) {
                    error = 47;
                    return;
                }
                std::memcpy(out, &palette[size_t(value) * 4], 4);
            } else {
                out[0] = out[1] = out[2] = uint8_t(value * 255 / ((1u << depth) - 1));
                out[3] = keyDefined && int(value) == keyRed ? 0 : 255;
            }
        }
    }
}

}  // namespace zk
