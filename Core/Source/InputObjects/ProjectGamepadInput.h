#pragma once
// CProject_GamepadInput: the project's one gamepad object. It keeps the
// switched-on controllers in a priority-ordered stack and decides which of
// them and which of their actions may react to the pad (a controller may
// block everything below it; an input used by a higher controller is taken
// from lower ones), pairs the pad the player uses, remembers the active
// inventory and element for the selectors and rebuilds the list of
// available actions whenever the stack changes.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Widgets/ContextTextFonts.h"
#include "Include/Reference/ReferencePtr.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CProject;
class CClassGlobalGamepadInput;
class CPairGamepadButtons;
class CGamepadInput;
class CGamepadInputAction;
class CListContainer;
class CWidget;

class CProject_GamepadInput : public CHierarchyObject, public IContextTextFonts {
    ZK_RTTI_CLASS(CProject_GamepadInput)

public:
    CProject_GamepadInput() = default;

    static std::shared_ptr<CProject_GamepadInput> GetInstance();

    void OnLoad() override;
    void Uninitialize() override;
    void OnGamepadDisconnected(int32_t pad) override;
    void OnGamepadButtonDown(int32_t pad, int32_t button) override;

    void PushInputController(const std::shared_ptr<CGamepadInput>& controller);
    void RefreshInputStack();
    // Takes every entry of the controller off the stack; false when none was there.
    bool RemoveInputController(const std::shared_ptr<CGamepadInput>& controller);
    std::shared_ptr<CGamepadInput> FindActiveController();
    void SetActiveInventory(const std::shared_ptr<CHierarchyObject>& inventory);
    void SetActiveElement(const std::shared_ptr<CHierarchyObject>& element);
    std::shared_ptr<CHierarchyObject> GetActiveInventory() { return m_ActiveInventory.lock(); }
    std::shared_ptr<CHierarchyObject> GetActiveElement() { return m_ActiveElement.lock(); }
    void PauseActiveController(bool pause);
    // Signing another player in belongs to a platform user service, which
    // this engine has none of: nothing changes.
    bool ChangeUser() { return false; }
    std::shared_ptr<CGamepadInput> GetDialogInput();
    void OnApplicationFocusLost() {}
    // The fonts of its labels; registered with the project for the widgets
    // that gather glyphs of their context texts.
    void GatherFontNames(std::vector<std::string>& names) override;
    void AddLabelFontName(const std::string& font);

    // Class-global inputs and button pairs of the definition lists.
    std::shared_ptr<CClassGlobalGamepadInput> FindClassGlobalInput(const std::shared_ptr<CHierarchyObject>& object);
    void RegisterClassInstance(const std::shared_ptr<CHierarchyObject>& object);
    void UnregisterClassInstance(const std::shared_ptr<CHierarchyObject>& object);
    std::shared_ptr<CPairGamepadButtons> FindPairGamepadButtons(int32_t first, int32_t second);

    // The global actions list.
    void UpdateGlobalActionsList();
    void RefreshGlobalActionIfListed(const std::shared_ptr<CGamepadInputAction>& action);
    std::shared_ptr<CWidget> GetGlobalActionIconWidget(const std::shared_ptr<CGamepadInputAction>& action);
    std::shared_ptr<CGamepadInputAction> GetSwitchBackAction() { return m_SwitchBackAction; }
    std::shared_ptr<CGamepadInputAction> GetCloseUpAction() { return m_CloseUpAction; }
    std::shared_ptr<CWidget> GetSwitchBackActionWidget();
    std::shared_ptr<CWidget> GetCloseUpActionWidget();
    void SetGlobalActionHighlight(const std::shared_ptr<CGamepadInputAction>& action, bool on);
    void SetGlobalActionProgress(const std::shared_ptr<CGamepadInputAction>& action, float progress);
    // The icon file of an action's input from the icon tables.
    std::string GetActionIcon(const CGamepadInputAction& action) const;

    // The live controllers of the stack, bottom first.
    std::vector<std::shared_ptr<CGamepadInput>> GetStack() const;
    // The live global actions, in the order the last stack refresh found them.
    std::vector<std::shared_ptr<CGamepadInputAction>> GetGlobalActions() const;
    std::shared_ptr<CListContainer> GetGlobalActionsList() const;
    // The row of the list that shows an activated global action; -1 when none.
    int32_t FindGlobalActionRow(const std::shared_ptr<CGamepadInputAction>& action);

    void SetPriorityList(const std::vector<int32_t>& list) { m_PriorityList = list; }
    void SetGlobalActionsPriorityList(const std::vector<int32_t>& list) { m_GlobalActionsPriorityList = list; }
    void SetButtonIcon(int32_t button, const std::string& file);
    void SetGlobalActionsList(const std::shared_ptr<CRttiClass>& list) { m_GlobalActionsList = list; }

    // Stable priority order of keys against a list: keys not in the list
    // first, by ascending value; listed keys by their first position.
    static bool PriorityLess(const std::vector<int32_t>& list, int32_t a, int32_t b);

private:
    reference_ptr<CListContainer> m_GlobalActionsList;  // "Global Actions List"
    reference_ptr<CGamepadInput> m_DialogInput;         // "Dialog Input"
    reference_ptr<CGamepadInput> m_CutsceneInput;       // "Cutscene Input"
    std::array<std::string, 19> m_ButtonIcons;
    std::array<std::string, 3> m_TriggerIcons;
    std::array<std::string, 3> m_ThumbstickIcons;
    std::vector<std::weak_ptr<CGamepadInput>> m_Stack;
    std::vector<std::weak_ptr<CGamepadInputAction>> m_GlobalActions;
    std::vector<std::string> m_LabelFontNames;
    std::weak_ptr<CHierarchyObject> m_ActiveInventory;
    std::weak_ptr<CHierarchyObject> m_ActiveElement;
    std::vector<int32_t> m_PriorityList;               // "Priority List"
    std::vector<int32_t> m_GlobalActionsPriorityList;  // "Global Actions Priority List"
    std::shared_ptr<CGamepadInput> m_PausedController;
    std::shared_ptr<CGamepadInputAction> m_SwitchBackAction;
    std::shared_ptr<CGamepadInputAction> m_CloseUpAction;
    reference_ptr<CWidget> m_PadDisconnectedDialog;  // "Pad Disconnected Dialog"
    // While the stack refresh runs, the list is rebuilt once at its end
    // rather than for every listed action whose presentation it refreshes.
    bool m_RefreshingStack = false;
};

// The project's gamepad object: its first child of this class; empty when it
// has none.
std::shared_ptr<CProject_GamepadInput> FindGamepadInput(const CProject& project);

}  // namespace zk
