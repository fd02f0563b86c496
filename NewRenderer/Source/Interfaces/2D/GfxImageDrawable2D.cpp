// The image drawable: vertex data in the shared pool, alpha mode, tiling,
// alpha companion and clipping at draw time.

#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"

#include "NewRenderer/Source/AnimatedElements/GfxAnimatedElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawState2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>
#include <vector>

namespace zk {

CGfxImage2D::~CGfxImage2D() { m_Vertices.FreeVertices(); }

bool CGfxImage2D::SetTextureName(const std::string& name) {
    m_TextureName = name;
    if (m_Source) m_Source->UnloadResources();
    m_Source = CGfxAnimatedElement::TryCreate(name, CGfxRenderer::GetInstance());
    if (m_Source) {
        m_Source->SetColor(m_Color.r, m_Color.g, m_Color.b, m_Color.a);
        m_Source->SetUVRect(std::min(m_Uv[0].x, m_Uv[3].x), std::min(m_Uv[0].y, m_Uv[3].y),
                            std::max(m_Uv[0].x, m_Uv[3].x), std::max(m_Uv[0].y, m_Uv[3].y));
    }
    UpdateResources();
    m_Vertices.MarkDirty();
    return false;
}

bool CGfxImage2D::SetUVCorners(const vec2& topLeft, const vec2& topRight, const vec2& bottomLeft,
                               const vec2& bottomRight) {
    m_Uv[0] = topLeft, m_Uv[1] = topRight, m_Uv[2] = bottomLeft, m_Uv[3] = bottomRight;
    if (m_Source)
        m_Source->SetUVRect(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                            std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y));
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxImage2D::SetUVRect(float left, float top, float right, float bottom) {
    return SetUVCorners({left, top}, {right, top}, {left, bottom}, {right, bottom});
}

bool CGfxImage2D::SetTiled(bool tiled) {
    m_Tiled = tiled;
    return true;
}

float CGfxImage2D::GetImageWidth() {
    if (m_Source) return float(m_Source->GetPictureWidth());
    std::shared_ptr<IGfxImage> image = GetImage();
    return image ? float(image->GetWidth()) : 0.0f;
}

float CGfxImage2D::GetImageHeight() {
    if (m_Source) return float(m_Source->GetPictureHeight());
    std::shared_ptr<IGfxImage> image = GetImage();
    return image ? float(image->GetHeight()) : 0.0f;
}

bool CGfxImage2D::SetSize(float width, float height) {
    m_Width = width;
    m_Height = height;
    return true;
}

bool CGfxImage2D::HasContent() { return m_Source || GetImage() != nullptr; }

std::shared_ptr<IGfxImage> CGfxImage2D::GetImage() {
    if (m_Image) return m_Image;
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (!facade || m_TextureName.empty()) return nullptr;
    return facade->GetImage(m_TextureName);
}

void CGfxImage2D::UpdateResources() {
    if (IsLoaded() && m_Source) {
        // The source draws with its own buffers.
        m_Vertices.FreeVertices();
        m_Image.reset();
        m_Source->LoadResources();
    } else if (IsLoaded()) {
        if (!CGfxRenderer::GetLowLevelRenderer()) return;
        const int needed = m_Clipped ? kClippedVertexCount : kVertexCount;
        if (!m_Vertices.HasValidVertices() || m_Vertices.GetCount() < needed) {
            m_Vertices.AllocVertices(kVertexType, needed);
            m_Vertices.MarkDirty();
        }
        CGfxRenderer* facade = CGfxRenderer::GetInstance();
        std::shared_ptr<IGfxImage> captured = facade ? facade->CaptureImage(m_TextureName) : nullptr;
        m_Image = std::dynamic_pointer_cast<CGfxImage>(captured);
    } else {
        if (m_Source) m_Source->UnloadResources();
        m_Vertices.FreeVertices();
        m_Image.reset();
    }
}

bool CGfxImage2D::OnLoadResources() {
    UpdateResources();
    return true;
}

bool CGfxImage2D::OnUnloadResources() {
    UpdateResources();
    return true;
}

void CGfxImage2D::ReleaseBuffers() {
    if (m_Source) m_Source->OnReleaseTexture();
    m_Vertices.FreeVertices();
    m_Vertices.MarkDirty();
}

void CGfxImage2D::RebuildBuffers() {
    if (m_Source) m_Source->OnRecreateTexture();
    UpdateResources();
}

void CGfxImage2D::OnImageChanged(const std::shared_ptr<IGfxImage>& image) {
    if (image && image.get() == static_cast<IGfxImage*>(m_Image.get())) m_Vertices.MarkDirty();
}

bool CGfxImage2D::ReloadBuffers() {
    m_Vertices.MarkDirty();
    UpdateVertices();
    return true;
}

bool CGfxImage2D::SetColor(const color& tint) {
    if (m_Source) m_Source->SetColor(tint.r, tint.g, tint.b, tint.a);
    m_Vertices.MarkDirty();
    return CGfxObject2D::SetColor(tint);
}

bool CGfxImage2D::SetClipped(bool clipped) {
    CGfxObject2D::SetClipped(clipped);
    if (clipped) UpdateResources();
    return true;
}

void CGfxImage2D::InvalidateGeometry() { m_Vertices.MarkDirty(); }

matrix4 CGfxImage2D::GetWorldTransform() const {
    return MultiplyMatrices(MakeScale(m_Width, m_Height), *GetFinalTransform());
}

bool CGfxImage2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_Source)
        m_Source->PreRender();
    else if (m_Vertices.IsDirty())
        UpdateVertices();
    return true;
}

void CGfxImage2D::UpdateVertices() {
    if (!m_Vertices.IsDirty() || !m_Vertices.HasValidVertices()) return;
    const uint32_t packed = PackVertexColor(m_Color);
    vec2 uv[4];
    for (int i = 0; i < 4; ++i) uv[i] = m_Image ? m_Image->MapUV(m_Uv[i]) : m_Uv[i];
    const std::vector<SClipVertex> quad = {
        {0, 0, 0, packed, uv[0].x, uv[0].y}, {1, 0, 0, packed, uv[1].x, uv[1].y}, {0, 1, 0, packed, uv[2].x, uv[2].y},
        {1, 0, 0, packed, uv[1].x, uv[1].y}, {1, 1, 0, packed, uv[3].x, uv[3].y}, {0, 1, 0, packed, uv[2].x, uv[2].y},
    };
    const std::vector<SClipVertex>* written = &quad;
    std::vector<SClipVertex> clipped;
    m_TriangleCount = 2;
    if (m_Clipped) {
        vec2 local[4];
        ClipQuadToLocal(GetClipQuad(), InvertFlatTransform(GetWorldTransform()), local);
        const int edges = GetClipEdgeCount();
        bool empty = false;
        if (edges == 4) {
            float left = 1, top = 1, right = 0, bottom = 0;
            for (const vec2& corner : local) {
                left = std::min(left, corner.x), right = std::max(right, corner.x);
                top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
            }
            empty = std::max(left, 0.0f) >= std::min(right, 1.0f) || std::max(top, 0.0f) >= std::min(bottom, 1.0f);
        }
        if (empty) {
            m_TriangleCount = 0;
            m_Vertices.ClearDirty();
            return;
        }
        ClipTriangleList(quad, local, edges, clipped);
        // More pieces than the range holds would be cut off: drawn whole.
        if (clipped.size() <= size_t(m_Vertices.GetCount())) {
            m_TriangleCount = int(clipped.size() / 3);
            written = &clipped;
        }
    }
    if (m_TriangleCount > 0 && !m_Vertices.WriteVertices(0, int32_t(m_TriangleCount * 3), written->data()))
        RendererLog(3, __FILE__, __LINE__, "CGfxImage2D::UpdateVertices", "Loading vertices to buffer failed!");
    m_Vertices.ClearDirty();
}

bool CGfxImage2D::Render(IRenderer* renderer) {
    if (!renderer) return false;
    if (m_TriangleCount == 0 && !m_Source) return true;
    if (!m_Vertices.HasValidVertices() && !m_Source) return false;
    CGfxSavedDrawState saved(*renderer);
    renderer->SetWorldTransform(GetWorldTransform());
    renderer->EnableZBuffer(false);
    ApplyAlphaMode(*renderer, m_AlphaMode, m_Color);
    if (m_Tiled) ApplyTiling(*renderer);
    if (m_Source) {
        m_Source->Render(renderer);
        return true;
    }
    if (m_Image) {
        if (std::shared_ptr<ITexture> alpha = m_Image->GetAlphaTexture()) {
            // Stage 1 keeps stage 0's colour and multiplies in the
            // companion's alpha.
            renderer->EnableStage(1, true);
            renderer->SetTexture(1, alpha);
            // (Argument indices count from 0: index 0 is argument 1.)
            renderer->SetColorArg(1, 0, kStageArgCurrent);
            renderer->SetColorOp(1, kStageOpSelectArg1);
            renderer->SetAlphaArg(1, 0, kStageArgTexture);
            renderer->SetAlphaArg(1, 1, kStageArgCurrent);
            renderer->SetAlphaOp(1, kStageOpModulate);
        }
        renderer->SetTexture(0, m_Image->GetTexture());
    }
    renderer->SetVertexBuffer(m_Vertices.GetVertexBuffer());
    renderer->Render(kPrimitiveTriangleList, m_Vertices.GetOffset(), m_TriangleCount);
    return true;
}

}  // namespace zk
