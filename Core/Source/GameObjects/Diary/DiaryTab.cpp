// CDiaryTab: its fields, its page lists and its paging.

#include "Core/Source/GameObjects/Diary/DiaryTab.h"

#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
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
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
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
    for (size_t i = 0; i < m_UnlockedPages.size(); ++i)
        if (std::shared_ptr<CDiaryPage> page = m_UnlockedPages[i].lock()) page->SetPageNumber(static_cast<int32_t>(i));
}

void CDiaryTab::ClampCurrentPage() {
    if (!HasChildPageGenerator() && m_CurrentPage < 0 && !PageList().empty()) m_CurrentPage = 0;
}

const std::vector<reference_ptr<CDiaryPage>>& CDiaryTab::PageList() const {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy && hierarchy->IsToolHierarchy() ? m_AllPages : m_UnlockedPages;
}

int32_t CDiaryTab::GetCurrentPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) return generator->GetShownPage();
    return m_CurrentPage;
}

int32_t CDiaryTab::GetPageCount() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) return generator->GetPageCount();
    return static_cast<int32_t>(m_UnlockedPages.size());
}

bool CDiaryTab::HasNextPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock())
        return generator->GetShownPage() < generator->GetPageCount() - 1;
    return m_CurrentPage + 1 < static_cast<int32_t>(PageList().size());
}

bool CDiaryTab::HasPreviousPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) return generator->GetShownPage() != 0;
    return m_CurrentPage > 0;
}

void CDiaryTab::ShowNextPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        generator->SetRequestedPage(generator->GetRequestedPage() + 1);
        return;
    }
    std::shared_ptr<CScenario> scenario = m_SwitchPageScenario.lock();
    if (!HasNextPage() || (scenario && scenario->IsPlaying())) return;
    const bool leavesFirst = m_CurrentPage == 0;
    ++m_CurrentPage;
    PlaySwitchPageScenario();
    if (leavesFirst) FireActions("OnFirstPageLeaved");
}

void CDiaryTab::ShowPreviousPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        generator->SetRequestedPage(generator->GetRequestedPage() - 1);
        return;
    }
    std::shared_ptr<CScenario> scenario = m_SwitchPageScenario.lock();
    if (!HasPreviousPage() || (scenario && scenario->IsPlaying())) return;
    const bool leavesLast = m_CurrentPage + 1 == static_cast<int32_t>(PageList().size());
    --m_CurrentPage;
    PlaySwitchPageScenario();
    if (leavesLast) FireActions("OnLastPageLeaved");
}

namespace {

void FireFirstLastEvents(CDiaryTab& tab, bool first, bool last) {
    tab.FireActions(first ? "OnFirstPageReached" : "OnFirstPageLeaved");
    tab.FireActions(last ? "OnLastPageReached" : "OnLastPageLeaved");
}

}  // namespace

void CDiaryTab::SwitchPages() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        const int32_t count = generator->GetPageCount();
        const int32_t requested = std::max(0, std::min(generator->GetRequestedPage(), count - 1));
        generator->SetRequestedPage(requested);
        if (requested == generator->GetShownPage()) return;
        generator->ShowPage(requested, -1);
        FireFirstLastEvents(*this, requested < 1, count == requested + 1 || count == 0);
        return;
    }
    const int32_t unlocked = static_cast<int32_t>(m_UnlockedPages.size());
    if (m_CurrentPage == 0) FireActions("OnFirstPageReached");
    if (unlocked == m_CurrentPage + 1 || unlocked == 0) FireActions("OnLastPageReached");
}

void CDiaryTab::PlaySwitchPageScenario() {
    if (std::shared_ptr<CScenario> scenario = m_SwitchPageScenario.lock()) scenario->Play();
}

void CDiaryTab::AddPage(const reference_ptr<CDiaryPage>& page) {
    if (!HasChildPageGenerator() &&
        std::find(m_UnlockedPages.begin(), m_UnlockedPages.end(), page) == m_UnlockedPages.end()) {
        m_UnlockedPages.push_back(page);
        ClampCurrentPage();
        SwitchPages();
        RenumberPages();
        FireActions("OnContentChanged");
    }
}

std::shared_ptr<CDiary> CDiaryTab::GetDiary() {
    if (!m_Diary.lock()) {
        for (HierarchyObjectPtr at = GetParent(); at; at = at->GetParent()) {
            CHierarchyObject* raw = CHierarchyObject::From(at);
            if (std::shared_ptr<CDiary> diary = raw ? rtti_pointer_cast<CDiary>(raw->GetSelf()) : nullptr) {
                m_Diary = diary;
                break;
            }
        }
    }
    return m_Diary.lock();
}

void CDiaryTab::ShowTemplatePage() {
    std::shared_ptr<CWidget> page = m_TemplatePage.lock();
    if (!page) return;
    page->SetVisible(true);
    page->SetAlpha(1.0f);
}

// PLACEHOLDER bodies, replaced by the tab's own work.
void CDiaryTab::EnterLocation() {}
void CDiaryTab::FastForward() { CWidget::FastForward(); }
bool CDiaryTab::IsBusy(float& remainingTime) { return CWidget::IsBusy(remainingTime); }
void CDiaryTab::SetVisible(bool visible) { CWidget::SetVisible(visible); }
bool CDiaryTab::ShowPage(const reference_ptr<CDiaryPage>&) { return false; }
bool CDiaryTab::ShowPageAt(uint32_t) { return false; }
std::shared_ptr<CDiaryPageGenerator> CDiaryTab::GetChildPageGenerator() const { return m_PageGenerator.lock(); }
std::shared_ptr<CPageContainer> CDiaryTab::GetEmbeddedPageContainer() const { return m_EmbeddedPageContainer.lock(); }
float CDiaryTab::GetSwitchPageDuration() const { return 0.0f; }
void CDiaryTab::UpdatePageNumberLabels() {}

}  // namespace zk
