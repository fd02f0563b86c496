#pragma once
// A decoded picture in main memory, as the CPU-side image loaders deliver
// it: the header facts and the pixel bytes (C allocator, freed here).

#include <cstdlib>
#include <string>

namespace zk {

class SImageHeader {
public:
    virtual ~SImageHeader() = default;

    int width = 0;
    int height = 0;
    int dataSize = 0;       // bytes of pixel data
    int bytesPerPixel = 0;  // 3 (BMP, JPEG: R, G, B) or 4 (DDS, PNG: A, R, G, B)
    std::string formatName;
    int levelCount = 0;
    float resolution = 0.0f;
};

class SImageData : public SImageHeader {
public:
    SImageData() = default;
    ~SImageData() override { std::free(data); }
    SImageData(const SImageData&) = delete;
    SImageData& operator=(const SImageData&) = delete;

    unsigned char* data = nullptr;
};

}  // namespace zk
