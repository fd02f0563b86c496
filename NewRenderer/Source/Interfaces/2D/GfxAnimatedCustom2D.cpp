// The animated mesh drawable: mesh building as the custom mesh, a texture
// from an image or an animated element, and the draw.

#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"

namespace zk {

namespace {

// Vertices are assembled in one scratch buffer shared by every animated mesh.
int g_liveAnimatedMeshes = 0;
std::vector<CGfxAnimatedCustom2D::SVertex>* g_animatedScratch = nullptr;

std::shared_ptr<CGfxImage> CaptureByName(const std::string& name) {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (!facade || name.empty()) return nullptr;
    return std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(name));
}

}  // namespace

CGfxAnimatedCustom2D::CGfxAnimatedCustom2D() { ++g_liveAnimatedMeshes; }

CGfxAnimatedCustom2D::~CGfxAnimatedCustom2D() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    if (--g_liveAnimatedMeshes == 0) {
        delete g_animatedScratch;
        g_animatedScratch = nullptr;
    }
}

void CGfxAnimatedCustom2D::RecountPrimitives() {
    m_PrimitiveCount = int(m_IndexArray.size() / (m_PrimitiveType == 1 ? 3 : 2));
}

bool CGfxAnimatedCustom2D::Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) {
    m_PrimitiveType = type;
    const size_t indexCount = size_t(primitiveCount) * (type == 1 ? 3 : 2);
    if (m_Positions.size() < vertexCount) m_Positions.resize(vertexCount, vec3{});
    if (m_Colors.size() < vertexCount) m_Colors.resize(vertexCount, color{});
    if (m_Uv.size() < 2 * size_t(vertexCount)) m_Uv.resize(2 * size_t(vertexCount), 0.0f);
    if (m_IndexArray.size() < indexCount) m_IndexArray.resize(indexCount, 0);
    return true;
}

bool CGfxAnimatedCustom2D::Begin(int type) {
    if (m_Building || m_Editing) return false;
    if (type == 1 || type == 2) m_PrimitiveType = type;
    m_Positions.clear();
    m_Colors.clear();
    m_IndexArray.clear();
    m_Uv.clear();
    m_PrimitiveCount = 0;
    m_Building = true;
    return true;
}

bool CGfxAnimatedCustom2D::End() {
    if (!m_Building || m_Editing) return false;
    if (m_Colors.empty() || m_Colors.size() == m_Positions.size()) {
        m_Building = false;
        m_Dirty = true;
        return true;
    }
    Clear();
    return false;
}

bool CGfxAnimatedCustom2D::BeginEdit() {
    if (m_Building || m_Editing) return false;
    m_VertexCursor = m_IndexCursor = m_ColorCursor = m_UvCursor = 0;
    m_Editing = true;
    return true;
}

bool CGfxAnimatedCustom2D::EndEdit() {
    if (m_Building || !m_Editing) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    m_Editing = false;
    m_Dirty = true;
    return true;
}

void CGfxAnimatedCustom2D::Clear() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    m_Positions.clear();
    m_Colors.clear();
    m_IndexArray.clear();
    m_Uv.clear();
    m_Image.reset();
    m_PrimitiveCount = 0;
}

void CGfxAnimatedCustom2D::AddVertex(float x, float y, float z) {
    if (m_Building) m_Positions.push_back({x, y, z});
    if (m_Editing && m_VertexCursor < m_Positions.size()) m_Positions[m_VertexCursor++] = {x, y, z};
}

void CGfxAnimatedCustom2D::AddColor(const color& vertexColor) {
    if (m_Building) m_Colors.push_back(vertexColor);
    if (m_Editing && m_ColorCursor < m_Colors.size()) m_Colors[m_ColorCursor++] = vertexColor;
}

void CGfxAnimatedCustom2D::AddUV(float u, float v) {
    if (m_Building) m_Uv.insert(m_Uv.end(), {u, v});
    if (m_Editing && 2 * size_t(m_UvCursor) + 1 < m_Uv.size()) {
        m_Uv[2 * size_t(m_UvCursor)] = u;
        m_Uv[2 * size_t(m_UvCursor) + 1] = v;
        ++m_UvCursor;
    }
}

void CGfxAnimatedCustom2D::AddIndex(uint16_t index) {
    if (m_Building) {
        m_IndexArray.push_back(index);
        RecountPrimitives();
    }
    if (m_Editing && m_IndexCursor < m_IndexArray.size()) m_IndexArray[m_IndexCursor++] = index;
}

void CGfxAnimatedCustom2D::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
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

void CGfxAnimatedCustom2D::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

bool CGfxAnimatedCustom2D::SetTextureName(const std::string& name) {
    m_TextureName = name;
    m_Dirty = true;
    m_Element = CGfxAnimatedElement::TryCreate(name, CGfxRenderer::GetInstance());
    if (IsLoaded()) {
        if (m_Element)
            m_Element->LoadResources();
        else
            m_Image = CaptureByName(name);
    }
    return true;
}

bool CGfxAnimatedCustom2D::PlayAnimation(bool looped) { return m_Element && m_Element->Play(looped); }
bool CGfxAnimatedCustom2D::StopAnimation() { return m_Element && m_Element->Stop(); }
bool CGfxAnimatedCustom2D::PauseAnimation() { return m_Element && m_Element->Pause(); }
bool CGfxAnimatedCustom2D::ResumeAnimation() { return m_Element && m_Element->Resume(); }
bool CGfxAnimatedCustom2D::IsAnimationPlaying() const { return m_Element && m_Element->IsPlaying(); }
bool CGfxAnimatedCustom2D::IsAnimationPaused() const { return m_Element && m_Element->IsPaused(); }
bool CGfxAnimatedCustom2D::IsAnimationLooped() const { return m_Element && m_Element->IsLooped(); }
bool CGfxAnimatedCustom2D::SetAnimationLooped(bool looped) { return m_Element && m_Element->SetLooped(looped); }
int CGfxAnimatedCustom2D::GetAnimationFrameCount() const { return m_Element ? int(m_Element->GetFrameCount()) : 0; }
int CGfxAnimatedCustom2D::GetAnimationFrame() const { return m_Element ? int(m_Element->GetCurrentFrame()) : 0; }
bool CGfxAnimatedCustom2D::SetAnimationFrame(int frame) {
    return m_Element && frame >= 0 && m_Element->SetCurrentFrame(uint32_t(frame));
}
bool CGfxAnimatedCustom2D::HasAnimationLooped() const { return m_Element && m_Element->HasLooped(); }
bool CGfxAnimatedCustom2D::HasAnimationFinished() const { return m_Element && m_Element->HasFinished(); }
float CGfxAnimatedCustom2D::AnimationFrameToTime(int frame) const {
    return m_Element && frame >= 0 ? m_Element->ConvertFrameToTime(uint32_t(frame)) : 0.0f;
}
int CGfxAnimatedCustom2D::AnimationTimeToFrame(float seconds) const {
    return m_Element ? int(m_Element->ConvertTimeToFrame(seconds)) : 0;
}
void CGfxAnimatedCustom2D::SetAnimationDuration(float seconds) {
    if (m_Element) m_Element->SetDuration(seconds);
}

bool CGfxAnimatedCustom2D::SetColor(const color& tint) {
    m_Dirty = true;
    return CGfxObject2D::SetColor(tint);
}

void CGfxAnimatedCustom2D::Update(float seconds) {
    if (m_Element) m_Element->Update(seconds);
}

bool CGfxAnimatedCustom2D::UpdateBuffers() {
    const size_t count = m_Positions.size();
    if (count == 0) {
        m_Dirty = false;
        return true;
    }
    if (m_Colors.empty()) m_Colors.assign(count, color{});
    if (m_Uv.empty()) m_Uv.assign(2 * count, 0.0f);
    if (m_Colors.size() != count || m_Uv.size() != 2 * count) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    // An index that names no vertex would make the draw read outside the mesh.
    for (uint16_t index : m_IndexArray) {
        if (index >= count) {
            RendererLog(3, __FILE__, __LINE__, "CGfxAnimatedCustom2D::UpdateBuffers",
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
    if (m_Vertices.GetOffset() + int64_t(count) > 0x10000) {
        RendererLog(3, __FILE__, __LINE__, "CGfxAnimatedCustom2D::UpdateBuffers",
                    "Mesh of %zu vertices lies beyond the reach of 16-bit indices", count);
        m_Vertices.FreeVertices();
        return false;
    }
    if (!g_animatedScratch) g_animatedScratch = new std::vector<SVertex>();
    if (g_animatedScratch->size() < count) g_animatedScratch->resize(count);
    SVertex* out = g_animatedScratch->data();
    std::shared_ptr<CGfxImage> picture = m_Element ? m_Element->GetCurrentImage() : m_Image;
    // A movie has no image: its coordinates cut the picture out of the
    // frame texture instead.
    const float* frameRect = (m_Element && !picture) ? m_Element->GetFrameUVRect() : nullptr;
    for (size_t i = 0; i < count; ++i) {
        const color& c = m_Colors[i];
        const color tinted{c.r * m_Color.r, c.g * m_Color.g, c.b * m_Color.b, c.a * m_Color.a};
        vec2 uv{m_Uv[2 * i], m_Uv[2 * i + 1]};
        if (picture) {
            uv = picture->MapUV(uv);
        } else if (frameRect) {
            uv = {frameRect[0] + uv.x * (frameRect[2] - frameRect[0]),
                  frameRect[1] + uv.y * (frameRect[3] - frameRect[1])};
        }
        out[i] = {m_Positions[i].x, m_Positions[i].y, m_Positions[i].z, PackVertexColor(tinted), uv.x, uv.y};
    }
    std::vector<uint16_t> indices(m_IndexArray);
    const uint16_t base = uint16_t(m_Vertices.GetOffset());
    for (uint16_t& index : indices) index = uint16_t(index + base);
    if (!m_Vertices.WriteVertices(0, int32_t(count), out)) return false;
    if (!indices.empty() && !m_Indices.WriteIndices(0, int32_t(indices.size()), indices.data())) return false;
    m_Dirty = false;
    ++m_Uploads;
    return true;
}

bool CGfxAnimatedCustom2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    // The element copies its new picture into its texture here, so the draw
    // shows the current frame.
    if (m_Element) m_Element->PreRender();
    if (!m_Positions.empty() && (m_Dirty || (m_Element && m_Element->HasFrameChanged()))) UpdateBuffers();
    return true;
}

bool CGfxAnimatedCustom2D::Render(IRenderer* renderer) {
    if (m_Positions.empty()) return true;
    if (!renderer || !m_Vertices.HasValidVertices() || !m_Indices.HasValidIndices()) return false;
    IRenderer& r = *renderer;
    const bool depthTest = r.IsZBufferEnabled(), alphaTest = r.IsAlphaTestEnabled();
    const int alphaFunc = r.GetAlphaCmpFunc();
    const float alphaRef = r.GetAlphaRefVal();
    const int srcBlend = r.GetSrcBlend(), dstBlend = r.GetDstBlend(), blendOp = r.GetBlendOp();
    const int colorArg00 = r.GetColorArg(0, 0), colorArg10 = r.GetColorArg(1, 0);
    const int alphaArg10 = r.GetAlphaArg(1, 0), alphaArg11 = r.GetAlphaArg(1, 1);
    const int colorOp1 = r.GetColorOp(1), alphaOp1 = r.GetAlphaOp(1);

    r.SetWorldTransform(*GetFinalTransform());
    r.EnableZBuffer(false);
    const auto alphaTestOn = [&r] {
        r.EnableAlphaTest(true);
        r.SetAlphaCmpFunc(kCmpGreaterEqual);
        r.SetAlphaRefVal(0.0f);
    };
    if (m_AlphaMode == kAlphaAdditive || m_AlphaMode == kAlphaSubtractive) {
        r.SetSrcBlend(kBlendSrcAlpha);
        r.SetDstBlend(kBlendOne);
        if (m_AlphaMode == kAlphaSubtractive) r.SetBlendOp(kBlendOpRevSubtract);
        alphaTestOn();
    } else if (m_AlphaMode == kAlphaColorFill) {
        r.SetStageConstColor(0, m_Color);
        r.SetColorArg(0, 0, kStageArgConstant);
    } else if (m_AlphaMode == kAlphaOpaque) {
        r.SetSrcBlend(kBlendOne);
        r.SetDstBlend(kBlendZero);
    }
    std::shared_ptr<CGfxImage> picture = m_Element ? m_Element->GetCurrentImage() : m_Image;
    if (picture) {
        if (std::shared_ptr<ITexture> alpha = picture->GetAlphaTexture()) {
            r.EnableStage(1, true);
            r.SetTexture(1, alpha);
            r.SetAlphaArg(1, 0, 4);
            r.SetAlphaArg(1, 1, kStageArgCurrent);
            r.SetAlphaOp(1, kStageOpModulate);
            r.SetColorArg(1, 0, kStageArgCurrent);
            r.SetColorOp(1, kStageOpSelectArg1);
        }
        r.SetTexture(0, picture->GetTexture());
    } else {
        r.SetTexture(0, m_Element ? m_Element->GetFrameTexture() : nullptr);
    }
    r.SetVertexBuffer(m_Vertices.GetVertexBuffer());
    r.SetIndexBuffer(m_Indices.GetIndexBuffer());
    r.RenderIndexed(m_PrimitiveType == 1 ? kPrimitiveTriangleList : kPrimitiveLineList, m_Vertices.GetOffset(),
                    m_Vertices.GetCount(), m_Indices.GetOffset(), m_PrimitiveCount);

    r.EnableZBuffer(depthTest);
    r.EnableAlphaTest(alphaTest);
    r.SetAlphaCmpFunc(alphaFunc);
    r.SetAlphaRefVal(alphaRef);
    r.SetSrcBlend(srcBlend);
    r.SetDstBlend(dstBlend);
    r.SetBlendOp(blendOp);
    r.EnableStage(1, false);
    r.SetTexture(1, nullptr);
    r.SetColorArg(0, 0, colorArg00);
    r.SetColorArg(1, 0, colorArg10);
    r.SetAlphaArg(1, 0, alphaArg10);
    r.SetAlphaArg(1, 1, alphaArg11);
    r.SetColorOp(1, colorOp1);
    r.SetAlphaOp(1, alphaOp1);
    return true;
}

bool CGfxAnimatedCustom2D::OnLoadResources() {
    m_Dirty = true;
    if (CGfxRenderer::GetInstance()) m_Image = CaptureByName(m_TextureName);
    if (m_Element) m_Element->LoadResources();
    return true;
}

bool CGfxAnimatedCustom2D::OnUnloadResources() {
    if (m_Element) m_Element->UnloadResources();
    m_Image.reset();
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    return true;
}

void CGfxAnimatedCustom2D::ReleaseBuffers() {
    m_Indices.FreeIndices();
    m_Vertices.FreeVertices();
    m_Indices.MarkDirty();
    m_Vertices.MarkDirty();
}

void CGfxAnimatedCustom2D::RebuildBuffers() {
    if (IsLoaded()) UpdateBuffers();
}

bool CGfxAnimatedCustom2D::ReloadBuffers() {
    m_Vertices.FreeVertices();
    UpdateBuffers();
    return true;
}

}  // namespace zk
