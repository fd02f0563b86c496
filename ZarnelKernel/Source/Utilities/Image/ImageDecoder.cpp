#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Image/BmpExtent.h"
#include "ZarnelKernel/Source/Utilities/Image/BpgHeader.h"
#include "ZarnelKernel/Source/Utilities/Image/BpgPicture.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageIo.h"
#include "ZarnelKernel/Source/Utilities/Image/PngStream.h"
#include "ZarnelKernel/Source/Utilities/Image/StbImageCodec.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace ZK_NS {
namespace Util {
namespace {

using Internal::ImageIo;

constexpr size_t kBpgReadStep = 65536;

// Fills the counts; false when they do not fit the description's 32-bit
// fields.
bool SetSizes(ImageInfo& info, int64_t width, int64_t height, int components) {
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return false;
    int64_t pixels = width * height;
    if (pixels > INT32_MAX || pixels * components > INT32_MAX) return false;
    info.width = static_cast<int32_t>(width);
    info.height = static_cast<int32_t>(height);
    info.components = components;
    info.pixelCount = static_cast<int32_t>(pixels);
    info.byteSize = static_cast<int32_t>(pixels * components);
    return true;
}

int32_t DensityValue(unsigned value) { return static_cast<int32_t>(std::min<unsigned>(value, INT32_MAX)); }

bool InfoFromStb(const Internal::StbPicture& picture, ImageInfo& info) {
    switch (picture.formatTag) {
        case Internal::StbFormatJpeg:
            info.format = ImageFormatJpeg;
            break;
        case Internal::StbFormatPng:
            info.format = ImageFormatPng;
            break;
        case Internal::StbFormatBmp:
            info.format = ImageFormatBmp;
            break;
        case 8:
            info.format = ImageFormatReserved;
            break;
        default:
            return false;
    }
    info.pixelsPerUnitX = DensityValue(picture.pixelsPerUnitX);
    info.pixelsPerUnitY = DensityValue(picture.pixelsPerUnitY);
    // A bitmap stored top-down announces a negative height and decodes to as
    // many rows as its absolute value, which the limits must see.
    int64_t height = picture.height;
    if (info.format == ImageFormatBmp && height < 0) height = -height;
    return SetSizes(info, picture.width, height, picture.components);
}

bool InfoFromBpg(const Internal::BpgHeaderStart& start, ImageInfo& info) {
    info.format = ImageFormatBpg;
    info.pixelsPerUnitX = 0;
    info.pixelsPerUnitY = 0;
    return SetSizes(info, start.width, start.height, start.HasAlphaPlane() ? 4 : 3);
}

// "Picture NAME" or, without a name, "A picture".
std::string PictureName(const char* name) {
    return name && *name ? std::string("Picture ") + name : std::string("A picture");
}

// The description as the loaders read it, before any check.
bool ReadHeader(const ImageIo& source, ImageInfo& info) {
    Internal::StbPicture picture;
    if (Internal::StbReadInfo(source, picture)) return InfoFromStb(picture, info);

    source.Rewind();
    uint8_t head[Internal::kBpgHeaderStartSize];
    int n = source.Read(head, sizeof(head));
    source.Rewind();
    if (n != static_cast<int>(sizeof(head))) return false;
    Internal::BpgHeaderStart start;
    return Internal::ReadBpgHeaderStart(head, sizeof(head), start) && InfoFromBpg(start, info);
}


// The description, refused with a log line for a bitmap that its file cannot
// hold (the decode limits are decoding's own).
bool ReadInfo(const ImageIo& source, ImageInfo& info, const char* name) {
    if (!ReadHeader(source, info)) return false;
    return info.format != ImageFormatBmp || Internal::BmpHeldByFile(source, PictureName(name).c_str());
}

// Pictures are refused from their header before decoding: a few hundred
// kilobytes of compressed data can describe gigabytes of pixels.
bool WithinDecodeLimits(const ImageInfo& info, const char* name) {
    if (info.width <= kMaxDecodedImageSide && info.height <= kMaxDecodedImageSide &&
        int64_t(info.width) * info.height <= kMaxDecodedImagePixels)
        return true;
    ZK_LOG_ERROR(0, "%s of %d x %d pixels is refused: the largest decoded has sides up to %d and %lld pixels.",
                 PictureName(name).c_str(), static_cast<int>(info.width), static_cast<int>(info.height),
                 static_cast<int>(kMaxDecodedImageSide), static_cast<long long>(kMaxDecodedImagePixels));
    return false;
}

// PNG pictures decode as they are read, straight into the output.
bool DecodePngInto(const ImageIo& source, const ImageIo& output, ImageInfo& info, int components) {
    Internal::PngPicture picture;
    if (!Internal::DecodePng(source, output, components, picture)) return false;
    info.format = ImageFormatPng;
    info.pixelsPerUnitX = DensityValue(picture.pixelsPerUnitX);
    info.pixelsPerUnitY = DensityValue(picture.pixelsPerUnitY);
    return SetSizes(info, picture.width, picture.height, picture.components);
}

bool DecodeBpg(const ImageIo& source, const ImageIo& output, ImageInfo& info, int components, const char* name) {
    // Read the whole source; its first 16 bytes must be a BPG start, which is
    // checked as soon as they are there so that other data is not read whole.
    source.Rewind();
    std::vector<uint8_t> file;
    bool headerRead = false;
    while (!source.AtEnd()) {
        size_t size = file.size();
        file.resize(size + kBpgReadStep);
        int n = source.Read(file.data() + size, static_cast<int>(kBpgReadStep));
        file.resize(size + static_cast<size_t>(std::max(n, 0)));
        if (!headerRead && file.size() >= Internal::kBpgHeaderStartSize) {
            Internal::BpgHeaderStart start;
            if (!Internal::ReadBpgHeaderStart(file.data(), Internal::kBpgHeaderStartSize, start) ||
                !InfoFromBpg(start, info) || !WithinDecodeLimits(info, name))
                return false;
            headerRead = true;
        }
        if (n <= 0) break;  // a source that neither ends nor gives data
    }
    if (file.empty() || !headerRead) return false;

    int outComponents = components > 0 ? components : info.components;
    // Rows come out as RGB or RGBA only; a narrower row buffer would be
    // overrun.
    if (outComponents != 3 && outComponents != 4) {
        ZK_LOG_ERROR(0, "BPG pictures decode to 3 or 4 components, %d requested.", outComponents);
        return false;
    }
    Internal::BpgPicture picture;
    if (!picture.Decode(file.data(), file.size())) return false;
    std::vector<uint8_t> row(static_cast<size_t>(outComponents) * static_cast<size_t>(picture.Width()));
    for (int y = 0; y < picture.Height(); ++y) {
        picture.GetRow(y, outComponents, row.data());
        if (output.Write(row.data(), row.size()) != row.size()) return false;
    }
    return true;
}

bool Decode(const ImageIo& source, const ImageIo& output, ImageInfo& info, int components, const char* name) {
    if (components < 0 || components > 4) {
        ZK_LOG_ERROR(0, "Pictures decode to 1 to 4 components, %d requested.", components);
        return false;
    }
    ImageInfo header;
    if (ReadHeader(source, header)) {
        if (!WithinDecodeLimits(header, name)) return false;
        if (header.format == ImageFormatBmp && !Internal::BmpHeldByFile(source, PictureName(name).c_str()))
            return false;
        if (header.format == ImageFormatPng) return DecodePngInto(source, output, info, components);
    }
    Internal::StbPicture picture;
    if (unsigned char* pixels = Internal::StbDecode(source, components, picture)) {
        bool delivered = false;
        if (InfoFromStb(picture, info)) {
            size_t bytes = static_cast<size_t>(components > 0 ? components : info.components) *
                           static_cast<size_t>(info.pixelCount);
            delivered = output.Write(pixels, bytes) == bytes;
        }
        Internal::StbFreePixels(pixels);
        if (delivered) return true;
    }
    return DecodeBpg(source, output, info, components, name);
}

}  // namespace

bool ReadImageInfo(const void* data, size_t size, ImageInfo& info) {
    if (!data) return false;
    Internal::ImageMemoryBlock block(data, size);
    return ReadInfo(Internal::MakeImageIo(block), info, nullptr);
}

bool ReadImageInfo(const std::shared_ptr<IStream>& stream, ImageInfo& info) {
    if (!stream) return false;
    return ReadInfo(Internal::MakeImageIo(*stream), info, stream->GetName());
}

bool DecodeImage(const void* data, size_t size, void* output, size_t outputSize, ImageInfo& info, int components,
                 const char* name) {
    if (!data || !output) return false;
    Internal::ImageMemoryBlock block(data, size);
    Internal::ImageMemoryBlock target(output, outputSize);
    return Decode(Internal::MakeImageIo(block), Internal::MakeImageIo(target), info, components, name);
}

bool DecodeImage(const void* data, size_t size, ImageOutputBuffer& output, ImageInfo& info, int components,
                 const char* name) {
    if (!data) return false;
    Internal::ImageMemoryBlock block(data, size);
    return Decode(Internal::MakeImageIo(block), Internal::MakeImageIo(output), info, components, name);
}

bool DecodeImage(const std::shared_ptr<IStream>& stream, ImageOutputBuffer& output, ImageInfo& info, int components,
                 const char* name) {
    if (!stream) return false;
    return Decode(Internal::MakeImageIo(*stream), Internal::MakeImageIo(output), info, components,
                  name ? name : stream->GetName());
}

void SwapRedBlue(void* pixels, int width, int height, int components) {
    if ((components != 3 && components != 4) || !pixels || width <= 0 || height <= 0) return;
    auto* bytes = static_cast<unsigned char*>(pixels);
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i, bytes += components) std::swap(bytes[0], bytes[2]);
}

}  // namespace Util
}  // namespace ZK_NS
