#pragma once
// CFaderScenario: the scenario that fades the screen out before the game
// leaves a map, or in after it entered one. It registers with the project
// while loaded; the project picks it by "Direction" and "Type" and plays it.
// It runs as long as its longest track and fires "OnEnd" when done.

#include "Core/Source/Objects/Scenario.h"

namespace zk {

class CFaderScenario : public CScenario {
    ZK_RTTI_CLASS(CFaderScenario)

public:
    // "Direction".
    static constexpr int kFadeIn = 0;
    static constexpr int kFadeOut = 1;
    // "Type": the kind of map it is made for.
    static constexpr int kOrdinaryMap = 0;
    static constexpr int kCutScene = 1;
    static constexpr int kMainMenu = 2;
    static constexpr int kAnyMap = 3;

    CFaderScenario() noexcept = default;

    void OnLoad() override;
    void Uninitialize() override;
    void Update(float timeStep) override;

    int GetDirection() const { return m_Direction; }
    int GetType() const { return m_Type; }
    // Seconds: the latest key of its tracks, measured afresh.
    float RecomputeDuration();
    float GetDuration() const { return m_Duration; }
    virtual void Play();
    // Ends a playing fader at once ("OnEnd" fires).
    void FastForward() override;
    bool IsPlaying() const override { return m_Playing; }
    int GetPlayCount() const { return m_PlayCount; }

    int32_t m_Direction = kFadeIn;  // "Direction"
    int32_t m_Type = kOrdinaryMap;  // "Type"

private:
    void End();

    bool m_Playing = false;
    float m_Time = 0.0f;
    float m_Duration = 0.0f;
    int m_PlayCount = 0;
};

}  // namespace zk
