#include "Core/Source/Input/NewInput.h"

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
    input->m_self = input;
    input->m_lowLevelInput = std::make_shared<CLowLevelInput>();
    input->m_widgetsInputManager = std::move(manager);
    input->m_widgetsInputManager->SetSelf(input->m_widgetsInputManager);
    return input;
}

CNewInput::~CNewInput() {
    if (std::shared_ptr<ILowLevelInputSource> source = m_source.lock()) source->SetLowLevelInput(nullptr);
}

void CNewInput::SetLowLevelInputSource(std::shared_ptr<ILowLevelInputSource> source) {
    std::shared_ptr<ILowLevelInputSource> old = m_source.lock();
    if (old && old != source) old->SetLowLevelInput(nullptr);
    m_source = source;
    RefreshDevices();
}

void CNewInput::Reset() {
    m_inputState.Reset(false);
    m_widgetsInputManager->ResetInput();
}

void CNewInput::RefreshDevices() {
    Reset();
    if (std::shared_ptr<ILowLevelInputSource> source = m_source.lock()) {
        m_deviceCapabilities = source->GetDeviceCapabilities();
        source->SetLowLevelInput(m_lowLevelInput);
    } else {
        m_deviceCapabilities = 0;
    }
}

int CNewInput::GetPrimaryInputDevice() {
    std::shared_ptr<ILowLevelInputSource> source = m_source.lock();
    if (source && IsMouseAvailable() && IsTouchAvailable()) {
        const int primary = source->GetPrimaryInputDevice();
        if (primary != 0) return primary;
    }
    return IsMouseAvailable() ? CapabilityMouse : CapabilityTouch;
}

void CNewInput::SetActiveGamepad(int gamepad) {
    Reset();
    m_activeGamepad = gamepad;
}

bool CNewInput::IsMouseAvailable() {
    return (m_deviceCapabilities & CapabilityMouse) != 0 && (m_emulationMode.load() & 2) == 0;
}

bool CNewInput::IsAnyKeyboardAvailable() {
    return (m_deviceCapabilities & (CapabilityKeyboard | CapabilityVirtualKeyboard)) != 0;
}

bool CNewInput::IsTouchAvailable() {
    return (m_deviceCapabilities & CapabilityTouch) != 0 || (m_emulationMode.load() & 2) != 0;
}

bool CNewInput::ShowVirtualKeyboard(int kind) {
    if (std::shared_ptr<ILowLevelInputSource> source = m_source.lock()) {
        m_virtualKeyboardShown = source->ShowVirtualKeyboard(kind);
    }
    return m_virtualKeyboardShown;
}

void CNewInput::HideVirtualKeyboard() {
    m_virtualKeyboardShown = false;
    if (std::shared_ptr<ILowLevelInputSource> source = m_source.lock()) source->HideVirtualKeyboard();
}

bool CNewInput::IsPointerInWindow() {
    std::shared_ptr<ILowLevelInputSource> source = m_source.lock();
    return source && source->IsPointerInWindow();
}

std::string CNewInput::GetKeyName(int key) { return GetInputKeyName(key); }
char CNewInput::KeyToChar(int key) { return InputKeyToChar(key); }
int CNewInput::KeyToSymbol(int key) { return InputKeyToSymbol(key); }
int CNewInput::CharToKey(int ch) { return InputCharToKey(ch); }
int CNewInput::MouseButtonToKey(int button) { return InputMouseButtonToKey(button); }
bool CNewInput::KeyToMouseButton(int key, int& button) { return InputKeyToMouseButton(key, button); }

void CNewInput::ResetState(bool keepModifiers) {
    m_inputState.Reset(keepModifiers);
    m_widgetsInputManager->ResetInput();
}

void CNewInput::ProcessQueuedEvents(std::shared_ptr<CHierarchy> hierarchy) {
    if (std::shared_ptr<ILowLevelInputSource> source = m_source.lock()) source->Update();
    if (m_widgetsInputManager->GetHierarchy() != hierarchy) {
        m_widgetsInputManager->SetHierarchy(hierarchy);
        ResetState(false);
    }
    m_lowLevelInput->ApplyPendingEnable();
    std::list<SLowLevelEvent> records;
    m_lowLevelInput->TakeEvents(records);
    const uint32_t now = GetTickTime();
    if (!records.empty()) {
        m_lastEventTime = now;
    } else if (m_lastEventTime != 0 && now - m_lastEventTime > kIdleAfterMs) {
        m_lastEventTime = 0;
        if (std::shared_ptr<IInputHost> host = GetInputHost()) {
            std::shared_ptr<void> object = host->RequestNamedObject("Input");
            if (object) host->ReleaseNamedObject(object);
        }
    }
    m_inputState.ProcessInputChanges(records, m_widgetsInputManager);
}

}  // namespace zk
