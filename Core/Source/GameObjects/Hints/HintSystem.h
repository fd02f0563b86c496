#pragma once
// The hint system's searches as the rest of the game calls them: a search
// fills a list of hint actions (the last one is the one to take) and says
// whether it found any. The search logic itself belongs to the hint objects
// of a game; a game without them finds nothing.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <vector>

namespace zk {

// One thing a hint points at: its kind says what to do with the target and
// the item.
struct SHintAction {
    enum EKind : int {
        CollectObject = 0,
        Use = 1,
        UseItemOnObject = 2,
        Minigame = 3,
        HoInstance = 4,
        ZoomSwitcher = 5,
        NoSwitcherObject = 6,
        LocationSwitcher = 7,
        CloseZoom = 8,
        MapHint = 9,
        UseItemV2OnObject = 10,
        CustomOnTarget = 11,
        CustomWithItem = 12,
        Custom = 13,
        CollectElement = 14,
    };
    int kind = CollectObject;
    std::weak_ptr<CHierarchyObject> target;
    std::weak_ptr<CHierarchyObject> item;
};

class CHintSystem {
public:
    virtual ~CHintSystem() = default;
    // The game's hint system (one is made on first use).
    static std::shared_ptr<CHintSystem> GetInstance();
    // Replaces it (a game's own hint logic, or tools).
    static void SetInstance(std::shared_ptr<CHintSystem> system);

    // The next useful action, as the hint button would show it.
    virtual bool SearchFastForwardHint(std::vector<std::shared_ptr<SHintAction>>& actions);
    // The same with the stored seed of the step-limited runs.
    virtual bool SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintAction>>& actions);
};

}  // namespace zk
