#pragma once
// CDifficultyLevelDialog: the older choice of one of three fixed levels,
// casual (0), advanced (1) and expert (3), through check boxes or toggle
// buttons, optional custom input widgets and description labels that follow
// the choice. Before a game its OK writes the level to the active profile
// and fires "OnAcceptBeforeGameStart"; opened by the options dialog in game
// mode it only fires "OnAcceptInGame" and leaves the level for the opener to
// read. Registered as deprecated: the play-game difficulty dialog does more.
//
// Files: DifficultyLevelDialog.cpp (class, fields, load, show, answers),
// DifficultyLevelSelection.cpp (selecting a level, switching its widgets).

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CDifficultyLevelDialog : public CDialog {
    ZK_RTTI_CLASS(CDifficultyLevelDialog)

public:
    // The levels as the profile stores them; 2 belongs to none of them.
    static constexpr int kCasualLevel = 0;
    static constexpr int kAdvancedLevel = 1;
    static constexpr int kExpertLevel = 3;

    CDifficultyLevelDialog() noexcept = default;
    ~CDifficultyLevelDialog() override;

    // --- Operations added by the dialog, in their order ---
    // The options dialog opens it so; every way of closing clears it.
    virtual void SetInGameMode();
    // Stored as given: no check, the widgets follow at the next show.
    virtual void SetDifficultyLevel(int level);
    // The click sound, then a cancelled close; the level goes nowhere.
    virtual void OnCancelClick();
    // Before a game: the actions, then the level into the profile; in game:
    // the in-game actions only. Then an accepted close.
    virtual void OnOKClick();

    // The level chosen, readable by the opener after the dialog closed.
    int GetSelectedLevel() const { return m_SelectedLevel; }
    bool IsInGameMode() const { return m_InGameMode; }

    // Registered click handlers: each selects its level.
    void OnCasualClick();
    void OnAdvancedClick();
    void OnExpertClick();
    // Check box and toggle button handlers: the new state does not matter,
    // so a selected level cannot be switched off by its own box.
    void OnCasualChecked(bool) { OnCasualClick(); }
    void OnAdvancedChecked(bool) { OnAdvancedClick(); }
    void OnExpertChecked(bool) { OnExpertClick(); }

    // Switches a check box or toggle button with its own triggers; false,
    // with a warning, for a widget of another class.
    bool ChangeWidgetState(const std::shared_ptr<CWidget>& widget, bool state);
    // The same without triggers.
    bool ChangeWidgetStateNoTriggers(const std::shared_ptr<CWidget>& widget, bool state);
    // Selects the level: the click sound while visible, the boxes without
    // triggers, the level's description label alone shown.
    void SelectLevel(int level);

    // --- Inherited operations ---
    // The level from the profile and, in a play hierarchy, the widgets'
    // connections; the current level's box switched on.
    void OnLoad() override;
    // Visible first; outside in-game mode the level comes from the profile
    // again; then the widgets follow a level of the three.
    void Show() override;
    void HideDialog(bool isCancel, float duration) override;
    void OnExitClick() override;
    void ReverseButtons() override;

    reference_ptr<CWidget> m_OKWidget;              // "OK Widget"
    reference_ptr<CWidget> m_CancelWidget;          // "Cancel Widget"
    reference_ptr<CWidget> m_CasualCheckbox;        // " Casual Checkbox"
    reference_ptr<CWidget> m_AdvancedCheckbox;      // "Advanced Checkbox"
    reference_ptr<CWidget> m_ExpertCheckbox;        // "Expert Checkbox"
    reference_ptr<CWidget> m_CasualCustomWidget;    // "Custom Input Widgets" / " Casual "
    reference_ptr<CWidget> m_AdvancedCustomWidget;  // "Custom Input Widgets" / "Advanced "
    reference_ptr<CWidget> m_ExpertCustomWidget;    // "Custom Input Widgets" / "Expert "
    reference_ptr<CWidget> m_CasualDescription;     // "Description Labels" / " Casual "
    reference_ptr<CWidget> m_AdvancedDescription;   // "Description Labels" / "Advanced "
    reference_ptr<CWidget> m_ExpertDescription;     // "Description Labels" / "Expert "

private:
    // The active profile's level into the selection; nothing without one.
    void ReadLevelFromProfile();

    bool m_InGameMode = false;
    int m_SelectedLevel = kCasualLevel;
};

}  // namespace zk
