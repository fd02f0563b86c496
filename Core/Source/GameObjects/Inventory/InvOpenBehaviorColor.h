#pragma once
// CInvOpenBehaviorColor: blends the bar's colour from "Start" (closed) to
// "End" (open).

#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

namespace zk {

class CInvOpenBehaviorColor : public CInvOpenBehavior {
    ZK_RTTI_CLASS(CInvOpenBehaviorColor)

public:
    CInvOpenBehaviorColor() noexcept = default;

    float GetDuration() override { return m_Time; }
    void Apply(float progress, const std::shared_ptr<CWidget>& bar) override;

    float m_Time = 1.0f;                    // "Time"
    color m_Start{1.0f, 1.0f, 1.0f, 1.0f};  // "Start"
    color m_End{1.0f, 1.0f, 1.0f, 1.0f};    // "End"
};

}  // namespace zk
