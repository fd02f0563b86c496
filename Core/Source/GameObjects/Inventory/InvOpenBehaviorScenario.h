#pragma once
// CInvOpenBehaviorScenario: scrubs a scenario to the open progress (its
// duration times the progress); its duration is the scenario's.

#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"

#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CScenario;

class CInvOpenBehaviorScenario : public CInvOpenBehavior {
    ZK_RTTI_CLASS(CInvOpenBehaviorScenario)

public:
    CInvOpenBehaviorScenario() noexcept = default;

    // The scenario's duration as last computed; 0 without one.
    float GetDuration() override;
    void Apply(float progress, const std::shared_ptr<CWidget>& bar) override;

    reference_ptr<CScenario> m_Scenario;  // "Scenario"
};

}  // namespace zk
