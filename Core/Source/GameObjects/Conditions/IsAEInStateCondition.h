#pragma once
// Whether an active element is in the named state.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CActiveElement;

class CIsAEInStateCondition : public CCondition {
    ZK_RTTI_CLASS(CIsAEInStateCondition)

public:
    CIsAEInStateCondition() = default;

    bool CheckCondition() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    // An open editor rebuilds the state names it offers.
    void AnnounceStateNames();

public:
private:
    reference_ptr<CActiveElement> m_ActiveElement;  // "Active Element"
    std::string m_StateName = "Default";            // "State name"
};

}  // namespace zk
