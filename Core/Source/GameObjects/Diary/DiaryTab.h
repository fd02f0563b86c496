#pragma once
// CDiaryTab: one tab of the diary, below its CDiary. It shows one page at a
// time in one of two ways: with a CDiaryPageGenerator as a direct child the
// generator shows its own generated pages (generator mode); otherwise the
// tab pages through its unlocked CDiaryPage widgets, numbered in the order
// they were unlocked, moving the current one under "Active page widget"
// (page mode). DiaryTabPaging.cpp holds the page turning.

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CCustomAction;
class CDiary;
class CDiaryPage;
class CDiaryPageGenerator;
class CPageContainer;
class CScenario;

class CDiaryTab : public CWidget {
    ZK_RTTI_CLASS(CDiaryTab)

public:
    CDiaryTab() noexcept = default;

    void OnLoad() override;
    void EnterLocation() override;
    void FastForward() override;
    bool IsBusy(float& remainingTime) override;
    void SetVisible(bool visible) override;

    virtual void ShowNextPage();
    virtual void ShowPreviousPage();
    // Page mode: that page made current and shown at once; false when it is
    // not in the list (and always in generator mode).
    virtual bool ShowPage(const reference_ptr<CDiaryPage>& page);
    // Generator mode: the generator shows that page. Page mode: false past
    // the list, else the page made current and the switch scenario played.
    virtual bool ShowPageAt(uint32_t index);
    virtual bool HasNextPage();
    virtual bool HasPreviousPage();
    // Makes the current page visible and fires the first/last page events
    // (the switch scenario's data calls it at the moment of the flip).
    virtual void SwitchPages();
    virtual void PlaySwitchPageScenario();
    // Content changed: a page was unlocked (appended, numbered, shown), or,
    // with an empty page, the generator's objectives changed; the diary is
    // told either way.
    virtual void AddPage(const reference_ptr<CDiaryPage>& page);
    // The CDiary above the tab, found once; empty when there is none.
    virtual std::shared_ptr<CDiary> GetDiary();

    // The generator's shown page with a child generator, else "current_page".
    int32_t GetCurrentPage();
    // The generator's page count with a child generator, else the unlocked
    // page count.
    int32_t GetPageCount();
    bool HasChildPageGenerator() const;
    std::shared_ptr<CDiaryPageGenerator> GetChildPageGenerator() const;
    std::shared_ptr<CPageContainer> GetEmbeddedPageContainer() const;
    reference_ptr<CScenario> GetContentChangedScenario() const { return m_ContentChangedScenario; }
    // The duration of "Switch page scenario", 0 when unset.
    float GetSwitchPageDuration() const;
    // "Template page" made visible at full alpha.
    void ShowTemplatePage();
    // Page mode: a negative current page becomes 0 when the list has pages.
    void ClampCurrentPage();
    // Every CDiaryPageNumber below the tab refreshed.
    void UpdatePageNumberLabels();
    // "Activate": "Active" set.
    void Activate() { m_Active = true; }

    bool m_Active = true;                                   // "Active"
    reference_ptr<CScenario> m_SwitchPageScenario;          // "Switch page scenario"
    reference_ptr<CHierarchyObject> m_ActivePageWidget;     // "Active page widget"
    reference_ptr<CHierarchyObject> m_AllPagesWidget;       // "All pages widget"
    reference_ptr<CScenario> m_ContentChangedScenario;      // "Content changed scenario"
    reference_ptr<CWidget> m_TemplatePage;                  // "Template page"
    int32_t m_CurrentPage = -1;                             // "current_page"
    reference_ptr<CCustomAction> m_QuitActions;             // "Quit actions"
    reference_ptr<CPageContainer> m_EmbeddedPageContainer;  // "Embedded Page Container"

private:
    void FindChildPageGenerator();
    void CollectPages();
    // Page mode: the unlocked pages numbered 0.. in list order.
    void RenumberPages();
    // "Quit actions" set, not fired yet, and the tab visible.
    bool HasPendingQuitActions();
    // The actions listed under "OnContentChanged", which the tab fires by
    // name (the event is not among its declared fields).
    void FireContentChanged();
    // Page mode: the current page moved under "Active page widget", every
    // other child of that widget under "All pages widget".
    void MovePageWidgets();
    // One page forward (step 1) or back (step -1) in either mode.
    void TurnPage(int32_t step);
    // The list the page indices count in: every page in a tool hierarchy,
    // the unlocked ones in a game.
    const std::vector<reference_ptr<CDiaryPage>>& PageList() const;

    bool m_Entered = false;
    reference_ptr<CDiaryPageGenerator> m_PageGenerator;
    reference_ptr<CDiary> m_Diary;
    std::vector<reference_ptr<CDiaryPage>> m_AllPages;
    std::vector<reference_ptr<CDiaryPage>> m_UnlockedPages;
    int32_t m_UnlockedPageCount = 0;
    bool m_QuitActionsFired = false;
};

}  // namespace zk
