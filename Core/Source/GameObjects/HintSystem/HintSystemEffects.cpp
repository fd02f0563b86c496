// CHintSystem: the effects' forwards.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

namespace zk {

void CHintSystem::StopHintEffects() {}
void CHintSystem::ShowHintEffects(const std::vector<vec2>&) {}
void CHintSystem::PlayHintEffect(const std::vector<std::shared_ptr<CHierarchyObject>>&, bool) {}

}  // namespace zk
