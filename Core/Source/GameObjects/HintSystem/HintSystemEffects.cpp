// CHintSystem: the effects' forwards.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

namespace zk {

void CHintSystem::StopHintEffects() { m_HintEffects.StopEffects(); }

void CHintSystem::ShowHintEffects(const std::vector<vec2>& points) { m_HintEffects.ShowHintEffects(points); }

void CHintSystem::PlayHintEffect(const std::vector<std::shared_ptr<CHierarchyObject>>& objects, bool fromButton) {
    if (fromButton)
        m_HintEffects.PlayHintEffectFromButton(objects);
    else
        m_HintEffects.PlayHintEffect(objects);
}

}  // namespace zk
