// The macro-location: its declaration, its state as the union of its
// connected locations' states, the hover texture, context text and cursor
// that state picks, and the click that acts on its main location.

#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapMacroLocation, CGameMapLocationBase, 0)

CGameMapMacroLocation::CGameMapMacroLocation() = default;
CGameMapMacroLocation::~CGameMapMacroLocation() = default;

bool CGameMapMacroLocation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameMapMacroLocation;
    FieldTable<C> fields(type);
    fields.Field("Over Normal Texture", &C::m_OverNormalTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Grey Texture", &C::m_OverGreyTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Available Texture", &C::m_OverAvailableTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Locked Texture", &C::m_OverLockedTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Sub-Location Available Offset", &C::m_SubLocationAvailableOffset);
    fields.Field("Main Location", &C::m_MainLocation);
    fields.Field("Locked Context String", &C::m_LockedContextString, kFieldDisplayedText);
    fields.Field("SubLocation Available Visible", &C::m_SubLocationAvailableVisible, kFieldFlag1);
    fields.Field("Connected Locations", &C::m_ConnectedLocations, kFieldFlag1);
    return true;
}

// --- Loading ---

void CGameMapMacroLocation::OnLoad() {
    CGameMapLocationBase::OnLoad();
    if (GetMap()) SetUpSubLocationMarker();
}

void CGameMapMacroLocation::InitLocationTextures() {
    CGameMapLocationBase::InitLocationTextures();
    RefreshAppearance();
}

void CGameMapMacroLocation::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameMapLocationBase::GatherFontTexts(out);
    std::string font;
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->GetCursorContextFontName(font);
    out.emplace_back(font, m_LockedContextString);
}

void CGameMapMacroLocation::GatherMapTextures(std::vector<std::string>& names) {
    names.push_back(m_OverTexture);
    names.push_back(m_OverNormalTexture);
    names.push_back(m_OverGreyTexture);
    names.push_back(m_OverAvailableTexture);
    names.push_back(m_OverLockedTexture);
}

// --- Connected locations ---

void CGameMapMacroLocation::AddConnectedLocation(const std::shared_ptr<CGameMapLocation>& location) {
    if (!location) return;
    for (const reference_ptr<CGameMapLocation>& entry : m_ConnectedLocations)
        if (entry.lock() == location) return;
    m_ConnectedLocations.emplace_back(location);
}

std::shared_ptr<CGameMapLocation> CGameMapMacroLocation::GetMainLocation() const { return m_MainLocation.lock(); }

void CGameMapMacroLocation::RefreshAppearance() {
    const std::array<bool, 8> before = {m_Revealed, m_Reachable,       m_Visited, m_Locked,
                                        m_Current,  m_ActionAvailable, m_Blocked, m_SubAvailable};
    m_Revealed = m_Reachable = m_Visited = false;
    m_Current = m_ActionAvailable = m_Blocked = m_SubAvailable = false;
    m_Locked = true;
    for (const reference_ptr<CGameMapLocation>& entry : m_ConnectedLocations) {
        std::shared_ptr<CGameMapLocation> location = entry.lock();
        if (!location) continue;
        const bool reachable = location->m_Reachable;
        const bool visited = location->m_Visited;
        const bool locked = location->IsLocked();
        m_Revealed |= reachable;
        m_Reachable |= reachable;
        m_Visited |= visited;
        m_Locked &= locked;
        m_Current |= location->IsCurrent();
        m_ActionAvailable |= location->GetShownHintAnswer() && reachable && visited;
        m_Blocked |= visited && (locked || !reachable);
        m_SubAvailable |= reachable && !visited;
    }
    const bool open = m_Revealed && !m_Locked && m_Visited;
    m_Current &= open;
    m_ActionAvailable &= open;
    m_SubLocationAvailableVisible = m_SubAvailable && m_Revealed && m_Visited;
    m_ActionAvailable &= ShowsAvailableActions();
    // The macro-location's picture stays on the map whatever its state: it
    // is shown at once rather than hidden and shown again, so that its
    // markers are redrawn only for a change of state.
    SetVisible(true);
    RefreshStateTexture();
    const std::array<bool, 8> after = {m_Revealed, m_Reachable,       m_Visited, m_Locked,
                                       m_Current,  m_ActionAvailable, m_Blocked, m_SubAvailable};
    if (after != before) OnVisibilityChange();
}

// --- What the state picks ---

std::string CGameMapMacroLocation::GetOverTexture() {
    if (m_Visited) return m_Reachable && !m_Locked ? m_OverNormalTexture : m_OverLockedTexture;
    if (m_Locked) return m_OverLockedTexture;
    return m_Reachable ? m_OverAvailableTexture : m_OverGreyTexture;
}

std::string CGameMapMacroLocation::GetContextString() { return m_Reachable ? m_ContextString : m_LockedContextString; }

int32_t CGameMapMacroLocation::GetCursorType(const std::shared_ptr<CGameMap>& map) {
    if (!map) return 0;
    if (!m_Reachable) return map->m_LockedMacroLocationCursorType;
    return m_Visited ? map->m_MapCursorType : 0;
}

// --- Clicks and hover ---

void CGameMapMacroLocation::ActivateLocation() {
    if (!m_Reachable || !m_Visited) return;
    if (std::shared_ptr<CGameMap> map = GetMap())
        map->MacroLocationClicked(rtti_pointer_cast<CGameMapMacroLocation>(GetSelf()));
}

void CGameMapMacroLocation::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameMapLocationBase::MouseEnter(previous, position);
    if (GetMap()) HoverIn(false, false);
}

void CGameMapMacroLocation::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameMapLocationBase::MouseLeave(next, position);
    if (GetMap()) HoverOut();
}

}  // namespace zk
