// The difficulty actions against the real profile manager: a difficulty set
// twice is reported once; a level's whole record reaches the profile, the
// project's difficulty settings announce it and the hint system follows it.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowFixtures.h"
#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/GameFlow/SetDifficultyAction.h"
#include "Core/Source/GameObjects/Actions/GameFlow/SetDifficultyLevelAction.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

namespace gfatest {
namespace {

using projecttest::TriggerLog;

TEST(GameFlowDifficulty, SettingTheSameDifficultyTwiceReportsOnce) {
    FlowGame game({.addActions = [](FlowFiles& files) {
        SetField(AddAction<zk::CSetDifficultyAction>(files, "Difficulty"), "Difficulty", "3");
    }});
    ASSERT_TRUE(game.project && game.profile);
    auto listener = std::make_shared<DifficultyListener>();
    zk::CProfileManager::GetInstance()->AddMonitor(listener);
    TriggerLog fired;
    ASSERT_TRUE(fired.Listen(game.Get<zk::CHierarchyObject>("OnClick_Difficulty"), {"OnFired"}));

    EXPECT_TRUE(game.Click());
    EXPECT_TRUE(game.Click());
    EXPECT_EQ(game.profile->GetDifficulty(), 3);
    EXPECT_EQ(listener->heard, std::vector<int32_t>{3});
    EXPECT_EQ(fired.Heard().size(), 2u) << "the action succeeds both times";
    zk::CProfileManager::GetInstance()->RemoveMonitor(listener);
}

TEST(GameFlowDifficulty, ALevelCopiesItsRecordAnnouncesItAndRefreshesTheHints) {
    FlowGame game({.addActions = [](FlowFiles& files) {
        SetReference(AddAction<zk::CSetDifficultyLevelAction>(files, "Level"), "Difficulty Level", files.hard);
        // The menu's hint system with its two buttons.
        auto hintSystem = files.menu.Add<zk::CHintSystem>("HintSystem");
        SetReference(hintSystem, "Hint button", projecttest::FindAs<zk::CWidget>(files.menu.Get(), "HintButton"));
        SetReference(hintSystem, "Inactive Hint button",
                     projecttest::FindAs<zk::CWidget>(files.menu.Get(), "InactiveHintButton"));
    }});
    ASSERT_TRUE(game.project && game.profile);
    auto hints = zk::CHintSystem::GetInstance();
    auto button = game.Get<zk::CWidget>("HintButton");
    auto inactive = game.Get<zk::CWidget>("InactiveHintButton");
    ASSERT_TRUE(hints && button && inactive);
    ASSERT_EQ(hints->GetHintButton(), button);
    ASSERT_EQ(hints->GetInactiveHintButton(), inactive);
    button->SetVisible(true);
    inactive->SetVisible(false);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.Get<zk::CHierarchyObject>("Difficulty"), {"OnDifficultySettingsChanged"}));
    ASSERT_TRUE(heard.Listen(game.Get<zk::CHierarchyObject>("OnClick_Level"), {"OnFired"}));

    EXPECT_TRUE(game.Click());
    const zk::SDifficultyParameters& record = game.profile->GetDifficultyParameters();
    EXPECT_FLOAT_EQ(record.HintTime, 42.0f);
    EXPECT_FLOAT_EQ(record.HOHintTime, 21.0f);
    EXPECT_FLOAT_EQ(record.GlimmerInterval, 9.0f);
    EXPECT_FALSE(record.GlimmeringEnabled);
    EXPECT_FALSE(record.HintAndSkipEnabled);
    EXPECT_EQ(record.DifficultyLevel, game.Get<zk::CPredefinedGameDifficulty>("Hard")->GetParameters().DifficultyLevel);
    EXPECT_EQ(heard.Heard(),
              (std::vector<std::string>{"Difficulty.OnDifficultySettingsChanged", "OnClick_Level.OnFired"}));
    EXPECT_FLOAT_EQ(hints->GetPlainRechargeTime(), 42.0f);
    EXPECT_FLOAT_EQ(hints->GetHORechargeTime(), 21.0f);
    EXPECT_FLOAT_EQ(hints->GetGlimmeringInterval(), 9.0f);
    EXPECT_FALSE(hints->IsGlimmeringEnabled());
    EXPECT_FALSE(button->IsVisible()) << "hints are off at this level";
    EXPECT_TRUE(inactive->IsVisible());
}

TEST(GameFlowDifficulty, ALevelThatDoesNotResolveChangesNothing) {
    FlowGame game({.addActions = [](FlowFiles& files) {
        AddAction<zk::CSetDifficultyLevelAction>(files, "Unset");
        // An object of another class: the reference resolves to nothing.
        SetReference(AddAction<zk::CSetDifficultyLevelAction>(files, "Level"), "Difficulty Level",
                     files.threads["NewGameSE"]);
    }});
    ASSERT_TRUE(game.project && game.profile);
    auto unset = game.Get<zk::CSetDifficultyLevelAction>("OnClick_Unset");
    auto level = game.Get<zk::CSetDifficultyLevelAction>("OnClick_Level");
    ASSERT_TRUE(unset && level);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.Get<zk::CHierarchyObject>("Difficulty"), {"OnDifficultySettingsChanged"}));

    EXPECT_FALSE(unset->FireAction());
    EXPECT_FLOAT_EQ(game.profile->GetDifficultyParameters().HintTime, zk::SDifficultyParameters().HintTime);
    EXPECT_FALSE(level->FireAction());
    EXPECT_TRUE(heard.Heard().empty());
}

}  // namespace
}  // namespace gfatest
