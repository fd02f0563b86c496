// Scaffold: the effects components in least form until their own work lands.
#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOItemBase.h"

namespace zk {

CHOEffects::~CHOEffects() = default;
bool CHOEffects::PlayItemFoundEffects(const std::shared_ptr<CHOItemBase>&, const std::shared_ptr<CHierarchyObject>&,
                                      const std::string&, bool) {
    return false;
}
void CHOEffects::OnGameFinished(const ItemList&) {}
void CHOEffects::HighlightLabel(const std::shared_ptr<CWidget>& label) { m_HighlightedLabel = label; }
void CHOEffects::TakeDefaultHighlight() { m_HighlightTime = 0.0f; }
CHOStdEffects::~CHOStdEffects() = default;
void CHOStdEffects::ActualizeInventoryElementsPositions(const ItemList&, const std::shared_ptr<CHOItemBase>&,
                                                        const SHOLabelSettings&, int) {}
void CHOFrogEffects::ActualizeInventoryElementsPositions(const ItemList&, const std::shared_ptr<CHOItemBase>&,
                                                         const SHOLabelSettings&, int) {}
void CHOFrogEffects::OnGameFinished(const ItemList&) {}

}  // namespace zk
