// The carousel's ring: keyframes from the fields, the card slots and their
// drawables, the perspective mapping of every card and its tags, the
// clickable quads and the render order.

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Rotor2.h"
#include "Core/Source/Widgets/Rotor2Tag.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

constexpr float kRotor2Pi = std::numbers::pi_v<float>;

// 1 / size, taken as 1 for a size that is not positive.
float Rotor2Inverse(float size) { return size > 0.0f ? 1.0f / size : 1.0f; }

// Where a card stands: its centre, turn and scale, and the picture size the
// card's unit offsets are measured in.
struct SRotor2Card {
    vec2 centre;
    float angle = 0.0f;
    float scale = 1.0f;
    float width = 1.0f;   // "Element Image Size" x
    float height = 1.0f;  // "Element Image Size" y
};

// The card offsets (du, dv) as an affine map of a drawable's own unit
// coordinates (a, b): du = au·a + bu·b + tu, dv = av·a + bv·b + tv.
struct SRotor2Affine {
    float au = 1.0f, av = 0.0f;
    float bu = 0.0f, bv = 1.0f;
    float tu = 0.0f, tv = 0.0f;
};

// One row of the mapping for the offsets (u, v) and the constant part c:
// w = c − u·sin θ, X·w = C.x·w + u·cos θ·Ew·s, Y·w = C.y·w + v·Eh·s.
void Rotor2Row(const SRotor2Card& card, float u, float v, float c, float* row) {
    const float w = c - u * std::sin(card.angle);
    row[0] = card.centre.x * w + u * std::cos(card.angle) * card.width * card.scale;
    row[1] = card.centre.y * w + v * card.height * card.scale;
    row[2] = 0.0f;
    row[3] = w;
}

// The card's mapping as a matrix of row vectors with a perspective divide.
matrix4 Rotor2CardMatrix(const SRotor2Card& card, const SRotor2Affine& affine) {
    matrix4 m;
    Rotor2Row(card, affine.au, affine.av, 0.0f, &m.m[0]);
    Rotor2Row(card, affine.bu, affine.bv, 0.0f, &m.m[4]);
    m.m[8] = 0.0f, m.m[9] = 0.0f, m.m[10] = 1.0f, m.m[11] = 0.0f;
    Rotor2Row(card, affine.tu, affine.tv, 1.0f, &m.m[12]);
    return m;
}

// A picture of the size centred on the card.
SRotor2Affine Rotor2PictureAffine(const vec2& size, const SRotor2Card& card) {
    SRotor2Affine affine;
    affine.au = size.x * Rotor2Inverse(card.width);
    affine.bv = size.y * Rotor2Inverse(card.height);
    affine.tu = -0.5f * affine.au;
    affine.tv = -0.5f * affine.bv;
    return affine;
}

void Rotor2PlaceImage(const std::shared_ptr<IGfxImage2D>& image, const matrix4& m, const color& tint) {
    if (!image) return;
    image->SetColor(tint);
    image->SetSize(1.0f, 1.0f);
    image->SetTransform(m);
}

}  // namespace

bool CRotor2::BuildKeyframes() {
    SRingShape shape;
    shape.rows = m_InactiveElementsRows;
    shape.radius = m_RotorRadius;
    shape.deviationDegrees = m_ElementDeviation;
    shape.offsetFromCenter = m_OffsetFromCenter;
    shape.farSizePercentage = m_FarElementSizePercentage;
    shape.farOverPercentage = m_FarElementOverPercentage;
    shape.farShadowPercentage = m_FarElementShadowPercentage;
    BuildRingKeyframes(shape, m_Keyframes);
    m_StartKeyframe = RingStartKeyframe();
    return true;
}

void CRotor2::RemoveSlotGfx() {
    for (SRotor2Slot& slot : m_Slots) {
        for (const auto& image : {slot.main, slot.over, slot.shadow, slot.glow})
            if (image) RemoveGfx(image);
        for (const SRotor2TagGfx& entry : slot.tags)
            if (entry.gfx) RemoveGfx(entry.gfx);
    }
    m_Slots.clear();
}

std::map<std::string, std::shared_ptr<CRotor2Tag>> CRotor2::CollectTags() {
    std::map<std::string, std::shared_ptr<CRotor2Tag>> tags;
    const std::shared_ptr<CClassField> field = GetClassTypeInfo()->FindField("Tags");
    std::shared_ptr<IHierarchyObjectCollection> found = CollectFieldObjects(GetSelf(), field);
    if (!found) return tags;
    for (int i = 0; i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        auto tag = object ? rtti_pointer_cast<CRotor2Tag>(object->GetSelf()) : nullptr;
        if (tag) tags[tag->GetTagName()] = tag;
    }
    return tags;
}

void CRotor2::BuildSlotTags(const SRotor2ElementRecord& record,
                            const std::map<std::string, std::shared_ptr<CRotor2Tag>>& tags, bool visible,
                            SRotor2Slot& slot) {
    const color& tint = GetColorAbsolute();
    for (const std::string& name : record.tags) {
        const auto found = tags.find(name);
        if (found == tags.end()) continue;
        const std::shared_ptr<CRotor2Tag>& tag = found->second;
        for (int p = 0; p < tag->GetPartCount(); ++p) {
            std::shared_ptr<IGfxObject2D> gfx;
            if (tag->IsImagePart(p)) {
                std::shared_ptr<IGfxImage2D> image = AddImage2D();
                if (!image) return;
                image->SetTextureName(tag->GetPartImage(p));
                image->SetColor(tint);
                gfx = image;
            } else if (tag->IsTextPart(p)) {
                std::shared_ptr<IGfxText2D> text = CreateText2D();
                if (!text) return;
                text->SetFontName(tag->GetPartFont(p));
                text->SetText(record.priceDrop + "%");
                text->SetColor(tag->GetPartColor(p) * tint);
                gfx = text;
            } else {
                continue;
            }
            gfx->SetAlphaMode(kAlphaBlended);
            gfx->SetVisible(visible);
            slot.tags.push_back(SRotor2TagGfx{tag, p, gfx});
        }
    }
}

bool CRotor2::RebuildElements() {
    const bool visible = IsVisible();
    RemoveSlotGfx();
    const std::map<std::string, std::shared_ptr<CRotor2Tag>> tags = CollectTags();
    const size_t n = std::min<size_t>(m_VisibleCount, m_Records.size());
    if (n == 0) return false;
    const size_t rows = m_InactiveElementsRows;
    const size_t count = n * ((n + 2 * rows + 2) / n);
    const color& tint = GetColorAbsolute();
    for (size_t i = 0; i < count; ++i) {
        const SRotor2ElementRecord& record = m_Records[i % n];
        SRotor2Slot slot;
        slot.link = record.link;
        slot.title = record.title;
        slot.subtitle = record.subtitle;
        slot.priceDrop = record.priceDrop;
        slot.glow = AddImage2D();
        slot.main = AddImage2D();
        slot.shadow = AddImage2D();
        slot.over = AddImage2D();
        if (!slot.glow || !slot.main || !slot.shadow || !slot.over) {
            m_Slots.push_back(std::move(slot));
            return false;
        }
        const std::pair<std::shared_ptr<IGfxImage2D>, const std::string*> images[] = {{slot.glow, &m_GlowImage},
                                                                                      {slot.shadow, &m_ShadowImage}};
        for (const auto& [image, texture] : images) {
            image->SetTextureName(*texture);
            image->SetAlphaMode(kAlphaBlended);
            image->SetVisible(visible);
        }
        slot.main->SetTextureName(GetImageFileName(record));
        slot.main->SetAlphaMode(kAlphaBlended);
        slot.main->SetVisible(visible);
        slot.main->SetColor(tint);
        slot.over->SetTextureName(m_OverImage);
        slot.over->SetAlphaMode(kAlphaAdditive);
        slot.over->SetVisible(visible && slot.hovered);
        slot.over->SetColor(tint * m_OverColor);
        BuildSlotTags(record, tags, visible, slot);
        m_LargestTagCount = std::max(m_LargestTagCount, static_cast<unsigned>(record.tags.size()));
        m_Slots.push_back(std::move(slot));
    }
    RefreshGfx(false);
    return true;
}

float CRotor2::GetRingDistance(size_t slot) const { return RingDistance(slot, m_Position, m_Slots.size()); }

bool CRotor2::UpdateLayout() {
    const int n = static_cast<int>(m_Slots.size());
    for (int i = 0; i < n; ++i) {
        SRotor2Slot& slot = m_Slots[static_cast<size_t>(i)];
        const float g = GetRingDistance(static_cast<size_t>(i));
        slot.ringDistance = g;
        slot.drawOrder = RingDrawOrder(g, n);
        PlaceElement(g, slot);
    }
    RefreshGfx(false);
    return true;
}

void CRotor2::PlaceElement(float distance, SRotor2Slot& slot) {
    if (m_Keyframes.empty()) return;
    const SRingStop stop = FindRingStop(distance, m_Keyframes.size());
    ApplyElementState(m_Keyframes[stop.from], m_Keyframes[stop.to], stop.factor, RingSide(distance), slot);
}

void CRotor2::ApplyStartingAnimation(float progress) {
    if (m_Keyframes.empty()) return;
    const size_t last = m_Keyframes.size() - 1;
    const float e = std::sin(progress * kRotor2Pi * 0.5f);
    const int n = static_cast<int>(m_Slots.size());
    for (int i = 0; i < n; ++i) {
        SRotor2Slot& slot = m_Slots[static_cast<size_t>(i)];
        const float g = GetRingDistance(static_cast<size_t>(i));
        slot.ringDistance = g;
        slot.drawOrder = RingDrawOrder(g, n);
        if (std::fabs(g) >= static_cast<float>(m_InactiveElementsRows) + 2.0f) continue;
        const float side = RingSide(g);
        const size_t k = std::min(static_cast<size_t>(std::floor(std::fabs(g))), last);
        ApplyElementState(m_StartKeyframe, m_Keyframes[k], e, side, slot);
    }
    RefreshGfx(false);
}

void CRotor2::ApplyElementState(const SRingKeyframe& from, const SRingKeyframe& to, float factor, float side,
                                SRotor2Slot& slot) {
    const SRingKeyframe k = MixRingKeyframes(from, to, factor);
    const float alpha = k.opacity, shadow = k.shadowOpacity, over = k.overOpacity, glow = k.glowOpacity;
    SRotor2Card card;
    card.centre = vec2{side * k.x + GetWidth() * 0.5f, k.y + GetHeight() * 0.5f};
    card.angle = side * k.angle;
    card.scale = k.scale;
    card.width = m_ElementImageSize.x;
    card.height = m_ElementImageSize.y;
    const color& a = GetColorAbsolute();
    Rotor2PlaceImage(slot.main, Rotor2CardMatrix(card, Rotor2PictureAffine(m_ElementImageSize, card)),
                     color{a.r, a.g, a.b, a.a * alpha});
    for (const SRotor2TagGfx& entry : slot.tags)
        PlaceTagGfx(entry, card.angle, card.scale, card.centre, a * color{1, 1, 1, alpha});
    Rotor2PlaceImage(slot.shadow, Rotor2CardMatrix(card, Rotor2PictureAffine(m_ElementShadowSize, card)),
                     color{1.0f, 1.0f, 1.0f, shadow * alpha});
    Rotor2PlaceImage(slot.glow, Rotor2CardMatrix(card, Rotor2PictureAffine(m_ElementGlowSize, card)),
                     color{1.0f, 1.0f, 1.0f, glow});
    const color& o = m_OverColor;
    Rotor2PlaceImage(slot.over, Rotor2CardMatrix(card, Rotor2PictureAffine(m_OverImageSize, card)),
                     color{a.r * o.r, a.g * o.g, a.b * o.b, a.a * alpha * o.a * over});
    const matrix4 active = Rotor2CardMatrix(card, Rotor2PictureAffine(m_ElementActiveSize, card));
    slot.quad[0] = ProjectRingPoint(active, 0.0f, 0.0f);
    slot.quad[1] = ProjectRingPoint(active, 1.0f, 0.0f);
    slot.quad[2] = ProjectRingPoint(active, 0.0f, 1.0f);
    slot.quad[3] = ProjectRingPoint(active, 1.0f, 1.0f);
}

void CRotor2::PlaceTagGfx(const SRotor2TagGfx& entry, float angle, float scale, const vec2& centre, const color& tint) {
    SRotor2Card card;
    card.centre = centre;
    card.angle = angle;
    card.scale = scale;
    card.width = m_ElementImageSize.x;
    card.height = m_ElementImageSize.y;
    const float iw = Rotor2Inverse(card.width), ih = Rotor2Inverse(card.height);
    const vec2 position = entry.tag->GetPartPosition(entry.part);
    if (auto image = std::dynamic_pointer_cast<IGfxImage2D>(entry.gfx)) {
        const vec2 size = entry.tag->GetPartSize(entry.part);
        SRotor2Affine affine;
        affine.au = size.x * iw;
        affine.bv = size.y * ih;
        affine.tu = affine.au * (-0.5f + 2.0f * position.x * iw);
        affine.tv = affine.bv * (-0.5f + 2.0f * position.y * ih);
        Rotor2PlaceImage(image, Rotor2CardMatrix(card, affine), tint);
        return;
    }
    auto text = std::dynamic_pointer_cast<IGfxText2D>(entry.gfx);
    if (!text) return;
    // The text's box, in picture pixels, centred on its position and turned
    // about it; then carried by the card. The box is measured in the font's
    // generation units, and the text is drawn at its size.
    const std::shared_ptr<IGfxFont> font = text->GetFont();
    const float drawn = font ? font->GetSize() / std::max(font->GetGenerationSize(), 0.1f) : 1.0f;
    const float tw = text->GetTextWidth() * drawn, th = text->GetTextHeight() * drawn;
    const float r = entry.tag->GetPartRotation(entry.part);
    const float cr = std::cos(r), sr = std::sin(r);
    SRotor2Affine affine;
    affine.au = cr * iw, affine.av = sr * ih;
    affine.bu = -sr * iw, affine.bv = cr * ih;
    const float ox = -0.5f * tw, oy = -0.5f * th;
    affine.tu = (position.x + cr * ox - sr * oy) * iw;
    affine.tv = (position.y + sr * ox + cr * oy) * ih;
    text->SetColor(entry.tag->GetPartColor(entry.part) * tint);
    text->SetTransform(Rotor2CardMatrix(card, affine));
}

void CRotor2::RefreshGfx(bool force) {
    CWidget::RefreshGfx(force);
    const int stride = static_cast<int>(m_LargestTagCount) + 4;
    int highest = -1;
    for (SRotor2Slot& slot : m_Slots) {
        int order = static_cast<int>(GetRenderLayer()) + slot.drawOrder * stride;
        auto give = [&](const std::shared_ptr<IGfxObject2D>& gfx) {
            if (!gfx) return;
            gfx->SetOrder(static_cast<uint32_t>(std::max(order, 0)));
            highest = std::max(highest, order);
            ++order;
        };
        give(slot.glow);
        give(slot.main);
        for (const SRotor2TagGfx& entry : slot.tags) give(entry.gfx);
        give(slot.shadow);
        give(slot.over);
    }
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer || highest < 0) return;
    // Bring the renderer's running counter to one above the highest order
    // handed out, so that what is drawn after the carousel lies above it.
    const int next = highest + 1;
    const int r = renderer->NextOrderNumber();
    for (int i = r + 1; i < next; ++i) renderer->NextOrderNumber();
}

void CRotor2::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    const bool visible = IsVisible();
    for (SRotor2Slot& slot : m_Slots) {
        for (const auto& image : {slot.glow, slot.main, slot.shadow})
            if (image) image->SetVisible(visible);
        for (const SRotor2TagGfx& entry : slot.tags)
            if (entry.gfx) entry.gfx->SetVisible(visible);
        if (slot.over) slot.over->SetVisible(visible && slot.hovered);
    }
}

void CRotor2::UpdateGfxColor() {
    CWidget::UpdateGfxColor();
    UpdateLayout();
    if (m_Animating && m_AnimationMode == 1) {
        const float p = m_Duration > 0.0f ? (m_Elapsed - m_StartDelay) / m_Duration : 1.0f;
        ApplyStartingAnimation(std::max(p, 0.0f));
    }
}

bool PointInQuad(const vec2& p, const vec2& q0, const vec2& q1, const vec2& q2, const vec2& q3) {
    auto cross = [&p](const vec2& from, const vec2& to) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    auto inside = [](float c1, float c2, float c3) {
        const bool n1 = c1 < 0.0f, n2 = c2 < 0.0f, n3 = c3 < 0.0f;
        return n1 == n2 && n2 == n3;
    };
    // First triangle a, b, c = q0, q1, q2 with edges c→b, b→a, a→c.
    if (inside(cross(q2, q1), cross(q1, q0), cross(q0, q2))) return true;
    // Second with edges q3→q1, q1→q2, q2→q3.
    return inside(cross(q3, q1), cross(q1, q2), cross(q2, q3));
}

}  // namespace zk
