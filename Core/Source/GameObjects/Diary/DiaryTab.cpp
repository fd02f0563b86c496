// CDiaryTab: its fields, its page lists, its first entry and its quit actions;
// DiaryTabPaging.cpp turns the pages.

#include "Core/Source/GameObjects/Diary/DiaryTab.h"

#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryAncestorLookup.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryPageNumber.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/Scenario.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryTab, CWidget, 0)

bool CDiaryTab::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryTab;
    FieldTable<C> fields(type);
    fields.Field("Active", &C::m_Active);
    fields.Field("Switch page scenario", &C::m_SwitchPageScenario)
        .Description("Select a scenario to be played on page flip.");
    fields.Field("Active page widget", &C::m_ActivePageWidget)
        .Description("Select a widget to attach the active page to.");
    fields.Field("All pages widget", &C::m_AllPagesWidget).Description("Select a widget to attach the all pages to.");
    fields.Field("Content changed scenario", &C::m_ContentChangedScenario)
        .Description("Select a scenario to be played when new content is available.");
    fields.Field("Template page", &C::m_TemplatePage);
    fields.Field("current_page", &C::m_CurrentPage, kFieldFlag1);
    fields.Field("Quit actions", &C::m_QuitActions);
    fields.Field("Embedded Page Container", &C::m_EmbeddedPageContainer);
    fields.Category("Events");
    for (const char* event : {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageLeaved", "OnLastPageLeaved"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "SwitchPages", &C::SwitchPages);
    DeclareFunction(type, "ShowNextPage", &C::ShowNextPage);
    DeclareFunction(type, "ShowPreviousPage", &C::ShowPreviousPage);
    DeclareFunction(type, "Activate", &C::Activate);
    return true;
}

void CDiaryTab::OnLoad() {
    CWidget::OnLoad();
    if (m_Entered) return;
    FindChildPageGenerator();
    CollectPages();
    ClampCurrentPage();
}

void CDiaryTab::FindChildPageGenerator() {
    m_PageGenerator = reference_ptr<CDiaryPageGenerator>();
    for (CHierarchyObject* child : GetChildren()) {
        std::shared_ptr<CDiaryPageGenerator> generator =
            child ? rtti_pointer_cast<CDiaryPageGenerator>(child->GetSelf()) : nullptr;
        if (!generator) continue;
        m_PageGenerator = generator;
        return;
    }
}

bool CDiaryTab::HasChildPageGenerator() const { return m_PageGenerator.lock() != nullptr; }

void CDiaryTab::CollectPages() {
    if (HasChildPageGenerator()) return;
    m_AllPages.clear();
    m_UnlockedPages.clear();
    std::shared_ptr<IHierarchyObjectCollection> found = CollectChildren(CDiaryPage::GetStaticTypeInfo());
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* page = CHierarchyObject::From(found->GetObject(i));
        if (page) m_AllPages.emplace_back(page->GetSelf());
    }
    m_UnlockedPageCount = 0;
    if (IsInToolHierarchy()) return;
    for (const reference_ptr<CDiaryPage>& page : m_AllPages)
        if (std::shared_ptr<CDiaryPage> live = page.lock(); live && live->IsUnlocked()) m_UnlockedPages.push_back(page);
    // Page numbers record the order of unlocking; a fresh game's pages (all
    // -1) keep the hierarchy's order.
    std::stable_sort(m_UnlockedPages.begin(), m_UnlockedPages.end(),
                     [](const reference_ptr<CDiaryPage>& a, const reference_ptr<CDiaryPage>& b) {
                         std::shared_ptr<CDiaryPage> left = a.lock();
                         std::shared_ptr<CDiaryPage> right = b.lock();
                         return left && right && left->GetPageNumber() < right->GetPageNumber();
                     });
    RenumberPages();
}

void CDiaryTab::RenumberPages() {
    m_UnlockedPageCount = static_cast<int32_t>(m_UnlockedPages.size());
    for (size_t i = 0; i < m_UnlockedPages.size(); ++i)
        if (std::shared_ptr<CDiaryPage> page = m_UnlockedPages[i].lock()) page->SetPageNumber(static_cast<int32_t>(i));
}

void CDiaryTab::ClampCurrentPage() {
    if (!HasChildPageGenerator() && m_CurrentPage < 0 && !PageList().empty()) m_CurrentPage = 0;
}

const std::vector<reference_ptr<CDiaryPage>>& CDiaryTab::PageList() const {
    return IsInToolHierarchy() ? m_AllPages : m_UnlockedPages;
}

int32_t CDiaryTab::GetCurrentPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) return generator->GetShownPage();
    return m_CurrentPage;
}

int32_t CDiaryTab::GetPageCount() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) return generator->GetPageCount();
    return m_UnlockedPageCount;
}

std::shared_ptr<CDiary> CDiaryTab::GetDiary() { return KeepNearestAncestor(*this, m_Diary); }

void CDiaryTab::ShowTemplatePage() {
    std::shared_ptr<CWidget> page = m_TemplatePage.lock();
    if (!page) return;
    page->SetVisible(true);
    page->SetAlpha(1.0f);
}

void CDiaryTab::EnterLocation() {
    CWidget::EnterLocation();
    if (m_Entered) return;
    SwitchPages();
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        const int32_t shown = generator->GetShownPage();
        const int32_t count = generator->GetPageCount();
        FireActions(shown < 1 ? "OnFirstPageReached" : "OnFirstPageLeaved");
        FireActions(count == shown + 1 || count == 0 ? "OnLastPageReached" : "OnLastPageLeaved");
    } else {
        // The unlocked list also in a tool hierarchy, where it stays empty.
        const int32_t unlocked = static_cast<int32_t>(m_UnlockedPages.size());
        FireActions(m_CurrentPage > 0 ? "OnFirstPageLeaved" : "OnFirstPageReached");
        FireActions(unlocked == m_CurrentPage + 1 || unlocked == 0 ? "OnLastPageReached" : "OnLastPageLeaved");
    }
    m_Entered = true;
}

bool CDiaryTab::HasPendingQuitActions() {
    return !m_QuitActionsFired && m_QuitActions.lock() != nullptr && IsVisible();
}

void CDiaryTab::FastForward() {
    CWidget::FastForward();
    if (!HasPendingQuitActions()) return;
    // Set first: the actions may fast-forward or ask IsBusy again.
    m_QuitActionsFired = true;
    if (std::shared_ptr<CCustomAction> quit = m_QuitActions.lock()) quit->Trigger(false);
}

// Busy until the quit actions have fired once, so a fast-forward reaches them.
bool CDiaryTab::IsBusy(float& remainingTime) {
    if (HasPendingQuitActions()) return true;
    return CWidget::IsBusy(remainingTime);
}

void CDiaryTab::SetVisible(bool visible) { CWidget::SetVisible(visible); }

std::shared_ptr<CDiaryPageGenerator> CDiaryTab::GetChildPageGenerator() const { return m_PageGenerator.lock(); }

std::shared_ptr<CPageContainer> CDiaryTab::GetEmbeddedPageContainer() const { return m_EmbeddedPageContainer.lock(); }

float CDiaryTab::GetSwitchPageDuration() const {
    std::shared_ptr<CScenario> scenario = m_SwitchPageScenario.lock();
    return scenario ? scenario->GetDuration() : 0.0f;
}

void CDiaryTab::UpdatePageNumberLabels() {
    std::shared_ptr<IHierarchyObjectCollection> labels = CollectChildren(CDiaryPageNumber::GetStaticTypeInfo());
    for (int i = 0; labels && i < labels->GetCount(); ++i)
        if (CHierarchyObject* raw = CHierarchyObject::From(labels->GetObject(i)))
            if (std::shared_ptr<CDiaryPageNumber> label = rtti_pointer_cast<CDiaryPageNumber>(raw->GetSelf()))
                label->UpdateText();
}

}  // namespace zk
