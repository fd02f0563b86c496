#pragma once
// CSwapBackgroundAction: shows a wide scene's other background.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CWideScene2D;

class CSwapBackgroundAction : public CActionLogic {
    ZK_RTTI_CLASS(CSwapBackgroundAction)

public:
    CSwapBackgroundAction() = default;

    reference_ptr<CWideScene2D> m_Target;  // "Target"

protected:
    // False when "Target" does not resolve to a wide scene.
    bool DoFireAction() override;
};

}  // namespace zk
