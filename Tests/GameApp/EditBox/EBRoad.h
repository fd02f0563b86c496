#pragma once
// The road of a typed character: SDL events pushed into the real queue,
// the game window's procedure, the desktop input source, the engine input
// with its widgets input manager, and the edit boxes of the EBWorld map with
// both dialogs shown ("UpperBox" on top).

#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Tests/GameApp/EditBox/EditBoxWorld.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace editboxtest {

class EBRoad : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One input frame: the window's messages, the engine input, then what
    // the boxes posted to the main thread.
    void Frame();
    // Text as the system's text input reports it.
    void Type(const std::string& text);
    // A key pressed and released with the modifiers SDL reports.
    void Press(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers = KMOD_NONE);
    void Hold(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers, bool down);
    std::shared_ptr<zk::CEditBox> Box(const std::string& name) { return world->Box(name); }
    // The upper box, active, emptied.
    std::shared_ptr<zk::CEditBox> Upper();

    HostTest::WindowedApplication host;
    std::shared_ptr<zk::CNewInput> input;
    std::unique_ptr<EBWorld> world;
};

}  // namespace editboxtest
