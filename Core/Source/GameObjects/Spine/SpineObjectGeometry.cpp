// CSpineObject's geometry: the union box of all skins in setup pose that
// becomes the widget's size, and the per-slot drawables rebuilt from the
// current pose with their blend modes and atlas pages.

#include "Core/Source/GameObjects/Spine/SpineObject.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelAtlas.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr int kSpineTriangleList = 1;
// Alpha modes of the drawables: no blending, standard blending, additive.
constexpr int kSpineOpaque = 0;
constexpr int kSpineBlended = 1;
constexpr int kSpineAdditive = 2;

float RoundSpineBound(float value) { return std::floor(value + 0.5f); }

int SpineBlendMode(skel::EBlendMode mode) {
    switch (mode) {
        case skel::EBlendMode::Normal:
        case skel::EBlendMode::Multiply:
        // Screen has no drawable mode of its own: standard blending is the
        // nearest, where no blending would paint the texels' transparent
        // parts as opaque boxes.
        case skel::EBlendMode::Screen:
            return kSpineBlended;
        case skel::EBlendMode::Additive:
            return kSpineAdditive;
    }
    return kSpineOpaque;
}

const skel::SAtlasRegion* AttachmentRegion(const skel::CAttachment& attachment) {
    switch (attachment.Kind()) {
        case skel::EAttachmentKind::Region:
            return static_cast<const skel::CRegionAttachment&>(attachment).Region();
        case skel::EAttachmentKind::Mesh:
        case skel::EAttachmentKind::WeightedMesh:
            return static_cast<const skel::CMeshBase&>(attachment).Region();
        default:
            return nullptr;
    }
}

// The attachment's world vertices (x, y pairs) into the buffer; false for
// attachments that draw nothing.
bool SpineWorldVertices(const skel::CSlot& slot, std::vector<float>& out) {
    const skel::CAttachment* attachment = slot.Attachment();
    if (!attachment) return false;
    switch (attachment->Kind()) {
        case skel::EAttachmentKind::Region:
            out.resize(8);
            static_cast<const skel::CRegionAttachment*>(attachment)->ComputeWorldVertices(slot.Bone(), out.data());
            return true;
        case skel::EAttachmentKind::Mesh: {
            const auto* mesh = static_cast<const skel::CMeshAttachment*>(attachment);
            out.resize(static_cast<size_t>(mesh->VertexCount()) * 2);
            mesh->ComputeWorldVertices(slot, out.data());
            return true;
        }
        case skel::EAttachmentKind::WeightedMesh: {
            const auto* mesh = static_cast<const skel::CWeightedMeshAttachment*>(attachment);
            out.resize(static_cast<size_t>(mesh->VertexCount()) * 2);
            mesh->ComputeWorldVertices(slot, out.data());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

struct SSpineSlotDraw {
    const skel::CSlot* slot = nullptr;
    IGfxCustom2D* drawable = nullptr;
    color tint;
};

void CSpineObject::WidenBounds(const float* xy, size_t points) {
    for (size_t i = 0; i < points; ++i) {
        m_Bounds[0] = std::min(m_Bounds[0], xy[2 * i]);
        m_Bounds[1] = std::min(m_Bounds[1], xy[2 * i + 1]);
        m_Bounds[2] = std::max(m_Bounds[2], xy[2 * i]);
        m_Bounds[3] = std::max(m_Bounds[3], xy[2 * i + 1]);
    }
}

void CSpineObject::RoundBounds() {
    for (float& bound : m_Bounds) bound = RoundSpineBound(bound);
}

bool CSpineObject::ComputeBounds() {
    if (!m_Skeleton || !m_State || !m_Handle) return false;
    std::fill(std::begin(m_Bounds), std::end(m_Bounds), 0.0f);
    for (const std::unique_ptr<skel::CSkin>& skin : m_Skeleton->Data().m_Skins) {
        m_Skeleton->SetSkin(skin.get());
        m_Skeleton->SetSlotsToSetupPose();
        for (const skel::CSlot& slot : m_Skeleton->Slots()) {
            if (!SpineWorldVertices(slot, m_WorldVertices)) continue;
            WidenBounds(m_WorldVertices.data(), m_WorldVertices.size() / 2);
            RoundBounds();
        }
    }
    return true;
}

void CSpineObject::ApplyBounds() {
    m_BoxPivot = vec2{RoundSpineBound(-m_Bounds[0]), RoundSpineBound(-m_Bounds[1])};
    m_BoxWidth = RoundSpineBound(m_Bounds[2] - m_Bounds[0]);
    m_BoxHeight = RoundSpineBound(m_Bounds[3] - m_Bounds[1]);
    SetPivotInCenter(false);
    SetPivot(m_BoxPivot);
    SetWidth(m_BoxWidth);
    SetHeight(m_BoxHeight);
}

std::shared_ptr<IGfxCustom2D> CSpineObject::GetSlotDrawable(const std::string& slot) const {
    const auto found = m_SlotDrawables.find(slot);
    return found == m_SlotDrawables.end() ? nullptr : m_Drawables[found->second];
}

std::shared_ptr<IGfxCustom2D> CSpineObject::SlotDrawable(const std::string& slot) {
    const auto found = m_SlotDrawables.find(slot);
    if (found != m_SlotDrawables.end()) return m_Drawables[found->second];
    std::shared_ptr<IGfxCustom2D> drawable = CreateCustom2D();
    if (!drawable) return nullptr;
    m_SlotDrawables.emplace(slot, m_Drawables.size());
    m_Drawables.push_back(drawable);
    return drawable;
}

void CSpineObject::DrawSlot(const SSpineSlotDraw& draw) {
    const skel::CSlot& slot = *draw.slot;
    IGfxCustom2D& gfx = *draw.drawable;
    if (!SpineWorldVertices(slot, m_WorldVertices)) return;
    const color tint{slot.m_Color.m_R * draw.tint.r, slot.m_Color.m_G * draw.tint.g, slot.m_Color.m_B * draw.tint.b,
                     slot.m_Color.m_A * draw.tint.a};
    const skel::CAttachment& attachment = *slot.Attachment();
    if (attachment.Kind() == skel::EAttachmentKind::Region) {
        const float* uvs = static_cast<const skel::CRegionAttachment&>(attachment).Uvs();
        for (int i = 0; i < 4; ++i) {
            gfx.AddColor(tint);
            gfx.AddVertex(m_WorldVertices[2 * i], m_WorldVertices[2 * i + 1], 0.0f);
            gfx.AddUV(uvs[2 * i], uvs[2 * i + 1]);
        }
        for (uint16_t index : {0, 1, 2, 0, 2, 3}) gfx.AddIndex(index);
    } else {
        const auto& mesh = static_cast<const skel::CMeshBase&>(attachment);
        const std::vector<uint16_t>& triangles = mesh.Triangles();
        const std::vector<float>& uvs = mesh.Uvs();
        if (triangles.size() > kMaxSlotCorners) {
            ZK_LOG_WARNING(1, "Spine object \"%s\": slot \"%s\" needs %zu corners, more than %zu: not drawn",
                           GetPath().c_str(), slot.Data().m_Name.c_str(), triangles.size(), kMaxSlotCorners);
            return;
        }
        uint16_t counter = 0;
        for (uint16_t vertex : triangles) {
            const size_t at = static_cast<size_t>(vertex) * 2;
            if (at + 1 >= m_WorldVertices.size() || at + 1 >= uvs.size()) continue;
            gfx.AddColor(tint);
            gfx.AddVertex(m_WorldVertices[at], m_WorldVertices[at + 1], 0.0f);
            gfx.AddUV(uvs[at], uvs[at + 1]);
            gfx.AddIndex(counter++);
        }
    }
    WidenBounds(m_WorldVertices.data(), m_WorldVertices.size() / 2);
    RoundBounds();
}

bool CSpineObject::RebuildGeometry(bool deferOnly) {
    if (!m_Skeleton || !m_State) return false;
    if (deferOnly) {
        m_GeometryDirty = true;
        return true;
    }
    if (!m_GeometryDirty) return true;
    m_GeometryDirty = false;
    m_State->Apply(*m_Skeleton);
    m_Skeleton->UpdateWorldTransform();
    const color& widget = GetColorAbsolute();
    const color tint{widget.r * m_Skeleton->m_R, widget.g * m_Skeleton->m_G, widget.b * m_Skeleton->m_B,
                     widget.a * m_Skeleton->m_A};
    const matrix4 transform = Matrix4::MakeTranslation(m_BoxPivot.x, m_BoxPivot.y, 0.0f);
    std::fill(std::begin(m_Bounds), std::end(m_Bounds), 0.0f);
    // Drawables of slot names this pose no longer draws are hidden.
    std::vector<bool> touched(m_Drawables.size(), false);
    const bool visible = IsVisible();
    for (const skel::CSlot* slot : m_Skeleton->DrawOrder()) {
        const skel::CAttachment* attachment = slot->Attachment();
        int blend = kSpineOpaque;
        std::string texture;
        if (attachment) {
            blend = SpineBlendMode(slot->Data().m_BlendMode);
            const skel::SAtlasRegion* region = AttachmentRegion(*attachment);
            if (region && region->m_Page) texture = region->m_Page->m_Name;
        }
        const std::shared_ptr<IGfxCustom2D> drawable = SlotDrawable(slot->Data().m_Name);
        if (!drawable) continue;
        const size_t index = m_SlotDrawables[slot->Data().m_Name];
        if (index >= touched.size()) touched.resize(index + 1, false);
        touched[index] = true;
        drawable->SetVisible(visible);
        drawable->SetAlphaMode(blend);
        drawable->SetTextureName(texture);
        drawable->SetTransform(transform);
        drawable->Begin(kSpineTriangleList);
        DrawSlot(SSpineSlotDraw{slot, drawable.get(), tint});
        drawable->End();
    }
    for (size_t i = 0; i < m_Drawables.size(); ++i)
        if (i >= touched.size() || !touched[i]) m_Drawables[i]->SetVisible(false);
    return true;
}

}  // namespace zk
