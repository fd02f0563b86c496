#pragma once
// CHintSystem: the game's hint service, one object the designers place in
// the project hierarchy. It owns the hint button, decides when a hint may be
// given (cooldown, recharge, the hint counter of hint-limit mode), asks the
// search for the best hint in the current scene, shows it through its hint
// effects, charges the player, reports the use, points the compass and,
// between hints, makes useful objects glimmer. It follows the player's
// difficulty values. The last loaded hint system is the one GetInstance
// answers.
//
// Files: HintSystem.cpp (declaration, construction, loading, difficulty,
// locations, frame, validation), HintSystemInvoke.cpp (the hint request,
// the searches others run, the recharge), HintSystemButton.cpp (the
// buttons: showing, input, navigation), HintSystemCounter.cpp (the counter
// button's forwards), HintSystemEffects.cpp (the effects' forwards),
// HintSystemGlimmering.cpp (the glimmer timer, queue and blockers).

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CAnimationObject;
class CGlimmerableWrapper;
class CHierarchyObject2D;
class CHintCompass;
class CHintStorage;
class CItem;
class CPAHintLogic;
class CProject;
class CScenario;
class CWidget;

class CHintSystem : public CHierarchyObject {
    ZK_RTTI_CLASS(CHintSystem)

public:
    static constexpr float kMinRechargeTime = 0.1f;
    static constexpr float kCheatRechargeTime = 0.05f;
    static constexpr float kNoRechargeTime = 0.001f;
    static constexpr float kButtonFadeTime = 0.5f;
    static constexpr float kUnzoomTime = 0.25f;

    CHintSystem();
    ~CHintSystem() override;

    // --- The singleton ---
    // The last loaded hint system; empty when none is loaded.
    static std::shared_ptr<CHintSystem> GetInstance();
    // The custom seed of the reproducible searches, and whether such a
    // search runs now (the search's generator then uses the seed).
    static void SetCustomSeed(int64_t seed);
    static int64_t GetCustomSeed();
    static bool IsCustomSeedMode();
    // The search's generator writes its new seed back.
    static void StoreSearchSeed(int64_t seed);

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    bool Validate(const HierarchyObjectPtr& object) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;

    // --- Hint requests ---
    // One hint request: true when a hint was shown or the request fell
    // inside the cooldown; false when nothing was found or no stored hint
    // is left. shown (when given) tells whether a hint was really shown.
    bool InvokeHint(bool* shown = nullptr);
    // Reflected "ShowHint": nothing while disabled or recharging.
    bool ShowHint();
    // Reflected "ForceShowHint".
    void ForceShowHint();
    // Reflected "Enable" / "Disable": "HintSystemEnabled".
    void Enable();
    void Disable();
    bool IsHintSystemEnabled() const { return m_HintSystemEnabled; }

    // --- Searches other features run ---
    // A search in the hierarchy of the object that shows nothing.
    bool HasHintIn(const std::shared_ptr<CHierarchyObject>& object);
    // The same search started at the object itself; variant: no map step.
    bool HasHintFor(const std::shared_ptr<CHierarchyObject>& object, bool variant);
    // Whether using the item on an object of the scene helps.
    bool HasItemUseHint(const std::shared_ptr<CHierarchyObject>& scene, const std::shared_ptr<CItem>& item);
    // The search's quick check of a scene (book pages).
    bool HasHintInScene(const std::shared_ptr<CHierarchyObject>& scene);
    // The reproducible search of the fast-forward's step-limited runs.
    bool SearchHintWithCustomSeed(std::vector<std::shared_ptr<SHintData>>& hints);
    // The fast-forward's next step: the request's search into the list,
    // unshuffled.
    bool SearchHintForFastForward(std::vector<std::shared_ptr<SHintData>>& hints);

    // --- The buttons ---
    // Fades the hint button in (show) or out over half a second and
    // resumes or pauses the recharge animation.
    void ShowHintButton(bool show);
    // The object "Hint button" refers to; empty when it does not resolve.
    std::shared_ptr<CWidget> GetHintButton() const;
    std::shared_ptr<CWidget> GetInactiveHintButton() const;
    // Reflected "OnNavButtonClicked": the exits of the current location.
    void OnNavButtonClicked();
    // Reflected "LoadHintAnimationFinished": the recharge ended.
    void LoadHintAnimationFinished();
    // Reflected "OnDifficultySettingsUpdate": the difficulty values again.
    void OnDifficultySettingsUpdate();
    // The counter button's wait state and refresh; warnings for another
    // button class.
    void StartHintButtonWaitState();
    void EndHintButtonWaitState();
    void RefreshHintButton();
    // "CurrentHintAnimation".
    void SetCurrentHintAnimation(int32_t index);
    int32_t GetCurrentHintAnimation() const { return m_CurrentHintAnimation; }
    // The hint stock of hint-limit mode, made on first use.
    std::shared_ptr<CHintStorage> GetHintStorage();
    bool IsHintLimitMode() const { return m_HintLimit; }

    // --- Effects ---
    void StopHintEffects();
    void ShowHintEffects(const std::vector<vec2>& points);
    void PlayHintEffect(const std::vector<std::shared_ptr<CHierarchyObject>>& objects, bool fromButton);
    CHintEffects& GetHintEffects() { return m_HintEffects; }

    // --- Glimmering ---
    // remove: the object and every entry that no longer resolves leave
    // "GlimmeringBlocker"; otherwise entries that no longer resolve leave
    // and the object is appended unless listed.
    void UpdateGlimmeringBlocker(bool remove, const std::shared_ptr<CHierarchyObject>& object);
    bool IsGlimmeringUnblocked() const;
    // One glimmer, and the queue's prune or rebuild.
    void InvokeGlimmering();
    void FindGlimmeringGameObjects();
    // The glimmer timer's step (the last step of the frame).
    void UpdateGlimmering(float timeStep);
    const std::vector<std::shared_ptr<CGlimmerableWrapper>>& GetGlimmerQueue() const { return m_GlimmerQueue; }
    float GetGlimmerTimer() const { return m_GlimmerTimer; }

    // --- Internal operations ---
    // The project that owns this object's hierarchy, else the current one.
    std::shared_ptr<CProject> GetHintProject() const;
    // The open zoom's content, else the root of the project's current
    // hierarchy, else the root of this object's hierarchy.
    std::shared_ptr<CHierarchyObject> GetSearchRoot();
    std::shared_ptr<CAnimationObject> GetCurrentRechargeAnimation();
    float GetHintRechargeTime();
    void StartRechargeAnimation(bool fire);
    void SetHintButtonInput(bool on);
    std::shared_ptr<CPAHintLogic> GetSearchLogic() const { return m_SearchLogic; }
    const std::vector<std::shared_ptr<SHintData>>& GetFoundHints() const { return m_FoundHints; }

    // Copies of the difficulty values.
    float GetGlimmeringInterval() const { return m_GlimmeringInterval; }
    bool IsGlimmeringEnabled() const { return m_GlimmeringEnabled; }
    float GetHORechargeTime() const { return m_HORechargeTime; }
    float GetPlainRechargeTime() const { return m_HintRechargeTime; }

    // --- Reflected fields ("HO hint scenario" to "Zoom Switcher" and the
    // four floating-effect fields are the effects') ---
    reference_ptr<CAnimationObject> m_RechargeHintAnimation;                // "Recharge hint animation"
    std::vector<reference_ptr<CAnimationObject>> m_RechargeHintAnimations;  // "Recharge hint animations"
    reference_ptr<CWidget> m_HintButton;                                    // "Hint button"
    reference_ptr<CWidget> m_InactiveHintButton;                            // "Inactive Hint button"
    reference_ptr<CWidget> m_NavigateButton;                                // "Navigate button"
    reference_ptr<CHintCompass> m_HintCompass;                              // "Hint compass"
    reference_ptr<CHierarchyObject2D> m_HintStartMarker;                    // "Hint Start Marker"
    float m_MinHintCooldown = 1.0f;                                         // "Min Hint Cooldown"
    bool m_UseZoomSwitcherHintImages = false;                               // "Use ZoomSwitcher Hint Images"
    float m_HintTimeOnLeave = 0.0f;                                         // "Hint Time On Leave"
    bool m_HintSystemEnabled = true;                                        // "HintSystemEnabled"
    std::vector<reference_ptr<CHierarchyObject>> m_GlimmeringBlocker;       // "GlimmeringBlocker"
    reference_ptr<CScenario> m_RechargeHintScenario;                        // "Recharge hint scenario"
    int32_t m_CurrentHintAnimation = 0;                                     // "CurrentHintAnimation"

private:
    // Creates the recharge animation of an old project's recharge scenario.
    void ConvertScenariosToAnimations();
    // The test search of HasHintIn and HasHintFor.
    bool RunTestSearch(const std::shared_ptr<CHierarchyObject>& scene, bool skipMapStep);
    // "usehint" with the path the hint's kind names.
    void ReportUseHint(const SHintData& hint, bool usedUp);

    std::shared_ptr<CHintStorage> m_HintStorage;
    CHintEffects m_HintEffects;
    float m_GlimmeringInterval = 5.0f;
    float m_GlimmerTimer = 0.0f;
    bool m_GlimmeringEnabled = false;
    float m_HintRechargeTime = 0.0f;
    float m_HORechargeTime = 0.0f;
    bool m_HintLimit = false;
    float m_LastNotUsedUpHintTime = 0.0f;
    std::vector<std::shared_ptr<CGlimmerableWrapper>> m_GlimmerQueue;
    std::vector<std::shared_ptr<SHintData>> m_FoundHints;
    std::shared_ptr<CPAHintLogic> m_SearchLogic;
    // The out-of-range "CurrentHintAnimation" last warned about (once per
    // value, not at every question).
    static constexpr int64_t kNoReportedHintAnimation = INT64_MIN;
    int64_t m_ReportedHintAnimation = kNoReportedHintAnimation;
};

}  // namespace zk
