// Classes: CExtrasPage, CExtrasPageContainer

#include "Core/Source/GameObjects/ExtrasPageContainer.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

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

bool CExtrasPage::ShowPage() {
    std::shared_ptr<CExtrasPageContainer> container = m_Container.lock();
    if (!container) return false;
    return container->ShowPage(rtti_pointer_cast<CExtrasPage>(GetSelf()), false);
}

void CExtrasPage::GetPathFromRoot(std::vector<std::shared_ptr<CExtrasPage>>& path) {
    path.clear();
    std::shared_ptr<CExtrasPage> page = rtti_pointer_cast<CExtrasPage>(GetSelf());
    // A cycle of parents in data would otherwise never end.
    while (page && std::find(path.begin(), path.end(), page) == path.end()) {
        path.push_back(page);
        page = page->GetParentPage();
    }
    std::reverse(path.begin(), path.end());
}

bool CExtrasPageContainer::ActivePageHasParent() const {
    std::shared_ptr<CExtrasPage> active = m_ActivePage.lock();
    return active && active->GetParentPage();
}

namespace {

void TiePages(CHierarchyObject& object, const std::shared_ptr<CExtrasPageContainer>& container) {
    for (CHierarchyObject* child : object.GetChildren()) {
        if (!child) continue;
        if (std::shared_ptr<CExtrasPage> page = rtti_pointer_cast<CExtrasPage>(child->GetSelf()))
            page->SetContainer(container);
        TiePages(*child, container);
    }
}

}  // namespace

void CExtrasPageContainer::InitPages() {
    if (m_Initialised) return;
    TiePages(*this, rtti_pointer_cast<CExtrasPageContainer>(GetSelf()));
    ShowPage(m_ActivePage.lock(), true);
    m_Initialised = true;
}

void CExtrasPageContainer::EnterLocation() {
    CHierarchyObject2D::EnterLocation();
    InitPages();
}

std::shared_ptr<CExtrasPageContainer> FindExtrasContainerWithParentPage(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy) return nullptr;
    std::shared_ptr<IHierarchyObjectCollection> objects =
        hierarchy->GetObjectsOfClass(CExtrasPageContainer::GetStaticTypeInfo());
    if (!objects || objects->GetCount() == 0) return nullptr;
    CHierarchyObject* first = CHierarchyObject::From(objects->GetObject(0));
    std::shared_ptr<CExtrasPageContainer> container =
        first ? rtti_pointer_cast<CExtrasPageContainer>(first->GetSelf()) : nullptr;
    return container && container->ActivePageHasParent() ? container : nullptr;
}

bool CExtrasPageContainer::ShowParentPage() {
    std::shared_ptr<CExtrasPage> active = m_ActivePage.lock();
    if (!active) return false;
    return ShowPage(active->GetParentPage(), false);
}

}  // namespace zk
