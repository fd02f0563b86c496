// The misclick punishment of the second-generation HO game in a played map:
// clicks and taps through the real input queue on the game's background,
// its items and an active element, the two timers on the frame clock, and
// "OnPunish" / "OnPunishEnd" run on the game and then on its mechanics, for
// the default settings and the ones a designer changes.

#include "Tests/Core/GameObjects/HOGame/HOPickClasses.h"
#include "Tests/Core/GameObjects/HOGame/HOPickWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/Objects/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using HOPunLines = std::vector<std::string>;

const HOPunLines kHOPunPunished{"Game/OnPunish", "Mechanics/OnPunish"};

size_t HOPunCount(const std::string& line) {
    return static_cast<size_t>(std::count(HOPickJournal().begin(), HOPickJournal().end(), line));
}

// A timer of the game of that name is running (a timer set again while the
// one it replaces waits for its removal carries a number after the name).
bool HOPunTimer(HOPickPlay& play, const std::string& name) {
    const std::string prefix = "Timers_" + name;
    for (zk::CHierarchyObject* child : play.Game()->GetChildren()) {
        auto timer = zk::rtti_pointer_cast<zk::CTimer>(child->GetSelf());
        if (timer && timer->IsActive() && timer->GetName().compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

void HOPunMisses(HOPickPlay& play, int count) {
    for (int i = 0; i < count; ++i) play.LeftClick(kHOPickBare);
}

TEST(HOGamePunishment, TheSettingsCarryTheirFieldsAndDefaults) {
    actiontest::ExpectDeclaredFields({{"CHOPunishSettings",
                                       {{"Enabled", 0, ""},
                                        {"Clicks to punish", 0, ""},
                                        {"Reset time", 0, ""},
                                        {"Punish time", 0, ""},
                                        {"Punish disable pick", 0, ""}}}},
                                     0xFFFFFFFFu);
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto settings = play.Punish();
    EXPECT_TRUE(settings->IsPunishEnabled());
    EXPECT_EQ(settings->m_ClicksToPunish, 5);
    EXPECT_FLOAT_EQ(settings->m_ResetTime, 2.0f);
    EXPECT_FLOAT_EQ(settings->m_PunishTime, 1.0f);
    EXPECT_TRUE(settings->IsPickDisabledWhilePunished());
    EXPECT_EQ(play.Mechanics()->GetPunishSettings(), settings);
    EXPECT_FALSE(play.Game()->IsPunished());
    EXPECT_EQ(play.Game()->GetMissCount(), 0);
}

TEST(HOGamePunishment, FiveQuickMissesPunishOnTheGameThenOnTheMechanics) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto game = play.Game();
    HOPunMisses(play, 4);
    EXPECT_EQ(game->GetMissCount(), 4);
    EXPECT_FALSE(game->IsPunished());
    EXPECT_TRUE(HOPunTimer(play, "PunishReset"));
    EXPECT_FALSE(game->IsPickDisabled());
    EXPECT_EQ(HOPickJournal(), HOPunLines{});
    play.LeftClick(kHOPickBare);
    EXPECT_TRUE(game->IsPunished());
    EXPECT_EQ(game->GetMissCount(), 0);
    EXPECT_EQ(HOPickJournal(), kHOPunPunished);
    EXPECT_TRUE(game->IsPickDisabled());
    EXPECT_TRUE(HOPunTimer(play, "PunishEnd"));
    play.Wait(0.1);
    EXPECT_FALSE(HOPunTimer(play, "PunishReset")) << "the reset timer was killed";
    // After the punish time without taps it ends, once.
    play.Wait(0.7);
    EXPECT_TRUE(game->IsPunished());
    play.Wait(0.3);
    EXPECT_FALSE(game->IsPunished());
    EXPECT_EQ(HOPickJournal(),
              (HOPunLines{"Game/OnPunish", "Mechanics/OnPunish", "Game/OnPunishEnd", "Mechanics/OnPunishEnd"}));
    EXPECT_FALSE(game->IsPickDisabled());
    play.Wait(0.2);
    EXPECT_FALSE(HOPunTimer(play, "PunishEnd"));
    play.Wait(2.0);
    EXPECT_EQ(HOPunCount("Game/OnPunishEnd"), 1u);
}

TEST(HOGamePunishment, TouchTapsCountAsClicksDo) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    for (int i = 0; i < 5; ++i) play.Touch(kHOPickBare);
    EXPECT_TRUE(play.Game()->IsPunished());
    EXPECT_EQ(HOPickJournal(), kHOPunPunished);
}

TEST(HOGamePunishment, APauseLongerThanTheResetTimeForgetsTheMisses) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto game = play.Game();
    HOPunMisses(play, 4);
    play.Wait(1.8);
    EXPECT_EQ(game->GetMissCount(), 4) << "still within the reset time";
    play.Wait(0.4);
    EXPECT_EQ(game->GetMissCount(), 0);
    EXPECT_FALSE(HOPunTimer(play, "PunishReset"));
    // The next miss is the first again.
    HOPunMisses(play, 4);
    EXPECT_EQ(game->GetMissCount(), 4);
    EXPECT_FALSE(game->IsPunished());
    // Each miss gives the reset time afresh.
    play.Wait(1.5);
    play.LeftClick(kHOPickBare);
    EXPECT_TRUE(game->IsPunished()) << "1.5 s after the fourth, the fifth still punishes";
    EXPECT_EQ(HOPickJournal(), kHOPunPunished);
}

TEST(HOGamePunishment, AHitClearsTheMisses) {
    for (const zk::vec2 hit : {kHOPickDoor, kHOPickKey}) {
        SCOPED_TRACE(hit == kHOPickDoor ? "active element" : "item");
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        auto game = play.Game();
        HOPunMisses(play, 4);
        play.LeftClick(hit);
        EXPECT_EQ(game->GetMissCount(), 0);
        play.Wait(0.1);
        EXPECT_FALSE(HOPunTimer(play, "PunishReset"));
        HOPunMisses(play, 4);
        EXPECT_FALSE(game->IsPunished());
        // (The item's tap picks it: its events are not the punishment's.)
        EXPECT_EQ(HOPunCount("Game/OnPunish"), 0u);
        EXPECT_EQ(HOPunCount("Mechanics/OnPunish"), 0u);
    }
}

TEST(HOGamePunishment, DuringThePunishmentEveryTapRestartsItsTime) {
    for (const zk::vec2 tap : {kHOPickKey, kHOPickDoor, kHOPickBare}) {
        SCOPED_TRACE(tap == kHOPickKey ? "item" : tap == kHOPickDoor ? "active element" : "background");
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        auto game = play.Game();
        HOPunMisses(play, 5);
        ASSERT_TRUE(game->IsPunished());
        play.Wait(0.6);
        play.LeftClick(tap);
        EXPECT_TRUE(game->IsPunished());
        EXPECT_EQ(game->GetMissCount(), 0) << "misses are not counted while punished";
        EXPECT_FALSE(play.Item("Key")->m_Found) << "the punishment blocks picking";
        play.Wait(0.8);
        EXPECT_TRUE(game->IsPunished()) << "1.45 s after the start, 0.85 s after the tap";
        play.Wait(0.3);
        EXPECT_FALSE(game->IsPunished());
        play.Wait(1.0);
        EXPECT_EQ(HOPickJournal(),
                  (HOPunLines{"Game/OnPunish", "Mechanics/OnPunish", "Game/OnPunishEnd", "Mechanics/OnPunishEnd"}));
    }
}

TEST(HOGamePunishment, WithPickingAllowedATapOnAnItemEndsThePunishmentAndOtherTapsRestartIt) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto game = play.Game();
    play.Punish()->m_PunishDisablePick = false;
    HOPunMisses(play, 5);
    ASSERT_TRUE(game->IsPunished());
    EXPECT_FALSE(game->IsPickDisabled());
    // The background and, while punished, an active element are misses:
    // each restarts the time.
    play.Wait(0.6);
    for (const zk::vec2 miss : {kHOPickBare, kHOPickDoor}) {
        play.LeftClick(miss);
        play.Wait(0.7);
        EXPECT_TRUE(game->IsPunished()) << "0.75 s after the tap, over 1.0 s after the last start";
    }
    EXPECT_EQ(HOPickJournal(), kHOPunPunished);
    // An item is a hit: the punishment ends at once, on the game first.
    play.LeftClick(kHOPickKey);
    EXPECT_FALSE(game->IsPunished());
    const std::vector<std::string>& heard = HOPickJournal();
    const auto onGame = std::find(heard.begin(), heard.end(), "Game/OnPunishEnd");
    ASSERT_NE(onGame, heard.end());
    ASSERT_NE(onGame + 1, heard.end());
    EXPECT_EQ(*(onGame + 1), "Mechanics/OnPunishEnd");
    play.Wait(1.5);
    EXPECT_EQ(HOPunCount("Game/OnPunishEnd"), 1u);
    EXPECT_EQ(HOPunCount("Mechanics/OnPunishEnd"), 1u);
    EXPECT_FALSE(HOPunTimer(play, "PunishEnd"));
}

// Needs the item's own tap handling (its pick through MarkFound).
TEST(HOGamePunishment, ATapOnAnItemDuringThePunishmentPicksItOnlyWhenPickingIsAllowed) {
    for (bool disablePick : {true, false}) {
        SCOPED_TRACE(disablePick ? "picking blocked" : "picking allowed");
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        play.Punish()->m_PunishDisablePick = disablePick;
        HOPunMisses(play, 5);
        ASSERT_TRUE(play.Game()->IsPunished());
        HOPickJournal().clear();
        play.LeftClick(kHOPickKey);
        EXPECT_EQ(play.Item("Key")->m_Found, !disablePick);
        EXPECT_EQ(play.Game()->IsPunished(), disablePick);
        const HOPunLines picked{"Game/OnItemFound", "Game.OnItemFound", "Game/OnPunishEnd", "Mechanics/OnPunishEnd"};
        EXPECT_EQ(HOPickJournal(), disablePick ? HOPunLines{} : picked);
    }
}

TEST(HOGamePunishment, FewerThanTwoClicksToPunishPunishAtTheFirstMiss) {
    for (int clicks : {1, 0, -3}) {
        SCOPED_TRACE(clicks);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        play.Punish()->m_ClicksToPunish = clicks;
        play.LeftClick(kHOPickDoor);
        EXPECT_FALSE(play.Game()->IsPunished()) << "a hit never punishes";
        play.LeftClick(kHOPickBare);
        EXPECT_TRUE(play.Game()->IsPunished());
        EXPECT_EQ(HOPickJournal(), kHOPunPunished);
    }
}

TEST(HOGamePunishment, WithoutEnabledSettingsTapsChangeNothing) {
    const struct {
        const char* name;
        bool disable;  // "Enabled" false
        bool unlink;   // no settings
    } cases[] = {{"disabled", true, false}, {"no settings", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        if (c.disable) play.Punish()->m_Enabled = false;
        if (c.unlink) play.Mechanics()->m_PunishSettings.reset();
        HOPunMisses(play, 7);
        EXPECT_EQ(play.Game()->GetMissCount(), 0);
        EXPECT_FALSE(play.Game()->IsPunished());
        EXPECT_FALSE(play.Game()->IsPickDisabled());
        EXPECT_FALSE(HOPunTimer(play, "PunishReset"));
        EXPECT_EQ(HOPickJournal(), HOPunLines{});
        EXPECT_EQ(play.Achievements().size(), 7u) << "the taps are still judged and reported";
    }
}

TEST(HOGamePunishment, TheVerdictNeedsAGameAndMechanics) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto settings = play.Punish();
    settings->ReportTap(kHOPickBare, nullptr, play.Mechanics(), true);
    settings->ReportTap(kHOPickBare, play.Game(), nullptr, true);
    EXPECT_EQ(play.Game()->GetMissCount(), 0);
    settings->ReportTap(kHOPickBare, play.Game(), play.Mechanics(), true);
    EXPECT_EQ(play.Game()->GetMissCount(), 1);
}

TEST(HOGamePunishment, TheGamesStepsIgnoreCallsInTheWrongState) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto game = play.Game();
    // Calm: no restart, no end.
    game->RestartPunishment(1.0f);
    game->PunishEnd();
    EXPECT_FALSE(HOPunTimer(play, "PunishEnd"));
    EXPECT_EQ(HOPickJournal(), HOPunLines{});
    // Counting: the reset timer is armed afresh; PunishReset kills it.
    game->SetMissCount(3);
    game->ArmPunishReset(0.5f);
    play.Wait(0.3);
    game->ArmPunishReset(0.5f);
    play.Wait(0.3);
    EXPECT_EQ(game->GetMissCount(), 3) << "armed afresh 0.3 s ago";
    game->PunishReset();
    EXPECT_EQ(game->GetMissCount(), 0);
    play.Wait(0.1);
    EXPECT_FALSE(HOPunTimer(play, "PunishReset"));
    // A second start while punished changes nothing.
    game->SetMissCount(2);
    game->StartPunishment(0.5f);
    game->StartPunishment(5.0f);
    EXPECT_EQ(HOPickJournal(), kHOPunPunished);
    EXPECT_EQ(game->GetMissCount(), 0);
    play.Wait(0.6);
    EXPECT_FALSE(game->IsPunished()) << "the first start's time held";
    // A zero time still ends, on the next frame.
    game->StartPunishment(0.0f);
    EXPECT_TRUE(game->IsPunished());
    play.Wait(0.05);
    EXPECT_FALSE(game->IsPunished());
    EXPECT_EQ(HOPunCount("Mechanics/OnPunishEnd"), 2u);
}

TEST(HOGamePunishment, TheEventsNeedNoMechanics) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto game = play.Game();
    game->m_Mechanics.reset();
    game->StartPunishment(0.2f);
    play.Wait(0.3);
    EXPECT_EQ(HOPickJournal(), (HOPunLines{"Game/OnPunish", "Game/OnPunishEnd"}));
}

}  // namespace
}  // namespace projecttest
