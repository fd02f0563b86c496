// Classes: CExtrasPage, CExtrasPageContainer

#include "Core/Source/GameObjects/ExtrasPageContainer.h"

#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExtrasPage, CWidget, 0)
ZK_RTTI_IMPLEMENT(CExtrasPageContainer, CHierarchyObject, 0)

bool CExtrasPage::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CExtrasPage> fields(type);
    fields.Field("Parent Page", &CExtrasPage::m_ParentPage);
    return true;
}

bool CExtrasPageContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CExtrasPageContainer;
    FieldTable<C> fields(type);
    fields.Field("Default Page", &C::m_DefaultPage);
    fields.Field("Active Page", &C::m_ActivePage, 1);
    return true;
}

bool CExtrasPageContainer::ShowPage(const std::shared_ptr<CExtrasPage>& page, bool) {
    std::shared_ptr<CExtrasPage> shown = page ? page : m_DefaultPage.lock();
    m_ActivePage = std::static_pointer_cast<CRttiClass>(shown);
    return shown != nullptr;
}

bool CExtrasPageContainer::ShowParentPage() {
    std::shared_ptr<CExtrasPage> active = m_ActivePage.lock();
    if (!active) return false;
    return ShowPage(active->GetParentPage(), false);
}

}  // namespace zk
