#include "platform/pad/GamepadRuntime.h"

#include "platform/pad/GamepadReading.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <SDL.h>

namespace plat::pad {

std::unique_ptr<Runtime> Runtime::Load() {
    // Gamepads are read whether or not the window has the focus, as the
    // game asks for them; SDL would otherwise hold back their changes.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        zk::LogError(__FILE__, __LINE__, "plat::pad::Runtime::Load", 0, "No gamepad support: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Runtime> runtime(new Runtime);
    return runtime;
}

Runtime::~Runtime() {
    for (Slot& slot : m_Slots) {
        if (!slot.controller) continue;
        if (slot.vibration.leftMotorSpeed || slot.vibration.rightMotorSpeed)
            SDL_GameControllerRumble(slot.controller, 0, 0, 0);
        SDL_GameControllerClose(slot.controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Runtime::Refresh() {
    SDL_GameControllerUpdate();
    for (Slot& slot : m_Slots) {
        if (slot.controller && !SDL_GameControllerGetAttached(slot.controller)) {
            SDL_GameControllerClose(slot.controller);
            const uint32_t packetNumber = slot.packetNumber;  // keeps growing in this slot
            slot = Slot{};
            slot.packetNumber = packetNumber;
        }
    }
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        if (!SDL_IsGameController(device)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
        bool known = false;
        Slot* free = nullptr;
        for (Slot& slot : m_Slots) {
            if (slot.controller && slot.instanceId == id) known = true;
            if (!slot.controller && !free) free = &slot;
        }
        if (known || !free) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(device);
        if (!controller) continue;
        free->controller = controller;
        free->instanceId = id;
        free->haveLast = false;
    }
}

Runtime::Slot* Runtime::Connected(uint32_t userIndex) {
    if (userIndex >= kMaxControllers) return nullptr;
    Refresh();
    Slot& slot = m_Slots[userIndex];
    return slot.controller ? &slot : nullptr;
}

void Runtime::SendRumble(Slot& slot) {
    const bool on = slot.vibration.leftMotorSpeed || slot.vibration.rightMotorSpeed;
    SDL_GameControllerRumble(slot.controller, slot.vibration.leftMotorSpeed, slot.vibration.rightMotorSpeed,
                             on ? kRumbleDurationMs : 0);
    slot.rumbleSentMs = SDL_GetTicks64();
}

Result Runtime::GetState(uint32_t userIndex, State& state) {
    if (userIndex >= kMaxControllers) return Result::BadArgument;
    Slot* slot = Connected(userIndex);
    if (!slot) return Result::NotConnected;
    const Gamepad now = ReadGamepad(slot->controller);
    if (!slot->haveLast || !(now == slot->last)) {
        ++slot->packetNumber;
        slot->last = now;
        slot->haveLast = true;
    }
    state.packetNumber = slot->packetNumber;
    state.gamepad = now;
    const bool on = slot->vibration.leftMotorSpeed || slot->vibration.rightMotorSpeed;
    if (on && SDL_GetTicks64() - slot->rumbleSentMs >= kRumbleResendMs) SendRumble(*slot);
    return Result::Success;
}

Result Runtime::GetCapabilities(uint32_t userIndex, uint32_t /*flags*/, Capabilities& capabilities) {
    if (userIndex >= kMaxControllers) return Result::BadArgument;
    Slot* slot = Connected(userIndex);
    if (!slot) return Result::NotConnected;
    capabilities = Capabilities{};
    capabilities.type = DeviceType::Gamepad;
    capabilities.subType = DeviceSubType::Gamepad;
    capabilities.gamepad.buttons = 0xF3FF;
    capabilities.gamepad.leftTrigger = capabilities.gamepad.rightTrigger = 0xFF;
    capabilities.gamepad.thumbLX = capabilities.gamepad.thumbLY = -1;
    capabilities.gamepad.thumbRX = capabilities.gamepad.thumbRY = -1;
    if (SDL_GameControllerHasRumble(slot->controller)) capabilities.vibration = Vibration{0xFFFF, 0xFFFF};
    return Result::Success;
}

Result Runtime::SetState(uint32_t userIndex, const Vibration& vibration) {
    if (userIndex >= kMaxControllers) return Result::BadArgument;
    Slot* slot = Connected(userIndex);
    if (!slot) return Result::NotConnected;
    slot->vibration = vibration;
    SendRumble(*slot);
    return Result::Success;
}

}  // namespace plat::pad
