// CHintEffects: a found hint by kind, the switcher cue, the path comment,
// bringing the hint into view and the use-object cue.

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

void CHintEffects::ShowFoundHint(const std::vector<std::shared_ptr<SHintData>>&,
                                 const std::shared_ptr<CHierarchyObject>&) {}
void CHintEffects::PlayHintEffect(const std::vector<std::shared_ptr<CHierarchyObject>>&) {}
void CHintEffects::PlayHintEffectFromButton(const std::vector<std::shared_ptr<CHierarchyObject>>&) {}

}  // namespace zk
