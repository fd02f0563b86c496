#pragma once
// Classes: CGamepadPicker, CBackSwitcherGamepadPicker, CGamepadMultiPicker
// Pickers: selectors whose selection comes from data, not from moving.
// CGamepadPicker selects its "Target" widget and keeps the widget's actions
// in step with the target's accessibility; its cursor widget marks the
// project's active inventory. CBackSwitcherGamepadPicker finds its target at
// run time (the scene's way back out of a close-up) and lets go of it once
// used. CGamepadMultiPicker steps through a list of targets, moved by the
// pick-next action.

#include "Core/Source/InputObjects/GamepadSelector.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CWidget;

class CGamepadPicker : public CGamepadSelector {
    ZK_RTTI_CLASS(CGamepadPicker)

public:
    CGamepadPicker() = default;

    void ActivateGamepadInput() override;
    void DeactivateGamepadInput() override;
    void OnActionInvoked(std::shared_ptr<CHierarchyObject> action) override;
    void OnActiveInventoryChanged() override;
    bool IsSelectActionEnabled() override { return m_SelectActionEnabled; }
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Retargets the picker; the target's access changes follow it.
    void SetTarget(const std::shared_ptr<CWidget>& widget);
    std::shared_ptr<CWidget> GetTarget() const;
    // Reflected: re-applies the target's actions and re-places the cursor.
    void RefreshActionsAndCursor();
    void SetSelectActionEnabled(bool on) { m_SelectActionEnabled = on; }

protected:
    // Shows the cursor widget on the project's active inventory, or hides it
    // when there is none.
    void PlaceCursorOnActiveInventory();
    void ConnectTargetAccess(const std::shared_ptr<CWidget>& target);

    reference_ptr<CWidget> m_Target;    // "Target"
    bool m_SelectActionEnabled = true;  // "Select Action Enabled"
};

class CBackSwitcherGamepadPicker : public CGamepadPicker {
    ZK_RTTI_CLASS(CBackSwitcherGamepadPicker)

public:
    CBackSwitcherGamepadPicker() = default;

    void ActivateGamepadInput() override;
    void DeactivateGamepadInput() override;
    void OnActionInvoked(std::shared_ptr<CHierarchyObject> action) override;

    // Reflected: looks for the back switcher and selects it; keeps looking
    // on a timer until one with a usable action exists.
    void RefreshBackSwitcher();
    // The first visible, input-taking back switcher of the picker's
    // hierarchy, depth first; empty when none.
    std::shared_ptr<CWidget> FindBackSwitcher();

    static constexpr const char* kFindingTimer = "back_sw_finding";
};

class CGamepadMultiPicker : public CGamepadSelector {
    ZK_RTTI_CLASS(CGamepadMultiPicker)

public:
    CGamepadMultiPicker() = default;

    virtual void SelectNext();
    virtual void SelectPrevious();

    void ActivateGamepadInput() override;
    void OnActionInvoked(std::shared_ptr<CHierarchyObject> action) override;

    void AddTarget(const std::shared_ptr<CRttiClass>& widget) { m_Targets.emplace_back() = widget; }
    void SetScrolling(bool on) { m_Scrolling = on; }
    int32_t GetIndex() const { return m_Index; }

private:
    // Moves the index one step; the target there (empty when it is gone or
    // the index did not move).
    std::shared_ptr<CWidget> NextTarget();
    std::shared_ptr<CWidget> PreviousTarget();
    void SelectAndPlaceCursor(const std::shared_ptr<CWidget>& target);

    std::vector<reference_ptr<CWidget>> m_Targets;  // "Targets"
    int32_t m_Index = 0;
    bool m_Scrolling = true;  // "Scrolling"
};

}  // namespace zk
