// The achievement item panel in a real game: progress in whole steps of
// "Progress Max Value" (half steps round up), its caption, bar, looks,
// staged pictures and posted icon; the steps it celebrates once, stored in
// the achievement and kept through a save; a hidden achievement's panel
// that hides itself until the achievement is completed; the refresh on the
// two drawn frames after a change of visibility.

#include "Tests/Core/GameObjects/Achievements/APanWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementItemPanel.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace apantest {
namespace {

using zk::CAchievementItemPanel;
using Lines = std::vector<std::string>;

struct SItemSetUp {
    std::optional<zk::MORL_GUID> achievement;  // none: "Achievement" stays empty
    int maximum = 10;
    bool progressive = false;
    int pictures = 5;
    zk::HierarchyObjectPtr parent;
};

// One item panel with its own caption, bar, looks, posted icon ("<name>
// Badge") and pictures ("<name>Level<i>"), all named after the panel.
std::shared_ptr<CAchievementItemPanel> AddItem(APanGame& game, const std::string& name, const SItemSetUp& setUp) {
    auto panel = game.AddPanel<CAchievementItemPanel>(name, setUp.parent);
    EXPECT_TRUE(panel) << name;
    if (!panel) return panel;
    if (setUp.achievement) APanGame::Set(*panel, "Achievement", zk::MORL_GUID::ToString(*setUp.achievement));
    APanGame::Link(*panel, "Locked Content", *game.AddWidget(name + "Locked"));
    APanGame::Link(*panel, "Unlocked Content", *game.AddWidget(name + "Unlocked"));
    APanGame::Link(*panel, "Progress Bar", *game.AddBar(name + "Bar"));
    APanGame::Link(*panel, "Progress Label", *game.AddLabel(name + "Caption"));
    APanGame::Link(*panel, "Was Posted Icon", *game.AddWidget(name + "Badge"));
    APanGame::Set(*panel, "Progress Max Value", std::to_string(setUp.maximum));
    std::vector<zk::MORL_GUID> pictures;
    for (int level = 0; level < setUp.pictures; ++level)
        pictures.push_back(*game.AddWidget(name + "Level" + std::to_string(level))->GetGuid());
    APanGame::Links(*panel, "Progress Visualizations", pictures);
    APanGame::Set(*panel, "Progressive Visualization", setUp.progressive ? "1" : "0");
    return panel;
}

zk::MORL_GUID Achievement(APanGame& game, const std::string& name, float progress, bool hidden = false) {
    return *game.AddAchievement(name, progress, hidden)->GetGuid();
}

// The item panel with its parts over a new achievement "Goal" at that
// progress.
void AddGoalItem(APanGame& game, const std::string& name, float progress, int maximum) {
    SItemSetUp setUp;
    setUp.achievement = Achievement(game, "Goal", progress);
    setUp.maximum = maximum;
    AddItem(game, name, setUp);
}

std::string CaptionOf(APanGame& game, const std::string& name) {
    auto caption = game.In<zk::CLabel>(name + "Caption");
    return caption ? caption->GetCaption() : "(no caption)";
}

bool Shown(APanGame& game, const std::string& name) {
    auto widget = game.In<zk::CWidget>(name);
    EXPECT_TRUE(widget) << name;
    return widget && widget->IsVisibleLocal();
}

std::vector<bool> PicturesOf(APanGame& game, const std::string& name, int count = 5) {
    std::vector<bool> shown;
    for (int level = 0; level < count; ++level) shown.push_back(Shown(game, name + "Level" + std::to_string(level)));
    return shown;
}

TEST(APanItem, ShowsTheProgressInWholeStepsOfTheMaximum) {
    APanGame game;
    struct SCase {
        const char* name;
        float progress;
        int maximum;
        bool progressive;
        const char* caption;
        bool unlocked;
        std::vector<bool> pictures;
    };
    const SCase cases[] = {
        // 2.5 steps round up to 3.
        {"Quarter", 0.25f, 10, true, "3/10", false, {true, true, true, true, false}},
        {"QuarterOnly", 0.25f, 10, false, "3/10", false, {false, false, false, true, false}},
        {"JustUnder", 0.24f, 10, false, "2/10", false, {false, false, true, false, false}},
        // Without a maximum there are no steps: level 0.
        {"NoMaximum", 0.25f, 0, true, "0/0", false, {true, false, false, false, false}},
        {"Finished", 1.0f, 4, false, "4/4", true, {false, false, false, false, true}},
        {"Untouched", 0.0f, 3, true, "0/3", false, {true, false, false, false, false}},
    };
    for (const SCase& item : cases) {
        SItemSetUp setUp;
        setUp.achievement = Achievement(game, std::string(item.name) + "Goal", item.progress);
        setUp.maximum = item.maximum;
        setUp.progressive = item.progressive;
        AddItem(game, item.name, setUp);
    }
    ASSERT_TRUE(game.Open());
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.name);
        const std::string name = item.name;
        EXPECT_TRUE(Shown(game, name));
        EXPECT_EQ(CaptionOf(game, name), item.caption);
        auto bar = game.In<zk::CProgressBar>(name + "Bar");
        ASSERT_TRUE(bar);
        EXPECT_FLOAT_EQ(bar->GetValue(), item.progress) << "the bar takes the fraction itself";
        EXPECT_EQ(Shown(game, name + "Unlocked"), item.unlocked);
        EXPECT_EQ(Shown(game, name + "Locked"), !item.unlocked);
        EXPECT_EQ(PicturesOf(game, name), item.pictures);
    }
    EXPECT_EQ(game.PanelErrors(), Lines{});
}

TEST(APanItem, APictureListedTwiceIsShownWhenAnyOfItsPlacesIsReached) {
    APanGame game;
    // Levels 1 and 3 of four entries, the same picture at places 1 and 3.
    for (const auto& [name, progress] : {std::pair{"AtOne", 0.1f}, std::pair{"AtThree", 0.3f}}) {
        auto panel = game.AddPanel<CAchievementItemPanel>(name);
        ASSERT_TRUE(panel);
        APanGame::Set(*panel, "Achievement",
                      zk::MORL_GUID::ToString(Achievement(game, std::string(name) + "Goal", progress)));
        APanGame::Set(*panel, "Progress Max Value", "10");
        const zk::MORL_GUID twice = *game.AddWidget(std::string(name) + "Twice")->GetGuid();
        const zk::MORL_GUID first = *game.AddWidget(std::string(name) + "First")->GetGuid();
        const zk::MORL_GUID third = *game.AddWidget(std::string(name) + "Third")->GetGuid();
        APanGame::Links(*panel, "Progress Visualizations", {first, twice, third, twice, APanNowhere()});
    }
    ASSERT_TRUE(game.Open());
    for (const char* name : {"AtOne", "AtThree"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Shown(game, std::string(name) + "Twice"));
        EXPECT_FALSE(Shown(game, std::string(name) + "First"));
        EXPECT_FALSE(Shown(game, std::string(name) + "Third"));
    }
}

TEST(APanItem, NewStepsRaiseTheEventOnceAlsoAcrossASave) {
    APanGame game;
    AddGoalItem(game, "Steps", 0.0f, 10);
    ASSERT_TRUE(game.Open());
    EXPECT_TRUE(game.Heard().empty()) << "no step yet";
    auto panel = game.In<CAchievementItemPanel>("Steps");
    auto goal = game.In<zk::CEventAchievement>("Goal");
    ASSERT_TRUE(panel && goal);

    goal->SetProgress(0.25f, false);
    panel->CheckProgressChange();
    EXPECT_EQ(game.Heard(), (Lines{"Steps.OnProgressChanged", "action Steps"})) << "the trigger, then the actions";
    EXPECT_EQ(game.Stored("Goal", "Steps"), 3);
    game.ClearHeard();
    panel->CheckProgressChange();
    panel->GenerateList();
    game.Frames(3);
    EXPECT_TRUE(game.Heard().empty()) << "three steps were celebrated already";
    EXPECT_EQ(CaptionOf(game, "Steps"), "3/10");

    // The stored steps are part of the saved achievement.
    ASSERT_TRUE(game.SaveAndReopen());
    EXPECT_TRUE(game.Heard().empty()) << "loading and entering raise nothing";
    ASSERT_TRUE(game.Visit("Pond"));
    ASSERT_TRUE(game.Visit("Garden"));
    EXPECT_TRUE(game.Heard().empty());
    EXPECT_EQ(game.Stored("Goal", "Steps"), 3);
    EXPECT_EQ(CaptionOf(game, "Steps"), "3/10");

    // More progress is celebrated again, once.
    game.In<zk::CEventAchievement>("Goal")->SetProgress(0.5f, false);
    game.In<CAchievementItemPanel>("Steps")->CheckProgressChange();
    game.In<CAchievementItemPanel>("Steps")->CheckProgressChange();
    EXPECT_EQ(game.Heard(), (Lines{"Steps.OnProgressChanged", "action Steps"}));
    EXPECT_EQ(game.Stored("Goal", "Steps"), 5);
    // A forced step back changes nothing stored and raises nothing.
    game.ClearHeard();
    game.In<zk::CEventAchievement>("Goal")->SetProgress(0.1f, true);
    game.In<CAchievementItemPanel>("Steps")->CheckProgressChange();
    EXPECT_TRUE(game.Heard().empty());
    EXPECT_EQ(game.Stored("Goal", "Steps"), 5);
}

TEST(APanItem, WithoutAMaximumTheEventComesOnceFromHalfWay) {
    APanGame game;
    AddGoalItem(game, "Once", 0.0f, 0);
    ASSERT_TRUE(game.Open());
    auto panel = game.In<CAchievementItemPanel>("Once");
    auto goal = game.In<zk::CEventAchievement>("Goal");
    ASSERT_TRUE(panel && goal);
    struct SStep {
        float progress;
        Lines heard;
        int stored;
    };
    const SStep steps[] = {
        {0.49f, {}, -1},
        {0.5f, {"Once.OnProgressChanged", "action Once"}, 1},
        {1.0f, {}, 1},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.progress);
        game.ClearHeard();
        goal->SetProgress(step.progress, false);
        panel->CheckProgressChange();
        EXPECT_EQ(game.Heard(), step.heard);
        EXPECT_EQ(game.Stored("Goal", "Once"), step.stored);
        panel->GenerateList();
        EXPECT_EQ(CaptionOf(game, "Once"), "0/0") << "the caption keeps the field as it is";
        EXPECT_TRUE(PicturesOf(game, "Once")[0]);
    }
}

TEST(APanItem, AHiddenAchievementsPanelHidesItselfUntilTheAchievementIsCompleted) {
    APanGame game;
    auto shelf = game.AddWidget("Shelf");
    auto closed = game.AddWidget("ClosedShelf");
    closed->SetVisible(false);
    SItemSetUp onShelf;
    onShelf.achievement = Achievement(game, "Secret", 0.5f, true);
    onShelf.parent = shelf->GetObjectSelf();
    AddItem(game, "SecretItem", onShelf);
    SItemSetUp inClosed;
    inClosed.achievement = Achievement(game, "Riddle", 0.5f, true);
    inClosed.parent = closed->GetObjectSelf();
    AddItem(game, "RiddleItem", inClosed);
    ASSERT_TRUE(game.Open());
    EXPECT_FALSE(Shown(game, "SecretItem"));
    EXPECT_EQ(CaptionOf(game, "SecretItem"), "--") << "nothing else is touched";
    // Its steps are celebrated all the same.
    EXPECT_EQ(game.Heard(), (Lines{"action SecretItem"}));
    EXPECT_EQ(game.Stored("Secret", "SecretItem"), 5);
    game.ClearHeard();

    game.In<zk::CEventAchievement>("Secret")->SetProgress(1.0f, false);
    game.In<zk::CEventAchievement>("Riddle")->SetProgress(1.0f, false);
    ASSERT_TRUE(game.Visit("Pond"));
    ASSERT_TRUE(game.Visit("Garden"));
    // The next enter brings back the panel whose parent is visible.
    EXPECT_TRUE(Shown(game, "SecretItem"));
    EXPECT_EQ(CaptionOf(game, "SecretItem"), "10/10");
    EXPECT_TRUE(Shown(game, "SecretItemUnlocked"));
    EXPECT_EQ(game.Heard(), (Lines{"SecretItem.OnProgressChanged", "action SecretItem"}));
    // Under a hidden parent it is not refreshed until the parent is shown.
    EXPECT_FALSE(game.In<zk::CWidget>("RiddleItem")->IsVisible());
    EXPECT_EQ(CaptionOf(game, "RiddleItem"), "--");
    game.ClearHeard();
    game.In<zk::CWidget>("ClosedShelf")->Show();
    EXPECT_TRUE(Shown(game, "RiddleItem"));
    EXPECT_EQ(CaptionOf(game, "RiddleItem"), "10/10");
    EXPECT_EQ(game.Heard(), (Lines{"RiddleItem.OnProgressChanged", "action RiddleItem"}));
}

TEST(APanItem, RefreshesOnEnteringAndTheNextTwoDrawnFrames) {
    APanGame game;
    AddGoalItem(game, "Live", 0.1f, 100);
    ASSERT_TRUE(game.Open());
    game.Frames(3);
    auto panel = game.In<CAchievementItemPanel>("Live");
    auto goal = game.In<zk::CEventAchievement>("Goal");
    ASSERT_TRUE(panel && goal);
    EXPECT_EQ(panel->GetRefreshCountdown(), 0);
    EXPECT_EQ(CaptionOf(game, "Live"), "10/100");

    goal->SetProgress(0.2f, false);
    game.Frames(1);
    EXPECT_EQ(CaptionOf(game, "Live"), "10/100") << "no refresh is due";

    // Shown again: a refresh now and on the next two drawn frames.
    panel->SetVisible(false);
    panel->SetVisible(true);
    EXPECT_EQ(panel->GetRefreshCountdown(), CAchievementItemPanel::kRefreshFrames);
    EXPECT_EQ(CaptionOf(game, "Live"), "20/100");
    const std::pair<float, const char*> frames[] = {{0.3f, "30/100"}, {0.4f, "40/100"}, {0.5f, "40/100"}};
    for (const auto& [progress, caption] : frames) {
        goal->SetProgress(progress, false);
        game.Frames(1);
        EXPECT_EQ(CaptionOf(game, "Live"), caption) << progress;
    }
    EXPECT_EQ(panel->GetRefreshCountdown(), 0);
    EXPECT_EQ(game.Stored("Goal", "Live"), 40) << "each refresh also celebrated its steps";
}

TEST(APanItem, ThePostedIconFollowsThePostsThePanelStores) {
    APanGame game;
    SItemSetUp fresh;
    fresh.achievement = Achievement(game, "Fresh", 0.5f);
    AddItem(game, "FreshItem", fresh);
    SItemSetUp posted;
    auto before = game.AddAchievement("PostedBefore", 1.0f);
    APanGame::Set(*before, "WasPosted", "1");
    posted.achievement = *before->GetGuid();
    AddItem(game, "PostedItem", posted);
    ASSERT_TRUE(game.Open());
    EXPECT_FALSE(Shown(game, "FreshItemBadge")) << "not posted anywhere";
    EXPECT_TRUE(Shown(game, "PostedItemBadge"));

    EXPECT_TRUE(game.In<CAchievementItemPanel>("FreshItem")->StorePost());
    EXPECT_TRUE(Shown(game, "FreshItemBadge"));
    EXPECT_EQ(game.In<zk::CEventAchievement>("Fresh")->GetPostedNetworks(), 2);
    EXPECT_TRUE(game.In<CAchievementItemPanel>("PostedItem")->StorePost());
    EXPECT_EQ(game.In<zk::CEventAchievement>("PostedBefore")->GetPostedNetworks(), 3) << "bit 2 joins bit 1";

    // The post is saved with the achievement; the icon follows it.
    ASSERT_TRUE(game.SaveAndReopen());
    EXPECT_EQ(game.In<zk::CEventAchievement>("Fresh")->GetPostedNetworks(), 2);
    EXPECT_TRUE(Shown(game, "FreshItemBadge"));
    EXPECT_EQ(game.PanelErrors(), Lines{});
}

TEST(APanItem, WithoutAnAchievementItSaysSoAndChangesNothing) {
    APanGame game;
    SItemSetUp none;
    AddItem(game, "Orphan", none);
    SItemSetUp gone;
    gone.achievement = APanNowhere();
    AddItem(game, "Stray", gone);
    ASSERT_TRUE(game.Open());
    const std::vector<std::string> entering = game.PanelErrors();
    for (const char* name : {"Orphan", "Stray"}) {
        SCOPED_TRACE(name);
        auto panel = game.In<CAchievementItemPanel>(name);
        ASSERT_TRUE(panel);
        const std::string missing = "No target achievement selected for presentation: " + panel->GetPath();
        EXPECT_NE(std::find(entering.begin(), entering.end(), missing), entering.end()) << "entering reported it";
        game.log.Clear();
        panel->GenerateList();
        panel->CheckProgressChange();
        EXPECT_EQ(game.PanelErrors(), (Lines{missing, missing}));
        EXPECT_EQ(CaptionOf(game, name), "--");
        EXPECT_TRUE(Shown(game, name));
        EXPECT_TRUE(Shown(game, std::string(name) + "Badge"));

        game.log.Clear();
        EXPECT_FALSE(panel->StorePost());
        EXPECT_EQ(game.PanelErrors(), (Lines{"Error storing post information to Achievement in panel"}));
        EXPECT_TRUE(Shown(game, std::string(name) + "Badge"));
    }
    EXPECT_TRUE(game.Heard().empty());
}

}  // namespace
}  // namespace apantest
