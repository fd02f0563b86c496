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
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    if (--g_liveAnimatedMeshes == 0) {
        delete g_animatedScratch;
        g_animatedScratch = nullptr;
    }
}

void CGfxAnimatedCustom2D::RecountPrimitives() {
    m_primitiveCount = int(m_indexArray.size() / (m_primitiveType == 1 ? 3 : 2));
}

bool CGfxAnimatedCustom2D::Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) {
    m_primitiveType = type;
    const size_t indexCount = size_t(primitiveCount) * (type == 1 ? 3 : 2);
    if (m_positions.size() < vertexCount) m_positions.resize(vertexCount, vec3{});
    if (m_colors.size() < vertexCount) m_colors.resize(vertexCount, color{});
    if (m_uv.size() < 2 * size_t(vertexCount)) m_uv.resize(2 * size_t(vertexCount), 0.0f);
    if (m_indexArray.size() < indexCount) m_indexArray.resize(indexCount, 0);
    return true;
}

bool CGfxAnimatedCustom2D::Begin(int type) {
    if (m_building || m_editing) return false;
    if (type == 1 || type == 2) m_primitiveType = type;
    m_positions.clear();
    m_colors.clear();
    m_indexArray.clear();
    m_uv.clear();
    m_primitiveCount = 0;
    m_building = true;
    return true;
}

bool CGfxAnimatedCustom2D::End() {
    if (!m_building || m_editing) return false;
    if (m_colors.empty() || m_colors.size() == m_positions.size()) {
        m_building = false;
        m_dirty = true;
        return true;
    }
    Clear();
    return false;
}

bool CGfxAnimatedCustom2D::BeginEdit() {
    if (m_building || m_editing) return false;
    m_vertexCursor = m_indexCursor = m_colorCursor = m_uvCursor = 0;
    m_editing = true;
    return true;
}

bool CGfxAnimatedCustom2D::EndEdit() {
    if (m_building || !m_editing) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    m_editing = false;
    m_dirty = true;
    return true;
}

void CGfxAnimatedCustom2D::Clear() {
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    m_positions.clear();
    m_colors.clear();
    m_indexArray.clear();
    m_uv.clear();
    m_image.reset();
    m_primitiveCount = 0;
}

void CGfxAnimatedCustom2D::AddVertex(float x, float y, float z) {
    if (m_building) m_positions.push_back({x, y, z});
    if (m_editing && m_vertexCursor < m_positions.size()) m_positions[m_vertexCursor++] = {x, y, z};
}

void CGfxAnimatedCustom2D::AddColor(const color& vertexColor) {
    if (m_building) m_colors.push_back(vertexColor);
    if (m_editing && m_colorCursor < m_colors.size()) m_colors[m_colorCursor++] = vertexColor;
}

void CGfxAnimatedCustom2D::AddUV(float u, float v) {
    if (m_building) m_uv.insert(m_uv.end(), {u, v});
    if (m_editing && 2 * size_t(m_uvCursor) + 1 < m_uv.size()) {
        m_uv[2 * size_t(m_uvCursor)] = u;
        m_uv[2 * size_t(m_uvCursor) + 1] = v;
        ++m_uvCursor;
    }
}

void CGfxAnimatedCustom2D::AddIndex(uint16_t index) {
    if (m_building) {
        m_indexArray.push_back(index);
        RecountPrimitives();
    }
    if (m_editing && m_indexCursor < m_indexArray.size()) m_indexArray[m_indexCursor++] = index;
}

void CGfxAnimatedCustom2D::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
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

void CGfxAnimatedCustom2D::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

bool CGfxAnimatedCustom2D::SetTextureName(const std::string& name) {
    m_textureName = name;
    m_dirty = true;
    m_element = CGfxAnimatedElement::TryCreate(name);
    if (IsLoaded()) {
        if (m_element)
            m_element->LoadResources();
        else
            m_image = CaptureByName(name);
    }
    return true;
}

bool CGfxAnimatedCustom2D::PlayAnimation(bool looped) { return m_element && m_element->Play(looped); }
bool CGfxAnimatedCustom2D::StopAnimation() { return m_element && m_element->Stop(); }
bool CGfxAnimatedCustom2D::PauseAnimation() { return m_element && m_element->Pause(); }
bool CGfxAnimatedCustom2D::ResumeAnimation() { return m_element && m_element->Resume(); }
bool CGfxAnimatedCustom2D::IsAnimationPlaying() const { return m_element && m_element->IsPlaying(); }
bool CGfxAnimatedCustom2D::IsAnimationPaused() const { return m_element && m_element->IsPaused(); }
bool CGfxAnimatedCustom2D::IsAnimationLooped() const { return m_element && m_element->IsLooped(); }
bool CGfxAnimatedCustom2D::SetAnimationLooped(bool looped) { return m_element && m_element->SetLooped(looped); }
int CGfxAnimatedCustom2D::GetAnimationFrameCount() const { return m_element ? int(m_element->GetFrameCount()) : 0; }
int CGfxAnimatedCustom2D::GetAnimationFrame() const { return m_element ? int(m_element->GetCurrentFrame()) : 0; }
bool CGfxAnimatedCustom2D::SetAnimationFrame(int frame) {
    return m_element && frame >= 0 && m_element->SetCurrentFrame(uint32_t(frame));
}
bool CGfxAnimatedCustom2D::HasAnimationLooped() const { return m_element && m_element->HasLooped(); }
bool CGfxAnimatedCustom2D::HasAnimationFinished() const { return m_element && m_element->HasFinished(); }
float CGfxAnimatedCustom2D::AnimationFrameToTime(int frame) const {
    return m_element && frame >= 0 ? m_element->ConvertFrameToTime(uint32_t(frame)) : 0.0f;
}
int CGfxAnimatedCustom2D::AnimationTimeToFrame(float seconds) const {
    return m_element ? int(m_element->ConvertTimeToFrame(seconds)) : 0;
}
void CGfxAnimatedCustom2D::SetAnimationDuration(float seconds) {
    if (m_element) m_element->SetDuration(seconds);
}

bool CGfxAnimatedCustom2D::SetColor(const color& tint) {
    m_dirty = true;
    return CGfxObject2D::SetColor(tint);
}

void CGfxAnimatedCustom2D::Update(float seconds) {
    if (m_element) m_element->Update(seconds);
}

bool CGfxAnimatedCustom2D::UpdateBuffers() {
    const size_t count = m_positions.size();
    if (count == 0) {
        m_dirty = false;
        return true;
    }
    if (m_colors.empty()) m_colors.assign(count, color{});
    if (m_uv.empty()) m_uv.assign(2 * count, 0.0f);
    if (m_colors.size() != count || m_uv.size() != 2 * count) return false;
    if (!CGfxRenderer::GetInstance() || !CGfxRenderer::GetLowLevelRenderer()) return false;
    // An index that names no vertex would make the draw read outside the mesh.
    for (uint16_t index : m_indexArray) {
        if (index >= count) {
            RendererLog(3, __FILE__, __LINE__, "CGfxAnimatedCustom2D::UpdateBuffers",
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
    if (m_vertices.GetOffset() + int64_t(count) > 0x10000) {
        RendererLog(3, __FILE__, __LINE__, "CGfxAnimatedCustom2D::UpdateBuffers",
                    "Mesh of %zu vertices lies beyond the reach of 16-bit indices", count);
        m_vertices.FreeVertices();
        return false;
    }
    if (!g_animatedScratch) g_animatedScratch = new std::vector<SVertex>();
    if (g_animatedScratch->size() < count) g_animatedScratch->resize(count);
    SVertex* out = g_animatedScratch->data();
    std::shared_ptr<CGfxImage> picture = m_element ? m_element->GetCurrentImage() : m_image;
    // A movie has no image: its coordinates cut the picture out of the
    // frame texture instead.
    const float* frameRect = (m_element && !picture) ? m_element->GetFrameUVRect() : nullptr;
    for (size_t i = 0; i < count; ++i) {
        const color& c = m_colors[i];
        const color tinted{c.r * m_color.r, c.g * m_color.g, c.b * m_color.b, c.a * m_color.a};
        vec2 uv{m_uv[2 * i], m_uv[2 * i + 1]};
        if (picture) {
            uv = picture->MapUV(uv);
        } else if (frameRect) {
            uv = {frameRect[0] + uv.x * (frameRect[2] - frameRect[0]),
                  frameRect[1] + uv.y * (frameRect[3] - frameRect[1])};
        }
        out[i] = {m_positions[i].x, m_positions[i].y, m_positions[i].z, PackVertexColor(tinted), uv.x, uv.y};
    }
    std::vector<uint16_t> indices(m_indexArray);
    const uint16_t base = uint16_t(m_vertices.GetOffset());
    for (uint16_t& index : indices) index = uint16_t(index + base);
    if (!m_vertices.WriteVertices(0, int32_t(count), out)) return false;
    if (!indices.empty() && !m_indices.WriteIndices(0, int32_t(indices.size()), indices.data())) return false;
    m_dirty = false;
    ++m_uploads;
    return true;
}

bool CGfxAnimatedCustom2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    // The element copies its new picture into its texture here, so the draw
    // shows the current frame.
    if (m_element) m_element->PreRender();
    if (!m_positions.empty() && (m_dirty || (m_element && m_element->HasFrameChanged()))) UpdateBuffers();
    return true;
}

bool CGfxAnimatedCustom2D::Render(IRenderer* renderer) {
    if (m_positions.empty()) return true;
    if (!renderer || !m_vertices.HasValidVertices() || !m_indices.HasValidIndices()) return false;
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
    if (m_alphaMode == kAlphaAdditive || m_alphaMode == kAlphaSubtractive) {
        r.SetSrcBlend(kBlendSrcAlpha);
        r.SetDstBlend(kBlendOne);
        if (m_alphaMode == kAlphaSubtractive) r.SetBlendOp(kBlendOpRevSubtract);
        alphaTestOn();
    } else if (m_alphaMode == kAlphaColorFill) {
        r.SetStageConstColor(0, m_color);
        r.SetColorArg(0, 0, kStageArgConstant);
    } else if (m_alphaMode == kAlphaOpaque) {
        r.SetSrcBlend(kBlendOne);
        r.SetDstBlend(kBlendZero);
    }
    std::shared_ptr<CGfxImage> picture = m_element ? m_element->GetCurrentImage() : m_image;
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
        r.SetTexture(0, m_element ? m_element->GetFrameTexture() : nullptr);
    }
    r.SetVertexBuffer(m_vertices.GetVertexBuffer());
    r.SetIndexBuffer(m_indices.GetIndexBuffer());
    r.RenderIndexed(m_primitiveType == 1 ? kPrimitiveTriangleList : kPrimitiveLineList, m_vertices.GetOffset(),
                    m_vertices.GetCount(), m_indices.GetOffset(), m_primitiveCount);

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
    m_dirty = true;
    if (CGfxRenderer::GetInstance()) m_image = CaptureByName(m_textureName);
    if (m_element) m_element->LoadResources();
    return true;
}

bool CGfxAnimatedCustom2D::OnUnloadResources() {
    if (m_element) m_element->UnloadResources();
    m_image.reset();
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    return true;
}

void CGfxAnimatedCustom2D::ReleaseBuffers() {
    m_indices.FreeIndices();
    m_vertices.FreeVertices();
    m_indices.MarkDirty();
    m_vertices.MarkDirty();
}

void CGfxAnimatedCustom2D::RebuildBuffers() {
    if (IsLoaded()) UpdateBuffers();
}

bool CGfxAnimatedCustom2D::ReloadBuffers() {
    m_vertices.FreeVertices();
    UpdateBuffers();
    return true;
}

}  // namespace zk
