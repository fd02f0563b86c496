// The shader mesh drawable: interleaved vertex bytes, texture slots, the
// variable set and the draw through a shader program.

#include "NewRenderer/Source/Interfaces/2D/GfxShaderCustom2D.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevel/ShaderVars.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace zk {

namespace {

constexpr int kStages = 8;
const std::string kNoName;

std::shared_ptr<CGfxImage> CaptureShaderSourceImage(const std::string& name) {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (!facade || name.empty()) return nullptr;
    return std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(name));
}

// "Tex" and the stage number, then the suffix ("Tex0", "Tex1UVTrans").
std::string Numbered(int i, const char* suffix) { return "Tex" + std::to_string(i) + suffix; }

}  // namespace

bool CGfxShaderCustom2D::ShadersAllowed() {
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    return CGfxRenderer::GetInstance() && renderer && !renderer->RequiresArgbOrder();
}

CGfxShaderCustom2D::CGfxShaderCustom2D() {
    if (ShadersAllowed()) m_Variables = CGfxRenderer::GetLowLevelRenderer()->CreateShaderVarsSet();
}

CGfxShaderCustom2D::~CGfxShaderCustom2D() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
}

bool CGfxShaderCustom2D::Reserve(int type, uint32_t spare, uint32_t count) {
    (void)spare;
    m_PrimitiveType = type;
    m_VertexBytes.assign(size_t(m_Stride) * count, 0);
    return true;
}

void CGfxShaderCustom2D::Begin(int type) {
    if (m_Building) return;
    if (type == 1 || type == 2) m_PrimitiveType = type;
    m_VertexBytes.clear();
    m_IndexArray.clear();
    m_PrimitiveCount = 0;
    m_VertexCount = 0;
    m_PositionCursor = m_ColorCursor = m_UvCursor = m_Uv2Cursor = 0;
    m_Building = true;
}

void CGfxShaderCustom2D::End() {
    if (!m_Building) return;
    m_Building = false;
    m_Dirty = true;
}

void CGfxShaderCustom2D::Clear() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    m_VertexBytes.clear();
    m_IndexArray.clear();
    m_Textures.assign(kSlots, nullptr);
    m_PrimitiveCount = 0;
    m_VertexCount = 0;
}

uint8_t* CGfxShaderCustom2D::VertexFor(uint32_t& cursor) {
    if (cursor >= m_VertexCount) {
        m_VertexBytes.resize(m_VertexBytes.size() + m_Stride, 0);
        ++m_VertexCount;
    }
    // A vertex count left by Reserve may exceed the bytes: grow to fit.
    const size_t end = size_t(cursor + 1) * m_Stride;
    if (m_VertexBytes.size() < end) m_VertexBytes.resize(end, 0);
    return m_VertexBytes.data() + size_t(cursor++) * m_Stride;
}

void CGfxShaderCustom2D::AddVertex(float x, float y, float z) {
    if (!m_Building) return;
    const float position[3] = {x, y, z};
    std::memcpy(VertexFor(m_PositionCursor), position, sizeof position);
}

void CGfxShaderCustom2D::AddColor(const color& vertexColor) {
    if (!m_Building) return;
    const uint32_t packed = PackVertexColor(vertexColor);
    std::memcpy(VertexFor(m_ColorCursor) + 12, &packed, sizeof packed);
}

void CGfxShaderCustom2D::AddUV(float u, float v) {
    if (!m_Building) return;
    const float uv[2] = {u, v};
    std::memcpy(VertexFor(m_UvCursor) + 16, uv, sizeof uv);
}

void CGfxShaderCustom2D::AddUV2(float u, float v) {
    if (!m_Building) return;
    const float uv[2] = {u, v};
    std::memcpy(VertexFor(m_Uv2Cursor) + 24, uv, sizeof uv);
}

void CGfxShaderCustom2D::RecountPrimitives() {
    m_PrimitiveCount = int(m_IndexArray.size() / (m_PrimitiveType == 1 ? 3 : 2));
}

void CGfxShaderCustom2D::AddIndex(uint16_t index) {
    if (!m_Building) return;
    m_IndexArray.push_back(index);
    RecountPrimitives();
}

void CGfxShaderCustom2D::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
    if (!m_Building) return;
    m_IndexArray.insert(m_IndexArray.end(), {a, b, c});
    RecountPrimitives();
}

void CGfxShaderCustom2D::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void CGfxShaderCustom2D::CaptureTextures() {
    if (!CGfxRenderer::GetInstance()) {
        m_Textures.assign(kSlots, nullptr);
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot)
        m_Textures[size_t(slot)] = CaptureShaderSourceImage(m_TextureNames[size_t(slot)]);
}

bool CGfxShaderCustom2D::SetTextureName(uint8_t slot, const std::string& name) {
    if (slot >= kSlots) return false;
    m_TextureNames[slot] = name;
    m_Dirty = true;
    if (IsLoaded()) CaptureTextures();
    return true;
}

const std::string& CGfxShaderCustom2D::GetTextureName(uint8_t slot) const {
    return slot < m_TextureNames.size() ? m_TextureNames[slot] : kNoName;
}

void CGfxShaderCustom2D::SetTextureRepeat(uint8_t slot, bool repeat) {
    if (slot < m_Repeat.size()) m_Repeat[slot] = repeat ? 1 : 0;
}

bool CGfxShaderCustom2D::GetTextureRepeat(uint8_t slot) const { return slot < m_Repeat.size() && m_Repeat[slot] == 1; }

void CGfxShaderCustom2D::SetShaderMatrices4(const std::string& name, const float* data, int count) {
    if (m_Variables) m_Variables->SetMatrices4(name, data, count);
}
void CGfxShaderCustom2D::SetShaderMatrices3(const std::string& name, const float* data, int count) {
    if (m_Variables) m_Variables->SetMatrices3(name, data, count);
}
void CGfxShaderCustom2D::SetShaderValues1(const std::string& name, const float* data, int count) {
    if (m_Variables) m_Variables->SetValues1(name, data, count);
}
void CGfxShaderCustom2D::SetShaderValues0(const std::string& name, const int32_t* data, int count) {
    if (m_Variables) m_Variables->SetValues0(name, data, count);
}
void CGfxShaderCustom2D::SetShaderMatrix4(const std::string& name, const float* data) {
    if (m_Variables) m_Variables->SetMatrix4(name, data);
}
void CGfxShaderCustom2D::SetShaderMatrix3(const std::string& name, const float* data) {
    if (m_Variables) m_Variables->SetMatrix3(name, data);
}
void CGfxShaderCustom2D::SetShaderValue1(const std::string& name, const float* data) {
    if (m_Variables && data) m_Variables->SetValue1(name, *data);
}
void CGfxShaderCustom2D::SetShaderValue0(const std::string& name, const int32_t* data) {
    if (m_Variables && data) m_Variables->SetValue0(name, *data);
}
void CGfxShaderCustom2D::SetShaderVarFlipY(const std::string& name) {
    if (m_Variables) m_Variables->SetFlipY(name);
}

bool CGfxShaderCustom2D::UpdateBuffers() {
    if (m_VertexBytes.empty() || m_PrimitiveCount == 0 || m_VertexCount == 0) return true;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    // Only whole vertices are uploaded, and every index must name one.
    const uint32_t count = std::min<uint32_t>(m_VertexCount, uint32_t(m_VertexBytes.size() / m_Stride));
    for (uint16_t index : m_IndexArray) {
        if (index >= count) {
            RendererLog(3, __FILE__, __LINE__, "CGfxShaderCustom2D::UpdateBuffers",
                        "Mesh index %u names no vertex (%u vertices); not uploaded", unsigned(index), count);
            return false;
        }
    }
    if (!m_Vertices.HasValidVertices() || m_Vertices.GetCount() != int32_t(count)) {
        if (!m_Vertices.AllocVertices(kVertexType, int32_t(count))) return false;
    }
    if (!m_IndexArray.empty() &&
        (!m_Indices.HasValidIndices() || m_Indices.GetCount() != int32_t(m_IndexArray.size()))) {
        if (!m_Indices.AllocIndices(int32_t(m_IndexArray.size()), false)) return false;
    }
    if (m_Vertices.GetOffset() + int64_t(count) > 0x10000) {
        m_Vertices.FreeVertices();
        return false;
    }
    std::vector<uint16_t> indices(m_IndexArray);
    const uint16_t base = uint16_t(m_Vertices.GetOffset());
    for (uint16_t& index : indices) index = uint16_t(index + base);
    if (!m_Vertices.WriteVertices(0, int32_t(count), m_VertexBytes.data())) return false;
    if (!indices.empty() && !m_Indices.WriteIndices(0, int32_t(indices.size()), indices.data())) return false;
    m_Dirty = false;
    return true;
}

bool CGfxShaderCustom2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (!m_VertexBytes.empty() && m_Dirty) UpdateBuffers();
    return true;
}

bool CGfxShaderCustom2D::Render(IRenderer* renderer) {
    if (m_VertexBytes.empty()) return true;
    if (!renderer || !m_Vertices.HasValidVertices() || !m_Indices.HasValidIndices() || renderer->RequiresArgbOrder())
        return false;
    IRenderer& r = *renderer;
    const bool depthTest = r.IsZBufferEnabled();
    const int srcBlend = r.GetSrcBlend(), dstBlend = r.GetDstBlend(), blendOp = r.GetBlendOp();
    const std::string shaderText = r.GetShaderText();
    const std::shared_ptr<IShaderVarsSet> shaderVars = r.GetShaderVars();
    struct Stage {
        bool enabled;
        uint8_t coords;
        int wrapU, wrapV;
    } stages[kStages];
    for (uint8_t s = 0; s < kStages; ++s)
        stages[s] = {r.IsStageEnabled(s), r.GetTexCoordsIndex(s), r.GetTextureWrapU(s), r.GetTextureWrapV(s)};

    r.EnableZBuffer(false);
    if (m_AlphaMode == kAlphaOpaque) {
        r.SetSrcBlend(kBlendOne);
        r.SetDstBlend(kBlendZero);
    } else if (m_AlphaMode == kAlphaAdditive || m_AlphaMode == kAlphaSubtractive) {
        r.SetSrcBlend(kBlendSrcAlpha);
        r.SetDstBlend(kBlendOne);
        if (m_AlphaMode == kAlphaSubtractive) r.SetBlendOp(kBlendOpRevSubtract);
    }
    int stage = 0;
    for (size_t i = 0; i < m_Textures.size() && stage < kStages; ++i) {
        const int wrap = m_Repeat[i] == 0 ? 1 : 0;
        matrix3 transform;
        const std::shared_ptr<CGfxImage>& image = m_Textures[i];
        if (image) {
            transform = image->GetUVMatrix();
            r.SetTexture(uint8_t(stage), image->GetTexture());
            r.SetTextureWrapU(uint8_t(stage), wrap);
            r.SetTextureWrapV(uint8_t(stage), wrap);
            r.EnableStage(uint8_t(stage), true);
            if (m_Variables) {
                m_Variables->SetValue0(Numbered(int(i), ""), stage);
                m_Variables->SetMatrix3(Numbered(int(i), "UVTrans"), transform.m);
            }
        } else {
            r.SetTexture(uint8_t(stage), nullptr);
        }
        ++stage;
        std::shared_ptr<ITexture> companion = image ? image->GetAlphaTexture() : nullptr;
        if (companion && stage < kStages) {
            r.EnableStage(uint8_t(stage), true);
            r.SetTexture(uint8_t(stage), companion);
            r.SetTextureWrapU(uint8_t(stage), wrap);
            r.SetTextureWrapV(uint8_t(stage), wrap);
            if (m_Variables) {
                m_Variables->SetValue0(Numbered(int(i), "A"), stage);
                m_Variables->SetMatrix3(Numbered(int(i), "AUVTrans"), transform.m);
            }
            ++stage;
        } else if (m_Variables) {
            m_Variables->SetValue0(Numbered(int(i), "A"), stage - 1);
            m_Variables->SetMatrix3(Numbered(int(i), "AUVTrans"), transform.m);
        }
    }
    r.SetWorldTransform(*GetFinalTransform());
    r.SetShaderText(m_ShaderName);
    r.SetShaderVars(m_Variables);
    r.SetVertexBuffer(m_Vertices.GetVertexBuffer());
    r.SetIndexBuffer(m_Indices.GetIndexBuffer());
    r.RenderIndexed(m_PrimitiveType == 1 ? kPrimitiveTriangleList : kPrimitiveLineList, m_Vertices.GetOffset(),
                    int32_t(m_VertexCount), m_Indices.GetOffset(), m_PrimitiveCount);

    r.EnableZBuffer(depthTest);
    r.SetSrcBlend(srcBlend);
    r.SetDstBlend(dstBlend);
    r.SetBlendOp(blendOp);
    r.SetShaderText(shaderText);
    r.SetShaderVars(shaderVars);
    for (uint8_t s = 0; s < kStages; ++s) {
        r.EnableStage(s, stages[s].enabled);
        r.SetTexture(s, nullptr);
        r.SetTexCoordsIndex(s, stages[s].coords);
        r.SetTextureWrapU(s, stages[s].wrapU);
        r.SetTextureWrapV(s, stages[s].wrapV);
    }
    return true;
}

bool CGfxShaderCustom2D::IsRenderable() const { return CGfxObject::IsRenderable(); }

bool CGfxShaderCustom2D::OnLoadResources() {
    if (CGfxRenderer::GetInstance()) CaptureTextures();
    if (!m_Variables && ShadersAllowed()) m_Variables = CGfxRenderer::GetLowLevelRenderer()->CreateShaderVarsSet();
    m_Dirty = true;
    return true;
}

bool CGfxShaderCustom2D::OnUnloadResources() {
    m_Textures.assign(kSlots, nullptr);
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    return true;
}

void CGfxShaderCustom2D::ReleaseBuffers() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    m_Variables.reset();
}

void CGfxShaderCustom2D::RebuildBuffers() {
    if (IsLoaded()) UpdateBuffers();
    if (ShadersAllowed()) m_Variables = CGfxRenderer::GetLowLevelRenderer()->CreateShaderVarsSet();
}

bool CGfxShaderCustom2D::ReloadBuffers() {
    m_Vertices.FreeVertices();
    UpdateBuffers();
    return true;
}

}  // namespace zk
