// The interactive-object base's hint hook in a real game without a hint
// system: ExecuteHint on a running and on a finished object, one
// "__HintHook" child however often the object is loaded, the hint of an
// object inside a zoom content only while the zoom is active, and a hook
// whose object is missing or gone answering false and empty text.

#include "Tests/Core/Minigames/Framework/InteractiveWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObjectHintHook.h"
#include "Tests/Support/Minigames/KitBuilders.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace iktest {
namespace {

using Lines = std::vector<std::string>;

const Lines kIkSolved = {"trigger Minigame started", "action OnStart", "trigger Minigame finished",
                         "action OnFinished"};

TEST(IkHint, ExecuteHintSkipsAndFinishesARunningObjectAndOnlyValidatesAFinishedOne) {
    IkWorld world;
    ASSERT_FALSE(zk::CHintSystem::GetInstance()) << "the kit's game has no hint system";
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = IkWorld::Hook(*puzzle);
    ASSERT_TRUE(hook);
    world.game().Activate(*puzzle);
    ASSERT_TRUE(puzzle->Toggle(1));
    EXPECT_TRUE(hook->CheckUseHint());

    EXPECT_TRUE(hook->ExecuteHint());
    EXPECT_TRUE(puzzle->IsFinished());
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_TRUE(puzzle->IsSolved());
    EXPECT_EQ(IkWorld::Events(), kIkSolved);
    EXPECT_EQ(IkWorld::Calls(*puzzle), (Lines{"Initialize idle", "Start active", "Skip active"}));
    EXPECT_FALSE(hook->CheckUseHint());

    EXPECT_TRUE(hook->ExecuteHint()) << "the hook still has its object";
    EXPECT_EQ(IkWorld::Calls(*puzzle), (Lines{"Initialize idle", "Start active", "Skip active", "Skip idle"}))
        << "the validation skips again";
    EXPECT_EQ(IkWorld::Events(), kIkSolved) << "but the finish does nothing";
    EXPECT_TRUE(puzzle->IsFinished());
}

TEST(IkHint, TheBaseObjectShowsItsHintThroughItsHookWithoutAHintSystem) {
    IkWorld world;
    auto plain = world.Plain();
    ASSERT_TRUE(plain);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = IkWorld::Hook(*plain);
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->CheckUseHint()) << "idle";
    plain->DoLaunch();
    EXPECT_TRUE(hook->CheckUseHint());
    mgkit::Journal::Clear();
    EXPECT_TRUE(hook->ShowUseHint());
    EXPECT_EQ(IkWorld::Events("Plain"), (Lines{"action OnShowHint"}));
    plain->Finish();
    EXPECT_FALSE(hook->CheckUseHint()) << "finished";
}

TEST(IkHint, LoadingAgainMakesNoSecondHookWhileTheFirstResolves) {
    IkWorld world;
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(puzzle);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> first = IkWorld::Hook(*puzzle);
    ASSERT_TRUE(first);
    EXPECT_EQ(IkWorld::HookCount(*puzzle), 1u);
    EXPECT_EQ(std::static_pointer_cast<zk::CHintLogicObjectHook>(first), puzzle->GetHintHook());
    EXPECT_EQ(first->GetObject(), puzzle);
    puzzle->OnLoad();
    puzzle->OnLoad();
    EXPECT_EQ(IkWorld::HookCount(*puzzle), 1u);
    EXPECT_EQ(IkWorld::Hook(*puzzle), first);

    // A hook that went is made again at the next load.
    ASSERT_TRUE(puzzle->GetHierarchyRaw());
    puzzle->GetHierarchyRaw()->DestroyObject(first->GetObjectSelf());
    first.reset();
    world.game().Frame();
    ASSERT_EQ(IkWorld::HookCount(*puzzle), 0u);
    EXPECT_FALSE(puzzle->GetHintHook());
    puzzle->OnLoad();
    EXPECT_EQ(IkWorld::HookCount(*puzzle), 1u);
    ASSERT_TRUE(IkWorld::Hook(*puzzle));
    EXPECT_EQ(IkWorld::Hook(*puzzle)->GetObject(), puzzle);
}

TEST(IkHint, InsideAZoomContentTheObjectTakesAHintOnlyWhileTheZoomIsActive) {
    IkWorld world;
    auto inZoom = world.ZoomPuzzle();
    auto zoom = world.Zoom();
    ASSERT_TRUE(inZoom && zoom);
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = IkWorld::Hook(*inZoom);
    ASSERT_TRUE(hook);
    inZoom->DoLaunch();
    mgkit::Journal::Clear();

    zoom->SetVisible(false);
    ASSERT_FALSE(zoom->IsActive());
    EXPECT_FALSE(inZoom->CanTakeHint());
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_TRUE(IkWorld::Events("ZoomPuzzle").empty());

    zoom->SetVisible(true);
    ASSERT_TRUE(zoom->IsActive());
    EXPECT_TRUE(inZoom->CanTakeHint());
    EXPECT_TRUE(hook->CheckUseHint());
    EXPECT_TRUE(hook->ShowUseHint());
    EXPECT_EQ(IkWorld::Events("ZoomPuzzle"), (Lines{"action OnShowHint"}));
    EXPECT_EQ(inZoom->GetShownHints(), 1);
}

struct SIkOrphanCase {
    const char* name;
    // Makes the hook under test in the room's map, its object missing.
    std::function<std::shared_ptr<zk::CBaseInteractiveObjectHintHook>(IkWorld&)> make;
};

std::shared_ptr<zk::CBaseInteractiveObjectHintHook> IkOrphanNeverSet(IkWorld& world) {
    auto room = world.game().Map();
    return room ? mgkit::MakeAs<zk::CBaseInteractiveObjectHintHook>(room->GetRoot(), "CBaseInteractiveObjectHintHook",
                                                                    "Orphan")
                : nullptr;
}

std::shared_ptr<zk::CBaseInteractiveObjectHintHook> IkOrphanObjectGone(IkWorld& world) {
    auto hook = IkOrphanNeverSet(world);
    auto plain = world.Plain();
    if (!hook || !plain || !plain->GetHierarchyRaw()) return nullptr;
    hook->SetObject(plain);
    EXPECT_EQ(hook->GetHookName(), "Plain");
    plain->GetHierarchyRaw()->DestroyObject(plain->GetObjectSelf());
    plain.reset();
    world.game().Frame();
    EXPECT_FALSE(world.Plain()) << "the object is gone";
    return hook;
}

void PrintTo(const SIkOrphanCase& orphanCase, std::ostream* out) { *out << orphanCase.name; }

class IkOrphanHook : public ::testing::TestWithParam<SIkOrphanCase> {};

TEST_P(IkOrphanHook, AnswersFalseAndEmptyTextToEveryQuestion) {
    IkWorld world;
    std::shared_ptr<zk::CBaseInteractiveObjectHintHook> hook = GetParam().make(world);
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->GetObject());
    EXPECT_EQ(hook->GetHookName(), "");
    EXPECT_EQ(hook->GetHookPath(), "");
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_FALSE(hook->ExecuteHint());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_EQ(zk::CHierarchyObject::From(hook->GetHookedObject()), hook.get()) << "it still points at itself";
    world.game().Frames(2);
}

INSTANTIATE_TEST_SUITE_P(IkOrphans, IkOrphanHook,
                         ::testing::Values(SIkOrphanCase{"NeverSet", &IkOrphanNeverSet},
                                           SIkOrphanCase{"ObjectGone", &IkOrphanObjectGone}),
                         [](const ::testing::TestParamInfo<SIkOrphanCase>& info) { return info.param.name; });

}  // namespace
}  // namespace iktest
