// The map location's state changes and its links to the project location
// and the location's own hierarchy.

#include "Core/Source/GameObjects/Map/GameMapLocation.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapLocation, CPanel, 0)

bool CGameMapLocation::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameMapLocation;
    FieldTable<C> fields(type);
    fields.Field("Reachable", &C::m_Reachable, kFieldFlag1);
    fields.Field("Visited", &C::m_Visited, kFieldFlag1);
    fields.Field("Revealed", &C::m_Revealed, kFieldFlag1);
    fields.Field("Locked", &C::m_Locked, kFieldFlag1);
    fields.Field("Location Reference", &C::m_LocationReference);
    fields.Field("Location Root", &C::m_LocationRoot, kFieldFlag1);
    return true;
}

std::shared_ptr<CProject_Location> CGameMapLocation::GetLocationReference() const { return m_LocationReference.lock(); }

std::shared_ptr<CHierarchyRoot> CGameMapLocation::GetLocationRoot() const { return m_LocationRoot.lock(); }

std::string CGameMapLocation::LocationRootName() const {
    std::shared_ptr<CHierarchyRoot> root = GetLocationRoot();
    CHierarchy* hierarchy = root ? root->GetHierarchyRaw() : nullptr;
    return hierarchy ? hierarchy->GetName() : std::string("<unknown>");
}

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

void CGameMapLocation::RefreshAppearance() { SetVisible(m_Revealed); }

}  // namespace zk
