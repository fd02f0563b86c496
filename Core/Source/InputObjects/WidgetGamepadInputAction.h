#pragma once
// Classes: CWidgetGamepadInputAction, CSubmenuWidgetGamepadInputAction, CMahjongShuffleGamepadInputAction
// Widget actions perform a gamepad action (select, press, check, ...) on a
// widget: a fixed "Action Widget", or the widget the owning selector has
// selected. The submenu action also opens a second controller and owns it;
// the mahjong-shuffle action finds its game's shuffle button by itself.

#include "Core/Source/InputObjects/GamepadInputAction.h"

namespace zk {

class CWidgetGamepadInputAction : public CGamepadInputAction {
    ZK_RTTI_CLASS(CWidgetGamepadInputAction)
public:
    CWidgetGamepadInputAction() = default;

    void OnLoad() override;
    bool IsWidgetAction() override { return true; }
    bool CanActivate() override;
    bool PerformsAction() override { return m_PerformAction; }
    std::string GetDebugDescription() override;
    void Invoke() override;
    void Release() override;

    // The widget the action works on: "Action Widget", else the owner's
    // selected object when it is a widget; empty without an owner.
    std::shared_ptr<CWidget> GetTargetWidget();
    int32_t GetAction() const { return m_Action; }
    void SetAction(int32_t action, int32_t releaseAction = 0) {
        m_Action = action;
        m_ReleaseAction = releaseAction;
    }
    void SetActionWidget(const std::shared_ptr<CRttiClass>& widget) { m_ActionWidget = widget; }
    void SetPerformAction(bool on) { m_PerformAction = on; }
    void SetAcceptOwnerOnActionPerformed(bool on) { m_AcceptOwnerOnActionPerformed = on; }

protected:
    // The text of the base class's debug description for the input.
    std::string InputName() const;

    int32_t m_Action = 0;                         // "Action"
    int32_t m_ReleaseAction = 0;                  // "Release Action"
    reference_ptr<CWidget> m_ActionWidget;        // "Action Widget"
    bool m_PerformAction = true;                  // "Perform Action"
    bool m_AcceptOwnerOnActionPerformed = false;  // "Accept Owner On Action Performed"
};

class CSubmenuWidgetGamepadInputAction : public CWidgetGamepadInputAction {
    ZK_RTTI_CLASS(CSubmenuWidgetGamepadInputAction)
public:
    CSubmenuWidgetGamepadInputAction() = default;

    bool OnOwnerAccepted() override;
    void OnOwnerCancelled() override;
    void Invoke() override;
    void OnDeactivated() override;

    void SetSubmenu(const std::shared_ptr<CRttiClass>& submenu) { m_Submenu = submenu; }
    void SetSubmenuActions(int32_t accept, int32_t cancel) {
        m_AcceptAction = accept;
        m_CancelAction = cancel;
    }

private:
    reference_ptr<CGamepadInput> m_Submenu;  // "Submenu Gamepad Input"
    int32_t m_AcceptAction = 0;              // "Accept Action"
    int32_t m_CancelAction = 0;              // "Cancel Action"
};

class CMahjongShuffleGamepadInputAction : public CWidgetGamepadInputAction {
    ZK_RTTI_CLASS(CMahjongShuffleGamepadInputAction)
public:
    CMahjongShuffleGamepadInputAction() = default;

    bool CanActivate() override;
    std::string GetDebugDescription() override;
    void Invoke() override;
    std::shared_ptr<CWidget> FindShuffleButton();
};

}  // namespace zk
