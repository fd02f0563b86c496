// Geometry of the attachments: region corners and texture coordinates, mesh
// texture coordinates, and the world vertices of regions, meshes and
// weighted meshes.

#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"

#include <cmath>
#include <numbers>

namespace zk::skel {

void CRegionAttachment::SetRegion(const SAtlasRegion* region) {
    m_Region = region;
    if (region == nullptr) return;
    const float u = region->m_U, v = region->m_V, u2 = region->m_U2, v2 = region->m_V2;
    // Corners bottom left, top left, top right, bottom right; a rotated
    // picture lies turned clockwise, so its bottom left sits at the page's
    // top left.
    const float plain[8] = {u, v2, u, v, u2, v, u2, v2};
    const float rotated[8] = {u, v, u2, v, u2, v2, u, v2};
    const float* source = region->m_Rotate ? rotated : plain;
    for (int i = 0; i < 8; ++i) m_Uvs[i] = source[i];
}

void CRegionAttachment::UpdateOffset() {
    float left = -m_Width / 2.0f, bottom = -m_Height / 2.0f;
    float right = m_Width / 2.0f, top = m_Height / 2.0f;
    // A picture stripped of its transparent borders covers only its packed
    // part, at its offset inside the original (measured from the bottom).
    if (m_Region != nullptr && m_Region->m_OriginalWidth > 0 && m_Region->m_OriginalHeight > 0) {
        const float unitX = m_Width / static_cast<float>(m_Region->m_OriginalWidth);
        const float unitY = m_Height / static_cast<float>(m_Region->m_OriginalHeight);
        left += static_cast<float>(m_Region->m_OffsetX) * unitX;
        bottom += static_cast<float>(m_Region->m_OffsetY) * unitY;
        right = left + static_cast<float>(m_Region->m_Width) * unitX;
        top = bottom + static_cast<float>(m_Region->m_Height) * unitY;
    }
    left *= m_ScaleX;
    right *= m_ScaleX;
    bottom *= m_ScaleY;
    top *= m_ScaleY;
    const float radians = m_Rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    for (int i = 0; i < 8; i += 2) {
        m_Offset[i] = corners[i] * c - corners[i + 1] * s + m_X;
        m_Offset[i + 1] = corners[i] * s + corners[i + 1] * c + m_Y;
    }
}

void CRegionAttachment::ComputeWorldVertices(const CBone& bone, float out[8]) const {
    const float x = bone.Skeleton().m_X + bone.m_WorldX;
    const float y = bone.Skeleton().m_Y + bone.m_WorldY;
    for (int i = 0; i < 8; i += 2) {
        out[i] = m_Offset[i] * bone.m_M00 + m_Offset[i + 1] * bone.m_M01 + x;
        out[i + 1] = m_Offset[i] * bone.m_M10 + m_Offset[i + 1] * bone.m_M11 + y;
    }
}

void CMeshBase::UpdateUvs() {
    m_Uvs.resize(m_RegionUvs.size());
    const float u = m_Region ? m_Region->m_U : 0.0f, v = m_Region ? m_Region->m_V : 0.0f;
    const float width = m_Region ? m_Region->m_U2 - u : 1.0f, height = m_Region ? m_Region->m_V2 - v : 1.0f;
    const bool rotated = m_Region != nullptr && m_Region->m_Rotate;
    for (size_t i = 0; i + 1 < m_RegionUvs.size(); i += 2) {
        if (rotated) {
            m_Uvs[i] = u + width - m_RegionUvs[i + 1] * width;
            m_Uvs[i + 1] = v + m_RegionUvs[i] * height;
        } else {
            m_Uvs[i] = u + m_RegionUvs[i] * width;
            m_Uvs[i + 1] = v + m_RegionUvs[i + 1] * height;
        }
    }
}

void CMeshAttachment::ComputeWorldVertices(const CSlot& slot, float* out) const {
    const CBone& bone = slot.Bone();
    const float x = bone.Skeleton().m_X + bone.m_WorldX;
    const float y = bone.Skeleton().m_Y + bone.m_WorldY;
    const std::vector<float>& vertices = slot.m_Deform.size() == m_Vertices.size() ? slot.m_Deform : m_Vertices;
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        out[i] = vertices[i] * bone.m_M00 + vertices[i + 1] * bone.m_M01 + x;
        out[i + 1] = vertices[i] * bone.m_M10 + vertices[i + 1] * bone.m_M11 + y;
    }
}

void CWeightedMeshAttachment::ComputeWorldVertices(const CSlot& slot, float* out) const {
    const CSkeleton& skeleton = slot.Bone().Skeleton();
    const std::vector<CBone>& bones = skeleton.Bones();
    const bool deformed = slot.m_Deform.size() == static_cast<size_t>(DeformLength());
    size_t w = 0, f = 0, o = 0;
    for (size_t b = 0; b < m_Bones.size();) {
        const int count = m_Bones[b++];
        float wx = 0.0f, wy = 0.0f;
        for (int j = 0; j < count && b < m_Bones.size() && w + 2 < m_Weights.size(); ++j, w += 3, f += 2) {
            const CBone& bone = bones[static_cast<size_t>(m_Bones[b++])];
            const float vx = m_Weights[w] + (deformed ? slot.m_Deform[f] : 0.0f);
            const float vy = m_Weights[w + 1] + (deformed ? slot.m_Deform[f + 1] : 0.0f);
            const float weight = m_Weights[w + 2];
            wx += (vx * bone.m_M00 + vy * bone.m_M01 + bone.m_WorldX) * weight;
            wy += (vx * bone.m_M10 + vy * bone.m_M11 + bone.m_WorldY) * weight;
        }
        out[o++] = wx + skeleton.m_X;
        out[o++] = wy + skeleton.m_Y;
    }
}

}  // namespace zk::skel
