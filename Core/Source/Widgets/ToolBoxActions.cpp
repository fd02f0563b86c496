// Classes: CShowToolBoxAction, CHideToolBoxAction
// The tool-box actions: their shared class definition and their firing.

#include "Core/Source/Widgets/ToolBoxActions.h"

#include "Core/Source/Widgets/ToolBox.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_SHARED(CShowToolBoxAction, CActionLogic, 0, &CToolBoxActionBase::DeclareToolBoxActionFields)
ZK_RTTI_IMPLEMENT_SHARED(CHideToolBoxAction, CActionLogic, 0, &CToolBoxActionBase::DeclareToolBoxActionFields)

bool CToolBoxActionBase::DeclareToolBoxActionFields(const ClassTypeInfoPtr& type) {
    using C = CToolBoxActionBase;
    FieldTable<C> fields(type);
    fields.Field("Target ToolBox", &C::m_TargetToolBox);
    fields.Field("Instant", &C::m_Instant);
    return true;
}

std::shared_ptr<CToolBox> CToolBoxActionBase::GetTargetToolBox() const { return m_TargetToolBox.lock(); }

bool CShowToolBoxAction::DoFireAction() {
    const std::shared_ptr<CToolBox> box = GetTargetToolBox();
    if (!box) return false;
    if (m_Instant)
        box->ShowInstantly();
    else if (box->GetShowRatio() < 1.0f)
        box->StartOpening();
    return true;
}

bool CHideToolBoxAction::DoFireAction() {
    const std::shared_ptr<CToolBox> box = GetTargetToolBox();
    if (!box) return false;
    if (m_Instant)
        box->HideInstantly();
    else if (box->GetShowRatio() > 0.0f)
        box->StartClosing();
    return true;
}

}  // namespace zk
