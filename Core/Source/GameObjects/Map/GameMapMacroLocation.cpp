#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"

#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapMacroLocation, CGameMapLocationBase, 0)

CGameMapMacroLocation::CGameMapMacroLocation() = default;
CGameMapMacroLocation::~CGameMapMacroLocation() = default;

bool CGameMapMacroLocation::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CGameMapMacroLocation::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& /*out*/) {}
void CGameMapMacroLocation::OnLoad() { CGameMapLocationBase::OnLoad(); }
void CGameMapMacroLocation::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameMapLocationBase::MouseEnter(previous, position);
}
std::string CGameMapMacroLocation::GetOverTexture() { return {}; }
std::string CGameMapMacroLocation::GetContextString() { return {}; }
int32_t CGameMapMacroLocation::GetCursorType(const std::shared_ptr<CGameMap>& /*map*/) { return 0; }
void CGameMapMacroLocation::InitLocationTextures() {}
void CGameMapMacroLocation::ActivateLocation() {}
void CGameMapMacroLocation::RefreshAppearance() {}
void CGameMapMacroLocation::GatherMapTextures(std::vector<std::string>& /*names*/) {}
void CGameMapMacroLocation::AddConnectedLocation(const std::shared_ptr<CGameMapLocation>& /*location*/) {}
std::shared_ptr<CGameMapLocation> CGameMapMacroLocation::GetMainLocation() const { return nullptr; }
void CGameMapMacroLocation::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameMapLocationBase::MouseLeave(next, position);
}

}  // namespace zk
