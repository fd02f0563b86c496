#pragma once
// The diary played over real map files through the real project, with the
// dummy audio driver and the engine's event reporter over a recording
// tracking service. level1.morlmap, in "Level1Scene" (0, 0)-(1024, 768):
//   "Diary"      the diary panel at (200, 0), 824 x 600, with the tabs
//                "TabA" (pages "PageA1", "PageA2") and "TabB" (page
//                "PageB1"), 824 x 500 at its top, each tab's "Content
//                changed scenario" being "<tab>News"; the diary's buttons
//                are "Button" and "Secondary"; its "OnContentRead" note logs
//                "Diary OnContentRead"; the call action "CloseByMethod"
//                calls its "CloseDiary";
//   "Button"     at (20, 20), 100 x 60, and "Secondary" at (20, 120): diary
//                buttons whose open scenario ("<button>Open", 0.3 s) shows
//                the diary and fades it in, whose close scenario
//                ("<button>Close", 0.2 s) fades it out and hides it, and
//                whose highlight and new-content scenarios ("<button>GlowOn",
//                "<button>GlowOff", "<button>NewOn", "<button>NewOff",
//                0.15 s each) run on the button's own marker widgets; the
//                notes "OnDiaryShow_Note" and "OnDiaryHide_Note" log
//                "<button> OnDiaryShow" and "<button> OnDiaryHide";
//   "Inventory"  the inventory bar (800 x 100 at the bottom) and the item
//                "Key" (at (140, 300), 40 x 40).
// The project's mechanics sounds "Diary open", "Diary close" and
// "Button_Click" play the sound files "diary_open.snd", "diary_close.snd"
// and "click.snd".

#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/ReporterScope.h"
#include "Tests/Support/Game/TrackingRecorder.h"

#include "Core/Source/EventReporter/EventReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CDiary;
class CDiaryButton;
class CInventory;
class CWidget;
}  // namespace zk

namespace diarypaneltest {

// The audio device and the reporter, made before and gone after the game.
struct DiaryPanelServices {
    ZarnelTest::GameAudioDevice device;
    projecttest::ReporterScope<zk::CEventReporter> reporter;
    std::shared_ptr<projecttest::CTrackingPack> pack = std::make_shared<projecttest::CTrackingPack>();
    projecttest::PackInstalled installed{pack};
};

class DiaryPanelGame : private DiaryPanelServices, public projecttest::MapGame {
public:
    DiaryPanelGame();

    std::shared_ptr<zk::CDiary> Diary() const;
    std::shared_ptr<zk::CDiaryButton> Button(const std::string& name = "Button") const;
    std::shared_ptr<zk::CInventory> Bar() const;
    // The middle of the widget in the window.
    zk::vec2 MiddleOf(const std::string& widget) const;
    // The point of the widget (from its corner) in the window.
    zk::vec2 PointIn(const std::string& widget, const zk::vec2& local) const;
    // A click through the input queue on the middle of the widget.
    void ClickOn(const std::string& widget, int button = 0) { Click(MiddleOf(widget), button); }
    // Frames of the step, noting each scenario of the names when it starts
    // playing; the names in the order they started.
    std::vector<std::string> Started(int frames, const std::vector<std::string>& scenarios, double step = 0.05);
    // The event fragments the tracking service received.
    std::vector<std::string> Fragments() const { return pack->tracker->Fragments(); }
    projecttest::CTrackingRecorder& Tracker() const { return *pack->tracker; }

    bool audio = false;
    ZarnelTest::PlayedSounds played;
};

// "Level1" entered before each test, with the diary, both buttons and the
// bar found.
class DiaryPanelLevel : public ::testing::Test {
protected:
    void SetUp() override;

    DiaryPanelGame game;
    std::shared_ptr<zk::CDiary> diary;
    std::shared_ptr<zk::CDiaryButton> button;
    std::shared_ptr<zk::CDiaryButton> secondary;
    std::shared_ptr<zk::CInventory> bar;
};

}  // namespace diarypaneltest
