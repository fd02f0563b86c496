#pragma once
// CHUD: the panel that frames all play. The project moves it into the
// current map's hierarchy at every map switch; it carries the menu button,
// the minigame controls (skip, guidelines and switcher buttons, the skip
// progress animation, the help label), the black bars of cut-scenes, the
// cursor-context label and the highlight and cut-scene parents. The HUD
// loaded last is the active one (GetActiveHUD). Its modes (0 inventory, 1
// minigame, 2 hidden-object scene, 3 interactive hidden-object scene) are
// served by mode managers that the features owning them register.
//
// Files: HUD.cpp (fields, methods, triggers, the active HUD, load, legacy
// fields, scenario conversion), HUDLocation.cpp (activation, location
// entry and the back switcher, update, gamepad, help-label resizing),
// HUDModes.cpp (modes and the minigame controls), HUDCursorContext.cpp
// (the cursor-context label), HUDBlackbars.cpp (the black bars).

#include "Core/Source/Widgets/CursorContextDisplay.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CAnimationObject;
class CBaseMinigame;
class CCustomAction;
class CHierarchySwitcher;
class CLabel;
class CMGHelpDialog;
class CPopupSwitcher;
class CScenario;
class IHUDMinigame;
class cHudModeManager;

class CHUD : public CPanel, public ICursorContextDisplay {
    ZK_RTTI_CLASS(CHUD)

public:
    static constexpr int32_t kInventoryMode = 0;
    static constexpr int32_t kMinigameMode = 1;
    static constexpr int32_t kHOMode = 2;
    static constexpr int32_t kIHOSMode = 3;
    static constexpr const char* kHideHelpTimer = "hide_mg_help_delayed";

    // The four mode managers, made from the registered factories in the
    // order 3, 2, 0, 1; the inventory mode is current.
    CHUD() noexcept;
    ~CHUD() override;

    // --- Inherited operations ---
    // The panel's update; then the cursor-context label follows its anchor
    // and the hidden-object subsystems' per-frame passes run.
    void Update(float timeStep) override;
    // Fields stored before the "Minigames configuration" category existed.
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // Skip availability, black bars to hide, the back switcher,
    // "OnEnterLocation".
    void EnterLocation() override;
    // "OnLeaveLocation" only.
    void LeaveLocation() override;
    // Becomes the active HUD; outside editor hierarchies hides the
    // cursor-context label, leaves the minigame mode and connects the
    // minigame buttons and the difficulty settings.
    void OnLoad() override;
    void Uninitialize() override;
    // HUD gamepad inputs: 11, 12, 14, 15 follow the location, 17 the
    // minigame.
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    // ShowMinigameHelp (33), HideMinigameHelp (34), SwitchBack (9) while a
    // back switcher resolves.
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    // --- Operations added by the class, in their order ---
    // Tells the HUD what kind of play is in front of the player: the
    // current mode's manager leaves, the new one enters. The current mode
    // again changes nothing; a mode without a manager is refused with
    // "Can't select HUD mode manager for %d HUD type".
    virtual bool SetHUDMode(int type, bool immediately);
    // Fast-forwards the inventory bar's scenario and "Show Skip Scenario".
    virtual void FastForwardTransitions();
    // Input and enabling on for the HUD and the listed extra widgets.
    virtual void Activate();
    virtual void Deactivate();
    // Taking input and enabled.
    virtual bool IsActive();
    virtual void SetActive(bool active);

    // --- Modes ---
    int GetHUDMode() const { return m_HUDMode; }
    // The manager of a mode; null when no feature registered one.
    cHudModeManager* GetModeManager(int mode);
    // "Inventory Enabled": the inventory mode's bar follows at once.
    void SetInventoryEnabled(bool enabled);
    bool IsInventoryEnabled() const { return m_InventoryEnabled; }
    // The HO-inventory flag: the HUD carries the full-screen hidden-object
    // inventory, so the item bar steps aside while such a scene runs.
    bool CarriesHoInventory() const { return m_CarriesHoInventory; }
    void SetCarriesHoInventory(bool carries) { m_CarriesHoInventory = carries; }
    // The application came back from the background.
    virtual void OnEnterForeground() {}

    // --- Minigame controls ---
    // The minigame showing its view: "OnMinigameShow" for a new one, the
    // times kept, the minigame mode.
    void SetActiveMinigame(float skipTime, const std::shared_ptr<IHUDMinigame>& minigame, float savedProgress);
    // "OnMinigameHide", then the inventory mode.
    void LeaveMinigameMode(bool immediately);
    std::shared_ptr<CBaseMinigame> GetActiveMinigame();
    std::shared_ptr<IHUDMinigame> GetActiveHUDMinigame() const;
    // Forgets the active minigame (the minigame mode's leaving).
    void ClearActiveMinigame() { m_ActiveMinigame.reset(); }
    float GetSkipTime() const { return m_SkipTime; }
    float GetSavedSkipProgress() const { return m_SavedSkipProgress; }
    bool IsHintAndSkipEnabled() const { return m_HintAndSkipEnabled; }
    // The skip progress animation's current time; 0 without it.
    float GetSkipProgressTime();
    // The skip progress animation jumps to its end.
    void CompleteSkipProgress();
    // "No Input" on "MG Skip button".
    void BlockSkipButton();
    // Reflected "EnableSkipMinigameButton".
    void EnableSkipMinigameButton();
    // Starts the help's hide timer ("Show Help Time"), then shows the label.
    void ShowMinigameHelp(const std::string& text);
    // Plays "Show Help Scenario" forward (show) or back (hide) and, when
    // showing, puts the text on "Help Label"; false when it is already
    // where it should go, does not resolve, or showing without a label.
    bool SetMinigameHelpVisible(bool show, const std::string& textKey);
    // Reflected "HideHelpInMinigame".
    void HideHelpInMinigame();
    // "Hint and Skip Enabled" of the current profile's difficulty.
    void RefreshSkipAvailability();
    void ShowMinigameButtons(bool show);
    // Reflected "HideMgButtons".
    void HideMgButtons() { ShowMinigameButtons(false); }
    // Reflected "OnDifficultySettingsUpdate".
    void OnDifficultySettingsUpdate();
    // Reflected button handlers: skip (through the skip question when the
    // content has one), guidelines, switcher.
    void PlayerPushedSkipButton();
    void PlayerPushedMgGuidelines();
    void PlayerPushedSwitcherButton();
    // The font of "Help Label" and of the help dialog's label.
    bool GetMinigameHelpFontName(std::string& fontName);
    bool GetMinigameHelpDialogFontName(std::string& fontName);

    // --- Layout ---
    // Reflected "RefreshResizing": the help label spans its snap objects;
    // a one-shot of the project's "OnWindowChanged".
    void RefreshResizing();
    // Reflected "OnWindowChanged".
    void OnWindowChanged(const vec2i& size);
    // "MG Progress Bar Scenario" becomes a "Skip Progress Animation".
    void ConvertScenariosToAnimations();

    // --- Back switcher ---
    // The back switcher found at the last location entry.
    std::shared_ptr<CHierarchySwitcher> GetBackSwitcher() const;
    void FindBackSwitcher();

    // --- Cursor-context label ---
    void ShowCursorContextText(const std::string& text, bool effect, const color& colour,
                               const std::string& background);
    void ShowCursorContextTextPlain(const std::string& text, const color& colour,
                                    const std::string& background) override;
    // Hides the label and clears its caption; with the effect, the hide
    // effect (render group 7). The owner stays.
    void HideCursorContextText(bool effect);
    void HideCursorContextTextPlain() override;
    // The object the text belongs to; empty returns the label to the
    // pointer.
    void SetCursorContextOwner(const std::shared_ptr<CWidget>& owner) { m_CursorContextOwner = owner; }
    std::shared_ptr<CWidget> GetCursorContextOwner() const;
    // Places the label beside the owner, the gamepad cursor or the pointer.
    void UpdateCursorContextPosition();
    // The label's font; false while it does not resolve.
    bool GetCursorContextFontName(std::string& fontName) override;
    bool IsCursorContextTextShown() const { return m_CursorContextShown; }
    // The label's caption, colour and background; empty without a label.
    std::string GetCursorContextText() const;
    color GetCursorContextColor() const;
    std::string GetCursorContextBackground() const;
    const vec2& GetCursorContextAnchor() const { return m_CursorContextAnchor; }

    // --- Black bars ---
    // Reflected "ShowBlackbars" and "HideBlackbars" (no callback).
    void ShowBlackbars();
    void HideBlackbars();
    // Shown bars deactivate the HUD, hidden ones activate it and clear the
    // labels under them; the callback's method runs at the scenario's end.
    // False when already so, without the widget, or when no callback was
    // connected.
    bool ShowBlackbars(const std::shared_ptr<CHierarchyObject>& target, const std::string& method);
    bool HideBlackbars(const std::shared_ptr<CHierarchyObject>& target, const std::string& method);
    // Reflected clean-ups of the two callbacks.
    void OnBlackbarsShown();
    void OnBlackbarsHidden();
    bool AreBlackbarsHidden() const { return m_BlackbarsHidden; }
    void SetHideBlackbarsOnEnterLocation() { m_HideBlackbarsOnEnterLocation = true; }

    // --- References other parts read ---
    std::shared_ptr<CWidget> GetMenuButton() const;
    std::shared_ptr<CWidget> GetSkipButton() const;
    std::shared_ptr<CWidget> GetDisabledSkipButton() const;
    std::shared_ptr<CHierarchyObject2D> GetSkipParent() const;
    std::shared_ptr<CWidget> GetSwitcherButton() const;
    std::shared_ptr<CAnimationObject> GetSkipProgressAnimation() const;
    std::shared_ptr<CWidget> GetCutsceneSkipButton() const;
    // "Touch Device switcher scenario".
    std::shared_ptr<CScenario> GetTouchSwitcherScenario() const;
    // Where highlights live while they show: "Highlight parent" of the
    // active HUD, or that HUD itself; empty without an active HUD.
    static HierarchyObjectPtr GetHighlightParent();

    // --- Fields, in registration order ---
    reference_ptr<CWidget> m_BlackbarsWidget;                       // "Blackbars widget"
    std::vector<reference_ptr<CLabel>> m_BlackbarLabels;            // "Blackbar labels"
    reference_ptr<CLabel> m_CursorContextLabel;                     // "Cursor context label"
    float m_CursorContextMoveMargin = 20.0f;                        // "Cursor context label move margin"
    reference_ptr<CHierarchyObject> m_HighlightParent;              // "Highlight parent"
    reference_ptr<CCustomAction> m_BadUseItemAction;                // "Bad Use Item Action"
    reference_ptr<CWidget> m_MenuButton;                            // "Menu button"
    reference_ptr<CWidget> m_CutsceneSkipButton;                    // "Cutscene Skip button"
    reference_ptr<CScenario> m_NoteWriteScenario;                   // "Note write scenario"
    reference_ptr<CHierarchyObject> m_CutsceneParent;               // "Cutscene parent"
    reference_ptr<CScenario> m_TouchSwitcherScenario;               // "Touch Device switcher scenario"
    reference_ptr<CWidget> m_CutsceneButtonRef;                     // "Cutscene Button Ref"
    std::vector<reference_ptr<CWidget>> m_AdditionalWidgetsToBlock;  // "Additional Widgets To Block On Deactivate"
    // Category "Minigames configuration".
    reference_ptr<CLabel> m_HelpLabel;                            // "Help Label"
    reference_ptr<CScenario> m_ShowHelpScenario;                  // "Show Help Scenario"
    reference_ptr<CHierarchyObject2D> m_HelpSnapLeft;             // "MG Help Snap To Object Left"
    reference_ptr<CHierarchyObject2D> m_HelpSnapRight;            // "MG Help Snap To Object Right"
    float m_ShowHelpTime = 0.0f;                                  // "Show Help Time"
    reference_ptr<CMGHelpDialog> m_MGHelpDialog;                  // "MGHelpDialog Ref"
    reference_ptr<CWidget> m_MGGuidelinesButton;                  // "MG guidelines button"
    reference_ptr<CPopupSwitcher> m_MGGuidelinesPopupSwitcher;    // "MG guidelines popup switcher"
    reference_ptr<CWidget> m_MGSkipButton;                        // "MG Skip button"
    reference_ptr<CWidget> m_MGDisabledSkipButton;                // "MG Disabled Skip button"
    reference_ptr<CHierarchyObject2D> m_MGSkipParent;             // "MG Skip parent"
    reference_ptr<CAnimationObject> m_SkipProgressAnimation;      // "Skip Progress Animation"
    reference_ptr<CScenario> m_ShowSkipScenario;                  // "Show Skip Scenario"
    bool m_RestoreSkipTime = false;                               // "Restore Skip Time"
    reference_ptr<CWidget> m_MGSwitcherButton;                    // "MG Switcher button"
    reference_ptr<CScenario> m_MGProgressBarScenario;             // "MG Progress Bar Scenario"
    // State fields.
    bool m_TutorialSkipped = false;               // "Tutorial skipped"
    bool m_BlackbarsHidden = true;                // "Blackbars are hidden"
    bool m_HideBlackbarsOnEnterLocation = false;  // "Hide Blackbars EnterLocation"
    bool m_InventoryEnabled = true;               // "Inventory Enabled"

private:
    // Load steps: the minigame buttons' and the difficulty settings'
    // connections.
    void ConnectMinigameButtons();
    void ConnectDifficultySettings();
    // Input and enabling of the HUD and the extra widgets, on or off.
    void SwitchWidgets(bool on);
    // The black bars' scenarios ("ShowScenario", "HideScenario").
    std::shared_ptr<CScenario> FindBlackbarsScenario(const char* name) const;
    // Empties the labels of the black bars.
    void ClearBlackbarLabels();

    // Cursor-context label.
    bool m_CursorContextShown = false;
    vec2 m_CursorContextAnchor{};
    std::string m_SavedContextBackground;
    std::weak_ptr<CWidget> m_CursorContextOwner;
    // Minigame mode.
    float m_SkipTime = 0.0f;
    float m_SavedSkipProgress = 0.0f;
    bool m_HintAndSkipEnabled = true;
    std::weak_ptr<IHUDMinigame> m_ActiveMinigame;
    std::weak_ptr<CHierarchySwitcher> m_BackSwitcher;
    // Modes.
    std::vector<std::shared_ptr<cHudModeManager>> m_ModeManagers;
    int m_HUDMode = kInventoryMode;
    bool m_CarriesHoInventory = false;
};

// The HUD loaded last that is still alive; empty without one.
std::shared_ptr<CHUD> GetActiveHUD();

}  // namespace zk
