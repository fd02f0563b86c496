// The rotor's keyframes, its slot ring and images, and where and how each
// card is drawn for a ring position.

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/Rotor.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

namespace {

// The panel images' blend modes the cards use: plain alpha and additive.
constexpr int kRotorAlphaBlend = 1;
constexpr int kRotorAdditiveBlend = 2;

matrix4 RotorRotateY(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    matrix4 m;
    m.m[0] = c;
    m.m[2] = -s;
    m.m[8] = s;
    m.m[10] = c;
    return m;
}

// (x, y, z, w) to (f·x, f·y, z, z): the divide by w brings the depth in.
matrix4 RotorProjection() {
    const float f = 1.0f / std::tan(std::numbers::pi_v<float> / 4.0f);
    matrix4 m = Matrix4::Zero();
    m.m[0] = f;
    m.m[5] = f;
    m.m[10] = 1.0f;
    m.m[11] = 1.0f;
    return m;
}

void RotorSetImage(IGfxImage2D* image, const color& tint, const matrix4& base, const vec2& size, float depth, float x,
                   float y) {
    if (!image) return;
    image->SetColor(tint);
    image->SetSize(1.0f, 1.0f);
    image->SetTransform(base * Matrix4::MakeScale(size.x, size.y, depth) * Matrix4::MakeTranslation(x, y, 0.0f));
}

}  // namespace

uint32_t CRotor::Rows() {
    if (m_InactiveElementsRows <= kMaxInactiveRows) return m_InactiveElementsRows;
    if (!m_WarnedRows)
        ZK_LOG_WARNING(0, "Rotor %s: \"Inactive Elements Rows\" %u is more than %u; %u is used", GetPath().c_str(),
                       m_InactiveElementsRows, kMaxInactiveRows, kMaxInactiveRows);
    m_WarnedRows = true;
    return kMaxInactiveRows;
}

void CRotor::BuildKeyframes() {
    SRingShape shape;
    shape.rows = Rows();
    shape.radius = m_RotorRadius;
    shape.deviationDegrees = m_ElementDeviation;
    shape.offsetFromCenter = m_OffsetFromCenter;
    shape.farSizePercentage = m_FarElementSizePercentage;
    shape.farOverPercentage = m_FarElementOverPercentage;
    shape.farShadowPercentage = m_FarElementShadowPercentage;
    BuildRingKeyframes(shape, m_Keyframes);
    m_StartKeyframe = RingStartKeyframe();
}

bool CRotor::RebuildElements() {
    const bool visible = IsVisible();
    for (SRotorSlot& slot : m_Slots)
        for (const std::shared_ptr<IGfxImage2D>& image : {slot.glow, slot.card, slot.shadow, slot.over})
            if (image) RemoveGfx(image);
    m_Slots.clear();
    std::vector<std::shared_ptr<CRotorElement>> shown;
    const std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjects(GetObjectSelf(), GetElementsField());
    for (int i = 0; listed && i < listed->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(listed->GetObject(i));
        std::shared_ptr<CRotorElement> element = object ? rtti_pointer_cast<CRotorElement>(object->GetSelf()) : nullptr;
        if (element && element->IsShown()) shown.push_back(std::move(element));
    }
    if (shown.empty()) return false;
    const size_t n = shown.size();
    const size_t wanted = 2 * static_cast<size_t>(Rows()) + 2;
    const size_t count = n * ((n + wanted) / n);
    const color& tint = GetColorAbsolute();
    for (size_t i = 0; i < count; ++i) {
        SRotorSlot slot;
        slot.element = shown[i % n];
        slot.glow = AddImage2D();
        slot.card = slot.glow ? AddImage2D() : nullptr;
        slot.shadow = slot.card ? AddImage2D() : nullptr;
        slot.over = slot.shadow ? AddImage2D() : nullptr;
        if (!slot.over) {
            m_Slots.push_back(std::move(slot));
            return false;
        }
        slot.glow->SetTextureName(m_GlowImage);
        slot.glow->SetAlphaMode(kRotorAlphaBlend);
        slot.glow->SetVisible(visible);
        slot.card->SetTextureName(slot.element->GetImage());
        slot.card->SetAlphaMode(kRotorAlphaBlend);
        slot.card->SetVisible(visible);
        slot.card->SetColor(tint);
        slot.shadow->SetTextureName(m_ShadowImage);
        slot.shadow->SetAlphaMode(kRotorAlphaBlend);
        slot.shadow->SetVisible(visible);
        slot.over->SetTextureName(slot.element->GetOverImage());
        slot.over->SetAlphaMode(kRotorAdditiveBlend);
        slot.over->SetVisible(slot.over_ != 0 && visible);
        slot.over->SetColor(tint * slot.element->GetOverColor());
        m_Slots.push_back(std::move(slot));
    }
    return true;
}

float CRotor::GetRingDistance(int32_t slot) const {
    return RingDistance(static_cast<size_t>(slot), m_CurrentPosition, m_Slots.size());
}

std::shared_ptr<CRotorElement> CRotor::GetCurrentElement() const {
    const float index = std::trunc(m_CurrentPosition);
    if (!(index >= 0.0f) || index >= static_cast<float>(m_Slots.size())) return nullptr;
    return m_Slots[static_cast<size_t>(index)].element;
}

void CRotor::SetCurrentPosition(float position) {
    // Without slots there is nothing to wrap by (adding 0 would never end);
    // a position that is not a number would never wrap either.
    const float n = static_cast<float>(m_Slots.size());
    if (n > 0.0f && std::isfinite(position)) {
        position = std::fmod(position, n);
        if (position < 0.0f) position += n;
        if (position >= n) position -= n;
    }
    if (std::isfinite(position)) m_CurrentPosition = position;
    UpdateLayout();
}

void CRotor::UpdateLayout() {
    const int32_t n = SlotCount();
    for (int32_t i = 0; i < n; ++i) {
        SRotorSlot& slot = m_Slots[static_cast<size_t>(i)];
        const float g = GetRingDistance(i);
        slot.relativePosition = g;
        slot.drawOrder = RingDrawOrder(g, n);
        PlaceElement(g, slot);
    }
    ApplySortOrders();
}

void CRotor::PlaceElement(float distance, SRotorSlot& slot) {
    if (m_Keyframes.empty()) return;
    const SRingStop stop = FindRingStop(distance, m_Keyframes.size());
    ApplyElementState(m_Keyframes[stop.from], m_Keyframes[stop.to], stop.factor, RingSide(distance), slot);
}

void CRotor::ApplyElementState(const SRingKeyframe& a, const SRingKeyframe& b, float t, float side, SRotorSlot& slot) {
    const SRingKeyframe k = MixRingKeyframes(a, b, t);
    const float x = k.x * side + GetWidth() / 2.0f;
    const float y = k.y + GetHeight() / 2.0f;
    const matrix4 base = Matrix4::MakeTranslation(-0.5f, -0.5f, 0.0f) * RotorRotateY(k.angle * side) *
                         Matrix4::MakeTranslation(0.0f, 0.0f, 1.0f) * Matrix4::MakeScale(k.scale, k.scale, 1.0f) *
                         RotorProjection();
    const color rotor = GetColorAbsolute();
    color card = rotor;
    card.a = rotor.a * k.opacity;
    RotorSetImage(slot.card.get(), card, base, m_ElementImageSize, 1.0f, x, y);
    RotorSetImage(slot.shadow.get(), color{1, 1, 1, k.shadowOpacity * k.opacity}, base, m_ElementShadowSize, 1.0f, x,
                  y);
    RotorSetImage(slot.glow.get(), color{1, 1, 1, k.glowOpacity}, base, m_ElementGlowSize, 0.0f, x, y);
    if (slot.over) {
        const color tint = slot.element ? slot.element->GetOverColor() : color{};
        const color over{rotor.r * tint.r, rotor.g * tint.g, rotor.b * tint.b,
                         rotor.a * k.opacity * tint.a * k.overOpacity};
        RotorSetImage(slot.over.get(), over, base, m_OverImageSize, 1.0f, x, y);
    }
    const matrix4 active = base * Matrix4::MakeScale(m_ElementActiveSize.x, m_ElementActiveSize.y, 1.0f) *
                           Matrix4::MakeTranslation(x, y, 0.0f);
    const vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) slot.quad[i] = ProjectRingPoint(active, corners[i].x, corners[i].y);
}

void CRotor::RefreshGfx(bool force) {
    CWidget::RefreshGfx(force);
    // The rotor's place in the draw sequence is where the base put its first
    // picture; the cards spread out from there by their draw orders.
    const std::vector<std::shared_ptr<IGfxObject2D>>& gfx = GetGfx();
    if (!gfx.empty() && gfx.front()) m_SortBase = gfx.front()->GetOrder();
    ApplySortOrders();
}

void CRotor::ApplySortOrders() {
    for (const SRotorSlot& slot : m_Slots) {
        const int64_t base = static_cast<int64_t>(m_SortBase) + 3 * static_cast<int64_t>(slot.drawOrder);
        const std::shared_ptr<IGfxImage2D> images[4] = {slot.glow, slot.card, slot.shadow, slot.over};
        for (int k = 0; k < 4; ++k)
            if (images[k]) images[k]->SetOrder(static_cast<uint32_t>(std::max<int64_t>(0, base + k)));
    }
}

void CRotor::UpdateGfxColor() {
    CWidget::UpdateGfxColor();
    UpdateLayout();
    if (m_Switching && m_SwitchMode == kSwitchStarting) ApplyStartingAnimation(m_StartingProgress);
}

}  // namespace zk
