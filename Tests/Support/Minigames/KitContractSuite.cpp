// The contract suite's fixture and its life-cycle checks.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/Support/Minigames/KitContract.h"
#include "Tests/Support/Minigames/KitContractParts.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

#include <algorithm>

namespace mgkit {

// The suite is instantiated by the programs that run it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KitContract);

std::shared_ptr<zk::CBaseMinigame> MinigameAdapter::Minigame(World& world) {
    return world.Find<zk::CBaseMinigame>(kContractMinigame);
}

std::vector<std::shared_ptr<zk::CWidget>> MinigameAdapter::InputTargets(World& world) {
    std::vector<std::shared_ptr<zk::CWidget>> targets;
    std::vector<std::shared_ptr<zk::CMinigameObject>> pieces;
    if (std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(world))
        zk::CBaseMinigame::CollectElements(pieces, zk::rtti_pointer_cast<zk::CHierarchyObject>(minigame->GetSelf()));
    for (const auto& piece : pieces) targets.push_back(piece);
    return targets;
}

std::string ContractCaseName(const ::testing::TestParamInfo<ContractCase>& info) { return info.param.name; }

WorldOptions KitContract::Options() const {
    WorldOptions options;
    options.difficulty.skipRecharge = 3.0f;
    m_Adapter->Configure(options);
    return options;
}

std::unique_ptr<World> KitContract::Play(const WorldOptions& options, const std::string& location) {
    auto world = std::make_unique<World>(options);
    std::shared_ptr<zk::CBaseMinigame> written = m_Adapter->Build(*world);
    EXPECT_TRUE(written) << "the adapter built no minigame";
    if (written) AddRecordActions(*written, MinigameEvents());
    EXPECT_TRUE(world->Start(location));
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    EXPECT_TRUE(minigame) << "no minigame " << kContractMinigame << " in the running game";
    if (minigame) EXPECT_TRUE(world->ListenTo(minigame));
    return world;
}

std::shared_ptr<zk::CBaseMinigame> KitContract::Minigame(World& world) { return m_Adapter->Minigame(world); }

std::shared_ptr<zk::CBaseMinigame> KitContract::Launched(World& world) {
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(world);
    if (minigame) world.Launch(*minigame);
    return minigame;
}

std::vector<std::string> KitContract::EventsOfMinigame() { return TriggersAndActionsOf(kContractMinigame); }

std::vector<std::string> KitContract::AchievementsOfMinigame() {
    std::vector<std::string> events;
    for (const SJournalLine& line : Journal::Lines())
        if (line.kind == "achievement" && line.who == kContractMinigame) events.push_back(line.what);
    return events;
}

std::vector<std::string> KitContract::Lines(const std::string& kind) { return Journal::Texts(kind); }

void KitContract::ExpectCustomEvents(const std::vector<std::string>& expected) {
    const std::vector<std::string> lines = Lines("custom");
    if (!m_Adapter->HasSubMinigames()) {
        EXPECT_EQ(lines, expected);
        return;
    }
    ASSERT_GE(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()),
              expected)
        << "the composite's own events come last";
}

void KitContract::ExpectInvariants(World& world, const std::string& when) {
    FailBrokenInvariants(m_Adapter->BrokenInvariants(world), when);
}

namespace {

using Events = std::vector<std::string>;

}  // namespace

TEST_P(KitContract, ALaunchFromAnotherMapStartsWhenItsLocationIsEntered) {
    std::unique_ptr<World> world = Play(Options(), kHall);
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    EXPECT_FALSE(minigame->IsActive());
    EXPECT_TRUE(minigame->GetStartOnEnter());
    EXPECT_EQ(CountOfEvent(EventsOfMinigame(), "trigger Minigame started"), 0u);
    if (m_Adapter->KnowsCalls()) EXPECT_TRUE(m_Adapter->Calls(*world).empty());

    ASSERT_TRUE(world->Enter(kRoom));
    EXPECT_TRUE(minigame->IsActive());
    EXPECT_FALSE(minigame->GetStartOnEnter());
    EXPECT_FALSE(minigame->IsFirstTimeInitialized());
    EXPECT_FALSE(minigame->IsFirstTimeStarted());
    EXPECT_FALSE(minigame->IsFinished());
    const Events events = EventsOfMinigame();
    EXPECT_EQ(CountOfEvent(events, "trigger Minigame started"), 1u);
    EXPECT_EQ(CountOfEvent(events, "action OnStart"), 1u);
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"InitializeGame idle", "StartGame active"}));
    EXPECT_EQ(Journal::Count("report startmg " + minigame->GetPath()), 1u);
    ExpectInvariants(*world, "after the launch on entering");
}

TEST_P(KitContract, EnteringWithoutALaunchInitialisesOnlyAndALaunchThenStarts) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    EXPECT_FALSE(minigame->IsActive());
    EXPECT_FALSE(minigame->IsFirstTimeInitialized());
    EXPECT_TRUE(minigame->IsFirstTimeStarted());
    if (m_Adapter->KnowsCalls()) EXPECT_EQ(m_Adapter->Calls(*world), (Events{"InitializeGame idle"}));
    EXPECT_TRUE(EventsOfMinigame().empty());

    world->Launch(*minigame);
    EXPECT_TRUE(minigame->IsActive());
    EXPECT_FALSE(minigame->IsFirstTimeStarted());
    EXPECT_EQ(EventsOfMinigame(), (Events{"trigger Minigame started", "action OnStart"}));
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"InitializeGame idle", "StartGame active"}));
    if (world->Options().hud) {
        ASSERT_TRUE(world->Hud());
        EXPECT_EQ(world->HudMinigame(), minigame);
        EXPECT_EQ(world->HudMode(), zk::CHUD::kMinigameMode);
    }
}

TEST_P(KitContract, PausingAndResumingKeepTheBoardAndStartTheGameAgain) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    m_Adapter->PlayAMove(*world);
    world->Advance(0.5f);
    const std::string before = m_Adapter->Snapshot(*world);
    Journal::Clear();

    minigame->Deactivate();
    EXPECT_FALSE(minigame->IsActive());
    EXPECT_FALSE(minigame->IsFinished());
    EXPECT_EQ(EventsOfMinigame(), (Events{"trigger Minigame stopped", "action OnPaused"}));
    if (world->Options().hud) EXPECT_EQ(world->HudMode(), zk::CHUD::kInventoryMode) << "a paused game gives the HUD up";
    world->Advance(0.5f);

    minigame->Activate();
    EXPECT_TRUE(minigame->IsActive());
    if (world->Options().hud) EXPECT_EQ(world->HudMinigame(), minigame) << "a resumed game takes the HUD again";
    EXPECT_EQ(EventsOfMinigame(),
              (Events{"trigger Minigame stopped", "action OnPaused", "trigger Minigame started", "action OnStart"}));
    EXPECT_EQ(m_Adapter->Snapshot(*world), before) << "a resume set the board up again";
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"InitializeGame idle", "StartGame active", "StartGame active"}));
    ExpectInvariants(*world, "after the resume");
}

TEST_P(KitContract, LeavingARunningGameAndComingBackFireLeftAndRestored) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    // Before its first start the game is neither left nor restored.
    ASSERT_TRUE(world->Leave());
    ASSERT_TRUE(world->Enter(kRoom));
    EXPECT_TRUE(EventsOfMinigame().empty());
    EXPECT_FALSE(minigame->IsWasLeaved());

    world->Launch(*minigame);
    ASSERT_TRUE(world->Leave());
    EXPECT_EQ(EventsOfMinigame(), (Events{"trigger Minigame started", "action OnStart", "trigger OnMinigameLeft",
                                          "action OnMinigameLeft"}));
    EXPECT_TRUE(minigame->IsWasLeaved());
    EXPECT_TRUE(minigame->IsActive()) << "leaving hides the game, it does not pause it";
    if (world->Options().hud) EXPECT_EQ(world->HudMode(), zk::CHUD::kInventoryMode);

    ASSERT_TRUE(world->Enter(kRoom));
    EXPECT_EQ(EventsOfMinigame(),
              (Events{"trigger Minigame started", "action OnStart", "trigger OnMinigameLeft", "action OnMinigameLeft",
                      "trigger OnMinigameRestored", "action OnMinigameRestored"}));
    if (world->Options().hud) {
        EXPECT_EQ(world->HudMinigame(), minigame);
        EXPECT_EQ(world->HudMode(), zk::CHUD::kMinigameMode);
    }
    // The achievement pairs: Enter and Start per showing, Finish (Cancel)
    // and Leave per hiding.
    world->Frame();
    EXPECT_EQ(AchievementsOfMinigame(), (Events{"Enter", "Start", "Finish Cancel", "Leave", "Enter", "Start"}));
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"InitializeGame idle", "StartGame active"}));
}

TEST_P(KitContract, RepeatedCallsAreHarmless) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    minigame->PauseGame();
    minigame->FinishGame();
    EXPECT_FALSE(minigame->IsFinished()) << "an idle game does not finish";
    world->Launch(*minigame);
    minigame->DoLaunchGame();
    world->Launch(*minigame);
    minigame->PauseGame();
    minigame->PauseGame();
    minigame->Activate();
    m_Adapter->Solve(*world);
    ASSERT_TRUE(minigame->IsFinished());
    const Events ended = EventsOfMinigame();
    minigame->FinishGame();
    minigame->InvokeSkip();
    minigame->TrySkip();
    world->Launch(*minigame);
    minigame->PauseGame();
    minigame->Activate();
    world->Frames(2);
    EXPECT_EQ(EventsOfMinigame(), ended) << "an ended game ignores launches, pauses, skips and finishes";
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame started"), 2u);
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame stopped"), 1u);
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame finished"), 1u);
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame skipped"), 0u);
    EXPECT_TRUE(minigame->IsFinished());
    EXPECT_FALSE(minigame->IsActive());
}

}  // namespace mgkit
