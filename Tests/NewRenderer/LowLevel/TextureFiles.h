#pragma once
// Real texture files in a temporary game folder, read through the engine
// file system and the renderer's file access, and the builders of the file
// layouts the null back end reads headers of.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "Tests/Support/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace renderertest {

using Bytes = std::vector<uint8_t>;

inline void PutLe16(Bytes& bytes, size_t at, uint32_t value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
}
inline void PutLe32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}
inline void PutBe16(Bytes& bytes, size_t at, uint32_t value) {
    bytes[at] = uint8_t(value >> 8);
    bytes[at + 1] = uint8_t(value);
}
inline uint32_t Code(const char (&text)[5]) {
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 | uint32_t(uint8_t(text[2])) << 16 |
           uint32_t(uint8_t(text[3])) << 24;
}

// A DDS file: fourCC "DXT1"/"DXT3"/"DXT5" or "" for 32-bit ARGB pixels,
// followed by dataBytes bytes of level data.
inline Bytes MakeDds(uint32_t width, uint32_t height, const char* fourCC, size_t dataBytes,
                     uint32_t redMask = 0xFF0000) {
    Bytes bytes(128 + dataBytes, 0x5A);
    std::fill(bytes.begin(), bytes.begin() + 128, 0);
    PutLe32(bytes, 0, 0x20534444);
    PutLe32(bytes, 4, 124);
    PutLe32(bytes, 12, height);
    PutLe32(bytes, 16, width);
    const bool compressed = fourCC && *fourCC;
    PutLe32(bytes, 20, compressed ? std::max(1u, width / 4) * (std::string(fourCC) == "DXT1" ? 8 : 16) : width * 4);
    PutLe32(bytes, 76, 32);
    if (compressed) {
        PutLe32(bytes, 80, 4);
        for (int i = 0; i < 4; ++i) bytes[84 + i] = uint8_t(fourCC[i]);
    } else {
        PutLe32(bytes, 80, 0x41);
        PutLe32(bytes, 88, 32);
        PutLe32(bytes, 92, redMask);
        PutLe32(bytes, 96, 0xFF00);
        PutLe32(bytes, 100, redMask == 0xFF0000 ? 0xFF : 0xFF0000);
        PutLe32(bytes, 104, 0xFF000000);
    }
    PutLe32(bytes, 108, 0x1000);
    return bytes;
}

// The size of a DXT1 DDS file's level.
inline size_t Dxt1Bytes(uint32_t width, uint32_t height) {
    return size_t(std::max(1u, width / 4)) * std::max(1u, height / 4) * 8;
}

struct ContainerLevel {
    uint32_t storedSize;
    uint32_t rawSize;
};

// An engine texture container with the given level records (payload bytes
// of the stored sizes); totalSize 0 means the real size.
inline Bytes MakeContainer(const char* magic, uint16_t version, uint16_t width, uint16_t height, uint8_t kind,
                           uint32_t code, const std::vector<ContainerLevel>& levels, uint32_t totalSize = 0) {
    Bytes bytes(28, 0);
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(magic[i]);
    PutLe16(bytes, 4, version);
    PutLe16(bytes, 6, 1);
    PutLe32(bytes, 12, 28);
    PutLe16(bytes, 16, width);
    PutLe16(bytes, 18, height);
    bytes[20] = 0;
    bytes[21] = kind;
    bytes[22] = uint8_t(levels.size());
    PutLe32(bytes, 24, code);
    for (const ContainerLevel& level : levels) {
        const size_t at = bytes.size();
        bytes.resize(at + 8 + level.storedSize, 0x33);
        PutLe32(bytes, at, level.storedSize);
        PutLe32(bytes, at + 4, level.rawSize);
    }
    PutLe32(bytes, 8, totalSize ? totalSize : uint32_t(bytes.size()));
    return bytes;
}

// A PKM file of ETC1 blocks.
inline Bytes MakePkm(uint16_t width, uint16_t height, uint16_t originalWidth, uint16_t originalHeight) {
    Bytes bytes(16 + size_t(width / 4) * (height / 4) * 8, 0x11);
    bytes[0] = 'P', bytes[1] = 'K', bytes[2] = 'M', bytes[3] = ' ', bytes[4] = '1', bytes[5] = '0';
    PutBe16(bytes, 6, 0);
    PutBe16(bytes, 8, width);
    PutBe16(bytes, 10, height);
    PutBe16(bytes, 12, originalWidth);
    PutBe16(bytes, 14, originalHeight);
    return bytes;
}

// A PVR file with a 52-byte header and the given pixel type and payload.
inline Bytes MakePvr(uint32_t width, uint32_t height, uint32_t pixelType, uint32_t bitsPerPixel, size_t dataBytes,
                     uint32_t extraFlags = 0) {
    Bytes bytes(52 + dataBytes, 0x22);
    std::fill(bytes.begin(), bytes.begin() + 52, 0);
    PutLe32(bytes, 0, 52);
    PutLe32(bytes, 4, height);
    PutLe32(bytes, 8, width);
    PutLe32(bytes, 16, pixelType | extraFlags);
    PutLe32(bytes, 24, bitsPerPixel);
    PutLe32(bytes, 48, 1);
    return bytes;
}

// A temporary game folder mounted as the engine file system, with the
// renderer's file access over it registered for the test.
class TextureFiles {
public:
    TextureFiles() = default;
    ~TextureFiles() {
        m_Gfx.reset();
        m_Files.reset();
    }
    TextureFiles(const TextureFiles&) = delete;
    TextureFiles& operator=(const TextureFiles&) = delete;

    std::string Path(const std::string& name) const { return m_Folder.Path(name); }

    void Write(const std::string& name, const Bytes& bytes) const { m_Folder.Write(name, bytes); }
    void Remove(const std::string& name) const { std::filesystem::remove(Path(name)); }

    // Mounts the folder (again, after files were added) and registers the
    // renderer's file access over it.
    bool Mount() {
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_Files = std::make_shared<zk::CFileSystem>(config);
        if (!m_Files->Initialize(false, false)) return false;
        std::weak_ptr<zk::CFileSystem> files = m_Files;
        m_Gfx = std::make_shared<zk::CGfxFileSystem>(std::make_shared<zk::CRendererFileSource>(
            [files] { return std::shared_ptr<zk::IFileSystem>(files.lock()); }));
        zk::CGfxFileSystem::SetInstance(m_Gfx);
        return true;
    }

    zk::CGfxFileSystem& Gfx() { return *m_Gfx; }

private:
    ZarnelTest::TempFolder m_Folder{"zarnel-textures"};
    std::shared_ptr<zk::CFileSystem> m_Files;
    std::shared_ptr<zk::CGfxFileSystem> m_Gfx;
};

}  // namespace renderertest
