// Scaffold: the choice of items in least form until its own work lands.
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"

namespace zk {

void CHOItemFindLogic::AssignInstanceItems(const std::shared_ptr<CHOInstance>& instance,
                                           std::vector<std::weak_ptr<CHOItemBase>>& out) {
    out.clear();
    if (!instance) return;
    ItemList items;
    instance->FindHoItems(items);
    for (const std::shared_ptr<CHOItemBase>& item : items) out.push_back(item);
}
void CHOItemFindLogic::FindNotAssignedHoItems(int, ItemList&, const ItemList&, const std::shared_ptr<CHOInstance>&, bool) {}
int CHOItemFindLogic::CollectFreeItems(ItemList& out, const std::shared_ptr<CHOInstance>&) {
    return static_cast<int>(out.size());
}
void CHOItemFindLogic::SplitByDifficulty(const ItemList& pool, ItemList& class0, ItemList& class1, ItemList& class2) {
    for (const std::shared_ptr<CHOItemBase>& item : pool) {
        const int difficulty = DifficultyClass(*item);
        (difficulty == 0 ? class0 : difficulty == 1 ? class1 : class2).push_back(item);
    }
}
void CHOItemFindLogic::AssignHierarchyItems(const std::shared_ptr<CHOInstance>&) {}
int CHOItemFindLogic::DifficultyClass(const CHOItemBase& item) {
    const int difficulty = item.GetItemDifficulty();
    return difficulty == 0 || difficulty == 1 ? difficulty : 2;
}

}  // namespace zk
