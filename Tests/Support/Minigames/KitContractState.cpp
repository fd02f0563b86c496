// The contract suite's checks of the game's state: save and load into fresh
// objects, fast-forward, input while the game does not run, the held piece,
// a storm of random input, the seed, and the registration round trip.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Minigames/KitContract.h"
#include "Tests/Support/Minigames/KitContractParts.h"
#include "Tests/Support/Minigames/KitJournal.h"

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

}  // namespace

TEST_P(KitContract, SaveAndLoadMidGameRestoresTheGameIntoFreshObjects) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    m_Adapter->PlayAMove(*world);
    world->Advance(2.0f);
    const std::string before = m_Adapter->Snapshot(*world);
    const int32_t played = minigame->GetPlayTime();
    EXPECT_GE(played, 2000);

    std::shared_ptr<zk::CBaseMinigame> fresh = world->SaveAndReload(minigame);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, minigame);
    EXPECT_TRUE(fresh->IsActive());
    EXPECT_FALSE(fresh->IsFinished());
    EXPECT_FALSE(fresh->IsFirstTimeStarted());
    EXPECT_EQ(m_Adapter->Snapshot(*world), before) << "the game did not come back as it was saved";
    EXPECT_EQ(Journal::Count(std::string("action OnMinigameRestored ") + kContractMinigame), 1u)
        << "a game saved running and left is restored when it is shown again";
    EXPECT_NEAR(fresh->m_PlayTime, played, 100) << "\"PlayTime\" is kept";
    EXPECT_GT(fresh->GetSkipSavedTime(), 0.0f) << "the skip progress was saved when the game gave up the HUD";
    if (world->Options().hud) {
        ASSERT_TRUE(world->Hud());
        EXPECT_EQ(world->HudMinigame(), fresh);
        EXPECT_EQ(world->Hud()->GetSavedSkipProgress(), fresh->GetSkipSavedTime()) << "handed back to the HUD";
    }
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"InitializeGame active"}))
            << "the restore path initialises again with \"Active\" set and does not start";
    ExpectInvariants(*world, "after the load");
    // The loaded game plays on to its end.
    m_Adapter->Solve(*world);
    EXPECT_TRUE(fresh->IsFinished());
}

TEST_P(KitContract, FastForwardLeavesNoAnimatorAndAConsistentScene) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    m_Adapter->PlayAMove(*world);
    ExpectFastForwardSettles(*world, *minigame, "game",
                             [&](const std::string& when) { ExpectInvariants(*world, when); });
}

TEST_P(KitContract, InputIsIgnoredWhileTheGameDoesNotRun) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    const std::vector<std::shared_ptr<zk::CWidget>> targets = m_Adapter->InputTargets(*world);
    ASSERT_FALSE(targets.empty()) << "nothing to press";
    const std::string idle = m_Adapter->Snapshot(*world);
    for (const auto& target : targets) world->Click(*target);
    EXPECT_EQ(m_Adapter->Snapshot(*world), idle) << "a game not launched took input";
    EXPECT_FALSE(minigame->IsActive());

    world->Launch(*minigame);
    m_Adapter->Solve(*world);
    ASSERT_TRUE(minigame->IsFinished());
    const std::string ended = m_Adapter->Snapshot(*world);
    for (const auto& target : targets) world->Click(*target);
    world->RightClick();
    EXPECT_EQ(m_Adapter->Snapshot(*world), ended) << "an ended game took input";
    EXPECT_TRUE(minigame->IsFinished());
}

TEST_P(KitContract, TheRightButtonDropsTheHeldPiece) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    if (!m_Adapter->TakeAPiece(*world)) GTEST_SKIP() << GetParam().name << " holds no pieces under the pointer";
    const std::shared_ptr<zk::CMinigameObject> held = minigame->GetHoldObject();
    ASSERT_TRUE(held);
    std::shared_ptr<zk::CWidget> menu = world->Hud() ? world->Hud()->GetMenuButton() : nullptr;
    ASSERT_TRUE(menu);
    // While a piece is held only pieces and minigames take input.
    EXPECT_TRUE(world->IsAdmitted(*held));
    EXPECT_TRUE(world->IsAdmitted(*minigame));
    EXPECT_FALSE(world->IsAdmitted(*menu));
    world->RightClick();
    EXPECT_FALSE(minigame->GetHoldObject());
    EXPECT_TRUE(world->IsAdmitted(*menu));
    EXPECT_TRUE(minigame->IsActive());
    ExpectInvariants(*world, "after the drop");
}

TEST_P(KitContract, ASeededStormOfRandomInputKeepsTheInvariants) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
    ASSERT_TRUE(minigame);
    const std::vector<std::shared_ptr<zk::CWidget>> targets = m_Adapter->InputTargets(*world);
    ASSERT_FALSE(targets.empty());
    using M = StormMove;
    const StormTable moves = {M::ClickTarget, M::ClickTarget, M::ClickTarget,        M::ClickTarget, M::ClickAnywhere,
                              M::RightClick,  M::CheatKey,    M::DragBetweenTargets, M::Frame,       M::Frame};
    if (!RunInputStorm(*world, targets, 20261220u, moves,
                       [&](const std::string& when) { ExpectInvariants(*world, when); }))
        return;
    EXPECT_FALSE(minigame->IsActive() && minigame->IsFinished());
}

TEST_P(KitContract, TheSameSeedGivesTheSameGame) {
    ExpectSameSeedSameSnapshot(Options(), [&](const WorldOptions& options) {
        std::unique_ptr<World> world = Play(options);
        std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
        if (!minigame) {
            ADD_FAILURE() << "no minigame to launch";
            return std::string();
        }
        return m_Adapter->Snapshot(*world);
    });
}

TEST_P(KitContract, TheClassesAreMadeByNameAndTheirStoredFieldsRoundTrip) {
    World world(Options());
    ExpectClassesMadeByName(m_Adapter->RegisteredClasses());
    // The adapter's game as the designer stored it, read back from its XML
    // and from its binary twin.
    ASSERT_TRUE(m_Adapter->Build(world));
    ExpectRoomRoundTrips(world, "kit-roundtrip.morlmap");
}

}  // namespace mgkit
