#pragma once
// The hint system's searches as the rest of the game calls them: a search
// fills a list of hint actions (the last one is the one to take) and says
// whether it found any. The search logic itself belongs to the hint objects
// of a game; a game without them finds nothing.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <vector>

namespace zk {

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

    // "Hint button" and the second button object the hint system refers to
    // (the inactive hint button); taps on them are no taps on the scene.
    void SetHintButtons(const std::shared_ptr<CHierarchyObject>& hintButton,
                        const std::shared_ptr<CHierarchyObject>& secondButton) {
        m_HintButton = hintButton;
        m_SecondButton = secondButton;
    }
    std::shared_ptr<CHierarchyObject> GetHintButton() const { return m_HintButton.lock(); }
    std::shared_ptr<CHierarchyObject> GetSecondButton() const { return m_SecondButton.lock(); }

private:
    std::weak_ptr<CHierarchyObject> m_HintButton;
    std::weak_ptr<CHierarchyObject> m_SecondButton;
};

}  // namespace zk
