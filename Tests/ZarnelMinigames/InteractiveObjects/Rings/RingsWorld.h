#pragma once
// The rings' game: the minigame kit's real project whose room holds a rings
// container "Puzzle" and its rings "Ring0", "Ring1", ... (minigame pieces of
// 160 x 160 showing "ring.png", their pivots in their centres, 220 apart on
// the row y = 384 from x = 150), written by the engine's writer with the
// container's fields set through the property interface as the editor sets
// them, then loaded and entered. A ring may have a highlight panel
// "Highlight<i>" as its child, listed in "Highlight widgets". The tests
// launch the container, drive the rings through the real low-level input
// queue and read the rings' rotations back.

#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CInteractiveRingsContainer;
class CMinigameObject;
class CWidget;
}  // namespace zk

namespace irtest {

inline constexpr const char* kIrContainer = "Puzzle";
inline constexpr const char* kIrRingTexture = "ring.png";
inline constexpr float kIrRingSize = 160.0f;
inline constexpr float kIrPi = 3.14159265f;
inline constexpr float kIrTwoPi = 6.2831855f;

struct IrOptions {
    int rings = 3;
    // "Desired Degrees" (radians); rings beyond the list aim at 0.
    std::vector<float> desired;
    // "Partners description", written as the field's text.
    std::string partners;
    bool click = false;        // "Allow rotate ring by click"
    float step = -1.0f;        // "Rotation step by clicking", unless negative
    bool highlights = false;   // a highlight panel per ring
    bool simpleHints = false;  // "Simple hints only"
    float tolerance = -1.0f;   // "Ring Angle Tolerance", unless negative
    // "Sound on rotate" (a short wave of that name among the game's files)
    // and "Time to fire sound", unless negative.
    std::string sound;
    float soundEvery = -1.0f;
    // "Hint start point offsets" as "x:y" texts.
    std::vector<std::string> offsets;
    // A hint system "Hints" in the room, whose "AE" effect is the
    // multi-flight "HintFlight" (floating effects on).
    bool hintSystem = false;
    // An extra piece "Stranger" (not a ring) at (700, 80) 100 x 100,
    // connected to the container's methods as a ring would be.
    bool stranger = false;
    uint32_t seed = 1;
    // More fields on the container before the files are written.
    std::function<void(zk::CInteractiveRingsContainer&)> fields;
};

// A field of the list kind given one more item from its text form.
bool IrAddItem(zk::CHierarchyObject& object, const std::string& field, const std::string& text);

// The kit's options with the options' seed and the ring picture among the
// game's files.
mgkit::WorldOptions IrKitOptions(const IrOptions& options);
// Adds the ring picture to the files the options write.
void IrAddRingPicture(mgkit::WorldOptions& options);
// Lays the container, its rings and the options' extras into the room being
// written; answers the written container.
std::shared_ptr<zk::CInteractiveRingsContainer> IrLayOut(mgkit::World& kit, const IrOptions& options);
// The loaded ring of that number.
std::shared_ptr<zk::CMinigameObject> IrRing(const mgkit::World& kit, int index);

// --- Pointer through the low-level queue (a frame after each event) ---
void IrMoveTo(mgkit::World& kit, const zk::vec2& point);
void IrPress(mgkit::World& kit, const zk::vec2& point);
void IrRelease(mgkit::World& kit, const zk::vec2& point);
// The point at the angle round the pivot (as IrPointerAngle measures it)
// at the radius.
zk::vec2 IrAround(const zk::vec2& pivot, float angle, float radius);
// Press round the pivot at the first angle, steps along the arc to the
// second, release there.
void IrDragArc(mgkit::World& kit, const zk::vec2& pivot, float from, float to, float radius = 50.0f, int steps = 8);

// The angle of the pointer around a pivot, as the container measures it.
float IrPointerAngle(const zk::vec2& pointer, const zk::vec2& pivot);
// The circular distance of two angles.
float IrDistance(float a, float b);

class IrWorld {
public:
    explicit IrWorld(IrOptions options = {});
    ~IrWorld();
    IrWorld(const IrWorld&) = delete;
    IrWorld& operator=(const IrWorld&) = delete;

    // Writes, starts and enters the room; the live container is found.
    ::testing::AssertionResult Start();
    // Activates the container (a real activation) and runs a frame.
    void Launch();
    // Launches and waits out the randomisation timeout.
    void LaunchAndSettle();

    std::shared_ptr<zk::CInteractiveRingsContainer> Container() const { return m_Container; }
    std::shared_ptr<zk::CMinigameObject> Ring(int index) const;
    std::shared_ptr<zk::CWidget> Highlight(int index) const;
    std::shared_ptr<zk::CMinigameObject> Stranger() const;
    zk::vec2 Pivot(int index) const;
    // The rings' rotations, in order.
    std::vector<float> Rotations() const;
    // Sets the rings' rotations (and the container's hint rotations to
    // minus them, as a fresh set-up would).
    void SetRotations(const std::vector<float>& rotations);

    // --- Pointer through the low-level queue (a frame after each event) ---
    void MoveTo(const zk::vec2& point);
    void Press(const zk::vec2& point);
    void Release(const zk::vec2& point);
    // The pointer at the angle round the ring's pivot (as IrPointerAngle
    // measures it) at the radius.
    zk::vec2 AroundRing(int index, float angle, float radius) const;
    // Press round the ring at the first angle, steps along the arc to the
    // second, release there.
    void DragArc(int index, float from, float to, float radius = 50.0f, int steps = 8);
    // A click on the ring's pivot, then frames until its turn has ended.
    void ClickRing(int index);

    const IrOptions& Options() const { return m_Options; }
    mgkit::World kit;

private:
    IrOptions m_Options;
    std::shared_ptr<zk::CInteractiveRingsContainer> m_Container;
};

}  // namespace irtest
