#include "Core/Source/WallpaperGenerator.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/ImageLoaders/jpg.h"
#include "Core/Source/ImageLoaders/png.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zk {
namespace {

const char kWallpaperSource[] = "Core/Source/WallpaperGenerator";
constexpr int kJpegQuality = 85;

WallpaperGenerator::Image NewImage(const SImageData& like, int32_t width, int32_t height, int32_t channels,
                                   const char* format) {
    auto image = std::make_shared<SImageData>();
    image->width = width;
    image->height = height;
    image->bytesPerPixel = channels;
    image->dataSize = width * height * channels;
    image->formatName = format;
    image->levelCount = like.levelCount;
    image->resolution = like.resolution;
    image->data = static_cast<unsigned char*>(std::malloc(size_t(std::max(image->dataSize, 1))));
    return image;
}

WallpaperGenerator::Image Copy(const SImageData& image, const char* format) {
    WallpaperGenerator::Image copy = NewImage(image, image.width, image.height, image.bytesPerPixel, format);
    if (image.data) std::memcpy(copy->data, image.data, size_t(copy->dataSize));
    return copy;
}

// The text after the last '.', '/' or '\\' when that character is a dot,
// in lower case.
std::string LowerExtension(const std::string& path) {
    const size_t at = path.find_last_of("./\\");
    if (at == std::string::npos || path[at] != '.') return std::string();
    std::string extension = path.substr(at + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

WallpaperGenerator::Image WallpaperGenerator::LoadImage(const std::string& path) {
    const char* function = "zk::WallpaperGenerator::LoadImage";
    if (path.empty()) return nullptr;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files || !files->HasFile(path)) {
        LogError(kWallpaperSource, __LINE__, function, 0, "File does not exist: %s", path.c_str());
        return nullptr;
    }
    std::shared_ptr<IStreamReader> reader = files->ReadStream(path);
    if (!reader) {
        LogError(kWallpaperSource, __LINE__, function, 0, "Could not read the file: %s", path.c_str());
        return nullptr;
    }
    const std::string extension = LowerExtension(path);
    if (extension == "jpg") return JPG::Load(reader);
    if (extension == "png") return PNG::Load(reader);
    LogError(kWallpaperSource, __LINE__, function, 0, "Only png and jpg files are supported");
    return nullptr;
}

WallpaperGenerator::Image WallpaperGenerator::ToRGB(const Image& image) {
    if (!image || !image->data) return image;
    if (image->bytesPerPixel == 3) return Copy(*image, "RGB");
    if (image->bytesPerPixel != 4) return image;
    Image out = NewImage(*image, image->width, image->height, 3, "RGB");
    const size_t count = size_t(image->width) * size_t(image->height);
    for (size_t i = 0; i < count; ++i) std::memcpy(out->data + i * 3, image->data + i * 4 + 1, 3);
    return out;
}

WallpaperGenerator::Image WallpaperGenerator::ToARGB(const Image& image) {
    if (!image || !image->data) return image;
    if (image->bytesPerPixel == 4) return Copy(*image, "ARGB");
    if (image->bytesPerPixel != 3) return image;
    Image out = NewImage(*image, image->width, image->height, 4, "ARGB");
    const size_t count = size_t(image->width) * size_t(image->height);
    for (size_t i = 0; i < count; ++i) {
        out->data[i * 4] = 255;
        std::memcpy(out->data + i * 4 + 1, image->data + i * 3, 3);
    }
    return out;
}

namespace {

// The window (left, top, out width x out height) of the picture resized
// to width x height, bilinear: the same pixels a resize and a crop give.
void ResizeWindow(const SImageData& image, int32_t width, int32_t height, int32_t left, int32_t top, SImageData& out) {
    const float scaleX = float(image.width - 1) / float(width);
    const float scaleY = float(image.height - 1) / float(height);
    const size_t row = size_t(image.width) * 3;
    // The source column and its fraction are the same on every row.
    std::vector<size_t> columns(static_cast<size_t>(out.width));
    std::vector<float> fractions(static_cast<size_t>(out.width));
    for (int32_t x = 0; x < out.width; ++x) {
        const float sx = float(x + left) * scaleX;
        const int ix = int(sx);
        columns[size_t(x)] = size_t(ix) * 3;
        fractions[size_t(x)] = sx - float(ix);
    }
    for (int32_t y = 0; y < out.height; ++y) {
        const float sy = float(y + top) * scaleY;
        const int iy = int(sy);
        const float fy = sy - float(iy);
        const unsigned char* sourceRow = image.data + size_t(iy) * row;
        unsigned char* target = out.data + size_t(y) * size_t(out.width) * 3;
        for (int32_t x = 0; x < out.width; ++x, target += 3) {
            const float fx = fractions[size_t(x)];
            const float wa = (1 - fx) * (1 - fy), wb = fx * (1 - fy), wc = (1 - fx) * fy, wd = fx * fy;
            const unsigned char* a = sourceRow + columns[size_t(x)];
            const unsigned char* b = a + 3;
            const unsigned char* c = a + row;
            const unsigned char* d = c + 3;
            for (int k = 0; k < 3; ++k)
                target[k] = static_cast<unsigned char>(a[k] * wa + b[k] * wb + c[k] * wc + d[k] * wd);
        }
    }
}

bool CanResize(const WallpaperGenerator::Image& image, int32_t width, int32_t height) {
    return image && image->data && image->bytesPerPixel == 3 && image->width >= 2 && image->height >= 2 && width > 0 &&
           height > 0;
}

}  // namespace

WallpaperGenerator::Image WallpaperGenerator::ResizeRGB(const Image& image, int32_t width, int32_t height) {
    if (!CanResize(image, width, height)) {
        LogError(kWallpaperSource, __LINE__, "zk::WallpaperGenerator::ResizeRGB", 0, "Could not resize the image");
        return image;
    }
    if (width == image->width && height == image->height) return image;
    Image out = NewImage(*image, width, height, 3, "RGB");
    ResizeWindow(*image, width, height, 0, 0, *out);
    return out;
}

WallpaperGenerator::Image WallpaperGenerator::CropRGB(const Image& image, int32_t x, int32_t y, int32_t width,
                                                      int32_t height) {
    if (!image || !image->data || image->bytesPerPixel != 3 || x < 0 || y < 0 || x >= image->width ||
        y >= image->height || width <= 0 || height <= 0 || int64_t(x) + width > image->width ||
        int64_t(y) + height > image->height) {
        LogError(kWallpaperSource, __LINE__, "zk::WallpaperGenerator::CropRGB", 0, "Could not crop the image");
        return image;
    }
    if (x == 0 && y == 0 && width == image->width && height == image->height) return image;
    Image out = NewImage(*image, width, height, 3, "RGB");
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(out->data + size_t(row) * size_t(width) * 3,
                    image->data + (size_t(y + row) * size_t(image->width) + size_t(x)) * 3, size_t(width) * 3);
    return out;
}

void WallpaperGenerator::PutLogoOnBackground(const Image& background, const Image& logo, int32_t x, int32_t y) {
    if (!background || !logo || !background->data || !logo->data || background->bytesPerPixel != 3 ||
        logo->bytesPerPixel != 4)
        return;
    if (x < 0 || y < 0 || x >= background->width || y >= background->height ||
        int64_t(x) + logo->width > background->width || int64_t(y) + logo->height > background->height) {
        LogError(kWallpaperSource, __LINE__, "zk::WallpaperGenerator::PutLogoOnBackground", 0,
                 "Could not place the logo on given position");
        return;
    }
    for (int32_t row = 0; row < logo->height; ++row) {
        for (int32_t column = 0; column < logo->width; ++column) {
            const unsigned char* source = logo->data + (size_t(row) * size_t(logo->width) + size_t(column)) * 4;
            unsigned char* target =
                background->data + (size_t(y + row) * size_t(background->width) + size_t(x + column)) * 3;
            const unsigned alpha = source[0];
            if (alpha == 255) {
                std::memcpy(target, source + 1, 3);
                continue;
            }
            const float t = float(alpha) / 255.0f;
            for (int k = 0; k < 3; ++k)
                target[k] = static_cast<unsigned char>(float(target[k]) * (1 - t) + float(source[k + 1]) * t);
        }
    }
}

std::string WallpaperGenerator::OutputPath(const std::string& background, const std::string& folder, int32_t width,
                                           int32_t height) {
    std::string path = folder;
    // The player's folder; this system separates folders with a slash.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + GetFileBaseName(background) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".jpg";
}

bool WallpaperGenerator::Generate(const std::string& background, const std::string& topLeftLogo,
                                  const std::string& topRightLogo, const std::string& bottomLeftLogo,
                                  const std::string& bottomRightLogo, const std::string& folder, int32_t width,
                                  int32_t height) {
    Image picture = ToRGB(LoadImage(background));
    if (!picture || width <= 0 || height <= 0) return false;
    const float sourceWidth = float(picture->width);
    const float sourceHeight = float(picture->height);
    int32_t newWidth = width;
    int32_t newHeight = height;
    if (float(height) / sourceHeight > float(width) / sourceWidth)
        newWidth = int32_t(sourceWidth * float(height) / sourceHeight);
    else
        newHeight = int32_t(float(width) / sourceWidth * sourceHeight);
    if (CanResize(picture, newWidth, newHeight) && newWidth >= width && newHeight >= height &&
        (newWidth != picture->width || newHeight != picture->height)) {
        // Only the centre of the scaled picture is kept: it is the only part
        // computed, with the pixels a resize followed by the crop gives.
        Image window = NewImage(*picture, width, height, 3, "RGB");
        ResizeWindow(*picture, newWidth, newHeight, (newWidth - width) / 2, (newHeight - height) / 2, *window);
        picture = window;
    } else {
        picture = ResizeRGB(picture, newWidth, newHeight);
        picture = CropRGB(picture, (picture->width - width) / 2, (picture->height - height) / 2, width, height);
    }

    const Image topLeft = ToARGB(LoadImage(topLeftLogo));
    const Image topRight = ToARGB(LoadImage(topRightLogo));
    const Image bottomLeft = ToARGB(LoadImage(bottomLeftLogo));
    const Image bottomRight = ToARGB(LoadImage(bottomRightLogo));
    const int32_t w = picture->width;
    const int32_t h = picture->height;
    if (topLeft) PutLogoOnBackground(picture, topLeft, 0, 0);
    if (topRight) PutLogoOnBackground(picture, topRight, w - topRight->width, 0);
    if (bottomLeft) PutLogoOnBackground(picture, bottomLeft, 0, h - bottomLeft->height);
    if (bottomRight) PutLogoOnBackground(picture, bottomRight, w - bottomRight->width, h - bottomRight->height);

    // The picture is encoded in memory, then written below the folder without
    // following a link and through a temporary file (ReplacingFile.h): the
    // background's name comes from the caller.
    std::string encoded;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_jpg_to_func(append, &encoded, w, h, 3, picture->data, kJpegQuality)) return false;
    const std::string path = OutputPath(background, folder, width, height);
    ReplaceOptions options;
    options.what = "wallpaper";
    return WriteReplacing(path, encoded.data(), encoded.size(), options);
}

}  // namespace zk
