#pragma once
// CMorphingObject: a collectible that keeps appearing and disappearing at
// random while the player is in its location, driven by three named timers.
// Clicked, tapped or picked by pad while visible, it is collected for good
// and counted by the manager of its group across scenes.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CEventAchievement;
class CScenario;

class CMorphingObject : public CPanel {
    ZK_RTTI_CLASS(CMorphingObject)

public:
    // Bits of the flag word.
    static constexpr uint32_t kUseSimpleFadingBit = 0x200;
    static constexpr uint32_t kCollectedBit = 0x400;
    // The gamepad input action "Pick", the one the object supports.
    static constexpr int32_t kPickGamepadAction = 11;

    CMorphingObject() noexcept;
    ~CMorphingObject() override;

    void OnLoad() override;
    void Uninitialize() override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    // Bound "ShowEvent", "HideEvent", "AfterHideEvent": the cycle's steps.
    void ShowEvent();
    void HideEvent();
    void AfterHideEvent();
    // Stops the cycle, reports to the group's manager, fires "OnCollect" and
    // plays the collect look; nothing for an object collected already.
    void Collect();
    // Collected, or listed by "This MO Achievement".
    bool IsCounted() const;
    bool IsCollected() const;
    void SetCollected(bool collected);
    bool UsesSimpleFading() const;

    reference_ptr<CScenario> m_ShowScenario;               // "Show scenario"
    reference_ptr<CScenario> m_CollectScenario;            // "Collect scenario"
    float m_FadingTime = 1.0f;                             // "Fading time"
    float m_MinHiddenTime = 1.0f;                          // "Min hidden time"
    float m_MaxHiddenTime = 1.0f;                          // "Max hidden time"
    float m_MinShowedTime = 1.0f;                          // "Min showed time"
    float m_MaxShowedTime = 1.0f;                          // "Max showed time"
    int32_t m_GroupID = 0;                                 // "Group ID"
    reference_ptr<CEventAchievement> m_ThisMOAchievement;  // "This MO Achievement"

private:
    // "Show scenario" when it drives the looks (resolved, no simple fading).
    std::shared_ptr<CScenario> GetCycleScenario() const;
    void StopCycle();
    void SnapShown();
    void SnapHidden();
    float BeginShow();
    float BeginHide();
    // A fraction in [0, 1) from the engine's random source.
    static float DrawFraction();

    // Set while the object is counted in its group (from its load on).
    bool m_InGroupCount = false;
};

}  // namespace zk
