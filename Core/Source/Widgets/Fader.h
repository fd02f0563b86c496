#pragma once
// CFader: a panel whose alpha wavers smoothly, for candles, glowing windows
// and similar light effects. The alpha is a sum of three sine waves (the main
// wave and two slower ones of random phase, weighted by "Randomize"),
// normalised into ["Min Fade", "Max Fade"], and can die out linearly over
// "Damping time". Only the alpha of the panel's colour is written.

#include "Core/Source/Widgets/Panel.h"

#include <cstdint>

namespace zk {

class CFader : public CPanel {
    ZK_RTTI_CLASS(CFader)

public:
    // "Active" in the flag word (above the panel's bits).
    static constexpr uint32_t kActiveBit = 0x2000;

    CFader() noexcept { m_BoolFields |= kActiveBit; }

    // --- Operations added by the class ---
    virtual void SetActive(bool active);
    // The three setters store the value as given: unlike an edit of the
    // field, they do not clamp and do not recompute the multiplier.
    virtual void SetDampingTime(float seconds) { m_DampingTime = seconds; }
    virtual void SetMinFade(float alpha) { m_MinFade = alpha; }
    virtual void SetMaxFade(float alpha) { m_MaxFade = alpha; }

    bool IsActive() const { return (m_BoolFields & kActiveBit) != 0; }
    float GetMinFade() const { return m_MinFade; }
    float GetMaxFade() const { return m_MaxFade; }
    float GetRandomize() const { return m_Randomize; }
    float GetFrequency() const { return m_Frequency; }
    float GetPhaseShift() const { return m_PhaseShift; }
    float GetDampingTime() const { return m_DampingTime; }
    float GetAmplitudeMultiplier() const { return m_AmplitudeMultiplier; }
    // The random phases (radians) of the second and third wave, drawn on load.
    float GetSecondPhase() const { return m_SecondPhase; }
    float GetThirdPhase() const { return m_ThirdPhase; }
    // Seconds the effect has run; it stands still while the fader is stopped.
    float GetElapsed() const { return m_Elapsed; }

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // An exact fader takes no input, as a plain panel.
    void ApplyCreationDefaults() override;

private:
    void RecomputeMultiplier();

    float m_MinFade = 0.0f;              // "Min Fade"
    float m_MaxFade = 1.0f;              // "Max Fade"
    float m_Randomize = 0.0f;            // "Randomize"
    float m_PhaseShift = 0.0f;           // "Phase shift", in periods
    float m_Frequency = 1.0f;            // "Frequency", periods per second
    float m_SecondPhase = 0.0f;          // not reflected
    float m_ThirdPhase = 0.0f;           // not reflected
    float m_Elapsed = 0.0f;              // not reflected
    float m_AmplitudeMultiplier = 0.0f;  // "Ampl Multipler"
    float m_DampingTime = 0.0f;          // "Damping time"; 0 never dies out
};

}  // namespace zk
