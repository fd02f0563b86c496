// The map location: its declaration, the first entry that ties it to its
// location's hierarchy, the arrival in that location, reveals and hides, the
// neighbourhood its scene's switchers make, the hint answer and the
// action-available marker, and its click and hover rules.

#include "Core/Source/GameObjects/Map/GameMapLocation.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapLocation, CGameMapLocationBase, 0)

namespace {

constexpr const char* kLinkedWidgetsDescription = "Widgets will be shown after reveal that location.";
constexpr const char* kLinkedWidgetsHideDescription = "Widgets will be hidden after reveal that location.";

void ShowLinkedWidgets(const std::vector<reference_ptr<CWidget>>& widgets, bool visible) {
    for (const reference_ptr<CWidget>& entry : widgets)
        if (std::shared_ptr<CWidget> widget = entry.lock()) widget->SetVisible(visible);
}

const char* LocationConnectionResult(bool connected) { return connected ? "succedeed" : "failed"; }

// The hierarchy's root object, without making one.
std::shared_ptr<CHierarchyRoot> HierarchyRootOf(const CHierarchy& hierarchy) {
    CHierarchyObject* root = CHierarchyObject::From(hierarchy.GetExistingRoot());
    return root ? rtti_pointer_cast<CHierarchyRoot>(root->GetSelf()) : nullptr;
}

}  // namespace

CGameMapLocation::CGameMapLocation() noexcept { m_BoolFields |= kFirstEnterLocationBit; }
CGameMapLocation::~CGameMapLocation() = default;

bool CGameMapLocation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameMapLocation;
    FieldTable<C> fields(type);
    fields.Field("Location Reference", &C::m_LocationReference);
    fields.Field("Has Background", &C::m_HasBackground);
    fields.Field("Linked Widgets", &C::m_LinkedWidgets).Description(kLinkedWidgetsDescription);
    fields.Field("Linked Widgets (hide)", &C::m_LinkedWidgetsHide).Description(kLinkedWidgetsHideDescription);
    fields.Field("Macro-Location", &C::m_MacroLocation);
    fields.Field("Location Root", &C::m_LocationRoot, kFieldFlag1);
    fields.Bit("First enter location", &C::m_BoolFields, kFirstEnterLocationBit, kFieldFlag1);

    DeclareFunction(type, "OnEnterLocation", &C::OnEnterLocation);
    DeclareFunction(type, "OnLeaveLocation", &C::OnLeaveLocation);
    return true;
}

// --- References ---

std::shared_ptr<CHierarchyRoot> CGameMapLocation::GetLocationRoot() const { return m_LocationRoot.lock(); }

std::shared_ptr<CProject_Location> CGameMapLocation::GetLocationReference() const { return m_LocationReference.lock(); }

std::shared_ptr<CGameMapMacroLocation> CGameMapLocation::GetMacroLocation() const { return m_MacroLocation.lock(); }

std::string CGameMapLocation::LocationRootName() const {
    std::shared_ptr<CHierarchyRoot> root = GetLocationRoot();
    CHierarchy* hierarchy = root ? root->GetHierarchyRaw() : nullptr;
    return hierarchy ? hierarchy->GetName() : std::string("<unknown>");
}

// --- Loading and entering ---

void CGameMapLocation::OnLoad() {
    CGameMapLocationBase::OnLoad();
    if (std::shared_ptr<CGameMapMacroLocation> macro = GetMacroLocation())
        macro->AddConnectedLocation(rtti_pointer_cast<CGameMapLocation>(GetSelf()));
    GatherSwitchers();
}

void CGameMapLocation::InitLocationTextures() {
    CGameMapLocationBase::InitLocationTextures();
    RefreshAppearance();
}

void CGameMapLocation::EnterLocation() {
    CGameMapLocationBase::EnterLocation();
    // Until the location's hierarchy could be reached, every entry tries
    // again: a location that misses it once would otherwise never become
    // current for the rest of the game.
    if (IsFirstEnterLocation() && !ConnectToLocationHierarchy()) return;
    UpdateActionAvailable();
}

bool CGameMapLocation::ConnectToLocationHierarchy() {
    std::shared_ptr<CProject_Location> reference = GetLocationReference();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) project = GetCurrentProject();
    std::shared_ptr<CHierarchy> hierarchy =
        project && reference ? project->GetHierarchyForNode(reference.get()) : nullptr;
    if (!hierarchy) {
        LogError(__FILE__, __LINE__, "zk::CGameMapLocation::EnterLocation", 0, "Can't aquire hierarchy pointer");
        return false;
    }
    std::shared_ptr<CHierarchyRoot> root = HierarchyRootOf(*hierarchy);
    if (!root) {
        LogError(__FILE__, __LINE__, "zk::CGameMapLocation::EnterLocation", 0, "Can't aquire hierarchy root");
        return false;
    }
    m_BoolFields &= ~kFirstEnterLocationBit;
    m_LocationRoot = root;
    std::shared_ptr<CRttiClass> self = GetSelf();
    const bool enter = root->ConnectUniqueTriggerTo("OnEnterLocation", self, "OnEnterLocation");
    const bool leave = root->ConnectUniqueTriggerTo("OnLeaveLocation", self, "OnLeaveLocation");
    LogMessage(__FILE__, __LINE__, "zk::CGameMapLocation::EnterLocation", 0,
               "Attempt to connect to location %s: %s, %s !", reference ? reference->GetName().c_str() : "<NULL>",
               LocationConnectionResult(enter), LocationConnectionResult(leave));
    GatherSwitchers();
    // A map inside the location's own hierarchy: the player is there now.
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    if (own && HierarchyRootOf(*own) == root) OnEnterLocation();
    return true;
}

void CGameMapLocation::OnEnterLocation() {
    CHierarchy* own = GetHierarchyRaw();
    LogWarning(__FILE__, __LINE__, "zk::CGameMapLocation::OnEnterLocation", 0, "Ha !, current location is %s",
               own ? own->GetName().c_str() : "");
    m_Visited = true;
    m_Reachable = true;
    m_Revealed = true;
    SetVisible(true);
    RefreshAppearance();
    ShowLinkedWidgets(m_LinkedWidgets, true);
    ShowLinkedWidgets(m_LinkedWidgetsHide, false);
    if (std::shared_ptr<CGameMap> map = GetMap())
        map->SetCurrentLocation(rtti_pointer_cast<CGameMapLocation>(GetSelf()));
    if (m_CurrentMarker) m_CurrentMarker->SetVisible(m_Current && IsVisible());
}

void CGameMapLocation::OnLeaveLocation() {
    if (m_CurrentMarker) m_CurrentMarker->SetVisible(m_Current && IsVisible());
}

void CGameMapLocation::Uninitialize() {
    CGameMapLocationBase::Uninitialize();
    m_Switchers.clear();
    m_Neighbours.clear();
}

// --- State changes ---

void CGameMapLocation::RevealLocation() {
    m_Revealed = true;
    SetVisible(true);
    LogWarning(__FILE__, __LINE__, "zk::CGameMapLocation::RevealLocation", 0, "Location %s is now reachable",
               LocationRootName().c_str());
    RefreshAppearance();
}

void CGameMapLocation::HideLocation() {
    m_Reachable = false;
    m_Revealed = false;
    SetVisible(false);
    LogWarning(__FILE__, __LINE__, "zk::CGameMapLocation::HideLocation", 0, "Location %s is now unreachable",
               LocationRootName().c_str());
    RefreshAppearance();
}

void CGameMapLocation::MarkVisited() {
    m_Visited = true;
    m_Reachable = true;
    m_Revealed = true;
    SetVisible(true);
    RefreshAppearance();
}

void CGameMapLocation::RefreshAppearance() {
    CGameMapLocationBase::RefreshAppearance();
    UpdateActionAvailable();
    m_Blocked = m_Visited && (m_Locked || !m_Reachable);
    if (m_FirstLoad) return;
    if (std::shared_ptr<CGameMapMacroLocation> macro = GetMacroLocation()) macro->RefreshAppearance();
}

// --- Neighbourhood ---

void CGameMapLocation::GatherSwitchers() {
    m_Switchers.clear();
    if (std::shared_ptr<CHierarchyRoot> root = GetLocationRoot()) root->CollectDescendants(m_Switchers);
}

bool CGameMapLocation::LeadsTo(CHierarchySwitcher& switcher, const std::shared_ptr<CProject_Location>& target) const {
    if (!target || !switcher.IsActive()) return false;
    std::shared_ptr<CProject_Hierarchy> leadsTo = switcher.GetTarget();
    return leadsTo && leadsTo.get() == target.get();
}

std::shared_ptr<CHierarchySwitcher> CGameMapLocation::FindActiveSwitcherTo(
    const std::shared_ptr<CGameMapLocation>& location) {
    if (!location) return nullptr;
    // A saved game may load this map before the location's own map: the
    // list gathered at load is then empty, and is gathered once the root
    // can be had.
    if (m_Switchers.empty() && GetLocationRoot()) GatherSwitchers();
    std::shared_ptr<CProject_Location> target = location->GetLocationReference();
    for (const std::shared_ptr<CHierarchySwitcher>& switcher : m_Switchers)
        if (switcher && LeadsTo(*switcher, target)) return switcher;
    return nullptr;
}

void CGameMapLocation::AddNeighbour(const std::shared_ptr<CGameMapLocation>& location) {
    if (location && FindActiveSwitcherTo(location)) m_Neighbours.push_back(location);
}

void CGameMapLocation::RevealNeighbours(const std::vector<std::shared_ptr<CGameMapConnector>>& connectors) {
    m_Neighbours.clear();
    const auto reveal = [this](CGameMapConnector& connector, const std::shared_ptr<CGameMapLocation>& other) {
        if (!other || other->IsLocked() || !FindActiveSwitcherTo(other)) return;
        connector.SetVisible(true);
        other->RevealLocation();
        other->m_Reachable = true;
    };
    for (const std::shared_ptr<CGameMapConnector>& connector : connectors) {
        if (!connector || connector->IsLocked()) continue;
        if (connector->GetStartLocation().get() == this) reveal(*connector, connector->GetEndLocation());
        if (!connector->m_OneWayConnection && connector->GetEndLocation().get() == this)
            reveal(*connector, connector->GetStartLocation());
    }
}

// --- Hints ---

void CGameMapLocation::UpdateHintState() {
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    if (std::shared_ptr<CHierarchyRoot> root = GetLocationRoot(); hints && root) {
        // The map's own hint query must not answer while this scene is
        // being searched.
        CGameMap::SetHintEvaluationEnabled(false);
        m_HintAnswer = hints->HasHintIn(root);
        CGameMap::SetHintEvaluationEnabled(true);
    }
    m_HintStateDirty = false;
    RefreshAppearance();
}

void CGameMapLocation::UpdateActionAvailable() {
    m_ShownHintAnswer = false;
    m_ActionAvailable = false;
    if (CHintSystem::GetInstance() && GetLocationRoot()) {
        m_ShownHintAnswer = m_HintAnswer;
        m_ActionAvailable = m_ShownHintAnswer && ShowsAvailableActions() && m_Visited;
    }
    if (m_ActionMarker) m_ActionMarker->SetVisible(m_ActionAvailable && IsVisible());
}

// --- Clicks and hover ---

void CGameMapLocation::ActivateLocation() {
    if (!m_Reachable || !m_Visited) return;
    std::shared_ptr<CGameMap> map = GetMap();
    if (!map) return;
    if (m_Current)
        map->HideMap(false);
    else
        map->LocationClicked(rtti_pointer_cast<CGameMapLocation>(GetSelf()));
}

bool CGameMapLocation::CanShowHover() {
    if (m_Reachable) return true;
    std::shared_ptr<CGameMap> map = GetMap();
    return map && map->m_ShowOverEffectOnLockedLocations;
}

void CGameMapLocation::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameMapLocationBase::MouseEnter(previous, position);
    if (m_Visited && m_Revealed && GetMap()) HoverIn(false, false);
}

void CGameMapLocation::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameMapLocationBase::MouseLeave(next, position);
    if (m_Visited && m_Revealed && GetMap()) HoverOut();
}

}  // namespace zk
