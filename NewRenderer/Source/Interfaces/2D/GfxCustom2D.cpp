// The custom mesh drawable: build and edit modes, the upload into the pools
// and the draw with its explicit texture-stage setup.

#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

namespace zk {

namespace {

// Vertices are assembled in one scratch buffer shared by every mesh.
int g_liveMeshes = 0;
std::vector<CGfxCustom2D::SVertex>* g_scratch = nullptr;

constexpr int kSavedStages = 4;

}  // namespace

CGfxCustom2D::CGfxCustom2D() { ++g_liveMeshes; }

CGfxCustom2D::~CGfxCustom2D() {
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    if (--g_liveMeshes == 0) {
        delete g_scratch;
        g_scratch = nullptr;
    }
}

void CGfxCustom2D::RecountPrimitives() { m_primitiveCount = int(m_indexArray.size() / (m_primitiveType == 1 ? 3 : 2)); }

bool CGfxCustom2D::Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) {
    m_primitiveType = type;
    const size_t indexCount = size_t(primitiveCount) * (type == 1 ? 3 : 2);
    if (m_positions.size() < vertexCount) m_positions.resize(vertexCount, vec3{});
    if (m_colors.size() < vertexCount) m_colors.resize(vertexCount, color{});
    if (m_uv.size() < 2 * size_t(vertexCount)) m_uv.resize(2 * size_t(vertexCount), 0.0f);
    if (m_uv2.size() < 2 * size_t(vertexCount)) m_uv2.resize(2 * size_t(vertexCount), 0.0f);
    if (m_indexArray.size() < indexCount) m_indexArray.resize(indexCount, 0);
    return true;
}

bool CGfxCustom2D::Begin(int type) {
    if (m_building || m_editing) return false;
    if (type == 1 || type == 2) m_primitiveType = type;
    m_positions.clear();
    m_colors.clear();
    m_indexArray.clear();
    m_uv.clear();
    m_uv2.clear();
    m_primitiveCount = 0;
    m_building = true;
    return true;
}

bool CGfxCustom2D::End() {
    if (!m_building || m_editing) return false;
    if (m_colors.empty() || m_colors.size() == m_positions.size()) {
        m_building = false;
        m_dirty = true;
        return true;
    }
    Clear();
    return false;
}

bool CGfxCustom2D::BeginEdit() {
    if (m_building || m_editing) return false;
    m_vertexCursor = m_indexCursor = m_colorCursor = m_uvCursor = m_uv2Cursor = 0;
    m_editing = true;
    return true;
}

bool CGfxCustom2D::EndEdit() {
    if (m_building || !m_editing) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    m_editing = false;
    m_dirty = true;
    return true;
}

void CGfxCustom2D::Clear() {
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    m_positions.clear();
    m_colors.clear();
    m_indexArray.clear();
    m_uv.clear();
    m_uv2.clear();
    m_image.reset();
    m_primitiveCount = 0;
}

void CGfxCustom2D::AddVertex(float x, float y, float z) {
    if (m_building) m_positions.push_back({x, y, z});
    if (m_editing && m_vertexCursor < m_positions.size()) m_positions[m_vertexCursor++] = {x, y, z};
}

void CGfxCustom2D::AddColor(const color& vertexColor) {
    if (m_building) m_colors.push_back(vertexColor);
    if (m_editing && m_colorCursor < m_colors.size()) m_colors[m_colorCursor++] = vertexColor;
}

void CGfxCustom2D::AddUV(float u, float v) {
    if (m_building) m_uv.insert(m_uv.end(), {u, v});
    if (m_editing && 2 * size_t(m_uvCursor) + 1 < m_uv.size()) {
        m_uv[2 * size_t(m_uvCursor)] = u;
        m_uv[2 * size_t(m_uvCursor) + 1] = v;
        ++m_uvCursor;
    }
}

void CGfxCustom2D::AddUV2(float u, float v) {
    if (m_building) m_uv2.insert(m_uv2.end(), {u, v});
    if (m_editing && 2 * size_t(m_uv2Cursor) + 1 < m_uv2.size()) {
        m_uv2[2 * size_t(m_uv2Cursor)] = u;
        m_uv2[2 * size_t(m_uv2Cursor) + 1] = v;
        ++m_uv2Cursor;
    }
}

void CGfxCustom2D::AddIndex(uint16_t index) {
    if (m_building) {
        m_indexArray.push_back(index);
        RecountPrimitives();
    }
    if (m_editing && m_indexCursor < m_indexArray.size()) m_indexArray[m_indexCursor++] = index;
}

void CGfxCustom2D::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
    if (m_building) {
        m_indexArray.insert(m_indexArray.end(), {a, b, c});
        RecountPrimitives();
    }
    if (m_editing && size_t(m_indexCursor) + 3 <= m_indexArray.size()) {
        m_indexArray[m_indexCursor++] = a;
        m_indexArray[m_indexCursor++] = b;
        m_indexArray[m_indexCursor++] = c;
    }
}

void CGfxCustom2D::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

std::shared_ptr<CGfxImage> CGfxCustom2D::Capture(const std::string& name) const {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    return facade ? std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(name)) : nullptr;
}

bool CGfxCustom2D::SetTextureName(const std::string& name) {
    m_textureName = name;
    m_dirty = true;
    if (IsLoaded()) m_image = Capture(name);
    return true;
}

bool CGfxCustom2D::SetTexture2Name(const std::string& name) {
    m_texture2Name = name;
    m_dirty = true;
    if (IsLoaded()) m_image2 = Capture(name);
    return true;
}

bool CGfxCustom2D::EnableTexture(bool enable) {
    m_textureEnabled = enable;
    return true;
}

bool CGfxCustom2D::EnableTexture2(bool enable) {
    m_texture2Enabled = enable;
    return true;
}

bool CGfxCustom2D::SetTexture2AlphaOp(int operation) {
    m_texture2AlphaOp = operation;
    return true;
}

bool CGfxCustom2D::SetTexture2ColorOp(int operation) {
    m_texture2ColorOp = operation;
    return true;
}

bool CGfxCustom2D::SetWireframe(bool wireframe) {
    m_wireframe = wireframe;
    return true;
}

bool CGfxCustom2D::SetCullMode(int mode) {
    m_cullMode = mode;
    return true;
}

bool CGfxCustom2D::SetColor(const color& tint) {
    m_dirty = true;
    return CGfxObject2D::SetColor(tint);
}

bool CGfxCustom2D::UpdateBuffers() {
    const size_t count = m_positions.size();
    if (count == 0) {
        m_dirty = false;
        return true;
    }
    if (m_colors.empty()) m_colors.assign(count, color{});
    if (m_uv.empty()) m_uv.assign(2 * count, 0.0f);
    if (m_uv2.empty()) m_uv2.assign(2 * count, 0.0f);
    if (m_colors.size() != count || m_uv.size() != 2 * count || m_uv2.size() != 2 * count) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    // Indices are checked against the mesh: one that names no vertex would
    // make the draw read outside it.
    for (uint16_t index : m_indexArray) {
        if (index >= count) {
            RendererLog(3, __FILE__, __LINE__, "CGfxCustom2D::UpdateBuffers",
                        "Mesh index %u names no vertex (%zu vertices); not uploaded", unsigned(index), count);
            return false;
        }
    }
    if (!m_vertices.HasValidVertices() || m_vertices.GetCount() != int32_t(count) || !m_vertices.GetVertexDef() ||
        m_vertices.GetVertexDef()->GetVertexType() != kVertexType) {
        if (!m_vertices.AllocVertices(kVertexType, int32_t(count))) return false;
    }
    if (!m_indexArray.empty() &&
        (!m_indices.HasValidIndices() || m_indices.GetCount() != int32_t(m_indexArray.size()))) {
        if (!m_indices.AllocIndices(int32_t(m_indexArray.size()), false)) return false;
    }
    // Absolute indices must fit 16 bits.
    if (m_vertices.GetOffset() + int64_t(count) > 0x10000) {
        RendererLog(3, __FILE__, __LINE__, "CGfxCustom2D::UpdateBuffers",
                    "Mesh of %zu vertices lies beyond the reach of 16-bit indices", count);
        m_vertices.FreeVertices();
        return false;
    }
    if (!g_scratch) g_scratch = new std::vector<SVertex>();
    if (g_scratch->size() < count) g_scratch->resize(count);
    SVertex* out = g_scratch->data();
    for (size_t i = 0; i < count; ++i) {
        const color& c = m_colors[i];
        const color tinted{c.r * m_color.r, c.g * m_color.g, c.b * m_color.b, c.a * m_color.a};
        vec2 uv{m_uv[2 * i], m_uv[2 * i + 1]};
        vec2 uv2{m_uv2[2 * i], m_uv2[2 * i + 1]};
        if (m_image) uv = m_image->MapUV(uv);
        if (m_image2) uv2 = m_image2->MapUV(uv2);
        out[i] = {
            m_positions[i].x, m_positions[i].y, m_positions[i].z, PackVertexColor(tinted), uv.x, uv.y, uv2.x, uv2.y};
    }
    std::vector<uint16_t> indices(m_indexArray);
    const uint16_t base = uint16_t(m_vertices.GetOffset());
    for (uint16_t& index : indices) index = uint16_t(index + base);
    if (!m_vertices.WriteVertices(0, int32_t(count), out)) return false;
    if (!indices.empty() && !m_indices.WriteIndices(0, int32_t(indices.size()), indices.data())) return false;
    m_dirty = false;
    return true;
}

bool CGfxCustom2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (!m_positions.empty() && m_dirty) UpdateBuffers();
    return true;
}

bool CGfxCustom2D::Render(IRenderer* renderer) {
    if (m_positions.empty()) return true;
    if (!renderer || !m_vertices.HasValidVertices() || !m_indices.HasValidIndices() || m_dirty) return false;
    IRenderer& r = *renderer;
    const bool depthTest = r.IsZBufferEnabled(), alphaTest = r.IsAlphaTestEnabled();
    const int alphaFunc = r.GetAlphaCmpFunc();
    const float alphaRef = r.GetAlphaRefVal();
    const int srcBlend = r.GetSrcBlend(), dstBlend = r.GetDstBlend(), blendOp = r.GetBlendOp(), cull = r.GetCullMode();
    struct Stage {
        bool enabled;
        int colorOp, alphaOp, colorArgs[2], alphaArgs[2];
        uint8_t coords;
    } stages[kSavedStages];
    for (uint8_t s = 0; s < kSavedStages; ++s)
        stages[s] = {r.IsStageEnabled(s),
                     r.GetColorOp(s),
                     r.GetAlphaOp(s),
                     {r.GetColorArg(s, 0), r.GetColorArg(s, 1)},
                     {r.GetAlphaArg(s, 0), r.GetAlphaArg(s, 1)},
                     r.GetTexCoordsIndex(s)};

    r.SetDrawMode(m_wireframe ? kDrawWireframe : kDrawSolid);
    r.SetWorldTransform(*GetFinalTransform());
    r.EnableZBuffer(false);
    const auto alphaTestOn = [&r] {
        r.EnableAlphaTest(true);
        r.SetAlphaCmpFunc(kCmpGreaterEqual);
        r.SetAlphaRefVal(0.0f);
    };
    if (m_alphaMode == kAlphaOpaque) {
        r.SetSrcBlend(kBlendOne);
        r.SetDstBlend(kBlendZero);
    } else if (m_alphaMode == kAlphaAdditive || m_alphaMode == kAlphaSubtractive) {
        r.SetSrcBlend(kBlendSrcAlpha);
        r.SetDstBlend(kBlendOne);
        if (m_alphaMode == kAlphaSubtractive) r.SetBlendOp(kBlendOpRevSubtract);
        alphaTestOn();
    }
    uint8_t next = 1;
    if (m_textureEnabled && m_image) {
        r.SetTexture(0, m_image->GetTexture());
        if (std::shared_ptr<ITexture> alpha = m_image->GetAlphaTexture()) {
            r.EnableStage(1, true);
            r.SetTexture(1, alpha);
            r.SetTexCoordsIndex(1, 0);
            r.SetAlphaArg(1, 0, 4);
            r.SetAlphaArg(1, 1, kStageArgCurrent);
            r.SetAlphaOp(1, kStageOpModulate);
            r.SetColorArg(1, 0, kStageArgCurrent);
            r.SetColorOp(1, kStageOpSelectArg1);
            next = 2;
        }
    } else {
        r.SetTexture(0, nullptr);
    }
    if (m_texture2Enabled && m_image2) {
        r.SetTexture(next, m_image2->GetTexture());
        if (std::shared_ptr<ITexture> alpha = m_image2->GetAlphaTexture()) {
            r.SetAlphaOp(next, kStageOpModulate);
            r.SetColorArg(next, 0, kStageArgTexture);
            r.SetColorArg(next, 1, kStageArgCurrent);
            r.SetColorOp(next, m_texture2ColorOp);
            r.SetTexCoordsIndex(next, 1);
            r.EnableStage(next, true);
            const uint8_t companion = uint8_t(next + 1);
            r.EnableStage(companion, true);
            r.SetTexture(companion, alpha);
            r.SetTexCoordsIndex(companion, 1);
            r.SetAlphaArg(companion, 0, 4);
            r.SetAlphaArg(companion, 1, kStageArgCurrent);
            r.SetAlphaOp(companion, m_texture2AlphaOp);
            r.SetColorArg(companion, 0, kStageArgCurrent);
            r.SetColorOp(companion, kStageOpSelectArg1);
        } else {
            r.SetAlphaOp(next, m_texture2AlphaOp);
            r.SetColorOp(next, m_texture2ColorOp);
            r.SetTexCoordsIndex(next, 1);
            r.EnableStage(next, true);
        }
    } else {
        r.SetTexture(next, nullptr);
        r.EnableStage(next, false);
    }
    r.SetVertexBuffer(m_vertices.GetVertexBuffer());
    r.SetIndexBuffer(m_indices.GetIndexBuffer());
    r.SetCullMode(m_cullMode);
    r.RenderIndexed(m_primitiveType == 1 ? kPrimitiveTriangleList : kPrimitiveLineList, m_vertices.GetOffset(),
                    m_vertices.GetCount(), m_indices.GetOffset(), m_primitiveCount);

    r.EnableZBuffer(depthTest);
    r.EnableAlphaTest(alphaTest);
    r.SetAlphaCmpFunc(alphaFunc);
    r.SetAlphaRefVal(alphaRef);
    r.SetSrcBlend(srcBlend);
    r.SetDstBlend(dstBlend);
    r.SetBlendOp(blendOp);
    r.SetDrawMode(kDrawSolid);
    r.SetCullMode(cull);
    for (uint8_t s = 0; s < kSavedStages; ++s) {
        r.EnableStage(s, stages[s].enabled);
        r.SetTexture(s, nullptr);
        r.SetColorOp(s, stages[s].colorOp);
        r.SetAlphaOp(s, stages[s].alphaOp);
        r.SetColorArg(s, 0, stages[s].colorArgs[0]);
        r.SetColorArg(s, 1, stages[s].colorArgs[1]);
        r.SetAlphaArg(s, 0, stages[s].alphaArgs[0]);
        r.SetAlphaArg(s, 1, stages[s].alphaArgs[1]);
        r.SetTexCoordsIndex(s, stages[s].coords);
    }
    return true;
}

bool CGfxCustom2D::IsRenderable() const {
    if (m_textureEnabled && m_texture2Enabled) return CGfxObject::IsRenderable();
    return CGfxObject2D::IsRenderable();
}

bool CGfxCustom2D::OnLoadResources() {
    m_dirty = true;
    if (CGfxRenderer::GetInstance()) {
        m_image = Capture(m_textureName);
        m_image2 = Capture(m_texture2Name);
    }
    return true;
}

bool CGfxCustom2D::OnUnloadResources() {
    m_image.reset();
    m_image2.reset();
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    return true;
}

void CGfxCustom2D::ReleaseBuffers() {
    m_indices.FreeIndices();
    m_vertices.FreeVertices();
    m_indices.MarkDirty();
    m_vertices.MarkDirty();
    m_dirty = true;
}

void CGfxCustom2D::RebuildBuffers() {
    if (IsLoaded()) UpdateBuffers();
}

bool CGfxCustom2D::ReloadBuffers() {
    m_vertices.FreeVertices();
    UpdateBuffers();
    return true;
}

}  // namespace zk
