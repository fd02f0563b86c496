// CHintSystem: the buttons: showing and hiding, input, navigation, the
// recharge's end.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/Widgets/Widget.h"

namespace zk {

void CHintSystem::ShowHintButton(bool) {}
std::shared_ptr<CWidget> CHintSystem::GetHintButton() const { return m_HintButton.lock(); }
std::shared_ptr<CWidget> CHintSystem::GetInactiveHintButton() const { return m_InactiveHintButton.lock(); }
void CHintSystem::OnNavButtonClicked() {}
void CHintSystem::LoadHintAnimationFinished() {}
void CHintSystem::SetHintButtonInput(bool) {}
void CHintSystem::SetCurrentHintAnimation(int32_t index) { m_CurrentHintAnimation = index; }

}  // namespace zk
