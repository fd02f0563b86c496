#pragma once
// Classes: CHierarchySwitcher, CLocationSwitcher, CBackSwitcher, CExitGameSwitcher, CForceNewGameSwitcher,
//    CExtrasSwitcher
// Hierarchy switchers: clickable pictures that take the player to another
// map of the project. A click raises "Active"; the project's frame picks the
// first active switcher of the current map and switches to its "Target".
// The kinds below only answer what the project asks of them.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CProject_Hierarchy;

class CHierarchySwitcher : public CPanel {
    ZK_RTTI_CLASS(CHierarchySwitcher)

public:
    // Run-time mark of the flag word: switch even while a save is under way.
    static constexpr uint32_t kSwitchOnSaveBit = 0x40000;

    CHierarchySwitcher() noexcept = default;

    // A left click (or a touch) asks for the switch.
    void MouseClick(int32_t clickType, const vec2& position) override;
    // Reflected "SwitchToTarget": raises "Active".
    virtual void SwitchToTarget();
    // Reflected "SetSwitchOnSaveFlag": the mark is set only while active.
    virtual void SetSwitchOnSaveFlag();

    virtual bool IsExitGameSwitcher() { return false; }
    virtual bool IsForceNewGameSwitcher() { return false; }
    virtual bool IsBackSwitcher() { return false; }
    virtual bool ShowsInGameMenuOnBack() { return true; }
    // Whether the player can use it now.
    virtual bool IsActive() { return IsVisible() && IsEnabled(); }
    // Plays the hint highlight; counted so that the hint aid can be seen.
    virtual void ShowHighlight() {
        ++m_HighlightCount;
        m_Highlighted = true;
    }
    int GetHighlightCount() const { return m_HighlightCount; }
    // The highlight stays until the player acts elsewhere.
    virtual bool IsHighlighted() const { return m_Highlighted; }
    virtual void RemoveHighlight() { m_Highlighted = false; }

    std::shared_ptr<CProject_Hierarchy> GetTarget() const;
    virtual void SetTarget(const std::shared_ptr<CProject_Hierarchy>& target);
    bool GetActiveFlag() const { return m_Active; }
    void SetActiveFlag(bool active) { m_Active = active; }
    bool IsNoFade() const { return m_NoFade; }
    bool GetSwitchOnSave() const { return (m_BoolFields & kSwitchOnSaveBit) != 0; }

    reference_ptr<CProject_Hierarchy> m_Target;  // "Target"
    bool m_Active = false;                       // "Active"
    bool m_NoFade = false;                       // "NoFade"

private:
    int m_HighlightCount = 0;
    bool m_Highlighted = false;
};

class CLocationSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CLocationSwitcher)
public:
    CLocationSwitcher() noexcept = default;
};

// Leads back to where the player came from; the project sets its target.
class CBackSwitcher : public CLocationSwitcher {
    ZK_RTTI_CLASS(CBackSwitcher)
public:
    CBackSwitcher() noexcept = default;
    bool IsBackSwitcher() override { return true; }
};

// Has no target: quits the game.
class CExitGameSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CExitGameSwitcher)
public:
    CExitGameSwitcher() noexcept = default;
    bool IsExitGameSwitcher() override { return true; }
};

// Enters its content with a new game, never from the save.
class CForceNewGameSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CForceNewGameSwitcher)
public:
    CForceNewGameSwitcher() noexcept = default;
    bool IsForceNewGameSwitcher() override { return true; }
};

// Leads into the extras; "Show InGameMenu On Back" tells whether the way
// back re-opens the in-game menu.
class CExtrasSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CExtrasSwitcher)
public:
    CExtrasSwitcher() noexcept = default;
    bool ShowsInGameMenuOnBack() override { return m_ShowInGameMenuOnBack; }
    bool m_ShowInGameMenuOnBack = true;  // "Show InGameMenu On Back"
};

}  // namespace zk
