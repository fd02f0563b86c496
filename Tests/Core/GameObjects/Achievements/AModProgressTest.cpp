// An achievement's progress in a real project: it only grows unless forced,
// is clamped, and every change is recorded by name in the profile manager's
// table of completed achievements; posting marks, the deferred presentation
// flag, the reset protection, the per-object store (mismatched lists
// included), and a player's saved state bringing the progress, the visited
// objects, the posts and the store back.

#include "Tests/Core/GameObjects/Achievements/AModWorld.h"

#include "Core/Source/Profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace amodtest {
namespace {

// Main holds the achievement "A"; "KeyA" and "KeyB" are plain objects of the
// map, the keys of the store and the visited sources.
struct AModProgressWorld : AModWorld {
    AModProgressWorld()
        : AModWorld([](projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& main) {
              file.Add<zk::CAchievement>("A", main);
              file.Add<zk::CHierarchyObject>("KeyA");
              file.Add<zk::CHierarchyObject>("KeyB");
          }) {}
    std::shared_ptr<zk::CAchievement> A() const { return Get<zk::CAchievement>("A"); }
    zk::HierarchyObjectPtr Key(const std::string& name) const { return projecttest::FindNamed(State(), name); }
};

TEST(AModProgress, ProgressOnlyGrowsUnlessForcedAndEveryChangeIsRecordedByName) {
    AModProgressWorld game;
    ASSERT_TRUE(game.A() && game.manager);
    // sentinel: the table's value before the call; a call that records
    // overwrites it with the completion.
    const struct {
        float start;
        float value;
        bool force;
        float progress;
        bool completed;
        bool sentinel;
        bool table;
    } rows[] = {
        {0.7f, 0.5f, false, 0.7f, false, true, true},   // lower, not forced: nothing changes, nothing recorded
        {0.7f, 0.5f, true, 0.5f, false, true, false},   // forced: taken and recorded as not completed
        {0.0f, 2.0f, false, 1.0f, true, false, true},   // clamped to 1: completed, recorded so
        {0.4f, -3.0f, true, 0.0f, false, true, false},  // forced and clamped to 0
        {0.5f, 0.5f, false, 0.5f, false, true, true},   // equal: nothing changes
        {0.2f, 0.6f, false, 0.6f, false, true, false},  // higher: taken
        {1.0f, 0.3f, false, 1.0f, true, false, false},  // completed stays completed
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.start) + " -> " + std::to_string(row.value) + (row.force ? " forced" : ""));
        std::shared_ptr<zk::CAchievement> a = game.A();
        a->m_Progress = row.start;
        game.manager->SetAchievementCompletion("A", row.sentinel);
        a->SetProgress(row.value, row.force);
        EXPECT_FLOAT_EQ(a->GetProgress(), row.progress);
        EXPECT_EQ(a->IsCompleted(), row.completed);
        EXPECT_EQ(game.manager->IsAchievementCompleted("A"), row.table);
    }
}

TEST(AModProgress, PostsAddUpAndAreRecordedAndTheDeferredPresentationClears) {
    AModProgressWorld game;
    std::shared_ptr<zk::CAchievement> a = game.A();
    ASSERT_TRUE(a);
    a->m_Progress = 1.0f;
    a->MarkPosted(1);
    a->MarkPosted(4);
    a->MarkPosted(1);
    EXPECT_EQ(a->GetPostedNetworks(), 5);
    game.manager->SetAchievementCompletion("A", false);
    a->MarkPosted(2);
    EXPECT_EQ(a->GetPostedNetworks(), 7);
    EXPECT_TRUE(game.manager->IsAchievementCompleted("A")) << "a post records the completion too";

    a->m_PresentOnNextEnterEvent = true;
    EXPECT_TRUE(a->IsPresentedOnNextEnter());
    a->ClearPresentOnNextEnter();
    EXPECT_FALSE(a->IsPresentedOnNextEnter());
    a->m_NoPresentation = true;
    EXPECT_FALSE(a->IsPresentationEnabled());
    EXPECT_TRUE(a->IsPresentable());
}

TEST(AModProgress, AResetLeavesAProtectedAchievementAlone) {
    AModProgressWorld game;
    std::shared_ptr<zk::CAchievement> a = game.A();
    ASSERT_TRUE(a);
    a->m_Progress = 0.5f;
    EXPECT_TRUE(a->IsResetProtected());
    a->ResetProgress();
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.5f);
    // Without a platform mirror the loaded progress is the own one.
    a->LoadPlatformProgress();
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.5f);
}

TEST(AModProgress, TheStoreKeepsOneValuePerObject) {
    AModProgressWorld game;
    std::shared_ptr<zk::CAchievement> a = game.A();
    zk::HierarchyObjectPtr keyA = game.Key("KeyA");
    zk::HierarchyObjectPtr keyB = game.Key("KeyB");
    ASSERT_TRUE(a && keyA && keyB);
    int32_t value = -7;
    EXPECT_FALSE(a->GetObjectProgress(keyA, value));
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(a->SetObjectProgress(keyA, 3));
    EXPECT_TRUE(a->GetObjectProgress(keyA, value));
    EXPECT_EQ(value, 3);
    value = -7;
    EXPECT_FALSE(a->GetObjectProgress(keyB, value)) << "another object has no value";
    EXPECT_EQ(value, -7) << "and the out-parameter is left alone";
    EXPECT_TRUE(a->SetObjectProgress(keyB, 8));
    EXPECT_TRUE(a->SetObjectProgress(keyA, 5)) << "overwritten, not appended";
    ASSERT_EQ(a->m_ObjectStorage.size(), 2u);
    EXPECT_EQ(a->m_ProgressStorage, (std::vector<int32_t>{5, 8}));
    EXPECT_EQ(a->m_ObjectStorage[0].GetGuid(), *keyA->GetGuid());
    EXPECT_TRUE(a->GetObjectProgress(keyB, value));
    EXPECT_EQ(value, 8);
    // No object, no value.
    EXPECT_FALSE(a->GetObjectProgress(nullptr, value));
    EXPECT_FALSE(a->SetObjectProgress(nullptr, 1));
    EXPECT_EQ(a->m_ProgressStorage.size(), 2u);
}

TEST(AModProgress, StoreListsOfDifferentLengthsAreEmptiedFirst) {
    const struct {
        const char* name;
        bool set;  // SetObjectProgress, else GetObjectProgress
        size_t after;
    } rows[] = {{"a read answers nothing and empties both", false, 0u},
                {"a write empties both, then appends", true, 1u}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AModProgressWorld game;
        std::shared_ptr<zk::CAchievement> a = game.A();
        zk::HierarchyObjectPtr keyA = game.Key("KeyA");
        ASSERT_TRUE(a && keyA);
        ASSERT_TRUE(a->SetObjectProgress(keyA, 4));
        a->m_ProgressStorage.push_back(9);  // two values for one key
        int32_t value = -1;
        if (row.set) {
            EXPECT_TRUE(a->SetObjectProgress(keyA, 6));
            EXPECT_TRUE(a->GetObjectProgress(keyA, value));
            EXPECT_EQ(value, 6);
        } else {
            EXPECT_FALSE(a->GetObjectProgress(keyA, value));
            EXPECT_EQ(value, -1);
        }
        EXPECT_EQ(a->m_ObjectStorage.size(), row.after);
        EXPECT_EQ(a->m_ProgressStorage.size(), row.after);
    }
}

TEST(AModProgress, APlayersSavedStateBringsProgressSourcesPostsAndTheStoreBack) {
    AModProgressWorld game;
    game.Activate("Alice");
    std::shared_ptr<zk::CAchievement> a = game.A();
    zk::HierarchyObjectPtr keyA = game.Key("KeyA");
    zk::HierarchyObjectPtr keyB = game.Key("KeyB");
    ASSERT_TRUE(a && keyA && keyB);
    a->AddVisitedObject(keyA);
    a->SetProgress(0.25f, false);
    a->MarkPosted(6);
    a->SetObjectProgress(keyB, 9);
    game.manager->SaveProfiles();

    // Another player starts from the file's defaults.
    game.Activate("Bob");
    a = game.A();
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.0f);
    EXPECT_TRUE(a->m_VisitedObjects.empty());
    EXPECT_EQ(a->GetPostedNetworks(), 0);
    EXPECT_TRUE(a->m_ObjectStorage.empty());

    // Alice's state is read back from her file into new objects.
    game.Activate("Alice");
    a = game.A();
    keyA = game.Key("KeyA");
    keyB = game.Key("KeyB");
    ASSERT_TRUE(a && keyA && keyB);
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.25f);
    EXPECT_FALSE(a->IsNewSource(keyA)) << "the visited source is still known";
    EXPECT_TRUE(a->IsNewSource(keyB));
    EXPECT_EQ(a->GetPostedNetworks(), 6);
    int32_t value = 0;
    EXPECT_TRUE(a->GetObjectProgress(keyB, value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(game.Main() && a->FindContainer() == game.Main());
}

}  // namespace
}  // namespace amodtest
