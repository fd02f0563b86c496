// Classes: CPageContainer, CPage

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPageContainer, CPanel, 0)
ZK_RTTI_IMPLEMENT(CPage, CPanel, 0)

namespace {

constexpr int32_t kPadSlideLeft = 4;
constexpr int32_t kPadSlideRight = 5;
constexpr const char* kVisibleProperty = "Visible";
constexpr const char* kNewPageMethod = "OnNewPage";
constexpr const char* kShowPageMethod = "OnShowPage";

bool IsVisibleProperty(CHierarchyObject& object) {
    std::shared_ptr<IProperty> visible = object.FindProperty(kVisibleProperty, std::string());
    return visible && visible->GetBool();
}

void SetVisibleProperty(CHierarchyObject& object, bool on) {
    if (std::shared_ptr<IProperty> visible = object.FindProperty(kVisibleProperty, std::string())) visible->SetBool(on);
}

// Fades in a navigation widget that is hidden or still on its way.
void FadeInIfNeeded(const reference_ptr<CWidget>& reference) {
    std::shared_ptr<CWidget> widget = reference.lock();
    if (widget && (!widget->IsVisible() || widget->IsFading())) widget->FadeIn(CPageContainer::kPageFadeTime);
}

void FadeOutNavigation(const reference_ptr<CWidget>& reference) {
    if (std::shared_ptr<CWidget> widget = reference.lock()) widget->FadeOut(CPageContainer::kPageFadeTime);
}

// The load state of a navigation widget: opaque, and shown or hidden.
void PrepareNavigation(const reference_ptr<CWidget>& reference, bool shown) {
    std::shared_ptr<CWidget> widget = reference.lock();
    if (!widget) return;
    color tint = widget->GetColor();
    tint.a = 1.0f;
    widget->SetColor(tint);
    SetVisibleProperty(*widget, shown);
}

}  // namespace

bool CPageContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPageContainer;
    FieldTable<C> fields(type);
    fields.Field("Has Common Page", &C::m_HasCommonPage);
    fields.Field("Next Page Button", &C::m_NextPageButton);
    fields.Field("Prev Page Button", &C::m_PrevPageButton);
    fields.Field("Additional Widgets", "Next Page", &C::m_NextPage);
    fields.Field("Additional Widgets", "Prev Page", &C::m_PrevPage);
    DeclareTrigger<void (*)()>(type, "OnShowNewPage");
    DeclareFunction(type, kNewPageMethod, &C::OnNewPage);
    return true;
}

bool CPage::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CPage> fields(type);
    fields.Plain("Events", "OnShow", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, kShowPageMethod, &CPage::OnShowPage);
    return true;
}

void CPage::OnShowPage() { FireActions("OnShow"); }

uint32_t CPageContainer::GetPageCount() const {
    const uint32_t children = static_cast<uint32_t>(GetChildren().size());
    if (!m_HasCommonPage) return children;
    return children > 0 ? children - 1 : 0;
}

CHierarchyObject* CPageContainer::PageAt(uint32_t page) const {
    const std::vector<CHierarchyObject*>& children = GetChildren();
    if (page < 1 || page > children.size()) return nullptr;
    return children[page - 1];
}

CWidget* CPageContainer::PageWidgetAt(uint32_t page) const { return CWidget::From(PageAt(page)); }

void CPageContainer::OnLoad() {
    CPanel::OnLoad();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if ((hierarchy && hierarchy->IsToolHierarchy()) || m_Initialized) return;
    const uint32_t count = GetPageCount();
    if (count > 0)
        if (CWidget* first = PageWidgetAt(1)) {
            first->FadeIn(0.0f);
            first->SetEnabled(true);
        }
    for (uint32_t page = 2; page <= count; ++page)
        if (CHierarchyObject* child = PageAt(page)) SetVisibleProperty(*child, false);
    if (m_HasCommonPage)
        if (CHierarchyObject* common = PageAt(count + 1)) SetVisibleProperty(*common, true);
    PrepareNavigation(m_PrevPageButton, false);
    PrepareNavigation(m_PrevPage, false);
    PrepareNavigation(m_NextPageButton, true);
    PrepareNavigation(m_NextPage, true);
    // The cache stays empty: the first look-up reads what the pages show.
    m_Initialized = true;
}

uint32_t CPageContainer::GetCurrentPage() {
    if (m_CurrentPage != 0) return m_CurrentPage;
    const uint32_t count = GetPageCount();
    for (uint32_t page = 1; page <= count; ++page) {
        CHierarchyObject* child = PageAt(page);
        if (child && IsVisibleProperty(*child)) {
            m_CurrentPage = page;
            return page;
        }
    }
    m_CurrentPage = 0;
    return 0;
}

bool CPageContainer::ShowNextPage() {
    const uint32_t current = GetCurrentPage();
    if (current >= GetPageCount()) return false;
    ShowPage(current + 1);
    return true;
}

bool CPageContainer::ShowPrevPage() {
    const uint32_t current = GetCurrentPage();
    if (current < 2) return false;
    ShowPage(current - 1);
    return true;
}

void CPageContainer::ShowFirstPage() {
    if (GetPageCount() > 0) ShowPage(1);
}

void CPageContainer::ShowLastPage() {
    if (const uint32_t count = GetPageCount(); count > 0) ShowPage(count);
}

void CPageContainer::ShowPage(uint32_t page) {
    const uint32_t count = GetPageCount();
    // Page numbers come unchecked from data (the show-page action): one that
    // names no page must not reach past the children.
    if (page < 1 || page > count) {
        LogWarning(__FILE__, __LINE__, "zk::CPageContainer::ShowPage", 0,
                   "Page %u is not a page of %s, which has %u pages", page, GetPath().c_str(), count);
        return;
    }
    const uint32_t current = GetCurrentPage();
    if (page == current) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (CWidget* old = current != 0 ? PageWidgetAt(current) : nullptr) {
        old->FadeOut(kPageFadeTime);
        old->ConnectUniqueTriggerTo("OnFadeOutFinished", self, kNewPageMethod);
    }
    if (CWidget* shown = PageWidgetAt(page)) {
        shown->FadeIn(kPageFadeTime);
        // In this order: the container announces the page before the page
        // runs its own actions.
        shown->ConnectUniqueTriggerTo("OnFadeInFinished", self, kNewPageMethod);
        shown->ConnectUniqueTriggerTo("OnFadeInFinished", shown->GetSelf(), kShowPageMethod);
    }
    if (page == count) {
        FadeOutNavigation(m_NextPageButton);
        FadeInIfNeeded(m_PrevPageButton);
        FadeOutNavigation(m_NextPage);
        FadeInIfNeeded(m_PrevPage);
    } else if (page == 1) {
        FadeOutNavigation(m_PrevPageButton);
        FadeInIfNeeded(m_NextPageButton);
        FadeOutNavigation(m_PrevPage);
        FadeInIfNeeded(m_NextPage);
    } else {
        FadeInIfNeeded(m_PrevPageButton);
        FadeInIfNeeded(m_NextPageButton);
        FadeInIfNeeded(m_PrevPage);
        FadeInIfNeeded(m_NextPage);
    }
    m_CurrentPage = page;
}

void CPageContainer::OnNewPage() { FireTrigger("OnShowNewPage"); }

void CPageContainer::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    const uint32_t current = GetCurrentPage();
    if (current > 1) actions.push_back(kPadSlideLeft);
    if (current < GetPageCount()) actions.push_back(kPadSlideRight);
}

bool CPageContainer::OnGamepadAction(int32_t action) {
    switch (action) {
        case kPadSlideLeft:
            return ShowPrevPage();
        case kPadSlideRight:
            return ShowNextPage();
        default:
            return false;
    }
}

}  // namespace zk
