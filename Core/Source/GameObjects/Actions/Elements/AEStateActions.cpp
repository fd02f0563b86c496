// Classes: CIncrementAEStateAction, CDecrementAEStateAction
// The active-element state steps: forward and back through the state names.

#include "Core/Source/GameObjects/Actions/Elements/AEStateActions.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CIncrementAEStateAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CDecrementAEStateAction, CActionLogic, 0)

bool CIncrementAEStateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CIncrementAEStateAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Resize", &C::m_Resize).Description("Resize AE after changing state");
    fields.Field("Looped", &C::m_Looped)
        .Description("If set to true then this action can change AE state from last to first (i.e. Default)");
    return true;
}

bool CDecrementAEStateAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDecrementAEStateAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Resize", &C::m_Resize).Description("Resize AE after changing state");
    fields.Field("Looped", &C::m_Looped)
        .Description("If set to true then this action can change AE state from first (i.e. Default) to last");
    return true;
}

bool CIncrementAEStateAction::DoFireAction() {
    std::shared_ptr<CActiveElement> element = m_Target.lock();
    if (!element) return false;
    std::vector<std::string> names;
    element->GetStateNames(names);
    if (names.empty()) return false;
    const std::string current = element->GetCurState();
    for (size_t i = 0; i + 1 < names.size(); ++i)
        if (names[i] == current) return element->SetState(names[i + 1], m_Resize);
    if (m_Looped && names.back() == current) return element->SetState(names.front(), m_Resize);
    return false;
}

bool CDecrementAEStateAction::DoFireAction() {
    std::shared_ptr<CActiveElement> element = m_Target.lock();
    if (!element) return false;
    std::vector<std::string> names;
    element->GetStateNames(names);
    if (names.size() < 2) return false;
    const std::string current = element->GetCurState();
    for (size_t i = names.size() - 1; i >= 1; --i)
        if (names[i] == current) return element->SetState(names[i - 1], m_Resize);
    if (m_Looped && names.front() == current) return element->SetState(names.back(), m_Resize);
    return false;
}

}  // namespace zk
