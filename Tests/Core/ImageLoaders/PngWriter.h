#pragma once
// A small PNG writer for the decoder's tests: every colour type and depth,
// Adam7, chosen filters, palettes with tRNS, colour keys, pHYs, ancillary
// chunks between split IDAT chunks, and hand-made zlib data. It writes what
// stb_image_write cannot.

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace pngtest {

using Bytes = std::vector<uint8_t>;

inline void PutBe32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (24 - 8 * i)));
}

inline void AddChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBe32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBe32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

struct PngSpec {
    uint32_t width = 1, height = 1;
    int colourType = 6, depth = 8;
    bool interlace = false;
    // Samples, channels per pixel in colour type order, each below 2^depth.
    std::vector<uint16_t> samples;
    Bytes palette;  // R, G, B per entry
    Bytes trns;
    bool phys = false;
    int filter = -1;           // 0-4 for every row, -1 cycles through them
    size_t idatPieces = 1;     // IDAT chunks the zlib data is split into
    bool textBetween = false;  // an ancillary chunk between IDAT pieces
};

inline int Channels(int colourType) {
    switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

inline Bytes PackRow(const PngSpec& spec, const std::vector<uint32_t>& xs, uint32_t y) {
    const int channels = Channels(spec.colourType);
    Bytes row;
    uint32_t bitBuffer = 0;
    int bits = 0;
    for (uint32_t x : xs) {
        for (int c = 0; c < channels; ++c) {
            const uint16_t v = spec.samples[(size_t(y) * spec.width + x) * channels + c];
            if (spec.depth == 16) {
                row.push_back(uint8_t(v >> 8));
                row.push_back(uint8_t(v));
            } else if (spec.depth == 8) {
                row.push_back(uint8_t(v));
            } else {
                bitBuffer = bitBuffer << spec.depth | v;
                bits += spec.depth;
                if (bits == 8) row.push_back(uint8_t(bitBuffer)), bitBuffer = 0, bits = 0;
            }
        }
    }
    if (bits) row.push_back(uint8_t(bitBuffer << (8 - bits)));
    return row;
}

inline int PaethPredictor(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Filtered scanlines of a sub-image (all pixels, or one Adam7 pass).
inline void AddScanlines(Bytes& raw, const PngSpec& spec, uint32_t x0, uint32_t y0, uint32_t dx, uint32_t dy) {
    const int bpp = Channels(spec.colourType) * spec.depth;
    const size_t left = size_t((bpp + 7) / 8);
    Bytes previous;
    int rowIndex = 0;
    for (uint32_t y = y0; y < spec.height; y += dy, ++rowIndex) {
        std::vector<uint32_t> xs;
        for (uint32_t x = x0; x < spec.width; x += dx) xs.push_back(x);
        if (xs.empty()) return;
        const Bytes row = PackRow(spec, xs, y);
        if (previous.empty()) previous.assign(row.size(), 0);
        const int type = spec.filter >= 0 ? spec.filter : rowIndex % 5;
        raw.push_back(uint8_t(type));
        for (size_t i = 0; i < row.size(); ++i) {
            const int a = i >= left ? row[i - left] : 0, b = previous[i], c = i >= left ? previous[i - left] : 0;
            const int predictor = type == 0   ? 0
                                  : type == 1 ? a
                                  : type == 2 ? b
                                  : type == 3 ? (a + b) / 2
                                              : PaethPredictor(a, b, c);
            raw.push_back(uint8_t(row[i] - predictor));
        }
        previous = row;
    }
}

inline Bytes Header(const PngSpec& spec) {
    Bytes ihdr;
    PutBe32(ihdr, spec.width);
    PutBe32(ihdr, spec.height);
    ihdr.insert(ihdr.end(), {uint8_t(spec.depth), uint8_t(spec.colourType), 0, 0, uint8_t(spec.interlace ? 1 : 0)});
    return ihdr;
}

inline Bytes Signature() { return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}; }

// A whole file around the given zlib data.
inline Bytes WrapPng(const PngSpec& spec, const Bytes& zlibData) {
    Bytes out = Signature();
    AddChunk(out, "IHDR", Header(spec));
    if (spec.phys) {
        Bytes phys;
        PutBe32(phys, 7874);
        PutBe32(phys, 3937);
        phys.push_back(1);
        AddChunk(out, "pHYs", phys);
    }
    if (!spec.palette.empty()) AddChunk(out, "PLTE", spec.palette);
    if (!spec.trns.empty()) AddChunk(out, "tRNS", spec.trns);
    const size_t pieces = std::max<size_t>(1, spec.idatPieces);
    const size_t piece = (zlibData.size() + pieces - 1) / pieces;
    for (size_t at = 0; at < zlibData.size(); at += piece) {
        AddChunk(out, "IDAT", Bytes(zlibData.begin() + at, zlibData.begin() + std::min(zlibData.size(), at + piece)));
        if (spec.textBetween && at + piece < zlibData.size()) AddChunk(out, "tEXt", {'k', 0, 'v'});
    }
    AddChunk(out, "IEND", {});
    return out;
}

inline Bytes FilteredScanlines(const PngSpec& spec) {
    Bytes raw;
    if (!spec.interlace) {
        AddScanlines(raw, spec, 0, 0, 1, 1);
    } else {
        static const uint32_t x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
        static const uint32_t dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
        for (int pass = 0; pass < 7; ++pass) AddScanlines(raw, spec, x0[pass], y0[pass], dx[pass], dy[pass]);
    }
    return raw;
}

inline Bytes Deflate(const Bytes& raw, int level = 6) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), uLong(raw.size()), level);
    out.resize(size);
    return out;
}

inline Bytes WritePng(const PngSpec& spec) { return WrapPng(spec, Deflate(FilteredScanlines(spec))); }

// Samples from a seed: every value the depth allows shows up.
inline std::vector<uint16_t> Samples(const PngSpec& spec, uint32_t seed, int limit = 0) {
    std::vector<uint16_t> samples(size_t(spec.width) * spec.height * Channels(spec.colourType));
    const uint32_t range = limit ? uint32_t(limit) : (1u << spec.depth);
    for (size_t i = 0; i < samples.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        samples[i] = uint16_t((seed >> 8) % range);
    }
    return samples;
}

}  // namespace pngtest
