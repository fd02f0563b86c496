#pragma once
// CInvOpenBehaviorMove: moves the bar from "Start" (closed) to "End" (open)
// in its parent's coordinates, eased unless "Linear"; it also turns a
// pointer position back into a progress, which lets the player drag the bar.

#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

namespace zk {

class CInvOpenBehaviorMove : public CInvOpenBehavior {
    ZK_RTTI_CLASS(CInvOpenBehaviorMove)

public:
    CInvOpenBehaviorMove() noexcept = default;

    float GetDuration() override { return m_Time; }
    void Apply(float progress, const std::shared_ptr<CWidget>& bar) override;
    // The inverse of Apply for a global point: 0 without a bar, for a point
    // that is not a number and when "Start" equals "End".
    virtual float GetProgressAt(const vec2& point, const std::shared_ptr<CWidget>& bar);

    float m_Time = 1.0f;       // "Time"
    vec2 m_Start{0.0f, 0.0f};  // "Start"
    vec2 m_End{0.0f, 0.0f};    // "End"
    bool m_Linear = false;     // "Linear"
};

}  // namespace zk
