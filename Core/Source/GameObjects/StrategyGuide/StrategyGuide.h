#pragma once
// CStrategyGuide: the game's built-in walkthrough book. On the first entry
// into its location it lays the steps of its chapters (CStrategyGuideChapter
// anywhere below it) out into a flat page table, each page as many steps of
// one chapter as the template page's content label shows and no more images
// than the template has image slots; an optional table-of-contents page is
// page 0. Pages are shown alternately in the template and one clone of it,
// cross-fading, turned by the buttons, a horizontal flick or an action;
// pages of a chapter whose availability conditions fail are refused.
//
// Files: StrategyGuide.cpp (fields, life cycle, flicks),
// StrategyGuideBuild.cpp (page table, images, gathered resources),
// StrategyGuidePaging.cpp (showing pages, buttons, page number).

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideRecords.h"
#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDynamicLabel;
class CStrategyGuideChapter;
class CStrategyGuidePage;
class CWidget;

class CStrategyGuide : public CPanel {
    ZK_RTTI_CLASS(CStrategyGuide)

public:
    static const std::string& ChaptersAvailableConditionsName();  // "Chapters Available Conditions"
    static const std::string& OnChapterNotAvailableName();        // "OnChapterNotAvailable"

    CStrategyGuide() noexcept = default;
    ~CStrategyGuide() override;

    // --- Building (StrategyGuideBuild.cpp) ---
    // Rebuilds the page table and readies the two page instances; true.
    bool BuildStrategyGuide();
    // Fills the page table, image list and chapter first pages and numbers
    // the chapters; false without a template page.
    bool BuildPages();
    // Hides the pages and makes the template and its clone the instances;
    // false without a template page.
    bool PreparePageInstances();
    // Every chapter of the object's subtree, the object included, pre-order.
    static void CollectChapters(const std::shared_ptr<CHierarchyObject>& object,
                                std::vector<std::shared_ptr<CStrategyGuideChapter>>& out);
    // The key names an image when "<key>.png" is a game file or an atlas
    // texture; the output is that name, or empty.
    static bool ResolveStepImage(const std::string& key, std::string& out);
    // "<name>_thumb<ext>"; false with the output unchanged for an empty name.
    static bool MakeThumbnailName(const std::string& image, std::string& out);
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // The step images and their thumbnails the pages may show.
    void GatherTextureNames(std::vector<std::string>& out);

    // --- Paging (StrategyGuidePaging.cpp) ---
    bool ShowPage(uint32_t index, bool instant);
    // The filled page widget of the index, or empty.
    std::shared_ptr<CStrategyGuidePage> GetPageWidget(uint32_t index);
    bool FillPage(const std::shared_ptr<CStrategyGuidePage>& page, uint32_t index);
    bool UpdateNavigationWidgets(uint32_t index, bool instant);
    bool UpdatePageNumber(uint32_t index);
    bool HasTableOfContents();
    bool ShowTableOfContents(bool instant);
    // Reflected methods of the navigation buttons.
    void OnNextWidgetClick();
    void OnPrevWidgetClick();
    void OnBackToTableWidgetClick();

    // --- Flicks ---
    // Records the wish for flicks; without deferred it registers at once
    // unless registered already or in the editor.
    void RegisterFlickListener(bool deferred);
    void UnregisterFlickListener();
    bool IsFlickListenerWanted() const { return m_FlickListenerWanted; }
    bool IsFlickListenerRegistered() const { return m_FlickListenerRegistered; }

    // --- State ---
    const std::vector<SStrategyGuidePage>& GetPages() const { return m_Pages; }
    const std::vector<std::string>& GetImages() const { return m_Images; }
    const std::vector<int32_t>& GetChapterFirstPages() const { return m_ChapterFirstPages; }
    uint32_t GetCurrentPageIndex() const { return m_CurrentPageIndex; }
    std::shared_ptr<CStrategyGuidePage> GetCurrentPageWidget() const { return m_CurrentPageWidget.lock(); }
    std::shared_ptr<CStrategyGuidePage> GetPageInstance(int index) const;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnLoad() override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnVisibilityChange() override;
    void Show(const SEventCallInfo& info) override;
    void Show() override;
    void Hide() override;

    // --- Fields ---
    reference_ptr<CDynamicLabel> m_PageNumberLabel;       // "Page Number Label"
    reference_ptr<CWidget> m_PrevPageWidget;              // "Prev Page Widget"
    reference_ptr<CWidget> m_NextPageWidget;              // "Next Page Widget"
    reference_ptr<CWidget> m_BackToTableWidget;           // "Back To Table Of Content Widget"
    reference_ptr<CStrategyGuidePage> m_TableOfContents;  // "Table Of Contents Page"
    reference_ptr<CStrategyGuidePage> m_TemplatePage;     // "Template Page"
    float m_PageFadeTime = 0.125f;                        // "Page Fade Time"
    float m_ButtonFadeTime = 0.125f;                      // "Button Fade Time"
    bool m_UseFlickGesture = true;                        // "Use Flick Gesture"
    bool m_DisplayTotalPageCount = true;                  // "Display Total Page Count"
    std::string m_PageCountDivider = " / ";               // "Page Count Divider"

private:
    // Shows or hides the widget as wanted, with a fade unless instant.
    void SetWidgetWanted(const std::shared_ptr<CWidget>& widget, bool wanted, bool instant);

    std::weak_ptr<CStrategyGuidePage> m_PageInstances[2];
    std::weak_ptr<CStrategyGuidePage> m_CurrentPageWidget;
    std::vector<SStrategyGuidePage> m_Pages;
    std::vector<std::string> m_Images;
    std::vector<int32_t> m_ChapterFirstPages;
    uint32_t m_CurrentPageIndex = 0;
    int32_t m_InstanceToggle = 0;
    bool m_FlickListenerRegistered = false;
    bool m_FlickListenerWanted = false;
};

}  // namespace zk
