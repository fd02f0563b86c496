// CBook: the hint system's questions about its pages, opening for a hint,
// the hint effect, and the crosses that mark the custom positions in the
// editor.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

namespace {

constexpr float kCrossHalfSize = 15.0f;

}  // namespace

bool CBook::HasUnfinishedActivePage() {
    // Without a hint system nothing counts as unfinished.
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    if (!hints) return false;
    for (const reference_ptr<CBookPage>& entry : m_Pages) {
        std::shared_ptr<CBookPage> page = entry.lock();
        if (page && page->m_Active && hints->HasHintInScene(page)) return true;
    }
    return false;
}

bool CBook::HasPageToShowAhead() {
    if (!IsValidPageIndex(m_CurrentPageNumber)) return false;
    for (int32_t i = m_CurrentPageNumber; i < GetPageCount(); ++i) {
        std::shared_ptr<CBookPage> page = GetPage(i);
        if (page && page->NeedsShowing()) return true;
    }
    return false;
}

bool CBook::HasPageToShowBehind() {
    if (m_CurrentPageNumber <= 0) return false;
    for (int32_t i = 0; i < m_CurrentPageNumber && i < GetPageCount(); ++i) {
        std::shared_ptr<CBookPage> page = GetPage(i);
        if (page && page->NeedsShowing()) return true;
    }
    return false;
}

bool CBook::CanOpenForHint() { return !HasUnfinishedActivePage() && m_CurrentPageNumber == 0 && HasPageToShowAhead(); }

bool CBook::OpenForHint() {
    if (HasUnfinishedActivePage() || m_CurrentPageNumber != 0) return false;
    FlipForward();
    return true;
}

bool CBook::ShowHintEffect() {
    if (HasUnfinishedActivePage()) return false;
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    if (!hints) return false;
    hints->PlayHintEffect({rtti_pointer_cast<CHierarchyObject>(GetSelf())}, false);
    return true;
}

void CBook::PreRender() {
    CPanel::PreRender();
    if (!m_UseCustomPositions || !IsEditorMode()) return;
    IMorl* root = GetCore();
    std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : nullptr;
    if (!renderer) return;
    const auto cross = [&](const vec2& at, const color& tint) {
        const float d = kCrossHalfSize;
        renderer->DrawDebugLine(ParentToGlobal(vec2{at.x + d, at.y + d}, true),
                                ParentToGlobal(vec2{at.x - d, at.y - d}, true), tint);
        renderer->DrawDebugLine(ParentToGlobal(vec2{at.x + d, at.y - d}, true),
                                ParentToGlobal(vec2{at.x - d, at.y + d}, true), tint);
    };
    cross(m_OnFrontCover, color{1.0f, 0.0f, 0.0f, 1.0f});
    cross(m_OnNormalPage, color{0.0f, 1.0f, 0.0f, 1.0f});
    cross(m_OnBackCover, color{0.0f, 0.0f, 1.0f, 1.0f});
}

}  // namespace zk
