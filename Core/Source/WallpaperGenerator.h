#pragma once
// Wallpapers for the extras screens: one of the game's pictures scaled to
// cover a desktop resolution, cropped at its centre, with up to four logos
// stamped into its corners, written as a JPEG file.

#include "Core/Source/ImageLoaders/ImageData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class WallpaperGenerator {
public:
    using Image = std::shared_ptr<SImageData>;

    // The decoded picture (png: four channels alpha first; jpg: three), or
    // empty. Read through the file system.
    static Image LoadImage(const std::string& path);
    // Three-channel copy ("RGB"): the alpha byte of four-channel pixels dropped.
    static Image ToRGB(const Image& image);
    // Four-channel copy ("ARGB"): opaque alpha put before three-channel pixels.
    static Image ToARGB(const Image& image);
    // Bilinear resize of a three-channel picture; the input on failure.
    static Image ResizeRGB(const Image& image, int32_t width, int32_t height);
    // The rectangle of a three-channel picture; the input on failure.
    static Image CropRGB(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height);
    // Blends the four-channel logo into the three-channel background.
    static void PutLogoOnBackground(const Image& background, const Image& logo, int32_t x, int32_t y);
    // Composes the wallpaper and writes folder + base name + "_WxH.jpg".
    // True when the file was written.
    static bool Generate(const std::string& background, const std::string& topLeftLogo, const std::string& topRightLogo,
                         const std::string& bottomLeftLogo, const std::string& bottomRightLogo,
                         const std::string& folder, int32_t width, int32_t height);
    // The path Generate writes to.
    static std::string OutputPath(const std::string& background, const std::string& folder, int32_t width,
                                  int32_t height);
};

}  // namespace zk
