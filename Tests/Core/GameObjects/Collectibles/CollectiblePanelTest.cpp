// The collectible panels in the played game. A group panel listens, from
// each entry into its location, to the collectibles still to be found and
// shown (once, however often it is entered), and its count moves with each
// collect. Item panels of one collectible in two locations greet it once in
// all, on the first entry after it was collected; the collectible keeps
// that through a save and a new start. Editing an item panel's
// "Collectible" points its "Achievement" at the same object.

#include "Tests/Core/GameObjects/Collectibles/CltWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleGroupPanel.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleItemPanel.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clttest {
namespace {

using Lines = std::vector<std::string>;

zk::MORL_GUID CltNowhere() {
    zk::MORL_GUID nothing;
    zk::NewGuid(nothing);
    return nothing;
}

// How many connections the collectible's "OnCollected" holds.
uint32_t CltListeners(const std::shared_ptr<zk::CCollectible>& collectible) {
    std::shared_ptr<zk::CTrigger> trigger = collectible ? collectible->FindTrigger("OnCollected") : nullptr;
    return trigger ? trigger->GetConnectionCount() : 0u;
}

// The beach's group panel "Treasures" lists the collectibles "Shell" and
// "Pearl" (each with a spot), "Coral" (collected already), "Secret"
// (hidden), the event achievement "Medal" and an entry that is gone.
void CltTreasureBeach(CltLayout& layout) {
    auto shell = layout.Collectible("Shell");
    auto pearl = layout.Collectible("Pearl");
    auto coral = layout.Collectible("Coral");
    coral->m_Progress = 1.0f;
    coral->m_RepetitionCount = 1;
    coral->m_LastState = zk::EAchievementState::Completed;
    auto secret = layout.Collectible("Secret", 1, true);
    auto medal = layout.achievements.Add<zk::CEventAchievement>("Medal", layout.container->GetObjectSelf());
    layout.Spot(layout.beach, layout.beachScene, "ShellSpot", {100.0f, 100.0f}, *shell);
    layout.Spot(layout.beach, layout.beachScene, "PearlSpot", {250.0f, 100.0f}, *pearl);
    layout.Group(layout.beach, layout.beachScene, "Treasures",
                 {*shell->GetGuid(), *pearl->GetGuid(), *coral->GetGuid(), *secret->GetGuid(), *medal->GetGuid(),
                  CltNowhere()});
}

TEST(CltGroup, ListensToTheCollectiblesLeftAndCountsEachCollectAtOnce) {
    CltGame game(CltTreasureBeach);
    ASSERT_TRUE(game.Visit("Beach"));
    auto caption = game.In<zk::CLabel>("TreasuresCaption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetCaption(), "1/4") << "the hidden one and the one gone do not count";
    EXPECT_EQ(game.TakeNotes(), Lines{"Treasures progress"}) << "the coral's completion, celebrated on entering";
    const struct {
        const char* name;
        uint32_t listeners;
    } connected[] = {{"Shell", 1}, {"Pearl", 1}, {"Coral", 0}, {"Secret", 0}};
    // Entering again (by way of the cave) adds no second connection.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        for (const auto& row : connected)
            EXPECT_EQ(CltListeners(game.Achievement<zk::CCollectible>(row.name)), row.listeners) << row.name;
        ASSERT_TRUE(game.Visit("Cave"));
        ASSERT_TRUE(game.Visit("Beach"));
    }
    EXPECT_EQ(game.TakeNotes(), Lines{});
    const struct {
        const char* spot;
        const char* caption;
    } collects[] = {{"ShellSpot", "2/4"}, {"PearlSpot", "3/4"}};
    for (const auto& collect : collects) {
        SCOPED_TRACE(collect.spot);
        game.ClickOn(collect.spot);
        EXPECT_EQ(caption->GetCaption(), collect.caption) << "without entering again";
        EXPECT_EQ(game.TakeNotes(), Lines{"Treasures progress"});
    }
}

// The beach and the cave each hold an item panel of "Shell" ("BeachShell",
// "CaveShell"); the beach has the spot that collects it and the cave an
// item panel with no collectible.
void CltShellPanels(CltLayout& layout) {
    auto shell = layout.Collectible("Shell");
    layout.Spot(layout.beach, layout.beachScene, "ShellSpot", {100.0f, 100.0f}, *shell);
    layout.Item(layout.beach, layout.beachScene, "BeachShell", *shell);
    layout.Item(layout.cave, layout.caveScene, "CaveShell", *shell);
    projecttest::AddPlaced<zk::CCollectibleItemPanel>(layout.cave, "Unset", layout.caveScene, {300.0f, 600.0f},
                                                      {100.0f, 100.0f});
}

TEST(CltItem, TwoPanelsOfOneCollectibleGreetItOnceInAll) {
    CltGame game(CltShellPanels);
    ASSERT_TRUE(game.Visit("Beach"));
    auto shell = game.Achievement<zk::CCollectible>("Shell");
    ASSERT_TRUE(shell);
    EXPECT_EQ(game.TakeNotes(), Lines{}) << "not collected yet";
    game.ClickOn("ShellSpot");
    ASSERT_TRUE(shell->IsCompleted());
    EXPECT_EQ(game.TakeNotes(), Lines{}) << "greeted on entering, not on collecting";
    EXPECT_FALSE(shell->m_AlreadySeen);
    const struct {
        const char* location;
        Lines notes;
    } visits[] = {
        {"Cave", {"CaveShell first show"}},
        {"Beach", {}},
        {"Cave", {}},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.location);
        ASSERT_TRUE(game.Visit(visit.location));
        EXPECT_EQ(game.TakeNotes(), visit.notes);
        EXPECT_TRUE(shell->m_AlreadySeen);
    }
}

// Collected, and greeted or not before the game is saved and started
// again: the greeting comes once, before or after, and the other location
// stays quiet.
TEST(CltItem, AlreadySeenSurvivesASaveAndANewStart) {
    const struct {
        const char* name;
        bool greetBefore;
        const char* restartIn;
        Lines notes;
        const char* then;
    } rows[] = {
        {"greeted before", true, "Cave", {}, "Beach"},
        {"not greeted before", false, "Beach", {"BeachShell first show"}, "Cave"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CltGame game(CltShellPanels);
        ASSERT_TRUE(game.Visit("Beach"));
        game.ClickOn("ShellSpot");
        if (row.greetBefore) {
            ASSERT_TRUE(game.Visit("Cave"));
            EXPECT_EQ(game.TakeNotes(), Lines{"CaveShell first show"});
        }
        ASSERT_TRUE(game.RestartIn(row.restartIn));
        auto shell = game.Achievement<zk::CCollectible>("Shell");
        ASSERT_TRUE(shell);
        EXPECT_TRUE(shell->IsCompleted()) << "read back with the profile";
        EXPECT_EQ(game.TakeNotes(), row.notes);
        EXPECT_TRUE(shell->m_AlreadySeen);
        ASSERT_TRUE(game.Visit(row.then));
        EXPECT_EQ(game.TakeNotes(), Lines{});
    }
}

TEST(CltItem, EditingTheCollectiblePointsTheAchievementAtIt) {
    CltGame game([](CltLayout& layout) {
        CltShellPanels(layout);
        layout.Collectible("Pearl");
    });
    ASSERT_TRUE(game.Visit("Beach"));
    auto panel = game.In<zk::CCollectibleItemPanel>("BeachShell");
    auto shell = game.Achievement<zk::CCollectible>("Shell");
    auto pearl = game.Achievement<zk::CCollectible>("Pearl");
    ASSERT_TRUE(panel && shell && pearl);
    EXPECT_EQ(panel->GetAchievement().GetGuid(), *shell->GetGuid()) << "as the file was written";
    EXPECT_EQ(panel->GetCollectible().GetGuid(), *shell->GetGuid());
    std::shared_ptr<zk::IProperty> collectible = panel->FindProperty("Collectible", std::string());
    ASSERT_TRUE(collectible);
    ASSERT_TRUE(collectible->SetGuid(*pearl->GetGuid()));
    EXPECT_EQ(panel->GetAchievement().GetGuid(), *pearl->GetGuid());
    // An edit of another field leaves the achievement alone.
    std::shared_ptr<zk::IProperty> achievement = panel->FindProperty("Achievement", std::string());
    ASSERT_TRUE(achievement);
    ASSERT_TRUE(achievement->SetGuid(*shell->GetGuid()));
    EXPECT_EQ(panel->GetAchievement().GetGuid(), *shell->GetGuid());
    EXPECT_EQ(panel->GetCollectible().GetGuid(), *pearl->GetGuid());
}

}  // namespace
}  // namespace clttest
