#pragma once
// A game folder holding DejaVu Sans (from the system's font package),
// mounted as the renderer's file access.

#include "Tests/NewRenderer/LowLevel/TextureFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fonttest {

inline const char* kSystemDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const char* kDejaVuName = "DejaVuSans.ttf";

class FontFiles : public renderertest::TextureFiles {
public:
    // Copies the system font into the folder and mounts it.
    bool MountWithDejaVu() {
        std::ifstream in(kSystemDejaVuSans, std::ios::binary);
        if (!in) return false;
        renderertest::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Write(kDejaVuName, bytes);
        return Mount();
    }
};

}  // namespace fonttest
