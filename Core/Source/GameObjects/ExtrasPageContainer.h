#pragma once
// Classes: CExtrasPage, CExtrasPageContainer
// The extras screen's pages. CExtrasPage: one page widget, opened from its
// "Parent Page" (the pages form a tree of their own through these links).
// CExtrasPageContainer: decides which page is on screen and keeps it in
// "Active Page". Showing a page closes the pages that leave the chain from
// the root page down to it, tells the pages above it that a child page is
// shown, and fades pages in and out as their switches ask; a page tells
// what happens to it through "OnShowPage", "OnShowChildPage" and
// "OnHidePage". The back key on the extras screen goes back one page.
//
// Files: ExtrasPage.cpp (the page: fields, events, chain), ExtrasPageContainer.cpp
// (the container: fields, set-up, validation, going back),
// ExtrasPageSwitching.cpp (showing a page: closing and opening the chains).

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CExtrasPageContainer;
class CHierarchy;

class CExtrasPage : public CWidget {
    ZK_RTTI_CLASS(CExtrasPage)

public:
    // Where a page stands. Shown: the page on screen, or one above it shown
    // again on the way back; covered: a child page of it is shown.
    enum EPageState : uint8_t { kPageHidden = 0, kPageShown = 1, kPageCovered = 2 };
    // The page's events, in their registration order.
    enum EPageEvent : int { kOnShowPage = 0, kOnShowChildPage, kOnHidePage, kPageEventCount };

    CExtrasPage() noexcept = default;

    std::shared_ptr<CExtrasPage> GetParentPage() const { return m_ParentPage.lock(); }

    // Asks the page's container to show this page (not immediately); false
    // before a container entered its location and took the page, or when
    // the container is gone.
    bool ShowPage();
    // The pages from the topmost parent down to this page. A chain of
    // parents that comes back to one of its pages ends before the repeat;
    // the answer is then true (the chain was cut).
    bool GetPathFromRoot(std::vector<std::shared_ptr<CExtrasPage>>& path);
    std::shared_ptr<CExtrasPageContainer> GetContainer() const { return m_Container.lock(); }
    void SetContainer(const std::shared_ptr<CExtrasPageContainer>& container) { m_Container = container; }

    uint8_t GetPageState() const { return m_PageState; }
    void SetPageState(uint8_t state) { m_PageState = state; }
    // Fires the event's trigger, then the actions listed under its name.
    void RaiseEvent(EPageEvent event);
    // The duration of this page's fades: 0 when immediate, else "Default
    // Fade Time".
    float FadeTime(bool immediate) const { return immediate ? 0.0f : m_DefaultFadeTime; }

    // A "Parent Page" that names the page itself is cleared.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    reference_ptr<CExtrasPage> m_ParentPage;  // "Parent Page"
    bool m_FadeInOnShow = true;               // "Fade In On Show"
    bool m_FadeOutOnHide = true;              // "Fade Out On Hide"
    bool m_FadeOutOnChildShow = true;         // "Fade Out On Child Show"
    float m_DefaultFadeTime = 0.2f;           // "Default Fade Time"

private:
    uint8_t m_PageState = kPageHidden;
    std::weak_ptr<CExtrasPageContainer> m_Container;
};

class CExtrasPageContainer : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CExtrasPageContainer)

public:
    using PageChain = std::vector<std::shared_ptr<CExtrasPage>>;

    CExtrasPageContainer() noexcept = default;

    // Makes the page (or "Default Page" when none is given) the active one
    // and switches the pages along the two chains; false when neither page
    // is there. Immediate: every fade takes 0 s and no old chain is closed.
    bool ShowPage(const std::shared_ptr<CExtrasPage>& page, bool immediate);
    // The parent of the active page (not immediately); false without an
    // active page. A root page falls back to "Default Page".
    bool ShowParentPage();
    std::shared_ptr<CExtrasPage> GetActivePage() const { return m_ActivePage.lock(); }
    // "Active Page" and its "Parent Page" both resolve.
    bool ActivePageHasParent() const;
    // Once per container: the pages below it are tied to it and hidden, and
    // the active page (or the default one) is shown at once.
    void InitPages();
    bool IsInitialised() const { return m_Initialised; }

    // Reports a container whose hierarchy belongs to another node than the
    // extras.
    bool Validate(const HierarchyObjectPtr& object) override;
    void EnterLocation() override;

    reference_ptr<CExtrasPage> m_DefaultPage;  // "Default Page"
    reference_ptr<CExtrasPage> m_ActivePage;   // "Active Page"

private:
    // The page's chain from its root page; a cycle of parents is cut and
    // logged the first time it is met.
    PageChain BuildChain(const std::shared_ptr<CExtrasPage>& page);
    bool IsReportedCycle(const std::shared_ptr<CExtrasPage>& page) const;
    // The pages to close, deepest first, and to open, topmost first.
    void ClosePages(const PageChain& closing, const std::shared_ptr<CExtrasPage>& topmostClosed, bool immediate);
    void OpenPages(const PageChain& opening, const std::shared_ptr<CExtrasPage>& topmostClosed, bool immediate);

    bool m_Initialised = false;
    std::vector<std::weak_ptr<CExtrasPage>> m_Pages;
    // The pages of the cycles of "Parent Page" links already logged.
    std::vector<std::weak_ptr<CExtrasPage>> m_ReportedCyclePages;
};

// The hierarchy's first extras-page container, when its active page has a
// parent to go back to; empty otherwise (also when only a later container
// could go back).
std::shared_ptr<CExtrasPageContainer> FindExtrasContainerWithParentPage(const std::shared_ptr<CHierarchy>& hierarchy);

}  // namespace zk
