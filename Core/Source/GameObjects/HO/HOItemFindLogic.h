#pragma once
// CHOItemFindLogic: chooses which items an instance's player must find.
// Items sharing a display name are one entry and travel together; the
// choice mixes three difficulty classes (0, 1, everything else) in fixed
// proportions. The inventory owns one; with "Use old logic" it assigns one
// instance at a time, otherwise all instances of the hierarchy at once.

#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;
class CHOInstance;
class CHOInventory;
class CHOItemBase;
class IGfxFont;

class CHOItemFindLogic {
public:
    explicit CHOItemFindLogic(const std::weak_ptr<CHOInventory>& inventory) : m_Inventory(inventory) {}

    using ItemList = std::vector<std::shared_ptr<CHOItemBase>>;

    // The old logic: the instance's own items, topped up from the free pool.
    void AssignInstanceItems(const std::shared_ptr<CHOInstance>& instance, std::vector<std::weak_ptr<CHOItemBase>>& out);
    void FindNotAssignedHoItems(int wanted, ItemList& out, const ItemList& assigned,
                                const std::shared_ptr<CHOInstance>& instance, bool randomOrder);
    // The items that can still be given to the instance; the size of out.
    int CollectFreeItems(ItemList& out, const std::shared_ptr<CHOInstance>& instance);
    static void SplitByDifficulty(const ItemList& pool, ItemList& class0, ItemList& class1, ItemList& class2);
    // The assignment used when "Use old logic" is clear: every instance of
    // the object's hierarchy whose inventory does not use the old logic gets
    // its items at once (its "ItemsToCollect", "RealHoItemsToFound" and
    // "ItemsAssigned"); instances already assigned keep theirs. Nothing
    // without an object.
    void AssignItemsToInstances(const std::shared_ptr<CHierarchyObject>& object);
    // The instances of the hierarchy that take part in that assignment, in
    // ascending "Order Number" (stable).
    static void CollectParticipants(CHierarchy* hierarchy, std::vector<std::shared_ptr<CHOInstance>>& out);
    // The font the labels are measured in: the inventory's "Font" as the
    // engine root makes it; empty without a root or renderer.
    static std::shared_ptr<IGfxFont> FindMeasuringFont(const CHOInventory& inventory);

    // Difficulty class of an item: 0, 1, or 2 for every other value.
    static int DifficultyClass(const CHOItemBase& item);

private:
    std::weak_ptr<CHOInventory> m_Inventory;
};

}  // namespace zk
