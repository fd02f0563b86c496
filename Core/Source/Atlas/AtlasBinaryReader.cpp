// The binary descriptor reader. A chunk is only followed when its size lies
// between the header size and the bytes left in its parent; a chunk that
// cannot be delimited ends its parent, a foreign or damaged one is skipped
// by its size, and the rest of the file is still read.
#include "Core/Source/Atlas/AtlasChunkFormat.h"
#include "Core/Source/Atlas/AtlasRecord.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace zk {
namespace {

struct SChunkHeader {
    uint8_t id = 0;
    uint8_t version = 0;
    uint32_t size = 0;
};

bool ReadU8(SAtlasBytes& in, uint8_t& value) {
    if (in.Left() < 1) return false;
    value = in.data[in.pos++];
    return true;
}

bool ReadU32(SAtlasBytes& in, uint32_t& value) {
    if (in.Left() < 4) return false;
    const uint8_t* p = in.data + in.pos;
    value = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
            (static_cast<uint32_t>(p[3]) << 24);
    in.pos += 4;
    return true;
}

bool ReadAtlasFloat(SAtlasBytes& in, float& value) {
    uint32_t bits = 0;
    if (!ReadU32(in, bits)) return false;
    std::memcpy(&value, &bits, 4);
    return true;
}

bool ReadString(SAtlasBytes& in, std::string& value) {
    uint32_t length = 0;
    if (!ReadU32(in, length) || length > in.Left()) return false;
    value.assign(reinterpret_cast<const char*>(in.data + in.pos), length);
    in.pos += length;
    return true;
}

// Reads the header of the chunk at the read position. When the chunk cannot
// be delimited the rest of the parent is given up (logged) and false is
// answered.
bool ReadChunkHeader(SAtlasBytes& in, SChunkHeader& header, const char* function) {
    const uint32_t left = in.Left();
    if (left < kAtlasChunkHeaderSize) {
        LogError(__FILE__, __LINE__, function, 0, "Atlas chunk header cut short: %u bytes left", left);
        in.pos = in.size;
        return false;
    }
    ReadU8(in, header.id);
    ReadU8(in, header.version);
    ReadU32(in, header.size);
    if (header.size < kAtlasChunkHeaderSize || header.size > left) {
        LogError(__FILE__, __LINE__, function, 0, "Atlas chunk %u of %u bytes does not fit the %u bytes left",
                 static_cast<unsigned>(header.id), header.size, left);
        in.pos = in.size;
        return false;
    }
    return true;
}

// The chunk's body as a view of its own, so that children cannot read past
// their parent.
SAtlasBytes Body(const SAtlasBytes& in, uint32_t start, const SChunkHeader& header) {
    return SAtlasBytes{in.data, start + header.size, start + kAtlasChunkHeaderSize};
}

uint32_t SkipChunk(SAtlasBytes& in, uint32_t start, const SChunkHeader& header) {
    in.pos = start + header.size;
    return header.size;
}

void LogCutShort(const char* function, const char* chunk) {
    LogError(__FILE__, __LINE__, function, 0, "Atlas chunk %s is cut short; skipped", chunk);
}

void LogCountBeyondData(const char* function, const char* chunk, uint32_t count, uint32_t read) {
    LogError(__FILE__, __LINE__, function, 0, "Atlas chunk %s announces %u children but holds %u", chunk, count, read);
}

}  // namespace

bool CMorlAtlasManager::LoadDescriptorsFromStream(const std::string& path) {
    std::shared_ptr<IFileSystem> fileSystem = m_Services.FileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(path) : nullptr;
    if (!reader) {
        LogWarning(__FILE__, __LINE__, "zk::CMorlAtlasManager::LoadDescriptorsFromStream", 1,
                   "File XXatlas.zarnelatlas not found! Trying to load atlas.xml");
        return false;
    }
    return LoadDescriptors(reader);
}

bool CMorlAtlasManager::LoadDescriptors(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return false;
    const std::string bytes = reader->ReadAll();
    return LoadDescriptors(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

bool CMorlAtlasManager::LoadDescriptors(const uint8_t* data, uint32_t size) {
    static constexpr const char* kFunction = "zk::CMorlAtlasManager::LoadDescriptorsFromStream";
    SAtlasBytes in{data, data ? size : 0, 0};
    SChunkHeader header;
    if (!ReadChunkHeader(in, header, kFunction)) return false;
    if (header.id != ATLASDATA_CHUNK || header.version != kAtlasDataVersion) {
        SkipChunk(in, 0, header);
        LogError(__FILE__, __LINE__, kFunction, 0, "Expected ATLASDATA_CHUNK in version %d", kAtlasDataVersion);
        return false;
    }
    SAtlasBytes body = Body(in, 0, header);
    uint32_t count = 0;
    if (!ReadU32(body, count)) {
        LogCutShort(kFunction, "ATLASDATA_CHUNK");
        return true;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (body.Left() == 0) {
            LogCountBeyondData(kFunction, "ATLASDATA_CHUNK", count, i);
            break;
        }
        LoadPackFromStream(body);
    }
    return true;
}

uint32_t CMorlAtlasManager::LoadPackFromStream(SAtlasBytes& in) {
    static constexpr const char* kFunction = "zk::CMorlAtlasManager::LoadPackFromStream";
    const uint32_t start = in.pos;
    SChunkHeader header;
    if (!ReadChunkHeader(in, header, kFunction)) return in.pos - start;
    if (header.id != ATLASPACK_CHUNK || header.version != kAtlasPackVersion) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Expected ATLASPACK_CHUNK in version %d", kAtlasPackVersion);
        return SkipChunk(in, start, header);
    }
    SAtlasBytes body = Body(in, start, header);
    uint32_t count = 0;
    if (!ReadU32(body, count)) {
        LogCutShort(kFunction, "ATLASPACK_CHUNK");
        return SkipChunk(in, start, header);
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (body.Left() == 0) {
            LogCountBeyondData(kFunction, "ATLASPACK_CHUNK", count, i);
            break;
        }
        LoadAtlasFromStream(body);
    }
    return SkipChunk(in, start, header);
}

uint32_t CMorlAtlasManager::LoadAtlasFromStream(SAtlasBytes& in) {
    static constexpr const char* kFunction = "zk::CMorlAtlasManager::LoadAtlasFromStream";
    const uint32_t start = in.pos;
    SChunkHeader header;
    if (!ReadChunkHeader(in, header, kFunction)) return in.pos - start;
    if (header.id != ATLASTEXTURE_CHUNK || header.version != kAtlasTextureVersion) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Expected ATLASTEXTURE_CHUNK in version %d", kAtlasTextureVersion);
        return SkipChunk(in, start, header);
    }
    SAtlasBytes body = Body(in, start, header);
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
    uint32_t count = 0;
    if (!ReadString(body, name) || !ReadAtlasFloat(body, width) || !ReadAtlasFloat(body, height) ||
        !ReadU32(body, count)) {
        LogCutShort(kFunction, "ATLASTEXTURE_CHUNK");
        return SkipChunk(in, start, header);
    }
    // Texture positions are divided by the atlas size.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Atlas %s has no usable size (%g x %g); its textures are skipped",
                 name.c_str(), static_cast<double>(width), static_cast<double>(height));
        return SkipChunk(in, start, header);
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (body.Left() == 0) {
            LogCountBeyondData(kFunction, "ATLASTEXTURE_CHUNK", count, i);
            break;
        }
        LoadTextureFromStream(body, name, width, height);
    }
    return SkipChunk(in, start, header);
}

uint32_t CMorlAtlasManager::LoadTextureFromStream(SAtlasBytes& in, const std::string& atlasName, float atlasWidth,
                                                  float atlasHeight) {
    static constexpr const char* kFunction = "zk::CMorlAtlasManager::LoadTextureFromStream";
    const uint32_t start = in.pos;
    SChunkHeader header;
    if (!ReadChunkHeader(in, header, kFunction)) return in.pos - start;
    if (header.id != TEXTURE_CHUNK || (header.version != kTextureVersion && header.version != 1)) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Expected TEXTURE_CHUNK in version %d", kTextureVersion);
        return SkipChunk(in, start, header);
    }
    SAtlasBytes body = Body(in, start, header);
    SAtlasTextureFields fields;
    fields.atlasWidth = atlasWidth;
    fields.atlasHeight = atlasHeight;
    uint8_t rotated = 0;
    if (!ReadString(body, fields.name) || !ReadAtlasFloat(body, fields.left) || !ReadAtlasFloat(body, fields.right) ||
        !ReadAtlasFloat(body, fields.top) || !ReadAtlasFloat(body, fields.bottom) || !ReadU8(body, rotated)) {
        LogCutShort(kFunction, "TEXTURE_CHUNK");
        return SkipChunk(in, start, header);
    }
    fields.rotated = rotated != 0;
    if (header.version >= 2) {
        if (!ReadU32(body, fields.uniWidth) || !ReadU32(body, fields.uniHeight)) {
            LogCutShort(kFunction, "TEXTURE_CHUNK");
            return SkipChunk(in, start, header);
        }
        fields.hasUniSize = true;
    }
    std::shared_ptr<atlas_data> record = MakeAtlasRecord(atlasName, fields, kFunction);
    if (record) Store(fields.name, std::move(record));
    return SkipChunk(in, start, header);
}

}  // namespace zk
