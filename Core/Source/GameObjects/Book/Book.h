#pragma once
// CBook: a panel that shows its pages two at a time, like an open book.
// Page 0 is the front cover (shown alone on the right), the last page the
// back cover (alone on the left); a spread is an odd page on the left and
// the next even page on the right, and a leaf holds an even page on its
// front and the next odd page on its back. The book turns leaves (from
// clicks, drags, its switchers or the show-page action), hides and shows
// pages and switchers, fires the pages' "OnShow" and "OnHide", plays the
// flip sound, slides between three custom positions as it opens and
// closes, and answers the hint system through its "__HintHook" child.
//
// Files: Book.cpp (class definition, load, editor changes, page look-ups),
// BookTurning.cpp (turns, turning to a page, switchers, the slide),
// BookDragging.cpp (the book's side of page drags and of a turn's end),
// BookHints.cpp (hint questions and the editor crosses).

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBookPage;
class CBookPageSwitcher;
class CHintLogicObjectHook;

class CBook : public CPanel {
    ZK_RTTI_CLASS(CBook)

public:
    static constexpr float kMinFlipTime = 0.1f;
    static constexpr float kSwitcherFadeTime = 0.1f;
    static constexpr const char* kHintHookName = "__HintHook";

    CBook() noexcept = default;
    ~CBook() override;

    // --- Operations added by the class, in their order ---
    // The hook's questions: closed on the front cover with a page to show.
    virtual bool CanOpenForHint();
    virtual bool OpenForHint();
    virtual bool ShowHintEffect();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void PreRender() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // --- Turning ---
    // Start turning the next leaf to the left, or the previous one to the
    // right; false (and nothing changed) when the turn is refused.
    bool FlipForward();
    bool FlipBack();
    // Turns until the page lies on the current spread, finishing the turns
    // at once.
    bool ShowPage(const std::shared_ptr<CBookPage>& page);

    // --- Pages and spreads ---
    bool IsPageVisible(const std::shared_ptr<CBookPage>& page);
    int32_t IndexOfPage(const std::shared_ptr<CBookPage>& page) const;
    std::shared_ptr<CBookPage> GetPage(int32_t index) const;
    bool IsValidPageIndex(int32_t index) const;
    int32_t GetPageCount() const { return static_cast<int32_t>(m_Pages.size()); }
    int32_t GetCurrentPageNumber() const { return m_CurrentPageNumber; }
    int32_t GetLeftPageIndex() const;
    int32_t GetRightPageIndex() const;
    static int32_t GetOtherSideIndex(int32_t index);
    static bool AreOnSameSpread(int32_t a, int32_t b);
    bool HasNextPage() const;
    bool HasPreviousPage() const;
    bool IsAnyPageDragged() const;
    bool IsAnyPageFlippingLeft() const;
    bool IsAnyPageFlippingRight() const;
    // Some page other than the index and its other side is flipping.
    bool IsOtherPageFlipping(int32_t index) const;
    float GetPageFlipTime() const { return m_PageFlipTime; }
    bool IsSliding() const { return m_Sliding; }

    void UpdatePageVisibility();
    void UpdateSwitchers(bool hasPrevious, bool hasNext, bool atOnce);
    void ApplyCustomPosition();

    // --- Hint questions ---
    bool HasUnfinishedActivePage();
    bool HasPageToShowAhead();
    bool HasPageToShowBehind();
    std::shared_ptr<CHintLogicObjectHook> GetHintHook() const;

    // --- Drags of pages and the end of a turn ---
    bool CanStartPageDrag(int32_t index) const;
    void BeginPageDrag(int32_t index, bool indexIsEven);
    void DragPage(int32_t index, float progress, bool towardLeft);
    void EndPageDrag(int32_t index, float progress, bool towardLeft, bool flick);
    void OnPageFlipAnimationFinished(int32_t index, bool pageArrived);

    std::vector<reference_ptr<CBookPage>> m_Pages;                  // "Pages"
    std::vector<reference_ptr<CBookPageSwitcher>> m_PageSwitchers;  // "Page switchers"
    float m_PageFlipTime = 1.0f;                                    // "Page flip time"
    int32_t m_CurrentPageNumber = 0;                                // "Current page number"
    bool m_AllowClosingOnFrontCover = true;                         // "Allow closing on front cover"
    bool m_AllowClosingOnBackCover = true;                          // "Allow closing on back cover"
    bool m_UseCustomPositions = false;                              // "Use custom positions"
    vec2 m_OnFrontCover{};                                          // "On front cover"
    vec2 m_OnNormalPage{};                                          // "On normal page"
    vec2 m_OnBackCover{};                                           // "On back cover"
    std::string m_PageFlipSound;                                    // "Page flip sound"
    reference_ptr<CHintLogicObjectHook> m_HintHook;                 // "Hint Hook"

private:
    // from + (to - from) * t.
    static vec2 Lerp(const vec2& from, const vec2& to, float t);
    void StartSlide(const vec2& from, const vec2& to);
    void PlayFlipSound();
    void AttachHintHook();
    // Calls the function on every resolved page, in index order.
    template <class F>
    void ForEachPage(F&& function) const;

    bool m_Sliding = false;
    float m_SlideElapsed = 0.0f;
    vec2 m_SlideStart{};
    vec2 m_SlideTarget{};
};

template <class F>
void CBook::ForEachPage(F&& function) const {
    for (size_t i = 0; i < m_Pages.size(); ++i)
        if (std::shared_ptr<CBookPage> page = m_Pages[i].lock()) function(static_cast<int32_t>(i), page);
}

}  // namespace zk
