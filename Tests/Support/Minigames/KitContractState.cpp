// The contract suite's checks of the game's state: save and load into fresh
// objects, fast-forward, input while the game does not run, the held piece,
// a storm of random input, the seed, and the registration round trip.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitContract.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <cmath>
#include <random>
#include <regex>

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

// The object's path below its hierarchy's root (whose name is the file's).
std::string PathBelowRoot(zk::CHierarchyObject& object) {
    const std::string path = object.GetPath();
    const size_t dot = path.find('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

zk::HierarchyObjectPtr FindBelowRoot(zk::CHierarchy& hierarchy, const std::string& path) {
    zk::CHierarchyObject* root = zk::CHierarchyObject::From(hierarchy.GetRoot());
    return root ? hierarchy.FindObjectByPath(root->GetName() + path) : nullptr;
}

// Every field's text form, each referenced identity given as the path of
// its target: a map loaded on its own gives its objects new identities.
std::vector<std::string> FieldTexts(zk::CHierarchyObject& object) {
    static const std::regex guid("-?[0-9]+(:-?[0-9]+){10}");
    zk::CHierarchy* hierarchy = object.GetHierarchyRaw();
    std::vector<std::string> texts;
    for (const zk::FieldPtr& field : object.GetClassTypeInfo()->GetFields()) {
        std::string text;
        if (!field->ToString(&object, text)) continue;
        if ((field->GetEditorKind() & ~zk::kEditorList) == zk::kEditorReference && hierarchy) {
            std::string named;
            auto at = text.cbegin();
            for (std::sregex_iterator it(text.begin(), text.end(), guid), end; it != end; ++it) {
                named.append(at, (*it)[0].first);
                auto target = As<zk::CHierarchyObject>(hierarchy->FindObjectByGuid(zk::StringToGuid(it->str())));
                named += target ? "<" + PathBelowRoot(*target) + ">" : std::string("<none>");
                at = (*it)[0].second;
            }
            text = named.append(at, text.cend());
        }
        texts.push_back(field->GetFullName() + " = " + text);
    }
    return texts;
}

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
        std::shared_ptr<zk::CBaseMinigame> minigame = Launched(*world);
        ASSERT_TRUE(minigame);
        snapshots.push_back(m_Adapter->Snapshot(*world));
    }
    EXPECT_EQ(snapshots[0], snapshots[1]);
}

TEST_P(KitContract, TheClassesAreMadeByNameAndTheirStoredFieldsRoundTrip) {
    World world(Options());
    alignas(std::max_align_t) static unsigned char scratch[zk::CRTTISystem::kScratchSize];
    projecttest::FileBuilder made;
    for (const std::string& className : m_Adapter->RegisteredClasses()) {
        SCOPED_TRACE(className);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        ASSERT_TRUE(type) << "not registered";
        zk::TestSupport::LogCapture log;
        type->CheckDefaults(scratch, sizeof(scratch));
        EXPECT_FALSE(log.Contains("Default value mismatch")) << "a constructor default differs from its field's";
        EXPECT_TRUE(Make(made.Root(), className, "Made"));
    }
    // The adapter's game as the designer stored it, read back from its XML
    // and from its binary twin.
    ASSERT_TRUE(m_Adapter->Build(world));
    projecttest::FileBuilder& room = world.RoomFile();
    const std::string xml = world.ToXml(room, "kit-roundtrip.morlmap");
    const std::vector<std::shared_ptr<zk::CHierarchy>> copies = {world.FromXml(xml, "kit-roundtrip.morlmap"),
                                                                 world.ToBinaryAndBack(*room.Get())};
    std::vector<zk::HierarchyObjectPtr> written;
    room.Get()->GetAllObjects(written);
    for (const zk::HierarchyObjectPtr& object : written) {
        zk::CHierarchyObject* original = zk::CHierarchyObject::From(object);
        if (!original || original->GetParent() == nullptr) continue;
        SCOPED_TRACE(PathBelowRoot(*original));
        for (const std::shared_ptr<zk::CHierarchy>& copy : copies) {
            auto loaded = As<zk::CHierarchyObject>(FindBelowRoot(*copy, PathBelowRoot(*original)));
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->GetClassTypeInfo()->GetName(), original->GetClassTypeInfo()->GetName());
            EXPECT_EQ(FieldTexts(*loaded), FieldTexts(*original));
        }
    }
}

}  // namespace mgkit
