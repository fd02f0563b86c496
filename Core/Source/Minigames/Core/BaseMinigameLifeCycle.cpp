#include "Core/Source/Minigames/Core/BaseMinigame.h"

namespace zk {

void CBaseMinigame::EnterLocation() {  }
void CBaseMinigame::LeaveLocation() {  }
void CBaseMinigame::PrepareMinigameView() {  }
void CBaseMinigame::ReleaseMinigameView(bool /*immediately*/) {  }
bool CBaseMinigame::ShouldUseHUD() { return false; }
void CBaseMinigame::OnOpenDialog() {  }
int32_t CBaseMinigame::UpdateActiveTime() { return 0; }
void CBaseMinigame::LaunchGame() {  }
void CBaseMinigame::DoLaunchGame() {  }
void CBaseMinigame::PauseGame() {  }
void CBaseMinigame::OnShown() {  }
void CBaseMinigame::OnHidden() {  }
int32_t CBaseMinigame::GetPlayTime() { return 0; }
float CBaseMinigame::GetSkipTime() { return 0; }
std::shared_ptr<CHUD> CBaseMinigame::GetHUD() { return nullptr; }
std::shared_ptr<CInventory> CBaseMinigame::GetInventory() { return nullptr; }
std::shared_ptr<CZoomContent> CBaseMinigame::GetZoomContent() { return nullptr; }
int32_t CBaseMinigame::GetGameTimeNow() { return 0; }
void CBaseMinigame::StartPlayClock() {  }
void CBaseMinigame::StopPlayClock() {  }
void CBaseMinigame::NotifyMinigameAchievement(int32_t /*event*/) {  }
void CBaseMinigame::NotifyMinigameResult(int32_t /*event*/, int32_t /*attribute*/) {  }
void CBaseMinigame::SendEnterAndStart() {  }
void CBaseMinigame::SendCancelAndLeave() {  }
void CBaseMinigame::InitializeOnce() {  }

}  // namespace zk
