// The tutorial arrow's geometry: the per-frame follow of its two ends, the
// layout between them (a short arrow of tail and head only, or a long one
// whose middle stretches), its mesh of eight vertices and three quads, and
// the hit test through the texture part under the point.

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Tutorials/TutorialArrow.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zk {

namespace {

// Mesh kind 1: indexed triangles (a quad is two).
constexpr int kTaMeshTriangles = 1;

// What the layout reads: the texture cut (S, E, P), the free gaps at both
// ends (Na, Nt) and the waver's width output.
struct STaCut {
    float start = 0.0f;
    float end = 0.0f;
    float pivot = -1.0f;
    float anchorGap = 0.0f;
    float targetGap = 0.0f;
    float waverWidth = 0.0f;
};

// Where the arrow goes: its global position (the pivot's), the middle's
// length M and the pivot's x.
struct STaPlacement {
    vec2 position;
    float middle = 0.0f;
    float pivotX = 0.0f;
};

// Tail and head only, with the waver's width as the middle. Without a
// length the arrow stands centred between its ends.
STaPlacement TaShortPlacement(const vec2& anchor, const vec2& target, float length, const STaCut& cut, float fixed) {
    STaPlacement placed;
    placed.middle = cut.waverWidth;
    vec2 direction = target - anchor;
    const float distance = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (distance > 0.0f) direction = direction * (1.0f / distance);
    const vec2 from = anchor + direction * cut.anchorGap;
    const vec2 to = target - direction * cut.targetGap;
    if (cut.pivot > 0.0f && length != 0.0f)
        placed.position = from + (to - from) * cut.pivot;
    else
        placed.position = (from + to) * 0.5f;
    placed.pivotX = cut.pivot * fixed;
    return placed;
}

// The middle bridges the distance left between the gaps. On the middle the
// pivot counts back from its far end ("Pivot UV" at "Start UV" stands where
// the head begins). The position follows the pivot, so the arrow still spans
// its ends wherever the pivot sits; only the centre of the waver's scale and
// rotation moves.
STaPlacement TaLongPlacement(const vec2& anchor, const vec2& target, float length, const STaCut& cut, float fixed) {
    STaPlacement placed;
    const float middle = length - (cut.anchorGap + fixed + cut.targetGap) + cut.waverWidth;
    placed.middle = middle;
    const float s = cut.start;
    const float e = cut.end;
    const float p = cut.pivot;
    if (p < s) {
        placed.pivotX = p * fixed;
    } else {
        const float m = e > p && e - s > 0.0f ? (e - p) / (e - s) * middle : middle;
        const float h = p > e ? (p - e) * fixed : 0.0f;
        placed.pivotX = s * fixed + m + h;
    }
    const float span = length - cut.anchorGap - cut.targetGap;
    const float width = middle + fixed;
    float along = cut.anchorGap + span * 0.5f;
    if (p > 0.0f) along = width != 0.0f ? cut.anchorGap + placed.pivotX / width * span : cut.anchorGap;
    placed.position = anchor + (target - anchor) * (along / length);
    return placed;
}

}  // namespace

std::shared_ptr<CHierarchyObject2D> CTutorialArrow::PlacedEnd(const std::shared_ptr<CWidget>& end) {
    if (std::shared_ptr<CItem> item = rtti_pointer_cast<CItem>(end))
        if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot()) return slot;
    return end;
}

void CTutorialArrow::Update(float timeStep) {
    CWidget::Update(timeStep);
    std::shared_ptr<CWidget> anchor = m_Anchor.lock();
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!anchor || !target || m_Texture.empty()) return;
    UpdateFader(timeStep);
    const bool changed = UpdateWaver(timeStep);
    const vec2 anchorPosition = PlacedEnd(anchor)->GetPositionAbsolute();
    const vec2 targetPosition = PlacedEnd(target)->GetPositionAbsolute();
    if (anchorPosition == m_AnchorPosition && targetPosition == m_TargetPosition && !changed) return;
    m_AnchorPosition = anchorPosition;
    m_TargetPosition = targetPosition;
    Rebuild();
}

void CTutorialArrow::ReadTextureSize(float& width, float& height) {
    int32_t w = 0;
    int32_t h = 0;
    IMorl* root = GetCore();
    if (!root) root = GetEngineRoot();
    // An unknown texture has no size: the arrow is then its waver's width.
    if (!root || !root->GetTextureSize(m_Texture, w, h)) w = h = 0;
    width = static_cast<float>(w);
    height = static_cast<float>(h);
}

void CTutorialArrow::ReleaseDrawable() {
    if (!m_Drawable) return;
    RemoveImage2D(m_Drawable);
    m_Drawable.reset();
}

void CTutorialArrow::PrepareDrawable() {
    if (!m_Drawable) m_Drawable = CreateCustom2D();
    if (!m_Drawable) return;  // no renderer
    m_Drawable->SetTextureName(m_Texture);
    m_Drawable->SetColor(GetColorAbsolute());
    m_Drawable->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
    m_Drawable->SetVisible(IsVisible());
    // A fresh drawable starts its first mesh; an existing one drops the old
    // mesh and keeps its buffers for the new one.
    m_Drawable->Begin(kTaMeshTriangles);
}

void CTutorialArrow::Rebuild() {
    // Raised first: the pivot's own change report must not start an editor
    // rebuild inside this one.
    m_Rebuilding = true;
    if (m_PivotUV < 0.0f) SetPivotInCenter(true);
    if (!m_Anchor.lock() || !m_Target.lock() || m_Texture.empty()) {
        ReleaseDrawable();
        m_Rebuilding = false;
        return;
    }
    PrepareDrawable();
    float tw = 0.0f;
    float th = 0.0f;
    ReadTextureSize(tw, th);
    float middle = 0.0f;
    PlaceArrow(tw, th, middle);
    BuildMesh(tw, th, middle + (1.0f - m_EndUV + m_StartUV) * tw);
    m_Rebuilding = false;
}

void CTutorialArrow::PlaceArrow(float tw, float th, float& middle) {
    const vec2 savedScale = GetScale();
    SetScale(vec2{1.0f, 1.0f});
    const vec2 local = GlobalToLocalVector(m_TargetPosition - m_AnchorPosition);
    const float length = std::sqrt(local.x * local.x + local.y * local.y);
    STaCut cut;
    cut.start = m_StartUV;
    cut.end = m_EndUV;
    cut.pivot = m_PivotUV;
    cut.anchorGap = m_AnchorOffset;
    cut.targetGap = m_TargetOffset;
    cut.waverWidth = m_WaverOutputs.width;
    const float fixed = (1.0f - m_EndUV + m_StartUV) * tw;
    // Without a length the long layout has nothing to divide by.
    const bool isShort = length == 0.0f || cut.anchorGap + fixed + cut.targetGap > length;
    const STaPlacement placed = isShort ? TaShortPlacement(m_AnchorPosition, m_TargetPosition, length, cut, fixed)
                                        : TaLongPlacement(m_AnchorPosition, m_TargetPosition, length, cut, fixed);
    middle = placed.middle;
    const vec2 difference = m_TargetPosition - m_AnchorPosition;
    const float rotation = std::atan2(difference.y, difference.x) + m_WaverOutputs.rotation;
    SetScale(savedScale);
    if (m_PivotUV > 0.0f) SetPivot(vec2{placed.pivotX, th * 0.5f});
    // The size first: with the pivot in the centre a new size moves the
    // pivot, and the placement below must be the last word.
    SetWidth(placed.middle + fixed);
    SetHeight(th);
    SetPositionAbsolute(placed.position);
    SetRotationAbsolute(rotation);
    SetScale(vec2{m_OriginalScale.x + m_WaverOutputs.scaleX, m_OriginalScale.y + m_WaverOutputs.scaleY});
}

void CTutorialArrow::BuildMesh(float tw, float th, float width) {
    if (!m_Drawable) return;
    IGfxCustom2D& mesh = *m_Drawable;
    const float x0 = m_WaverOutputs.x;
    const float y0 = m_WaverOutputs.y;
    const float s = m_StartUV;
    const float e = m_EndUV;
    const float tail = x0 + s * tw;
    const float head = x0 + width - (1.0f - e) * tw;
    const float right = x0 + width;
    const float bottom = y0 + th;
    const float corners[8][4] = {
        {x0, y0, 0.0f, 0.0f}, {tail, y0, s, 0.0f},     {tail, bottom, s, 1.0f},     {x0, bottom, 0.0f, 1.0f},
        {head, y0, e, 0.0f},  {right, y0, 1.0f, 0.0f}, {right, bottom, 1.0f, 1.0f}, {head, bottom, e, 1.0f},
    };
    for (const auto& corner : corners) {
        mesh.AddVertex(corner[0], corner[1]);
        mesh.AddUV(corner[2], corner[3]);
    }
    mesh.AddQuad(0, 1, 2, 3);  // the tail
    mesh.AddQuad(1, 4, 7, 2);  // the stretched middle
    mesh.AddQuad(4, 5, 6, 7);  // the head
    mesh.End();
}

bool CTutorialArrow::HitTest(const vec2& point) {
    if (!GetHitmap() && !GetHitmapFile().empty()) LoadHitmap();
    const std::shared_ptr<CHitMap>& hitmap = GetHitmap();
    if (!hitmap || m_Texture.empty()) return false;
    const vec2 local = GlobalToLocal(point, true);
    const float width = GetWidth();
    const float height = GetHeight();
    if (!(local.x >= 0.0f && local.x <= width && local.y >= 0.0f && local.y <= height)) return false;
    float tw = 0.0f;
    float th = 0.0f;
    ReadTextureSize(tw, th);
    const float tail = m_StartUV * tw;
    const float head = (1.0f - m_EndUV) * tw;
    float u = 0.0f;
    if (local.x <= tail)
        u = local.x / std::max(tail, 1.0f) * m_StartUV;
    else if (width - local.x <= head)
        u = m_EndUV + (local.x - (width - head)) / std::max(head, 1.0f) * (1.0f - m_EndUV);
    else
        u = m_StartUV + (local.x - tail) / std::max(width - tail - head, 1.0f) * (m_EndUV - m_StartUV);
    const float v = local.y / std::max(height, 1.0f);
    return hitmap->TestPoint(u, v);
}

}  // namespace zk
