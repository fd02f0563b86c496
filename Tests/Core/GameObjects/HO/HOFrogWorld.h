#pragma once
// The frog pond the frog tests play, on real map files through the real
// project. pond.morlmap holds the level PondLevel with
//   - the frog inventory FrogInv at (0, 0), 800 x 100, its labels area Tray
//     (at (0, 0), "Tray Width" x 100) and the backgrounds Bg1, Bg2, Bg3;
//   - the instance Pond, its scene root PondRoot holding the pieces Stem
//     (silhouette ReedStem), Leaf (LilyLeaf), Bloom (LilyBloom) and Stray
//     (a loose panel, no element);
//   - the frog elements Reed (300 x 40, completed image ReedDone, the action
//     "OnCompletedImageHide" hiding ReedHidden) and Lily (300 x 60,
//     LilyDone, "OnCompletedImageShow" hiding LilyShown), under PondLevel;
//   - the HO minigame Frogger, its slot GameSlot holding GameBoard, and the
//     project's map node PondGame;
//   - the element Spawn without pieces, the panel Probe, the final image
//     Pool, the particles Sparks and the scenarios the options ask for.
// The instance lists the pieces the options name, in their order.

#include "Tests/Support/Game/MapGame.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CFrogElement;
class CFrogItem;
class CHOInstance;
class CHOInventory;
class CPanel;
}  // namespace zk

namespace projecttest {

struct FrogPondOptions {
    bool superFrog = false;
    bool finalImage = true;
    zk::vec2 finalPosition{350.0f, 300.0f};
    // The elements come before the pieces in the file.
    bool elementsFirst = false;
    // Pieces saved as found and in the inventory.
    std::vector<std::string> found;
    // The pieces the instance lists.
    std::vector<std::string> pieces{"Stem", "Leaf", "Bloom"};
    // "Complete Super Frog Item Scenario": one Position track whose value
    // action moves over "Gather Seconds".
    bool gather = false;
    float gatherSeconds = 0.5f;
    // "Frog element completed scenario": a Width track of two keys over
    // "Completed Seconds".
    bool completedScenario = false;
    float completedSeconds = 0.4f;
    // "Frog item fly scenario on frog completed": a Position track of two
    // keys over 0.3 s.
    bool flyScenario = false;
    // "Inv Item found scenario" and "Item Deactivated label scenario", each
    // a Position track of two keys.
    bool labelScenarios = false;
    // Pieces saved inactive.
    std::vector<std::string> inactive;
    bool useFlight = false;
    float flightAmplitude = 40.0f;
    int oscillations = 3;
    float flightDuration = 0.8f;
    bool particles = false;
    float trayWidth = 800.0f;
    zk::vec2 trayPivot{0.0f, 0.0f};
    zk::vec2 lilyPivot{0.0f, 0.0f};
};

class FrogPond {
public:
    explicit FrogPond(const FrogPondOptions& options);
    // Enters the pond and gives the instance its root and its pieces.
    ::testing::AssertionResult Enter();
    // Enter, then the instance starts its game.
    ::testing::AssertionResult Start();

    std::shared_ptr<zk::CHOInventory> Inv() const;
    std::shared_ptr<zk::CHOInstance> Scene() const;
    std::shared_ptr<zk::CFrogItem> Piece(const std::string& name) const;
    std::shared_ptr<zk::CFrogElement> Element(const std::string& name) const;
    std::shared_ptr<zk::CPanel> Panel(const std::string& name) const;
    // The instance's HO minigame Frogger, loaded into GameSlot and started,
    // as a game in progress stands.
    ::testing::AssertionResult RunMinigame();
    // Marks the piece found and in the inventory, as its arrival does.
    void Arrive(const std::string& name) const;
    // The inventory's effects lay the elements out again for the piece's
    // find, as after its arrival; the callback goes with the find.
    void Find(const std::string& name, const std::string& callback = std::string()) const;

    FrogPondOptions options;
    MapGame game;
};

}  // namespace projecttest
