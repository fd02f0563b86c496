#include "Core/Source/GameObjects/HUD.h"

namespace zk {

bool CHUD::SetHUDMode(int /*type*/, bool /*immediately*/) { return false; }
cHudModeManager* CHUD::GetModeManager(int /*mode*/) { return {}; }
void CHUD::SetInventoryEnabled(bool /*enabled*/) {  }
void CHUD::SetActiveMinigame(float /*skipTime*/, const std::shared_ptr<IHUDMinigame>& /*minigame*/, float /*savedProgress*/) {  }
void CHUD::LeaveMinigameMode(bool /*immediately*/) {  }
std::shared_ptr<CBaseMinigame> CHUD::GetActiveMinigame() { return nullptr; }
float CHUD::GetSkipProgressTime() { return 0; }
void CHUD::CompleteSkipProgress() {  }
void CHUD::BlockSkipButton() {  }
void CHUD::EnableSkipMinigameButton() {  }
void CHUD::ShowMinigameHelp(const std::string& /*text*/) {  }
bool CHUD::SetMinigameHelpVisible(bool /*show*/, const std::string& /*textKey*/) { return false; }
void CHUD::HideHelpInMinigame() {  }
void CHUD::RefreshSkipAvailability() {  }
void CHUD::ShowMinigameButtons(bool /*show*/) {  }
void CHUD::OnDifficultySettingsUpdate() {  }
void CHUD::PlayerPushedSkipButton() {  }
void CHUD::PlayerPushedMgGuidelines() {  }
void CHUD::PlayerPushedSwitcherButton() {  }
bool CHUD::GetMinigameHelpFontName(std::string& /*fontName*/) { return false; }
bool CHUD::GetMinigameHelpDialogFontName(std::string& /*fontName*/) { return false; }

}  // namespace zk
