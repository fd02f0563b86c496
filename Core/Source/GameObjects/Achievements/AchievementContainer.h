#pragma once
// Files: AchievementContainer.cpp (fields, registration, the loops over
// the achievements, font texts), AchievementLists.cpp (the lists),
// AchievementNotification.cpp (NotifyAchievements and the context stack),
// AchievementPresentation.cpp (presenting completions).
//
// CAchievementContainer: the hub of the achievements. It registers with the
// project's achievements node while it lives; the node hands it the queued
// events one by one on the main thread. The container decides whether
// achievements are tracked for the current game content, keeps the stack
// of contexts the player is in (locations, scenes, minigames, cut-scenes),
// asks every active achievement for its verdict, remembers each one's last
// state, and on a completion logs it, reports it as a new event, queues it
// for presentation and unlocks it on the platform achievement service.
// Completed achievements are presented one after another: a copy of the
// "Scenario" played under the target widget, with the template labels and
// icons filled from the achievement.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <memory>
#include <vector>

namespace zk {

class CAchievement;
class CLabel;
class CPanel;
class CProject_GameContent;
class CScenario;
class CWidget;
using AchievementList = std::vector<std::shared_ptr<CAchievement>>;

class CAchievementContainer : public CHierarchyObject {
    ZK_RTTI_CLASS(CAchievementContainer)

public:
    // Bits of NotifyAchievements' answer; 0 means the event must wait.
    static constexpr int kHandled = 1;
    static constexpr int kHandledLater = 2;  // ignored: nothing is tracked now
    static constexpr int kSaveNeeded = 4;    // an achievement completed
    static constexpr int kChanged = 8;       // the context stack changed

    // The first part of an event: one open context.
    struct SContextRecord {
        std::shared_ptr<CRttiClass> sender;
        int32_t category = 0;
        std::shared_ptr<CRttiClass> object;
        float time = 0.0f;
        bool hasTime = false;
    };
    using ContextGroup = std::vector<SContextRecord>;
    using ContextStack = std::vector<ContextGroup>;

    CAchievementContainer() = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void Uninitialize() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    virtual int NotifyAchievements(const SAchievementEventInfo& event);
    // SyncProgress of every achievement (the project's "Primary Type" changed,
    // or a player's state was loaded).
    virtual void SyncAll();
    virtual void LoadAllPlatformProgress();
    // ResetProgress of every achievement not completed (a content starts).
    virtual void ResetUncompleted();
    // Completion recorded in the profile manager's table comes back.
    virtual void RestoreGlobalCompletion();
    virtual const ContextStack& GetContextStack() const { return m_ContextStack; }
    // The achievements that were initialised when they registered; these
    // receive events.
    virtual const AchievementList& GetActiveAchievements() const { return m_ActiveAchievements; }

    const AchievementList& GetAllAchievements() const { return m_AllAchievements; }
    void AddAchievement(const std::shared_ptr<CAchievement>& achievement);
    void RemoveAchievement(const std::shared_ptr<CAchievement>& achievement);
    void ClearAllDeferredPresentations();
    bool IsRegistered() const { return m_Registered; }

    // Presentation: starts the next one when possible; the end of a copy (or
    // a wait) comes back through PresentNextAchievementEnd.
    void PresentNextAchievement();
    void PresentNextAchievementEnd();
    const std::deque<std::shared_ptr<CAchievement>>& GetPresentationQueue() const { return m_PresentationQueue; }
    bool IsPresenting() const { return m_Presenting; }
    // The last state the container stored for the achievement (Pending
    // when it has none yet).
    int32_t GetStoredState(const std::shared_ptr<CAchievement>& achievement) const;

    bool m_Enabled = true;                              // "Enabled"
    bool m_EnabledInExtras = false;                     // "Enabled In Extras"
    reference_ptr<CWidget> m_ScenarioTarget;            // "Scenario Target"
    reference_ptr<CWidget> m_SecondaryScenarioTarget;   // "Secondary Scenario Target"
    reference_ptr<CScenario> m_Scenario;                // "Scenario"
    reference_ptr<CLabel> m_TitleLabel;                 // "Title Label"
    reference_ptr<CLabel> m_DescriptionLabel;           // "Description Label"
    reference_ptr<CLabel> m_CompletedDescriptionLabel;  // "Completed Description Label"
    reference_ptr<CPanel> m_Icon;                       // "Icon"
    reference_ptr<CPanel> m_CompletedIcon;              // "Completed Icon"

private:
    void RegisterWithProject();
    // The context stack (AchievementNotification.cpp): an Enter opens a
    // group when the category changes (true then); a Leave matches a record
    // of the top group and closes the group with its last record (true then).
    bool EnterContext(const SAchievementEventInfo& event);
    bool FindOpenContext(const SAchievementEventInfo& event) const;
    bool LeaveContext(const SAchievementEventInfo& event);
    // Every active achievement's verdict; true when one completed.
    bool AskAchievements(const SAchievementEventInfo& event, const std::shared_ptr<CProject_GameContent>& content);
    void ReportCompletion(const std::shared_ptr<CAchievement>& achievement,
                          const std::shared_ptr<CProject_GameContent>& content);
    // Queued for presentation (or logged as not presented), then unlocked
    // on the platform achievement service.
    void OnCompleted(const std::shared_ptr<CAchievement>& achievement);

    // Presentation (AchievementPresentation.cpp).
    // "Scenario Target" when it resolves, else "Secondary Scenario Target".
    std::shared_ptr<CWidget> ResolvePresentationTarget();
    // The target belongs to the map the player is in.
    bool IsOnCurrentMap(const std::shared_ptr<CWidget>& target);
    // The template labels and icons take the achievement's texts and images;
    // ClearTemplate empties them again.
    void FillTemplate(const CAchievement& achievement);
    void ClearTemplate();
    // Plays a copy of the scenario under the target; false when no copy
    // could be made.
    bool PlayCopy(const std::shared_ptr<CScenario>& scenario, const std::shared_ptr<CWidget>& target);

    AchievementList m_AllAchievements;
    AchievementList m_ActiveAchievements;
    std::deque<std::shared_ptr<CAchievement>> m_PresentationQueue;
    ContextStack m_ContextStack;
    // Asked once per active achievement and event: hashed, not ordered.
    std::unordered_map<std::shared_ptr<CAchievement>, int32_t> m_StateTable;
    bool m_Registered = false;
    bool m_Presenting = false;
    bool m_EnterSeen = false;
};

}  // namespace zk
