#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBaseMinigame, CGameObject, 0)
bool CBaseMinigame::DeclareFields(const ClassTypeInfoPtr&) { return true; }
bool CBaseMinigame::GetTextFontName(const std::string& /*fieldName*/, int /*contentKind*/, std::vector<std::string>& /*fontNames*/, std::string& /*extraChars*/) { return false; }
void CBaseMinigame::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& /*out*/) {  }
void CBaseMinigame::OnCreate(bool /*loading*/) {  }
void CBaseMinigame::OnLoad() {  }
int32_t CBaseMinigame::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& /*triggers*/, int32_t /*type*/) { return 0; }
void CBaseMinigame::ApplyCreationDefaults() {  }
std::shared_ptr<CBaseMinigame> CBaseMinigame::GetHUDMinigame() { return nullptr; }
void CBaseMinigame::OnAnimStart() {  }
void CBaseMinigame::OnAnimEnd() {  }
CBaseMinigame::~CBaseMinigame() = default;

}  // namespace zk
