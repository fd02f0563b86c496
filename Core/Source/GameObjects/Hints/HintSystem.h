#pragma once
// The hint system's searches as the rest of the game calls them: a search
// fills a list of hint actions (the last one is the one to take) and says
// whether it found any. The search logic itself belongs to the hint objects
// of a game; a game without them finds nothing.

#include "Core/Source/GameObjects/Hints/HintAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <vector>

namespace zk {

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
    // Stops and clears the temporary hint objects (the effects come with
    // the hint logic; this form has none to stop).
    virtual void StopHintEffects() {}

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
