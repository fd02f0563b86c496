// The effects' shared building blocks: the auxiliary parents, scenario
// clones aimed at a target, the found-item effects (the item's copy, its
// flight, particles and scenarios), fades, the image hint (sonar) and the
// label highlight.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

CHOEffects::~CHOEffects() = default;

// Least form: nothing is started, so the inventory finishes the item at once.
bool CHOEffects::PlayItemFoundEffects(const std::shared_ptr<CHOItemBase>&, const std::shared_ptr<CHierarchyObject>&,
                                      const std::string&, bool) {
    return false;
}

void CHOEffects::OnGameFinished(const ItemList&) {}

void CHOEffects::FadeWidget(const std::shared_ptr<CWidget>&, bool, float, const std::string&) {}

void CHOEffects::SetScenarioStart(const std::shared_ptr<CScenario>&, const vec2&) {}

void CHOEffects::SetScenarioEnd(const std::shared_ptr<CScenario>&, const vec2&) {}

std::shared_ptr<CScenario> CHOEffects::PlayScenarioOnTarget(const std::shared_ptr<CScenario>&,
                                                            const std::shared_ptr<CHierarchyObject2D>&, bool) {
    return nullptr;
}

bool CHOEffects::PlayScenarioWithEnd(const std::shared_ptr<CScenario>&, const std::shared_ptr<CWidget>&,
                                     const std::string&) {
    return false;
}

void CHOEffects::ShowImageHint(const std::shared_ptr<CHOItemBase>&) {}

void CHOEffects::StartImageHint(const std::shared_ptr<CHOItemBase>& item) { ShowImageHint(item); }

void CHOEffects::ShowLabelBackground(const std::shared_ptr<CWidget>&, bool) {}

std::shared_ptr<CHierarchyObject> CHOEffects::FindOrMakeChild(const char*) { return nullptr; }

std::shared_ptr<CHierarchyObject> CHOEffects::GetTempObjectsParent() { return FindOrMakeChild("TempObjectsParent"); }

std::shared_ptr<CHierarchyObject> CHOEffects::GetFoundItemsParent() { return FindOrMakeChild("FoundItemsParent"); }

void CHOEffects::ClearTempObjects() {}

void CHOEffects::HighlightLabel(const std::shared_ptr<CWidget>& label) { m_HighlightedLabel = label; }

void CHOEffects::TakeDefaultHighlight() { m_HighlightTime = 0.0f; }

}  // namespace zk
