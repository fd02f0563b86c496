#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMapLocationBase, CPanel, 0)

CGameMapLocationBase::CGameMapLocationBase() = default;
CGameMapLocationBase::~CGameMapLocationBase() = default;

bool CGameMapLocationBase::DeclareFields(const ClassTypeInfoPtr&) { return true; }

void CGameMapLocationBase::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& /*out*/) {}
void CGameMapLocationBase::OnLoad() { CPanel::OnLoad(); }
void CGameMapLocationBase::OnGesturePerformed(const std::shared_ptr<CWidget>& /*object*/, SGestureEventInfo* /*info*/) {
}
void CGameMapLocationBase::MouseClick(int32_t kind, const vec2& position) { CPanel::MouseClick(kind, position); }
void CGameMapLocationBase::GetExpectedGestures(std::set<int>& /*kinds*/) {}
void CGameMapLocationBase::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {}
void CGameMapLocationBase::GetGamepadActionTexts(int32_t /*action*/, SGamepadActionTexts& /*texts*/) {}
bool CGameMapLocationBase::OnGamepadAction(int32_t /*action*/) { return false; }
void CGameMapLocationBase::ResetHover() {}
std::string CGameMapLocationBase::GetOverTexture() { return {}; }
std::string CGameMapLocationBase::GetContextString() { return {}; }
int32_t CGameMapLocationBase::GetCursorType(const std::shared_ptr<CGameMap>& /*map*/) { return 0; }
void CGameMapLocationBase::HoverIn(bool /*contextOwnerHint*/, bool /*quiet*/) {}
void CGameMapLocationBase::HoverOut() {}
void CGameMapLocationBase::InitLocationTextures() {}
void CGameMapLocationBase::RefreshAppearance() {}
void CGameMapLocationBase::GatherMapTextures(std::vector<std::string>& /*names*/) {}

}  // namespace zk
