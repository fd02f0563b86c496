#pragma once
// CInvOpenBehaviorItemsBlock: keeps the game bar's items blocked (its open
// flag clear) until the progress passes "Block Threshold".

#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

namespace zk {

class CInvOpenBehaviorItemsBlock : public CInvOpenBehavior {
    ZK_RTTI_CLASS(CInvOpenBehaviorItemsBlock)

public:
    CInvOpenBehaviorItemsBlock() noexcept = default;

    float GetDuration() override { return m_Time; }
    void Apply(float progress, const std::shared_ptr<CWidget>& bar) override;

    float m_Time = 1.0f;             // "Time"
    float m_BlockThreshold = 0.01f;  // "Block Threshold"
};

}  // namespace zk
