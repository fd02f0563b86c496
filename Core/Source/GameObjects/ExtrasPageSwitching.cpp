// Showing an extras page: the chains of the old and the new active page from
// their root pages, the pages they share kept, the old ones closed from the
// deepest upwards and the new ones opened from the top down, with their
// events and fades.

#include "Core/Source/GameObjects/ExtrasPageContainer.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstddef>

namespace zk {

namespace {

// Uncovering or opening a page: "OnShowPage", and when it fades in on show,
// made visible and faded in.
void ShowOnePage(CExtrasPage& page, bool immediate) {
    page.SetPageState(CExtrasPage::kPageShown);
    page.RaiseEvent(CExtrasPage::kOnShowPage);
    if (!page.m_FadeInOnShow) return;
    page.Show();
    page.FadeIn(page.FadeTime(immediate));
}

}  // namespace

bool CExtrasPageContainer::ShowPage(const std::shared_ptr<CExtrasPage>& requested, bool immediate) {
    const std::shared_ptr<CExtrasPage> old = m_ActivePage.lock();
    const std::shared_ptr<CExtrasPage> page = requested ? requested : m_DefaultPage.lock();
    // Stored even when it is the same page or none.
    m_ActivePage = std::static_pointer_cast<CRttiClass>(page);
    if (!page) return false;
    if (!immediate && page == old) return true;

    PageChain opening = BuildChain(page);
    PageChain closing = immediate || !old ? PageChain() : BuildChain(old);
    size_t common = 0;
    while (common < opening.size() && common < closing.size() && opening[common] == closing[common]) ++common;
    const std::shared_ptr<CExtrasPage> topmostClosed = common < closing.size() ? closing[common] : nullptr;
    opening.erase(opening.begin(), opening.begin() + static_cast<std::ptrdiff_t>(common));
    closing.erase(closing.begin(), closing.begin() + static_cast<std::ptrdiff_t>(common));

    ClosePages(closing, topmostClosed, immediate);
    OpenPages(opening, topmostClosed, immediate);
    return true;
}

void CExtrasPageContainer::ClosePages(const PageChain& closing, const std::shared_ptr<CExtrasPage>& topmostClosed,
                                      bool immediate) {
    for (auto it = closing.rbegin(); it != closing.rend(); ++it) {
        CExtrasPage& page = **it;
        if (page.GetPageState() != CExtrasPage::kPageHidden) {
            page.SetPageState(CExtrasPage::kPageHidden);
            page.RaiseEvent(CExtrasPage::kOnHidePage);
            if (page.m_FadeOutOnHide) page.FadeOut(page.FadeTime(immediate));
        }
        // The parent is shown again on the way up; above the topmost closed
        // page this leaves the last shared page shown.
        const std::shared_ptr<CExtrasPage> parent = page.GetParentPage();
        if (parent && parent != topmostClosed && parent->GetPageState() != CExtrasPage::kPageShown)
            ShowOnePage(*parent, immediate);
    }
}

void CExtrasPageContainer::OpenPages(const PageChain& opening, const std::shared_ptr<CExtrasPage>& topmostClosed,
                                     bool immediate) {
    for (const std::shared_ptr<CExtrasPage>& page : opening) {
        const std::shared_ptr<CExtrasPage> parent = page->GetParentPage();
        if (parent && parent != topmostClosed && parent->GetPageState() != CExtrasPage::kPageCovered) {
            parent->SetPageState(CExtrasPage::kPageCovered);
            parent->RaiseEvent(CExtrasPage::kOnShowChildPage);
            if (parent->m_FadeOutOnChildShow) parent->FadeOut(parent->FadeTime(immediate));
        }
        if (page->GetPageState() != CExtrasPage::kPageShown) ShowOnePage(*page, immediate);
    }
}

CExtrasPageContainer::PageChain CExtrasPageContainer::BuildChain(const std::shared_ptr<CExtrasPage>& page) {
    PageChain chain;
    if (!page->GetPathFromRoot(chain)) return chain;
    // Cut: the topmost page's parent is the page the links came back to.
    const std::shared_ptr<CExtrasPage> repeated = chain.front()->GetParentPage();
    if (!repeated || IsReportedCycle(repeated)) return chain;
    const auto last = std::find(chain.begin(), chain.end(), repeated);
    for (auto it = chain.begin(); it != chain.end() && it <= last; ++it) m_ReportedCyclePages.push_back(*it);
    LogError(__FILE__, __LINE__, "zk::CExtrasPageContainer::ShowPage", 0,
             "\"Parent Page\" links of %s come back to %s; the chain of pages is cut there", page->GetPath().c_str(),
             repeated->GetPath().c_str());
    return chain;
}

bool CExtrasPageContainer::IsReportedCycle(const std::shared_ptr<CExtrasPage>& page) const {
    return std::any_of(m_ReportedCyclePages.begin(), m_ReportedCyclePages.end(),
                       [&page](const std::weak_ptr<CExtrasPage>& known) { return known.lock() == page; });
}

}  // namespace zk
