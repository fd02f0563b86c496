#include "Tests/GameApp/EditBox/EBRoad.h"

#include "Core/Source/Input/Input.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/GameApp/EditBox/EBClasses.h"

namespace editboxtest {

void EBRoad::SetUp() {
    ASSERT_TRUE(host.Created());
    // The input exists before the map loads, as in a running game.
    input = zk::CNewInput::Create();
    zk::SetInput(input);
    input->SetLowLevelInputSource(host.App().GetInputSource());
    world = std::make_unique<EBWorld>();
    ASSERT_TRUE(world->Ready());
    world->ShowBothDialogs();
    Frame();
    EBJournal().clear();
}

void EBRoad::TearDown() {
    world.reset();
    EBWorld::Dispatch();
    zk::SetInput(nullptr);
    input.reset();
}

void EBRoad::Frame() {
    host.Pump();
    input->ProcessQueuedEvents(world->map);
    EBWorld::Dispatch();
}

void EBRoad::Type(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text.c_str(), sizeof(event.text.text));
    host.Push(event);
    Frame();
}

void EBRoad::Hold(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    host.Push(event);
    Frame();
}

void EBRoad::Press(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
    Hold(key, scancode, modifiers, true);
    Hold(key, scancode, modifiers, false);
}

std::shared_ptr<zk::CEditBox> EBRoad::Upper() {
    std::shared_ptr<zk::CEditBox> box = Box("UpperBox");
    if (!box) return nullptr;
    box->SetActive(true);
    box->Clear();
    return box;
}

}  // namespace editboxtest
