#pragma once
// CDiaryButton: the button that opens the diary and, depending on its
// settings, closes it again. Its three looks (diary open, highlight, new
// content) are pairs of a current and a target flag: requests move only the
// targets, and the update brings one current flag at a time to its target by
// playing the matching scenario (at once when that scenario is unset).
// DiaryButtonStates.cpp holds the update's state machine.

#include "Core/Source/Widgets/Button.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CDiary;
class CDiaryTab;
class CScenario;

class CDiaryButton : public CButton {
    ZK_RTTI_CLASS(CDiaryButton)

public:
    // How often the update checks the states, in seconds.
    static constexpr double kStateStep = 0.05;

    CDiaryButton() noexcept = default;

    void Highlight() override { EnableHighlight(); }
    void Unhighlight() override { DisableHighlight(); }
    void MouseClick(int32_t kind, const vec2& position) override;
    void FastForward() override;
    bool IsBusy(float& remainingTime) override;
    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void OnPressStarted() override { EnableHighlight(); }
    void OnPressEnded() override { DisableHighlight(); }

    // The tab's "Content changed scenario" queued and "New content target"
    // set, unless a new-content scenario is pending already.
    virtual void AddNewContent(const std::shared_ptr<CDiaryTab>& tab);
    virtual void ClearNewContent() { m_NewContentTarget = false; }
    virtual void OpenDiary();
    virtual void CloseDiary();
    virtual void EnableHighlight() { m_HighlightStateTarget = true; }
    virtual void DisableHighlight() { m_HighlightStateTarget = false; }
    // Opens the diary, or closes it when it is fully shown (unless "Block
    // closing with button" holds it open).
    virtual void DoToggleAction();
    virtual bool HasUnreadContent();
    virtual void SetDiary(const reference_ptr<CDiary>& diary);
    // The current flag a finished scenario stands for is set, and the
    // target of the new-content look follows the diary's unread flag.
    virtual void OnScenarioFinished();

    // The cached diary, else the first diary of the button's hierarchy.
    std::shared_ptr<CDiary> GetDiary();
    // "Open diary scenario" or "Close diary scenario" plays.
    bool IsOpenCloseScenarioPlaying() const;
    bool IsTargetDiaryOpen() const { return m_TargetDiaryOpen; }
    // One step of the state machine (the update runs it every kStateStep).
    void StepStates();

    reference_ptr<CScenario> m_OpenDiaryScenario;          // "Open diary scenario"
    reference_ptr<CScenario> m_CloseDiaryScenario;         // "Close diary scenario"
    reference_ptr<CScenario> m_HighlightEnableScenario;    // "Highlight enable scenario"
    reference_ptr<CScenario> m_HighlightDisableScenario;   // "Highlight disable scenario"
    reference_ptr<CScenario> m_NewContentEnableScenario;   // "New content enable scenario"
    reference_ptr<CScenario> m_NewContentDisableScenario;  // "New content disable scenario"
    bool m_BlockClosingWithButton = false;                 // "Block closing with button"
    bool m_CurrentDiaryOpen = false;                       // "Is current diary open?"
    bool m_TargetDiaryOpen = false;                        // "Is target diary open?"
    bool m_HighlightState = false;                         // "Highlight state"
    bool m_HighlightStateTarget = false;                   // "Highlight state target"
    bool m_NewContent = false;                             // "New content"
    bool m_NewContentTarget = false;                       // "New content target"

private:
    // A touch tap, which the button turns into a left click, counts as the
    // touch click it is.
    void GestureEnd(SGestureEventInfo* info) override;
    // Plays the scenario as the playing one: true when it exists (the step
    // then ends), false when the flag may change at once.
    bool PlayStateScenario(const reference_ptr<CScenario>& scenario);
    // "New content target" follows the diary's unread flag.
    void SyncNewContentTarget();
    // Before opening or a pending announcement: the notification, then the
    // highlight, switched off; false while a scenario of that plays.
    bool SwitchLooksOff();
    bool IsStateScenarioPlaying() const;

    std::weak_ptr<CDiary> m_Diary;
    reference_ptr<CScenario> m_PlayingScenario;
    std::vector<reference_ptr<CScenario>> m_PendingNewContentScenarios;
    bool m_PendingScenarioStarted = false;
    bool m_EndingTouchPress = false;
    double m_UpdateAccumulator = 0.0;
};

}  // namespace zk
