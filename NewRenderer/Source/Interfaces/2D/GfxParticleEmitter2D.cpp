#include "NewRenderer/Source/Interfaces/2D/GfxParticleEmitter2D.h"

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawState2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <cmath>

namespace zk {

CGfxParticleEmitter2D::~CGfxParticleEmitter2D() {
    m_Indices.FreeIndices();
    m_Vertices.FreeVertices();
}

bool CGfxParticleEmitter2D::SetTextureName(const std::string& name) {
    m_TextureName = name;
    m_Vertices.MarkDirty();
    if (IsLoaded()) {
        CGfxRenderer* facade = CGfxRenderer::GetInstance();
        m_Image = facade ? std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(name)) : nullptr;
    }
    return true;
}

bool CGfxParticleEmitter2D::SetParticles(const std::vector<SGfxParticle>& particles) {
    m_Particles = particles;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxParticleEmitter2D::SetColor(const color& tint) {
    CGfxObject2D::SetColor(tint);
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxParticleEmitter2D::OnLoadResources() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (facade && CGfxRenderer::GetLowLevelRenderer()) {
        const int capacity = CapacityFor(m_Particles.size());
        m_Vertices.AllocVertices(kVertexType, capacity * 4);
        m_Indices.AllocIndices(capacity * 6, false);
    }
    if (facade) m_Image = std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(m_TextureName));
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    return true;
}

bool CGfxParticleEmitter2D::OnUnloadResources() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    m_Image.reset();
    return true;
}

void CGfxParticleEmitter2D::ReleaseBuffers() {
    m_Vertices.FreeVertices();
    m_Vertices.MarkDirty();
    m_Indices.FreeIndices();
    m_Indices.MarkDirty();
}

bool CGfxParticleEmitter2D::ReloadBuffers() {
    m_Vertices.FreeVertices();
    m_Vertices.MarkDirty();
    return true;
}

void CGfxParticleEmitter2D::RebuildBuffers() {
    if (!IsLoaded()) return;
    UpdateVertices();
    UpdateIndices();
}

bool CGfxParticleEmitter2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_Particles.empty()) return true;
    if (m_Vertices.IsDirty()) UpdateVertices();
    if (m_Indices.IsDirty()) UpdateIndices();
    return true;
}

bool CGfxParticleEmitter2D::UpdateVertices() {
    const size_t n = m_Particles.size();
    const int capacity = CapacityFor(n);
    const int current = m_Vertices.HasValidVertices() ? m_Vertices.GetCount() / 4 : 0;
    if (current != capacity) {
        m_Vertices.AllocVertices(kVertexType, capacity * 4);
        m_Indices.AllocIndices(capacity * 6, false);
        m_Indices.MarkDirty();
    }
    if (!m_Vertices.HasValidVertices()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateVertices",
                    "Cannot create VB for particle emitter!");
        return false;
    }
    // Indices are 16-bit and absolute: the whole range must lie below 65536.
    if (m_Vertices.GetOffset() + int64_t(capacity) * 4 > 0x10000) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateVertices",
                    "Particle emitter of %zu particles lies beyond the reach of 16-bit indices", n);
        m_Vertices.FreeVertices();
        return false;
    }
    std::vector<SClipVertex> vertices;
    vertices.reserve(n * 4);
    for (const SGfxParticle& p : m_Particles) {
        const float hw = p.width / 2, hh = p.height / 2;
        const float c = float(std::cos(double(p.rotation))), s = float(std::sin(double(p.rotation)));
        const auto channel = [](float value) { return uint32_t(int64_t(value * 255.0f)) & 0xFF; };
        const uint32_t packed = channel(p.a * m_Color.a) << 24 | channel(p.r * m_Color.r) << 16 |
                                channel(p.g * m_Color.g) << 8 | channel(p.b * m_Color.b);
        vec2 uv[4] = {{p.ua, p.va}, {p.ub, p.va}, {p.ua, p.vb}, {p.ub, p.vb}};
        if (m_Image)
            for (vec2& corner : uv) corner = m_Image->MapUV(corner);
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
        for (int k = 0; k < 4; ++k) {
            const float dx = corners[k][0], dy = corners[k][1];
            vertices.push_back({p.x + dx * c - dy * s, p.y + dx * s + dy * c, 0.0f, packed, uv[k].x, uv[k].y});
        }
    }
    if (n > 0 && !m_Vertices.WriteVertices(0, int32_t(vertices.size()), vertices.data())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateVertices",
                    "Loading vertices to buffer failed!");
        return false;
    }
    m_Vertices.ClearDirty();
    return true;
}

bool CGfxParticleEmitter2D::UpdateIndices() {
    if (!m_Indices.HasValidIndices()) return false;
    const int base = m_Vertices.HasValidVertices() ? m_Vertices.GetOffset() : 0;
    const int slots = m_Indices.GetCount() / 6;
    std::vector<uint16_t> indices;
    indices.reserve(size_t(slots) * 6);
    for (int i = 0; i < slots; ++i) {
        const int first = base + 4 * i;
        for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(uint16_t(first + k));
    }
    if (!m_Indices.WriteIndices(0, int32_t(indices.size()), indices.data())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxParticleEmitter2D::UpdateIndices", "Loading indices to buffer failed!");
        return false;
    }
    m_Indices.ClearDirty();
    return true;
}

bool CGfxParticleEmitter2D::Render(IRenderer* renderer) {
    if (m_Particles.empty()) return true;
    if (!renderer || !m_Vertices.HasValidVertices() || !m_Indices.HasValidIndices()) return false;
    CGfxSavedDrawState saved(*renderer);
    renderer->SetWorldTransform(*GetFinalTransform());
    renderer->EnableZBuffer(false);
    ApplyAlphaMode(*renderer, m_AlphaMode, m_Color);
    if (std::shared_ptr<ITexture> alpha = m_Image ? m_Image->GetAlphaTexture() : nullptr) {
        renderer->EnableStage(1, true);
        renderer->SetTexture(1, alpha);
        renderer->SetAlphaArg(1, 0, 4);
        renderer->SetAlphaArg(1, 1, kStageArgCurrent);
        renderer->SetAlphaOp(1, kStageOpModulate);
        renderer->SetColorArg(1, 0, kStageArgCurrent);
        renderer->SetColorOp(1, kStageOpSelectArg1);
    }
    renderer->SetTexture(0, m_Image ? m_Image->GetTexture() : nullptr);
    renderer->SetVertexBuffer(m_Vertices.GetVertexBuffer());
    renderer->SetIndexBuffer(m_Indices.GetIndexBuffer());
    renderer->RenderIndexed(kPrimitiveTriangleList, m_Vertices.GetOffset(), m_Vertices.GetCount(),
                            m_Indices.GetOffset(), int32_t(2 * m_Particles.size()));
    return true;
}

}  // namespace zk
