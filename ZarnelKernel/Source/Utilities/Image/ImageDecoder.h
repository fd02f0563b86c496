#pragma once
// One entry point for turning an encoded picture (JPEG, PNG, BMP or BPG) into
// raw pixels, and one for reading only its description. Sources are memory
// blocks or streams; outputs are fixed memory blocks or growable buffers.
// Failures return false; only a refused request is logged.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZK_NS {

class IStream;

namespace Util {

enum ImageFormat : int32_t {
    ImageFormatPng = 1,
    ImageFormatJpeg = 2,
    ImageFormatReserved = 3,  // a decoder tag no loader of this build sets
    ImageFormatBmp = 4,
    ImageFormatBpg = 5,
};

struct ImageInfo {
    int32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    // Bytes per pixel of the picture itself: 1 grey, 2 grey and alpha, 3 RGB,
    // 4 RGBA (BPG: 3, or 4 with an alpha plane).
    int32_t components = 0;
    // PNG "pHYs" density; 0 when absent and for other formats.
    int32_t pixelsPerUnitX = 0;
    int32_t pixelsPerUnitY = 0;
    int32_t pixelCount = 0;  // width * height
    int32_t byteSize = 0;    // pixelCount * components
};

// Growable pixel output. Sizes count bytes whatever the element type of an
// implementation, because decoded pixels are appended byte-wise.
class ImageOutputBuffer {
public:
    virtual ~ImageOutputBuffer() = default;
    virtual size_t GetSize() const = 0;
    // Grows to at least `bytes` bytes; never shrinks.
    virtual void Reserve(size_t bytes) = 0;
    // First byte; null while the buffer is empty.
    virtual unsigned char* GetData() = 0;
};

// Output into a vector of bytes or of 32-bit words (one word per RGBA pixel).
template <class Element>
class ImageVectorOutputBuffer : public ImageOutputBuffer {
public:
    size_t GetSize() const override { return m_Size; }
    void Reserve(size_t bytes) override {
        if (bytes <= m_Size) return;
        m_Elements.resize((bytes + sizeof(Element) - 1) / sizeof(Element));
        m_Size = bytes;
    }
    unsigned char* GetData() override {
        return m_Elements.empty() ? nullptr : reinterpret_cast<unsigned char*>(m_Elements.data());
    }
    const std::vector<Element>& Elements() const { return m_Elements; }
    // Hands the elements over without a copy; the buffer is empty after.
    std::vector<Element> TakeElements() {
        std::vector<Element> elements = std::move(m_Elements);
        m_Elements.clear();
        m_Size = 0;
        return elements;
    }

private:
    std::vector<Element> m_Elements;
    size_t m_Size = 0;
};

// Largest picture decoded: no side beyond the renderer's largest texture side
// and no more pixels than the budget (256 MiB as RGBA). A larger one is
// refused from its header, before any pixel is decoded, with a log line; its
// description can still be read.
inline constexpr int32_t kMaxDecodedImageSide = 16384;
inline constexpr int64_t kMaxDecodedImagePixels = int64_t(64) * 1024 * 1024;

// A bitmap whose headers, or the uncompressed rows they describe, run past
// the end of the source is refused with a log line (naming a stream by its
// own name): decoding it would refuse it too.
bool ReadImageInfo(const void* data, size_t size, ImageInfo& info);
bool ReadImageInfo(const std::shared_ptr<IStream>& stream, ImageInfo& info);

// `components` is the number of bytes per pixel wanted: 0 keeps the
// picture's own count, 1 to 4 convert (a BPG picture gives 3 or 4 only).
// Pictures past the limits, and bitmaps whose headers are cut short or whose
// uncompressed rows the source does not hold, are refused before decoding with
// a log line naming `name` (a stream's own name when none is given). PNG
// pictures are decoded as they are read, straight into the output (asked
// once for the whole picture): apart from it, decoding one takes a few rows.
bool DecodeImage(const void* data, size_t size, void* output, size_t outputSize, ImageInfo& info, int components,
                 const char* name = nullptr);
bool DecodeImage(const void* data, size_t size, ImageOutputBuffer& output, ImageInfo& info, int components,
                 const char* name = nullptr);
bool DecodeImage(const std::shared_ptr<IStream>& stream, ImageOutputBuffer& output, ImageInfo& info, int components,
                 const char* name = nullptr);

// Exchanges the first and third byte of every pixel for 3 or 4 components;
// other counts leave the pixels unchanged.
void SwapRedBlue(void* pixels, int width, int height, int components);

}  // namespace Util
}  // namespace ZK_NS
