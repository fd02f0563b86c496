#pragma once
// The hint system's game: real map files written by the engine's writer and
// played through the real project from its main menu with the player's real
// profile "Alice". The hint system lives in the HUD, as designers place it;
// the HUD's scene moves into every entered location. The scenes show
// 1024 x 768 whole, so scene and screen coordinates agree.
//
// Project: the content "Content_SE" with the locations Level1
// (level1.morlmap, the start-up location) and Level2 (level2.morlmap), the
// HUD (hud.morlmap), the difficulty settings "Difficulty" and the mechanics
// sound "Hint_Invoking".
//
// hud.morlmap, "HUDScene":
//   HUD              the CHUD
//   HintButton       (900, 660) 100 x 80: a widget, or a counter button
//   InactiveButton   (900, 660) 100 x 80, a widget
//   NavigateButton   (780, 660) 100 x 80, a widget
//   StartMarker      a 2D object at (950, 740)
//   Gauge            (900, 640) 100 x 10, the widget the recharge widens
//   Recharge,        animation objects playing RechargeRun / RechargeRun2
//   Recharge2        (each under its animation), 1 s runs of Gauge's width
//   Hints            the CHintSystem: "Hint button" HintButton, "Inactive
//                    Hint button" InactiveButton, "Navigate button"
//                    NavigateButton, "Hint Start Marker" StartMarker and the
//                    recharge the options choose. Each of its four events
//                    logs a note: "used up", "not used up", "invoked",
//                    "loading finished".
// level1.morlmap, "Level1Scene", and level2.morlmap, "Level2Scene": what the
// options' builders put there.

#include "Tests/Core/GameObjects/HintSystem/HintTestGame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CAnimationObject;
class CHintSystem;
class CHierarchyObject2D;
class CWidget;
}  // namespace zk

namespace hysystem {

using SceneFill = std::function<void(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene)>;

struct HyOptions {
    // The hint button is a counter button (hint-limit mode).
    bool counterButton = false;
    // "Recharge hint animations" lists Recharge and Recharge2 (else "Recharge
    // hint animation" is Recharge); "CurrentHintAnimation" as given.
    bool animationList = false;
    int32_t currentAnimation = 0;
    SceneFill level1;
    SceneFill level2;
    // Last: anything else in the HUD's scene, and on the hint system.
    std::function<void(projecttest::FileBuilder& map, zk::CHintSystem& hints)> hud;
};

// The notes the hint system's events log, by event.
inline constexpr const char* kHyUsedUpNote = "used up";
inline constexpr const char* kHyNotUsedUpNote = "not used up";
inline constexpr const char* kHyInvokedNote = "invoked";
inline constexpr const char* kHyLoadedNote = "loading finished";

// Calls the object's registered method of that name without arguments, as
// a trigger connection or an action does; false when it has none.
bool HyCallMethod(zk::CRttiClass& object, const std::string& name);

class HyGame : public hinttestgame::HintGame {
public:
    explicit HyGame(const HyOptions& options = {});

    // Objects of the HUD file wherever the HUD is (the current location, or
    // its own hierarchy before the first enter).
    zk::HierarchyObjectPtr FindInHud(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> Hud(const std::string& name) const {
        return projecttest::HeldAs<T>(FindInHud(name));
    }
    std::shared_ptr<zk::CHintSystem> Hints() const;
    std::shared_ptr<zk::CWidget> Button() const;
    std::shared_ptr<zk::CAnimationObject> Recharge(const std::string& name = "Recharge") const;
    // The project's game time, set in milliseconds.
    void SetGameTime(uint32_t milliseconds);
    // A real click in the middle of the hint button.
    void ClickHintButton();
    static zk::vec2 Middle(zk::CHierarchyObject2D& widget);
    // The game saved, the project closed and read again, the save loaded
    // and Level1 entered.
    ::testing::AssertionResult SaveAndRestart();

    HyOptions options;
};

}  // namespace hysystem
