// What an HO game does when one of its items is picked, activated or
// deactivated, and when the player taps its backgrounds.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"

namespace zk {

void CHOGame::OnItemPicked(const std::shared_ptr<CHOGameItem>&, bool) {}
void CHOGame::DoPickLogic(const SEventCallInfo&) {}
void CHOGame::PickAnimEnded(std::shared_ptr<CAnimationTemplate>) {}
void CHOGame::ReportItemFound(const std::shared_ptr<CHOGameItem>&, bool) {}
void CHOGame::ItemActivated(const std::shared_ptr<CHOGameItem>&) {}
void CHOGame::ItemDeactivated(const std::shared_ptr<CHOGameItem>&) {}
bool CHOGame::IsPickDisabled() { return false; }
void CHOGame::OnPointerClick(const std::shared_ptr<CWidget>&, const vec2&, int32_t, int32_t) {}
void CHOGame::OnTap(const std::shared_ptr<CWidget>&, const vec2&) {}
void CHOGame::HandleTap(const std::shared_ptr<CWidget>&, const vec2&, bool) {}
void CHOGame::JudgeTap(const vec2&, bool) {}

}  // namespace zk
