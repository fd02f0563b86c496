// Collect in a real project: the contribution goes out as a Collect event of
// the achievement's own through the project's queue, stamped with the
// content's play time in seconds; a completed achievement and a source that
// contributed before send nothing; the kind counts what the container
// delivers, so a unique source counts once.

#include "Tests/Core/GameObjects/Achievements/AModWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace amodtest {
namespace {

// Main holds the counting achievement "C"; "KeyA" and "KeyB" are sources.
struct AModCollectWorld : AModWorld {
    AModCollectWorld()
        : AModWorld([](projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& main) {
              file.Add<CAModCountingAchievement>("C", main);
              file.Add<zk::CHierarchyObject>("KeyA");
              file.Add<zk::CHierarchyObject>("KeyB");
          }) {}
    std::shared_ptr<CAModCountingAchievement> C() const { return Get<CAModCountingAchievement>("C"); }
    zk::HierarchyObjectPtr Key(const std::string& name) const { return projecttest::FindNamed(State(), name); }
    size_t Queued() const { return node->GetQueuedCount(); }
};

TEST(AModCollect, TheEventReachesTheQueueAsTheAchievementsOwnWithThePlayTimeInSeconds) {
    const struct {
        const char* name;
        bool content;
        uint32_t playTime;
        float time;
    } rows[] = {{"in a content", true, 4500u, 4.5f}, {"without a content", false, 0u, 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AModCollectWorld game;
        ASSERT_TRUE(game.C() && game.Main());
        if (row.content) game.PlayContent(row.playTime);
        zk::HierarchyObjectPtr key = game.Key("KeyA");
        EXPECT_TRUE(game.C()->Collect(key));
        EXPECT_EQ(game.Queued(), 1u) << "queued for the next delivery";
        EXPECT_TRUE(game.Main()->offered.empty());
        game.Deliver();
        ASSERT_EQ(game.Main()->offered.size(), 1u);
        const zk::SAchievementEventInfo& event = game.Main()->offered[0];
        EXPECT_EQ(event.sender, game.C()->GetSelf());
        EXPECT_EQ(event.event, zk::EAchievementEvent::Collect);
        EXPECT_EQ(event.category, zk::EAchievementCategory::Achievement);
        EXPECT_EQ(event.object, zk::CHierarchyObject::From(key)->GetSelf());
        EXPECT_TRUE(event.hasTime);
        EXPECT_FLOAT_EQ(event.time, row.time);
        EXPECT_EQ(event.attribute, zk::EAchievementEventAttribute::None);
    }
}

TEST(AModCollect, CompletedAchievementsAndKnownSourcesSendNothing) {
    const struct {
        const char* name;
        bool unique;
        bool visited;  // KeyA contributed before
        float progress;
        bool keyed;  // the context is KeyA, else none
        bool sent;
    } rows[] = {
        {"a new source", true, false, 0.0f, true, true},
        {"a source that contributed before", true, true, 0.0f, true, false},
        {"the same source when every one may contribute again", false, true, 0.0f, true, true},
        {"no context is always new", true, true, 0.0f, false, true},
        {"completed", true, false, 1.0f, true, false},
        {"completed, not unique", false, false, 1.0f, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AModCollectWorld game;
        std::shared_ptr<CAModCountingAchievement> c = game.C();
        zk::HierarchyObjectPtr key = game.Key("KeyA");
        ASSERT_TRUE(c && key);
        if (row.visited) c->AddVisitedObject(key);
        c->m_Unique = row.unique;
        c->m_Progress = row.progress;
        EXPECT_EQ(c->Collect(row.keyed ? key : nullptr), row.sent);
        EXPECT_EQ(game.Queued(), row.sent ? 1u : 0u);
    }
}

TEST(AModCollect, SourcesAreRecordedOnlyWhileUnique) {
    AModCollectWorld game;
    std::shared_ptr<CAModCountingAchievement> c = game.C();
    zk::HierarchyObjectPtr keyA = game.Key("KeyA");
    zk::HierarchyObjectPtr keyB = game.Key("KeyB");
    ASSERT_TRUE(c && keyA && keyB);
    EXPECT_TRUE(c->IsNewSource(keyA));
    c->AddVisitedObject(keyA);
    EXPECT_FALSE(c->IsNewSource(keyA));
    EXPECT_TRUE(c->IsObjectListed(keyA));
    EXPECT_TRUE(c->IsNewSource(keyB));
    EXPECT_TRUE(c->IsNewSource(nullptr));
    c->m_Unique = false;
    c->AddVisitedObject(keyB);
    EXPECT_EQ(c->m_VisitedObjects.size(), 1u) << "nothing is recorded while every source may contribute";
    EXPECT_TRUE(c->IsNewSource(keyA));
}

TEST(AModCollect, WithUniqueClearedBothCallsSendAnEvent) {
    AModCollectWorld game;
    std::shared_ptr<CAModCountingAchievement> c = game.C();
    zk::HierarchyObjectPtr key = game.Key("KeyA");
    ASSERT_TRUE(c && key);
    c->m_Unique = false;
    EXPECT_TRUE(c->Collect(key));
    game.Deliver();
    EXPECT_TRUE(c->Collect(key));
    EXPECT_EQ(game.Queued(), 1u);
    game.Deliver();
    ASSERT_TRUE(game.Main());
    EXPECT_EQ(game.Main()->offered.size(), 2u);
}

// The kind counts the event when the container delivers it (the container's
// notification flow asks every active achievement).
TEST(AModCollect, AUniqueSourceCountsOnceTheSecondCallAnswersFalse) {
    AModCollectWorld game;
    game.PlayContent(1000);
    std::shared_ptr<CAModCountingAchievement> c = game.C();
    zk::HierarchyObjectPtr key = game.Key("KeyA");
    ASSERT_TRUE(c && key);
    EXPECT_TRUE(c->Collect(key));
    EXPECT_FLOAT_EQ(c->GetProgress(), 0.0f) << "nothing is counted before the delivery";
    game.Deliver();
    EXPECT_FLOAT_EQ(c->GetProgress(), 0.5f);
    EXPECT_FALSE(c->IsNewSource(key));
    EXPECT_FALSE(c->Collect(key));
    EXPECT_EQ(game.Queued(), 0u);
    EXPECT_TRUE(c->Collect(game.Key("KeyB")));
    game.Deliver();
    EXPECT_TRUE(c->IsCompleted());
    EXPECT_FALSE(c->Collect(nullptr)) << "completed";
}

}  // namespace
}  // namespace amodtest
