#include "Core/Source/GameObjects/HUD.h"

namespace zk {

void CHUD::Update(float /*timeStep*/) {  }
void CHUD::EnterLocation() {  }
void CHUD::LeaveLocation() {  }
int32_t CHUD::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& /*triggers*/, int32_t /*type*/) { return 0; }
void CHUD::GetSupportedGamepadActions(std::vector<int32_t>& /*actions*/) {  }
bool CHUD::OnGamepadAction(int32_t /*action*/) { return false; }
void CHUD::FastForwardTransitions() {  }
void CHUD::Activate() {  }
void CHUD::Deactivate() {  }
bool CHUD::IsActive() { return false; }
void CHUD::SetActive(bool /*active*/) {  }
void CHUD::RefreshResizing() {  }
void CHUD::OnWindowChanged(const vec2i& /*size*/) {  }
void CHUD::FindBackSwitcher() {  }

}  // namespace zk
