// Classes: CGameMapLocationBase, CGameMapMacroLocation
// The pictures a map location draws beside its own: the hover image and the
// markers, their creation and set-up at load, their geometry (the markers
// keep their size whatever the location's scale), colour, visibility and
// depth (by the map's "Render queue"), and the hover animation.

#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>

namespace zk {
namespace {

const color kOverlayWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kOverlayCreationSize = 100.0f;

matrix4 OverlayTranslation(const vec2& offset) { return Matrix4::MakeTranslation(offset.x, offset.y, 0.0f); }

// The renderer of the running pre-render walk, else the engine root's.
std::shared_ptr<IGfxRenderer> OverlayRenderer(const CHierarchyObject& object, IGfxRenderer*& renderer) {
    renderer = CPreRenderWalk::Current();
    if (renderer) return nullptr;
    IMorl* root = object.GetCore();
    std::shared_ptr<IGfxRenderer> held = root ? root->GetRenderer() : nullptr;
    renderer = held.get();
    return held;
}

// Marker set-up at load: centre position, texture, size, a plain
// translation (the geometry update centres it) and the looped animation.
void SetUpOverlayMarker(IGfxImage2D& marker, const vec2& position, const std::string& texture, const vec2& size,
                        bool visible) {
    marker.SetTextureName(texture);
    marker.SetSize(size.x, size.y);
    marker.SetTransform(OverlayTranslation(position));
    marker.SetVisible(visible);
    marker.PlayAnimation(true);
}

void ShowOverlayIf(const std::shared_ptr<IGfxImage2D>& image, bool visible) {
    if (image) image->SetVisible(visible);
}

}  // namespace

// --- Creation and set-up -----------------------------------------------------

std::shared_ptr<IGfxImage2D> CGameMapLocationBase::CreateOverlay(bool visible) {
    std::shared_ptr<IGfxImage2D> image = AddImage2D();
    if (!image) return image;
    image->SetTextureName("");
    image->SetAlphaMode(kAlphaBlended);
    image->SetColor(kOverlayWhite);
    image->SetSize(kOverlayCreationSize, kOverlayCreationSize);
    image->SetVisible(visible);
    return image;
}

void CGameMapLocationBase::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    if (!loading) SetPivotInCenter(true);
    m_CurrentMarker = CreateOverlay(m_Current);
    m_ActionMarker = CreateOverlay(m_ActionAvailable);
    // The hover image starts with the action-available flag.
    m_HoverImage = CreateOverlay(m_ActionAvailable);
    m_LockedMarker = CreateOverlay(m_Blocked);
}

void CGameMapLocationBase::SetUpOverlays() {
    std::shared_ptr<CGameMap> map = m_Map.lock();
    if (!map) return;
    const bool visible = IsVisible();
    m_CurrentMarkerPosition = map->m_YouAreHereOffset + m_YouAreHereOffset;
    if (m_CurrentMarker)
        SetUpOverlayMarker(*m_CurrentMarker, m_CurrentMarkerPosition, map->m_YouAreHereTexture, map->m_YouAreHereSize,
                           m_Current && visible);
    m_ActionMarkerPosition = map->m_ActionAvailableOffset + m_ActionAvailableOffset;
    if (m_ActionMarker)
        SetUpOverlayMarker(*m_ActionMarker, m_ActionMarkerPosition, map->m_ActionAvailableTexture,
                           map->m_ActionAvailableSize, m_ActionAvailable && visible);
    m_LockedMarkerPosition = map->m_LocationLockedOffset + m_LocationLockedOffset;
    if (m_LockedMarker)
        SetUpOverlayMarker(*m_LockedMarker, m_LockedMarkerPosition, map->m_LocationLockedTexture,
                           map->m_LocationLockedSize, m_Blocked && visible);
    if (m_HoverImage) {
        m_HoverImage->SetTextureName(m_OverTexture);
        m_HoverImage->SetSize(GetWidth(), GetHeight());
        m_HoverImage->SetColor(kOverlayWhite);
        m_HoverImage->SetVisible(visible);
        m_HoverImage->SetAlphaMode(m_AdditiveOver ? kAlphaAdditive : kAlphaBlended);
        m_HoverImage->PlayAnimation(true);
    }
    // The geometry may have been brought up to date before the set-up: the
    // markers are centred now rather than at the next change.
    PlaceMarkers();
    // The colour update keeps the hover image at the hover alpha; it may have
    // run before the set-up made the image white.
    UpdateGfxColor();
}

// --- Visibility --------------------------------------------------------------

bool CGameMapLocationBase::HasCollapsedScale() {
    const vec2& scale = GetScale();
    return scale.x == 0.0f || scale.y == 0.0f;
}

void CGameMapLocationBase::RefreshOverlayVisibility() {
    const bool visible = IsVisible();
    // A marker cannot keep its size on a location scaled to nothing.
    const bool markers = visible && !HasCollapsedScale();
    ShowOverlayIf(m_CurrentMarker, m_Current && markers);
    ShowOverlayIf(m_ActionMarker, m_ActionAvailable && markers);
    ShowOverlayIf(m_HoverImage, visible);
    ShowOverlayIf(m_LockedMarker, m_Blocked && markers);
}

void CGameMapLocationBase::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    RefreshOverlayVisibility();
}

// --- Geometry and colour -----------------------------------------------------

bool CGameMapLocationBase::PlaceMarker(const std::shared_ptr<IGfxImage2D>& marker, const vec2& position) {
    if (!marker) return false;
    if (HasCollapsedScale()) {
        marker->SetVisible(false);
        return false;
    }
    const vec2& scale = GetScale();
    const vec2 corner{position.x - marker->GetWidth() * 0.5f, position.y - marker->GetHeight() * 0.5f};
    marker->SetTransform(OverlayTranslation(corner) * Matrix4::MakeScale(1.0f / scale.x, 1.0f / scale.y, 1.0f) *
                         OverlayTranslation(GetPivot()));
    return true;
}

void CGameMapLocationBase::PlaceMarkers() {
    PlaceMarker(m_CurrentMarker, m_CurrentMarkerPosition);
    PlaceMarker(m_ActionMarker, m_ActionMarkerPosition);
    PlaceMarker(m_LockedMarker, m_LockedMarkerPosition);
    const bool collapsed = HasCollapsedScale();
    if (collapsed == m_MarkersCollapsed) return;
    // Back from a scale of 0: the markers follow their flags again.
    m_MarkersCollapsed = collapsed;
    if (!collapsed) RefreshOverlayVisibility();
}

void CGameMapLocationBase::UpdateGfxGeometry() {
    CPanel::UpdateGfxGeometry();
    PlaceMarkers();
}

void CGameMapLocationBase::UpdateGfxColor() {
    CPanel::UpdateGfxColor();
    if (!m_HoverImage) return;
    color tint = GetColorAbsolute();
    tint.a *= m_HoverAlpha;
    m_HoverImage->SetColor(tint);
}

// --- The hover animation -----------------------------------------------------

void CGameMapLocationBase::Update(float timeStep) {
    CPanel::Update(timeStep);
    UpdateHover(timeStep);
}

void CGameMapLocationBase::UpdateHover(float timeStep) {
    if (m_HoverSpeed == 0.0f) return;
    std::shared_ptr<CGameMap> map = m_Map.lock();
    if (!map) return;
    m_HoverAlpha += m_HoverSpeed * timeStep;
    if (m_HoverSpeed > 0.0f && m_HoverAlpha >= 1.0f) {
        m_HoverAlpha = 1.0f;
        m_HoverSpeed = 0.0f;
    } else if (m_HoverSpeed < 0.0f && m_HoverAlpha <= 0.0f) {
        m_HoverAlpha = 0.0f;
        m_HoverSpeed = 0.0f;
    }
    const vec2& end = map->m_MouseOverEndScale;
    const float fx = 1.0f + (end.x - 1.0f) * m_HoverAlpha;
    const float fy = 1.0f + (end.y - 1.0f) * m_HoverAlpha;
    // The location grows about its centre.
    const vec2 half{GetWidth() * 0.5f, GetHeight() * 0.5f};
    const matrix4 growth =
        OverlayTranslation(vec2{-half.x, -half.y}) * Matrix4::MakeScale(fx, fy, 1.0f) * OverlayTranslation(half);
    if (m_HoverImage) {
        m_HoverImage->SetTransform(growth);
        m_HoverImage->SetColor(color{1.0f, 1.0f, 1.0f, m_HoverAlpha});
    }
    if (const std::shared_ptr<IGfxImage2D>& picture = GetImage()) picture->SetTransform(growth);
}

// --- Draw order --------------------------------------------------------------

int32_t CGameMapLocationBase::OrderOverlay(const std::shared_ptr<IGfxImage2D>& image, const CGameMap& map,
                                           int32_t base) {
    if (!image) return -1;
    const int32_t index = map.GetRenderQueueIndex(image->GetTextureName());
    if (index < 0) {
        // Only the visibility updates show it again.
        image->SetVisible(false);
        return -1;
    }
    image->SetOrder(static_cast<uint32_t>(base + index));
    return index;
}

void CGameMapLocationBase::PreRender() {
    CPanel::PreRender();
    IGfxRenderer* renderer = nullptr;
    const std::shared_ptr<IGfxRenderer> held = OverlayRenderer(*this, renderer);
    std::shared_ptr<CGameMap> map = m_Map.lock();
    if (!renderer || !map) return;
    // The picture takes the counter's number; the overlays lie above it by
    // their place in the queue. Equal numbers draw in no defined order, so
    // the first place in the queue starts one above the picture.
    const int32_t base = renderer->NextOrderNumber();
    if (const std::shared_ptr<IGfxImage2D>& picture = GetImage()) picture->SetOrder(static_cast<uint32_t>(base));
    const int32_t overlays = base + 1;
    int32_t highest = -1;
    for (const std::shared_ptr<IGfxImage2D>* image :
         {&m_HoverImage, &m_CurrentMarker, &m_ActionMarker, &m_LockedMarker})
        highest = std::max(highest, OrderOverlay(*image, *map, overlays));
    // What is pre-rendered next lies above the highest place used.
    if (highest >= 0) renderer->SetOrderNumber(overlays + highest + 1);
    // Whoever showed a marker meanwhile, it cannot be drawn at its size on a
    // location scaled to nothing.
    if (HasCollapsedScale())
        for (IGfxImage2D* marker : {m_CurrentMarker.get(), m_ActionMarker.get(), m_LockedMarker.get()})
            if (marker) marker->SetVisible(false);
}

// --- Macro-locations ---------------------------------------------------------

void CGameMapMacroLocation::OnCreate(bool loading) {
    CGameMapLocationBase::OnCreate(loading);
    m_SubLocationMarker = CreateOverlay(m_SubLocationAvailableVisible);
}

void CGameMapMacroLocation::SetUpSubLocationMarker() {
    std::shared_ptr<CGameMap> map = m_Map.lock();
    if (!map) return;
    m_SubLocationMarkerPosition = map->m_SubLocationAvailableOffset + m_SubLocationAvailableOffset;
    if (!m_SubLocationMarker) return;
    SetUpOverlayMarker(*m_SubLocationMarker, m_SubLocationMarkerPosition, map->m_SubLocationAvailableTexture,
                       map->m_SubLocationAvailableSize, m_SubLocationAvailableVisible && IsVisible());
    PlaceMarker(m_SubLocationMarker, m_SubLocationMarkerPosition);
}

void CGameMapMacroLocation::RefreshSubLocationMarker() {
    ShowOverlayIf(m_SubLocationMarker,
                  m_SubLocationAvailableVisible && IsVisible() && m_Visited && !HasCollapsedScale());
}

void CGameMapMacroLocation::OnVisibilityChange() {
    CGameMapLocationBase::OnVisibilityChange();
    RefreshSubLocationMarker();
}

void CGameMapMacroLocation::UpdateGfxGeometry() {
    const bool wasCollapsed = m_MarkersCollapsed;
    CGameMapLocationBase::UpdateGfxGeometry();
    PlaceMarker(m_SubLocationMarker, m_SubLocationMarkerPosition);
    if (wasCollapsed && !m_MarkersCollapsed) RefreshSubLocationMarker();
}

void CGameMapMacroLocation::PreRender() {
    CGameMapLocationBase::PreRender();
    IGfxRenderer* renderer = nullptr;
    const std::shared_ptr<IGfxRenderer> held = OverlayRenderer(*this, renderer);
    if (!renderer || m_Map.expired() || !m_SubLocationMarker) return;
    if (HasCollapsedScale()) m_SubLocationMarker->SetVisible(false);
    // The counter as the location left it, above its other pictures; taken,
    // so that what is drawn next lies above the marker.
    m_SubLocationMarker->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

}  // namespace zk
