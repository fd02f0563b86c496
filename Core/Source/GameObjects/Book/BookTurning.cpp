// CBook: turning leaves forward and back, turning to a page, the switchers'
// state, the flip sound and the slide between the custom positions.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/Services/EngineRoot.h"

namespace zk {

namespace {

constexpr int32_t kNextSwitcher = 0;
constexpr int32_t kPreviousSwitcher = 1;

}  // namespace

bool CBook::FlipForward() {
    if (IsAnyPageFlippingRight() || IsAnyPageDragged()) return false;
    const int32_t count = GetPageCount();
    int32_t right = GetRightPageIndex();
    int32_t next = right + 1;
    if (right < 0 || right >= count || !IsValidPageIndex(next)) return false;
    std::shared_ptr<CBookPage> front = GetPage(right);
    std::shared_ptr<CBookPage> back = GetPage(next);
    // Leaves already turning left are passed over, so quick repeated turns
    // keep several leaves in flight.
    while (front && back && (front->IsFlippingLeft() || back->IsFlippingLeft())) {
        right += 2;
        next += 2;
        if (!IsValidPageIndex(right) || !IsValidPageIndex(next)) return false;
        front = GetPage(right);
        back = GetPage(next);
    }
    if (!front || !back) return false;
    if (next == count - 1 && !m_AllowClosingOnBackCover) return false;
    if (m_UseCustomPositions) {
        if (right == 0)
            StartSlide(m_OnFrontCover, m_OnNormalPage);
        else if (next == count - 1)
            StartSlide(m_OnNormalPage, m_OnBackCover);
    }
    front->FlipToLeft();
    back->FlipToLeft();
    if (!IsOtherPageFlipping(right)) {
        front->OnPageHide();
        if (std::shared_ptr<CBookPage> left = GetPage(right - 1)) left->OnPageHide();
        UpdateSwitchers(false, false, false);
    }
    PlayFlipSound();
    return true;
}

bool CBook::FlipBack() {
    if (IsAnyPageFlippingLeft() || IsAnyPageDragged()) return false;
    const int32_t count = GetPageCount();
    int32_t left = GetLeftPageIndex();
    int32_t previous = left - 1;
    if (left < 0 || left >= count || !IsValidPageIndex(previous)) return false;
    std::shared_ptr<CBookPage> back = GetPage(left);
    std::shared_ptr<CBookPage> front = GetPage(previous);
    while (back && front && (back->IsFlippingRight() || front->IsFlippingRight())) {
        left -= 2;
        previous -= 2;
        if (!IsValidPageIndex(left) || !IsValidPageIndex(previous)) return false;
        back = GetPage(left);
        front = GetPage(previous);
    }
    if (!back || !front) return false;
    if (previous == 0 && !m_AllowClosingOnFrontCover) return false;
    if (m_UseCustomPositions) {
        if (previous == 0)
            StartSlide(m_OnNormalPage, m_OnFrontCover);
        else if (left == count - 1)
            StartSlide(m_OnBackCover, m_OnNormalPage);
    }
    back->FlipToRight();
    front->FlipToRight();
    if (!IsOtherPageFlipping(left)) {
        back->OnPageHide();
        if (std::shared_ptr<CBookPage> right = GetPage(left + 1)) right->OnPageHide();
        UpdateSwitchers(false, false, false);
    }
    PlayFlipSound();
    return true;
}

bool CBook::ShowPage(const std::shared_ptr<CBookPage>& page) {
    if (IsPageVisible(page)) return true;
    const int32_t target = IndexOfPage(page);
    if (target < 0) return false;
    // The current page number changes only as the turns end; followed is
    // the spread each started turn reaches.
    int32_t followed = m_CurrentPageNumber;
    const bool back = target < followed;
    for (;;) {
        if (!(back ? FlipBack() : FlipForward())) return AreOnSameSpread(followed, target);
        followed += back ? -2 : 2;
        if (followed >= 0 && AreOnSameSpread(followed, target)) break;
    }
    // Finished at once, each in the order its turn started.
    const int32_t count = GetPageCount();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<CBookPage> each = GetPage(back ? count - 1 - i : i);
        float remaining = 0.0f;
        if (each && each->IsBusy(remaining)) each->FastForward();
    }
    return true;
}

void CBook::UpdateSwitchers(bool hasPrevious, bool hasNext, bool atOnce) {
    const bool editor = GetHierarchyRaw() && IsEditorMode();
    const int32_t count = GetPageCount();
    const int32_t left = GetLeftPageIndex();
    const int32_t right = GetRightPageIndex();
    for (const reference_ptr<CBookPageSwitcher>& entry : m_PageSwitchers) {
        std::shared_ptr<CBookPageSwitcher> switcher = entry.lock();
        if (!switcher) continue;
        bool shown = false;
        // The switchers never close the book: the turn onto a cover is done
        // on the page itself.
        if (switcher->m_SwitcherType == kNextSwitcher)
            shown = hasNext && right != 0 && right != count - 2;
        else if (switcher->m_SwitcherType == kPreviousSwitcher)
            shown = hasPrevious && left != count - 1 && left != 1;
        else
            continue;
        if (shown) {
            if (editor || atOnce)
                switcher->SetAlpha(1.0f);
            else
                switcher->FadeIn(kSwitcherFadeTime);
            switcher->SetNoInput(false);
        } else {
            if (editor || atOnce)
                switcher->SetAlpha(0.0f);
            else
                switcher->FadeOut(kSwitcherFadeTime);
            switcher->SetNoInput(true);
        }
    }
}

void CBook::PlayFlipSound() {
    if (m_PageFlipSound.empty()) return;
    IMorl* root = GetCore();
    std::shared_ptr<CSoundManager> sounds = root ? root->GetSoundManager() : CSoundManager::GetInstance();
    if (sounds) sounds->PlaySoundByName(m_PageFlipSound, false, true);
}

// --- The slide ---

void CBook::StartSlide(const vec2& from, const vec2& to) {
    m_Sliding = true;
    m_SlideElapsed = 0.0f;
    m_SlideStart = from;
    m_SlideTarget = to;
}

void CBook::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!m_Sliding) return;
    m_SlideElapsed += timeStep;
    float progress = m_PageFlipTime > 0.0f ? m_SlideElapsed / m_PageFlipTime : 1.0f;
    if (progress >= 1.0f || m_PageFlipTime <= 0.0f) {
        progress = 1.0f;
        m_Sliding = false;
    }
    SetPosition(Lerp(m_SlideStart, m_SlideTarget, progress));
}

bool CBook::IsBusy(float& remainingTime) {
    if (!m_Sliding) return CPanel::IsBusy(remainingTime);
    remainingTime = m_PageFlipTime - m_SlideElapsed;
    return true;
}

void CBook::FastForward() {
    CPanel::FastForward();
    if (m_Sliding) Update(m_PageFlipTime);
}

}  // namespace zk
