#pragma once
// CDelayAction: fires its "Actions" after "Delay" seconds, once or, when
// looped, again after each interval ("Interval const" plus a random part up
// to "Interval var"), "Replay number" more times (0: without end). The
// countdown lives in reflected fields, so a running delay is saved and
// restored with its hierarchy. Firing answers true when the countdown starts.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CDelayAction : public CActionLogic {
    ZK_RTTI_CLASS(CDelayAction)

public:
    static constexpr uint32_t kLoopedBit = 0x80;
    static constexpr uint32_t kCountingBit = 0x4000000;

    CDelayAction() = default;

    // Fires the actions now and, when looped, arms the next repetition.
    virtual void Elapse();
    // FireAction on every action of "Actions", in list order.
    virtual void FireDelayedActions();

    void Update(float timeStep) override;
    // Completes the pending run at once: the remaining limited repetitions
    // fire, an endless loop fires once; then the countdown stops.
    void FastForward() override;
    bool IsBusy(float& remainingTime) override;

    bool IsLooped() const { return (m_BoolFields & kLoopedBit) != 0; }
    bool IsCounting() const { return (m_BoolFields & kCountingBit) != 0; }
    float GetTimeLeftToFire() const { return m_TimeLeftToFire; }
    int GetReplaysLeft() const { return m_ReplaysLeft; }

protected:
    bool DoFireAction() override;
    // The simulation does not wait; a delay that reaches itself is followed
    // at most eleven times.
    bool DoFakeFireAction() override;

private:
    void SetCounting(bool on);

    float m_Delay = 0.0f;
    float m_IntervalConst = 0.0f;
    float m_IntervalVar = 0.0f;
    int m_ReplayNumber = 0;
    float m_TimeLeftToFire = 0.0f;
    int m_ReplaysLeft = 0;
};

}  // namespace zk
