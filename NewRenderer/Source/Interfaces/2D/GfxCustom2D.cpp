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

// The device states a mesh draw changes, read before it and put back after
// it; the stages' textures are unbound.
class CSavedDrawState {
public:
    explicit CSavedDrawState(IRenderer& r)
        : m_DepthTest(r.IsZBufferEnabled()),
          m_AlphaTest(r.IsAlphaTestEnabled()),
          m_AlphaFunc(r.GetAlphaCmpFunc()),
          m_AlphaRef(r.GetAlphaRefVal()),
          m_SrcBlend(r.GetSrcBlend()),
          m_DstBlend(r.GetDstBlend()),
          m_BlendOp(r.GetBlendOp()),
          m_Cull(r.GetCullMode()) {
        for (uint8_t s = 0; s < kSavedStages; ++s)
            m_Stages[s] = {r.IsStageEnabled(s),
                           r.GetColorOp(s),
                           r.GetAlphaOp(s),
                           {r.GetColorArg(s, 0), r.GetColorArg(s, 1)},
                           {r.GetAlphaArg(s, 0), r.GetAlphaArg(s, 1)},
                           r.GetTexCoordsIndex(s)};
    }

    void Restore(IRenderer& r) const {
        r.EnableZBuffer(m_DepthTest);
        r.EnableAlphaTest(m_AlphaTest);
        r.SetAlphaCmpFunc(m_AlphaFunc);
        r.SetAlphaRefVal(m_AlphaRef);
        r.SetSrcBlend(m_SrcBlend);
        r.SetDstBlend(m_DstBlend);
        r.SetBlendOp(m_BlendOp);
        r.SetDrawMode(kDrawSolid);
        r.SetCullMode(m_Cull);
        for (uint8_t s = 0; s < kSavedStages; ++s) {
            const SStage& stage = m_Stages[s];
            r.EnableStage(s, stage.enabled);
            r.SetTexture(s, nullptr);
            r.SetColorOp(s, stage.colorOp);
            r.SetAlphaOp(s, stage.alphaOp);
            r.SetColorArg(s, 0, stage.colorArgs[0]);
            r.SetColorArg(s, 1, stage.colorArgs[1]);
            r.SetAlphaArg(s, 0, stage.alphaArgs[0]);
            r.SetAlphaArg(s, 1, stage.alphaArgs[1]);
            r.SetTexCoordsIndex(s, stage.coords);
        }
    }

private:
    struct SStage {
        bool enabled;
        int colorOp, alphaOp, colorArgs[2], alphaArgs[2];
        uint8_t coords;
    };

    bool m_DepthTest;
    bool m_AlphaTest;
    int m_AlphaFunc;
    float m_AlphaRef;
    int m_SrcBlend;
    int m_DstBlend;
    int m_BlendOp;
    int m_Cull;
    SStage m_Stages[kSavedStages];
};

}  // namespace

CGfxCustom2D::CGfxCustom2D() { ++g_liveMeshes; }

CGfxCustom2D::~CGfxCustom2D() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    if (--g_liveMeshes == 0) {
        delete g_scratch;
        g_scratch = nullptr;
    }
}

void CGfxCustom2D::RecountPrimitives() { m_PrimitiveCount = int(m_IndexArray.size() / (m_PrimitiveType == 1 ? 3 : 2)); }

bool CGfxCustom2D::Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) {
    m_PrimitiveType = type;
    const size_t indexCount = size_t(primitiveCount) * (type == 1 ? 3 : 2);
    if (m_Positions.size() < vertexCount) m_Positions.resize(vertexCount, vec3{});
    if (m_Colors.size() < vertexCount) m_Colors.resize(vertexCount, color{});
    if (m_Uv.size() < 2 * size_t(vertexCount)) m_Uv.resize(2 * size_t(vertexCount), 0.0f);
    if (m_Uv2.size() < 2 * size_t(vertexCount)) m_Uv2.resize(2 * size_t(vertexCount), 0.0f);
    if (m_IndexArray.size() < indexCount) m_IndexArray.resize(indexCount, 0);
    return true;
}

bool CGfxCustom2D::Begin(int type) {
    if (m_Building || m_Editing) return false;
    if (type == 1 || type == 2) m_PrimitiveType = type;
    m_Positions.clear();
    m_Colors.clear();
    m_IndexArray.clear();
    m_Uv.clear();
    m_Uv2.clear();
    m_PrimitiveCount = 0;
    m_Building = true;
    return true;
}

bool CGfxCustom2D::End() {
    if (!m_Building || m_Editing) return false;
    if (m_Colors.empty() || m_Colors.size() == m_Positions.size()) {
        m_Building = false;
        m_Dirty = true;
        return true;
    }
    Clear();
    return false;
}

bool CGfxCustom2D::BeginEdit() {
    if (m_Building || m_Editing) return false;
    m_VertexCursor = m_IndexCursor = m_ColorCursor = m_UvCursor = m_Uv2Cursor = 0;
    m_Editing = true;
    return true;
}

bool CGfxCustom2D::EndEdit() {
    if (m_Building || !m_Editing) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    m_Editing = false;
    m_Dirty = true;
    return true;
}

void CGfxCustom2D::Clear() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    m_Positions.clear();
    m_Colors.clear();
    m_IndexArray.clear();
    m_Uv.clear();
    m_Uv2.clear();
    m_Image.reset();
    m_PrimitiveCount = 0;
}

void CGfxCustom2D::AddVertex(float x, float y, float z) {
    if (m_Building) m_Positions.push_back({x, y, z});
    if (m_Editing && m_VertexCursor < m_Positions.size()) m_Positions[m_VertexCursor++] = {x, y, z};
}

void CGfxCustom2D::AddColor(const color& vertexColor) {
    if (m_Building) m_Colors.push_back(vertexColor);
    if (m_Editing && m_ColorCursor < m_Colors.size()) m_Colors[m_ColorCursor++] = vertexColor;
}

void CGfxCustom2D::AddUV(float u, float v) {
    if (m_Building) m_Uv.insert(m_Uv.end(), {u, v});
    if (m_Editing && 2 * size_t(m_UvCursor) + 1 < m_Uv.size()) {
        m_Uv[2 * size_t(m_UvCursor)] = u;
        m_Uv[2 * size_t(m_UvCursor) + 1] = v;
        ++m_UvCursor;
    }
}

void CGfxCustom2D::AddUV2(float u, float v) {
    if (m_Building) m_Uv2.insert(m_Uv2.end(), {u, v});
    if (m_Editing && 2 * size_t(m_Uv2Cursor) + 1 < m_Uv2.size()) {
        m_Uv2[2 * size_t(m_Uv2Cursor)] = u;
        m_Uv2[2 * size_t(m_Uv2Cursor) + 1] = v;
        ++m_Uv2Cursor;
    }
}

void CGfxCustom2D::AddIndex(uint16_t index) {
    if (m_Building) {
        m_IndexArray.push_back(index);
        RecountPrimitives();
    }
    if (m_Editing && m_IndexCursor < m_IndexArray.size()) m_IndexArray[m_IndexCursor++] = index;
}

void CGfxCustom2D::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
    if (m_Building) {
        m_IndexArray.insert(m_IndexArray.end(), {a, b, c});
        RecountPrimitives();
    }
    if (m_Editing && size_t(m_IndexCursor) + 3 <= m_IndexArray.size()) {
        m_IndexArray[m_IndexCursor++] = a;
        m_IndexArray[m_IndexCursor++] = b;
        m_IndexArray[m_IndexCursor++] = c;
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
    m_TextureName = name;
    m_Dirty = true;
    if (IsLoaded()) m_Image = Capture(name);
    return true;
}

bool CGfxCustom2D::SetTexture2Name(const std::string& name) {
    m_Texture2Name = name;
    m_Dirty = true;
    if (IsLoaded()) m_Image2 = Capture(name);
    return true;
}

bool CGfxCustom2D::EnableTexture(bool enable) {
    m_TextureEnabled = enable;
    RefreshRenderable();
    return true;
}

bool CGfxCustom2D::EnableTexture2(bool enable) {
    m_Texture2Enabled = enable;
    RefreshRenderable();
    return true;
}

bool CGfxCustom2D::SetTexture2AlphaOp(int operation) {
    m_Texture2AlphaOp = operation;
    return true;
}

bool CGfxCustom2D::SetTexture2ColorOp(int operation) {
    m_Texture2ColorOp = operation;
    return true;
}

bool CGfxCustom2D::SetWireframe(bool wireframe) {
    m_Wireframe = wireframe;
    return true;
}

bool CGfxCustom2D::SetCullMode(int mode) {
    m_CullMode = mode;
    return true;
}

bool CGfxCustom2D::SetColor(const color& tint) {
    m_Dirty = true;
    return CGfxObject2D::SetColor(tint);
}

bool CGfxCustom2D::UpdateBuffers() {
    const size_t count = m_Positions.size();
    if (count == 0) {
        m_Dirty = false;
        return true;
    }
    if (m_Colors.empty()) m_Colors.assign(count, color{});
    if (m_Uv.empty()) m_Uv.assign(2 * count, 0.0f);
    if (m_Uv2.empty()) m_Uv2.assign(2 * count, 0.0f);
    if (m_Colors.size() != count || m_Uv.size() != 2 * count || m_Uv2.size() != 2 * count) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    // Indices are checked against the mesh: one that names no vertex would
    // make the draw read outside it.
    for (uint16_t index : m_IndexArray) {
        if (index >= count) {
            RendererLog(3, __FILE__, __LINE__, "CGfxCustom2D::UpdateBuffers",
                        "Mesh index %u names no vertex (%zu vertices); not uploaded", unsigned(index), count);
            return false;
        }
    }
    if (!m_Vertices.HasValidVertices() || m_Vertices.GetCount() != int32_t(count) || !m_Vertices.GetVertexDef() ||
        m_Vertices.GetVertexDef()->GetVertexType() != kVertexType) {
        if (!m_Vertices.AllocVertices(kVertexType, int32_t(count))) return false;
    }
    if (!m_IndexArray.empty() &&
        (!m_Indices.HasValidIndices() || m_Indices.GetCount() != int32_t(m_IndexArray.size()))) {
        if (!m_Indices.AllocIndices(int32_t(m_IndexArray.size()), false)) return false;
    }
    // Absolute indices must fit 16 bits.
    if (m_Vertices.GetOffset() + int64_t(count) > 0x10000) {
        RendererLog(3, __FILE__, __LINE__, "CGfxCustom2D::UpdateBuffers",
                    "Mesh of %zu vertices lies beyond the reach of 16-bit indices", count);
        m_Vertices.FreeVertices();
        return false;
    }
    if (!g_scratch) g_scratch = new std::vector<SVertex>();
    if (g_scratch->size() < count) g_scratch->resize(count);
    SVertex* out = g_scratch->data();
    for (size_t i = 0; i < count; ++i) {
        const color& c = m_Colors[i];
        const color tinted{c.r * m_Color.r, c.g * m_Color.g, c.b * m_Color.b, c.a * m_Color.a};
        vec2 uv{m_Uv[2 * i], m_Uv[2 * i + 1]};
        vec2 uv2{m_Uv2[2 * i], m_Uv2[2 * i + 1]};
        if (m_Image) uv = m_Image->MapUV(uv);
        if (m_Image2) uv2 = m_Image2->MapUV(uv2);
        out[i] = {
            m_Positions[i].x, m_Positions[i].y, m_Positions[i].z, PackVertexColor(tinted), uv.x, uv.y, uv2.x, uv2.y};
    }
    std::vector<uint16_t> indices(m_IndexArray);
    const uint16_t base = uint16_t(m_Vertices.GetOffset());
    for (uint16_t& index : indices) index = uint16_t(index + base);
    if (!m_Vertices.WriteVertices(0, int32_t(count), out)) return false;
    if (!indices.empty() && !m_Indices.WriteIndices(0, int32_t(indices.size()), indices.data())) return false;
    m_Dirty = false;
    return true;
}

bool CGfxCustom2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (!m_Positions.empty() && m_Dirty) UpdateBuffers();
    return true;
}

bool CGfxCustom2D::Render(IRenderer* renderer) {
    if (m_Positions.empty()) return true;
    if (!renderer || !m_Vertices.HasValidVertices() || !m_Indices.HasValidIndices() || m_Dirty) return false;
    IRenderer& r = *renderer;
    const CSavedDrawState saved(r);

    r.SetDrawMode(m_Wireframe ? kDrawWireframe : kDrawSolid);
    r.SetWorldTransform(*GetFinalTransform());
    r.EnableZBuffer(false);
    ApplyBlendMode(r);
    const uint8_t next = ApplyFirstTexture(r);
    ApplySecondTexture(r, next);
    r.SetVertexBuffer(m_Vertices.GetVertexBuffer());
    r.SetIndexBuffer(m_Indices.GetIndexBuffer());
    r.SetCullMode(m_CullMode);
    r.RenderIndexed(m_PrimitiveType == 1 ? kPrimitiveTriangleList : kPrimitiveLineList, m_Vertices.GetOffset(),
                    m_Vertices.GetCount(), m_Indices.GetOffset(), m_PrimitiveCount);

    saved.Restore(r);
    return true;
}

void CGfxCustom2D::ApplyBlendMode(IRenderer& r) const {
    const auto alphaTestOn = [&r] {
        r.EnableAlphaTest(true);
        r.SetAlphaCmpFunc(kCmpGreaterEqual);
        r.SetAlphaRefVal(0.0f);
    };
    if (m_AlphaMode == kAlphaOpaque) {
        r.SetSrcBlend(kBlendOne);
        r.SetDstBlend(kBlendZero);
    } else if (m_AlphaMode == kAlphaAdditive || m_AlphaMode == kAlphaSubtractive) {
        r.SetSrcBlend(kBlendSrcAlpha);
        r.SetDstBlend(kBlendOne);
        if (m_AlphaMode == kAlphaSubtractive) r.SetBlendOp(kBlendOpRevSubtract);
        alphaTestOn();
    }
}

uint8_t CGfxCustom2D::ApplyFirstTexture(IRenderer& r) const {
    if (!m_TextureEnabled || !m_Image) {
        r.SetTexture(0, nullptr);
        return 1;
    }
    r.SetTexture(0, m_Image->GetTexture());
    std::shared_ptr<ITexture> alpha = m_Image->GetAlphaTexture();
    if (!alpha) return 1;
    r.EnableStage(1, true);
    r.SetTexture(1, alpha);
    r.SetTexCoordsIndex(1, 0);
    r.SetAlphaArg(1, 0, 4);
    r.SetAlphaArg(1, 1, kStageArgCurrent);
    r.SetAlphaOp(1, kStageOpModulate);
    r.SetColorArg(1, 0, kStageArgCurrent);
    r.SetColorOp(1, kStageOpSelectArg1);
    return 2;
}

void CGfxCustom2D::ApplySecondTexture(IRenderer& r, uint8_t next) const {
    if (!m_Texture2Enabled || !m_Image2) {
        r.SetTexture(next, nullptr);
        r.EnableStage(next, false);
        return;
    }
    r.SetTexture(next, m_Image2->GetTexture());
    std::shared_ptr<ITexture> alpha = m_Image2->GetAlphaTexture();
    if (!alpha) {
        r.SetAlphaOp(next, m_Texture2AlphaOp);
        r.SetColorOp(next, m_Texture2ColorOp);
        r.SetTexCoordsIndex(next, 1);
        r.EnableStage(next, true);
        return;
    }
    r.SetAlphaOp(next, kStageOpModulate);
    r.SetColorArg(next, 0, kStageArgTexture);
    r.SetColorArg(next, 1, kStageArgCurrent);
    r.SetColorOp(next, m_Texture2ColorOp);
    r.SetTexCoordsIndex(next, 1);
    r.EnableStage(next, true);
    // The image's alpha comes from its companion texture on the next stage.
    const uint8_t companion = uint8_t(next + 1);
    r.EnableStage(companion, true);
    r.SetTexture(companion, alpha);
    r.SetTexCoordsIndex(companion, 1);
    r.SetAlphaArg(companion, 0, 4);
    r.SetAlphaArg(companion, 1, kStageArgCurrent);
    r.SetAlphaOp(companion, m_Texture2AlphaOp);
    r.SetColorArg(companion, 0, kStageArgCurrent);
    r.SetColorOp(companion, kStageOpSelectArg1);
}

bool CGfxCustom2D::IsRenderable() const {
    if (m_TextureEnabled && m_Texture2Enabled) return CGfxObject::IsRenderable();
    return CGfxObject2D::IsRenderable();
}

bool CGfxCustom2D::OnLoadResources() {
    m_Dirty = true;
    if (CGfxRenderer::GetInstance()) {
        m_Image = Capture(m_TextureName);
        m_Image2 = Capture(m_Texture2Name);
    }
    return true;
}

bool CGfxCustom2D::OnUnloadResources() {
    m_Image.reset();
    m_Image2.reset();
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    return true;
}

void CGfxCustom2D::ReleaseBuffers() {
    m_Indices.FreeIndices();
    m_Vertices.FreeVertices();
    m_Indices.MarkDirty();
    m_Vertices.MarkDirty();
    m_Dirty = true;
}

void CGfxCustom2D::RebuildBuffers() {
    if (IsLoaded()) UpdateBuffers();
}

bool CGfxCustom2D::ReloadBuffers() {
    m_Vertices.FreeVertices();
    UpdateBuffers();
    return true;
}

}  // namespace zk
