#pragma once
// Classes: CPageContainer, CPage
// CPageContainer: a panel whose children are pages, one shown at a time;
// switching fades the old page out and the new one in, and fades the
// navigation widgets so that only the directions that exist can be used.
// Every page change is announced through "OnShowNewPage". CPage: the page
// class that fires its "OnShow" actions when it becomes the shown page (any
// widget child serves as a page).

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <vector>

namespace zk {

class CPageContainer : public CPanel {
    ZK_RTTI_CLASS(CPageContainer)

public:
    // Seconds of every page and navigation fade.
    static constexpr float kPageFadeTime = 0.125f;

    CPageContainer() noexcept = default;

    void OnLoad() override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    virtual bool ShowNextPage();
    virtual bool ShowPrevPage();
    virtual void ShowFirstPage();
    virtual void ShowLastPage();
    // Pages are numbered from 1; numbers outside 1..page count are refused.
    virtual void ShowPage(uint32_t page);

    // The shown page (1-based), 0 when none is visible.
    uint32_t GetCurrentPage();
    uint32_t GetPageCount() const;
    // "OnNewPage": fires "OnShowNewPage".
    void OnNewPage();

    bool m_HasCommonPage = false;             // "Has Common Page"
    reference_ptr<CWidget> m_NextPageButton;  // "Next Page Button"
    reference_ptr<CWidget> m_PrevPageButton;  // "Prev Page Button"
    reference_ptr<CWidget> m_NextPage;        // "Additional Widgets.Next Page"
    reference_ptr<CWidget> m_PrevPage;        // "Additional Widgets.Prev Page"

private:
    // The child that carries the page number (1-based), null past the
    // children; the same as a widget, null when it is none.
    CHierarchyObject* PageAt(uint32_t page) const;
    CWidget* PageWidgetAt(uint32_t page) const;

    bool m_Initialized = false;
    uint32_t m_CurrentPage = 0;
};

class CPage : public CPanel {
    ZK_RTTI_CLASS(CPage)

public:
    CPage() noexcept = default;

    // "OnShowPage": fires the "OnShow" actions.
    void OnShowPage();
};

}  // namespace zk
