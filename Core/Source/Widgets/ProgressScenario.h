#pragma once
// CProgressScenario: the progress value shown by a scenario timeline. It
// draws nothing; every change seeks "Target Scenario" to the same fraction
// of its duration, so the scenario's tracks animate whatever shows progress.

#include "Core/Source/Widgets/BaseProgressBar.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CScenario;

class CProgressScenario : public CBaseProgressBar {
    ZK_RTTI_CLASS(CProgressScenario)
public:
    CProgressScenario() noexcept;
    ~CProgressScenario() override;

    void RefreshProgress() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Seeks the target to value times its duration, recomputed from its
    // tracks; nothing without a target.
    void ApplyProgress();

    std::shared_ptr<CScenario> GetTargetScenario() const;

private:
    reference_ptr<CScenario> m_TargetScenario;  // "Target Scenario"
};

}  // namespace zk
