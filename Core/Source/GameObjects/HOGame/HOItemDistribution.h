#pragma once
// The distribution of an HO game's items over all its instances at once:
// which items take part (required ones first, the rest shuffled), dropping
// those that overlap a chosen one and similar items past the mechanics'
// limit, grouping similar items into one list entry, planning the list
// grid and the entries per instance, arranging the entries (a shuffle, or a
// scored random search for smart labels), and assigning the items.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zk {

class CHOGame;
class CHOGameInstance;
class CHOGameItem;
class CHOList;
class CHOMechanics;

// One planned list entry.
struct ListEntry {
    std::vector<int> ItemIndices;  // "Idx" of its items, first item first
    float Width = 0.0f;
    float Height = 0.0f;
    int RequiredBy = -1;  // instance requiring the first item
    int MaxDifficulty = 0;
};

// The planning record.
struct ListPlan {
    std::vector<ListEntry> Entries;
    std::vector<std::shared_ptr<CHOGameItem>> Items;
    std::shared_ptr<CHOList> List;
    std::shared_ptr<CHOGame> Game;
    std::shared_ptr<CHOMechanics> Mechanics;
    int InstanceCount = 0;
    int Rows = 1;
    int Cols = 1;
    int PerInstance = 1;
    std::vector<ListEntry> Groups;  // the arranged entries
    int BestScore = -100;
};

// False only when the game's mechanics does not resolve.
bool DistributeItems(const std::shared_ptr<CHOGame>& game, const std::shared_ptr<CHOGameInstance>& start,
                     const std::vector<std::shared_ptr<CHOGameInstance>>& instances,
                     const std::vector<std::shared_ptr<CHOGameItem>>& items);
// The size of an item's entry (a label's text, or an icon), with room for
// a counter when it stands for several items.
std::pair<float, float> MeasureEntry(const CHOMechanics& mechanics, const CHOGameItem& item, bool multiple);
std::vector<ListEntry> PlanListLayout(ListPlan& plan);
void ArrangeSimple(ListPlan& plan);
void ArrangeSmartLabels(ListPlan& plan);
void PlaceRequired(const ListPlan& plan, std::vector<ListEntry>& groups);
void SortByDifficulty(const ListPlan& plan, std::vector<ListEntry>& groups);
int ScoreArrangement(const ListPlan& plan, const std::vector<ListEntry>& groups);

}  // namespace zk
