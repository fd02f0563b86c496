#pragma once
// A gamepad scene fed by an SDL virtual controller through the host's pads:
// the pads, the virtual pad, the scene and the input source between them,
// and presses that run the frames they take.

#include "GameApp/Source/Pad/GamepadInput.h"
#include "Tests/GameApp/Pad/PadSource.h"
#include "Tests/GameApp/Pad/VirtualGamepad.h"
#include "Tests/Support/Gamepad/GamepadScene.h"

#include <functional>
#include <memory>

namespace padtest {

struct PadPlayScene {
    PadPlayScene() {
        if (pads) scene.input->SetLowLevelInputSource(source);
    }
    ~PadPlayScene() { scene.input->SetLowLevelInputSource(nullptr); }
    PadPlayScene(const PadPlayScene&) = delete;
    PadPlayScene& operator=(const PadPlayScene&) = delete;

    bool Ready() const { return pads && pad.IsAttached(); }
    // Builds and loads the scene, then lets the pads connect and runs a frame.
    bool Build(const std::function<void(zk::CHierarchy&)>& steps) {
        if (!scene.Build(steps)) return false;
        pads->RefreshConnections();
        scene.Frame();
        return true;
    }
    // The button down for a frame and up for a frame.
    void Press(SDL_GameControllerButton button) {
        pad.Button(button, true);
        scene.Frame();
        pad.Button(button, false);
        scene.Frame();
    }

    std::shared_ptr<::GamepadInput> pads = ::GamepadInput::Create();
    VirtualGamepad pad;
    gamepadtest::GamepadScene scene;
    // The input keeps its source weakly.
    std::shared_ptr<PadSource> source = pads ? std::make_shared<PadSource>(pads) : nullptr;
};

}  // namespace padtest
