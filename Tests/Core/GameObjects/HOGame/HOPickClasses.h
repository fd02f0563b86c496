#pragma once
// Classes: CHOPickGame, CHOPickEar
// Reflected objects of the picking and punishment tests. CHOPickGame is the
// HO game itself, noting in the shared journal when the end test ends the
// game (then ending it as the game does); it declares the punishment events
// as event entries of its own, so that actions under them run when the game
// fires them. CHOPickEar is called by actions under events and by connected
// triggers and notes who called it.

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>
#include <vector>

namespace zk {
struct SEventCallInfo;
}  // namespace zk

namespace projecttest {

// What the picking and punishment tests heard, in order:
//   "<owner>/<event>"   an action under the owner's event ran (the action is
//                       named "<event>_Call"),
//   "<object>.<trigger>" a trigger of the object fired,
//   "Game.EndGame()" / "Game.SwitchBack()" the game's end.
std::vector<std::string>& HOPickJournal();

class CHOPickGame : public zk::CHOGame {
    ZK_RTTI_CLASS(CHOPickGame)
public:
    CHOPickGame() noexcept = default;
    void EndGame() override;
    // Noted only: the location stays, so the test goes on in it.
    void SwitchBack() override;
};

class CHOPickEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CHOPickEar)
public:
    CHOPickEar() = default;
    // Bound "Note": called by an action "<event>_Call".
    void Note(const zk::SEventCallInfo& info);
    // Bound "HeardItemFound", "HeardItemActivated", "HeardItemDeactivated":
    // connected to the game's triggers of those names.
    void HeardItemFound(const zk::SEventCallInfo& info);
    void HeardItemActivated(const zk::SEventCallInfo& info);
    void HeardItemDeactivated(const zk::SEventCallInfo& info);
};

}  // namespace projecttest
