#pragma once
// CDiaryTab: one tab of the diary, below its CDiary. It pages through its
// unlocked CDiaryPage widgets, or, with a CDiaryPageGenerator as a direct
// child, through the generator's pages. This form keeps the tab's stored
// fields, its page lists and the paging the diary actions drive; moving page
// widgets between "Active page widget" and "All pages widget", the page
// number labels and fast-forward come with the rest of the diary.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CCustomAction;
class CDiary;
class CDiaryPage;
class CDiaryPageGenerator;
class CScenario;

class CDiaryTab : public CPanel {
    ZK_RTTI_CLASS(CDiaryTab)

public:
    CDiaryTab() noexcept = default;

    void OnLoad() override;

    virtual void ShowNextPage();
    virtual void ShowPreviousPage();
    virtual bool HasNextPage();
    virtual bool HasPreviousPage();
    // Shows the current page and fires the first/last page events.
    virtual void SwitchPages();
    virtual void PlaySwitchPageScenario();
    // A page was unlocked: appended to the unlocked pages and numbered.
    virtual void AddPage(const reference_ptr<CDiaryPage>& page);
    // The CDiary above the tab, found once; empty when there is none.
    virtual std::shared_ptr<CDiary> GetDiary();

    // The generator's shown page with a child generator, else "current_page".
    int32_t GetCurrentPage();
    int32_t GetPageCount();
    bool HasChildPageGenerator() const;
    // "Template page" made visible at full alpha.
    void ShowTemplatePage();

    bool m_Active = true;                                // "Active"
    reference_ptr<CScenario> m_SwitchPageScenario;       // "Switch page scenario"
    reference_ptr<CHierarchyObject> m_ActivePageWidget;  // "Active page widget"
    reference_ptr<CHierarchyObject> m_AllPagesWidget;    // "All pages widget"
    reference_ptr<CScenario> m_ContentChangedScenario;   // "Content changed scenario"
    reference_ptr<CWidget> m_TemplatePage;               // "Template page"
    int32_t m_CurrentPage = -1;                          // "current_page"
    reference_ptr<CCustomAction> m_QuitActions;          // "Quit actions"

private:
    void FindChildPageGenerator();
    void CollectPages();
    void ClampCurrentPage();
    void RenumberPages();
    void FireFirstLastEvents(bool first, bool last);
    // The list the page indices count in: every page in a tool hierarchy,
    // the unlocked ones in a game.
    const std::vector<reference_ptr<CDiaryPage>>& PageList() const;

    bool m_Entered = false;
    reference_ptr<CDiaryPageGenerator> m_PageGenerator;
    reference_ptr<CDiary> m_Diary;
    std::vector<reference_ptr<CDiaryPage>> m_AllPages;
    std::vector<reference_ptr<CDiaryPage>> m_UnlockedPages;
};

}  // namespace zk
