#pragma once
// CThunderFader: a panel that switches between a dark and a lit alpha with
// random pauses, random transitions and random repeat flashes (lightning, a
// failing lamp). It cycles dark -> rising -> lit -> falling, and after a fall
// either rises again at once ("Chance to Repeat") or goes dark; every pause
// and transition draws its own length from the engine's random source. Only
// the alpha of the panel's colour is written.

#include "Core/Source/Widgets/Panel.h"

#include <cstdint>

namespace zk {

// The phases of a thunder fader; kNone until it is loaded.
enum class EThunderPhase : int32_t { kNone = 0, kDark = 1, kLit = 2, kRising = 3, kFalling = 4 };

class CThunderFader : public CPanel {
    ZK_RTTI_CLASS(CThunderFader)

public:
    // "Active" in the flag word (above the panel's bits).
    static constexpr uint32_t kActiveBit = 0x2000;

    CThunderFader() noexcept { m_BoolFields |= kActiveBit; }

    // --- Operation added by the class ---
    virtual void SetActive(bool active);

    bool IsActive() const { return (m_BoolFields & kActiveBit) != 0; }
    float GetMinFade() const { return m_MinFade; }
    float GetMaxFade() const { return m_MaxFade; }
    float GetRepeatChance() const { return m_RepeatChance; }
    EThunderPhase GetPhase() const { return m_Phase; }
    // Seconds left in the phase, and the length the phase drew.
    float GetRemaining() const { return m_Remaining; }
    float GetPhaseLength() const { return m_PhaseLength; }

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // An exact thunder fader takes no input, as a plain panel.
    void ApplyCreationDefaults() override;

private:
    // Enters the phase: draws its length from the phase's range, takes the
    // overshoot off it and answers the alpha the phase starts at.
    float StartPhase(EThunderPhase phase, float overshoot);
    // How far a rise or fall has come, 0 to 1.
    float TransitionFraction() const;
    // One frame of the phase walk: the alpha it leaves (unknown phases keep
    // the one given).
    float Step(float timeStep, float alpha);
    // The phase after a fall: rising again with the repeat chance, else dark.
    EThunderPhase DrawPhaseAfterFall() const;

    float m_MinFade = 0.0f;                        // "Min Fade": alpha while dark
    float m_MaxFade = 0.0f;                        // "Max Fade": alpha while lit
    float m_MinTimeDown = 0.0f;                    // "Min Time Down"
    float m_MaxTimeDown = 1.0f;                    // "Max Time Down"
    float m_MinTimeUp = 0.0f;                      // "Min Time Up"
    float m_MaxTimeUp = 1.0f;                      // "Max Time Up"
    float m_MinTransitionTime = 0.0f;              // "Min Transition Time"
    float m_MaxTransitionTime = 1.0f;              // "Max Transition Time"
    float m_RepeatChance = 0.0f;                   // "Chance to Repeat"
    EThunderPhase m_Phase = EThunderPhase::kNone;  // not reflected
    float m_Remaining = 0.0f;                      // not reflected
    float m_PhaseLength = 0.0f;                    // not reflected
};

}  // namespace zk
