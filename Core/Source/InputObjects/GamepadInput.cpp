#include "Core/Source/InputObjects/GamepadInput.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGamepadInput, CHierarchyObject, 0)

namespace {

std::shared_ptr<CDropDownList> GamepadActionClasses() { return CreateClassDropDownList("CGamepadInputAction"); }

// A dialog closes through its own hide entry, as its buttons close it: its
// close-start actions run, and the stack it is shown on (which need not be
// its own hierarchy's) runs its accept or cancel hook.
void HideActivationDialog(const std::shared_ptr<CHierarchyObject>& activation, bool cancel) {
    std::shared_ptr<CDialog> dialog = rtti_pointer_cast<CDialog>(activation->GetSelf());
    if (dialog) dialog->HideDialog(cancel, 0.125f);
}

}  // namespace

// Action logic classes a gamepad input, action or selector may name.
std::shared_ptr<CDropDownList> ActionLogicClasses() { return CreateClassDropDownList("CActionLogic"); }

bool CGamepadInput::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGamepadInput;
    FieldTable<C> fields(type);
    fields.Plain("", "Gamepad Actions", kFieldDropDown).DropDown(&GamepadActionClasses);
    fields.Field("Gamepad Input Type", &C::m_InputType, 64);
    fields.Field("Activation Object", &C::m_ActivationObject);
    fields.Field("Block Input Stack", &C::m_BlockInputStack);
    fields.Field("Allow Any Gamepad", &C::m_AllowAnyGamepad)
        .Description("Allow to obtain input from not paired gamepad.");
    fields.Field("Wait For Input", &C::m_WaitForInput)
        .Description("Actions will be activated after any player input event.");
    fields.Field("Custom Root", &C::m_CustomRoot);
    fields.Field("Related Gamepad Input", &C::m_RelatedGamepadInput);
    fields.Plain("Events", "OnAnyInput", kFieldDropDown).DropDown(&ActionLogicClasses);
    DeclareFunction(type, "ActivateGamepadInput", &C::ActivateGamepadInput, kFunctionTextCallable);
    DeclareFunction(type, "DeactivateGamepadInput", &C::DeactivateGamepadInput, kFunctionTextCallable);
    DeclareFunction(type, "Pause", &C::Pause, kFunctionTextCallable);
    DeclareFunction(type, "UnPause", &C::UnPause, kFunctionTextCallable);
    DeclareFunction(type, "CancelOwner", &C::CancelOwner, kFunctionTextCallable);
    return true;
}

std::shared_ptr<CWidgetsInputManager> GetGamepadListenerManager() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

std::shared_ptr<CGamepadInput> SharedGamepadInput(CGamepadInput* input) {
    return input ? rtti_pointer_cast<CGamepadInput>(input->GetSelf()) : nullptr;
}

void CGamepadInput::OnLoad() {
    CHierarchyObject::OnLoad();
    if (IsHierarchyLocked()) return;
    ConnectActivationTriggers();
}

void CGamepadInput::ConnectActivationTriggers() {
    std::shared_ptr<CHierarchyObject> activation = GetActivationObject();
    if (!activation) return;
    std::vector<std::pair<int32_t, std::string>> triggers;
    m_InputType = activation->GetGamepadInputTriggers(triggers, m_InputType);
    static const char* const kMethods[] = {"ActivateGamepadInput", "DeactivateGamepadInput", "Pause", "UnPause"};
    for (const auto& [kind, eventName] : triggers) {
        if (kind < 0 || kind > 3) continue;
        activation->ConnectUniqueTriggerTo(eventName, GetSelf(), kMethods[kind]);
    }
}

std::vector<std::shared_ptr<CGamepadInputAction>> CGamepadInput::GetActions() {
    std::vector<std::shared_ptr<CGamepadInputAction>> actions;
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    const std::shared_ptr<CClassField> field = type ? type->FindField("Gamepad Actions") : nullptr;
    if (!field || !GetObjectSelf()) return actions;
    // The field's child group as CollectFieldObjects gathers it (the children
    // of the child so named, then the children named "<name>_..."), walked
    // in place: a stack refresh asks each controller four times.
    const auto take = [&](CHierarchyObject* child) {
        if (!child->GetObjectSelf()) return;
        if (std::shared_ptr<CGamepadInputAction> action = rtti_pointer_cast<CGamepadInputAction>(child->GetSelf()))
            actions.push_back(std::move(action));
    };
    const std::string& name = field->GetName();
    if (CHierarchyObject* container = From(FindChild(name)))
        for (CHierarchyObject* child : container->GetChildren()) take(child);
    for (CHierarchyObject* child : GetChildren())
        if (child->GetName().size() > name.size() && child->GetName()[name.size()] == '_' &&
            child->GetName().compare(0, name.size(), name) == 0)
            take(child);
    return actions;
}

std::shared_ptr<CHierarchyObject> CGamepadInput::GetActivationObject() {
    CHierarchyObject* object = From(std::dynamic_pointer_cast<IHierarchyObject>(m_ActivationObject.lock()));
    return object ? rtti_pointer_cast<CHierarchyObject>(object->GetSelf()) : nullptr;
}

std::shared_ptr<CHierarchyObject> CGamepadInput::GetControllerRoot() {
    CHierarchyObject* custom = From(std::dynamic_pointer_cast<IHierarchyObject>(m_CustomRoot.lock()));
    if (custom) return rtti_pointer_cast<CHierarchyObject>(custom->GetSelf());
    return GetActivationObject();
}

bool CGamepadInput::AcceptsGamepad(int32_t pad) {
    if (m_AllowAnyGamepad) return true;
    IMorl* root = GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    return input && input->GetActiveGamepad() == pad;
}

void CGamepadInput::ActivateGamepadInput() {
    // Keep the controller alive through the handlers its activation runs.
    std::shared_ptr<CGamepadInput> self = SharedGamepadInput(this);
    if (std::shared_ptr<CWidgetsInputManager> manager = GetGamepadListenerManager()) manager->AddGamepadListener(self);
    m_Active = true;
    if (m_WaitForInput)
        m_WaitingForInput = true;
    else
        ActivateActions();
    if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance())
        project->PushInputController(self);
    if (std::shared_ptr<CGamepadInput> related = m_RelatedGamepadInput.lock()) {
        // A controller related to itself, directly or in a ring, is switched on once.
        if (!related->IsActive()) related->ActivateGamepadInput();
    }
    m_Paused = false;
}

void CGamepadInput::DeactivateGamepadInput() {
    std::shared_ptr<CGamepadInput> self = SharedGamepadInput(this);
    if (std::shared_ptr<CWidgetsInputManager> manager = GetGamepadListenerManager())
        manager->RemoveGamepadListener(self);
    const bool wasActive = m_Active;
    m_Active = false;
    if (std::shared_ptr<CGamepadInput> related = m_RelatedGamepadInput.lock()) {
        if (wasActive && related->IsActive()) related->DeactivateGamepadInput();
    }
    for (const std::shared_ptr<CGamepadInputAction>& action : GetActions()) {
        if (!action->IsActivated()) continue;
        action->SetActivatedFlag(false);
        action->OnDeactivated();
        action->KillTimer(CGamepadInputAction::kReinvokingTimer);
    }
    RefreshActionPresentation();
    if (std::shared_ptr<CProject_GamepadInput> project = CProject_GamepadInput::GetInstance()) {
        project->RemoveInputController(self);
        project->RefreshInputStack();
    }
    m_Owner.reset();
    m_Paused = false;
    m_WaitingForInput = false;
}

void CGamepadInput::ActivateActions() {
    const std::vector<std::shared_ptr<CGamepadInputAction>> actions = GetActions();
    if (ActivatesWidgetActions()) {
        for (const std::shared_ptr<CGamepadInputAction>& action : actions) {
            if (!action->IsWidgetAction() || !action->CanActivate() || action->IsActivated()) continue;
            action->SetActivatedFlag(true);
            action->OnActivated();
        }
    }
    for (const std::shared_ptr<CGamepadInputAction>& action : actions) {
        if (action->IsWidgetAction() || action->IsActivated()) continue;
        action->SetActivatedFlag(true);
        action->OnActivated();
    }
    RefreshActionPresentation();
}

void CGamepadInput::RefreshActionPresentation() {
    const std::vector<std::shared_ptr<CGamepadInputAction>> actions = GetActions();
    for (const std::shared_ptr<CGamepadInputAction>& action : actions)
        if (!action->IsActivated() || action->IsBlocked()) action->RefreshPresentation();
    for (const std::shared_ptr<CGamepadInputAction>& action : actions)
        if (action->IsActivated() && !action->IsBlocked()) action->RefreshPresentation();
}

void CGamepadInput::SetBlocked(bool blocked) {
    if (blocked && !m_Blocked && !m_Paused && !m_Owner.expired())
        SetTimer("delayed_cancel_owner", "CancelOwner", 0.01f, true, false, false);
    m_Blocked = blocked;
    for (const std::shared_ptr<CGamepadInputAction>& action : GetActions()) action->SetBlockedFlag(blocked);
    RefreshActionPresentation();
}

void CGamepadInput::Pause() {
    m_Paused = true;
    SetBlocked(true);
}

void CGamepadInput::UnPause() {
    SetBlocked(false);
    if (m_Paused) {
        std::shared_ptr<CGamepadInputAction> owner = m_Owner.lock();
        DeactivateGamepadInput();
        ActivateGamepadInput();
        m_Owner = owner;
    }
    m_Paused = false;
}

void CGamepadInput::OnAnyInput(int32_t pad) {
    if (m_WaitingForInput && AcceptsGamepad(pad)) {
        m_WaitingForInput = false;
        ActivateActions();
    }
    FireActions("OnAnyInput");
}

void CGamepadInput::OnGamepadButtonDown(int32_t pad, int32_t) { OnAnyInput(pad); }
void CGamepadInput::OnGamepadTrigger(int32_t pad, int32_t, float) { OnAnyInput(pad); }
void CGamepadInput::OnGamepadStick(int32_t pad, int32_t, const vec2&) { OnAnyInput(pad); }

void CGamepadInput::CancelOwner() {
    std::shared_ptr<CHierarchyObject> activation = GetActivationObject();
    if (!activation) return;
    switch (m_InputType) {
        case EGamepadInputType::Dialog:
            HideActivationDialog(activation, true);
            break;
        case EGamepadInputType::ZoomContent:
        case EGamepadInputType::ZoomFrame:
        case EGamepadInputType::NewObjectPanel:
        case EGamepadInputType::Diary:
        case EGamepadInputType::GameMap:
        case EGamepadInputType::ItemInHand:
        case EGamepadInputType::InventoryUseItem:
            // These kinds of activation object close themselves by their own
            // subsystems' operations.
            activation->CloseForGamepad(m_InputType, true);
            break;
        default:
            break;
    }
}

void CGamepadInput::CloseActivationObject() {
    std::shared_ptr<CHierarchyObject> activation = GetActivationObject();
    if (!activation) return;
    switch (m_InputType) {
        case EGamepadInputType::Dialog:
            HideActivationDialog(activation, false);
            break;
        case EGamepadInputType::NewObjectPanel:
        case EGamepadInputType::Tutorial:
        case EGamepadInputType::InventoryUseItem:
            activation->CloseForGamepad(m_InputType, false);
            break;
        default:
            break;
    }
}

}  // namespace zk
