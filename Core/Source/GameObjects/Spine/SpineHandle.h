#pragma once
// CSpineHandle: one loaded skeleton shared by every Spine object that shows
// it (its atlas, skeleton data and mixing table), and ReadSpineFile, the
// hook through which the skeletal layer reads files from the engine's file
// system (so skeletons and atlases may lie in resource packages).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

namespace skel {
class CAtlas;
class CSkeletonData;
class CMixTable;
}  // namespace skel

// The whole file through the engine's file system; nothing when it is
// missing, above the size limit or reads short.
std::optional<std::vector<uint8_t>> ReadSpineFile(std::string_view path);

class CSpineHandle {
public:
    CSpineHandle();
    ~CSpineHandle();
    CSpineHandle(const CSpineHandle&) = delete;
    CSpineHandle& operator=(const CSpineHandle&) = delete;

    // Loads the atlas and then the skeleton at the scale (0.5 for skeletons
    // authored at double size). On failure the handle is empty and the
    // failing file and its reason are kept.
    bool Load(const std::string& skeletonPath, const std::string& atlasPath, float scale);
    // Disposes the mixing table, the skeleton data and the atlas, in that
    // order.
    void Release();
    // The cross-fade from one animation to another; false without a table or
    // when either animation is missing.
    bool SetMix(const std::string& from, const std::string& to, float duration);

    const skel::CAtlas* GetAtlas() const { return m_Atlas.get(); }
    const skel::CSkeletonData* GetSkeletonData() const { return m_SkeletonData.get(); }
    const skel::CMixTable* GetMixTable() const { return m_MixTable.get(); }
    // The file that failed to load and why (empty after a success).
    const std::string& GetFailedFile() const { return m_FailedFile; }
    const std::string& GetError() const { return m_Error; }

private:
    bool Fail(const std::string& file, const std::string& error);

    std::unique_ptr<skel::CAtlas> m_Atlas;
    std::unique_ptr<skel::CSkeletonData> m_SkeletonData;
    std::unique_ptr<skel::CMixTable> m_MixTable;
    std::string m_FailedFile;
    std::string m_Error;
};

}  // namespace zk
