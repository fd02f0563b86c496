// Loading a system cursor: the image list and frames (one still image, or an
// animated-image description), decoding by extension, and cutting frames.

#include "Core/Source/Cursor/CursorImpl.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/ImageLoaders/Bitmap.h"
#include "Core/Source/ImageLoaders/ImageData.h"
#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "Core/Source/ImageLoaders/dds.h"
#include "Core/Source/ImageLoaders/jpg.h"
#include "Core/Source/ImageLoaders/png.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <memory>

namespace zk {
namespace {

int RoundHalfUp(float value) { return static_cast<int>(value + 0.5f); }

// Decodes by the text after the last dot, compared as written: "bmp", "dds",
// "png" and "jpg".
std::shared_ptr<SImageData> DecodeCursorImage(const std::string& name) {
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    using Decoder = std::shared_ptr<SImageData> (*)(const std::shared_ptr<IStreamReader>&);
    Decoder decode = nullptr;
    if (extension == "bmp") decode = &Bitmap::Load;
    if (extension == "dds") decode = &DDS::Load;
    if (extension == "png") decode = &PNG::Load;
    if (extension == "jpg") decode = &JPG::Load;
    if (!decode) return nullptr;
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    if (!fileSystem || !fileSystem->HasFile(name)) return nullptr;
    std::shared_ptr<IStreamReader> reader = fileSystem->ReadStream(name);
    std::shared_ptr<SImageData> image = reader ? decode(reader) : nullptr;
    if (!image || !image->data || image->width <= 0 || image->height <= 0) return nullptr;
    const int64_t needed = int64_t(image->width) * image->height * image->bytesPerPixel;
    if (image->dataSize < needed) return nullptr;
    return image;
}

uint32_t PackPixel(const uint8_t* s, int bytesPerPixel) {
    if (bytesPerPixel == 4) return uint32_t(s[0]) << 24 | uint32_t(s[3]) << 16 | uint32_t(s[2]) << 8 | s[1];
    return 0xFF000000u | uint32_t(s[2]) << 16 | uint32_t(s[1]) << 8 | s[0];
}

uint32_t TintPixel(uint32_t p, const color& tint) {
    const uint32_t k[4] = {uint32_t(tint.r * 255.0f), uint32_t(tint.g * 255.0f), uint32_t(tint.b * 255.0f),
                           uint32_t(tint.a * 255.0f)};
    uint32_t out = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const uint32_t c = (p >> (8 * channel)) & 0xFFu;
        out |= ((c * k[channel]) / 256u & 0xFFu) << (8 * channel);
    }
    return out;
}

bool IsOpaqueWhite(const color& c) { return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f; }

}  // namespace

bool ICursorImpl::CutFrame(const uint8_t* pixels, int bytesPerPixel, int width, int height, float left, float top,
                           float right, float bottom, const color& tint, SCursorFrame& out) {
    if (!pixels || width <= 0 || height <= 0 || (bytesPerPixel != 3 && bytesPerPixel != 4)) return false;
    // Rectangles come from data: anything outside the image is refused.
    if (!(left >= 0.0f && top >= 0.0f && right <= 1.0f && bottom <= 1.0f && left < right && top < bottom)) return false;
    const int x0 = RoundHalfUp(float(width) * left);
    const int y0 = RoundHalfUp(float(height) * top);
    const int w = std::min(RoundHalfUp((right - left) * float(width)), width - x0);
    const int h = std::min(RoundHalfUp((bottom - top) * float(height)), height - y0);
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h));
    const bool tinted = !IsOpaqueWhite(tint);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const size_t source = (size_t(j + y0) * size_t(width) + size_t(i + x0)) * size_t(bytesPerPixel);
            uint32_t value = PackPixel(pixels + source, bytesPerPixel);
            if (tinted) value = TintPixel(value, tint);
            out.pixels[size_t(j) * size_t(w) + size_t(i)] = value;
        }
    }
    return true;
}

bool ICursorImpl::LoadCursor(const SCursorKey& key, const SCursorDescription& request, SLoadedCursor& out) {
    std::vector<std::string> images{key.name};
    std::vector<SImageParserFrame> frames(1);
    frames[0].duration = 0.0f;
    if (key.name.find(".morlimage") != std::string::npos) {
        IMorl* root = m_Root.Get();
        std::shared_ptr<IMorlImageParser> parser = root ? root->CreateImageParser() : CreateImageParser();
        if (parser && parser->Parse(key.name)) {
            images = parser->GetSources();
            frames = parser->GetFrames();
        }
    }
    std::vector<std::shared_ptr<SImageData>> decoded;
    for (const std::string& image : images) {
        decoded.push_back(DecodeCursorImage(image));
        if (!decoded.back()) return false;
    }
    auto fail = [&] {
        for (CursorHandle handle : out.handles) DestroyCursorHandle(handle);
        out = SLoadedCursor{};
        return false;
    };
    for (const SImageParserFrame& frame : frames) {
        // A frame naming no image of the list, or a rectangle outside its
        // image, is left out.
        if (frame.sourceIndex < 0 || size_t(frame.sourceIndex) >= decoded.size()) continue;
        const SImageData& image = *decoded[size_t(frame.sourceIndex)];
        SCursorFrame cut;
        if (!CutFrame(image.data, image.bytesPerPixel, image.width, image.height, frame.left, frame.top, frame.right,
                      frame.bottom, request.Color, cut))
            continue;
        if (cut.width > GetMaxWidth() || cut.height > GetMaxHeight()) return fail();
        int hotX = 0, hotY = 0;
        PixelHotSpot(key, cut.width, cut.height, hotX, hotY);
        const CursorHandle handle = CreateCursorHandle(cut.pixels.data(), cut.width, cut.height, hotX, hotY);
        if (!handle) return fail();
        out.handles.push_back(handle);
        out.durations.push_back(frame.duration);
        out.width = cut.width;
        out.height = cut.height;
    }
    if (out.handles.empty()) return fail();
    out.frameCount = static_cast<int32_t>(out.handles.size());
    ZK_LOG_MESSAGE(0, "System cursor loaded from file %s", key.name.c_str());
    return true;
}

}  // namespace zk
