// The distribution of an HO game's items over its instances.

#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"

namespace zk {

bool DistributeItems(const std::shared_ptr<CHOGame>&, const std::shared_ptr<CHOGameInstance>&,
                     const std::vector<std::shared_ptr<CHOGameInstance>>&,
                     const std::vector<std::shared_ptr<CHOGameItem>>&) {
    return false;
}
std::pair<float, float> MeasureEntry(const CHOMechanics&, const CHOGameItem&, bool) { return {10.0f, 10.0f}; }
std::vector<ListEntry> PlanListLayout(ListPlan&) { return {}; }
void ArrangeSimple(ListPlan&) {}
void ArrangeSmartLabels(ListPlan&) {}
void PlaceRequired(const ListPlan&, std::vector<ListEntry>&) {}
void SortByDifficulty(const ListPlan&, std::vector<ListEntry>&) {}
int ScoreArrangement(const ListPlan&, const std::vector<ListEntry>&) { return 0; }

}  // namespace zk
