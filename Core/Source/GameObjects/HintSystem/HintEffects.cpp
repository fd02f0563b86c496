// CHintEffects: the temporary parent, effects in place, flights,
// multi-flights, stopping and the frame.

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

CHintEffects::CHintEffects(CHintSystem& owner) : m_Owner(owner) {}
CHintEffects::~CHintEffects() = default;

void CHintEffects::PlayHintEffect(const std::vector<std::shared_ptr<CWidget>>&) {}
void CHintEffects::ShowHintEffects(const std::vector<vec2>&) {}
void CHintEffects::StopEffects() {}
void CHintEffects::ShowGlimmering(const std::shared_ptr<CWidget>&) {}
float CHintEffects::ShowScenarioEx(const std::shared_ptr<CHierarchyObject>&, const std::shared_ptr<CHierarchyObject>&,
                                   const std::shared_ptr<CHierarchyObject>&, const vec2&, const vec2&, bool, float,
                                   bool) {
    return 0.0f;
}
float CHintEffects::ShowScenarioEx(const std::shared_ptr<CHierarchyObject>&, const std::shared_ptr<CHierarchyObject>&,
                                   const std::shared_ptr<CHierarchyObject>&, float) {
    return 0.0f;
}
std::shared_ptr<CHierarchyObject> CHintEffects::ShowEffect(const std::shared_ptr<CHierarchyObject>&,
                                                           const std::shared_ptr<CHierarchyObject>&,
                                                           const std::shared_ptr<CHierarchyObject>&) {
    return nullptr;
}
std::shared_ptr<CMultiFlight> CHintEffects::InvokeMultiFlight(const std::shared_ptr<CMultiFlight>&,
                                                              const std::vector<std::shared_ptr<CHierarchyObject>>&) {
    return nullptr;
}
std::shared_ptr<CMultiFlight> CHintEffects::InvokeMultiFlightAtPoints(const std::shared_ptr<CMultiFlight>&,
                                                                      const std::vector<vec2>&) {
    return nullptr;
}
std::shared_ptr<CHierarchyObject> CHintEffects::GetTempObjectsParent() { return m_TempObjectsParent.lock(); }
void CHintEffects::Update(float) {}

}  // namespace zk
