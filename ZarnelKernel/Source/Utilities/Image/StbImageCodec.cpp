// The only unit that compiles stb_image: STB_IMAGE_STATIC keeps every one of
// its symbols internal to this file, so both kernel copies can hold it.
#include "ZarnelKernel/Source/Utilities/Image/StbImageCodec.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace ZK_NS {
namespace Internal {
namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t ReadBigEndian32(const unsigned char* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
}

// Skips `count` bytes in steps the int-sized callback can take.
void SkipBytes(const ImageIo& source, uint64_t count) {
    while (count > 0) {
        int step = count > 0x40000000u ? 0x40000000 : static_cast<int>(count);
        source.Skip(step);
        count -= static_cast<uint64_t>(step);
    }
}

// Walks the PNG chunks up to the first "IDAT" (where "pHYs" must have come)
// and takes the density from a well-formed "pHYs" chunk.
void ReadPngDensity(const ImageIo& source, StbPicture& picture) {
    source.Skip(8);  // signature, already checked
    for (;;) {
        unsigned char header[8];
        if (source.Read(header, 8) != 8) return;
        uint32_t length = ReadBigEndian32(header);
        if (length > 0x7FFFFFFFu) return;  // not a valid chunk length
        if (std::memcmp(header + 4, "IDAT", 4) == 0 || std::memcmp(header + 4, "IEND", 4) == 0) return;
        if (std::memcmp(header + 4, "pHYs", 4) == 0 && length == 9) {
            unsigned char body[9];
            if (source.Read(body, 9) != 9) return;
            picture.pixelsPerUnitX = ReadBigEndian32(body);
            picture.pixelsPerUnitY = ReadBigEndian32(body + 4);
            return;
        }
        SkipBytes(source, uint64_t(length) + 4);  // body and CRC
    }
}

// Tells the loader by the signature each loader tests for (they exclude one
// another), and reads the PNG density. Leaves the source at its start.
void ProbeFormat(const ImageIo& source, StbPicture& picture) {
    picture.formatTag = StbFormatUnknown;
    picture.pixelsPerUnitX = picture.pixelsPerUnitY = 0;
    source.Rewind();
    unsigned char head[16];
    int n = source.Read(head, sizeof(head));
    // JPEG: a start-of-image marker, which may follow fill bytes 0xFF.
    int i = 0;
    while (i < n && head[i] == 0xFF) ++i;
    if (i >= 1 && i < n && head[i] == 0xD8) {
        picture.formatTag = StbFormatJpeg;
    } else if (n >= 8 && std::memcmp(head, kPngSignature, 8) == 0) {
        picture.formatTag = StbFormatPng;
        source.Rewind();
        ReadPngDensity(source, picture);
    } else if (n >= 2 && head[0] == 'B' && head[1] == 'M') {
        picture.formatTag = StbFormatBmp;
    }
    source.Rewind();
}

// Bytes of a source one at a time, read in blocks; -1 at the end.
class SourceBytes {
public:
    explicit SourceBytes(const ImageIo& source) : m_Source(source) {}
    int Next() {
        if (m_Position == m_Length) {
            m_Length = m_Source.Read(m_Block, int(sizeof(m_Block)));
            m_Position = 0;
            if (m_Length <= 0) {
                m_Length = 0;
                return -1;
            }
        }
        return m_Block[m_Position++];
    }
    bool Skip(int count) {
        for (; count > 0; --count)
            if (Next() < 0) return false;
        return true;
    }

private:
    const ImageIo& m_Source;
    unsigned char m_Block[4096];
    int m_Position = 0;
    int m_Length = 0;
};

// The sixteen code counts of each table of a DHT segment; false when one
// table's counts add up to more than the 256 symbols a table can hold. stb
// reads the counts a file cuts off as zeros, so those before its end count.
bool HuffmanSegmentFits(SourceBytes& in, int length) {
    while (length > 0) {
        if (in.Next() < 0) return true;  // class and slot
        int symbols = 0;
        for (int i = 0; i < 16; ++i) {
            const int count = in.Next();
            if (count < 0) return symbols <= 256;
            symbols += count;
        }
        if (symbols > 256) return false;
        if (!in.Skip(symbols)) return true;
        length -= 17 + symbols;
    }
    return true;
}

// The stb_image of the system writes past a Huffman table's size list when
// a DHT segment declares more than 256 codes (the JPEG limit), so every DHT
// of a JPEG, in the headers and between the scans of a progressive picture,
// is checked before stb reads the file. Markers are found as stb finds them:
// an 0xFF (fill bytes 0xFF skipped) followed by the marker code.
bool JpegHuffmanTablesFit(const ImageIo& source) {
    source.Rewind();
    SourceBytes in(source);
    for (;;) {
        int byte = in.Next();
        if (byte < 0) return true;
        if (byte != 0xFF) continue;  // entropy-coded data or padding
        int marker = in.Next();
        while (marker == 0xFF) marker = in.Next();
        if (marker < 0 || marker == 0xD9) return true;  // end of file or of the picture
        // Stuffed zero, restart markers, start of image, TEM: no length follows.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        const int high = in.Next(), low = in.Next();
        if (low < 0) return true;
        const int length = ((high << 8) | low) - 2;
        if (marker == 0xC4) {
            if (!HuffmanSegmentFits(in, length)) return false;
        } else if (!in.Skip(length)) {
            return true;
        }
    }
}

// Refuses a JPEG stb_image cannot read safely, with a log line when asked
// (decoding reads the description first, which has said why); other formats
// pass. Leaves the source at its start.
bool SafeForStb(const ImageIo& source, bool logRefusal) {
    // A JPEG as stb tells it: 0xFF, any number of fill bytes, then 0xD8.
    source.Rewind();
    SourceBytes in(source);
    int byte = in.Next();
    bool jpeg = byte == 0xFF;
    while (byte == 0xFF) byte = in.Next();
    jpeg = jpeg && byte == 0xD8;
    const bool fits = !jpeg || JpegHuffmanTablesFit(source);
    source.Rewind();
    if (!fits && logRefusal)
        LogError(__FILE__, __LINE__, "zk::Internal::StbReadInfo", 0,
                 "JPEG refused: a Huffman table holds more than 256 codes");
    return fits;
}

// stb_image asserts on other counts; they are refused before reaching it.
bool ValidComponents(int components) { return components >= 0 && components <= 4; }

stbi_io_callbacks StbCallbacks(const ImageIo& source) {
    return stbi_io_callbacks{source.callbacks->read, source.callbacks->skip, source.callbacks->eof};
}

}  // namespace

bool StbReadInfo(const ImageIo& source, StbPicture& picture) {
    if (!SafeForStb(source, true)) return false;
    int width = 0, height = 0, components = 0;
    stbi_io_callbacks callbacks = StbCallbacks(source);
    if (!stbi_info_from_callbacks(&callbacks, source.user, &width, &height, &components)) return false;
    ProbeFormat(source, picture);
    picture.width = width;
    picture.height = height;
    picture.components = components;
    return true;
}

unsigned char* StbDecode(const ImageIo& source, int components, StbPicture& picture) {
    if (!ValidComponents(components) || !SafeForStb(source, false)) return nullptr;
    int width = 0, height = 0, own = 0;
    stbi_io_callbacks callbacks = StbCallbacks(source);
    unsigned char* pixels = stbi_load_from_callbacks(&callbacks, source.user, &width, &height, &own, components);
    if (!pixels) return nullptr;
    ProbeFormat(source, picture);
    picture.width = width;
    picture.height = height;
    picture.components = own;
    return pixels;
}

void StbFreePixels(unsigned char* pixels) { stbi_image_free(pixels); }

}  // namespace Internal
}  // namespace ZK_NS
