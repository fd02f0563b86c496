#include "Core/Source/InputObjects/ProjectGamepadInput.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"
#include "Core/Source/Objects/ListContainer.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CProject_GamepadInput, CHierarchyObject, 2)

namespace {

std::weak_ptr<CProject_GamepadInput> g_instance;

std::shared_ptr<CDropDownList> ClassGlobalInputClasses() { return CreateClassDropDownList("CClassGlobalGamepadInput"); }
std::shared_ptr<CDropDownList> PairButtonsClasses() { return CreateClassDropDownList("CPairGamepadButtons"); }

// The icon tables are arrays of strings; each entry is a field of its own.
template <class C>
class IconFieldTable : public FieldTable<C> {
public:
    using FieldTable<C>::FieldTable;
    FieldDeclaration AddString(const char* group, const char* name, uint16_t offset, uint32_t flags) {
        return this->Add(CreateField<std::string, 1>(group, name, offset, 0), flags);
    }
};

}  // namespace

bool CProject_GamepadInput::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_GamepadInput;
    IconFieldTable<C> fields(type);
    fields.Field("Global Actions List", &C::m_GlobalActionsList)
        .Description(
            "List to display actions, which don't have other presentation set. ListContainer can map properties: "
            "icon, text, progress, highlight");
    fields.Field("Templates", "Dialog Input", &C::m_DialogInput);
    fields.Field("Templates", "Cutscene Input", &C::m_CutsceneInput);
    fields.Plain("", "Class Global Input Definitions", kFieldDropDown).DropDown(&ClassGlobalInputClasses);
    fields.Plain("", "Pair Gamepad Buttons Definitions", kFieldDropDown).DropDown(&PairButtonsClasses);
    // The icon tables are arrays; each entry is its own field at its offset.
    const uint16_t buttons = MemberOffset(&C::m_ButtonIcons);
    for (int32_t i = 1; i < 19; ++i)
        fields
            .AddString("Button Icons", GamepadButtonToString(i).c_str(),
                       static_cast<uint16_t>(buttons + i * sizeof(std::string)), 4)
            .FileFilter(kImageFileFilter);
    const uint16_t triggers = MemberOffset(&C::m_TriggerIcons);
    for (int32_t i = 1; i < 3; ++i)
        fields
            .AddString("Trigger Icons", GamepadTriggerToString(i).c_str(),
                       static_cast<uint16_t>(triggers + i * sizeof(std::string)), 4)
            .FileFilter(kImageFileFilter);
    const uint16_t sticks = MemberOffset(&C::m_ThumbstickIcons);
    for (int32_t i = 1; i < 3; ++i)
        fields
            .AddString("Thumbstick Icons", GamepadStickToString(i).c_str(),
                       static_cast<uint16_t>(sticks + i * sizeof(std::string)), 4)
            .FileFilter(kImageFileFilter);
    fields.Field("Priority List", &C::m_PriorityList, 64)
        .Description("Define priority of Gamepad Inputs (last element = highest priority).");
    fields.Field("Global Actions Priority List", &C::m_GlobalActionsPriorityList, 64)
        .Description("Define priority of Gamepad Actions in Global Actions List (last element = highest priority).");
    fields.Field("Pad Disconnected Dialog", &C::m_PadDisconnectedDialog)
        .Description("Dialog to be displayed when active gamepad was disconnected.");
    return true;
}

std::shared_ptr<CProject_GamepadInput> CProject_GamepadInput::GetInstance() { return g_instance.lock(); }

void CProject_GamepadInput::OnLoad() {
    CHierarchyObject::OnLoad();
    if (IsHierarchyLocked()) return;
    std::shared_ptr<CProject_GamepadInput> self = rtti_pointer_cast<CProject_GamepadInput>(GetSelf());
    g_instance = self;
    if (std::shared_ptr<CWidgetsInputManager> manager = GetGamepadListenerManager()) manager->AddGamepadListener(self);
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Register<IContextTextFonts>(self);
}

void CProject_GamepadInput::Uninitialize() {
    std::shared_ptr<CProject_GamepadInput> self = rtti_pointer_cast<CProject_GamepadInput>(GetSelf());
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Unregister<IContextTextFonts>(this);
    CHierarchyObject::Uninitialize();
    if (g_instance.lock() == self) g_instance.reset();
    if (std::shared_ptr<CWidgetsInputManager> manager = GetGamepadListenerManager())
        manager->RemoveGamepadListener(self);
}

void CProject_GamepadInput::OnGamepadButtonDown(int32_t pad, int32_t) {
    if (std::shared_ptr<CWidget> dialog = m_PadDisconnectedDialog.lock())
        if (dialog->IsVisible()) return;
    IMorl* root = GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (input && input->GetActiveGamepad() != pad) input->SetActiveGamepad(pad);
}

void CProject_GamepadInput::OnGamepadDisconnected(int32_t pad) {
    IMorl* root = GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input || input->GetActiveGamepad() != pad) return;
    // Going back to the start screen is the project's flow; until it offers
    // that, the loss is reported.
    LogError(__FILE__, __LINE__, "zk::CProject_GamepadInput::OnGamepadDisconnected", 0,
             "Active gamepad %d was disconnected", pad);
}

bool CProject_GamepadInput::PriorityLess(const std::vector<int32_t>& list, int32_t a, int32_t b) {
    const auto ia = std::find(list.begin(), list.end(), a);
    const auto ib = std::find(list.begin(), list.end(), b);
    const bool la = ia != list.end();
    const bool lb = ib != list.end();
    if (la != lb) return !la;
    if (!la) return a < b;
    return ia < ib;
}

void CProject_GamepadInput::PushInputController(const std::shared_ptr<CGamepadInput>& controller) {
    if (!controller) return;
    for (const std::weak_ptr<CGamepadInput>& entry : m_Stack) {
        if (entry.lock() == controller) {
            LogError(__FILE__, __LINE__, "zk::CProject_GamepadInput::PushInputController", 0,
                     "Gamepad Input already on stack");
            break;
        }
    }
    m_Stack.push_back(controller);
    std::vector<std::shared_ptr<CGamepadInput>> live = GetStack();
    std::stable_sort(live.begin(), live.end(),
                     [this](const std::shared_ptr<CGamepadInput>& a, const std::shared_ptr<CGamepadInput>& b) {
                         return PriorityLess(m_PriorityList, a->GetInputType(), b->GetInputType());
                     });
    m_Stack.assign(live.begin(), live.end());
    RefreshInputStack();
}

bool CProject_GamepadInput::RemoveInputController(const std::shared_ptr<CGamepadInput>& controller) {
    const size_t before = m_Stack.size();
    std::erase_if(m_Stack, [&](const std::weak_ptr<CGamepadInput>& entry) {
        std::shared_ptr<CGamepadInput> held = entry.lock();
        return held && held == controller;
    });
    return m_Stack.size() != before;
}

std::vector<std::shared_ptr<CGamepadInput>> CProject_GamepadInput::GetStack() const {
    std::vector<std::shared_ptr<CGamepadInput>> live;
    live.reserve(m_Stack.size());
    for (const std::weak_ptr<CGamepadInput>& entry : m_Stack)
        if (std::shared_ptr<CGamepadInput> controller = entry.lock()) live.push_back(controller);
    return live;
}

std::vector<std::shared_ptr<CGamepadInputAction>> CProject_GamepadInput::GetGlobalActions() const {
    std::vector<std::shared_ptr<CGamepadInputAction>> live;
    for (const std::weak_ptr<CGamepadInputAction>& entry : m_GlobalActions)
        if (std::shared_ptr<CGamepadInputAction> action = entry.lock()) live.push_back(action);
    return live;
}

void CProject_GamepadInput::RefreshInputStack() {
    m_GlobalActions.clear();
    const bool nested = m_RefreshingStack;
    m_RefreshingStack = true;
    // A locked copy: the refresh may change the stack.
    const std::vector<std::shared_ptr<CGamepadInput>> stack = GetStack();
    bool blocking = false;
    std::shared_ptr<CHierarchyObject> blockRoot;
    std::vector<int32_t> usedButtons, usedTriggers, usedSticks;
    const auto used = [](const std::vector<int32_t>& set, int32_t value) {
        return std::find(set.begin(), set.end(), value) != set.end();
    };
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const std::shared_ptr<CGamepadInput>& controller = *it;
        const bool blocked = blocking && (!blockRoot || controller->GetControllerRoot() != blockRoot);
        controller->SetBlocked(blocked);
        const std::vector<std::shared_ptr<CGamepadInputAction>> actions = controller->GetActions();
        for (const std::shared_ptr<CGamepadInputAction>& action : actions) {
            const bool actionBlocked = blocked ||
                                       (action->GetButton() != 0 && used(usedButtons, action->GetButton())) ||
                                       (action->GetTrigger() != 0 && used(usedTriggers, action->GetTrigger())) ||
                                       (action->GetThumbstick() != 0 && used(usedSticks, action->GetThumbstick()));
            action->SetBlockedFlag(actionBlocked);
            if (!actionBlocked && !action->IsHiddenInGlobalList()) m_GlobalActions.push_back(action);
        }
        controller->RefreshActionPresentation();
        for (const std::shared_ptr<CGamepadInputAction>& action : actions) {
            if (action->GetButton() != 0) usedButtons.push_back(action->GetButton());
            if (action->GetTrigger() != 0) usedTriggers.push_back(action->GetTrigger());
            if (action->GetThumbstick() != 0) usedSticks.push_back(action->GetThumbstick());
        }
        blocking = blocking || controller->BlocksInputStack();
        if (blocking && !blockRoot) blockRoot = controller->GetControllerRoot();
    }
    m_RefreshingStack = nested;
    UpdateGlobalActionsList();
}

std::shared_ptr<CGamepadInput> CProject_GamepadInput::FindActiveController() {
    const ClassTypeInfoPtr cursorType = CRTTISystem::FindType("CGamepadCursor", true);
    if (!cursorType) return nullptr;
    for (const std::shared_ptr<CGamepadInput>& controller : GetStack()) {
        if (!controller->IsKindOf(cursorType.get())) continue;
        if (controller->IsActive() && !controller->IsBlocked() && !controller->IsPaused()) return controller;
    }
    return nullptr;
}

void CProject_GamepadInput::SetActiveInventory(const std::shared_ptr<CHierarchyObject>& inventory) {
    m_ActiveInventory = inventory;
    const std::vector<std::shared_ptr<CGamepadInput>> stack = GetStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) (*it)->OnActiveInventoryChanged();
}

void CProject_GamepadInput::SetActiveElement(const std::shared_ptr<CHierarchyObject>& element) {
    m_ActiveElement = element;
    const std::vector<std::shared_ptr<CGamepadInput>> stack = GetStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) (*it)->OnActiveElementChanged();
}

void CProject_GamepadInput::PauseActiveController(bool pause) {
    if (pause) {
        m_PausedController = FindActiveController();
        if (m_PausedController) m_PausedController->Pause();
    } else if (m_PausedController) {
        m_PausedController->UnPause();
    }
}

std::shared_ptr<CGamepadInput> CProject_GamepadInput::GetDialogInput() { return m_DialogInput.lock(); }

void CProject_GamepadInput::AddLabelFontName(const std::string& font) {
    if (font.empty()) return;
    if (std::find(m_LabelFontNames.begin(), m_LabelFontNames.end(), font) == m_LabelFontNames.end())
        m_LabelFontNames.push_back(font);
}

void CProject_GamepadInput::GatherFontNames(std::vector<std::string>& names) {
    names.insert(names.end(), m_LabelFontNames.begin(), m_LabelFontNames.end());
}

void CProject_GamepadInput::SetButtonIcon(int32_t button, const std::string& file) {
    if (button >= 0 && button < static_cast<int32_t>(m_ButtonIcons.size())) m_ButtonIcons[button] = file;
}

}  // namespace zk
