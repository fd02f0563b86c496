#pragma once
// Classes: CExtrasPage, CExtrasPageContainer
// The extras screen's pages. CExtrasPage: one page, opened from its "Parent
// Page". CExtrasPageContainer: decides which page is on screen and keeps it
// in "Active Page". This form keeps the page links and the active page, ties
// the pages below a container to it when it first enters its location (a
// page then asks its container to show it), walks a page's chain up to its
// root page, and goes back one page (the back key on the extras screen); the
// pages' fades and events come with the rest of the classes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CExtrasPageContainer;
class CHierarchy;

class CExtrasPage : public CWidget {
    ZK_RTTI_CLASS(CExtrasPage)

public:
    CExtrasPage() noexcept = default;
    std::shared_ptr<CExtrasPage> GetParentPage() const { return m_ParentPage.lock(); }

    // Asks the page's container to show this page (not immediately); false
    // before a container entered its location and took the page, or when
    // the container is gone.
    bool ShowPage();
    // The pages from the topmost parent down to this page. A chain of
    // parents that comes back to one of its pages ends before the repeat.
    void GetPathFromRoot(std::vector<std::shared_ptr<CExtrasPage>>& path);
    std::shared_ptr<CExtrasPageContainer> GetContainer() const { return m_Container.lock(); }
    void SetContainer(const std::shared_ptr<CExtrasPageContainer>& container) { m_Container = container; }

    reference_ptr<CExtrasPage> m_ParentPage;  // "Parent Page"

private:
    std::weak_ptr<CExtrasPageContainer> m_Container;
};

class CExtrasPageContainer : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CExtrasPageContainer)

public:
    CExtrasPageContainer() noexcept = default;

    // Makes the page (or "Default Page" when none is given) the active one;
    // false when neither is there.
    bool ShowPage(const std::shared_ptr<CExtrasPage>& page, bool immediate);
    // The parent of the active page; false without an active page.
    bool ShowParentPage();
    std::shared_ptr<CExtrasPage> GetActivePage() const { return m_ActivePage.lock(); }
    // "Active Page" and its "Parent Page" both resolve.
    bool ActivePageHasParent() const;
    // Once per container: the pages below it are tied to it and the active
    // page (or the default one) is shown at once.
    void InitPages();
    void EnterLocation() override;

    reference_ptr<CExtrasPage> m_DefaultPage;  // "Default Page"
    reference_ptr<CExtrasPage> m_ActivePage;   // "Active Page"

private:
    bool m_Initialised = false;
};

// The hierarchy's first extras-page container, when its active page has a
// parent to go back to; empty otherwise (also when only a later container
// could go back).
std::shared_ptr<CExtrasPageContainer> FindExtrasContainerWithParentPage(const std::shared_ptr<CHierarchy>& hierarchy);

}  // namespace zk
