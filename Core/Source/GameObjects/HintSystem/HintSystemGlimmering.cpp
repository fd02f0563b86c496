// CHintSystem: the glimmer timer, the queue and the blockers.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

namespace zk {

void CHintSystem::UpdateGlimmeringBlocker(bool, const std::shared_ptr<CHierarchyObject>&) {}
bool CHintSystem::IsGlimmeringUnblocked() const { return m_GlimmeringBlocker.empty(); }
void CHintSystem::InvokeGlimmering() {}
void CHintSystem::FindGlimmeringGameObjects() {}
void CHintSystem::UpdateGlimmering(float) {}

}  // namespace zk
