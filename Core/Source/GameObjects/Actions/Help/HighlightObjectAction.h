#pragma once
// CHighlightObjectAction: starts a widget's highlighter, or lets it (and its
// children's) shrink back and end.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

namespace zk {

class CHighlightObjectAction : public CActionLogic {
    ZK_RTTI_CLASS(CHighlightObjectAction)

public:
    CHighlightObjectAction() = default;

    reference_ptr<CWidget> m_Target;  // "Target"
    bool m_Enable = true;             // "Enable"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
