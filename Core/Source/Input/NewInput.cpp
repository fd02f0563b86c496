#include "Core/Source/Input/NewInput.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/InputHost.h"
#include "Core/Source/Input/InputKeys.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

namespace zk {

namespace {

constexpr uint32_t kIdleAfterMs = 500;

}  // namespace

std::shared_ptr<CNewInput> CNewInput::Create() { return Create(std::make_shared<CWidgetsInputManager>()); }

std::shared_ptr<CNewInput> CNewInput::Create(std::shared_ptr<CWidgetsInputManager> manager) {
    if (!manager) return nullptr;
    std::shared_ptr<CNewInput> input(new CNewInput());
    input->m_Self = input;
    input->m_LowLevelInput = std::make_shared<CLowLevelInput>();
    input->m_WidgetsInputManager = std::move(manager);
    input->m_WidgetsInputManager->SetSelf(input->m_WidgetsInputManager);
    return input;
}

CNewInput::~CNewInput() {
    if (std::shared_ptr<ILowLevelInputSource> source = m_Source.lock()) source->SetLowLevelInput(nullptr);
}

void CNewInput::SetLowLevelInputSource(std::shared_ptr<ILowLevelInputSource> source) {
    std::shared_ptr<ILowLevelInputSource> old = m_Source.lock();
    if (old && old != source) old->SetLowLevelInput(nullptr);
    m_Source = source;
    RefreshDevices();
}

void CNewInput::Reset() {
    m_InputState.Reset(false);
    m_WidgetsInputManager->ResetInput();
}

void CNewInput::RefreshDevices() {
    Reset();
    if (std::shared_ptr<ILowLevelInputSource> source = m_Source.lock()) {
        m_DeviceCapabilities = source->GetDeviceCapabilities();
        source->SetLowLevelInput(m_LowLevelInput);
    } else {
        m_DeviceCapabilities = 0;
    }
}

int CNewInput::GetPrimaryInputDevice() {
    std::shared_ptr<ILowLevelInputSource> source = m_Source.lock();
    if (source && IsMouseAvailable() && IsTouchAvailable()) {
        const int primary = source->GetPrimaryInputDevice();
        if (primary != 0) return primary;
    }
    return IsMouseAvailable() ? CapabilityMouse : CapabilityTouch;
}

void CNewInput::SetActiveGamepad(int gamepad) {
    Reset();
    m_ActiveGamepad = gamepad;
}

bool CNewInput::IsMouseAvailable() {
    return (m_DeviceCapabilities & CapabilityMouse) != 0 && (m_EmulationMode.load() & 2) == 0;
}

bool CNewInput::IsAnyKeyboardAvailable() {
    return (m_DeviceCapabilities & (CapabilityKeyboard | CapabilityVirtualKeyboard)) != 0;
}

bool CNewInput::IsTouchAvailable() {
    return (m_DeviceCapabilities & CapabilityTouch) != 0 || (m_EmulationMode.load() & 2) != 0;
}

bool CNewInput::ShowVirtualKeyboard(int kind) {
    ++m_TextInputRequests;
    if (std::shared_ptr<ILowLevelInputSource> source = m_Source.lock()) {
        m_VirtualKeyboardShown = source->ShowVirtualKeyboard(kind);
    }
    return m_VirtualKeyboardShown;
}

bool CNewInput::ShowVirtualKeyboard(int kind, const SRect2D& area) {
    ++m_TextInputRequests;
    if (std::shared_ptr<ILowLevelInputSource> source = m_Source.lock()) {
        m_VirtualKeyboardShown = source->ShowVirtualKeyboardForArea(kind, ToWindowArea(area));
    }
    return m_VirtualKeyboardShown;
}

void CNewInput::HideVirtualKeyboard() {
    // Another request (a second edit box, say) still wants text input.
    if (m_TextInputRequests > 1) {
        --m_TextInputRequests;
        return;
    }
    m_TextInputRequests = 0;
    m_VirtualKeyboardShown = false;
    if (std::shared_ptr<ILowLevelInputSource> source = m_Source.lock()) source->HideVirtualKeyboard();
}

SRect2D CNewInput::ToWindowArea(const SRect2D& area) {
    // The inverse of the transformer's window-to-game mapping.
    const vec2& offset = m_PositionsTransformer.GetOffset();
    const vec2& scale = m_PositionsTransformer.GetScale();
    auto axis = [](float value, float axisOffset, float axisScale) {
        return axisScale != 0.0f ? value / axisScale + axisOffset : value + axisOffset;
    };
    return SRect2D{axis(area.left, offset.x, scale.x), axis(area.top, offset.y, scale.y),
                   axis(area.right, offset.x, scale.x), axis(area.bottom, offset.y, scale.y)};
}

bool CNewInput::IsPointerInWindow() {
    std::shared_ptr<ILowLevelInputSource> source = m_Source.lock();
    return source && source->IsPointerInWindow();
}

std::string CNewInput::GetKeyName(int key) { return GetInputKeyName(key); }
char CNewInput::KeyToChar(int key) { return InputKeyToChar(key); }
int CNewInput::KeyToSymbol(int key) { return InputKeyToSymbol(key); }
int CNewInput::CharToKey(int ch) { return InputCharToKey(ch); }
int CNewInput::MouseButtonToKey(int button) { return InputMouseButtonToKey(button); }
bool CNewInput::KeyToMouseButton(int key, int& button) { return InputKeyToMouseButton(key, button); }

void CNewInput::ResetState(bool keepModifiers) {
    m_InputState.Reset(keepModifiers);
    m_WidgetsInputManager->ResetInput();
}

void CNewInput::ProcessQueuedEvents(std::shared_ptr<CHierarchy> hierarchy) {
    if (std::shared_ptr<ILowLevelInputSource> source = m_Source.lock()) source->Update();
    if (m_WidgetsInputManager->GetHierarchy() != hierarchy) {
        m_WidgetsInputManager->SetHierarchy(hierarchy);
        ResetState(false);
    }
    m_LowLevelInput->ApplyPendingEnable();
    std::list<SLowLevelEvent> records;
    m_LowLevelInput->TakeEvents(records);
    const uint32_t now = GetTickTime();
    if (!records.empty()) {
        m_LastEventTime = now;
    } else if (m_LastEventTime != 0 && now - m_LastEventTime > kIdleAfterMs) {
        m_LastEventTime = 0;
        if (std::shared_ptr<IInputHost> host = GetInputHost()) {
            std::shared_ptr<void> object = host->RequestNamedObject("Input");
            if (object) host->ReleaseNamedObject(object);
        }
    }
    m_InputState.ProcessInputChanges(records, m_WidgetsInputManager);
}

}  // namespace zk
