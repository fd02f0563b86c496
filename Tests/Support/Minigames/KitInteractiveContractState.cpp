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
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <random>
#include <regex>

namespace mgkit {

namespace {

using Events = std::vector<std::string>;

const Events kIkSolvedByInput = {"trigger Minigame started", "action OnStart", "trigger Minigame finished",
                                 "action OnFinished"};

// The object's path below its hierarchy's root (whose name is the file's).
std::string IkPathBelowRoot(zk::CHierarchyObject& object) {
    const std::string path = object.GetPath();
    const size_t dot = path.find('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

zk::HierarchyObjectPtr IkFindBelowRoot(zk::CHierarchy& hierarchy, const std::string& path) {
    zk::CHierarchyObject* root = zk::CHierarchyObject::From(hierarchy.GetRoot());
    return root ? hierarchy.FindObjectByPath(root->GetName() + path) : nullptr;
}

// Every field's text form, each referenced identity given as the path of
// its target: a map loaded on its own gives its objects new identities.
std::vector<std::string> IkFieldTexts(zk::CHierarchyObject& object) {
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
                named += target ? "<" + IkPathBelowRoot(*target) + ">" : std::string("<none>");
                at = (*it)[0].second;
            }
            text = named.append(at, text.cend());
        }
        texts.push_back(field->GetFullName() + " = " + text);
    }
    return texts;
}

// A point just outside the widget, on the side the number picks.
zk::vec2 IkBeside(zk::CWidget& widget, int side) {
    const zk::vec2 centre = World::CenterOf(widget);
    const float dx = widget.GetWidth() * 0.5f + 12.0f;
    const float dy = widget.GetHeight() * 0.5f + 12.0f;
    switch (side % 4) {
        case 0:
            return {centre.x - dx, centre.y};
        case 1:
            return {centre.x + dx, centre.y};
        case 2:
            return {centre.x, centre.y - dy};
        default:
            return {centre.x, centre.y + dy};
    }
}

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
    world->FastForward();
    EXPECT_TRUE(object->AreTimedTasksDone());
    float remaining = 0.0f;
    EXPECT_FALSE(object->IsBusy(remaining));
    EXPECT_TRUE(object->IsActive()) << "a fast-forward does not end the puzzle";
    ExpectInvariants(*world, "after the fast-forward");
    world->Frames(3);
    ExpectInvariants(*world, "after the frames that follow");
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
    std::mt19937 random(20261221u);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<float> x(0.0f, 1024.0f);
    std::uniform_real_distribution<float> y(0.0f, 768.0f);
    std::uniform_int_distribution<size_t> pick(0, targets.size() - 1);
    for (int step = 0; step < 2000; ++step) {
        switch (kind(random)) {
            case 0:
            case 1:
            case 2:
                world->Click(*targets[pick(random)]);
                break;
            case 3:
                world->ClickAt(IkBeside(*targets[pick(random)], static_cast<int>(random() % 4)));
                break;
            case 4:
                world->ClickAt({x(random), y(random)});
                break;
            case 5:
                world->RightClick();
                break;
            case 6:
                world->Drag(World::CenterOf(*targets[pick(random)]), World::CenterOf(*targets[pick(random)]), 2, 0.05f);
                break;
            case 7:
                world->Drag(World::CenterOf(*targets[pick(random)]), {x(random), y(random)}, 2, 0.05f);
                break;
            default:
                world->Frame();
                break;
        }
        if (step % 100 == 99) ExpectInvariants(*world, "after step " + std::to_string(step + 1));
        if (::testing::Test::HasFailure()) return;
    }
    ExpectInvariants(*world, "after the storm");
}

TEST_P(KitInteractiveContract, TheSameSeedGivesTheSamePuzzle) {
    std::vector<std::string> snapshots;
    for (int run = 0; run < 2; ++run) {
        WorldOptions options = Options();
        options.seed = 4242;
        std::unique_ptr<World> world = Play(options);
        std::shared_ptr<zk::CBaseInteractiveObject> object = Launched(*world);
        ASSERT_TRUE(object);
        snapshots.push_back(m_Adapter->Snapshot(*world));
    }
    EXPECT_EQ(snapshots[0], snapshots[1]);
}

TEST_P(KitInteractiveContract, TheClassesAreMadeByNameAndTheirStoredFieldsRoundTrip) {
    World world(Options());
    alignas(std::max_align_t) static unsigned char scratch[zk::CRTTISystem::kScratchSize];
    projecttest::FileBuilder made;
    const std::vector<std::string> classes = m_Adapter->RegisteredClasses();
    ASSERT_FALSE(classes.empty());
    for (const std::string& className : classes) {
        SCOPED_TRACE(className);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        ASSERT_TRUE(type) << "not registered";
        zk::TestSupport::LogCapture log;
        type->CheckDefaults(scratch, sizeof(scratch));
        EXPECT_FALSE(log.Contains("Default value mismatch")) << "a constructor default differs from its field's";
        EXPECT_TRUE(Make(made.Root(), className, "Made"));
    }
    const zk::ClassTypeInfoPtr first = zk::CRTTISystem::FindType(classes.front(), false);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsKindOf(zk::CBaseInteractiveObject::GetStaticTypeInfo().get()))
        << "the first class is the interactive object";
    // The adapter's puzzle as the designer stored it, read back from its XML
    // and from its binary twin.
    ASSERT_TRUE(m_Adapter->Build(world));
    projecttest::FileBuilder& room = world.RoomFile();
    const std::string xml = world.ToXml(room, "kit-interactive-roundtrip.morlmap");
    const std::vector<std::shared_ptr<zk::CHierarchy>> copies = {
        world.FromXml(xml, "kit-interactive-roundtrip.morlmap"), world.ToBinaryAndBack(*room.Get())};
    std::vector<zk::HierarchyObjectPtr> written;
    room.Get()->GetAllObjects(written);
    for (const zk::HierarchyObjectPtr& object : written) {
        zk::CHierarchyObject* original = zk::CHierarchyObject::From(object);
        if (!original || original->GetParent() == nullptr) continue;
        SCOPED_TRACE(IkPathBelowRoot(*original));
        for (const std::shared_ptr<zk::CHierarchy>& copy : copies) {
            auto loaded = As<zk::CHierarchyObject>(IkFindBelowRoot(*copy, IkPathBelowRoot(*original)));
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->GetClassTypeInfo()->GetName(), original->GetClassTypeInfo()->GetName());
            EXPECT_EQ(IkFieldTexts(*loaded), IkFieldTexts(*original));
        }
    }
}

}  // namespace mgkit
