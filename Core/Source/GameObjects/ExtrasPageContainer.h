#pragma once
// Classes: CExtrasPage, CExtrasPageContainer
// The extras screen's pages. CExtrasPage: one page, opened from its "Parent
// Page". CExtrasPageContainer: decides which page is on screen and keeps it
// in "Active Page". This form keeps the page links and the active page, and
// going back one page (the back key on the extras screen); the pages' fades
// and events come with the rest of the classes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CExtrasPage : public CWidget {
    ZK_RTTI_CLASS(CExtrasPage)

public:
    CExtrasPage() noexcept = default;
    std::shared_ptr<CExtrasPage> GetParentPage() const { return m_ParentPage.lock(); }

    reference_ptr<CExtrasPage> m_ParentPage;  // "Parent Page"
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

    reference_ptr<CExtrasPage> m_DefaultPage;  // "Default Page"
    reference_ptr<CExtrasPage> m_ActivePage;   // "Active Page"
};

}  // namespace zk
