#include "Core/Source/Atlas/AtlasDescriptorWriter.h"

#include <cstring>

namespace zk {

void CAtlasDescriptorWriter::Begin(uint8_t id, uint8_t version) {
    m_Open.push_back(m_Bytes.size());
    PutU8(id);
    PutU8(version);
    PutU32(0);
}

void CAtlasDescriptorWriter::End() {
    if (m_Open.empty()) return;
    const size_t start = m_Open.back();
    m_Open.pop_back();
    const uint32_t size = static_cast<uint32_t>(m_Bytes.size() - start);
    for (int i = 0; i < 4; ++i) m_Bytes[start + 2 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
}

void CAtlasDescriptorWriter::PutU32(uint32_t value) {
    for (int i = 0; i < 4; ++i) m_Bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void CAtlasDescriptorWriter::PutFloat(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    PutU32(bits);
}

void CAtlasDescriptorWriter::PutString(const std::string& value) {
    PutU32(static_cast<uint32_t>(value.size()));
    m_Bytes += value;
}

void CAtlasDescriptorWriter::BeginData(uint32_t packCount) {
    Begin(ATLASDATA_CHUNK, kAtlasDataVersion);
    PutU32(packCount);
}

void CAtlasDescriptorWriter::BeginPack(uint32_t atlasCount) {
    Begin(ATLASPACK_CHUNK, kAtlasPackVersion);
    PutU32(atlasCount);
}

void CAtlasDescriptorWriter::BeginAtlas(const std::string& name, float width, float height, uint32_t textureCount) {
    Begin(ATLASTEXTURE_CHUNK, kAtlasTextureVersion);
    PutString(name);
    PutFloat(width);
    PutFloat(height);
    PutU32(textureCount);
}

void CAtlasDescriptorWriter::Texture(const std::string& name, float left, float right, float top, float bottom,
                                     bool rotated, uint8_t version, uint32_t uniWidth, uint32_t uniHeight) {
    Begin(TEXTURE_CHUNK, version);
    PutString(name);
    PutFloat(left);
    PutFloat(right);
    PutFloat(top);
    PutFloat(bottom);
    PutU8(rotated ? 1 : 0);
    if (version >= 2) {
        PutU32(uniWidth);
        PutU32(uniHeight);
    }
    End();
}

}  // namespace zk
