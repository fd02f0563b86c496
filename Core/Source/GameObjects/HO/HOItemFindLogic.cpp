// The old logic's choice of the items an instance's player must find: the
// instance's own items first, then free items of the scene by the
// difficulty mix, each entry bringing every item of its display name along;
// and the free pool the hierarchy-wide assignment draws from.
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <array>
#include <string>

namespace zk {

namespace {

constexpr const char* kTooFewItems = "Required HO objects in HO scene: %d, objects available: %d";

using ItemList = CHOItemFindLogic::ItemList;

bool HasDisplayName(const ItemList& items, const std::string& name) {
    for (const std::shared_ptr<CHOItemBase>& item : items)
        if (item->GetDisplayName() == name) return true;
    return false;
}

void Remove(ItemList& list, const std::shared_ptr<CHOItemBase>& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// The counters of the assigned items' classes count difficulties 1 and 2
// exactly; any other value of class 2 is not counted.
void CountDifficulty(const CHOItemBase& item, int& c1, int& c2) {
    if (item.GetItemDifficulty() == 1) ++c1;
    if (item.GetItemDifficulty() == 2) ++c2;
}

// The wanted number of each class and its list, as the picks use them.
struct SClassChoice {
    std::array<ItemList, 3> lists;
    std::array<int, 3> wanted{0, 0, 0};
};

// A fifth of the list (assigned items counted) from class 1, a tenth from
// class 2, the rest from class 0; a shortage of class 0 is made up
// alternately from classes 1 and 2.
void ComputeWanted(SClassChoice& choice, int total, int picks, int c1, int c2) {
    const int size0 = static_cast<int>(choice.lists[0].size());
    const int size1 = static_cast<int>(choice.lists[1].size());
    const int size2 = static_cast<int>(choice.lists[2].size());
    const float t = static_cast<float>(total);
    int w1 = std::clamp(static_cast<int>(t * 0.2f + 0.5f) - c1, 0, size1);
    int w2 = std::clamp(static_cast<int>(t * 0.1f + 0.5f) - c2, 0, size2);
    const int w0 = picks - w1 - w2;
    for (int excess = w0 - size0; excess >= 1; --excess) {
        if (excess % 2 == 1 || w2 == size2) {
            if (w1 < size1)
                ++w1;
            else if (w2 < size2)
                ++w2;
        } else {
            ++w2;
        }
    }
    choice.wanted = {std::clamp(w0, 0, size0), w1, w2};
}

// The class of the next pick: the first still wanted, else the hardest one
// left; -1 when every list is empty.
int NextClass(const SClassChoice& choice) {
    for (int c = 0; c < 3; ++c)
        if (choice.wanted[c] > 0 && !choice.lists[c].empty()) return c;
    for (int c = 2; c >= 0; --c)
        if (!choice.lists[c].empty()) return c;
    return -1;
}

// The siblings of a listed item leave the pool with it, from the pool's end.
void TakeSiblings(const std::string& name, ItemList& pool, ItemList& out, SClassChoice* choice) {
    for (size_t i = pool.size(); i > 0; --i) {
        std::shared_ptr<CHOItemBase> sibling = pool[i - 1];
        if (sibling->GetDisplayName() != name) continue;
        if (choice) {
            const int c = CHOItemFindLogic::DifficultyClass(*sibling);
            --choice->wanted[c];
            Remove(choice->lists[c], sibling);
        }
        out.push_back(sibling);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
}

size_t PickIndex(size_t count, bool randomOrder) {
    if (!randomOrder) return 0;
    const float r = static_cast<float>(Rand()) / 32768.0f;
    const size_t index = static_cast<size_t>(static_cast<float>(count) * r);
    return index < count ? index : count - 1;
}

}  // namespace

void CHOItemFindLogic::AssignInstanceItems(const std::shared_ptr<CHOInstance>& instance,
                                           std::vector<std::weak_ptr<CHOItemBase>>& out) {
    out.clear();
    if (!instance) return;
    ItemList assigned;
    instance->FindHoItems(assigned);
    int counter = instance->m_RequiredItemsCount;
    ItemList chosen;
    for (const std::shared_ptr<CHOItemBase>& item : assigned) {
        --counter;
        // A name already listed is one entry of the list, counted once.
        if (HasDisplayName(chosen, item->GetDisplayName())) ++counter;
        chosen.push_back(item);
    }
    if (counter > 0) FindNotAssignedHoItems(counter, chosen, assigned, instance, instance->m_HORandomOrder);
    out.assign(chosen.begin(), chosen.end());
}

void CHOItemFindLogic::FindNotAssignedHoItems(int wanted, ItemList& out, const ItemList& assigned,
                                              const std::shared_ptr<CHOInstance>& instance, bool randomOrder) {
    if (wanted <= 0 || !instance) return;
    ItemList pool;
    const int available = CollectFreeItems(pool, instance);
    if (available < wanted) ZK_LOG_ERROR(0, kTooFewItems, wanted, available);
    const int picks = std::min(wanted, available);

    int c1 = 0;
    int c2 = 0;
    for (auto item = assigned.rbegin(); item != assigned.rend(); ++item) {
        const size_t before = out.size();
        TakeSiblings((*item)->GetDisplayName(), pool, out, nullptr);
        for (size_t i = before; i < out.size(); ++i) CountDifficulty(*out[i], c1, c2);
        CountDifficulty(**item, c1, c2);
    }

    SClassChoice choice;
    SplitByDifficulty(pool, choice.lists[0], choice.lists[1], choice.lists[2]);
    ComputeWanted(choice, static_cast<int>(assigned.size()) + picks, picks, c1, c2);

    for (int k = 0; k < picks; ++k) {
        const int c = NextClass(choice);
        if (c < 0) {
            ZK_LOG_ERROR(0, kTooFewItems, picks, k);
            return;
        }
        ItemList& list = choice.lists[c];
        const std::shared_ptr<CHOItemBase> item = list[PickIndex(list.size(), randomOrder)];
        out.push_back(item);
        Remove(pool, item);
        Remove(list, item);
        --choice.wanted[c];
        TakeSiblings(item->GetDisplayName(), pool, out, &choice);
    }
}

int CHOItemFindLogic::CollectFreeItems(ItemList& out, const std::shared_ptr<CHOInstance>& instance) {
    const std::shared_ptr<CHOInventory> inventory = instance ? instance->GetHoInventory() : nullptr;
    if (!inventory) return static_cast<int>(out.size());
    if (inventory->m_UseOldLogic) {
        ItemList items;
        instance->FindAllHoItems(items);
        for (const std::shared_ptr<CHOItemBase>& item : items)
            if (!item->GetInstanceOwner() && instance->DoesItemMatch(item)) out.push_back(item);
        return static_cast<int>(out.size());
    }
    const std::shared_ptr<CHOInventory> owner = m_Inventory.lock();
    CHierarchy* hierarchy = owner ? owner->GetHierarchyRaw() : nullptr;
    const std::shared_ptr<IHierarchyObjectCollection> objects =
        hierarchy ? hierarchy->GetObjectsOfClass(CHOItemBase::GetStaticTypeInfo()) : nullptr;
    ItemList free;
    ItemList owned;
    const int count = objects ? objects->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CHierarchyObject* object = CHierarchyObject::From(objects->GetObject(i));
        std::shared_ptr<CHOItemBase> item = object ? rtti_pointer_cast<CHOItemBase>(object->GetSelf()) : nullptr;
        if (!item || !instance->DoesItemMatch(item)) continue;
        (item->GetInstanceOwner() ? owned : free).push_back(item);
    }
    // A name some instance already uses is not offered again.
    for (const std::shared_ptr<CHOItemBase>& item : free)
        if (!HasDisplayName(owned, item->GetDisplayName())) out.push_back(item);
    return static_cast<int>(out.size());
}

void CHOItemFindLogic::SplitByDifficulty(const ItemList& pool, ItemList& class0, ItemList& class1, ItemList& class2) {
    for (const std::shared_ptr<CHOItemBase>& item : pool) {
        const int difficulty = DifficultyClass(*item);
        (difficulty == 0 ? class0 : difficulty == 1 ? class1 : class2).push_back(item);
    }
}

int CHOItemFindLogic::DifficultyClass(const CHOItemBase& item) {
    const int difficulty = item.GetItemDifficulty();
    return difficulty == 0 || difficulty == 1 ? difficulty : 2;
}

}  // namespace zk
