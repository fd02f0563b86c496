#pragma once
// CGamepadInput: a gamepad input controller. Its activation object's events
// switch it on and off; while on it sits on the project's controller stack,
// listens to the pad and activates its gamepad actions, which the stack may
// block when a higher controller takes their input.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CGamepadInputAction;

// Kinds of the events an activation object declares for its controller.
namespace EGamepadInputTriggerKind {
enum : int32_t { Activate = 0, Deactivate = 1, Pause = 2, UnPause = 3 };
}

// Input types of the controllers: the kind of object that drives them.
namespace EGamepadInputType {
enum : int32_t {
    Location = 0,
    ZoomContent = 1,
    ZoomFrame = 2,
    Dialog = 3,
    Cutscene = 4,
    NewObjectPanel = 5,
    Diary = 6,
    HOInventoryGame = 7,
    HOInventoryReplacement = 8,
    Minigame = 9,
    GameMap = 10,
    HudLocation = 11,
    Tutorial = 13,
    ItemInHand = 16,
    HudMinigame = 17,
    InventoryView = 18,
    InventoryUseItem = 19
};
}

class CGamepadInput : public CHierarchyObject {
    ZK_RTTI_CLASS(CGamepadInput)

public:
    CGamepadInput() = default;

    virtual void ActivateGamepadInput();
    virtual void DeactivateGamepadInput();
    virtual void OnActionInvoked(std::shared_ptr<CHierarchyObject>) {}
    virtual std::shared_ptr<CHierarchyObject> GetSelectedObject() { return nullptr; }
    virtual void SetBlocked(bool blocked);
    virtual void Pause();
    virtual void UnPause();
    virtual void OnActiveInventoryChanged() {}
    virtual void OnActiveElementChanged() {}
    virtual void ActivateActions();
    virtual bool ActivatesWidgetActions() { return true; }

    void OnLoad() override;
    void OnGamepadButtonDown(int32_t pad, int32_t button) override;
    void OnGamepadTrigger(int32_t pad, int32_t index, float value) override;
    void OnGamepadStick(int32_t pad, int32_t index, const vec2& value) override;
    // Asks the activation object which of its triggers switch the input on
    // and off, keeps the input type it answers and connects them (once).
    void ConnectActivationTriggers();

    std::vector<std::shared_ptr<CGamepadInputAction>> GetActions();
    std::shared_ptr<CHierarchyObject> GetActivationObject();
    std::shared_ptr<CHierarchyObject> GetControllerRoot();
    bool AcceptsGamepad(int32_t pad);
    void SetOwner(const std::shared_ptr<CGamepadInputAction>& action) { m_Owner = action; }
    std::shared_ptr<CGamepadInputAction> GetOwner() const { return m_Owner.lock(); }
    void CancelOwner();
    void CloseActivationObject();
    void RefreshActionPresentation();

    int32_t GetInputType() const { return m_InputType; }
    void SetInputType(int32_t type) { m_InputType = type; }
    bool IsActive() const { return m_Active; }
    bool IsBlocked() const { return m_Blocked; }
    bool IsPaused() const { return m_Paused; }
    bool IsWaitingForInput() const { return m_WaitingForInput; }
    bool BlocksInputStack() const { return m_BlockInputStack; }
    void SetBlockInputStack(bool on) { m_BlockInputStack = on; }
    void SetAllowAnyGamepad(bool on) { m_AllowAnyGamepad = on; }
    void SetWaitForInput(bool on) { m_WaitForInput = on; }
    void SetActivationObject(const std::shared_ptr<CRttiClass>& object) { m_ActivationObject = object; }
    void SetCustomRoot(const std::shared_ptr<CRttiClass>& object) { m_CustomRoot = object; }
    void SetRelatedGamepadInput(const std::shared_ptr<CRttiClass>& object) { m_RelatedGamepadInput = object; }

protected:
    // The any-input handling of the three input notifications.
    void OnAnyInput(int32_t pad);
    void SetPausedFlag(bool paused) { m_Paused = paused; }

    int32_t m_InputType = 0;                             // "Gamepad Input Type"
    reference_ptr<CHierarchyObject> m_ActivationObject;  // "Activation Object"
    bool m_BlockInputStack = true;                       // "Block Input Stack"
    bool m_Active = false;
    bool m_Blocked = false;
    bool m_Paused = false;
    bool m_AllowAnyGamepad = false;  // "Allow Any Gamepad"
    bool m_WaitForInput = false;     // "Wait For Input"
    bool m_WaitingForInput = false;
    reference_ptr<CHierarchyObject> m_CustomRoot;        // "Custom Root"
    reference_ptr<CGamepadInput> m_RelatedGamepadInput;  // "Related Gamepad Input"
    std::weak_ptr<CGamepadInputAction> m_Owner;
};

// The widgets input manager of the engine root's input object, when both exist.
class CWidgetsInputManager;
std::shared_ptr<CWidgetsInputManager> GetGamepadListenerManager();
// The controller the object is or is under; empty when none.
std::shared_ptr<CGamepadInput> SharedGamepadInput(CGamepadInput* input);

class CDropDownList;
// The drop-down of action logic classes the gamepad objects offer.
std::shared_ptr<CDropDownList> ActionLogicClasses();

}  // namespace zk
