// The platform mirror of achievements loaded in a real project, over a
// recording feature pack: which identifier each kind chooses, which
// providers are asked in which order, which entry is primary, the
// identifier the container unlocks, the mirror's answers winning over the
// own progress, progress flowing both ways, rebuilds on identifier edits and
// the release at the end; without a pack the achievement runs on its own
// fields.

#include "Tests/Core/GameObjects/Achievements/AModWorld.h"

#include "Core/Source/GameObjects/Achievements/UnifiedAchievement.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/AchievementPack.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace amodtest {
namespace {

using projecttest::AchievementPack;
using projecttest::RecordingPlatformAchievement;
using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

struct SAModIdentifiers {
    int32_t primary = 0;
    // The identifiers of the kinds 1 to 6.
    std::string kind1, kind2, kind3, kind4, kind5, kind6;
};

void AModSetIdentifiers(zk::CAchievement& achievement, const SAModIdentifiers& ids) {
    achievement.m_PrimaryType = ids.primary;
    achievement.m_GameCenterId = ids.kind1;
    achievement.m_FacebookId = ids.kind2;
    achievement.m_GameCircleId = ids.kind3;
    achievement.m_SteamId = ids.kind4;
    achievement.m_GooglePlayGamesId = ids.kind5;
    achievement.m_XboxLiveId = ids.kind6;
}

// The achievement "A" of kind CAModCountingAchievement with the identifiers,
// below Main, loaded with the pack installed (or none).
struct AModMirrorWorld {
    AModMirrorWorld(const std::shared_ptr<zk::IFeaturePack>& pack, const SAModIdentifiers& ids)
        : installed(pack), game([ids](projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& main) {
              AModSetIdentifiers(*file.Add<CAModCountingAchievement>("A", main), ids);
          }) {}
    std::shared_ptr<CAModCountingAchievement> A() const { return game.Get<CAModCountingAchievement>("A"); }

    projecttest::PackInstalled installed;
    AModWorld game;
};

// The service ids of the mirror's entries, primary first.
Ids AModEntryServices(const zk::CAchievement& achievement) {
    Ids ids;
    if (const auto& mirror = achievement.GetPlatformAchievement())
        for (const auto& backEnd : mirror->GetBackEnds())
            ids.push_back(std::dynamic_pointer_cast<RecordingPlatformAchievement>(backEnd)->serviceId);
    return ids;
}

// The last progress the entry was given ("SetProgress <value>"), or "".
std::string AModLastSet(const RecordingPlatformAchievement& entry) {
    for (auto call = entry.calls.rbegin(); call != entry.calls.rend(); ++call)
        if (call->rfind("SetProgress ", 0) == 0) return *call;
    return "";
}

std::shared_ptr<RecordingPlatformAchievement> AModEntry(const zk::CAchievement& achievement, size_t index) {
    const auto& mirror = achievement.GetPlatformAchievement();
    if (!mirror || index >= mirror->GetBackEnds().size()) return nullptr;
    return std::dynamic_pointer_cast<RecordingPlatformAchievement>(mirror->GetBackEnds()[index]);
}

TEST(AModMirror, EachKindChoosesItsIdentifierAndAutomaticTakesTheFirstSet) {
    AModMirrorWorld world(nullptr, {});
    std::shared_ptr<CAModCountingAchievement> a = world.A();
    ASSERT_TRUE(a);
    AModSetIdentifiers(*a, {0, "one", "two", "three", "four", "five", "six"});
    const Texts byKind = {"one", "one", "two", "three", "four", "five", "six"};
    for (int32_t kind = 0; kind <= 6; ++kind) EXPECT_EQ(a->ChooseIdentifier(kind), byKind[kind]) << kind;
    EXPECT_EQ(a->ChooseIdentifier(9), "one") << "an unknown kind chooses automatically";
    EXPECT_EQ(a->ChooseIdentifier(-1), "one");
    const struct {
        SAModIdentifiers ids;
        const char* automatic;
    } rows[] = {
        {{0, "", "two", "three", "", "", "six"}, "two"},
        {{0, "", "", "", "four", "five", "six"}, "four"},
        {{0, "", "", "", "", "five", "six"}, "five"},
        {{0, "", "", "", "", "", "six"}, "six"},
        {{0, "", "", "", "", "", ""}, ""},
    };
    for (const auto& row : rows) {
        AModSetIdentifiers(*a, row.ids);
        EXPECT_EQ(a->ChooseIdentifier(0), row.automatic);
    }
}

TEST(AModMirror, ProvidersAreAskedPrimaryFirstThenByKindThenAutomatic) {
    const struct {
        const char* name;
        SAModIdentifiers ids;
        Ids providers;
        Texts asked;
        Ids entries;
        const char* identifier;
    } rows[] = {
        {"automatic with only the fourth kind's id: the automatic entry first",
         {0, "", "", "", "id-4", "", ""},
         {0, 4},
         {"0:id-4", "4:id-4"},
         {0, 4},
         "id-4"},
        {"the second kind primary: its entry, the first kind's, then automatic",
         {2, "id-1", "id-2", "", "", "", ""},
         {0, 1, 2},
         {"2:id-2", "1:id-1", "0:id-1"},
         {2, 1, 0},
         "id-2"},
        {"a primary kind without identifier: no provider is asked for it",
         {4, "id-1", "", "", "", "", "id-6"},
         {1, 4, 6},
         {"1:id-1", "6:id-6"},
         {1, 6},
         "id-1"},
        {"kinds without a provider contribute nothing",
         {0, "id-1", "id-2", "id-3", "id-4", "id-5", "id-6"},
         {3, 5},
         {"3:id-3", "5:id-5"},
         {3, 5},
         "id-1"},
        {"no identifier at all", {1, "", "", "", "", "", ""}, {0, 1, 2, 3, 4, 5, 6}, {}, {}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<AchievementPack> pack = AchievementPack::WithProviders(row.providers);
        AModMirrorWorld world(pack, row.ids);
        std::shared_ptr<CAModCountingAchievement> a = world.A();
        ASSERT_TRUE(a);
        // The delivery after opening reloads the state: the achievement was
        // initialised twice, each time asking anew.
        pack->asked.clear();
        pack->socialAsked.clear();
        a->RebuildPlatformAchievement();
        EXPECT_EQ(pack->asked, row.asked);
        EXPECT_EQ(AModEntryServices(*a), row.entries);
        EXPECT_EQ(a->GetIdentifier(), row.identifier);
        ASSERT_FALSE(pack->socialAsked.empty());
        EXPECT_EQ(pack->socialAsked.front(), row.ids.primary) << "the primary kind's service is asked first";
        EXPECT_EQ(pack->socialAsked.size(), 7u) << "every kind once";
        EXPECT_EQ(static_cast<bool>(a->GetPlatformAchievement()), !row.entries.empty());
    }
}

TEST(AModMirror, ARefusedIdentifierContributesNothing) {
    std::shared_ptr<AchievementPack> pack = AchievementPack::WithProviders({1, 2});
    pack->Provider(1)->refused.insert("id-1");
    AModMirrorWorld world(pack, {1, "id-1", "id-2", "", "", "", ""});
    std::shared_ptr<CAModCountingAchievement> a = world.A();
    ASSERT_TRUE(a);
    EXPECT_EQ(AModEntryServices(*a), (Ids{2}));
    EXPECT_EQ(a->GetIdentifier(), "id-1") << "the identifier is the primary kind's all the same";
}

TEST(AModMirror, WithoutAPackTheAchievementRunsOnItsOwnFields) {
    AModMirrorWorld world(nullptr, {4, "id-1", "", "", "id-4", "", ""});
    std::shared_ptr<CAModCountingAchievement> a = world.A();
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->GetPlatformAchievement());
    EXPECT_EQ(a->GetIdentifier(), "id-4");
    a->SetProgress(0.5f, false);
    EXPECT_FALSE(a->IsCompleted());
    a->SetProgress(1.0f, false);
    EXPECT_TRUE(a->IsCompleted());
    a->LoadPlatformProgress();
    EXPECT_FLOAT_EQ(a->GetProgress(), 1.0f);
}

TEST(AModMirror, TheMirrorsAnswersWinAndProgressFlowsBothWays) {
    std::shared_ptr<AchievementPack> pack = AchievementPack::WithProviders({1, 2});
    AModMirrorWorld world(pack, {1, "id-1", "id-2", "", "", "", ""});
    std::shared_ptr<CAModCountingAchievement> a = world.A();
    ASSERT_TRUE(a);
    std::shared_ptr<RecordingPlatformAchievement> primary = AModEntry(*a, 0);
    std::shared_ptr<RecordingPlatformAchievement> second = AModEntry(*a, 1);
    ASSERT_TRUE(primary && second);
    EXPECT_EQ(primary->identifier, "id-1");
    EXPECT_EQ(second->identifier, "id-2");

    // Progress goes to every entry; the table records the mirror's answer.
    std::shared_ptr<zk::CProfileManager> manager = world.game.manager;
    manager->SetAchievementCompletion("A", true);
    a->SetProgress(0.5f, false);
    EXPECT_EQ(AModLastSet(*primary), "SetProgress 0.5");
    EXPECT_EQ(AModLastSet(*second), "SetProgress 0.5");
    EXPECT_FLOAT_EQ(second->progress, 0.5f);
    EXPECT_FALSE(manager->IsAchievementCompleted("A"));

    // The primary platform holds the achievement as completed: it is.
    primary->completed = true;
    EXPECT_TRUE(a->IsCompleted());
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.5f);
    a->SyncProgress();
    EXPECT_TRUE(manager->IsAchievementCompleted("A"));
    second->completed = true;
    primary->completed = false;
    EXPECT_FALSE(a->IsCompleted()) << "only the primary entry answers";

    // The platform's progress comes back, and the kind starts its counting
    // again.
    primary->progress = 0.75f;
    second->progress = 0.1f;
    const int resets = a->resetStates;
    a->LoadPlatformProgress();
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.75f);
    EXPECT_EQ(a->resetStates, resets + 1);
    EXPECT_EQ(std::count(second->calls.begin(), second->calls.end(), "GetProgress"), 0);

    // A reset of an achievement that allows it clears the platforms too.
    a->ResetProgress();
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.75f) << "protected";
    a->resetProtected = false;
    a->ResetProgress();
    EXPECT_FLOAT_EQ(a->GetProgress(), 0.0f);
    EXPECT_EQ(AModLastSet(*primary), "SetProgress 0");
    EXPECT_EQ(AModLastSet(*second), "SetProgress 0");
    EXPECT_EQ(a->resetStates, resets + 2);
}

TEST(AModMirror, EditingThePrimaryTypeOrTheFirstTwoIdentifiersRebuildsTheMirror) {
    std::shared_ptr<AchievementPack> pack = AchievementPack::WithProviders({0, 1, 2, 4});
    AModMirrorWorld world(pack, {0, "id-1", "", "", "", "", ""});
    std::shared_ptr<CAModCountingAchievement> a = world.A();
    ASSERT_TRUE(a);
    EXPECT_EQ(AModEntryServices(*a), (Ids{0, 1}));
    const struct {
        const char* field;
        const char* value;
        bool rebuilt;
        Ids entries;
        const char* identifier;
    } rows[] = {
        {"Steam ID", "id-4", false, {0, 1}, "id-1"},       {"Facebook ID", "id-2", true, {0, 1, 2, 4}, "id-1"},
        {"Primary Type", "4", true, {4, 1, 2, 0}, "id-4"}, {"GameCenter ID", "", true, {4, 2, 0}, "id-4"},
        {"Primary Type", "1", true, {2, 4, 0}, "id-2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " = " + row.value);
        pack->asked.clear();
        ZarnelTest::SetField(*a, row.field, row.value);
        EXPECT_EQ(!pack->asked.empty(), row.rebuilt);
        EXPECT_EQ(AModEntryServices(*a), row.entries);
        EXPECT_EQ(a->GetIdentifier(), row.identifier);
    }
}

TEST(AModMirror, TheEndOfTheAchievementReleasesItsMirror) {
    std::shared_ptr<AchievementPack> pack = AchievementPack::WithProviders({1});
    AModMirrorWorld world(pack, {1, "id-1", "", "", "", "", ""});
    std::shared_ptr<CAModCountingAchievement> a = world.A();
    ASSERT_TRUE(a && a->GetPlatformAchievement());
    std::weak_ptr<zk::UnifiedAchievement> mirror = a->GetPlatformAchievement();
    world.game.State()->DestroyObject(a->GetObjectSelf());
    EXPECT_FALSE(a->GetPlatformAchievement());
    EXPECT_TRUE(a->GetIdentifier().empty());
    EXPECT_FALSE(a->IsRegistered());
    EXPECT_TRUE(mirror.expired()) << "nothing else holds it";
}

}  // namespace
}  // namespace amodtest
