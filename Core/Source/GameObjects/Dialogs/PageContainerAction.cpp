// Classes: CPageContainerAction, CShowPageAction, CShowNextPageAction, CShowPrevPageAction

#include "Core/Source/GameObjects/Dialogs/PageContainerAction.h"

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
#include "Core/Source/GameObjects/Dialogs/PageContainerLookup.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPageContainerAction, CActionLogic, kClassAbstract)
ZK_RTTI_IMPLEMENT(CShowPageAction, CPageContainerAction, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CShowNextPageAction, CPageContainerAction, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CShowPrevPageAction, CPageContainerAction, 0)

bool CPageContainerAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPageContainerAction> fields(type);
    fields.Field("Page Container", &CPageContainerAction::m_PageContainer);
    return true;
}

bool CShowPageAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShowPageAction> fields(type);
    // The editor name keeps the spelling the stored files use.
    fields.Field("Page Numebr", &CShowPageAction::m_PageNumber);
    return true;
}

std::shared_ptr<CPageContainer> CPageContainerAction::GetPageContainer() const {
    return FindPageContainer(*this, m_PageContainer);
}

bool CShowPageAction::DoFireAction() {
    std::shared_ptr<CPageContainer> container = GetPageContainer();
    if (!container) return false;
    // A number that is no page (0, negative, past the count) is refused by
    // the container with a warning.
    container->ShowPage(static_cast<uint32_t>(m_PageNumber));
    return true;
}

bool CShowNextPageAction::DoFireAction() {
    std::shared_ptr<CPageContainer> container = GetPageContainer();
    if (!container) return false;
    container->ShowNextPage();
    return true;
}

bool CShowPrevPageAction::DoFireAction() {
    std::shared_ptr<CPageContainer> container = GetPageContainer();
    if (!container) return false;
    container->ShowPrevPage();
    return true;
}

}  // namespace zk
