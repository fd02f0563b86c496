#pragma once
// Reflected probes for the gamepad tests, all recording into one journal:
// an activation object that declares the events of a chosen input type and
// records being closed, a logic action that records being fired, and a
// widget that supports chosen gamepad actions and records performing them.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Widget.h"

#include <string>
#include <vector>

namespace zk {

std::vector<std::string>& GamepadJournal();

// Declares "OnOpen"/"OnClose" (activate, deactivate) and "OnHold"/"OnResume"
// (pause, unpause) for every controller.
class CGamepadProbeOwner : public CWidget {
    ZK_RTTI_CLASS(CGamepadProbeOwner)
public:
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    void CloseForGamepad(int32_t type, bool cancel) override;
    // The type the object declares; -1 keeps the controller's own.
    int32_t m_DeclaredType = -1;
};

// Records "fired <name>".
class CGamepadProbeAction : public CActionLogic {
    ZK_RTTI_CLASS(CGamepadProbeAction)
public:
    bool DoFireAction() override;
};

// Supports the gamepad actions of "Supported"; records "<name> handle <action>".
class CGamepadProbeWidget : public CWidget {
    ZK_RTTI_CLASS(CGamepadProbeWidget)
public:
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    void GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) override;
    bool OnGamepadAction(int32_t action) override;
    std::vector<int32_t> m_Supported;
    std::string m_SelectText;
};

// A way back that offers "SwitchBack" (and Select); records performing them.
class CGamepadProbeBackSwitcher : public CBackSwitcher {
    ZK_RTTI_CLASS(CGamepadProbeBackSwitcher)
public:
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
};

}  // namespace zk
