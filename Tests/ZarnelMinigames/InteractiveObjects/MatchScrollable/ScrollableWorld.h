#pragma once
// The scrollable-parts puzzle's game: the kit's real project whose room
// holds one container "Puzzle" (at (100, 100), 800 x 400) with its strips
// "Strip0", "Strip1", ... (100 x 100 each, "strip.png", at (20 + 120 i, 100)
// in the container), written by the engine's writer with the fields a
// designer sets, loaded through the real file system and launched. Unless
// left out, the container's "OnShowHint" and "OnFinished" actions write the
// kit's journal. Strips
// are dragged through the world's low-level input queue one frame per move.
//
// With the hint system option the room's map root also holds a hint system
// "HintSystem" whose "AE hint scenario" is the template "AEScenario" (a
// scenario moving its 40 x 40 panel "AEScenarioFx"); every hint hop then
// appears as a clone of it under the HUD's temporary parent.

#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CInteractiveScrollablePart;
class CInteractiveScrollablePartsContainer;
class CScenario;
}  // namespace zk

namespace istest {

inline constexpr const char* kIsPuzzle = "Puzzle";
inline constexpr const char* kIsStripTexture = "strip.png";
inline constexpr float kIsStripSize = 100.0f;
// The pointer's move that turns a press into a drag; the strip takes the
// update it brings as its first and does not scroll.
inline constexpr float kIsStartMove = 20.0f;

struct IsStrip {
    int32_t totalHeight = 100;  // "Total height"
    int32_t startScroll = 0;    // "Start Scroll"
    int32_t offset = 0;         // "Current Offset" as stored in the file
};

struct IsOptions {
    std::vector<IsStrip> strips = std::vector<IsStrip>(3);
    // "Game description" as a designer types it (backslash and n between
    // lines).
    std::string description;
    uint32_t tolerance = 10;       // "Scroll offset tolerance"
    bool randomize = false;        // "Randomize start offset"
    bool simpleHints = false;      // "Simple hints only"
    float timeToFireSound = 1.0f;  // "Time to fire sound"
    std::string scrollSound;       // "Scroll sound" ("scroll.snd" is written)
    bool hintSystem = false;
    bool launch = true;         // launched once the game runs
    bool recordActions = true;  // the journal's actions under "OnShowHint" and "OnFinished"
    uint32_t seed = 1;
};

// The puzzle of the options laid into the room being written; empty (and
// a test failure) when it cannot be made.
std::shared_ptr<zk::CInteractiveScrollablePartsContainer> IsLayOutPuzzle(mgkit::World& kit, const IsOptions& options);
// The options' seed, and the game files the puzzle reads: the pictures and
// the scroll sound "scroll.snd".
void IsAddGameFiles(mgkit::WorldOptions& kit, const IsOptions& options);

// A drag through the world's low-level queue, a frame per step.
class IsPointer {
public:
    explicit IsPointer(mgkit::World& kit) : m_Kit(kit) {}
    // The button goes down on the widget's centre and the pointer makes the
    // drag (kIsStartMove down).
    void Press(zk::CHierarchyObject2D& widget);
    // The pointer moves by dy.
    void Move(float dy);
    // The button goes up where the pointer is.
    void Release();
    // Press, the moves, release.
    void Drag(zk::CHierarchyObject2D& widget, const std::vector<float>& moves);

private:
    mgkit::World& m_Kit;
    zk::vec2 m_At{};
};

class IsWorld {
public:
    explicit IsWorld(const IsOptions& options = {});

    // Starts the game in the room and launches the puzzle when asked.
    ::testing::AssertionResult Start();

    std::shared_ptr<zk::CInteractiveScrollablePartsContainer> Puzzle() const;
    std::shared_ptr<zk::CInteractiveScrollablePart> Strip(int index) const;
    // "Current Offset" and "Solution Scroll" of every strip, in order.
    std::vector<int32_t> Offsets() const;
    std::vector<int32_t> SolutionScrolls() const;

    // The button goes down on the strip's centre and the pointer makes the
    // drag (kIsStartMove down), a frame each.
    void Press(int strip);
    // The pointer moves by dy; a frame.
    void Move(float dy);
    // The button goes up where the pointer is; a frame.
    void Release();
    // Press, the moves, release.
    void DragStrip(int strip, const std::vector<float>& moves);

    // The hint hops shown so far (clones of "AEScenario"), in order.
    std::vector<std::shared_ptr<zk::CScenario>> HintHops() const;

    mgkit::World kit;

private:
    IsOptions m_Options;
    IsPointer m_Pointer;
};

// The first and the last key of the hop's position track.
zk::vec2 IsFirstKey(zk::CScenario& hop);
zk::vec2 IsLastKey(zk::CScenario& hop);

}  // namespace istest
