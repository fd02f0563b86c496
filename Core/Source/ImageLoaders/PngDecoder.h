#pragma once
// The engine's own PNG decoder for pictures loaded on the CPU side: the
// whole file in memory in, 8-bit R, G, B, A pixels out. Checksums are not
// read; ancillary chunks other than PLTE's companion tRNS are skipped. The
// only report is the number of the first error.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

// Raw deflate data (no zlib wrapper) to bytes.
class PngInflater {
public:
    // Inflates from the given bit of input. Stops with success once the
    // output reaches outputLimit bytes (the picture needs no more).
    void Inflate(std::vector<uint8_t>& out, const std::vector<uint8_t>& in, size_t startBit, size_t outputLimit);

    int error = 0;

private:
    struct Huffman;
    bool BuildTree(Huffman& tree, const unsigned* lengths, int count);
    int DecodeSymbol(const Huffman& tree);
    bool ReadBits(int count, unsigned& value);
    void InflateHuffmanBlock(std::vector<uint8_t>& out, const Huffman& literals, const Huffman& distances,
                             size_t outputLimit);
    bool DynamicTrees(Huffman& literals, Huffman& distances);

    const uint8_t* m_In = nullptr;
    size_t m_Bits = 0;      // total input bits
    size_t m_Position = 0;  // bit position
};

class PngDecoder {
public:
    // Errors added to the decoder's numbered ones: the inflated data is
    // shorter than the picture's scanlines, and a picture past the largest
    // size decoded (16384 a side, 64 Mi pixels).
    static constexpr int kErrorDataShort = 91;
    static constexpr int kErrorTooLarge = 92;

    void Decode(std::vector<uint8_t>& out, const uint8_t* in, size_t size);

    uint32_t width = 0;
    uint32_t height = 0;
    int colourType = 0;
    int bitDepth = 0;
    int compressionMethod = 0;
    int filterMethod = 0;
    int interlaceMethod = 0;
    bool keyDefined = false;
    int keyRed = 0, keyGreen = 0, keyBlue = 0;
    std::vector<uint8_t> palette;  // R, G, B, A per entry
    int error = 0;

private:
    bool ReadHeader(const uint8_t* in, size_t size);
    // The chunks after the header up to IEND: image data gathered, palette
    // and transparency read, unknown critical chunks refused.
    bool ReadChunks(const uint8_t* in, size_t size, std::vector<uint8_t>& compressed);
    bool ReadPalette(const uint8_t* data, uint32_t length);
    bool ReadTransparency(const uint8_t* data, uint32_t length);
    bool CheckZlibHeader(const std::vector<uint8_t>& compressed);
    // The filtered scanlines' size, filter bytes included.
    size_t FilteredBytes(int bpp) const;
    // Unfiltered scanlines to pixels, plain or in the seven Adam7 passes.
    bool ConvertPlain(std::vector<uint8_t>& scanlines, std::vector<uint8_t>& pixels, int bpp);
    bool ConvertInterlaced(std::vector<uint8_t>& scanlines, std::vector<uint8_t>& pixels, int bpp);
    int BitsPerPixel() const;
    bool Unfilter(uint8_t* out, const uint8_t* in, uint32_t w, uint32_t h, int bpp);
    // count pixels of an unfiltered row to R, G, B, A, step bytes apart.
    void ConvertRow(const uint8_t* row, uint32_t count, uint8_t* out, size_t step);
};

}  // namespace zk
