#pragma once
// Files: BasicAchievement.cpp (fields, the state machine, event matching,
// property changes, the finish kinds' forced fields),
// BasicAchievementCounting.cpp (counting a repetition, the time windows,
// instance times, the context depth and the fresh-scene test).
//
// CBasicAchievement: the configurable achievement. It counts the events of
// one kind, attribute and category, optionally only from listed context
// objects, optionally in a fixed order and within time limits, and completes
// after "Count" repetitions. Accept judges one event; Notify combines that
// verdict with "Last State" and counts accepted events. The finish
// achievements of minigames and hidden-object scenes replace Accept and keep
// the rest.

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CAchievementContainer;
struct SAchievementEventInfo;

class CBasicAchievement : public CAchievement {
    ZK_RTTI_CLASS(CBasicAchievement)

public:
    CBasicAchievement() = default;

    // Accept's verdict combined with "Last State"; the new "Last State".
    int32_t Notify(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    // "Repetition Count" 0 and a fresh "Start Time Vector".
    void ResetState() override;
    // The base's registration, then a fresh "Start Time Vector".
    void InitializeAchievement() override;
    // "Count" kept positive; any change of it starts the counting again.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // A basic achievement keeps its deferred presentation.
    void ClearPresentOnNextEnter() override {}
    // Test requests: completed at once, or one repetition counted.
    void TestCollectFull() override;
    void TestCollectStep() override;

    virtual int32_t GetLastState() const { return m_LastState; }
    // The verdict on one event (EAchievementState): Accepted for a matching
    // event, else Pending; cut-scene achievements run an attempt
    // (Possible) from the cut-scene's Start to its Finish.
    virtual int32_t Accept(const std::shared_ptr<CAchievementContainer>& container, const SAchievementEventInfo& event);

    // Counts one accepted event, after the order and time checks; Completed
    // with the last repetition, else Pending.
    int32_t DoHandleAcceptedState(const std::shared_ptr<CAchievementContainer>& container,
                                  const SAchievementEventInfo& event, bool newInstance);
    // Whether events about the context object may count: the listed context
    // objects (open in the innermost context group when "Strict"), and a
    // source that did not contribute before.
    bool MatchesContext(const std::shared_ptr<CAchievementContainer>& container,
                        const std::shared_ptr<CRttiClass>& context);
    // The time becomes the newest entry of "Start Time Vector" ("Count"
    // entries, newest first).
    void RecordStartTime(float time);
    // Seconds the hidden-object scene or minigame of the event has been
    // played; -1 when unknown.
    float GetInstanceTime(const SAchievementEventInfo& event) const;

    int32_t m_Type = 0;                                             // "Type" (EAchievementEvent)
    int32_t m_Attribute = 0;                                        // "Attribute" (EAchievementEventAttribute)
    std::vector<reference_ptr<CHierarchyObject>> m_EventObjects;    // "Objects" of "Event"
    int32_t m_Category = 0;                                         // "Category" (EAchievementCategory)
    std::vector<reference_ptr<CHierarchyObject>> m_ContextObjects;  // "Objects" of "Context"
    bool m_Strict = false;                                          // "Strict"
    int32_t m_Count = 1;                                            // "Count"
    bool m_InOrder = false;                                         // "In Order"
    bool m_Continuous = false;                                      // "Continuous"
    float m_Overall = 0.0f;                                         // "Overall" (seconds)
    float m_Instance = 0.0f;                                        // "Instance" (seconds)
    int32_t m_LastState = 3;                                        // "Last State" (EAchievementState, Pending)
    int32_t m_RepetitionCount = 0;                                  // "Repetition Count"
    std::vector<float> m_StartTimeVector;                           // "Start Time Vector"
    bool m_AllowSkip = true;                                        // "Allow Skip"

protected:
    // The number of groups of the container's context stack; 0 without one.
    static int32_t ContextDepthOf(const std::shared_ptr<CAchievementContainer>& container);
    // The object is a hidden-object minigame whose scene already has items
    // found or taken away.
    static bool IsContinuedHoMinigame(const std::shared_ptr<CRttiClass>& object);
    // The answer to the Finish that ends an attempt: Accepted when plain or
    // an allowed skip, Cancelled when cancelled, else the skip is refused.
    int32_t FinishVerdict(const SAchievementEventInfo& event, const char* function, bool naming) const;
    // Refuses what the conditions forbid ("Skips", "Retries", "Hints"):
    // Rejected when "Continuous", else Cancelled, with the trace "<name>:
    // <what> are not accepted." (its variant names the answer when `naming`).
    int32_t Refuse(const char* function, const char* what, bool naming) const;
    // A Leave of a listed context at or above the attempt's depth ends the
    // attempt; traced.
    bool LosesContext(const std::shared_ptr<CAchievementContainer>& container, const SAchievementEventInfo& event,
                      int32_t depth, int32_t attemptDepth, const char* function);
    // The finish kinds keep "Type" Finish, "Attribute" None and "Category"
    // their own category: a changed one is put back, reported and logged.
    void ForceFinishField(const std::shared_ptr<CClassField>& field, int32_t category);

private:
    int32_t AcceptCutscene(const std::shared_ptr<CAchievementContainer>& container, const SAchievementEventInfo& event);
    // Logs the transition and starts the counting again; Pending.
    int32_t InvalidTransition(int32_t verdict);
    // Count positive: a smaller one becomes 1, logged.
    bool CorrectCount(const char* function);
    // Steps 5 to 7 of counting: the overall window, the repetition.
    int32_t CountRepetition(const SAchievementEventInfo& event, int32_t next);
};

}  // namespace zk
