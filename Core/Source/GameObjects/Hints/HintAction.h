#pragma once
// SHintAction: one step a hint shows, and the step a fast-forward takes. The
// hint system's searches fill lists of them; the project performs them
// (CProject::ExecuteFastForwardStep), asking the participants for the kinds
// it cannot perform itself.

#include <memory>

namespace zk {

class CHierarchyObject;
class CHintLogicObjectHook;

// One thing a hint points at: its kind says what to do with the target and
// the item.
struct SHintAction {
    // Kinds, with the hint logic's search that yields each.
    enum EKind : int {
        CollectObject = 0,       // SearchFor_CollectObject
        Use = 1,                 // SearchFor_UseHint
        UseItemOnObject = 2,     // SearchFor_UseItemOnObjectHint
        Minigame = 3,            // SearchFor_MinigameHint
        HoInstance = 4,          // SearchFor_HoInstanceHint
        ZoomSwitcher = 5,        // SearchHintOnLocationSwitchers, a zoom switcher
        NoSwitcherObject = 6,    // SearchHintOnLocationSwitchers, no switcher object
        LocationSwitcher = 7,    // SearchHintOnLocationSwitchers, a location switcher
        CloseZoom = 8,           // SearchHintOnCloseZoom
        MapHint = 9,             // the map hint, the last resort
        UseItemV2OnObject = 10,  // SearchFor_UseItemV2OnObjectHint
        CustomOnTarget = 11,     // SearchFor_CustomHint
        CustomWithItem = 12,
        Custom = 13,
        CollectElement = 14,  // SearchFor_CollectObject, second form
    };
    int kind = CollectObject;
    std::weak_ptr<CHierarchyObject> target;
    std::weak_ptr<CHierarchyObject> item;
    // The map object of a map hint (kind 9) and the hook of a custom hint
    // (kinds 11 to 13).
    std::shared_ptr<CHierarchyObject> mapObject;
    std::shared_ptr<CHintLogicObjectHook> hintHook;
};

}  // namespace zk
