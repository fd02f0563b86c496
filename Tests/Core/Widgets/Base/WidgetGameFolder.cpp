#include "Tests/Core/Widgets/Base/WidgetGameFolder.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Services/Services.h"

#include <cstdint>
#include <vector>

namespace widgetbase {

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

ScopedGameFolder::ScopedGameFolder() : m_PreviousConfig(zk::GetConfig()), m_PreviousFileSystem(zk::GetFileSystem()) {}

ScopedGameFolder::~ScopedGameFolder() { zk::SetDataServices(m_PreviousConfig, m_PreviousFileSystem); }

bool ScopedGameFolder::Mount() {
    auto config = std::make_shared<zk::CConfig>(folder.Path("missing-options.ini").c_str());
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    auto fileSystem = std::make_shared<zk::CFileSystem>(config);
    const bool mounted = fileSystem->Initialize(false, false);
    zk::SetDataServices(config, fileSystem);
    return mounted;
}

void ScopedGameFolder::WriteMask(const std::string& name, int width, int height,
                                 const std::function<bool(int, int)>& isSet) {
    const uint32_t stride = 4 * ((static_cast<uint32_t>(width) + 31) / 32);
    const uint32_t dataSize = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> bytes;
    Put(bytes, 0x4D42, 2);
    Put(bytes, 62 + dataSize, 4);
    Put(bytes, 0, 4);
    Put(bytes, 62, 4);
    Put(bytes, 40, 4);
    Put(bytes, static_cast<uint32_t>(width), 4);
    Put(bytes, static_cast<uint32_t>(-height), 4);  // top-down
    Put(bytes, 1, 2);                               // planes
    Put(bytes, 1, 2);                               // bits per pixel
    Put(bytes, 0, 4);                               // no compression
    Put(bytes, dataSize, 4);
    Put(bytes, 2835, 4);
    Put(bytes, 2835, 4);
    Put(bytes, 2, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0xFF000000u, 4);  // black
    Put(bytes, 0xFFFFFFFFu, 4);  // white: set bits
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < width; ++x)
            if (isSet(x, y)) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    folder.Write(name, bytes);
}

}  // namespace widgetbase
