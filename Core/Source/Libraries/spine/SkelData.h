#pragma once
// The shared data of the skeletal layer: bones, IK constraints, slots, skins
// with their attachments, events and animations of one skeleton, read once
// and shared by every pose made from it; the attachment kinds, the loader
// that makes them from an atlas and the carrier of a load.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zk::skel {

class CAtlas;
class CAnimation;
class CBone;
class CSlot;
struct SAtlasRegion;

// Skeleton space grows downwards on screen while this is on: data authored
// with y up are mirrored. Process-wide; the engine always turns it on.
void SetYDown(bool yDown);
bool IsYDown();

enum class EBlendMode : uint8_t { Normal = 0, Additive = 1, Multiply = 2, Screen = 3 };
enum class EAttachmentKind : uint8_t { Region = 0, BoundingBox = 1, Mesh = 2, WeightedMesh = 3 };

struct SColor {
    float m_R = 1.0f;
    float m_G = 1.0f;
    float m_B = 1.0f;
    float m_A = 1.0f;
};

struct SBoneData {
    std::string m_Name;
    int m_Parent = -1;  // index into the skeleton data's bones, -1 for a root
    float m_Length = 0.0f;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Rotation = 0.0f;  // degrees
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    bool m_FlipX = false;
    bool m_FlipY = false;
    bool m_InheritScale = true;
    bool m_InheritRotation = true;
};

struct SIkConstraintData {
    std::string m_Name;
    std::vector<int> m_Bones;  // one or two bone indices, parent first
    int m_Target = 0;
    float m_Mix = 1.0f;
    int m_BendDirection = 1;
};

struct SSlotData {
    std::string m_Name;
    int m_Bone = 0;
    SColor m_Color;
    std::string m_AttachmentName;  // empty: none in the setup pose
    EBlendMode m_BlendMode = EBlendMode::Normal;
};

struct SEventData {
    std::string m_Name;
    int m_Int = 0;
    float m_Float = 0.0f;
    std::string m_String;
};

// A keyed event of an animation, with its own copies of the values.
struct SEvent {
    const SEventData* m_Data = nullptr;
    float m_Time = 0.0f;
    int m_Int = 0;
    float m_Float = 0.0f;
    std::string m_String;
};

class CAttachment {
public:
    CAttachment(EAttachmentKind kind, std::string name) : m_Kind(kind), m_Name(std::move(name)) {}
    virtual ~CAttachment() = default;
    EAttachmentKind Kind() const { return m_Kind; }
    const std::string& Name() const { return m_Name; }

private:
    EAttachmentKind m_Kind;
    std::string m_Name;
};

// A textured quad. Its four corners run bottom left, top left, top right,
// bottom right in the attachment's own (y up) space, so triangles (0, 1, 2)
// and (0, 2, 3) cover it; the texture coordinates follow the same order.
class CRegionAttachment : public CAttachment {
public:
    explicit CRegionAttachment(std::string name) : CAttachment(EAttachmentKind::Region, std::move(name)) {}
    // Sets the region and its texture coordinates.
    void SetRegion(const SAtlasRegion* region);
    // Computes the corner offsets from the geometry and the region's
    // stripped borders; call after the fields are set.
    void UpdateOffset();
    // Corners in skeleton space (the skeleton's position included).
    void ComputeWorldVertices(const CBone& bone, float out[8]) const;
    const float* Uvs() const { return m_Uvs; }
    const float* Offsets() const { return m_Offset; }
    const SAtlasRegion* Region() const { return m_Region; }

    std::string m_Path;
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_Rotation = 0.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    SColor m_Color;

private:
    const SAtlasRegion* m_Region = nullptr;
    float m_Offset[8] = {};
    float m_Uvs[8] = {};
};

class CBoundingBoxAttachment : public CAttachment {
public:
    explicit CBoundingBoxAttachment(std::string name) : CAttachment(EAttachmentKind::BoundingBox, std::move(name)) {}
    std::vector<float> m_Vertices;
};

// What both mesh kinds share: texture coordinates over a region, triangles,
// colour and hull.
class CMeshBase : public CAttachment {
public:
    using CAttachment::CAttachment;
    void SetRegion(const SAtlasRegion* region) { m_Region = region; }
    const SAtlasRegion* Region() const { return m_Region; }
    // Maps the region UVs (0..1 over the original picture) into the page.
    void UpdateUvs();
    const std::vector<float>& Uvs() const { return m_Uvs; }
    const std::vector<uint16_t>& Triangles() const { return m_Triangles; }

    std::string m_Path;
    std::vector<float> m_RegionUvs;
    std::vector<uint16_t> m_Triangles;
    SColor m_Color;
    int m_HullLength = 0;
    std::vector<int> m_Edges;
    float m_Width = 0.0f;
    float m_Height = 0.0f;

protected:
    const SAtlasRegion* m_Region = nullptr;
    std::vector<float> m_Uvs;
};

class CMeshAttachment : public CMeshBase {
public:
    explicit CMeshAttachment(std::string name) : CMeshBase(EAttachmentKind::Mesh, std::move(name)) {}
    int VertexCount() const { return static_cast<int>(m_Vertices.size() / 2); }
    // One point per vertex (two floats each), from the slot's deform when it
    // has the right length.
    void ComputeWorldVertices(const CSlot& slot, float* out) const;
    std::vector<float> m_Vertices;
};

// A mesh whose vertices follow several bones: per vertex a bone count, then
// per influence a bone index (in m_Bones) and x, y, weight (in m_Weights).
class CWeightedMeshAttachment : public CMeshBase {
public:
    explicit CWeightedMeshAttachment(std::string name) : CMeshBase(EAttachmentKind::WeightedMesh, std::move(name)) {}
    int VertexCount() const { return static_cast<int>(m_RegionUvs.size() / 2); }
    // The deform offsets a timeline keys: one pair per influence.
    int DeformLength() const { return static_cast<int>(m_Weights.size() / 3 * 2); }
    void ComputeWorldVertices(const CSlot& slot, float* out) const;
    std::vector<int> m_Bones;
    std::vector<float> m_Weights;
};

class CSkin {
public:
    explicit CSkin(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }
    void AddAttachment(int slot, std::string name, std::unique_ptr<CAttachment> attachment);
    const CAttachment* GetAttachment(int slot, std::string_view name) const;
    size_t AttachmentCount() const { return m_Attachments.size(); }

private:
    std::string m_Name;
    std::map<std::pair<int, std::string>, std::unique_ptr<CAttachment>, std::less<>> m_Attachments;
};

class CSkeletonData {
public:
    CSkeletonData();
    ~CSkeletonData();
    CSkeletonData(const CSkeletonData&) = delete;
    CSkeletonData& operator=(const CSkeletonData&) = delete;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const CSkin* FindSkin(std::string_view name) const;
    const CAnimation* FindAnimation(std::string_view name) const;
    int FindSkinIndex(const CSkin* skin) const;

    std::string m_Hash;
    std::string m_Version;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    std::vector<SBoneData> m_Bones;  // parents before their children
    std::vector<SIkConstraintData> m_IkConstraints;
    std::vector<SSlotData> m_Slots;
    std::vector<std::unique_ptr<CSkin>> m_Skins;  // the default skin first when there is one
    const CSkin* m_DefaultSkin = nullptr;
    std::vector<std::unique_ptr<SEventData>> m_Events;
    std::vector<std::unique_ptr<CAnimation>> m_Animations;
};

// Makes attachments while a skeleton is read.
class IAttachmentLoader {
public:
    virtual ~IAttachmentLoader() = default;
    // Nothing when the attachment cannot be made (then error says why).
    virtual std::unique_ptr<CAttachment> NewAttachment(const CSkin& skin, EAttachmentKind kind, std::string_view name,
                                                       std::string_view path, std::string& error) = 0;
};

// Resolves region and mesh paths in an atlas; a path the atlas lacks gives
// no attachment.
class CAtlasAttachmentLoader : public IAttachmentLoader {
public:
    explicit CAtlasAttachmentLoader(const CAtlas& atlas) : m_Atlas(atlas) {}
    std::unique_ptr<CAttachment> NewAttachment(const CSkin& skin, EAttachmentKind kind, std::string_view name,
                                               std::string_view path, std::string& error) override;

private:
    const CAtlas& m_Atlas;
};

// What a skeleton read carries: the length scale, the loader of attachments
// and the error text of a failed read.
struct SLoadContext {
    float m_Scale = 1.0f;
    IAttachmentLoader* m_Loader = nullptr;
    std::string m_Error;
};

}  // namespace zk::skel
