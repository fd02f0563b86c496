#pragma once
// CShowExtrasPageAction: asks "Target ExtrasPage" to be shown by its page
// container, and answers what the container answers (false without a page
// or before the container took the page).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CExtrasPage;

class CShowExtrasPageAction : public CActionLogic {
    ZK_RTTI_CLASS(CShowExtrasPageAction)

public:
    CShowExtrasPageAction() = default;

    reference_ptr<CExtrasPage> m_TargetExtrasPage;  // "Target ExtrasPage"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
