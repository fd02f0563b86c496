// CExtrasPageContainer: its fields, the one-time set-up of its pages when it
// first enters its location, its validation, going back one page, and the
// back key's look-up of a container that can go back.

#include "Core/Source/GameObjects/ExtrasPageContainer.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CExtrasPageContainer, CHierarchyObject2D, 0)

bool CExtrasPageContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CExtrasPageContainer;
    FieldTable<C> fields(type);
    fields.Field("Default Page", &C::m_DefaultPage);
    fields.Field("Active Page", &C::m_ActivePage, kFieldFlag1);
    return true;
}

void CExtrasPageContainer::InitPages() {
    if (m_Initialised) return;
    if (!m_DefaultPage.lock())
        LogError(__FILE__, __LINE__, "zk::CExtrasPageContainer::InitPages", 0,
                 "Default Page not set in ExtrasPageContainer! %s", GetPath().c_str());
    // A hierarchy made for the tools keeps its pages as they were written.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsToolHierarchy()) {
        std::vector<std::shared_ptr<CExtrasPage>> found;
        CollectDescendants(found);
        m_Pages.assign(found.begin(), found.end());
        const std::shared_ptr<CExtrasPageContainer> self = rtti_pointer_cast<CExtrasPageContainer>(GetSelf());
        for (const std::weak_ptr<CExtrasPage>& entry : m_Pages) {
            std::shared_ptr<CExtrasPage> page = entry.lock();
            if (!page) continue;
            page->SetContainer(self);
            if (page->GetPageState() == CExtrasPage::kPageHidden) continue;
            page->SetPageState(CExtrasPage::kPageHidden);
            page->RaiseEvent(CExtrasPage::kOnHidePage);
            if (page->m_FadeOutOnHide) page->FadeOut(0.0f);
        }
        ShowPage(m_ActivePage.lock(), true);
    }
    m_Initialised = true;
}

void CExtrasPageContainer::EnterLocation() {
    CHierarchyObject2D::EnterLocation();
    InitPages();
}

bool CExtrasPageContainer::Validate(const HierarchyObjectPtr& object) {
    CHierarchy* hierarchy = GetHierarchyRaw();
    const HierarchyObjectPtr owner = hierarchy ? hierarchy->GetOwner() : nullptr;
    if (owner && !owner->IsKindOf(CProject_Extras::GetStaticTypeInfo().get())) {
        LogError(__FILE__, __LINE__, "zk::CExtrasPageContainer::Validate", 0, "%s: %s (%s)",
                 "ExtrasPageContainer is not on Project_Extras hierarchy!", GetPath().c_str(),
                 MORL_GUID::ToString(*GetGuid()).c_str());
        return false;
    }
    return CHierarchyObject2D::Validate(object);
}

bool CExtrasPageContainer::ShowParentPage() {
    std::shared_ptr<CExtrasPage> active = m_ActivePage.lock();
    if (!active) return false;
    return ShowPage(active->GetParentPage(), false);
}

bool CExtrasPageContainer::ActivePageHasParent() const {
    std::shared_ptr<CExtrasPage> active = m_ActivePage.lock();
    return active && active->GetParentPage();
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

}  // namespace zk
