#pragma once
// SHintData: one found hint. The hint search fills lists of them (the last
// one is the hint to show), the hint effects and the compass show them, and
// the project's fast-forward takes them as its next step, asking the
// participants for the kinds it cannot perform itself. Every pointer may be
// empty; a new record has only its kind set.

#include <cstdint>
#include <memory>

namespace zk {

class CBaseMinigame;
class CHierarchyObject;
class CHierarchySwitcher;
class CHintLogicObjectHook;
class CHOInstance;
class CItem;
class CZoomSwitcher;

struct SHintData {
    // The kinds are stored and compared by number.
    enum HintKind : int32_t {
        CollectObject = 0,       // pick up pickObject
        UseObject = 1,           // use object
        UseItemOnObject = 2,     // use item on object
        Minigame = 3,            // play minigame
        HoInstance = 4,          // find hoItem in hoInstance (or play the instance)
        HierarchySwitcher = 5,   // go through hierarchySwitcher
        ZoomSwitcher = 6,        // open zoomSwitcher
        MinigameSwitcher = 7,    // go through the minigame switcher hierarchySwitcher
        CloseZoom = 8,           // close the open zoom
        GameMap = 9,             // open or use the travel map gameMap
        UseItemV2OnObject = 10,  // use the item-v2 entry itemV2 on object
        HookItem = 11,           // a hook takes item
        HookItemV2 = 12,         // a hook takes itemV2
        HookUse = 13,            // a hook is used
        CollectItemV2 = 14,      // collect the pickup target (itemV2: its owner entry)
    };

    explicit SHintData(int32_t hintKind = CollectObject) : kind(hintKind) {}

    int32_t kind = CollectObject;
    std::shared_ptr<CItem> item;
    // An item-v2 entry (a CItemV2Instance).
    std::shared_ptr<CHierarchyObject> itemV2;
    std::shared_ptr<CHierarchyObject> pickObject;
    std::shared_ptr<CHierarchyObject> object;
    std::shared_ptr<CBaseMinigame> minigame;
    std::shared_ptr<CHOInstance> hoInstance;
    std::shared_ptr<CHierarchyObject> hoItem;
    // The game map (a CGameMap).
    std::shared_ptr<CHierarchyObject> gameMap;
    std::shared_ptr<CHintLogicObjectHook> hook;
    std::shared_ptr<CZoomSwitcher> zoomSwitcher;
    std::shared_ptr<CHierarchySwitcher> hierarchySwitcher;
    // What the hint points at; empty for kinds 8 and 9.
    std::shared_ptr<CHierarchyObject> target;
};

}  // namespace zk
