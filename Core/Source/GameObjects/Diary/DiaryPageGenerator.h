#pragma once
// CDiaryPageGenerator: the panel inside a diary tab that writes the player's
// objectives into the diary. Each objective it is given becomes an entry (a
// title label, a description label and, optionally, a state image) stacked
// into the page areas (CDiaryPageGenerationArea children) and cut into pages,
// of which one is shown; entries are styled as given or completed, announced
// by notice labels, scenario copies or events, and saved with the game.
// Files: DiaryPageGenerator.cpp (fields, fonts), DiaryGeneratorObjectives.cpp
// (adding and completing), DiaryGeneratorLayout.cpp (entries, pages, page
// display), DiaryGeneratorInput.cpp (clicks and hover), DiaryGeneratorSave.cpp
// (loading and the saved entries).

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDiaryObjective;
class CDiaryObjectiveStyle;
class CDiaryPageGenerationArea;
class CDiaryTab;
class CHierarchy;
class CHierarchyObjectQueue;
class CLabel;
class CScenario;
class IStreamReader;
class IStreamWriter;
struct SEventCallInfo;

class CDiaryPageGenerator : public CPanel {
    ZK_RTTI_CLASS(CDiaryPageGenerator)

public:
    // Tag of the custom-data chunk that holds the entries.
    static constexpr uint32_t kEntriesChunkTag = 2;
    // Bytes of one saved entry: five identifiers and the extra space.
    static constexpr uint32_t kSavedEntryBytes = 5 * 16 + 4;

    // One objective's entry: its labels, objective, generator and state image.
    class objective_entry {
    public:
        objective_entry(const std::shared_ptr<CDiaryObjective>& objective,
                        const std::shared_ptr<CDiaryPageGenerator>& generator, bool hasStateImage);
        // An entry of a saved game: its links read from the record.
        objective_entry() = default;

        std::shared_ptr<CLabel> GetTitleLabel() const;
        std::shared_ptr<CLabel> GetDescriptionLabel() const;
        std::shared_ptr<CDiaryObjective> GetObjective() const;
        std::shared_ptr<CPanel> GetStatePanel() const;
        std::string GetTitleText() const;
        // The entry holds this objective (the identifiers' 16 bytes).
        bool IsFor(const std::shared_ptr<CDiaryObjective>& objective) const;
        void ApplyTitleStyle(const std::shared_ptr<CDiaryObjectiveStyle>& style);
        void ApplyDescriptionStyle(const std::shared_ptr<CDiaryObjectiveStyle>& style);
        void SetWidth(float width);
        void SetPosition(const vec2& position);
        float GetHeight() const;
        void AttachToArea(const std::shared_ptr<CDiaryPageGenerationArea>& area);
        void Show();
        void Hide();
        // The saved record (kSavedEntryBytes).
        bool Save(IStreamWriter& writer) const;
        bool Load(IStreamReader& reader, const CHierarchyObject& generator);

        reference_ptr<CLabel> m_TitleLabel;
        reference_ptr<CLabel> m_DescriptionLabel;
        reference_ptr<CDiaryObjective> m_Objective;
        reference_ptr<CDiaryPageGenerator> m_Generator;
        reference_ptr<CPanel> m_StatePanel;
        float m_EntryExtraSpace = 0.0f;

    private:
        friend class CDiaryPageGenerator;
        // The objective as last found and the hierarchy it lay in: its end
        // means it was deleted only while that hierarchy is still loaded (an
        // unloaded one takes its objects along).
        std::weak_ptr<CDiaryObjective> m_SeenObjective;
        std::weak_ptr<CHierarchy> m_SeenHierarchy;
    };
    using EntryPtr = std::shared_ptr<objective_entry>;

    // One generated page: slot k stacks entries in page area k.
    struct single_page {
        struct area_slot {
            reference_ptr<CDiaryPageGenerationArea> area;
            std::vector<EntryPtr> entries;
        };
        bool TryAdd(const EntryPtr& entry, const std::vector<reference_ptr<CDiaryPageGenerationArea>>& areas);
        bool TryAddToSlot(area_slot& slot, const EntryPtr& entry);
        void SetVisible(bool visible);

        std::vector<area_slot> slots;
    };
    using PagePtr = std::shared_ptr<single_page>;

    CDiaryPageGenerator() noexcept = default;

    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void Uninitialize() override;
    void OnLoad() override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    using CPanel::LoadCustomData;
    using CPanel::SaveCustomData;
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) override;
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) override;
    bool HasCustomData(bool binary) override;

    // Called by the unlock and complete actions: through the queue when one
    // is set, else performed at once.
    void AddObjective(const std::shared_ptr<CDiaryObjective>& objective);
    void CompleteObjective(const std::shared_ptr<CDiaryObjective>& objective);
    // The perform functions of the object queues. True only when the show
    // scenario's end will call the caller's function back.
    bool PerformAddObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr& caller,
                             const std::string& function);
    bool PerformCompletedObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr& caller,
                                   const std::string& function);
    void OnObjectiveClicked(const SEventCallInfo& info);
    void OnHintShow();
    void OnHintHide();

    // Shows that page (0-based) and fires the owner tab's page events;
    // previousPageCount below 0: none given.
    void ShowPage(int32_t index, int32_t previousPageCount);
    void LayoutPages();
    void PrepareNewEntry(const EntryPtr& entry);
    void ConnectEntry(const EntryPtr& entry);
    // Given objectives first, then completed ones, then those that cannot
    // be found right now; entries of deleted objectives dropped.
    void SortEntries();
    std::vector<EntryPtr> GetEntries() const { return m_Entries; }
    // The first CDiaryTab above the generator, remembered.
    std::shared_ptr<CDiaryTab> FindOwnerTab();

    bool GetDescriptionAlsoSwitches() const { return m_DescriptionAlsoSwitches; }
    // The font of the style or label field, when it resolves.
    bool GetActiveTitleFont(std::string& out) const;
    bool GetInactiveTitleFont(std::string& out) const;
    bool GetActiveDescFont(std::string& out) const;
    bool GetInactiveDescFont(std::string& out) const;
    bool GetAddedLabelFont(std::string& out) const;

    // The page shown (-1 until one is) and the page the owner tab asks for.
    int32_t GetShownPage() const { return m_ShownPage; }
    int32_t GetRequestedPage() const { return m_RequestedPage; }
    void SetRequestedPage(int32_t page) { m_RequestedPage = page; }
    int32_t GetPageCount() const { return static_cast<int32_t>(m_Pages.size()); }

    reference_ptr<CDiaryObjectiveStyle> m_ActiveTitleFontStyle;    // "Active title font style"
    reference_ptr<CDiaryObjectiveStyle> m_InactiveTitleFontStyle;  // "Inactive title font style"
    reference_ptr<CDiaryObjectiveStyle> m_ActiveDescFontStyle;     // "Active desc font style"
    reference_ptr<CDiaryObjectiveStyle> m_InactiveDescFontStyle;   // "Inactive desc font style"
    reference_ptr<CLabel> m_CompletedObjectiveLabel;               // "Completed objective label"
    std::string m_CompletedObjectiveLabelPrefix;                   // "Completed objective label prefix"
    reference_ptr<CLabel> m_AddedObjectiveLabel;                   // "Added objective label"
    std::string m_AddedObjectiveLabelPrefix;                       // "Added objective label prefix"
    reference_ptr<CWidget> m_ChangeToNotesControl;                 // "Change to notes control"
    std::string m_ObjectiveAccomplishedImage;                      // "Objective accomplished image"
    std::string m_ObjectiveNotAccomplishedImage;                   // "Objective not accomplished image"
    std::string m_ObjectiveTitleHint;                              // "Objective title hint"
    color m_ObjectiveTitleHintColor{1.0f, 1.0f, 1.0f, 1.0f};       // "Objective title hint color"
    std::string m_ObjectiveTitleHintBackgroundTexture;             // "Objective title hint background texture"
    reference_ptr<CScenario> m_NewObjectiveShowScenario;           // "New objective Show Scenario"
    reference_ptr<CScenario> m_CompletedObjectiveShowScenario;     // "Completed objective Show Scenario"
    reference_ptr<CHierarchyObjectQueue> m_NewObjectiveQueue;      // "New Objective Queue"
    reference_ptr<CHierarchyObjectQueue> m_CompletedObjectiveQueue;  // "completed Objective Queue"
    int32_t m_ObjectiveCursor = 0;                                 // "Objective cursor"
    bool m_SortObjectives = true;                                  // "Sort objectives"
    bool m_DescriptionAlsoSwitches = false;                        // "Description also switches"
    float m_EntryExtraSpace = 0.0f;                                // "Entry extra space"

private:
    // The queue's perform signature, registered under the perform names.
    bool QueuedAddObjective(std::shared_ptr<CHierarchyObject> object, std::shared_ptr<CHierarchyObject> caller,
                            std::string function);
    bool QueuedCompletedObjective(std::shared_ptr<CHierarchyObject> object, std::shared_ptr<CHierarchyObject> caller,
                                  std::string function);
    // The state image given that texture, fitted and placed left of the title.
    void PlaceStateImage(const EntryPtr& entry, const std::string& texture);
    // "$(prefix)$(title key)" on the notice label, when it resolves.
    void SetNotice(const reference_ptr<CLabel>& label, const std::string& prefix, const EntryPtr& entry);
    // A self-deleting copy of the scenario played; true when its end will
    // call the caller's function. Without the scenario the event fires.
    bool PlayShowScenario(const reference_ptr<CScenario>& scenario, const HierarchyObjectPtr& caller,
                          const std::string& function, const char* fallbackEvent);
    // The objective is gone for good: it was seen in this generator's
    // hierarchy (loaded while the generator runs) and has ended since.
    bool IsKnownDeleted(const objective_entry& entry) const;

    int32_t m_ShownPage = -1;
    int32_t m_RequestedPage = 0;
    std::vector<reference_ptr<CDiaryPageGenerationArea>> m_PageAreas;
    std::vector<EntryPtr> m_Entries;
    std::vector<PagePtr> m_Pages;
    // Held weakly: the tab is an ancestor, and a strong link would keep the
    // subtree alive past its hierarchy.
    reference_ptr<CDiaryTab> m_OwnerTab;
};

}  // namespace zk
