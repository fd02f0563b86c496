// CDiaryTab: page turning in both modes, showing the current page and adding
// unlocked pages.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/Scenario.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

bool CDiaryTab::HasNextPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock())
        return generator->GetShownPage() < generator->GetPageCount() - 1;
    return m_CurrentPage + 1 < static_cast<int32_t>(PageList().size());
}

bool CDiaryTab::HasPreviousPage() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) return generator->GetShownPage() != 0;
    return m_CurrentPage > 0;
}

void CDiaryTab::ShowNextPage() { TurnPage(1); }

void CDiaryTab::ShowPreviousPage() { TurnPage(-1); }

void CDiaryTab::TurnPage(int32_t step) {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        // Unbounded here: SwitchPages clamps when the flip happens.
        generator->SetRequestedPage(generator->GetRequestedPage() + step);
        PlaySwitchPageScenario();
        return;
    }
    if (m_CurrentPage < 0) {
        ClampCurrentPage();
        PlaySwitchPageScenario();
        return;
    }
    // Without the animation no flip would ever show the new page, and a flip
    // in progress finishes first.
    std::shared_ptr<CScenario> scenario = m_SwitchPageScenario.lock();
    const bool hasPage = step > 0 ? HasNextPage() : HasPreviousPage();
    if (!hasPage || !scenario || scenario->IsPlaying()) return;
    const bool leavesLast = m_CurrentPage + 1 == static_cast<int32_t>(m_UnlockedPages.size());
    m_CurrentPage += step;
    if (step > 0 && m_CurrentPage == 1) FireActions("OnFirstPageLeaved");
    if (step < 0 && m_CurrentPage >= 0 && leavesLast) FireActions("OnLastPageLeaved");
    PlaySwitchPageScenario();
}

bool CDiaryTab::ShowPage(const reference_ptr<CDiaryPage>& page) {
    if (HasChildPageGenerator()) return false;
    const std::vector<reference_ptr<CDiaryPage>>& pages = PageList();
    const auto found = std::find(pages.begin(), pages.end(), page);
    if (found == pages.end()) return false;
    const int32_t before = m_CurrentPage;
    m_CurrentPage = static_cast<int32_t>(found - pages.begin());
    SwitchPages();
    if (m_CurrentPage != before) {
        if (before + 1 == static_cast<int32_t>(m_UnlockedPages.size())) FireActions("OnLastPageLeaved");
        if (before == 0) FireActions("OnFirstPageLeaved");
    }
    return true;
}

bool CDiaryTab::ShowPageAt(uint32_t index) {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        generator->ShowPage(static_cast<int32_t>(index), -1);
        UpdatePageNumberLabels();
        return true;
    }
    if (index >= PageList().size()) return false;
    m_CurrentPage = static_cast<int32_t>(index);
    PlaySwitchPageScenario();
    return true;
}

void CDiaryTab::PlaySwitchPageScenario() {
    if (std::shared_ptr<CScenario> scenario = m_SwitchPageScenario.lock()) scenario->Play();
}

void CDiaryTab::SwitchPages() {
    if (std::shared_ptr<CDiaryPageGenerator> generator = m_PageGenerator.lock()) {
        int32_t requested = generator->GetRequestedPage();
        // With no pages the clamp gives -1, which the generator shows as none.
        requested = requested >= 0 ? std::min(requested, generator->GetPageCount() - 1) : 0;
        generator->SetRequestedPage(requested);
        // The generator fires the tab's first/last page events.
        if (requested != generator->GetShownPage()) generator->ShowPage(requested, -1);
        UpdatePageNumberLabels();
        return;
    }
    UpdatePageNumberLabels();
    MovePageWidgets();
    // Fired by index, also when the pages could not be moved, so the
    // decorations listening to them stay right.
    const int32_t unlocked = static_cast<int32_t>(m_UnlockedPages.size());
    if (m_CurrentPage == 0) FireActions("OnFirstPageReached");
    if (unlocked == 0 || unlocked == m_CurrentPage + 1) FireActions("OnLastPageReached");
}

void CDiaryTab::MovePageWidgets() {
    std::shared_ptr<CHierarchyObject> active = m_ActivePageWidget.lock();
    std::shared_ptr<CHierarchyObject> all = m_AllPagesWidget.lock();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!active || !all || !hierarchy || m_CurrentPage < 0) return;
    const std::vector<reference_ptr<CDiaryPage>>& pages = PageList();
    if (static_cast<size_t>(m_CurrentPage) >= pages.size()) {
        // Every page of a tool hierarchy takes part, so only a game's list
        // can lose its current page.
        if (!IsInToolHierarchy())
            LogError(__FILE__, __LINE__, "zk::CDiaryTab::SwitchPages", 0,
                     "Diary encountered strange error! Actual page %i, page count %i", m_CurrentPage,
                     static_cast<int32_t>(m_UnlockedPages.size()));
        return;
    }
    std::shared_ptr<CDiaryPage> page = pages[static_cast<size_t>(m_CurrentPage)].lock();
    if (!page) return;
    // A copy: every move changes the widget's children.
    std::vector<HierarchyObjectPtr> leaving;
    for (CHierarchyObject* child : active->GetChildren())
        if (child) leaving.push_back(child->GetObjectSelf());
    for (const HierarchyObjectPtr& child : leaving) hierarchy->MoveObject(child, all->GetObjectSelf(), false);
    hierarchy->MoveObject(page->GetObjectSelf(), active->GetObjectSelf(), false);
}

void CDiaryTab::AddPage(const reference_ptr<CDiaryPage>& page) {
    if (HasChildPageGenerator()) {
        UpdatePageNumberLabels();
    } else if (!page.IsEmpty() &&
               std::find(m_UnlockedPages.begin(), m_UnlockedPages.end(), page) == m_UnlockedPages.end()) {
        // Appended, not sorted in: page numbers record the order of unlocking.
        m_UnlockedPages.push_back(page);
        ClampCurrentPage();
        SwitchPages();
        RenumberPages();
        FireContentChanged();
    }
    if (std::shared_ptr<CDiary> diary = GetDiary()) diary->AddNewContent(rtti_pointer_cast<CDiaryTab>(GetSelf()), page);
}

void CDiaryTab::FireContentChanged() { FireActionsByName("OnContentChanged"); }

}  // namespace zk
