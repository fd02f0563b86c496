#pragma once
// CDecCounterAction: counts its "Target" counter down by one. It answers
// true whenever the counter resolves (also when it stays at 0), false for
// an unset or unresolved target; there is no fallback to the owner.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CCounter;

class CDecCounterAction : public CActionLogic {
    ZK_RTTI_CLASS(CDecCounterAction)

public:
    CDecCounterAction() noexcept = default;

    // Edits change nothing derived.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    reference_ptr<CCounter> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
