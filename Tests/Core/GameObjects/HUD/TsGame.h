#pragma once
// The game of the save indicator, subtitle and description-label tests: a
// project whose files the engine's writer put into a temporary game folder,
// played by the real project (with SDL's dummy audio) in the location
// "Room" (room.morlmap, scene "RoomScene"). The map holds:
//   save indicators, each with the log notes "<name> <event>" under its four
//   events:
//     Plain   widget PlainIcon (alpha 0), no animation, minimum time 0 (the
//             project's "Save Indicator" in the project file)
//     Timed   widget TimedIcon (alpha 0), minimum visible time 1 s
//     Looped  widget LoopedIcon (alpha 0), the 2 s scenario LoopedSpin
//     Bare    neither widget nor animation
//   the subtitle Speaker (hidden, no caption);
//   description labels (pivot (10, 5), 50 x 20 at (0, 400)) with hooks
//   (panels of the scene):
//     Fitted    under the panel Plate (the whole screen at (0, 0)), hooks
//               HookA at x 200.2 and HookB at x 300.9
//     OneHook   under Plate, HookA only
//     Sized     under Plate, already 100 wide, HookA and HookB
//     Loose     under the scene itself (no 2D parent), HookA and HookB
//     Scaled    under the panel Board (at (100, 100), scale 2), hooks
//               FarA at x 300 and FarB at x 500.6.
// The voice "LINE_A.snd" plays a three-second tone; "outside.snd", beside
// (not inside) the game folder, too.

#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>

namespace zk {
class CHierarchy;
}  // namespace zk

namespace hudtest {

// Exact in binary, so that sums of frame times hit whole seconds.
inline constexpr double kTsFrameStep = 0.0625;

class TsGame : private ZarnelTest::GameAudioDevice, public projecttest::MapGame {
public:
    TsGame();
    ~TsGame();

    bool IsAudioOpen() const { return GameAudioDevice::IsOpen(); }
    // Frames of kTsFrameStep.
    void Steps(int count) { Frames(count, kTsFrameStep); }
    // The path of a file of the game folder.
    std::string GameFile(const std::string& name) const { return world.Game() + "/" + name; }
    // The room's map loaded once more into a hierarchy of its own, as the
    // editor opens it when editorMode is set; kept until the game ends.
    std::shared_ptr<zk::CHierarchy> LoadRoomAgain(bool editorMode);

private:
    static void Lay(projecttest::MapGameLayout& layout);

    std::shared_ptr<zk::CHierarchy> m_Again;
};

}  // namespace hudtest
