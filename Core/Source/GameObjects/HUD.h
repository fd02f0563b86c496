#pragma once
// CHUD: the game's head-up display (inventory bar, hint button, menu
// button). The HUD of the running game is the active one. It shows the
// cursor-context text that widgets ask for while it is loaded (registered
// with its project for them); until its own context label exists it keeps
// what it was asked to show. It holds the references other parts play or
// read through it: the cursor-context label (its font) and the touch
// switcher scenario that switchers copy for their touch hint. It frames
// cut-scenes with its black bars.

#include "Core/Source/Widgets/CursorContextDisplay.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CCustomAction;
class CLabel;
class CScenario;
class cHudModeManager;

class CHUD : public CWidget, public ICursorContextDisplay {
    ZK_RTTI_CLASS(CHUD)

public:
    CHUD() noexcept = default;

    void OnLoad() override;
    void Uninitialize() override;
    // Whether the player can use it now (shown and enabled).
    virtual bool IsActive() { return IsVisible() && IsEnabled(); }
    // Shows the HUD again and lets it take input (a solved hidden-object
    // scene hands the game back to it).
    void Activate();
    // Takes the HUD's input away while it stays on screen (the last find of
    // a full-screen hidden-object scene, until its finished events).
    void Deactivate();
    // The HO-inventory flag: the HUD carries the full-screen hidden-object
    // inventory, so the item bar steps aside while such a scene runs.
    bool CarriesHoInventory() const { return m_CarriesHoInventory; }
    void SetCarriesHoInventory(bool carries) { m_CarriesHoInventory = carries; }
    // The application came back from the background.
    virtual void OnEnterForeground() {}
    // "Inventory Enabled": whether the inventory mode may open the bar.
    void SetInventoryEnabled(bool enabled) { m_InventoryEnabled = enabled; }
    bool IsInventoryEnabled() const { return m_InventoryEnabled; }
    // The manager of a HUD mode, made from its registered factory the first
    // time it is asked for; null when no feature owns the mode.
    cHudModeManager* GetModeManager(int mode);
    // Tells the HUD what kind of play is in front of the player (0
    // inventory, 1 minigame, 2 hidden-object scene, 3 interactive
    // hidden-object scene): the current mode's manager leaves, the new one
    // enters. The current mode again changes nothing; a mode without a
    // manager is refused with a log line.
    virtual bool SetHUDMode(int type, bool immediately);
    int GetHUDMode() const { return m_HUDMode; }

    // The cursor-context text.
    void ShowCursorContextTextPlain(const std::string& text, const color& colour,
                                    const std::string& background) override;
    void HideCursorContextTextPlain() override;
    // The text next to the cursor (the item in hand's name); hiding it
    // (with its hide effect when asked) clears its text and owner.
    void ShowCursorContextText(const std::string& text) {
        ShowCursorContextTextPlain(text, color{1.0f, 1.0f, 1.0f, 1.0f}, std::string());
    }
    void HideCursorContextText(bool withEffect);
    // The widget the cursor-context text belongs to (may be empty).
    void SetCursorContextOwner(const std::shared_ptr<CWidget>& owner) { m_CursorContextOwner = owner; }
    std::shared_ptr<CWidget> GetCursorContextOwner() const { return m_CursorContextOwner.lock(); }
    // The font of "Cursor context label"; false while it does not resolve.
    bool GetCursorContextFontName(std::string& fontName) override;
    // "Touch Device switcher scenario", locked.
    std::shared_ptr<CScenario> GetTouchSwitcherScenario() const;
    // Plays the minigame help's "Show Help Scenario" forward (show) or back
    // (hide) and, when showing, puts the text key on its "Help Label"; false
    // when the scenario is already where it should go or does not resolve,
    // or when showing without a help label.
    bool SetMinigameHelpVisible(bool show, const std::string& textKey);
    // Lays the HUD out again for the current screen.
    virtual void RefreshResizing() {}
    // Reflected "ShowBlackbars" and "HideBlackbars": the cut-scenes' frame.
    // Each does nothing without "Blackbars widget" or when the bars are
    // already where it would put them; this form shows and hides the widget
    // at once (its show and hide scenarios come with the rest of the class).
    void ShowBlackbars();
    void HideBlackbars();
    bool AreBlackbarsHidden() const { return m_BlackbarsHidden; }
    bool IsCursorContextTextShown() const { return m_CursorContextShown; }
    const std::string& GetCursorContextText() const { return m_CursorContextText; }
    const color& GetCursorContextColor() const { return m_CursorContextColor; }
    const std::string& GetCursorContextBackground() const { return m_CursorContextBackground; }

    // "Bad Use Item Action": triggered when an item is used where it does
    // nothing (the wrong-use feedback of active elements).
    reference_ptr<CCustomAction> m_BadUseItemAction;
    // "Menu button": the in-game menu button, locked; empty when unset or
    // gone. Input filters that block the HUD's buttons keep this one.
    std::shared_ptr<CWidget> GetMenuButton() const { return m_MenuButton.lock(); }
    reference_ptr<CWidget> m_MenuButton;  // "Menu button"

private:
    std::string m_CursorContextText;
    color m_CursorContextColor{};
    std::string m_CursorContextBackground;
    bool m_CursorContextShown = false;
    std::weak_ptr<CWidget> m_CursorContextOwner;
    bool m_InventoryEnabled = true;
    bool m_CarriesHoInventory = false;
    std::vector<std::shared_ptr<cHudModeManager>> m_ModeManagers;
    int m_HUDMode = 0;

public:
    reference_ptr<CLabel> m_CursorContextLabel;        // "Cursor context label"
    reference_ptr<CScenario> m_TouchSwitcherScenario;  // "Touch Device switcher scenario"
    // Group "Minigames configuration".
    reference_ptr<CScenario> m_ShowHelpScenario;  // "Show Help Scenario"
    reference_ptr<CLabel> m_HelpLabel;            // "Help Label"
    reference_ptr<CWidget> m_BlackbarsWidget;     // "Blackbars widget"
    bool m_BlackbarsHidden = true;                // "Blackbars are hidden"

    // Where highlights live while they show: "Highlight parent" of the
    // active HUD, or that HUD itself when it names none (or it is gone);
    // empty without an active HUD.
    static HierarchyObjectPtr GetHighlightParent();
    reference_ptr<CHierarchyObject> m_HighlightParent;  // "Highlight parent"
};

// The HUD loaded last that is still alive; empty without one.
std::shared_ptr<CHUD> GetActiveHUD();

}  // namespace zk
