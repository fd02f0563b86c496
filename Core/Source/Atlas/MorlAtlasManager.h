#pragma once
// The engine's atlas manager: a table from texture name to its
// atlas record, filled from the binary descriptors (".zarnelatlas") and,
// without load information, from their XML fallbacks.
//
// Descriptors are outside data: every size and count in them is checked
// against the bytes that are really there before it is followed.

#include "Core/Source/Atlas/AtlasNameTable.h"
#include "Core/Source/Atlas/IMorlAtlasManager.h"
#include "Core/Source/Services/HandedServices.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

using ZK_NS::IStreamReader;
class CXMLSaxReader;

// A bounded view of a descriptor's bytes with a read position.
struct SAtlasBytes {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    uint32_t pos = 0;

    uint32_t Left() const { return size - pos; }
};

class CMorlAtlasManager : public IMorlAtlasManager {
public:
    // Made with nothing handed in, it reads the service table.
    CMorlAtlasManager() = default;
    // services: the option store, file system and load information the
    // engine root hands in at start-up.
    explicit CMorlAtlasManager(const SHandedServices& services) : m_Services(services) {}
    void Initialize() override;
    void Clear() override;
    bool HasTexture(const std::string& name) override;
    const std::string& GetAtlasName(const std::string& name) override;
    const atlas_rect& GetUV(const std::string& name) override;
    atlas_rect MapUV(const std::string& name, const atlas_rect& sub) override;
    std::shared_ptr<uv_transformer> CreateUVTransformer(const std::string& name) override;
    bool IsRotated(const std::string& name) override;
    bool GetTextureInfo(const std::string& name, std::string& atlasName, atlas_rect& uv, bool& rotated, uint32_t& width,
                        uint32_t& height, uint32_t& uniWidth, uint32_t& uniHeight) override;
    void LoadAtlases() override;
    int GetWideTextureCount(const std::string& name) override;

    // count 1: the texture itself; count 3: name_left, name_center and
    // name_right laid side by side, overlapping by 2 pixels. names and rects
    // must hold count entries; width and height receive the whole size.
    bool GetWideTextureInfo(const std::string& name, int count, std::string* names, atlas_rect* rects, uint32_t& width,
                            uint32_t& height);

    // Binary descriptors: the file of that name through the file system, or
    // the descriptor bytes of an open reader. False when the file is
    // missing or does not start with a data chunk.
    bool LoadDescriptorsFromStream(const std::string& path);
    bool LoadDescriptors(const std::shared_ptr<IStreamReader>& reader);
    bool LoadDescriptors(const uint8_t* data, uint32_t size);
    // XML descriptors; false when the file cannot be opened or parsed.
    bool LoadDescriptorsFromXml(const std::string& path);
    bool LoadDescriptorsFromXml(const std::shared_ptr<IStreamReader>& reader);

    size_t GetTextureCount() const { return m_Textures.Size(); }

private:
    SHandedServices m_Services;
    // Chunk readers; each answers the bytes it consumed, never more than
    // the bytes left in its parent.
    uint32_t LoadPackFromStream(SAtlasBytes& in);
    uint32_t LoadAtlasFromStream(SAtlasBytes& in);
    uint32_t LoadTextureFromStream(SAtlasBytes& in, const std::string& atlasName, float atlasWidth, float atlasHeight);
    // The XML readers gather their records into staged; the file's reader
    // keeps them once the whole document has proved well-formed.
    using SStagedRecords = std::vector<std::pair<std::string, std::shared_ptr<atlas_data>>>;
    bool LoadPackFromXml(CXMLSaxReader& reader, SStagedRecords& staged);
    bool LoadAtlasFromXml(CXMLSaxReader& reader, SStagedRecords& staged);

    void Store(const std::string& name, std::shared_ptr<atlas_data> record);
    const atlas_data* Find(const std::string& name) const;
    const atlas_data* FindLowered(const std::string& name) const;
    static bool ComputeWideOffsets(atlas_rect* rects, uint32_t& width, uint32_t& height);

    CAtlasNameTable m_Textures;
    const atlas_rect m_WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};
    const std::string m_Empty;
};

// Lower-cases ASCII A to Z only; other bytes stay.
std::string AtlasLowerAscii(const std::string& text);

}  // namespace zk
