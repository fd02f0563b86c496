#pragma once
// Writes binary atlas descriptors: what the build tools produce, and how
// tests and benchmarks make their descriptors. Chunks are nested by
// Begin/End; End fills in the size of the chunk it closes.

#include "Core/Source/Atlas/AtlasChunkFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class CAtlasDescriptorWriter {
public:
    // Opens a chunk; its size is patched by the matching End.
    void Begin(uint8_t id, uint8_t version);
    void End();

    void PutU8(uint8_t value) { m_Bytes.push_back(static_cast<char>(value)); }
    void PutU32(uint32_t value);
    void PutFloat(float value);
    void PutString(const std::string& value);

    // Whole chunks of the usual layout.
    void BeginData(uint32_t packCount);
    void BeginPack(uint32_t atlasCount);
    void BeginAtlas(const std::string& name, float width, float height, uint32_t textureCount);
    // version 1 leaves out the uni size.
    void Texture(const std::string& name, float left, float right, float top, float bottom, bool rotated,
                 uint8_t version = kTextureVersion, uint32_t uniWidth = 0, uint32_t uniHeight = 0);

    const std::string& GetBytes() const { return m_Bytes; }
    // Raw access, for damaging a descriptor on purpose.
    std::string& Bytes() { return m_Bytes; }

private:
    std::string m_Bytes;
    std::vector<size_t> m_Open;
};

}  // namespace zk
