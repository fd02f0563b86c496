#pragma once
// Classes: CDiary, CDiaryButton
// CDiary: the diary panel, one of which is reachable from anywhere (the one
// loaded last). CDiaryButton: the button that opens and closes it. This
// form keeps whether the diary is shown, which tab it shows, opening and
// closing it through its button and
// whether the button's open or close scenario plays; tabs, pages, unread
// content and the button's animation come with the rest of the classes.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CDiaryButton;
class CDiaryTab;
class CScenario;

class CDiary : public CPanel {
    ZK_RTTI_CLASS(CDiary)

public:
    CDiary() noexcept = default;

    // The diary loaded last; empty when none lives.
    static std::shared_ptr<CDiary> GetInstance();
    void OnLoad() override;

    std::shared_ptr<CDiaryButton> GetDiaryButton() const { return m_DiaryButton.lock(); }
    // Visible with an absolute alpha above 0.01 (open, or opening).
    virtual bool IsShown();
    // Visible with an absolute alpha above 1.0.
    virtual bool IsFullyShown();
    // "CloseDiary": through "Diary button", else "Diary secondary button".
    void CloseDiary();
    // The given tab shown (with its template page, at full alpha), every
    // other tab of the diary hidden.
    void ShowTab(const std::shared_ptr<CDiaryTab>& tab);

    reference_ptr<CDiaryButton> m_DiaryButton;           // "Diary button"
    reference_ptr<CDiaryButton> m_DiarySecondaryButton;  // "Diary secondary button"
    bool m_GameInitialized = false;                      // "GameInitialized"
};

class CDiaryButton : public CWidget {
    ZK_RTTI_CLASS(CDiaryButton)

public:
    CDiaryButton() noexcept = default;

    // The diary of the button's hierarchy (the first one found).
    std::shared_ptr<CDiary> GetDiary();
    // Opening: "OnDiaryShow" actions, the target state open, and the
    // diary's "OnDiaryOpen".
    virtual void OpenDiary();
    // Closing: "OnDiaryHide" actions, the target state closed, and the
    // diary's "OnDiaryClose".
    virtual void CloseDiary();
    // "Open diary scenario" or "Close diary scenario" plays.
    bool IsOpenCloseScenarioPlaying() const;
    bool IsTargetDiaryOpen() const { return m_TargetDiaryOpen; }

    reference_ptr<CScenario> m_OpenDiaryScenario;   // "Open diary scenario"
    reference_ptr<CScenario> m_CloseDiaryScenario;  // "Close diary scenario"
    bool m_CurrentDiaryOpen = false;                // "Is current diary open?"
    bool m_TargetDiaryOpen = false;                 // "Is target diary open?"

private:
    std::weak_ptr<CDiary> m_Diary;
};

}  // namespace zk
