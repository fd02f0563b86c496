#pragma once
// Classes: CDiaryPageGenerator, CDiaryObjectiveStyle
// CDiaryPageGenerator: the panel inside a diary tab that writes the player's
// objectives into the diary. CDiaryObjectiveStyle: a label whose font styles
// the generator's entry texts. This form keeps the generator's style and
// notice fields, the font getters, the page indices its tab pages with, and
// adding and completing objectives (their states and events); the entry
// widgets, page layout, queues and scenarios come with the rest of the diary.

#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDiaryObjective;
class CDiaryTab;
class CLabel;

class CDiaryObjectiveStyle : public CBaseLabel {
    ZK_RTTI_CLASS(CDiaryObjectiveStyle)

public:
    CDiaryObjectiveStyle() noexcept = default;
};

class CDiaryPageGenerator : public CPanel {
    ZK_RTTI_CLASS(CDiaryPageGenerator)

public:
    CDiaryPageGenerator() noexcept = default;

    // Hands the objective over at once (the queues come with the rest).
    void AddObjective(const std::shared_ptr<CDiaryObjective>& objective);
    void CompleteObjective(const std::shared_ptr<CDiaryObjective>& objective);
    // The objective given (state 1) or completed (state 2), with its events
    // and the generator's. False: nobody is called back later.
    bool PerformAddObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr& caller,
                             const std::string& function);
    bool PerformCompletedObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr& caller,
                                   const std::string& function);
    bool HasEntryFor(const std::shared_ptr<CDiaryObjective>& objective) const;

    // The font of the style or label field, when it resolves.
    bool GetActiveTitleFont(std::string& out) const;
    bool GetInactiveTitleFont(std::string& out) const;
    bool GetActiveDescFont(std::string& out) const;
    bool GetInactiveDescFont(std::string& out) const;
    bool GetAddedLabelFont(std::string& out) const;

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;

    // The page shown (-1 until one is) and the page the owner tab asks for.
    int32_t GetShownPage() const { return m_ShownPage; }
    int32_t GetRequestedPage() const { return m_RequestedPage; }
    void SetRequestedPage(int32_t page) { m_RequestedPage = page; }
    int32_t GetPageCount() const { return m_PageCount; }
    void ShowPage(int32_t page);
    // The first CDiaryTab above the generator.
    std::shared_ptr<CDiaryTab> FindOwnerTab();

    reference_ptr<CDiaryObjectiveStyle> m_ActiveTitleFontStyle;    // "Active title font style"
    reference_ptr<CDiaryObjectiveStyle> m_InactiveTitleFontStyle;  // "Inactive title font style"
    reference_ptr<CDiaryObjectiveStyle> m_ActiveDescFontStyle;     // "Active desc font style"
    reference_ptr<CDiaryObjectiveStyle> m_InactiveDescFontStyle;   // "Inactive desc font style"
    reference_ptr<CLabel> m_CompletedObjectiveLabel;               // "Completed objective label"
    std::string m_CompletedObjectiveLabelPrefix;                   // "Completed objective label prefix"
    reference_ptr<CLabel> m_AddedObjectiveLabel;                   // "Added objective label"
    std::string m_AddedObjectiveLabelPrefix;                       // "Added objective label prefix"

private:
    int32_t m_ShownPage = -1;
    int32_t m_RequestedPage = 0;
    int32_t m_PageCount = 0;
    std::vector<reference_ptr<CDiaryObjective>> m_Entries;
    reference_ptr<CDiaryTab> m_OwnerTab;
};

}  // namespace zk
