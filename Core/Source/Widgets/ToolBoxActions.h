#pragma once
// Classes: CShowToolBoxAction, CHideToolBoxAction
// The actions that open and close a tool box from an action chain: at once
// ("Instant") or with the box's slide animation. Both answer false, and do
// nothing, when "Target ToolBox" names no live tool box.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CToolBox;

// The two fields both actions declare, through one class definition.
class CToolBoxActionBase : public CActionLogic {
public:
    std::shared_ptr<CToolBox> GetTargetToolBox() const;
    bool IsInstant() const { return m_Instant; }

    static bool DeclareToolBoxActionFields(const ClassTypeInfoPtr& type);

protected:
    reference_ptr<CToolBox> m_TargetToolBox;  // "Target ToolBox"
    bool m_Instant = false;                   // "Instant"
};

class CShowToolBoxAction : public CToolBoxActionBase {
    ZK_RTTI_CLASS(CShowToolBoxAction)

public:
    CShowToolBoxAction() = default;

protected:
    bool DoFireAction() override;
};

class CHideToolBoxAction : public CToolBoxActionBase {
    ZK_RTTI_CLASS(CHideToolBoxAction)

public:
    CHideToolBoxAction() = default;

protected:
    // The touch listener stays: a box closed by an action still closes on
    // the next touch outside once it opens again.
    bool DoFireAction() override;
};

}  // namespace zk
