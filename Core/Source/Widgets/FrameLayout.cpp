// CFrame: the nine images (created while their texture is set, removed when
// it is cleared), their layout from the frame's size, and the placing of the
// decorators' targets.

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/Frame.h"
#include "Core/Source/Widgets/FrameDecorator.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <algorithm>

namespace zk {

namespace {

// Where one part goes and how large it is drawn.
struct SFramePartBox {
    vec2 position;
    vec2 size;
};

// The table of the layout: w[k], h[k] are the texture sizes of the parts,
// W and H the frame's size. Each edge runs from 2 units inside the corner
// before it to 2 units into the corner after it.
std::array<SFramePartBox, CFrame::kPartCount> FramePartBoxes(const std::array<vec2, CFrame::kPartCount>& t, float W,
                                                             float H) {
    const float o = CFrame::kEdgeOverlap;
    const auto w = [&t](size_t k) { return t[k].x; };
    const auto h = [&t](size_t k) { return t[k].y; };
    std::array<SFramePartBox, CFrame::kPartCount> boxes;
    boxes[CFrame::kTopEdge] = {{w(4) - o, 0.0f}, {W - w(4) - w(5) + 2 * o, h(0)}};
    boxes[CFrame::kBottomEdge] = {{w(6) - o, H - h(1)}, {W - w(6) - w(7) + 2 * o, h(1)}};
    boxes[CFrame::kLeftEdge] = {{0.0f, h(4) - o}, {w(2), H - h(4) - h(6) + 2 * o}};
    boxes[CFrame::kRightEdge] = {{W - w(3), h(5) - o}, {w(3), H - h(5) - h(7) + 2 * o}};
    boxes[CFrame::kTopLeftCorner] = {{0.0f, 0.0f}, {w(4), h(4)}};
    boxes[CFrame::kTopRightCorner] = {{W - w(5), 0.0f}, {w(5), h(5)}};
    boxes[CFrame::kBottomLeftCorner] = {{0.0f, H - h(6)}, {w(6), h(6)}};
    boxes[CFrame::kBottomRightCorner] = {{W - w(7), H - h(7)}, {w(7), h(7)}};
    return boxes;
}

float FramePositiveOrZero(float value) { return value > 0.0f ? value : 0.0f; }

}  // namespace

void CFrame::UpdatePartImage(size_t part) {
    if (part >= kPartCount) return;
    std::shared_ptr<IGfxImage2D>& image = m_PartImages[part];
    const std::string& texture = m_PartTextures[part];
    if (texture.empty()) {
        if (image) RemoveImage2D(image);
        image.reset();
        return;
    }
    if (!image) {
        image = AddImage2D();
        if (!image) return;
        SortImages();
    }
    image->SetTextureName(texture);
    image->SetAlphaMode(kAlphaBlended);
    image->SetColor(GetColorAbsolute());
    image->SetSize(image->GetImageWidth(), image->GetImageHeight());
    image->SetVisible(IsVisible());
}

void CFrame::UpdatePartImages() {
    for (size_t i = 0; i < kPartCount; ++i) UpdatePartImage(i);
}

void CFrame::UpdateBackgroundImage() {
    if (m_BackgroundTexture.empty()) {
        if (m_BackgroundImage) RemoveImage2D(m_BackgroundImage);
        m_BackgroundImage.reset();
        return;
    }
    if (!m_BackgroundImage) {
        m_BackgroundImage = AddImage2D();
        if (!m_BackgroundImage) return;
        SortImages();
    }
    m_BackgroundImage->SetTextureName(m_BackgroundTexture);
    m_BackgroundImage->SetAlphaMode(kAlphaOpaque);
    m_BackgroundImage->SetColor(GetColorAbsolute());
    m_BackgroundImage->SetVisible(IsVisible());
}

vec2 CFrame::PartTextureSize(size_t part) {
    const std::shared_ptr<IGfxImage2D>& image = m_PartImages[part];
    return image ? vec2{image->GetImageWidth(), image->GetImageHeight()} : vec2{};
}

void CFrame::LayoutFrame() {
    std::array<vec2, kPartCount> textures;
    for (size_t i = 0; i < kPartCount; ++i) textures[i] = PartTextureSize(i);
    const float width = GetWidth();
    const float height = GetHeight();
    const std::array<SFramePartBox, kPartCount> boxes = FramePartBoxes(textures, width, height);
    for (size_t i = 0; i < kPartCount; ++i) {
        const std::shared_ptr<IGfxImage2D>& image = m_PartImages[i];
        if (!image) continue;
        image->SetTransform(Matrix4::MakeTranslation(boxes[i].position.x, boxes[i].position.y, 0.0f));
        image->SetSize(boxes[i].size.x, boxes[i].size.y);
    }
    if (m_BackgroundImage) {
        m_BackgroundImage->SetTransform(Matrix4::MakeTranslation(m_Margin.x, m_Margin.y, 0.0f));
        m_BackgroundImage->SetSize(FramePositiveOrZero(width - 2.0f * m_Margin.x),
                                   FramePositiveOrZero(height - 2.0f * m_Margin.y));
    }
    ApplyDecorators();
}

void CFrame::ApplyDecorators() {
    std::shared_ptr<IHierarchyObjectCollection> listed =
        CollectFieldObjectsOfClass(GetObjectSelf(), GetFrameDecoratorsField(), CFrameDecorator::GetStaticTypeInfo());
    if (!listed) return;
    for (int i = 0; i < listed->GetCount(); ++i) {
        CHierarchyObject* held = CHierarchyObject::From(listed->GetObject(i));
        if (std::shared_ptr<CFrameDecorator> decorator =
                held ? rtti_pointer_cast<CFrameDecorator>(held->GetSelf()) : nullptr)
            decorator->Apply(*this);
    }
}

void CFrame::SortImages() {
    // The frame's images go first, background then parts; whatever else the
    // frame draws keeps its order behind them.
    std::vector<std::shared_ptr<IGfxObject2D>> ordered;
    const auto takeOwn = [this, &ordered](const std::shared_ptr<IGfxImage2D>& image) {
        if (!image) return;
        const auto held = std::find(m_Gfx.begin(), m_Gfx.end(), image);
        if (held != m_Gfx.end()) ordered.push_back(*held);
    };
    takeOwn(m_BackgroundImage);
    for (const std::shared_ptr<IGfxImage2D>& image : m_PartImages) takeOwn(image);
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (std::find(ordered.begin(), ordered.end(), gfx) == ordered.end()) ordered.push_back(gfx);
    m_Gfx = std::move(ordered);
}

}  // namespace zk
