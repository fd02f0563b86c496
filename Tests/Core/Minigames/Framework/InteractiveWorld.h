#pragma once
// The interactive-object base's own cases play in the kit's world: the
// room holds the kit's test interactive object "Puzzle" (four lamps and a
// torch carried on the cursor), a plain CBaseInteractiveObject "Plain"
// with one piece (written with "No Input" clear), a button, an image button, a location switcher and a
// panel beside them, and a zoom content "Zoom" with the test interactive
// object "ZoomPuzzle" inside. The project has the mechanics sound
// "Minigame_Finishing".

#include "Tests/Support/Minigames/KitTestInteractive.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <memory>
#include <string>

namespace zk {
class CBaseInteractiveObject;
class CBaseInteractiveObjectHintHook;
class CMinigameObject;
class CWidget;
class CZoomContent;
}  // namespace zk

namespace iktest {

inline constexpr const char* kIkTorchTexture = "ik-torch.png";

struct IkOptions {
    // "Plays mechanics sounds" of the puzzle.
    bool mechanicsSounds = true;
    // The puzzle's torch follows the pointer.
    bool followPointer = false;
    // The puzzle is written "Finished".
    bool writtenFinished = false;
    // The room is the location the world starts in (else the hall).
    bool startInRoom = true;
};

class IkWorld {
public:
    explicit IkWorld(const IkOptions& options = {});

    mgkit::World& game() { return *m_World; }
    std::shared_ptr<mgkit::CKitTestInteractive> Puzzle() const;
    std::shared_ptr<zk::CBaseInteractiveObject> Plain() const;
    std::shared_ptr<mgkit::CKitTestInteractive> ZoomPuzzle() const;
    std::shared_ptr<zk::CZoomContent> Zoom() const;
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) const;
    std::shared_ptr<zk::CMinigameObject> Piece(zk::CHierarchyObject& owner, const std::string& name) const;
    // The object's "__HintHook" child; empty when there is none.
    static std::shared_ptr<zk::CBaseInteractiveObjectHintHook> Hook(zk::CBaseInteractiveObject& object);
    // How many children of the hook's class the object has.
    static size_t HookCount(zk::CBaseInteractiveObject& object);
    // The puzzle's triggers and actions, in order.
    static std::vector<std::string> Events(const std::string& who = "Puzzle");
    // The calls the base made of a test interactive object.
    static std::vector<std::string> Calls(mgkit::CKitTestInteractive& object);
    // Whether the input's real filter lets the widget take input.
    bool Admitted(zk::CWidget& widget) const;

private:
    std::unique_ptr<mgkit::World> m_World;
};

}  // namespace iktest
