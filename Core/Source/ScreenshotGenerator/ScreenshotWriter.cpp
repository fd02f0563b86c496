#include "Core/Source/ScreenshotGenerator/ScreenshotWriter.h"

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zk {

std::string WriteScreenshot(const std::string& folder, int index) {
    const char* function = "zk::WriteScreenshot";
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    if (!renderer || !renderer->ReadTargetPixels(renderer->GetMainWindow(), width, height, pixels) || width <= 0 ||
        height <= 0 || pixels.size() < size_t(width) * size_t(height)) {
        LogError(__FILE__, __LINE__, function, 0, "Screenshot: the renderer could not read its window back");
        return std::string();
    }
    char name[32];
    std::snprintf(name, sizeof(name), "screenshot_%03d.png", index);
    const std::string path = folder + "/" + name;
    // A8R8G8B8 words to R, G, B bytes.
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        rgb[i * 3 + 0] = uint8_t(pixels[i] >> 16);
        rgb[i * 3 + 1] = uint8_t(pixels[i] >> 8);
        rgb[i * 3 + 2] = uint8_t(pixels[i]);
    }
    // Encoded in memory, then written into the folder (made when missing)
    // without following a link and through a temporary file.
    std::string encoded;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    ReplaceOptions options;
    options.what = "screenshot";
    options.createFolders = true;
    // The folder's own parent is trusted: a link standing in for the
    // screenshot folder refuses the write too.
    std::string parent;
    std::string own;
    SplitFolderAndName(folder, parent, own);
    if (!stbi_write_png_to_func(append, &encoded, width, height, 3, rgb.data(), width * 3) ||
        !WriteReplacing(parent, own + "/" + name, encoded.data(), encoded.size(), options)) {
        LogError(__FILE__, __LINE__, function, 0, "Screenshot: could not write %s", path.c_str());
        return std::string();
    }
    LogMessage(__FILE__, __LINE__, function, 0, "Screenshot written to %s", path.c_str());
    return path;
}

}  // namespace zk
