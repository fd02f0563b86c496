// The contract suite's checks of the game's state: save and load into fresh
// objects, fast-forward, input while the game does not run, the held piece,
// a storm of random input, the seed, and the registration round trip.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitContract.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <cmath>
#include <random>

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

// Every field's text form of the object.
std::vector<std::string> FieldTexts(zk::CHierarchyObject& object) {
    std::vector<std::string> texts;
    for (const zk::FieldPtr& field : object.GetClassTypeInfo()->GetFields()) {
        std::string text;
        if (field->ToString(&object, text)) texts.push_back(field->GetFullName() + " = " + text);
    }
    return texts;
}

}  // namespace

TEST_P(KitContract, SaveAndLoadMidGameRestoresTheGameIntoFreshObjects) {
    std::unique_ptr<World> world = Play();
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    world->Launch(*minigame);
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
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    world->Launch(*minigame);
    m_Adapter->PlayAMove(*world);
    world->FastForward();
    EXPECT_TRUE(minigame->AreTimedTasksDone());
    float remaining = 0.0f;
    EXPECT_FALSE(minigame->IsBusy(remaining));
    EXPECT_TRUE(minigame->IsActive()) << "a fast-forward does not end the game";
    ExpectInvariants(*world, "after the fast-forward");
    world->Frames(3);
    ExpectInvariants(*world, "after the frames that follow");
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
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    world->Launch(*minigame);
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
    std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
    ASSERT_TRUE(minigame);
    world->Launch(*minigame);
    const std::vector<std::shared_ptr<zk::CWidget>> targets = m_Adapter->InputTargets(*world);
    ASSERT_FALSE(targets.empty());
    std::mt19937 random(20261220u);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<float> x(0.0f, 1024.0f);
    std::uniform_real_distribution<float> y(0.0f, 768.0f);
    std::uniform_int_distribution<size_t> pick(0, targets.size() - 1);
    for (int step = 0; step < 2000; ++step) {
        switch (kind(random)) {
            case 0:
            case 1:
            case 2:
            case 3:
                world->Click(*targets[pick(random)]);
                break;
            case 4:
                world->ClickAt({x(random), y(random)});
                break;
            case 5:
                world->RightClick();
                break;
            case 6:
                world->Key(random() % 2 ? kKeyH : kKeyS);
                break;
            case 7:
                world->Drag(World::CenterOf(*targets[pick(random)]), World::CenterOf(*targets[pick(random)]), 2, 0.05f);
                break;
            default:
                world->Frame();
                break;
        }
        if (step % 100 == 99) ExpectInvariants(*world, "after step " + std::to_string(step + 1));
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_FALSE(minigame->IsActive() && minigame->IsFinished());
}

TEST_P(KitContract, TheSameSeedGivesTheSameGame) {
    std::vector<std::string> snapshots;
    for (int run = 0; run < 2; ++run) {
        WorldOptions options = Options();
        options.seed = 4242;
        std::unique_ptr<World> world = Play(options);
        std::shared_ptr<zk::CBaseMinigame> minigame = Minigame(*world);
        ASSERT_TRUE(minigame);
        world->Launch(*minigame);
        snapshots.push_back(m_Adapter->Snapshot(*world));
    }
    EXPECT_EQ(snapshots[0], snapshots[1]);
}

TEST_P(KitContract, TheClassesAreMadeByNameAndTheirStoredFieldsRoundTrip) {
    World world;
    projecttest::FileBuilder map;
    std::vector<zk::HierarchyObjectPtr> made;
    alignas(std::max_align_t) static unsigned char scratch[zk::CRTTISystem::kScratchSize];
    for (const std::string& className : m_Adapter->RegisteredClasses()) {
        SCOPED_TRACE(className);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        ASSERT_TRUE(type) << "not registered";
        zk::TestSupport::LogCapture log;
        type->CheckDefaults(scratch, sizeof(scratch));
        EXPECT_FALSE(log.Contains("Default value mismatch")) << "a constructor default differs from its field's";
        made.push_back(Make(map.Root(), className, "Made_" + className));
        ASSERT_TRUE(made.back());
    }
    const std::string xml = world.ToXml(map);
    std::shared_ptr<zk::CHierarchy> fromXml = world.FromXml(xml, "kit-roundtrip.morlmap");
    std::shared_ptr<zk::CHierarchy> fromTwin = world.ToBinaryAndBack(*map.Get());
    for (const zk::HierarchyObjectPtr& object : made) {
        zk::CHierarchyObject* original = zk::CHierarchyObject::From(object);
        SCOPED_TRACE(original->GetName());
        for (const std::shared_ptr<zk::CHierarchy>& loaded : {fromXml, fromTwin}) {
            auto copy = As<zk::CHierarchyObject>(loaded->FindObjectByPath(original->GetPath()));
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->GetClassTypeInfo()->GetName(), original->GetClassTypeInfo()->GetName());
            EXPECT_EQ(FieldTexts(*copy), FieldTexts(*original));
        }
    }
}

}  // namespace mgkit
