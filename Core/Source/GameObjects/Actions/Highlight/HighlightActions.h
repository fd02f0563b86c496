#pragma once
// Classes: CInvokeHLAction, CCloseHLAction
// The actions that show and close a highlight: the typed highlight or the
// extended one with its spots, whichever the reference names.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CInvokeHLAction : public CActionLogic {
    ZK_RTTI_CLASS(CInvokeHLAction)

public:
    CInvokeHLAction() = default;

    reference_ptr<CHierarchyObject> m_Highlight;  // "Highlight"

protected:
    // True whenever "Highlight" resolves, whatever its class.
    bool DoFireAction() override;
};

class CCloseHLAction : public CActionLogic {
    ZK_RTTI_CLASS(CCloseHLAction)

public:
    CCloseHLAction() = default;

    reference_ptr<CHierarchyObject> m_Highlight;  // "Highlight"

protected:
    // True whenever "Highlight" resolves, whatever its class.
    bool DoFireAction() override;
};

}  // namespace zk
