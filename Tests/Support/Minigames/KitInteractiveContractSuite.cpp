// The interactive-object contract suite's fixture and its life-cycle
// checks: the launch through a real activation, the pause through a real
// deactivation, the resume, and repeated calls.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Minigames/KitContractParts.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

#include <algorithm>

namespace mgkit {

// The suite is instantiated by the programs that run it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KitInteractiveContract);

const std::vector<std::string>& InteractiveEvents() {
    static const std::vector<std::string> events = {"OnStart", "OnFinished", "OnShowHint"};
    return events;
}

const std::vector<std::string>& InteractiveTriggers() {
    static const std::vector<std::string> triggers = {"Minigame started", "Minigame stopped", "Minigame finished",
                                                      "Minigame skipped"};
    return triggers;
}

std::shared_ptr<zk::CBaseInteractiveObject> InteractiveAdapter::Object(World& world) {
    return world.Find<zk::CBaseInteractiveObject>(kContractObject);
}

std::string InteractiveCaseName(const ::testing::TestParamInfo<InteractiveCase>& info) { return info.param.name; }

WorldOptions KitInteractiveContract::Options() const {
    WorldOptions options;
    m_Adapter->Configure(options);
    return options;
}

std::unique_ptr<World> KitInteractiveContract::Play(const WorldOptions& options, const std::string& location) {
    auto world = std::make_unique<World>(options);
    std::shared_ptr<zk::CBaseInteractiveObject> written = m_Adapter->Build(*world);
    EXPECT_TRUE(written) << "the adapter built no interactive object";
    if (written) AddRecordActions(*written, InteractiveEvents());
    EXPECT_TRUE(world->Start(location));
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(*world);
    EXPECT_TRUE(object) << "no interactive object " << kContractObject << " in the running game";
    if (object) EXPECT_TRUE(world->ListenTo(object, InteractiveTriggers()));
    return world;
}

std::shared_ptr<zk::CBaseInteractiveObject> KitInteractiveContract::Object(World& world) {
    return m_Adapter->Object(world);
}

std::shared_ptr<zk::CBaseInteractiveObject> KitInteractiveContract::Launched(World& world) {
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(world);
    if (object) world.Activate(*object);
    return object;
}

std::shared_ptr<zk::CBaseInteractiveObjectHintHook> KitInteractiveContract::HintHook(
    zk::CBaseInteractiveObject& object) {
    std::vector<std::shared_ptr<zk::CBaseInteractiveObjectHintHook>> hooks;
    for (uint32_t i = 0; i < object.GetChildCount(); ++i)
        if (auto hook = As<zk::CBaseInteractiveObjectHintHook>(object.GetChild(i))) hooks.push_back(hook);
    EXPECT_EQ(hooks.size(), 1u) << object.GetName() << " has not one hint hook child";
    if (hooks.size() != 1) return nullptr;
    EXPECT_EQ(hooks.front()->GetName(), zk::CBaseInteractiveObject::kHintHookName);
    EXPECT_EQ(std::static_pointer_cast<zk::CHintLogicObjectHook>(hooks.front()), object.GetHintHook())
        << "the object's hook reference is not its child";
    return hooks.front();
}

std::vector<std::string> KitInteractiveContract::EventsOfObject() { return TriggersAndActionsOf(kContractObject); }

void KitInteractiveContract::ExpectInvariants(World& world, const std::string& when) {
    FailBrokenInvariants(m_Adapter->BrokenInvariants(world), when);
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(world);
    if (!object) {
        ADD_FAILURE() << when << ": the object is gone";
        return;
    }
    if (object->IsActive() && object->IsFinished()) ADD_FAILURE() << when << ": finished and running";
    if (object->IsFinished() && !m_Adapter->IsSolved(world)) ADD_FAILURE() << when << ": finished unsolved";
    if (object->GetHoldObject() && (!object->IsActive() || object->IsFinished()))
        ADD_FAILURE() << when << ": a piece is held while the object does not run";
}

namespace {

using Events = std::vector<std::string>;

const Events kIkStarted = {"trigger Minigame started", "action OnStart"};

}  // namespace

TEST_P(KitInteractiveContract, EnteringInitialisesOnceAndARealActivationStartsIt) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(*world);
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(object->IsFinished());
    EXPECT_TRUE(object->IsPuzzleInitialized()) << "entering the location initialises the object";
    EXPECT_FALSE(object->IsFirstInitializationPending());
    EXPECT_TRUE(object->IsFirstStartPending());
    EXPECT_TRUE(EventsOfObject().empty());
    if (m_Adapter->KnowsCalls()) EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle"}));

    world->Activate(*object);
    EXPECT_TRUE(object->IsActive());
    EXPECT_FALSE(object->IsFinished());
    EXPECT_FALSE(object->IsFirstStartPending());
    EXPECT_EQ(EventsOfObject(), kIkStarted);
    if (m_Adapter->KnowsCalls()) EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle", "Start active"}));
    const std::string map = object->GetHierarchyRaw() ? object->GetHierarchyRaw()->GetName() : std::string();
    EXPECT_TRUE(
        world->Log().Has('m', "Starting '" + object->GetClassTypeInfo()->GetName() + "' on hierarchy '" + map + "'"));

    // A second activation of a running object does nothing.
    world->Activate(*object);
    EXPECT_EQ(EventsOfObject(), kIkStarted);
    if (m_Adapter->KnowsCalls()) EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle", "Start active"}));
    ExpectInvariants(*world, "after the launch");
}

TEST_P(KitInteractiveContract, AnActivationBeforeTheLocationIsEnteredInitialisesFirst) {
    std::unique_ptr<World> world = Play(Options(), kHall);
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(*world);
    ASSERT_TRUE(object) << "the room's map is loaded with the content";
    EXPECT_FALSE(object->IsPuzzleInitialized());
    if (m_Adapter->KnowsCalls()) EXPECT_TRUE(m_Adapter->Calls(*world).empty());

    world->Activate(*object);
    EXPECT_TRUE(object->IsActive());
    EXPECT_TRUE(object->IsPuzzleInitialized());
    EXPECT_EQ(EventsOfObject(), kIkStarted);
    if (m_Adapter->KnowsCalls()) EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle", "Start active"}));

    ASSERT_TRUE(world->Enter(kRoom));
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(EventsOfObject(), kIkStarted);
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle", "Start active"}))
            << "entering does not initialise a second time";
    ExpectInvariants(*world, "after entering");
}

TEST_P(KitInteractiveContract, ADeactivationPausesAndTheNextActivationResumesWithoutInitializing) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
    ASSERT_TRUE(object);
    m_Adapter->PlayAMove(*world);
    world->Advance(0.5f);
    const std::string before = m_Adapter->Snapshot(*world);
    Journal::Clear();

    world->Deactivate(*object);
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(object->IsFinished());
    // The pause fires the actions "OnPause", but the class declares no such
    // list, so none run.
    EXPECT_EQ(EventsOfObject(), (Events{"trigger Minigame stopped"}));
    ExpectInvariants(*world, "while paused");
    world->Advance(0.5f);

    world->Activate(*object);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(EventsOfObject(), (Events{"trigger Minigame stopped", "trigger Minigame started", "action OnStart"}));
    EXPECT_EQ(m_Adapter->Snapshot(*world), before) << "the pause and the resume changed the puzzle";
    if (m_Adapter->KnowsCalls())
        EXPECT_EQ(m_Adapter->Calls(*world), (Events{"Initialize idle", "Start active", "Start active"}));
    ExpectInvariants(*world, "after the resume");
}

TEST_P(KitInteractiveContract, RepeatedCallsAreHarmless) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseInteractiveObject> object = Object(*world);
    ASSERT_TRUE(object);
    object->Stop();
    object->Finish();
    EXPECT_FALSE(object->IsFinished()) << "an idle object does not finish";
    EXPECT_TRUE(EventsOfObject().empty());
    object->DoLaunch();
    object->DoLaunch();
    world->Activate(*object);
    object->Stop();
    object->Stop();
    world->Deactivate(*object);
    world->Activate(*object);
    m_Adapter->Solve(*world);
    ASSERT_TRUE(object->IsFinished());
    const Events ended = EventsOfObject();
    object->Finish();
    object->DoLaunch();
    object->Stop();
    world->Activate(*object);
    world->Deactivate(*object);
    world->Frames(2);
    EXPECT_EQ(EventsOfObject(), ended) << "a finished object ignores launches, pauses and finishes";
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame started"), 2u);
    EXPECT_EQ(CountOfEvent(ended, "action OnStart"), 2u);
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame stopped"), 1u);
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame finished"), 1u);
    EXPECT_EQ(CountOfEvent(ended, "action OnFinished"), 1u);
    EXPECT_EQ(CountOfEvent(ended, "trigger Minigame skipped"), 0u) << "the base never fires it";
    EXPECT_TRUE(object->IsFinished());
    EXPECT_FALSE(object->IsActive());
    if (m_Adapter->KnowsCalls()) {
        const Events calls = m_Adapter->Calls(*world);
        EXPECT_EQ(CountOfEvent(calls, "Initialize idle"), 1u);
        EXPECT_EQ(CountOfEvent(calls, "Start active"), 2u);
    }
    ExpectInvariants(*world, "after the repeated calls");
}

}  // namespace mgkit
