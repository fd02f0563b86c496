#include "Core/Source/Minigames/Core/BaseMinigame.h"

namespace zk {

bool CBaseMinigame::IsBusy(float& /*remainingTime*/) { return false; }
void CBaseMinigame::FastForward() {  }
void CBaseMinigame::Update(float /*timeStep*/) {  }
void CBaseMinigame::RefreshHintState() {  }
void CBaseMinigame::FinishGame() {  }
void CBaseMinigame::OnStateValidated(bool /*valid*/) {  }
void CBaseMinigame::ResetGame() {  }
void CBaseMinigame::TrySkip() {  }
void CBaseMinigame::InvokeSkip() {  }
bool CBaseMinigame::IsCurrentHUDMinigame() { return false; }

}  // namespace zk
