#include "GameApp/Source/Pad/GamepadInput.h"

#include "GameApp/Source/Pad/GamepadValues.h"

#include "Core/Source/Input/LowLevelInput.h"
#include "platform/pad/GamepadRuntime.h"

namespace pad = plat::pad;

std::shared_ptr<GamepadInput> GamepadInput::Create() {
    std::unique_ptr<pad::Runtime> runtime = pad::Runtime::Load();
    if (!runtime) return nullptr;  // logged by the runtime
    return std::shared_ptr<GamepadInput>(new GamepadInput(std::move(runtime)));
}

GamepadInput::GamepadInput(std::unique_ptr<pad::Runtime> runtime) : m_Runtime(std::move(runtime)) {}

GamepadInput::~GamepadInput() = default;

void GamepadInput::TakeOver(GamepadInfo& pad, const pad::State& state) {
    pad.packetNumber = state.packetNumber;
    pad.buttons = state.gamepad.buttons;
    pad.leftTrigger = state.gamepad.leftTrigger;
    pad.rightTrigger = state.gamepad.rightTrigger;
    pad.leftStickX = state.gamepad.thumbLX;
    pad.leftStickY = state.gamepad.thumbLY;
    pad.rightStickX = state.gamepad.thumbRX;
    pad.rightStickY = state.gamepad.thumbRY;
}

void GamepadInput::RefreshConnections() {
    m_Gamepads.clear();
    for (uint32_t index = 0; index < pad::kMaxControllers; ++index) {
        pad::State state;
        pad::Capabilities capabilities;
        if (m_Runtime->GetState(index, state) != pad::Result::Success) continue;
        if (m_Runtime->GetCapabilities(index, 0, capabilities) != pad::Result::Success) continue;
        if (capabilities.type != pad::DeviceType::Gamepad) continue;
        auto info = std::make_shared<GamepadInfo>();
        info->index = int(index);
        TakeOver(*info, state);
        info->isNew = true;
        m_Gamepads.push_back(std::move(info));
    }
}

void GamepadInput::Poll(const std::shared_ptr<zk::ILowLevelInput>& listener) {
    for (size_t i = 0; i < m_Gamepads.size();) {
        GamepadInfo& info = *m_Gamepads[i];
        pad::State state;
        if (m_Runtime->GetState(uint32_t(info.index), state) != pad::Result::Success) {
            if (listener) listener->GamepadDisconnected(info.index);
            m_Gamepads.erase(m_Gamepads.begin() + long(i));
            continue;  // the next pad has taken this place
        }
        ++i;
        if (!listener) {
            // Nobody to tell: the state is taken over silently.
            TakeOver(info, state);
            continue;
        }
        if (info.isNew) {
            listener->GamepadConnected(info.index);
            info.isNew = false;
        }
        if (state.packetNumber == info.packetNumber) continue;
        ReportChanges(info, state.gamepad, *listener);
        TakeOver(info, state);
    }
}

void GamepadInput::ReportChanges(GamepadInfo& info, const pad::Gamepad& now, zk::ILowLevelInput& listener) {
    const uint16_t changed = uint16_t(now.buttons ^ info.buttons);
    for (const GamepadButtonCode& button : GamepadButtonCodes()) {
        if (!(changed & button.bit)) continue;
        if (now.buttons & button.bit)
            listener.GamepadButtonDown(info.index, button.code);
        else
            listener.GamepadButtonUp(info.index, button.code);
    }
    if (IsTriggerChangeReported(info.leftTrigger, now.leftTrigger))
        listener.GamepadTrigger(info.index, kGamepadLeft, GamepadTriggerValue(now.leftTrigger));
    if (IsTriggerChangeReported(info.rightTrigger, now.rightTrigger))
        listener.GamepadTrigger(info.index, kGamepadRight, GamepadTriggerValue(now.rightTrigger));
    if (now.thumbLX != info.leftStickX || now.thumbLY != info.leftStickY)
        listener.GamepadStick(info.index, kGamepadLeft,
                              GamepadStickValue(now.thumbLX, now.thumbLY, kGamepadLeftDeadZone));
    if (now.thumbRX != info.rightStickX || now.thumbRY != info.rightStickY)
        listener.GamepadStick(info.index, kGamepadRight,
                              GamepadStickValue(now.thumbRX, now.thumbRY, kGamepadRightDeadZone));
}

void GamepadInput::SetVibration(const zk::SGamepadVibration& request) {
    for (const std::shared_ptr<GamepadInfo>& info : m_Gamepads) {
        if (info->index != request.gamepad) continue;
        pad::Vibration vibration;
        vibration.leftMotorSpeed = GamepadMotorSpeed(request.leftMotor);
        vibration.rightMotorSpeed = GamepadMotorSpeed(request.rightMotor);
        m_Runtime->SetState(uint32_t(info->index), vibration);
        return;
    }
}
