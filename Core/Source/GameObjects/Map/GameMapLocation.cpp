#include "Core/Source/GameObjects/Map/GameMapLocation.h"

#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapLocation, CGameMapLocationBase, 0)

CGameMapLocation::CGameMapLocation() noexcept { m_BoolFields |= kFirstEnterLocationBit; }
CGameMapLocation::~CGameMapLocation() = default;

bool CGameMapLocation::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CGameMapLocation::EnterLocation() { CGameMapLocationBase::EnterLocation(); }
void CGameMapLocation::Uninitialize() { CGameMapLocationBase::Uninitialize(); }
void CGameMapLocation::OnLoad() { CGameMapLocationBase::OnLoad(); }
void CGameMapLocation::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameMapLocationBase::MouseEnter(previous, position);
}
void CGameMapLocation::InitLocationTextures() {}
void CGameMapLocation::ActivateLocation() {}
bool CGameMapLocation::CanShowHover() { return false; }
void CGameMapLocation::RefreshAppearance() {}
void CGameMapLocation::OnEnterLocation() {}
void CGameMapLocation::OnLeaveLocation() {}
std::shared_ptr<CHierarchyRoot> CGameMapLocation::GetLocationRoot() const { return nullptr; }
std::shared_ptr<CProject_Location> CGameMapLocation::GetLocationReference() const { return nullptr; }
void CGameMapLocation::RevealLocation() {}
void CGameMapLocation::HideLocation() {}
void CGameMapLocation::MarkVisited() {}
void CGameMapLocation::GatherSwitchers() {}
std::shared_ptr<CHierarchySwitcher> CGameMapLocation::FindActiveSwitcherTo(
    const std::shared_ptr<CGameMapLocation>& /*location*/) {
    return nullptr;
}
void CGameMapLocation::AddNeighbour(const std::shared_ptr<CGameMapLocation>& /*location*/) {}
void CGameMapLocation::RevealNeighbours(const std::vector<std::shared_ptr<CGameMapConnector>>& /*connectors*/) {}
void CGameMapLocation::UpdateHintState() {}
void CGameMapLocation::UpdateActionAvailable() {}
std::shared_ptr<CGameMapMacroLocation> CGameMapLocation::GetMacroLocation() const { return nullptr; }
std::string CGameMapLocation::LocationRootName() const { return {}; }
bool CGameMapLocation::ConnectToLocationHierarchy() { return false; }
bool CGameMapLocation::LeadsTo(CHierarchySwitcher& /*switcher*/,
                               const std::shared_ptr<CProject_Location>& /*target*/) const {
    return false;
}
void CGameMapLocation::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameMapLocationBase::MouseLeave(next, position);
}

}  // namespace zk
