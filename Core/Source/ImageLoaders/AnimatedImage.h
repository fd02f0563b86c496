#pragma once
// The text-icon reader of animated images (".morlimage"): it measures every
// source image and gives frame sizes in pixels and durations in
// milliseconds, merging runs of identical frames into one longer frame.

#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

struct SAnimatedImageFrame {
    int16_t sourceIndex = 0;
    int16_t dx = 0;
    int16_t dy = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t duration = 0;  // milliseconds once reading is complete
};

// A source image's size at 100 dots per inch when it records its
// resolution (ratio x and y: its dots per inch), else its pixel size.
struct SImageSourceInfo {
    std::string name;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t ratioX = 0;
    uint16_t ratioY = 0;
};

struct SAnimatedImage {
    std::string name;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t totalDuration = 0;  // milliseconds
    float fps = 1.0f;
    std::vector<SAnimatedImageFrame> frames;
    std::vector<SImageSourceInfo> sources;
    bool blendFrames = false;
    bool randomStart = false;
};

// Opens the description through the file system; on success the record's
// name is the path.
bool LoadAnimatedImage(const std::string& path, SAnimatedImage& out);
bool ReadAnimatedImage(const std::shared_ptr<IStreamReader>& reader, SAnimatedImage& out);
// animationSize: width and height of the whole animation, or null when the
// description gives none.
bool ReadAnimatedImageFrame(const IXMLNode& element, SAnimatedImageFrame& out, std::vector<SImageSourceInfo>& sources,
                            const int16_t* animationSize);
bool GetImageSourceInfo(const std::string& source, SImageSourceInfo& out);
bool IsSameAnimatedImageFrame(const SAnimatedImageFrame& a, const SAnimatedImageFrame& b);

}  // namespace zk
