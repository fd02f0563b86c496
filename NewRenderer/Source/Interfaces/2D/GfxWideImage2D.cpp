// The wide image drawable: part placement from the atlas entries, window
// clipping per part, and the draw of the visible parts.

#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawState2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zk {

namespace {

int PartCount(const CGfxWideImage2D&, int threeParts) { return threeParts ? 3 : 1; }

}  // namespace

CGfxWideImage2D::~CGfxWideImage2D() { m_Vertices.FreeVertices(); }

bool CGfxWideImage2D::SetTextureName(const std::string& name) {
    m_TextureName = name;
    UpdateResources();
    m_Vertices.MarkDirty();
    return false;
}

bool CGfxWideImage2D::SetUVRect(float u0, float v0, float u1, float v1) {
    m_Window[0] = u0, m_Window[1] = v0, m_Window[2] = u1, m_Window[3] = v1;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxWideImage2D::SetSize(float width, float height) {
    m_Width = width;
    m_Height = height;
    return true;
}

bool CGfxWideImage2D::SetColor(const color& tint) {
    m_Vertices.MarkDirty();
    return CGfxObject2D::SetColor(tint);
}

// The three entries placed side by side, overlapping by 2 pixels at each
// seam: left (0, a), centre (a - 2, a - 2 + d), right (a + d - 4, ...).
bool CGfxWideImage2D::GatherParts() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    std::shared_ptr<IGfxAtlasSource> atlas = facade ? facade->GetAtlasSource() : nullptr;
    if (!atlas) return false;
    static const char* const kSuffixes[3] = {"_left", "_right", "_center"};
    float widths[3], heights[3];
    for (int i = 0; i < 3; ++i) {
        std::string atlasName;
        float uv[4];
        bool rotated = false;
        uint32_t pixelWidth = 0, pixelHeight = 0, width = 0, height = 0;
        if (!atlas->GetTextureInfo(m_TextureName + kSuffixes[i], atlasName, uv, rotated, pixelWidth, pixelHeight, width,
                                   height))
            return false;
        widths[i] = std::round(float(pixelWidth));
        heights[i] = std::round(float(pixelHeight));
    }
    const float a = widths[0], c = widths[1], d = widths[2], h = heights[2];
    if (a <= 1 || c <= 1) return false;
    m_PartRects[0] = {0, 0, a, h};
    m_PartRects[2] = {a - 2, 0, a - 2 + d, h};
    m_PartRects[1] = {a + d - 4, 0, a + d - 4 + c, h};
    m_PictureWidth = uint32_t(a + d + c - 4);
    m_PictureHeight = uint32_t(h);
    for (int i = 0; i < 3; ++i)
        m_PartImages[i] = std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(m_TextureName + kSuffixes[i]));
    return true;
}

void CGfxWideImage2D::UpdateResources() {
    if (!IsLoaded()) {
        m_Vertices.FreeVertices();
        for (auto& image : m_PartImages) image.reset();
        m_PictureWidth = m_PictureHeight = 0;
        m_ThreeParts = false;
        return;
    }
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (!facade) return;
    std::shared_ptr<IGfxAtlasSource> atlas = facade->GetAtlasSource();
    std::string atlasName;
    float uv[4];
    bool rotated = false;
    uint32_t pw = 0, ph = 0, w = 0, h = 0;
    const bool three = atlas && !atlas->GetTextureInfo(m_TextureName, atlasName, uv, rotated, pw, ph, w, h) &&
                       atlas->GetTextureInfo(m_TextureName + "_center", atlasName, uv, rotated, pw, ph, w, h);
    if (three) {
        m_ThreeParts = true;
        if (!GatherParts()) {
            RendererLog(3, __FILE__, __LINE__, "CGfxWideImage2D::UpdateResources",
                        "Something went really wrong in gathering WideTexture info... %s", m_TextureName.c_str());
            return;
        }
    } else {
        m_ThreeParts = false;
        for (auto& image : m_PartImages) image.reset();
        m_PartImages[0] = std::dynamic_pointer_cast<CGfxImage>(facade->CaptureImage(m_TextureName));
        m_PictureWidth = m_PartImages[0] ? m_PartImages[0]->GetWidth() : 0;
        m_PictureHeight = m_PartImages[0] ? m_PartImages[0]->GetHeight() : 0;
        m_PartRects[0] = {0, 0, float(m_PictureWidth), float(m_PictureHeight)};
    }
    if (CGfxRenderer::GetLowLevelRenderer()) {
        m_Vertices.AllocVertices(kVertexType, 6 * PartCount(*this, m_ThreeParts));
        m_Vertices.MarkDirty();
    }
}

bool CGfxWideImage2D::OnLoadResources() {
    UpdateResources();
    return true;
}

bool CGfxWideImage2D::OnUnloadResources() {
    UpdateResources();
    return true;
}

void CGfxWideImage2D::ReleaseBuffers() {
    m_Vertices.FreeVertices();
    m_Vertices.MarkDirty();
}

void CGfxWideImage2D::RebuildBuffers() { UpdateResources(); }

bool CGfxWideImage2D::ReloadBuffers() {
    m_Vertices.MarkDirty();
    UpdateVertices();
    return true;
}

bool CGfxWideImage2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_Vertices.IsDirty()) UpdateVertices();
    return true;
}

int CGfxWideImage2D::GetVisiblePartCount() const {
    return int(m_PartVisible[0]) + int(m_PartVisible[1]) + int(m_PartVisible[2]);
}

void CGfxWideImage2D::UpdateVertices() {
    if (!m_Vertices.HasValidVertices()) return;
    const uint32_t packed = PackVertexColor(m_Color);
    const float W = float(m_PictureWidth), H = float(m_PictureHeight);
    const float wx0 = W * m_Window[0], wy0 = H * m_Window[1], wx1 = W * m_Window[2], wy1 = H * m_Window[3];
    const int parts = PartCount(*this, m_ThreeParts);
    std::vector<SClipVertex> vertices;
    for (int i = 0; i < 3; ++i) m_PartVisible[i] = false;
    for (int i = 0; i < parts; ++i) {
        const SRect& r = m_PartRects[i];
        const float pw = r.x1 - r.x0, ph = r.y1 - r.y0;
        if (pw <= 0 || ph <= 0) continue;
        const float ix0 = std::max(r.x0, wx0), iy0 = std::max(r.y0, wy0);
        const float ix1 = std::min(r.x1, wx1), iy1 = std::min(r.y1, wy1);
        if (ix1 <= ix0 || iy1 <= iy0) continue;
        vec2 uv[4] = {{(ix0 - r.x0) / pw, (iy0 - r.y0) / ph},
                      {(ix1 - r.x0) / pw, (iy0 - r.y0) / ph},
                      {(ix0 - r.x0) / pw, (iy1 - r.y0) / ph},
                      {(ix1 - r.x0) / pw, (iy1 - r.y0) / ph}};
        if (uv[3].x <= uv[0].x || uv[3].y <= uv[0].y) continue;
        if (m_PartImages[i])
            for (vec2& corner : uv) corner = m_PartImages[i]->MapUV(corner);
        const float px0 = W * (ix0 - wx0) / (wx1 - wx0), px1 = W * (ix1 - wx0) / (wx1 - wx0);
        const float py0 = H * (iy0 - wy0) / (wy1 - wy0), py1 = H * (iy1 - wy0) / (wy1 - wy0);
        vertices.insert(vertices.end(), {{px0, py0, 0, packed, uv[0].x, uv[0].y},
                                         {px1, py0, 0, packed, uv[1].x, uv[1].y},
                                         {px0, py1, 0, packed, uv[2].x, uv[2].y},
                                         {px1, py0, 0, packed, uv[1].x, uv[1].y},
                                         {px1, py1, 0, packed, uv[3].x, uv[3].y},
                                         {px0, py1, 0, packed, uv[2].x, uv[2].y}});
        m_PartVisible[i] = true;
    }
    vertices.resize(size_t(6 * parts), SClipVertex{0, 0, 0, 0, 0, 0});
    if (!m_Vertices.WriteVertices(0, int32_t(vertices.size()), vertices.data()))
        RendererLog(3, __FILE__, __LINE__, "CGfxWideImage2D::UpdateVertices", "Loading vertices to buffer failed!");
    m_Vertices.ClearDirty();
}

bool CGfxWideImage2D::Render(IRenderer* renderer) {
    if (!renderer || !m_Vertices.HasValidVertices() || m_PictureWidth == 0 || m_PictureHeight == 0) return false;
    CGfxSavedDrawState saved(*renderer);
    const matrix4 scale = MakeScale(m_Width / float(m_PictureWidth), m_Height / float(m_PictureHeight));
    renderer->SetWorldTransform(MultiplyMatrices(scale, *GetFinalTransform()));
    renderer->EnableZBuffer(false);
    ApplyAlphaMode(*renderer, m_AlphaMode, m_Color);
    renderer->SetVertexBuffer(m_Vertices.GetVertexBuffer());
    int drawn = 0;
    for (int i = 0; i < 3; ++i) {
        if (!m_PartVisible[i]) continue;
        std::shared_ptr<ITexture> alpha = m_PartImages[i] ? m_PartImages[i]->GetAlphaTexture() : nullptr;
        renderer->EnableStage(1, alpha != nullptr);
        renderer->SetTexture(1, alpha);
        if (alpha) {
            renderer->SetColorArg(1, 0, kStageArgCurrent);
            renderer->SetColorOp(1, kStageOpSelectArg1);
            renderer->SetAlphaArg(1, 0, kStageArgTexture);
            renderer->SetAlphaArg(1, 1, kStageArgCurrent);
            renderer->SetAlphaOp(1, kStageOpModulate);
        }
        renderer->SetTexture(0, m_PartImages[i] ? m_PartImages[i]->GetTexture() : nullptr);
        renderer->Render(kPrimitiveTriangleList, m_Vertices.GetOffset() + 6 * drawn, 2);
        ++drawn;
    }
    return true;
}

}  // namespace zk
