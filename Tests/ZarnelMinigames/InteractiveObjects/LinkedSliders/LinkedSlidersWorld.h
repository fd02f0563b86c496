#pragma once
// The linked sliders' game: the kit's real project whose room holds the
// puzzle, written by the engine's writer and loaded through the real file
// system, played through the low-level input queue.
//
// room.morlmap, in "RoomScene" (1024 x 768 shown whole):
//   Puzzle         the linked-sliders container at (100, 50), 800 x 600,
//                  recording "OnStart", "OnFinished" and "OnShowHint"
//     S1           slider, track (100, 100) to (100, 400) (300 long),
//                  start 0.5, correct 0.2, tolerance 10, cursor 2 ("Hand"),
//                  recording "OnClick" too;
//                  with links: "Linked Sliders" S2 and Z, "Reverse Linked
//                  Sliders" S3
//       Top1, Bottom1  its texture panels (hidden 40 x 20 panels above and
//                  below it)
//     S2           slider, track (300, 100) to (300, 200), start 0.9,
//                  correct 0.5, tolerance 5; with links: "Linked Sliders" S3,
//                  "Reverse Linked Sliders" S1 (never followed)
//     Rack         a plain 2D object at (400, 0), 200 x 300, holding
//       S3         slider, track (100, 100) to (100, 200) of the rack's
//                  space, start 0.1, correct 0.5, tolerance 5
//     Z            (with the zero track) slider on a track of length 0 at
//                  (700, 150), correct 1
//     Catcher      catcher (140, 40) 60 x 400 for S1, recording "OnClick"
// Every slider is 40 x 40 with its pivot in its middle, so its position is
// its centre, and records its four events. With the hint system, the map
// also holds "HintSystem" (floating effect on) and its "AE" flight
// "AEFlight".

#include "Tests/Support/Minigames/KitWorld.h"

#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlider.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSliderCatcher.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlidersContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHintSystem;
class CMultiFlight;
}  // namespace zk

namespace iltest {

inline constexpr const char* kIlPuzzle = "Puzzle";
inline const zk::vec2 kIlPuzzleAt{100, 50};

struct IlOptions {
    bool links = true;      // S1's and S2's links
    bool catcher = true;    // the catcher for S1
    bool zeroTrack = true;  // the slider Z
    bool sliders = true;    // false: an empty container
    bool everyFrame = false;
    bool highlighter = false;
    bool hintSystem = false;
    bool hud = true;
};

class IlWorld {
public:
    explicit IlWorld(const IlOptions& options = {});

    ::testing::AssertionResult Start();
    // The live objects.
    std::shared_ptr<zk::CInteractiveLinkedSlidersContainer> Puzzle() const;
    std::shared_ptr<zk::CInteractiveLinkedSlider> Slider(const std::string& name) const;
    std::shared_ptr<zk::CPanel> Panel(const std::string& name) const;
    std::shared_ptr<zk::CHintSystem> Hints() const;
    // The flights the hint system started, in the temporary objects' parent.
    std::vector<std::shared_ptr<zk::CMultiFlight>> HintFlights() const;
    // The puzzle launched through a real activate action.
    void Launch();

    // --- Input through the low-level queue ---
    // The button down at the slider's centre, a first move by the kick
    // (past the drag threshold) and small ones until the drag begins (the
    // slider stays where it is), then the pointer moved on by the delta in
    // three steps; released unless hold.
    void DragBy(zk::CInteractiveLinkedSlider& slider, const zk::vec2& delta, bool hold = false,
                const zk::vec2& kick = {14, 0});
    // Pointer moves of a drag in progress, and its release.
    void MoveTo(const zk::vec2& point);
    void Release();
    zk::vec2 Pointer() const { return m_Pointer; }
    // A click at a point of the slider's parent space.
    void ClickInParent(zk::CHierarchyObject2D& inside, const zk::vec2& point);
    // The pointer moved there, a frame.
    void Hover(const zk::vec2& point);

    // Progress of the slider along its track: |position - T| / L.
    static float Progress(zk::CInteractiveLinkedSlider& slider);
    // The journal's action lines about the object.
    static std::vector<std::string> Actions(const std::string& who);

    mgkit::World kit;

private:
    void LayOut();
    std::shared_ptr<zk::CInteractiveLinkedSlider> AddSlider(const zk::HierarchyObjectPtr& parent,
                                                            const std::string& name, const zk::vec2& top,
                                                            const zk::vec2& bottom, float start, float correct,
                                                            float tolerance);

    IlOptions m_Options;
    zk::vec2 m_Pointer{};
};

mgkit::WorldOptions IlKitOptions(bool hud);

// The drivers of IlWorld for any kit world: the pointer moved (a frame),
// the left button released there (a frame), and the drag of DragBy, which
// answers where the pointer stays.
void IlMovePointer(mgkit::World& kit, const zk::vec2& point);
void IlReleaseAt(mgkit::World& kit, const zk::vec2& point);
zk::vec2 IlDragBy(mgkit::World& kit, zk::CInteractiveLinkedSlider& slider, const zk::vec2& delta, bool hold,
                  const zk::vec2& kick = {14, 0});

}  // namespace iltest
