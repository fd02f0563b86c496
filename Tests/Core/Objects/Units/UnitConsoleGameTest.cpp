// The in-game console hook in a real game on real map files: the default
// console answers false and empty text to everything; a console installed
// in its place is updated first in every frame with the real elapsed time,
// is handed the start-up map and the map of every switch, holds the cheat
// key while it is active, has its pending command run as a console line
// against the project and is offered the keys and characters the project
// gets.

#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Tests/Core/Objects/Units/RecordingConsole.h"
#include "Tests/Support/Core/KeyQueueSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace unitstest {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;
using Calls = std::vector<std::string>;

constexpr int kF6Key = 87;
constexpr int kEnterKey = 19;
constexpr int kAltModifier = 1;

// The platform's input source as the engine sees it: keys go into the queue
// the input object hands it.
using CConsoleKeySource = ZarnelTest::KeyQueueSource;

// A desktop host whose window can be switched between its two modes.
class CConsoleModeHost : public zk::IHost {
public:
    void GetSupportedWindowModes(std::vector<int>& out) override { out = {0, 1}; }
    bool SetWindowMode(int wanted) override {
        mode = wanted;
        return true;
    }
    int GetWindowMode() override { return mode; }
    int mode = 0;
};

// Two locations of the content, each on a map with a frame probe. "Tester"
// is the cheat profile.
void LayOutConsoleLevels(MapGameLayout& layout) {
    layout.file.project->m_CheatProfileName = "Tester";
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    for (const char* level : {"level1", "level2"}) {
        FileBuilder map;
        auto scene = map.Add<zk::CNonWideScene2D>("Scene");
        map.Add<projecttest::CFrameProbe>("Probe", scene);
        map.Save(layout.folder, std::string(level) + ".morlmap");
    }
}

void UseProfile(const std::string& name) {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
    if (!profile) profile = manager->CreateNewProfile(name, false);
    manager->SetActiveProfile(profile);
}

// The console is installed before the game starts, so it sees the start-up.
struct SConsoleGame {
    CInstalledConsole installed;
    MapGame game{LayOutConsoleLevels};
    CRecordingConsole& Console() { return *installed.console; }
};

TEST(UnitConsoleDefault, AnswersFalseAndEmptyTextToEveryQuery) {
    MapGame game(LayOutConsoleLevels);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::IInGameConsole> console = zk::GetInGameConsole();
    ASSERT_TRUE(console);
    EXPECT_TRUE(dynamic_cast<zk::CInGameConsoleDefaultImpl*>(console.get()));
    EXPECT_FALSE(console->IsAvailable());
    EXPECT_FALSE(console->IsActive());
    EXPECT_EQ(console->GetLastText(), "");
    EXPECT_EQ(&console->GetLastText(), &console->GetLastText()) << "one text for every call";
    EXPECT_EQ(console->TakeCommand(false), "");
    EXPECT_EQ(console->TakeCommand(true), "");
    EXPECT_FALSE(console->OfferCharacter('a'));
    EXPECT_FALSE(console->OfferKey(kEnterKey, kAltModifier));
    // The map handed over is not kept.
    std::shared_ptr<zk::IHierarchy> map = game.project->GetCurrentHierarchy();
    ASSERT_TRUE(map);
    const long holders = map.use_count();
    console->SetHierarchy(map);
    EXPECT_EQ(map.use_count(), holders);
    console->Update(0.05f);
    console->Shutdown();
    EXPECT_EQ(zk::GetInGameConsole(), console) << "the default stays the console";
}

TEST(UnitConsoleDefault, ComesBackWhenTheInstalledConsoleGoes) {
    std::shared_ptr<zk::IInGameConsole> standard = zk::GetInGameConsole();
    auto own = std::make_shared<CRecordingConsole>();
    zk::SetInGameConsole(own);
    EXPECT_EQ(zk::GetInGameConsole(), own);
    own.reset();
    EXPECT_EQ(zk::GetInGameConsole(), standard) << "only a weak reference is kept";
    own = std::make_shared<CRecordingConsole>();
    zk::SetInGameConsole(own);
    zk::SetInGameConsole(nullptr);
    EXPECT_EQ(zk::GetInGameConsole(), standard);
}

TEST(UnitConsoleGame, TheStartUpMapAndEverySwitchedMapAreHandedOver) {
    SConsoleGame play;
    ASSERT_TRUE(play.game.project);
    CRecordingConsole& console = play.Console();
    ASSERT_EQ(console.hierarchies.size(), 1u) << "the start-up map";
    EXPECT_EQ(console.hierarchies[0], play.game.project->GetCurrentHierarchy());
    EXPECT_EQ(play.game.CurrentNodeName(), "MainMenu");
    for (const char* node : {"Level1", "Level2", "Level1"}) {
        SCOPED_TRACE(node);
        const size_t before = console.hierarchies.size();
        ASSERT_TRUE(play.game.Enter(node));
        ASSERT_EQ(console.hierarchies.size(), before + 1) << "one hand-over per switch";
        EXPECT_EQ(console.hierarchies.back(), play.game.project->GetCurrentHierarchy());
    }
    EXPECT_EQ(console.Count("Shutdown"), 0u);
}

TEST(UnitConsoleGame, EveryFrameUpdatesTheConsoleFirstWithTheRealElapsedTime) {
    SConsoleGame play;
    ASSERT_TRUE(play.game.Enter("Level1"));
    auto probe = play.game.In<projecttest::CFrameProbe>("Probe");
    ASSERT_TRUE(probe);
    CRecordingConsole& console = play.Console();
    play.game.project->SetGameSpeed(2.0f);
    // What the map's probe had seen when the console was updated.
    std::vector<int> probeUpdatesSeen;
    const int start = probe->updates;
    const double startTime = probe->time;
    console.onUpdate = [&] { probeUpdatesSeen.push_back(probe->updates - start); };
    console.calls.clear();
    console.updates.clear();
    play.game.Frames(3, 0.05);
    console.onUpdate = nullptr;
    EXPECT_EQ(console.updates, (std::vector<float>{0.05f, 0.05f, 0.05f})) << "not scaled by the game speed";
    EXPECT_EQ(probeUpdatesSeen, (std::vector<int>{0, 1, 2})) << "before the map's update in each frame";
    EXPECT_EQ(probe->updates - start, 3);
    EXPECT_NEAR(probe->time - startTime, 0.3, 1e-6) << "the map runs at the game speed";
    EXPECT_EQ(console.calls, (Calls{"Update", "TakeCommand clear", "IsActive", "Update", "TakeCommand clear",
                                    "IsActive", "Update", "TakeCommand clear", "IsActive"}));
    play.game.project->SetGameSpeed(1.0f);
}

TEST(UnitConsoleGame, AnActiveConsoleHoldsTheCheatKey) {
    SConsoleGame play;
    ASSERT_TRUE(play.game.Enter("Level1"));
    auto source = std::make_shared<CConsoleKeySource>();
    play.game.world.input->SetLowLevelInputSource(source);
    ASSERT_TRUE(source->queue);
    UseProfile("Tester");
    ASSERT_TRUE(zk::CProfileManager::AreCheatsEnabled());
    const auto pressF6 = [&] {
        source->queue->KeyDown(kF6Key, 0);
        play.game.Frames(1);
        source->queue->KeyUp(kF6Key, 0);
        play.game.Frames(1);
    };
    CRecordingConsole& console = play.Console();
    console.active = true;
    pressF6();
    EXPECT_FALSE(play.game.project->GetPerformanceChart()) << "the console holds the keyboard";
    console.active = false;
    pressF6();
    EXPECT_TRUE(play.game.project->GetPerformanceChart());
    pressF6();
    EXPECT_FALSE(play.game.project->GetPerformanceChart());
    UseProfile("Alice");
    play.game.world.input->SetLowLevelInputSource(nullptr);
}

TEST(UnitConsoleGame, APendingCommandRunsAgainstTheProjectOnce) {
    SConsoleGame play;
    ASSERT_TRUE(play.game.Enter("Level1"));
    CRecordingConsole& console = play.Console();
    console.calls.clear();
    console.command = "help";
    zk::TestSupport::LogCapture log;
    play.game.Frames(2);
    EXPECT_TRUE(console.command.empty()) << "taken and cleared";
    EXPECT_EQ(log.Count("Zarnel CE v1.8.5 in-game console help"), 1u) << "the console line ran once";
    EXPECT_EQ(console.Count("TakeCommand"), 2u) << "asked in every frame";
}

TEST(UnitConsoleGame, KeysAndCharactersAreOfferedAndATakenKeyGoesNoFurther) {
    SConsoleGame play;
    ASSERT_TRUE(play.game.Enter("Level1"));
    zk::IHost* previous = zk::GetHost();
    CConsoleModeHost host;
    zk::SetHost(&host);
    CRecordingConsole& console = play.Console();
    console.calls.clear();

    play.game.project->OnTextInput('q', false);
    play.game.project->OnKeyDown(kEnterKey, kAltModifier, false);
    EXPECT_EQ(console.calls, (Calls{"OfferCharacter 113", "OfferKey 19 1"}));
    EXPECT_EQ(host.mode, 1) << "a key the console leaves: Alt+Enter switches to full screen";

    console.takesInput = true;
    play.game.project->OnKeyDown(kEnterKey, kAltModifier, false);
    EXPECT_EQ(host.mode, 1) << "a key the console takes goes no further";
    EXPECT_EQ(console.Count("OfferKey"), 2u);
    zk::SetHost(previous);
}

}  // namespace
}  // namespace unitstest
