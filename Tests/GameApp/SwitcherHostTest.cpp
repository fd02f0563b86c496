// Hierarchy switchers end to end: SDL events pushed into the real queue of
// the game's offscreen window, its window procedure and desktop input
// source, the engine input and the project read from location files that
// the engine's writer put into a temporary game folder. A left click marks
// the switcher used, fires "OnMove" with "Active" raised; the project's
// frame switches and fires "AfterEnterTarget". The switch sound is played on
// SDL's disk audio driver (this program runs with SDL_AUDIODRIVER=disk) and
// the recording is not silent.

#include "Tests/Core/Objects/Switcher/SwitcherGame.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Input/NewInput.h"
#include "GameApp/Source/DesktopInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace switcherhost {
namespace {

using namespace zk;
using switchertest::ActiveWatch;
using switchertest::SwitcherGame;

// The game on the window's input: messages pumped, then one project frame.
struct WindowGame {
    WindowGame() {
        if (!host.Created() || !game.project) return;
        game.world.input->SetLowLevelInputSource(host.App().GetInputSource());
        Frame();
    }
    ~WindowGame() { game.world.input->SetLowLevelInputSource(nullptr); }
    void Frame() {
        host.Pump();
        game.Frames(1);
    }
    void Click(int x, int y) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        host.Push(motion);
        Frame();
        SDL_Event button{};
        button.type = SDL_MOUSEBUTTONDOWN;
        button.button.button = SDL_BUTTON_LEFT;
        button.button.state = SDL_PRESSED;
        button.button.x = x;
        button.button.y = y;
        host.Push(button);
        button.type = SDL_MOUSEBUTTONUP;
        button.button.state = SDL_RELEASED;
        host.Push(button);
        Frame();
    }

    HostTest::WindowedApplication host;
    SwitcherGame game;
};

TEST(SwitcherHost, ALeftClickThroughTheSDLQueueSwitchesTheLocation) {
    ZarnelTest::TempFolder out("zarnel-switcher-click");
    setenv("SDL_DISKAUDIOFILE", out.Path("click.raw").c_str(), 1);
    WindowGame window;
    ASSERT_TRUE(window.host.Created());
    ASSERT_TRUE(window.game.InLevel1()) << window.game.CurrentNodeName();
    auto switcher = window.game.Switcher("ToLevel2");
    ASSERT_TRUE(switcher);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnMove", "AfterEnterTarget"}));
    ActiveWatch watch(switcher);
    ASSERT_TRUE(watch.Connected());

    window.Click(150, 140);  // inside ToLevel2 (100, 100, 100 x 80)
    for (int i = 0; i < 5 && window.game.CurrentNodeName() == "Level1"; ++i) window.Frame();
    EXPECT_TRUE(switcher->HasBeenUsed());
    EXPECT_EQ(watch.ActiveAtMove(), std::vector<bool>{true}) << "\"Active\" was up when \"OnMove\" fired";
    EXPECT_EQ(window.game.CurrentNodeName(), "Level2");
    EXPECT_FALSE(switcher->GetActiveFlag()) << "the project took the request";
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"ToLevel2.OnMove", "ToLevel2.AfterEnterTarget"}));
}

bool HasSound(const std::vector<char>& bytes) {
    for (char byte : bytes)
        if (byte != 0) return true;
    return false;
}

TEST(SwitcherHost, TheSwitchSoundIsHeardInTheDiskDriversRecording) {
    ZarnelTest::TempFolder out("zarnel-switcher-sound");
    const std::string recording = out.Path("switch.raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        WindowGame window;
        ASSERT_TRUE(window.host.Created());
        ASSERT_TRUE(window.game.IsAudioOpen());
        ASSERT_TRUE(window.game.InLevel1());
        window.Click(150, 340);  // inside Sounding (100, 300, 100 x 80)
        std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
        ASSERT_TRUE(sounds);
        std::shared_ptr<CSoundInstance> played = sounds->FindSound("switch.snd");
        ASSERT_TRUE(played) << "the click played the switch sound";
        // The device plays the 0.3 s sound on its own thread; the frames go
        // on meanwhile.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
        while (std::chrono::steady_clock::now() < until) {
            window.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::ifstream in(recording, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << recording;
    EXPECT_TRUE(HasSound(bytes)) << "the recording holds more than silence";
}

TEST(SwitcherHost, AClickBesideEverySwitcherSwitchesNothingAndTheRecordingStaysSilent) {
    ZarnelTest::TempFolder out("zarnel-switcher-miss");
    const std::string recording = out.Path("miss.raw");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    {
        WindowGame window;
        ASSERT_TRUE(window.game.InLevel1());
        window.Click(950, 700);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            window.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(window.game.CurrentNodeName(), "Level1");
        for (const char* name : {"ToLevel2", "Sounding", "Zoomer", "Context"})
            EXPECT_FALSE(window.game.Switcher(name)->HasBeenUsed()) << name;
    }
    std::ifstream in(recording, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << "the driver recorded the run";
    EXPECT_FALSE(HasSound(bytes)) << "nothing played: silence";
}

}  // namespace
}  // namespace switcherhost
