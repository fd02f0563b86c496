// CDiary: the gamepad actions the open diary offers and performs. Pages turn
// on the first tab that is active and shown (or in its embedded page
// container); the tab buttons switch between the active tabs, wrapping round.

#include "Core/Source/GameObjects/Diary/Diary.h"

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"

#include <cstddef>

namespace zk {

namespace {

// The gamepad input actions of the diary.
constexpr int32_t kDiaryPadSlideLeft = 4;
constexpr int32_t kDiaryPadSlideRight = 5;
constexpr int32_t kDiaryPadTabLeft = 20;
constexpr int32_t kDiaryPadTabRight = 21;

constexpr const char* kDiarySwitchPageTimer = "SwitchPageTimer";

using DiaryTabList = std::vector<std::shared_ptr<CDiaryTab>>;

bool IsActiveShownDiaryTab(const CDiaryTab& tab) { return tab.m_Active && tab.IsVisibleLocal(); }

// The index of the first active, shown tab; the count when there is none.
size_t FindCurrentDiaryTab(const DiaryTabList& tabs) {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (IsActiveShownDiaryTab(*tabs[i])) return i;
    return tabs.size();
}

// The next active tab from the current one in the direction, wrapping
// round; the current one itself does not count.
std::shared_ptr<CDiaryTab> FindNeighbourDiaryTab(const DiaryTabList& tabs, size_t current, bool forwards) {
    const size_t count = tabs.size();
    for (size_t step = 1; step < count; ++step) {
        const size_t at = forwards ? (current + step) % count : (current + count - step) % count;
        if (tabs[at]->m_Active) return tabs[at];
    }
    return nullptr;
}

}  // namespace

void CDiary::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    const DiaryTabList tabs = CollectTabs();
    int active = 0;
    for (const std::shared_ptr<CDiaryTab>& tab : tabs) {
        if (!tab->m_Active || ++active != 2) continue;
        actions.push_back(kDiaryPadTabLeft);
        actions.push_back(kDiaryPadTabRight);
        break;
    }
    const size_t current = FindCurrentDiaryTab(tabs);
    if (current == tabs.size()) return;
    CDiaryTab& tab = *tabs[current];
    if (std::shared_ptr<CPageContainer> container = tab.GetEmbeddedPageContainer()) {
        container->GetSupportedGamepadActions(actions);
        return;
    }
    tab.ClampCurrentPage();
    if (tab.HasNextPage()) actions.push_back(kDiaryPadSlideRight);
    if (tab.HasPreviousPage()) actions.push_back(kDiaryPadSlideLeft);
}

bool CDiary::OnGamepadAction(int32_t action) {
    const DiaryTabList tabs = CollectTabs();
    if (tabs.empty()) return false;
    if (action != kDiaryPadSlideLeft && action != kDiaryPadSlideRight && action != kDiaryPadTabLeft && action != kDiaryPadTabRight) return false;
    // Listing and performing take the same tab.
    const size_t current = FindCurrentDiaryTab(tabs);
    if (current == tabs.size()) return false;
    const std::shared_ptr<CDiaryTab>& tab = tabs[current];

    if (action == kDiaryPadTabLeft || action == kDiaryPadTabRight) {
        std::shared_ptr<CDiaryTab> next = FindNeighbourDiaryTab(tabs, current, action == kDiaryPadTabRight);
        if (!next) return false;
        ShowTab(next);
        return true;
    }

    if (std::shared_ptr<CPageContainer> container = tab->GetEmbeddedPageContainer())
        return container->OnGamepadAction(action);
    const bool forwards = action == kDiaryPadSlideRight;
    if (forwards ? !tab->HasNextPage() : !tab->HasPreviousPage()) return false;
    if (tab->HasChildPageGenerator()) {
        tab->ShowPageAt(static_cast<uint32_t>(tab->GetCurrentPage() + (forwards ? 1 : -1)));
        return true;
    }
    if (forwards)
        tab->ShowNextPage();
    else
        tab->ShowPreviousPage();
    // The new page appears halfway through the switch scenario.
    DoSetTimer(kDiarySwitchPageTimer, tab, "SwitchPages", tab->GetSwitchPageDuration() * 0.5f, false, false, false);
    return true;
}

}  // namespace zk
