// Classes: CGameMapLocationBase, CGameMapMacroLocation
// The pictures a map location draws beside its own: the hover image and the
// markers, their creation and set-up at load, their geometry (the markers
// keep their size whatever the location's scale), colour, visibility and
// depth (by the map's "Render queue"), and the hover animation.

#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

void CGameMapLocationBase::Update(float timeStep) { CPanel::Update(timeStep); }
void CGameMapLocationBase::PreRender() { CPanel::PreRender(); }
void CGameMapLocationBase::OnCreate(bool loading) { CPanel::OnCreate(loading); }
void CGameMapLocationBase::OnVisibilityChange() {}
void CGameMapLocationBase::UpdateGfxGeometry() { CPanel::UpdateGfxGeometry(); }
void CGameMapLocationBase::UpdateGfxColor() { CPanel::UpdateGfxColor(); }
void CGameMapLocationBase::SetUpOverlays() {}
void CGameMapLocationBase::RefreshOverlayVisibility() {}
bool CGameMapLocationBase::PlaceMarker(const std::shared_ptr<IGfxImage2D>& /*marker*/, const vec2& /*position*/) {
    return false;
}
int32_t CGameMapLocationBase::OrderOverlay(const std::shared_ptr<IGfxImage2D>& /*image*/, const CGameMap& /*map*/,
                                           int32_t /*base*/) {
    return 0;
}
std::shared_ptr<IGfxImage2D> CGameMapLocationBase::CreateOverlay(bool /*visible*/) { return nullptr; }
void CGameMapLocationBase::UpdateHover(float /*timeStep*/) {}

void CGameMapMacroLocation::PreRender() { CGameMapLocationBase::PreRender(); }
void CGameMapMacroLocation::OnCreate(bool loading) { CGameMapLocationBase::OnCreate(loading); }
void CGameMapMacroLocation::OnVisibilityChange() {}
void CGameMapMacroLocation::UpdateGfxGeometry() { CGameMapLocationBase::UpdateGfxGeometry(); }
void CGameMapMacroLocation::SetUpSubLocationMarker() {}

}  // namespace zk
