#pragma once
// The gamepads of the game window's input source: finds connected pads (at
// start-up and on the source's periodic check), polls them once a frame,
// turns changes of buttons, triggers and sticks into calls on the engine's
// low-level input, and drives their vibration motors. Without gamepad
// support on the machine there is no poller and the game has no gamepads.
// Main thread only.

#include "platform/pad/GamepadState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {
class ILowLevelInput;
struct SGamepadVibration;
}  // namespace zk

namespace plat::pad {
class Runtime;
}

// One connected gamepad and the state last taken over from it.
struct GamepadInfo {
    int index = 0;  // user slot 0 to 3
    uint32_t packetNumber = 0;
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t leftStickX = 0;
    int16_t leftStickY = 0;
    int16_t rightStickX = 0;
    int16_t rightStickY = 0;
    // From discovery until the connection has been reported.
    bool isNew = true;
};

class GamepadInput {
public:
    // Empty (logged) when the machine's gamepad support cannot be started;
    // otherwise a poller with no gamepads listed yet.
    static std::shared_ptr<GamepadInput> Create();
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Lists the gamepads connected now, each with its current state and to
    // be announced at the next poll.
    void RefreshConnections();
    bool HasGamepads() const { return !m_Gamepads.empty(); }
    // Reads each listed pad once and reports what changed; a pad that no
    // longer answers is reported disconnected and dropped. Reports are
    // skipped while `listener` is empty; a connection then stays pending.
    void Poll(const std::shared_ptr<zk::ILowLevelInput>& listener);
    // Drives the motors of the listed pad the request names; strengths are
    // limited to 0 to 1.
    void SetVibration(const zk::SGamepadVibration& request);

private:
    explicit GamepadInput(std::unique_ptr<plat::pad::Runtime> runtime);
    void ReportChanges(GamepadInfo& pad, const plat::pad::Gamepad& now, zk::ILowLevelInput& listener);
    static void TakeOver(GamepadInfo& pad, const plat::pad::State& state);

    std::unique_ptr<plat::pad::Runtime> m_Runtime;
    std::vector<std::shared_ptr<GamepadInfo>> m_Gamepads;
};
