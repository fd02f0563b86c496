// The interactive-object contract suite's checks of the puzzle's state:
// save and load into fresh objects, fast-forward, the solve by real input,
// input while the object does not run, the held piece, a storm of random
// input, the seed, and the registration round trip.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Minigames/KitContractParts.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/Support/Minigames/KitJournal.h"

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

const Events kIkSolvedByInput = {"trigger Minigame started", "action OnStart", "trigger Minigame finished",
                                 "action OnFinished"};

}  // namespace

TEST_P(KitInteractiveContract, SaveAndLoadMidPuzzleRestoreItIntoFreshObjects) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    m_Adapter->PlayAMove(*world);
    world->Advance(1.0f);
    const std::string before = m_Adapter->Snapshot(*world);

    std::shared_ptr<zk::CBaseInteractiveObject> fresh = world->SaveAndReload(object);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, object);
    EXPECT_TRUE(fresh->IsActive());
    EXPECT_FALSE(fresh->IsFinished());
    EXPECT_FALSE(fresh->GetHoldObject());
    EXPECT_EQ(m_Adapter->Snapshot(*world), before) << "the puzzle did not come back as it was saved";
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize active"}))
            << "the loaded object initialises on entering with \"Active\" set, and is not started again";
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = HintHook(*fresh);
    ASSERT_TRUE(hook) << "the saved hook is taken up, not doubled";
    EXPECT_EQ(hook->GetObject(), fresh);
    EXPECT_EQ(hook->CheckUseHint(), m_Adapter->OffersOwnHint());
    ExpectInvariants(*world, "after the load");

    // The loaded puzzle plays on to its end.
    ASSERT_TRUE(world->ListenTo(fresh, InteractiveTriggers()));
    Journal::Clear();
    m_Adapter->Solve(*world);
    EXPECT_TRUE(fresh->IsFinished());
    EXPECT_TRUE(m_Adapter->IsSolved(*world));
    EXPECT_EQ(EventsOfObject(), (Events{"trigger Minigame finished", "action OnFinished"}));
    ExpectInvariants(*world, "after the solve of the loaded puzzle");
}

TEST_P(KitInteractiveContract, FastForwardLeavesNoPendingAnimator) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    m_Adapter->PlayAMove(*world);
    ExpectFastForwardSettles(*world, *object, "puzzle",
                             [&](const std::string& when) { ExpectInvariants(*world, when); });
}

TEST_P(KitInteractiveContract, SolvingByRealInputEndsTheObjectOnce) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    world->Advance(0.5f);
    m_Adapter->Solve(*world);
    world->Frame();
    EXPECT_TRUE(object->IsFinished());
    EXPECT_FALSE(object->IsActive());
    EXPECT_TRUE(m_Adapter->IsSolved(*world));
    EXPECT_EQ(EventsOfObject(), kIkSolvedByInput);
    EXPECT_TRUE(world->SettleAnimations(*object)) << "the animators of the last move run out";
    ExpectInvariants(*world, "after the solve");
}

TEST_P(KitInteractiveContract, InputIsIgnoredWhileTheObjectDoesNotRun) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(*world);
    ASSERT_TRUE(object);
    const std::vector<std::shared_ptr<zk::CWidget>> targets = m_Adapter->InputTargets(*world);
    ASSERT_FALSE(targets.empty()) << "nothing to press";
    const auto pressAll = [&] {
        for (const auto& target : targets) world->Click(*target);
        world->Drag(World::CenterOf(*targets.front()), World::CenterOf(*targets.back()), 3, 0.1f);
        world->RightClick();
    };
    const std::string idle = m_Adapter->Snapshot(*world);
    pressAll();
    EXPECT_EQ(m_Adapter->Snapshot(*world), idle) << "an object not launched took input";
    EXPECT_FALSE(object->IsActive());

    world->Activate(*object);
    m_Adapter->PlayAMove(*world);
    world->Deactivate(*object);
    const std::string paused = m_Adapter->Snapshot(*world);
    pressAll();
    EXPECT_EQ(m_Adapter->Snapshot(*world), paused) << "a paused object took input";

    world->Activate(*object);
    m_Adapter->Solve(*world);
    ASSERT_TRUE(object->IsFinished());
    const std::string ended = m_Adapter->Snapshot(*world);
    pressAll();
    EXPECT_EQ(m_Adapter->Snapshot(*world), ended) << "a finished object took input";
    EXPECT_TRUE(object->IsFinished());
    ExpectInvariants(*world, "after the presses");
}

TEST_P(KitInteractiveContract, TheRightButtonDropsTheHeldPiece) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    if (!m_Adapter->TakeAPiece(*world)) GTEST_SKIP() << GetParam().name << " holds no pieces in the hand";
    const std::shared_ptr<zk::CMinigameObject> held = object->GetHoldObject();
    ASSERT_TRUE(held);
    std::shared_ptr<zk::CWidget> menu = world->Hud() ? world->Hud()->GetMenuButton() : nullptr;
    ASSERT_TRUE(menu);
    // While a piece is held only pieces and interactive objects take input.
    EXPECT_TRUE(world->IsAdmitted(*held));
    EXPECT_TRUE(world->IsAdmitted(*object));
    EXPECT_FALSE(world->IsAdmitted(*menu));
    world->RightClick();
    EXPECT_FALSE(object->GetHoldObject());
    EXPECT_FALSE(object->HasHoldCursor());
    EXPECT_TRUE(world->CursorLayer(zk::CBaseInteractiveObject::kHoldCursorLayer).Name.empty())
        << "the cursor shows nothing held";
    EXPECT_TRUE(world->IsAdmitted(*menu));
    EXPECT_TRUE(object->IsActive());
    ExpectInvariants(*world, "after the drop");
}

TEST_P(KitInteractiveContract, ASeededStormOfRandomInputKeepsTheInvariants) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    const std::vector<std::shared_ptr<zk::CWidget>> targets = m_Adapter->InputTargets(*world);
    ASSERT_FALSE(targets.empty());
    using M = StormMove;
    const StormTable moves = {M::ClickTarget,   M::ClickTarget, M::ClickTarget,        M::ClickBeside,
                              M::ClickAnywhere, M::RightClick,  M::DragBetweenTargets, M::DragToAnywhere,
                              M::Frame,         M::Frame};
    if (!RunInputStorm(*world, targets, 20261221u, moves,
                       [&](const std::string& when) { ExpectInvariants(*world, when); }))
        return;
    ExpectInvariants(*world, "after the storm");
}

TEST_P(KitInteractiveContract, TheSameSeedGivesTheSamePuzzle) {
    ExpectSameSeedSameSnapshot(Options(), [&](const WorldOptions& options) {
        std::unique_ptr<World> world = Play(options);
        std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
        if (!object) {
            ADD_FAILURE() << "no object to launch";
            return std::string();
        }
        return m_Adapter->Snapshot(*world);
    });
}

TEST_P(KitInteractiveContract, TheClassesAreMadeByNameAndTheirStoredFieldsRoundTrip) {
    World world(Options());
    const std::vector<std::string> classes = m_Adapter->RegisteredClasses();
    ASSERT_FALSE(classes.empty());
    ExpectClassesMadeByName(classes);
    const zk::ClassTypeInfoPtr first = zk::CRTTISystem::FindType(classes.front(), false);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsKindOf(zk::CBaseInteractiveObject::GetStaticTypeInfo().get()))
        << "the first class is the interactive object";
    // The adapter's puzzle as the designer stored it, read back from its XML
    // and from its binary twin.
    ASSERT_TRUE(m_Adapter->Build(world));
    ExpectRoomRoundTrips(world, "kit-interactive-roundtrip.morlmap");
}

}  // namespace mgkit
