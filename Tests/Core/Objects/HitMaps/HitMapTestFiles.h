#pragma once
// Hit-mask pictures and the files the tests load them from: a BMP writer of
// the test's own that can put out every header variant (and broken ones),
// PNG pictures through stb_image_write, and readers over bytes in memory.

#include "Tests/Support/LogCapture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHitmapImage;
class IStreamReader;
class SImageData;
}  // namespace zk

namespace hmtest {

using Bytes = std::vector<uint8_t>;

// One byte per pixel (0 or 1), rows top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}
    uint8_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool operator==(const Picture&) const = default;
};

// A picture with pixels set in a pattern that differs in every row and
// column, so that a flipped, shifted or inverted load shows.
Picture Pattern(int width, int height);

// The header fields the writer puts out; the defaults are the written form.
struct BmpFields {
    uint16_t type = 0x4D42;
    uint32_t dataOffset = 62;
    uint32_t infoSize = 40;
    int32_t width = 0;
    int32_t height = 0;  // as stored: negative for rows top down
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 1;
    uint32_t compression = 0;
    uint32_t palette0 = 0xFF000000;  // black
    uint32_t palette1 = 0xFFFFFFFF;  // white
    bool invertBits = false;         // store clear bits for set pixels
    uint8_t padding = 0xFF;          // the bits after each row's last pixel
    int64_t rows = -1;               // rows stored; -1: all of the picture
};

// The fields for the picture, stored top down (or bottom up) with the palette.
BmpFields FieldsFor(const Picture& picture, bool topDown = true);
// The file: headers, the palette entries when the data offset leaves room
// for them, then the rows from the data offset on.
Bytes WriteBmp(const BmpFields& fields, const Picture& picture);

std::shared_ptr<zk::IStreamReader> ReaderOver(const Bytes& bytes);
// The picture a loaded mask holds, read bit by bit from its bit array.
Picture MaskPicture(const zk::CHitmapImage& mask);
// The set pixels of the renderer's 32-bit expansion of the same file; an
// empty picture when the renderer refuses it.
Picture RendererPicture(const Bytes& file);

// An A, R, G, B picture through the engine's PNG loader, from a PNG that
// stb_image_write wrote into folder/name with the given alpha values (R, G
// and B vary, so that only alpha can decide).
std::shared_ptr<zk::SImageData> LoadPng(const std::string& path, int width, int height,
                                        const std::vector<uint8_t>& alpha);

// The captured entries of the code under test (masks, the file system, the
// PNG loader); the engine's worker threads may log meanwhile.
std::vector<zk::TestSupport::CapturedLogEntry> OwnEntries(const zk::TestSupport::LogCapture& log);

}  // namespace hmtest
