// The binary skeleton reader: the file hook, the file's header, bones, IK
// constraints, slots, skins with their attachments and event data.

#include "Core/Source/Libraries/spine/SkeletonBinary.h"

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkeletonBinaryParser.h"

#include <cmath>

namespace zk::skel {

namespace {

TFileReader& SkelFileReader() {
    static TFileReader reader;
    return reader;
}

// The smallest records in the file, to bound counts by the bytes left.
constexpr size_t kMinBoneBytes = 30;
constexpr size_t kMinSlotBytes = 8;
constexpr size_t kMinIkBytes = 8;
constexpr size_t kMinSkinSlotBytes = 2;
constexpr size_t kMinAttachmentBytes = 2;
constexpr size_t kMinEventBytes = 7;

}  // namespace

void SetFileReader(TFileReader reader) { SkelFileReader() = std::move(reader); }
const TFileReader& GetFileReader() { return SkelFileReader(); }

std::unique_ptr<CSkeletonData> SkeletonBinaryReader::ReadSkeletonDataFile(SLoadContext& context,
                                                                          std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes;
    if (GetFileReader()) bytes = GetFileReader()(path);
    if (!bytes) {
        context.m_Error = ("Unable to read skeleton file: " + std::string(path)).substr(0, 255);
        return nullptr;
    }
    return ReadSkeletonData(context, *bytes);
}

std::unique_ptr<CSkeletonData> SkeletonBinaryReader::ReadSkeletonData(SLoadContext& context,
                                                                      std::span<const uint8_t> bytes) {
    if (bytes.size() > kMaxSkeletonFileBytes) {
        context.m_Error = "skeleton data of " + std::to_string(bytes.size()) + " bytes above the limit of " +
                          std::to_string(kMaxSkeletonFileBytes);
        return nullptr;
    }
    CSkeletonBinaryParser parser(context, bytes);
    return parser.Parse();
}

std::unique_ptr<CSkeletonData> CSkeletonBinaryParser::Parse() {
    m_Data = std::make_unique<CSkeletonData>();
    if (m_Context.m_Loader == nullptr) m_In.Fail("no attachment loader");
    const bool read = !m_In.Failed() && ReadHeader() && ReadBones() && ReadIkConstraints() && ReadSlots() &&
                      ReadSkins() && ReadEvents() && ReadAnimations();
    if (!read || m_In.Failed()) {
        m_In.Fail("malformed skeleton data");
        m_Context.m_Error = m_In.Error();
        return nullptr;
    }
    return std::move(m_Data);
}

bool CSkeletonBinaryParser::ReadHeader() {
    m_Data->m_Hash = m_In.String();
    m_Data->m_Version = m_In.String();
    m_Data->m_Width = m_In.Float();
    m_Data->m_Height = m_In.Float();
    m_Nonessential = m_In.Boolean();
    if (m_Nonessential) m_In.String();  // the images path is of no use here
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadBones() {
    const uint32_t count = m_In.Count(kMinBoneBytes, "bone");
    m_Data->m_Bones.reserve(count);
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        SBoneData bone;
        bone.m_Name = m_In.String();
        // 0 is no parent, else the bone read parent-1 places before.
        bone.m_Parent = m_In.Index(i + 1, "parent bone") - 1;
        bone.m_X = Scaled();
        bone.m_Y = Scaled();
        bone.m_ScaleX = m_In.Float();
        bone.m_ScaleY = m_In.Float();
        bone.m_Rotation = m_In.Float();
        bone.m_Length = Scaled();
        bone.m_FlipX = m_In.Boolean();
        bone.m_FlipY = m_In.Boolean();
        bone.m_InheritScale = m_In.Boolean();
        bone.m_InheritRotation = m_In.Boolean();
        if (m_Nonessential) m_In.Int();  // the editor's colour
        m_Data->m_Bones.push_back(std::move(bone));
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadIkConstraints() {
    const uint32_t count = m_In.Count(kMinIkBytes, "IK constraint");
    const size_t bones = m_Data->m_Bones.size();
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        SIkConstraintData constraint;
        constraint.m_Name = m_In.String();
        const uint32_t boneCount = m_In.Count(1, "IK bone");
        for (uint32_t b = 0; b < boneCount && !m_In.Failed(); ++b)
            constraint.m_Bones.push_back(m_In.Index(bones, "IK bone"));
        constraint.m_Target = m_In.Index(bones, "IK target bone");
        constraint.m_Mix = m_In.Float();
        constraint.m_BendDirection = m_In.SignedByte() < 0 ? -1 : 1;
        m_Data->m_IkConstraints.push_back(std::move(constraint));
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadSlots() {
    const uint32_t count = m_In.Count(kMinSlotBytes, "slot");
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        SSlotData slot;
        slot.m_Name = m_In.String();
        slot.m_Bone = m_In.Index(m_Data->m_Bones.size(), "slot bone");
        slot.m_Color = m_In.Color();
        slot.m_AttachmentName = m_In.String();
        const size_t blendAt = m_In.Position();
        const uint32_t blend = m_In.Varint();
        if (blend > 3) return m_In.FailAt(blendAt, "unknown blend mode " + std::to_string(blend));
        slot.m_BlendMode = static_cast<EBlendMode>(blend);
        m_Data->m_Slots.push_back(std::move(slot));
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadSkins() {
    std::unique_ptr<CSkin> defaultSkin = ReadSkin("default");
    if (m_In.Failed()) return false;
    if (defaultSkin) {
        m_Data->m_DefaultSkin = defaultSkin.get();
        m_Data->m_Skins.push_back(std::move(defaultSkin));
    }
    const uint32_t count = m_In.Count(kMinSkinSlotBytes, "skin");
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        std::string name = m_In.String();
        std::unique_ptr<CSkin> skin = ReadSkin(std::move(name));
        if (skin) m_Data->m_Skins.push_back(std::move(skin));
    }
    return !m_In.Failed();
}

std::unique_ptr<CSkin> CSkeletonBinaryParser::ReadSkin(std::string name) {
    const uint32_t slotCount = m_In.Count(kMinSkinSlotBytes, "skin slot");
    if (slotCount == 0 || m_In.Failed()) return nullptr;
    auto skin = std::make_unique<CSkin>(std::move(name));
    for (uint32_t i = 0; i < slotCount && !m_In.Failed(); ++i) {
        const int slot = m_In.Index(m_Data->m_Slots.size(), "skin slot");
        const uint32_t attachments = m_In.Count(kMinAttachmentBytes, "attachment");
        for (uint32_t a = 0; a < attachments && !m_In.Failed(); ++a) {
            std::string entryName = m_In.String();
            std::unique_ptr<CAttachment> attachment = ReadAttachment(*skin, entryName);
            if (!attachment) return nullptr;
            skin->AddAttachment(slot, std::move(entryName), std::move(attachment));
        }
    }
    return m_In.Failed() ? nullptr : std::move(skin);
}

std::unique_ptr<CAttachment> CSkeletonBinaryParser::MakeAttachment(const CSkin& skin, EAttachmentKind kind,
                                                                   const std::string& entryName,
                                                                   const std::string& path, size_t pathAt) {
    if (m_In.Failed()) return nullptr;
    std::string error;
    std::unique_ptr<CAttachment> attachment = m_Context.m_Loader->NewAttachment(skin, kind, entryName, path, error);
    if (!attachment) m_In.FailAt(pathAt, error.empty() ? "attachment not made" : error);
    return attachment;
}

std::unique_ptr<CAttachment> CSkeletonBinaryParser::ReadAttachment(const CSkin& skin, const std::string& entryName) {
    std::string name = m_In.String();
    const size_t nameAt = m_In.Position();
    if (name.empty()) name = entryName;
    const size_t typeAt = m_In.Position();
    const uint8_t type = m_In.Byte();
    if (m_In.Failed()) return nullptr;
    switch (type) {
        case 0:
            return ReadRegion(skin, entryName, name);
        case 1: {
            std::unique_ptr<CAttachment> box =
                MakeAttachment(skin, EAttachmentKind::BoundingBox, entryName, name, nameAt);
            std::vector<float> vertices = m_In.FloatArray(m_Context.m_Scale);
            if (!box || m_In.Failed()) return nullptr;
            static_cast<CBoundingBoxAttachment&>(*box).m_Vertices = std::move(vertices);
            return box;
        }
        case 2:
            return ReadMesh(skin, entryName, name);
        case 3:
            return ReadWeightedMesh(skin, entryName, name);
        default:
            break;
    }
    m_In.FailAt(typeAt, "unknown attachment type " + std::to_string(type));
    return nullptr;
}

std::unique_ptr<CAttachment> CSkeletonBinaryParser::ReadRegion(const CSkin& skin, const std::string& entryName,
                                                               const std::string& name) {
    const size_t pathAt = m_In.Position();
    std::string path = m_In.String();
    if (path.empty()) path = name;
    std::unique_ptr<CAttachment> made = MakeAttachment(skin, EAttachmentKind::Region, entryName, path, pathAt);
    if (!made) return nullptr;
    auto& region = static_cast<CRegionAttachment&>(*made);
    region.m_Path = path;
    region.m_X = Scaled();
    region.m_Y = Scaled();
    region.m_ScaleX = m_In.Float();
    region.m_ScaleY = m_In.Float();
    region.m_Rotation = m_In.Float();
    region.m_Width = Scaled();
    region.m_Height = Scaled();
    region.m_Color = m_In.Color();
    region.UpdateOffset();
    return m_In.Failed() ? nullptr : std::move(made);
}

std::unique_ptr<CAttachment> CSkeletonBinaryParser::ReadMesh(const CSkin& skin, const std::string& entryName,
                                                             const std::string& name) {
    const size_t pathAt = m_In.Position();
    std::string path = m_In.String();
    if (path.empty()) path = name;
    std::unique_ptr<CAttachment> made = MakeAttachment(skin, EAttachmentKind::Mesh, entryName, path, pathAt);
    if (!made) return nullptr;
    auto& mesh = static_cast<CMeshAttachment&>(*made);
    mesh.m_Path = path;
    mesh.m_RegionUvs = m_In.FloatArray(1.0f);
    mesh.m_Triangles = m_In.ShortArray();
    mesh.m_Vertices = m_In.FloatArray(m_Context.m_Scale);
    if (!m_In.Failed() && (mesh.m_Vertices.size() != mesh.m_RegionUvs.size() || mesh.m_Vertices.size() % 2 != 0))
        m_In.Fail("mesh vertices and texture coordinates differ in count");
    mesh.UpdateUvs();
    if (!ReadMeshTail(mesh, false)) return nullptr;
    return made;
}

std::unique_ptr<CAttachment> CSkeletonBinaryParser::ReadWeightedMesh(const CSkin& skin, const std::string& entryName,
                                                                     const std::string& name) {
    const size_t pathAt = m_In.Position();
    std::string path = m_In.String();
    if (path.empty()) path = name;
    std::unique_ptr<CAttachment> made = MakeAttachment(skin, EAttachmentKind::WeightedMesh, entryName, path, pathAt);
    if (!made) return nullptr;
    auto& mesh = static_cast<CWeightedMeshAttachment&>(*made);
    mesh.m_Path = path;
    mesh.m_RegionUvs = m_In.FloatArray(1.0f);
    mesh.m_Triangles = m_In.ShortArray();
    const uint32_t length = m_In.Count(4, "weighted vertex");
    const size_t bones = m_Data->m_Bones.size();
    size_t vertices = 0;
    for (uint32_t i = 0; i < length && !m_In.Failed(); ++vertices) {
        const float countValue = m_In.Float();
        // Counts and indices are stored as floats; only whole values within
        // range are taken.
        if (!(countValue >= 0.0f) || countValue > static_cast<float>(length - i - 1) / 4.0f) {
            m_In.Fail("bad weighted vertex bone count");
            return nullptr;
        }
        const int count = static_cast<int>(countValue);
        mesh.m_Bones.push_back(count);
        for (int b = 0; b < count && !m_In.Failed(); ++b) {
            const float index = m_In.Float();
            if (!(index >= 0.0f) || index >= static_cast<float>(bones)) {
                m_In.Fail("bad weighted bone index");
                return nullptr;
            }
            mesh.m_Bones.push_back(static_cast<int>(index));
            mesh.m_Weights.push_back(Scaled());
            mesh.m_Weights.push_back(Scaled());
            mesh.m_Weights.push_back(m_In.Float());
        }
        i += 1 + 4 * static_cast<uint32_t>(count);
    }
    if (!m_In.Failed() && vertices * 2 != mesh.m_RegionUvs.size())
        m_In.Fail("weighted mesh vertices and texture coordinates differ in count");
    mesh.UpdateUvs();
    if (!ReadMeshTail(mesh, true)) return nullptr;
    return made;
}

bool CSkeletonBinaryParser::ReadMeshTail(CMeshBase& mesh, bool weighted) {
    const size_t vertexCount = mesh.m_RegionUvs.size() / 2;
    for (uint16_t index : mesh.m_Triangles)
        if (!m_In.Failed() && index >= vertexCount) return m_In.Fail("triangle index beyond the mesh's vertices");
    mesh.m_Color = m_In.Color();
    const uint32_t hull = m_In.Varint();
    mesh.m_HullLength = static_cast<int>(weighted ? hull * 2 : hull);
    if (m_Nonessential) {
        mesh.m_Edges = m_In.IntArray();
        mesh.m_Width = Scaled();
        mesh.m_Height = Scaled();
    }
    return !m_In.Failed();
}

bool CSkeletonBinaryParser::ReadEvents() {
    const uint32_t count = m_In.Count(kMinEventBytes, "event");
    for (uint32_t i = 0; i < count && !m_In.Failed(); ++i) {
        auto event = std::make_unique<SEventData>();
        event->m_Name = m_In.String();
        event->m_Int = m_In.SignedVarint();
        event->m_Float = m_In.Float();
        event->m_String = m_In.String();
        m_Data->m_Events.push_back(std::move(event));
    }
    return !m_In.Failed();
}

}  // namespace zk::skel
