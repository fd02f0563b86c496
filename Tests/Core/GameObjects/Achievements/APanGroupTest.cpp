// The achievement group panel in a real game: the count of unlocked
// achievements out of those that count (a hidden one only once completed,
// a link to an achievement that is gone not at all), its caption, bar,
// looks and pictures; the completions it celebrates once, stored in the
// achievements themselves.

#include "Tests/Core/GameObjects/Achievements/APanWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementGroupPanel.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace apantest {
namespace {

using zk::CAchievementGroupPanel;
using Lines = std::vector<std::string>;

// One group panel with its own caption, bar, looks and three pictures
// (levels 0 to 2), all named after the panel.
void AddGroup(APanGame& game, const std::string& name, const std::vector<zk::MORL_GUID>& achievements,
              bool progressive = false) {
    auto panel = game.AddPanel<CAchievementGroupPanel>(name);
    ASSERT_TRUE(panel);
    APanGame::Links(*panel, "Achievements", achievements);
    APanGame::Link(*panel, "Locked Content", *game.AddWidget(name + "Locked"));
    APanGame::Link(*panel, "Unlocked Content", *game.AddWidget(name + "Unlocked"));
    APanGame::Link(*panel, "Progress Bar", *game.AddBar(name + "Bar"));
    APanGame::Link(*panel, "Progress Label", *game.AddLabel(name + "Caption"));
    std::vector<zk::MORL_GUID> pictures;
    for (int level = 0; level < 3; ++level)
        pictures.push_back(*game.AddWidget(name + "Level" + std::to_string(level))->GetGuid());
    APanGame::Links(*panel, "Progress Visualizations", pictures);
    APanGame::Set(*panel, "Progressive Visualization", progressive ? "1" : "0");
}

struct SGroupLook {
    std::string caption;
    float fraction;
    bool unlocked;
    std::vector<bool> levels;  // pictures 0 to 2 shown
};

SGroupLook LookOf(APanGame& game, const std::string& name) {
    SGroupLook look;
    auto caption = game.In<zk::CLabel>(name + "Caption");
    auto bar = game.In<zk::CProgressBar>(name + "Bar");
    auto locked = game.In<zk::CWidget>(name + "Locked");
    auto unlocked = game.In<zk::CWidget>(name + "Unlocked");
    EXPECT_TRUE(caption && bar && locked && unlocked) << name;
    if (!caption || !bar || !locked || !unlocked) return look;
    look.caption = caption->GetCaption();
    look.fraction = bar->GetValue();
    EXPECT_NE(locked->IsVisibleLocal(), unlocked->IsVisibleLocal()) << name << ": one look at a time";
    look.unlocked = unlocked->IsVisibleLocal();
    for (int level = 0; level < 3; ++level)
        look.levels.push_back(game.In<zk::CWidget>(name + "Level" + std::to_string(level))->IsVisibleLocal());
    return look;
}

TEST(APanGroup, CountsWhatIsUnlockedOfWhatCounts) {
    APanGame game;
    const zk::MORL_GUID done = *game.AddAchievement("Done", 1.0f)->GetGuid();
    const zk::MORL_GUID secret = *game.AddAchievement("Secret", 0.5f, true)->GetGuid();
    const zk::MORL_GUID found = *game.AddAchievement("Found", 1.0f, true)->GetGuid();
    const zk::MORL_GUID open = *game.AddAchievement("Open", 0.9f)->GetGuid();
    const zk::MORL_GUID gone = APanNowhere();
    AddGroup(game, "Four", {done, secret, found, gone});
    AddGroup(game, "Half", {done, open});
    AddGroup(game, "HalfProgressive", {open, found, secret}, true);
    AddGroup(game, "Nothing", {gone, secret});
    AddGroup(game, "Empty", {});
    ASSERT_TRUE(game.Open());

    const std::map<std::string, SGroupLook> expected = {
        // One link is gone and the hidden, unfinished one does not count.
        {"Four", {"2/2", 1.0f, true, {false, false, true}}},
        {"Half", {"1/2", 0.5f, false, {false, true, false}}},
        {"HalfProgressive", {"1/2", 0.5f, false, {true, true, false}}},
        {"Nothing", {"0/0", 0.0f, false, {true, false, false}}},
        {"Empty", {"0/0", 0.0f, false, {true, false, false}}},
    };
    for (const auto& [name, want] : expected) {
        SCOPED_TRACE(name);
        const SGroupLook look = LookOf(game, name);
        EXPECT_EQ(look.caption, want.caption);
        EXPECT_FLOAT_EQ(look.fraction, want.fraction);
        EXPECT_EQ(look.unlocked, want.unlocked);
        EXPECT_EQ(look.levels, want.levels);
    }
    EXPECT_EQ(game.PanelErrors(), Lines{});
}

TEST(APanGroup, EachCompletionIsCelebratedOnceAndKeptInTheAchievement) {
    APanGame game;
    const zk::MORL_GUID done = *game.AddAchievement("Done", 1.0f)->GetGuid();
    const zk::MORL_GUID secret = *game.AddAchievement("Secret", 0.5f, true)->GetGuid();
    const zk::MORL_GUID open = *game.AddAchievement("Open", 0.9f)->GetGuid();
    AddGroup(game, "Group", {done, secret, open, APanNowhere()});
    ASSERT_TRUE(game.Open());
    // Entering celebrated the completed one: its action ran once (the
    // trigger was not yet heard).
    EXPECT_EQ(game.Heard(), (Lines{"action Group"}));
    EXPECT_EQ(game.Stored("Done", "Group"), 1);
    EXPECT_EQ(game.Stored("Open", "Group"), -1) << "not completed: nothing to store";
    EXPECT_EQ(game.Stored("Secret", "Group"), -1) << "hidden and unfinished: not counted";

    auto panel = game.In<CAchievementGroupPanel>("Group");
    ASSERT_TRUE(panel);
    game.ClearHeard();
    panel->CheckProgressChange();
    EXPECT_TRUE(game.Heard().empty()) << "nothing new";

    // Two completions at once are one event: the trigger, then the actions.
    game.In<zk::CEventAchievement>("Secret")->SetProgress(1.0f, false);
    game.In<zk::CEventAchievement>("Open")->SetProgress(1.0f, false);
    panel->CheckProgressChange();
    EXPECT_EQ(game.Heard(), (Lines{"Group.OnProgressChanged", "action Group"}));
    EXPECT_EQ(game.Stored("Secret", "Group"), 1);
    EXPECT_EQ(game.Stored("Open", "Group"), 1);
    panel->GenerateList();
    EXPECT_EQ(LookOf(game, "Group").caption, "3/3");

    // The stored values come back with the saved achievements: entering the
    // loaded game celebrates nothing again.
    game.ClearHeard();
    ASSERT_TRUE(game.SaveAndReopen());
    EXPECT_TRUE(game.Heard().empty());
    game.Frames(3);
    ASSERT_TRUE(game.Visit("Pond"));
    ASSERT_TRUE(game.Visit("Garden"));
    EXPECT_TRUE(game.Heard().empty());
    EXPECT_EQ(game.Stored("Secret", "Group"), 1);
    EXPECT_EQ(LookOf(game, "Group").caption, "3/3");
    EXPECT_TRUE(LookOf(game, "Group").unlocked);
}

}  // namespace
}  // namespace apantest
