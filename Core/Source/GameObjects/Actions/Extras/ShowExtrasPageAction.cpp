#include "Core/Source/GameObjects/Actions/Extras/ShowExtrasPageAction.h"

#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CShowExtrasPageAction, CActionLogic, 0)

bool CShowExtrasPageAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShowExtrasPageAction> fields(type);
    fields.Field("Target ExtrasPage", &CShowExtrasPageAction::m_TargetExtrasPage);
    return true;
}

bool CShowExtrasPageAction::DoFireAction() {
    std::shared_ptr<CExtrasPage> page = m_TargetExtrasPage.lock();
    return page && page->ShowPage();
}

}  // namespace zk
