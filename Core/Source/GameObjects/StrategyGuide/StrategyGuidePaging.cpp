// CStrategyGuide: showing a page of the table with cross-fades between the
// two page widgets, the availability of chapters, the navigation buttons and
// the page number.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

namespace zk {

bool CStrategyGuide::ShowPage(uint32_t index, bool instant) {
    if (index >= m_Pages.size()) return false;
    // Evaluated for every page, so the designer's conditions run alike.
    const bool available = CheckConditions(ChaptersAvailableConditionsName(), true);
    if (!available && !m_Pages[index].chapterAlwaysAvailable) {
        FireActions(OnChapterNotAvailableName());
        return false;
    }
    if (std::shared_ptr<CStrategyGuidePage> current = m_CurrentPageWidget.lock()) {
        if (instant)
            current->Hide();
        else
            current->FadeOut(m_PageFadeTime);
    }
    std::shared_ptr<CStrategyGuidePage> next = GetPageWidget(index);
    if (next) {
        if (instant)
            next->Show();
        else
            next->FadeIn(m_PageFadeTime);
    }
    m_CurrentPageIndex = index;
    m_CurrentPageWidget = next;
    UpdateNavigationWidgets(index, instant);
    UpdatePageNumber(index);
    return true;
}

std::shared_ptr<CStrategyGuidePage> CStrategyGuide::GetPageWidget(uint32_t index) {
    if (index >= m_Pages.size()) return nullptr;
    if (!m_Pages[index].contentPage) return m_TableOfContents.lock();
    // Content pages alternate between the two instances, so the outgoing
    // page can fade out while the incoming one fades in.
    m_InstanceToggle = (m_InstanceToggle + 1) % 2;
    std::shared_ptr<CStrategyGuidePage> page = m_PageInstances[m_InstanceToggle].lock();
    FillPage(page, index);
    return page;
}

bool CStrategyGuide::FillPage(const std::shared_ptr<CStrategyGuidePage>& page, uint32_t index) {
    if (!page || index >= m_Pages.size()) return false;
    const SStrategyGuidePage& entry = m_Pages[index];
    page->SetContentText(entry.text);
    page->SetTitleText(entry.title);
    int32_t image = entry.firstImage;
    const uint32_t slots = static_cast<uint32_t>(page->m_ImageSlots.size());
    for (uint32_t slot = 0; slot < slots; ++slot) {
        if (image < entry.imageEnd && image >= 0 && static_cast<size_t>(image) < m_Images.size()) {
            const std::string& name = m_Images[static_cast<size_t>(image)];
            std::string thumbnail;
            MakeThumbnailName(name, thumbnail);
            page->SetPopupImage(slot, thumbnail, name);
            ++image;
        } else {
            page->SetPopupImage(slot, std::string(), std::string());
        }
    }
    return true;
}

void CStrategyGuide::SetWidgetWanted(const std::shared_ptr<CWidget>& widget, bool wanted, bool instant) {
    if (!widget || widget->IsVisible() == wanted) return;
    if (instant)
        widget->SetVisible(wanted);
    else if (wanted)
        widget->FadeIn(m_ButtonFadeTime);
    else
        widget->FadeOut(m_ButtonFadeTime);
}

bool CStrategyGuide::UpdateNavigationWidgets(uint32_t index, bool instant) {
    if (index >= m_Pages.size()) return false;
    SetWidgetWanted(m_PrevPageWidget.lock(), index != 0, instant);
    SetWidgetWanted(m_NextPageWidget.lock(), index + 1u < m_Pages.size(), instant);
    SetWidgetWanted(m_BackToTableWidget.lock(), HasTableOfContents() && m_Pages[index].contentPage, instant);
    return true;
}

bool CStrategyGuide::UpdatePageNumber(uint32_t index) {
    std::shared_ptr<CDynamicLabel> label = m_PageNumberLabel.lock();
    if (!label) return false;
    std::string text = IntToString(static_cast<int32_t>(index + 1u));
    if (m_DisplayTotalPageCount) text += m_PageCountDivider + IntToString(static_cast<int32_t>(m_Pages.size()));
    label->SetTranslatedCaption(text);
    return true;
}

bool CStrategyGuide::HasTableOfContents() { return m_TableOfContents.lock() != nullptr; }

bool CStrategyGuide::ShowTableOfContents(bool instant) {
    if (!HasTableOfContents()) return false;
    return ShowPage(0, instant);
}

void CStrategyGuide::OnNextWidgetClick() { ShowPage(m_CurrentPageIndex + 1u, false); }

void CStrategyGuide::OnPrevWidgetClick() { ShowPage(m_CurrentPageIndex - 1u, false); }

void CStrategyGuide::OnBackToTableWidgetClick() { ShowTableOfContents(false); }

}  // namespace zk
