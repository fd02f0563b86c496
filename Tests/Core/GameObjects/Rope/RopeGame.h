#pragma once
// The rope tests' game: a played map of the real project with the scene
// "RopeScene" (1024 x 768) holding the fixed end "HoseStart" (20 x 20 at
// (100, 600)), the target "Socket" (80 x 80 at (700, 200)), the rope
// "Hose" (40 x 40 at (300, 500), 300 long, its start and target those
// two) with a log note "rope attached" under "OnRopeAttached", and the
// hint system "Hints". The pointer goes through the real input queue.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Rope/RopeObject.h"

#include <map>
#include <memory>
#include <string>

namespace zk {
class CGfxCustom2D;
class CHintSystem;
}  // namespace zk

namespace ropetest {

inline constexpr double kRopeFrame = 0.05;
inline constexpr zk::vec2 kRopeHome{300, 500};
// In the scene: the rope's middle, where presses pick it up, and the
// socket's middle; Screen turns them into the pointer's coordinates.
inline constexpr zk::vec2 kRopeGrip{320, 520};
inline constexpr zk::vec2 kSocketMiddle{740, 240};
inline constexpr zk::vec2 kStartAt{100, 600};

struct SRopeLayout {
    // Fields of the rope by name, as text.
    std::map<std::string, std::string> rope;
    bool withStart = true;
    bool withTarget = true;
    bool withHints = true;
    // "Socket" as a game object, whose activity counts for the hint.
    bool socketIsGameObject = false;
};

class RopeGame : public projecttest::MapGame {
public:
    explicit RopeGame(const SRopeLayout& layout = {});
    ~RopeGame();

    std::shared_ptr<zk::CRopeObject> Rope() const { return In<zk::CRopeObject>("Hose"); }
    std::shared_ptr<zk::CWidget> Socket() const { return In<zk::CWidget>("Socket"); }
    std::shared_ptr<zk::CWidget> Start() const { return In<zk::CWidget>("HoseStart"); }
    std::shared_ptr<zk::CHintSystem> Hints() const;
    // The rope's drawables as the null back end made them.
    zk::CGfxCustom2D* Strip() const;
    zk::CGfxCustom2D* WhiteGlow() const;
    zk::CGfxCustom2D* GoldGlow() const;
    zk::vec2 At() const { return Rope()->GetPosition(); }
    // A point of the scene where the pointer finds it (the project
    // stretches the scene over its screen).
    zk::vec2 Screen(const zk::vec2& inScene) const;
    // A mouse drag with the left button: down at from, the moves of the
    // drag path to to (a frame each) and, with release, up at to.
    void Drag(const zk::vec2& from, const zk::vec2& to, bool release = true);
    void Release(const zk::vec2& at);
    // A left click through the queue: a move there, down, up, a frame each.
    void MouseClick(const zk::vec2& at);
    // A press, a short move and a release within 0.1 s: the input turns a
    // drag that quick into a click grab.
    void QuickDrag(const zk::vec2& from, const zk::vec2& to);
    // The device's drag offset the rope adds to the pointer.
    static zk::vec2 DragOffset();

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
    zk::vec2 sceneOrigin{};
    zk::vec2 sceneScale{1, 1};
};

}  // namespace ropetest
