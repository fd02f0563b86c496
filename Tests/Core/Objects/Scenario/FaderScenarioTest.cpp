// Fader scenarios in maps the real project loads: each registers with the
// project when its map is loaded (the last of one direction and type holds
// the slot, the replacement logged with both paths), faders of other types
// than 0 again on entering their location, faders of pairs nobody picks in
// name only; a fader saved while playing starts again before it registers.

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Tests/Support/Game/MapGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace projecttest {
namespace {

struct SFaderEntry {
    const char* name;
    int direction;
    int type;
    bool playing = false;  // written while playing
};

// Level1 holds the faders; each of their runs logs "<name> plays".
MapGame::Layout FadersIn(std::vector<SFaderEntry> faders) {
    return [faders](MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        FileBuilder map;
        auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
        for (const SFaderEntry& entry : faders) {
            auto fader = map.Add<zk::CFaderScenario>(entry.name, scene);
            fader->m_Direction = entry.direction;
            fader->m_Type = entry.type;
            auto note = map.Add<zk::CLogDebugInfoAction>("OnPlay_Note", fader->GetObjectSelf());
            note->FindProperty("Log text", "")->SetString(std::string(entry.name) + " plays");
            if (entry.playing) fader->FindProperty("Playing", "")->SetBool(true);
        }
        map.Save(layout.folder, "level1.morlmap");
    };
}

// The registry's lines about these faders, in order.
std::vector<std::string> FaderLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.function == "zk::CProject::RegisterFader" || entry.message.find(" plays") != std::string::npos)
            lines.push_back(entry.message);
    return lines;
}

TEST(FaderScenarios, TwoFadersOfOnePairTheOneRegisteredLastHoldsTheSlot) {
    LogCapture log;
    MapGame game(FadersIn({{"First", 1, 3}, {"Second", 1, 3}}));
    ASSERT_TRUE(game.Enter("Level1"));
    auto first = game.In<zk::CFaderScenario>("First");
    auto second = game.In<zk::CFaderScenario>("Second");
    ASSERT_TRUE(first && second);
    const std::string a = first->GetPath();
    const std::string b = second->GetPath();
    // Loaded: each registers; entered: a fader of type 3 registers again.
    const std::vector<std::string> expected = {
        "Scenario was registered: " + a,
        "Registering of fader scenario will overwrite previous data",
        "  previous: " + a,
        "  new:      " + b,
        "Scenario was registered: " + b,
        "Registering of fader scenario will overwrite previous data",
        "  previous: " + b,
        "  new:      " + a,
        "Scenario was registered: " + a,
        "Registering of fader scenario will overwrite previous data",
        "  previous: " + a,
        "  new:      " + b,
        "Scenario was registered: " + b,
    };
    EXPECT_EQ(FaderLines(log), expected);
    EXPECT_TRUE(log.Has('w', "  previous: " + a));
    EXPECT_EQ(game.project->GetFader(zk::CFaderScenario::kFadeOut, zk::CFaderScenario::kAnyMap), second);
    log.Clear();
    game.project->PlayFader(zk::CFaderScenario::kFadeOut, game.Node("Level1"));
    EXPECT_EQ(FaderLines(log), std::vector<std::string>{"Second plays"});
}

TEST(FaderScenarios, AFaderOfTypeZeroRegistersOnlyWhenLoaded) {
    // Two faders per pair, so that each registration shows: the same fader
    // filed again is passed over silently.
    LogCapture log;
    MapGame game(FadersIn({{"Plain", 0, 0}, {"PlainRival", 0, 0}, {"Cut", 0, 1}, {"CutRival", 0, 1}}));
    ASSERT_TRUE(game.Enter("Level1"));
    const struct {
        const char* name;
        size_t registrations;
    } cases[] = {{"Plain", 1}, {"PlainRival", 1}, {"Cut", 2}, {"CutRival", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(log.Count("Scenario was registered: " + game.In<zk::CFaderScenario>(c.name)->GetPath()),
                  c.registrations);
    }
    EXPECT_EQ(game.project->GetFader(0, 0), game.In<zk::CFaderScenario>("PlainRival"));
    EXPECT_EQ(game.project->GetFader(0, 1), game.In<zk::CFaderScenario>("CutRival"));
}

TEST(FaderScenarios, FadersOfPairsNobodyPicksAreRegisteredInNameOnlyAndNeverPlayed) {
    LogCapture log;
    MapGame game(FadersIn({{"Sideways", 2, 0}, {"Unknown", 0, 4}}));
    ASSERT_TRUE(game.Enter("Level1"));
    for (const char* name : {"Sideways", "Unknown"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(log.Count("Scenario was registered: " + game.In<zk::CFaderScenario>(name)->GetPath()), 1u);
    }
    log.Clear();
    for (int direction : {0, 1}) game.project->PlayFader(direction, game.Node("Level1"));
    const std::vector<std::string> lines = FaderLines(log);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sideways plays"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Unknown plays"), 0);
}

TEST(FaderScenarios, AFaderSavedWhilePlayingStartsAgainBeforeItRegisters) {
    LogCapture log;
    MapGame game(FadersIn({{"Resumed", 0, 0, true}}));
    ASSERT_TRUE(game.Enter("Level1"));
    auto resumed = game.In<zk::CFaderScenario>("Resumed");
    ASSERT_TRUE(resumed);
    const std::vector<std::string> lines = FaderLines(log);
    const auto played = std::find(lines.begin(), lines.end(), "Resumed plays");
    const auto registered = std::find(lines.begin(), lines.end(), "Scenario was registered: " + resumed->GetPath());
    ASSERT_NE(played, lines.end());
    ASSERT_NE(registered, lines.end());
    EXPECT_LT(played, registered);
}

}  // namespace
}  // namespace projecttest
