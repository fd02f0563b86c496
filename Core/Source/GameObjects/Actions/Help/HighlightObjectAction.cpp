// CHighlightObjectAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Help/HighlightObjectAction.h"

#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHighlightObjectAction, CActionLogic, 0)

bool CHighlightObjectAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHighlightObjectAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Enable", &C::m_Enable);
    return true;
}

bool CHighlightObjectAction::DoFireAction() {
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!target) return false;
    if (m_Enable)
        target->StartHighlighter(true);
    else
        target->EndHighlighter(false);  // the current pass runs out first
    return true;
}

}  // namespace zk
