#pragma once
// The effects' test game, on real map files through the real project.
// fx.morlmap: FxLevel (1024 x 768) with the inventory Inv (its labels area
// Labels, the sonar panel Sonar and the label background LabelBack), the
// scene Hunt whose root HuntRoot holds Vase (wide, right of the labels),
// Cup (tall, left of them) and Plate (its picture plate.png is 120 x 30),
// and the effects' templates: the
// particle effects FoundFX and FlyParticle, the scenarios Found (a position
// track over one second), Glow (a scale track over one second), Spark (a
// position track moving its own panel Spark.Dot) and Comet (a position track
// moving its own panel Comet.Tail) and Steps (a position track of three
// timed moves). Every item has a hit map file name.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zk {
class CHOEffects;
class CHOInstance;
class CHOInventory;
class CHOItem;
class CHierarchy;
class CScenario;
}  // namespace zk

namespace projecttest {

// Sizes of the items and of the sonar's box.
inline constexpr float kFxVaseWidth = 200.0f;
inline constexpr float kFxVaseHeight = 100.0f;
inline constexpr float kFxCupWidth = 30.0f;
inline constexpr float kFxCupHeight = 60.0f;
inline constexpr float kFxSonarBox = 80.0f;
inline constexpr char kFxPlateTexture[] = "plate.png";
inline constexpr float kFxPlateImageWidth = 120.0f;
inline constexpr float kFxPlateImageHeight = 30.0f;

void LayOutEffectsGame(MapGameLayout& layout);

// The effects game entered, with the pointer source of the screen's size
// and Hunt ready to start (its root and items assigned).
class EffectsGame : public MapGame {
public:
    EffectsGame();
    ~EffectsGame();

    std::shared_ptr<zk::CHOInventory> Inv() const;
    std::shared_ptr<zk::CHOEffects> Effects() const;
    std::shared_ptr<zk::CHOInstance> Hunt() const;
    std::shared_ptr<zk::CHOItem> Item(const std::string& name) const;
    std::shared_ptr<zk::CScenario> Scenario(const std::string& name) const;
    // Starts Hunt and gives its items the start.
    void StartHunt();
    // The pointer moves through the input queue to the scene point; a frame
    // passes. A click there is the game's Click.
    void MoveTo(const zk::vec2& point);
    // The game's map file as an editing hierarchy (the editor's) loads it.
    std::shared_ptr<zk::CHierarchy> LoadMapForEditing() const;
    // The centre of the item on the scene.
    static zk::vec2 Centre(zk::CHOItem& item);

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    ::testing::AssertionResult entered = ::testing::AssertionFailure();
};

}  // namespace projecttest
