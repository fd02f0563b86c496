// CExtrasPage: its fields and events, its edit check, its chain of parent
// pages, and asking its container to show it.

#include "Core/Source/GameObjects/ExtrasPageContainer.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CExtrasPage, CWidget, 0)

namespace {

constexpr const char* kPageEventNames[CExtrasPage::kPageEventCount] = {"OnShowPage", "OnShowChildPage", "OnHidePage"};
constexpr const char* kParentPageField = "Parent Page";

std::weak_ptr<CTriggerDef> g_pageEventTriggers[CExtrasPage::kPageEventCount];

}  // namespace

bool CExtrasPage::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CExtrasPage;
    FieldTable<C> fields(type);
    fields.Field(kParentPageField, &C::m_ParentPage);
    fields.Field("Fade In On Show", &C::m_FadeInOnShow);
    fields.Field("Fade Out On Hide", &C::m_FadeOutOnHide);
    fields.Field("Fade Out On Child Show", &C::m_FadeOutOnChildShow);
    fields.Field("Default Fade Time", &C::m_DefaultFadeTime);
    fields.Category("Events");
    for (const char* event : kPageEventNames)
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    for (int event = 0; event < kPageEventCount; ++event)
        g_pageEventTriggers[event] = DeclareTrigger<void (*)()>(type, kPageEventNames[event]);
    return true;
}

void CExtrasPage::RaiseEvent(EPageEvent event) {
    if (event < 0 || event >= kPageEventCount) return;
    FireTrigger(g_pageEventTriggers[event].lock());
    FireActions(kPageEventNames[event]);
}

void CExtrasPage::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field || field->GetName() != kParentPageField) return;
    // A page is never its own parent: the chain would have no root.
    if (m_ParentPage.lock().get() == this) m_ParentPage.reset();
}

bool CExtrasPage::ShowPage() {
    std::shared_ptr<CExtrasPageContainer> container = m_Container.lock();
    if (!container) return false;
    return container->ShowPage(rtti_pointer_cast<CExtrasPage>(GetSelf()), false);
}

bool CExtrasPage::GetPathFromRoot(std::vector<std::shared_ptr<CExtrasPage>>& path) {
    path.clear();
    std::shared_ptr<CExtrasPage> page = rtti_pointer_cast<CExtrasPage>(GetSelf());
    // A cycle of parents in data would otherwise never end.
    while (page && std::find(path.begin(), path.end(), page) == path.end()) {
        path.push_back(page);
        page = page->GetParentPage();
    }
    std::reverse(path.begin(), path.end());
    return page != nullptr;
}

}  // namespace zk
