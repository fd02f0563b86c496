// CHOGame: which items the list shows next once an entry's items are all
// found.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"

namespace zk {

std::vector<std::shared_ptr<CHOGameItem>> CHOGame::GetNextListItems() {
    std::vector<std::shared_ptr<CHOGameItem>> next;
    std::shared_ptr<CHOGameInstance> instance = GetCurrentInstance();
    if (!instance) return next;
    // The first assigned item still to find and not on the list, then the
    // items right after it that are similar to it.
    for (const reference_ptr<CHOGameItem>& reference : instance->m_AssignedItems) {
        std::shared_ptr<CHOGameItem> item = reference.lock();
        if (next.empty()) {
            if (item && !item->m_Found && !item->GetListItem()) next.push_back(item);
            continue;
        }
        if (!item || !next.front()->IsSimilarTo(*item)) break;
        next.push_back(item);
    }
    return next;
}

}  // namespace zk
