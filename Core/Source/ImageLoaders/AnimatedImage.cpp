#include "Core/Source/ImageLoaders/AnimatedImage.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/ImageLoaders/ImageAttributes.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/Utilities/Image/ImageDecoder.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstdint>

namespace zk {

using namespace ImageAttributes;

namespace {

constexpr double kInchesPerMetre = 0.0254;

uint16_t RoundToU16(double value) {
    const double rounded = value + 0.5;
    if (!(rounded >= 0.0)) return 0;
    if (rounded >= 65535.0) return 65535;
    return static_cast<uint16_t>(rounded);
}

}  // namespace

bool IsSameAnimatedImageFrame(const SAnimatedImageFrame& a, const SAnimatedImageFrame& b) {
    return a.sourceIndex == b.sourceIndex && a.dx == b.dx && a.dy == b.dy && a.width == b.width && a.height == b.height;
}

bool GetImageSourceInfo(const std::string& source, SImageSourceInfo& out) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(source) : nullptr;
    // Without the file the renderer's image of that name would answer; this
    // build has no renderer images to ask.
    if (!reader) return false;
    Util::ImageInfo info;
    if (!Util::ReadImageInfo(reader->GetStream(), info)) return false;
    out.name = source;
    if (info.pixelsPerUnitX != 0 && info.pixelsPerUnitY != 0) {
        const double dpiX = info.pixelsPerUnitX * kInchesPerMetre;
        const double dpiY = info.pixelsPerUnitY * kInchesPerMetre;
        out.ratioX = RoundToU16(dpiX);
        out.ratioY = RoundToU16(dpiY);
        out.width = RoundToU16(info.width * 100.0 / dpiX);
        out.height = RoundToU16(info.height * 100.0 / dpiY);
    } else {
        out.ratioX = out.ratioY = 0;
        out.width = RoundToU16(info.width);
        out.height = RoundToU16(info.height);
    }
    return true;
}

bool ReadAnimatedImageFrame(const IXMLNode& element, SAnimatedImageFrame& out, std::vector<SImageSourceInfo>& sources,
                            const int16_t* animationSize) {
    if (!NameIs(element, "frame") || !element.HasAttribute("source")) return false;
    const std::string source = element.GetAttribute("source");
    auto found =
        std::find_if(sources.begin(), sources.end(), [&](const SImageSourceInfo& info) { return info.name == source; });
    size_t index = static_cast<size_t>(found - sources.begin());
    if (found == sources.end()) {
        sources.emplace_back();
        if (!GetImageSourceInfo(source, sources.back())) return false;
        index = sources.size() - 1;
    }
    out.sourceIndex = static_cast<int16_t>(index);
    if (!ReadShort(element, "dx", out.dx) || !ReadShort(element, "dy", out.dy)) out.dx = out.dy = 0;
    if (!ReadShort(element, "width", out.width) || !ReadShort(element, "height", out.height)) {
        if (animationSize) {
            out.width = animationSize[0];
            out.height = animationSize[1];
        } else {
            out.width = static_cast<int16_t>(std::min<int>(sources[index].width, INT16_MAX));
            out.height = static_cast<int16_t>(std::min<int>(sources[index].height, INT16_MAX));
        }
    }
    out.duration = 0;
    return true;
}

bool ReadAnimatedImage(const std::shared_ptr<IStreamReader>& reader, SAnimatedImage& out) {
    std::shared_ptr<IXMLNode> root = reader ? LoadXMLNode(reader, 0, EXMLText::RAW) : nullptr;
    if (!root || !NameIs(*root, "animatedimage") || root->GetChildCount() == 0) return false;

    SAnimatedImage image;
    float fps = 1.0f;
    ReadFloat(*root, "fps", fps);
    // Written so that NaN lands on 1.
    if (!(fps >= 1.0f)) fps = 1.0f;
    if (fps > 1000.0f) fps = 1000.0f;
    image.fps = fps;
    ReadBool(*root, "blendframes", image.blendFrames);
    ReadBool(*root, "randomstart", image.randomStart);
    int16_t size[2] = {0, 0};
    const bool hasSize = ReadShort(*root, "width", size[0]) && ReadShort(*root, "height", size[1]);

    // Tenths of a millisecond per frame.
    const int32_t step = static_cast<int32_t>(10000.0f / fps);
    // Merged runs are summed in 32 bits; the stored 16-bit fields are
    // clamped afterwards instead of wrapping.
    std::vector<int32_t> durations;
    std::vector<SImageSourceInfo>& sources = image.sources;
    for (int i = 0; i < root->GetChildCount(); ++i) {
        const IXMLNode* child = root->GetChildAt(i);
        SAnimatedImageFrame frame;
        if (!child || !ReadAnimatedImageFrame(*child, frame, sources, hasSize ? size : nullptr)) continue;
        if (!image.frames.empty() && IsSameAnimatedImageFrame(image.frames.back(), frame)) {
            durations.back() += step;
            continue;
        }
        image.frames.push_back(frame);
        durations.push_back(step);
    }

    int32_t total = 0;
    bool clamped = false;
    for (size_t i = 0; i < image.frames.size(); ++i) {
        int32_t milliseconds = (durations[i] + 5) / 10;
        if (milliseconds > INT16_MAX) {
            milliseconds = INT16_MAX;
            clamped = true;
        }
        image.frames[i].duration = static_cast<int16_t>(milliseconds);
        total += milliseconds;
    }
    if (total > UINT16_MAX) {
        total = UINT16_MAX;
        clamped = true;
    }
    if (clamped)
        LogWarning(__FILE__, __LINE__, "zk::ReadAnimatedImage", 0,
                   "Animated image %s lasts longer than its duration fields hold; durations clamped",
                   reader->GetStream() ? reader->GetStream()->GetName() : "");
    image.totalDuration = static_cast<uint16_t>(total);

    if (hasSize) {
        image.width = static_cast<uint16_t>(std::max<int16_t>(size[0], 0));
        image.height = static_cast<uint16_t>(std::max<int16_t>(size[1], 0));
    } else {
        int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (const SAnimatedImageFrame& frame : image.frames) {
            minX = std::min<int32_t>(minX, frame.dx);
            minY = std::min<int32_t>(minY, frame.dy);
            maxX = std::max<int32_t>(maxX, frame.dx + frame.width);
            maxY = std::max<int32_t>(maxY, frame.dy + frame.height);
        }
        if (minX < 0 || minY < 0) return false;
        image.width = static_cast<uint16_t>(std::min<int32_t>(maxX, UINT16_MAX));
        image.height = static_cast<uint16_t>(std::min<int32_t>(maxY, UINT16_MAX));
    }
    out = std::move(image);
    return true;
}

bool LoadAnimatedImage(const std::string& path, SAnimatedImage& out) {
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(path) : nullptr;
    if (!reader || !ReadAnimatedImage(reader, out)) return false;
    out.name = path;
    return true;
}

}  // namespace zk
