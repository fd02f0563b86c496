#pragma once
// CEnableCutsceneSkipAction: switches a cut-scene invoker's skip offer on or
// off, so that part of a cut-scene can forbid skipping.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CCutsceneInvoker;

class CEnableCutsceneSkipAction : public CActionLogic {
    ZK_RTTI_CLASS(CEnableCutsceneSkipAction)

public:
    CEnableCutsceneSkipAction() = default;

    reference_ptr<CCutsceneInvoker> m_Cutscene;  // "Cutscene"
    bool m_Enable = true;                        // "Enable"

protected:
    // False when "Cutscene" does not resolve.
    bool DoFireAction() override;
};

}  // namespace zk
