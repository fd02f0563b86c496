#pragma once
// The zoom world played with sound: the zoom contents' mechanics sounds
// ("Zoom_in", "Zoom_out", "Pop-Up_in_Generic", "Pop-Up_out_Generic") as
// sound scripts of a short tone heard over SDL's dummy driver, and the
// pop-up "Note" (200 x 150, template "Popup", hidden) in Level1Scene. The
// game can be saved, closed and opened again from its save.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/PlayedSounds.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CZoomContent;
}  // namespace zk

namespace zcontenttest {

// The options, with the sounds and the pop-up added before the test's own
// additions run.
zoomtest::ZoomWorldOptions ZContentOptions(zoomtest::ZoomWorldOptions options = {});

// The object of that name in the level map being written.
zk::HierarchyObjectPtr Written(zoomtest::ZoomWorldMap& map, const std::string& name);

// The audio device, made before and gone after the game that plays on it.
struct ZContentAudio {
    ZarnelTest::GameAudioDevice device;
};

class ZContentGame : private ZContentAudio, public zoomtest::ZoomWorld {
public:
    explicit ZContentGame(const zoomtest::ZoomWorldOptions& options = {});
    // Shows the content and lets its show scenario end.
    void OpenAndSettle(const std::string& content, const std::string& source = "DeskSpot");
    // Hides the content and lets its hide scenario end.
    void CloseAndSettle(const std::string& content);

    bool audio = false;
    ZarnelTest::PlayedSounds played;
};

}  // namespace zcontenttest
