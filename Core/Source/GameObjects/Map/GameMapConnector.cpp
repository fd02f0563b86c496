// The map connector: its declaration, its ends and their passability, the
// available-location marker (created, textured from the map at load, shown
// while the link leads from an explored location to a reachable new one,
// centred on its offset) and the red line the tools draw between its ends.

#include "Core/Source/GameObjects/Map/GameMapConnector.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapConnector, CPanel, 0)

CGameMapConnector::CGameMapConnector() = default;
CGameMapConnector::~CGameMapConnector() = default;

bool CGameMapConnector::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameMapConnector;
    FieldTable<C> fields(type);
    fields.Field("Start Location", &C::m_StartLocation);
    fields.Field("End Location", &C::m_EndLocation);
    fields.Field("One Way Connection", &C::m_OneWayConnection);
    fields.Field("Show Available Location", &C::m_ShowAvailableLocation);
    fields.Field("Location Available Offset", &C::m_LocationAvailableOffset);
    // Kept with the saved game: a loaded save keeps the connector's
    // visibility instead of hiding it again.
    fields.Field("First Load", &C::m_FirstLoad, kFieldFlag1);
    return true;
}

namespace {

const color kMarkerWhite{1.0f, 1.0f, 1.0f, 1.0f};
const color kToolLineRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kMarkerCreationSize = 100.0f;

bool IsOpenEnd(const std::shared_ptr<CGameMapLocation>& location) {
    return location && location->m_Revealed && !location->IsLocked();
}

// The link leads from a visited location to one that can be reached but
// has not been visited yet.
bool LinkLeadsToNewPlace(const CGameMapLocation& from, const CGameMapLocation& to) {
    return from.m_Visited && !to.m_Visited && to.m_Reachable;
}

}  // namespace

// --- Ends and passability ------------------------------------------------------

std::shared_ptr<CGameMapLocation> CGameMapConnector::GetStartLocation() const { return m_StartLocation.lock(); }

std::shared_ptr<CGameMapLocation> CGameMapConnector::GetEndLocation() const { return m_EndLocation.lock(); }

bool CGameMapConnector::CanTravelForward() const {
    return !IsLocked() && IsOpenEnd(GetStartLocation()) && IsOpenEnd(GetEndLocation());
}

bool CGameMapConnector::CanTravelBackward() const { return !m_OneWayConnection && CanTravelForward(); }

// --- The available-location marker ---------------------------------------------

void CGameMapConnector::RefreshMarkerVisibility() {
    if (m_Marker) m_Marker->SetVisible(m_ShowAvailableLocation && m_Available && IsVisible());
}

void CGameMapConnector::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    m_Marker = AddImage2D();
    if (!m_Marker) return;
    // The drawable's defaults (normal blending) hold.
    m_Marker->SetTextureName("");
    m_Marker->SetColor(kMarkerWhite);
    m_Marker->SetSize(kMarkerCreationSize, kMarkerCreationSize);
    RefreshMarkerVisibility();
}

void CGameMapConnector::OnLoad() {
    CPanel::OnLoad();
    // The tools draw only the line; nothing of the game is set up.
    if (IsInToolHierarchy()) return;
    CHierarchyObject* above = CHierarchyObject::From(FindAncestor(CGameMap::GetStaticTypeInfo()));
    std::shared_ptr<CGameMap> map = above ? rtti_pointer_cast<CGameMap>(above->GetSelf()) : nullptr;
    m_Map = map;
    if (m_FirstLoad) {
        // A new connector starts hidden in the game; afterwards it stays as
        // the map leaves it.
        SetVisible(false);
        m_FirstLoad = false;
    }
    if (!m_Marker || !map) return;
    m_MarkerPosition = m_LocationAvailableOffset;
    m_Marker->SetTextureName(map->m_SubLocationAvailableTexture);
    m_Marker->SetSize(map->m_SubLocationAvailableSize.x, map->m_SubLocationAvailableSize.y);
    m_Marker->SetTransform(Matrix4::MakeTranslation(m_MarkerPosition.x, m_MarkerPosition.y, 0.0f));
    RefreshMarkerVisibility();
    // Loaded now, so that the placement knows the texture's size.
    if (!m_Marker->IsLoaded()) m_Marker->LoadResources();
    UpdateGfxGeometry();
}

void CGameMapConnector::Update(float timeStep) {
    CPanel::Update(timeStep);
    // With the option off the last answer stays.
    if (!m_ShowAvailableLocation) return;
    m_Available = false;
    const std::shared_ptr<CGameMapLocation> start = GetStartLocation();
    const std::shared_ptr<CGameMapLocation> end = GetEndLocation();
    if (m_OneWayConnection)
        m_Available = end && !end->m_Visited && end->m_Reachable;
    else
        m_Available = start && end && (LinkLeadsToNewPlace(*start, *end) || LinkLeadsToNewPlace(*end, *start));
    RefreshMarkerVisibility();
}

void CGameMapConnector::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    RefreshMarkerVisibility();
}

void CGameMapConnector::UpdateGfxGeometry() {
    CPanel::UpdateGfxGeometry();
    if (!m_Marker) return;
    // Centred on the pivot plus the marker position.
    const vec2 corner{m_MarkerPosition.x - m_Marker->GetImageWidth() * 0.5f,
                      m_MarkerPosition.y - m_Marker->GetImageHeight() * 0.5f};
    const vec2& pivot = GetPivot();
    m_Marker->SetTransform(Matrix4::MakeTranslation(corner.x, corner.y, 0.0f) *
                           Matrix4::MakeTranslation(pivot.x, pivot.y, 0.0f));
}

// --- The tools' line -----------------------------------------------------------

void CGameMapConnector::PreRender() {
    CPanel::PreRender();
    if (!IsInToolHierarchy()) return;
    const std::shared_ptr<CGameMapLocation> start = GetStartLocation();
    const std::shared_ptr<CGameMapLocation> end = GetEndLocation();
    if (!start || !end) return;
    IGfxRenderer* renderer = CPreRenderWalk::Current();
    std::shared_ptr<IGfxRenderer> held;
    if (!renderer) {
        IMorl* root = GetCore();
        held = root ? root->GetRenderer() : nullptr;
        renderer = held.get();
    }
    if (renderer) renderer->DrawDebugLine(start->GetPositionAbsolute(), end->GetPositionAbsolute(), kToolLineRed);
}

}  // namespace zk
