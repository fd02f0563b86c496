// CBook: its side of page drags (whether one may begin, hiding the spread,
// showing the dragged leaf, turning a release into a flip) and the end of
// a turn.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

bool CBook::CanStartPageDrag(int32_t index) const {
    if (IsAnyPageDragged()) return false;
    const int32_t count = GetPageCount();
    // Dragging the first inner page closes the front cover; the last inner
    // page closes the back cover.
    if (index == 1 && (!m_AllowClosingOnFrontCover || !GetPage(0))) return false;
    if (index == count - 2 && (!m_AllowClosingOnBackCover || !GetPage(count - 1))) return false;
    return true;
}

void CBook::BeginPageDrag(int32_t index, bool indexIsEven) {
    if (IsAnyPageDragged() || IsAnyPageFlippingLeft() || IsAnyPageFlippingRight()) return;
    if (std::shared_ptr<CBookPage> page = GetPage(index)) page->OnPageHide();
    if (std::shared_ptr<CBookPage> facing = GetPage(indexIsEven ? index - 1 : index + 1)) facing->OnPageHide();
    UpdateSwitchers(false, false, false);
}

void CBook::DragPage(int32_t index, float progress, bool towardLeft) {
    const int32_t other = GetOtherSideIndex(index);
    for (int32_t side : {index, other}) {
        if (std::shared_ptr<CBookPage> page = GetPage(side)) {
            page->SetVisible(true);
            page->SetFlipVisual(progress, towardLeft);
        }
    }
    // Leaves still in flight are pulled along so they never lag the drag.
    ForEachPage([&](int32_t, const std::shared_ptr<CBookPage>& page) {
        if (page->IsFlipping() && page->GetFlipTime() * progress > page->GetFlipElapsed())
            page->SetFlipElapsed(page->GetFlipTime() * progress);
    });
    if (!m_UseCustomPositions) return;
    const int32_t last = GetPageCount() - 1;
    if (other == 0)
        SetPosition(Lerp(m_OnNormalPage, m_OnFrontCover, progress));
    else if (index == 0)
        SetPosition(Lerp(m_OnFrontCover, m_OnNormalPage, progress));
    else if (other == last)
        SetPosition(Lerp(m_OnNormalPage, m_OnBackCover, progress));
    else if (index == last)
        SetPosition(Lerp(m_OnBackCover, m_OnNormalPage, progress));
}

void CBook::EndPageDrag(int32_t index, float progress, bool towardLeft, bool flick) {
    // Short of half way and not flicked, the leaf falls back.
    const bool fallBack = !flick && progress < 0.5f;
    const bool left = fallBack ? !towardLeft : towardLeft;
    const float effective = fallBack ? 1.0f - progress : progress;
    for (int32_t side : {index, GetOtherSideIndex(index)})
        if (std::shared_ptr<CBookPage> page = GetPage(side)) page->SetFlipState(left, page->GetFlipTime() * effective);
    if (std::fabs(progress - 0.5f) != 0.5f) PlayFlipSound();
    std::shared_ptr<CBookPage> page = GetPage(index);
    if (!m_UseCustomPositions || !page) return;
    const int32_t other = GetOtherSideIndex(index);
    const int32_t last = GetPageCount() - 1;
    // Only a leaf of a cover moves the book; an inner leaf would replay the
    // last slide's stale ends.
    if (index != 0 && other != 0 && index != last && other != last) return;
    // The slide runs in step with the page.
    m_SlideElapsed = page->GetFlipElapsed();
    m_Sliding = true;
    const bool right = page->IsFlippingRight();
    if (index == 0 || other == 0) {
        m_SlideStart = right ? m_OnNormalPage : m_OnFrontCover;
        m_SlideTarget = right ? m_OnFrontCover : m_OnNormalPage;
    }
    if (index == last || other == last) {
        m_SlideStart = right ? m_OnBackCover : m_OnNormalPage;
        m_SlideTarget = right ? m_OnNormalPage : m_OnBackCover;
    }
}

void CBook::OnPageFlipAnimationFinished(int32_t index, bool pageArrived) {
    if (!IsValidPageIndex(index)) {
        LogError(__FILE__, __LINE__, "zk::CBook::OnPageFlipAnimationFinished", 0, "Invalid page");
        return;
    }
    // The leaving side reports too; only the arriving one ends the turn.
    if (!pageArrived) return;
    m_CurrentPageNumber = index;
    // The last turn to end shows the spread.
    if (IsOtherPageFlipping(index) || IsAnyPageDragged()) return;
    if (std::shared_ptr<CBookPage> left = GetPage(GetLeftPageIndex())) left->OnPageShow();
    if (std::shared_ptr<CBookPage> right = GetPage(GetRightPageIndex())) right->OnPageShow();
    UpdateSwitchers(HasPreviousPage(), HasNextPage(), false);
}

}  // namespace zk
