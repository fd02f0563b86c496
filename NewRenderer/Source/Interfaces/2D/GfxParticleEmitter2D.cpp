#include "NewRenderer/Source/Interfaces/2D/GfxParticleEmitter2D.h"

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawState2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <cmath>

namespace zk {

CGfxParticleEmitter2D::~CGfxParticleEmitter2D() {
    m_indices.FreeIndices();
    m_vertices.FreeVertices();
}

bool CGfxParticleEmitter2D::SetTextureName(const std::string& name) {
    m_textureName = name;
    m_vertices.MarkDirty();
    if (IsLoaded()) {
        CGfxRenderer* facade = CGfxRenderer::GetInstance();
        m_image = facade ? std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(name)) : nullptr;
    }
    return true;
}

bool CGfxParticleEmitter2D::SetParticles(const std::vector<SGfxParticle>& particles) {
    m_particles = particles;
    m_vertices.MarkDirty();
    return true;
}

bool CGfxParticleEmitter2D::SetColor(const color& tint) {
    CGfxObject2D::SetColor(tint);
    m_vertices.MarkDirty();
    return true;
}

bool CGfxParticleEmitter2D::OnLoadResources() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (facade && CGfxRenderer::GetLowLevelRenderer()) {
        const int capacity = CapacityFor(m_particles.size());
        m_vertices.AllocVertices(kVertexType, capacity * 4);
        m_indices.AllocIndices(capacity * 6, false);
    }
    if (facade) m_image = std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(m_textureName));
    m_vertices.MarkDirty();
    m_indices.MarkDirty();
    return true;
}

bool CGfxParticleEmitter2D::OnUnloadResources() {
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    m_image.reset();
    return true;
}

void CGfxParticleEmitter2D::ReleaseBuffers() {
    m_vertices.FreeVertices();
    m_vertices.MarkDirty();
    m_indices.FreeIndices();
    m_indices.MarkDirty();
}

bool CGfxParticleEmitter2D::ReloadBuffers() {
    m_vertices.FreeVertices();
    m_vertices.MarkDirty();
    return true;
}

void CGfxParticleEmitter2D::RebuildBuffers() {
    if (!IsLoaded()) return;
    UpdateVertices();
    UpdateIndices();
}

bool CGfxParticleEmitter2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_particles.empty()) return true;
    if (m_vertices.IsDirty()) UpdateVertices();
    if (m_indices.IsDirty()) UpdateIndices();
    return true;
}

bool CGfxParticleEmitter2D::UpdateVertices() {
    const size_t n = m_particles.size();
    const int capacity = CapacityFor(n);
    const int current = m_vertices.HasValidVertices() ? m_vertices.GetCount() / 4 : 0;
    if (current != capacity) {
        m_vertices.AllocVertices(kVertexType, capacity * 4);
        m_indices.AllocIndices(capacity * 6, false);
        m_indices.MarkDirty();
    }
    if (!m_vertices.HasValidVertices()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateVertices",
                    "Cannot create VB for particle emitter!");
        return false;
    }
    // Indices are 16-bit and absolute: the whole range must lie below 65536.
    if (m_vertices.GetOffset() + int64_t(capacity) * 4 > 0x10000) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateVertices",
                    "Particle emitter of %zu particles lies beyond the reach of 16-bit indices", n);
        m_vertices.FreeVertices();
        return false;
    }
    std::vector<SClipVertex> vertices;
    vertices.reserve(n * 4);
    for (const SGfxParticle& p : m_particles) {
        const float hw = p.width / 2, hh = p.height / 2;
        const float c = float(std::cos(double(p.rotation))), s = float(std::sin(double(p.rotation)));
        const auto channel = [](float value) { return uint32_t(int64_t(value * 255.0f)) & 0xFF; };
        const uint32_t packed = channel(p.a * m_color.a) << 24 | channel(p.r * m_color.r) << 16 |
                                channel(p.g * m_color.g) << 8 | channel(p.b * m_color.b);
        vec2 uv[4] = {{p.ua, p.va}, {p.ub, p.va}, {p.ua, p.vb}, {p.ub, p.vb}};
        if (m_image)
            for (vec2& corner : uv) corner = m_image->MapUV(corner);
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
        for (int k = 0; k < 4; ++k) {
            const float dx = corners[k][0], dy = corners[k][1];
            vertices.push_back({p.x + dx * c - dy * s, p.y + dx * s + dy * c, 0.0f, packed, uv[k].x, uv[k].y});
        }
    }
    if (n > 0 && !m_vertices.WriteVertices(0, int32_t(vertices.size()), vertices.data())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateVertices",
                    "Loading vertices to buffer failed!");
        return false;
    }
    m_vertices.ClearDirty();
    return true;
}

bool CGfxParticleEmitter2D::UpdateIndices() {
    if (!m_indices.HasValidIndices()) return false;
    const int base = m_vertices.HasValidVertices() ? m_vertices.GetOffset() : 0;
    const int slots = m_indices.GetCount() / 6;
    std::vector<uint16_t> indices;
    indices.reserve(size_t(slots) * 6);
    for (int i = 0; i < slots; ++i) {
        const int first = base + 4 * i;
        for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(uint16_t(first + k));
    }
    if (!m_indices.WriteIndices(0, int32_t(indices.size()), indices.data())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateIndices", "Loading indices to buffer failed!");
        return false;
    }
    m_indices.ClearDirty();
    return true;
}

bool CGfxParticleEmitter2D::Render(IRenderer* renderer) {
    if (m_particles.empty()) return true;
    if (!renderer || !m_vertices.HasValidVertices() || !m_indices.HasValidIndices()) return false;
    CGfxSavedDrawState saved(*renderer);
    renderer->SetWorldTransform(*GetFinalTransform());
    renderer->EnableZBuffer(false);
    ApplyAlphaMode(*renderer, m_alphaMode, m_color);
    if (std::shared_ptr<ITexture> alpha = m_image ? m_image->GetAlphaTexture() : nullptr) {
        renderer->EnableStage(1, true);
        renderer->SetTexture(1, alpha);
        renderer->SetAlphaArg(1, 0, 4);
        renderer->SetAlphaArg(1, 1, kStageArgCurrent);
        renderer->SetAlphaOp(1, kStageOpModulate);
        renderer->SetColorArg(1, 0, kStageArgCurrent);
        renderer->SetColorOp(1, kStageOpSelectArg1);
    }
    renderer->SetTexture(0, m_image ? m_image->GetTexture() : nullptr);
    renderer->SetVertexBuffer(m_vertices.GetVertexBuffer());
    renderer->SetIndexBuffer(m_indices.GetIndexBuffer());
    renderer->RenderIndexed(kPrimitiveTriangleList, m_vertices.GetOffset(), m_vertices.GetCount(),
                            m_indices.GetOffset(), int32_t(2 * m_particles.size()));
    return true;
}

}  // namespace zk
