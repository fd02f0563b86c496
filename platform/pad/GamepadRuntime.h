#pragma once
// The gamepad interface: up to four controllers in user slots 0 to 3. A
// controller that appears takes the first free slot and keeps it until it is
// unplugged. Reading a slot gives its state with a packet number that grows
// whenever the state differs from the previous reading; vibration runs until
// it is set to zero. Main thread only.

#include "platform/pad/GamepadState.h"

#include <array>
#include <cstdint>
#include <memory>

struct _SDL_GameController;

namespace plat::pad {

class Runtime {
public:
    // Null, with a log line, when the system's controller support cannot be
    // started (the game then has no gamepads).
    static std::unique_ptr<Runtime> Load();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Result GetState(uint32_t userIndex, State& state);
    Result GetCapabilities(uint32_t userIndex, uint32_t flags, Capabilities& capabilities);
    Result SetState(uint32_t userIndex, const Vibration& vibration);

    // SDL runs a vibration for a limited time: a running one is sent again
    // after this long (checked when the slot is read or driven).
    static constexpr uint32_t kRumbleDurationMs = 0xFFFF;
    static constexpr uint64_t kRumbleResendMs = 30'000;

private:
    Runtime() = default;
    struct Slot {
        _SDL_GameController* controller = nullptr;
        int32_t instanceId = -1;
        uint32_t packetNumber = 0;
        bool haveLast = false;
        Gamepad last;
        Vibration vibration;
        uint64_t rumbleSentMs = 0;
    };
    // Updates the controllers, frees the slots of unplugged ones and gives
    // new ones the first free slots.
    void Refresh();
    Slot* Connected(uint32_t userIndex);
    void SendRumble(Slot& slot);

    std::array<Slot, kMaxControllers> m_Slots{};
};

}  // namespace plat::pad
