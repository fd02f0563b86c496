#pragma once
// The hint system's searches as the rest of the game calls them: a search
// fills a list of hint actions (the last one is the one to take) and says
// whether it found any. The search logic itself belongs to the hint objects
// of a game; a game without them finds nothing.

#include "Core/Source/GameObjects/Hints/HintAction.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zk {

class CHintStorage;

class CHintSystem {
public:
    virtual ~CHintSystem() = default;
    // The game's hint system (one is made on first use).
    static std::shared_ptr<CHintSystem> GetInstance();
    // The hint system made or set so far, without making one: empty in a
    // game that has none.
    static std::shared_ptr<CHintSystem> GetLoadedInstance();
    // Replaces it (a game's own hint logic, or tools).
    static void SetInstance(std::shared_ptr<CHintSystem> system);

    // The next useful action, as the hint button would show it.
    virtual bool SearchFastForwardHint(std::vector<std::shared_ptr<SHintAction>>& actions);
    // The same with the stored seed of the step-limited runs.
    virtual bool SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintAction>>& actions);
    // Stops and clears the temporary hint objects (the effects come with
    // the hint logic; this form has none to stop).
    virtual void StopHintEffects() {}
    // Plays the hint effects at the given absolute positions (the effects
    // come with the hint logic; this form shows none).
    virtual void ShowHintEffects(const std::vector<vec2>& /*positions*/) {}

    // "Hint button" and the second button object the hint system refers to
    // (the inactive hint button); taps on them are no taps on the scene.
    void SetHintButtons(const std::shared_ptr<CHierarchyObject>& hintButton,
                        const std::shared_ptr<CHierarchyObject>& secondButton) {
        m_HintButton = hintButton;
        m_SecondButton = secondButton;
    }
    std::shared_ptr<CHierarchyObject> GetHintButton() const { return m_HintButton.lock(); }
    std::shared_ptr<CHierarchyObject> GetSecondButton() const { return m_SecondButton.lock(); }
    // Fades the hint button in (true) or out (false) over half a second;
    // the HUD's minigame buttons take its place while a minigame runs.
    virtual void FadeHintButton(bool fadeIn);

    // Follows the active profile's difficulty record: the glimmering and
    // recharge values are copied, and the hint button is shown only while
    // hints are enabled (the second button stands in for it otherwise).
    // Nothing changes without an active profile.
    virtual void OnDifficultySettingsUpdate();
    // The hint stock of hint-limit mode, made on first use.
    std::shared_ptr<CHintStorage> GetHintStorage();
    // The hint button shows the stock again (the counter button comes with
    // the hint buttons; this form has nothing to refresh).
    virtual void RefreshHintButton() {}

    // The index of the recharge animation the hint button plays
    // ("CurrentHintAnimation").
    void SetHintLoadAnimation(int32_t index) { m_CurrentHintAnimation = index; }
    int32_t GetHintLoadAnimation() const { return m_CurrentHintAnimation; }

    // The objects that keep glimmering paused while any of them is listed
    // (the shown travel map, a playing cut-scene). remove: the object and
    // every entry that no longer resolves go; otherwise entries that no
    // longer resolve go and the object is appended unless listed.
    void UpdateGlimmeringBlocker(bool remove, const std::shared_ptr<CHierarchyObject>& object);
    bool IsGlimmeringUnblocked() const { return m_GlimmeringBlocker.empty(); }
    // Whether the hierarchy of the object holds a hint, searched without
    // showing anything (the search belongs to the hint objects of a game;
    // this form finds none).
    virtual bool HasHintIn(const std::shared_ptr<CHierarchyObject>& object);

    float GetGlimmeringInterval() const { return m_GlimmeringInterval; }
    float GetHintRechargeTime() const { return m_HintRechargeTime; }
    float GetHORechargeTime() const { return m_HORechargeTime; }
    bool IsGlimmeringEnabled() const { return m_GlimmeringEnabled; }

private:
    std::weak_ptr<CHierarchyObject> m_HintButton;
    std::weak_ptr<CHierarchyObject> m_SecondButton;
    std::shared_ptr<CHintStorage> m_HintStorage;
    std::vector<std::weak_ptr<CHierarchyObject>> m_GlimmeringBlocker;
    int32_t m_CurrentHintAnimation = 0;
    // Copies of the difficulty values.
    float m_GlimmeringInterval = 5.0f;
    float m_HintRechargeTime = 0.0f;
    float m_HORechargeTime = 0.0f;
    bool m_GlimmeringEnabled = false;
};

}  // namespace zk
