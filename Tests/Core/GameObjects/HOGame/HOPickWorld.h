#pragma once
// The HO game the picking and punishment tests play, on real map files
// through the real project (screen and scene 1024 x 768):
//   Level1 (an HO game node, level1.morlmap), scene Level1Scene:
//     Background (0, 0, 600 x 600) with the items Cup (100, 100), Key
//       (300, 100) and Ring (100, 300) and the active element Door
//       (300, 300), each 80 x 80;
//     Outside (700, 0, 300 x 600), a widget beside the background;
//     List (0, 650, 600 x 100) with the entries EntryCup, EntryKey, EntryRing
//       and its counter label Counter;
//     Punish (punishment settings, defaults), Mechanics (its punishment
//       settings Punish, default list List), the animation templates
//       PickAnim and CustomAnim (each a 0.2 s scenario and a flight Fly),
//       the back switcher Back (no mechanics' until a test says so), Ear;
//     Game (a CHOPickGame on Mechanics and Background) with the instances
//       Stage and Stage2, and OtherGame (a second game) with OtherStage.
//   The actions "OnItemFound_Call", "OnPunish_Call" and "OnPunishEnd_Call"
//   under Game and the last two under Mechanics call Ear's "Note".
//   Templates: the tap indicator, held by a scenario that never plays; the
//   project's tap settings "Taps".
// Once entered, Stage is the game's running instance with Cup, Key and Ring
// on their entries of List (set up as the game's start leaves them), the
// game hears taps, and Ear hears the game's triggers.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHOGameInstance;
class CHOGameItem;
class CHOList;
class CHOListItem;
class CHOMechanics;
class CHOPunishSettings;
class CProject_TapSettings;
}  // namespace zk

namespace projecttest {

class AchievementEar;
class CHOPickGame;

// Screen points.
inline const zk::vec2 kHOPickBare{50, 500};
inline const zk::vec2 kHOPickCup{140, 140};
inline const zk::vec2 kHOPickKey{340, 140};
inline const zk::vec2 kHOPickRing{140, 340};
inline const zk::vec2 kHOPickDoor{340, 340};
inline const zk::vec2 kHOPickOutside{800, 300};
inline const zk::vec2 kHOPickNowhere{650, 300};
inline constexpr double kHOPickFrame = 0.05;

class HOPickPlay : public MapGame {
public:
    HOPickPlay();
    ~HOPickPlay();

    std::shared_ptr<CHOPickGame> Game() const;
    std::shared_ptr<zk::CHOGameItem> Item(const std::string& name) const;
    std::shared_ptr<zk::CHOListItem> Entry(const std::string& name) const;
    std::shared_ptr<zk::CHOGameInstance> Stage() const;
    std::shared_ptr<zk::CHOList> List() const;
    std::shared_ptr<zk::CHOMechanics> Mechanics() const;
    std::shared_ptr<zk::CHOPunishSettings> Punish() const;
    std::shared_ptr<zk::CProject_TapSettings> Taps() const;

    // What the item's own pick does before and after telling the game: the
    // item found, its input off, then the game's OnItemPicked.
    void PickAsTheItemDoes(const std::string& name, bool automatic);
    // A left click: the pointer moves there, the button goes down and up,
    // one frame passes.
    void LeftClick(const zk::vec2& at) { ClickInOneFrame(at, 0, kHOPickFrame); }
    // A touch tap: down, a frame, up, a frame.
    void Touch(const zk::vec2& at) { Tap(at, kHOPickFrame); }
    // Frames of kHOPickFrame until the seconds have passed.
    void Wait(double seconds);
    // The tap indicators under the scene, as "<event>@x,y".
    std::vector<std::string> Indicators() const;
    // The achievement events the game sent, as
    // "<event>/<attribute>/<category>/<related object>".
    std::vector<std::string> Achievements() const;

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;

private:
    std::vector<std::string> m_Achievements;
    std::unique_ptr<AchievementEar> m_AchievementEar;
};

}  // namespace projecttest
