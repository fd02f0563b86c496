// The interactive-object contract suite's checks of the hint hook: the
// "__HintHook" child stands for the object, offers and shows its hint while
// it runs and none once it is finished, and its ExecuteHint (the hint
// system's solve, the object's state validation) puts the puzzle into its
// solved arrangement and finishes it once.

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <algorithm>

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

const Events kIkSolvedEvents = {"trigger Minigame started", "action OnStart", "trigger Minigame finished",
                                "action OnFinished"};

}  // namespace

TEST_P(KitInteractiveContract, TheHintHookChildStandsForTheObject) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(*world);
    ASSERT_TRUE(object);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = HintHook(*object);
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->GetObject(), object);
    EXPECT_EQ(hook->GetHookName(), object->GetName());
    EXPECT_EQ(hook->GetHookPath(), object->GetPath());
    EXPECT_EQ(zk::CHierarchyObject::From(hook->GetHookedObject()), hook.get())
        << "the hint points at the hook, a child of the object";
    EXPECT_FALSE(hook->CheckUseHint()) << "an idle object takes no hint";
}

TEST_P(KitInteractiveContract, ARunningObjectShowsItsHintThroughTheHookAndAFinishedOneNone) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = HintHook(*object);
    ASSERT_TRUE(hook);
    const bool offers = m_Adapter->OffersOwnHint();
    EXPECT_EQ(hook->CheckUseHint(), offers);
    const std::string before = m_Adapter->Snapshot(*world);
    Journal::Clear();
    EXPECT_EQ(hook->ShowUseHint(), offers);
    EXPECT_EQ(EventsOfObject(), offers ? Events{"action OnShowHint"} : Events{});
    EXPECT_TRUE(object->IsActive()) << "a hint does not end the puzzle";
    EXPECT_FALSE(object->IsFinished());
    // Whatever the hint plays runs out; the puzzle stays as it was.
    world->Advance(3.0f);
    EXPECT_EQ(m_Adapter->Snapshot(*world), before) << "showing the hint moved the puzzle";
    ExpectInvariants(*world, "after the hint");

    m_Adapter->Solve(*world);
    ASSERT_TRUE(object->IsFinished());
    Journal::Clear();
    EXPECT_FALSE(hook->CheckUseHint()) << "a finished object offers no hint";
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_TRUE(EventsOfObject().empty());
}

TEST_P(KitInteractiveContract, TheHooksExecuteHintSolvesAndFinishesOnce) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    m_Adapter->PlayAMove(*world);
    world->Advance(0.25f);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = HintHook(*object);
    ASSERT_TRUE(hook);

    EXPECT_TRUE(hook->ExecuteHint());
    EXPECT_TRUE(object->IsFinished());
    EXPECT_FALSE(object->IsActive());
    EXPECT_TRUE(m_Adapter->IsSolved(*world)) << "the skip leaves the puzzle in its solved arrangement";
    EXPECT_EQ(EventsOfObject(), kIkSolvedEvents);
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle", "Start active", "Skip active"}))
            << "Skip comes before the end, while the object still runs";
    ExpectInvariants(*world, "after the skip");

    // A second solve still validates, but the finished object stays as it is.
    const std::string ended = m_Adapter->Snapshot(*world);
    EXPECT_TRUE(hook->ExecuteHint());
    world->Frames(3);
    EXPECT_EQ(EventsOfObject(), kIkSolvedEvents);
    EXPECT_EQ(m_Adapter->Snapshot(*world), ended);
    EXPECT_TRUE(object->IsFinished());
    ExpectInvariants(*world, "after the second skip");
}

}  // namespace mgkit
