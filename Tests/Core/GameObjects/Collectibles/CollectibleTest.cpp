// Collectibles collected by clicks in the played game: the collect action
// sends the event, the real container counts it, and the event that
// completes the collectible fires "OnCollected" once; the is-collected
// condition follows. A collectible is never presented nor unlocked on the
// platforms (an ordinary event achievement beside it is), and edits or
// files that turn its presentation on are turned back.

#include "Tests/Core/GameObjects/Collectibles/CltWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clttest {
namespace {

namespace State = zk::EAchievementState;
using Lines = std::vector<std::string>;

// The beach: "Shell" (three to find, one spot each), the event achievement
// "Medal" with its spot, and a door whose click notes "door opens" only
// once the shell is collected (its note asks the is-collected condition).
void CltShellBeach(CltLayout& layout) {
    auto shell = layout.Collectible("Shell", 3);
    for (int i = 0; i < 3; ++i)
        layout.Spot(layout.beach, layout.beachScene, "Shell" + std::to_string(i + 1),
                    {100.0f + 150.0f * static_cast<float>(i), 100.0f}, *shell);
    auto medal = layout.achievements.Add<zk::CEventAchievement>("Medal", layout.container->GetObjectSelf());
    medal->m_GameCenterId = "id.Medal";
    layout.Spot(layout.beach, layout.beachScene, "MedalSpot", {100.0f, 450.0f}, *medal, "CCollectAchievementAction",
                "Achievement");
    auto door = projecttest::AddPlaced<zk::CWidget>(layout.beach, "Door", layout.beachScene, {400.0f, 300.0f},
                                                     {80.0f, 80.0f});
    projecttest::AddLogNote(layout.beach, "OnClick_Open", door->GetObjectSelf(), "door opens");
    auto note = projecttest::FindAs<zk::CHierarchyObject>(layout.beach.Get(), "OnClick_Open");
    auto condition = projecttest::HeldAs<zk::CHierarchyObject>(layout.beach.Get()->CreateObject(
        zk::CRTTISystem::FindType("CIsCollectibleCollectedCondition", false), "Conditions_Shell",
        note->GetObjectSelf()));
    ASSERT_TRUE(condition);
    ZarnelTest::SetField(*condition, "Target Collectible", projecttest::IdOf(*shell));
}

TEST(CltCollect, CountThreeFiresOnCollectedWithTheThirdCollectOnly) {
    CltGame game(CltShellBeach);
    ASSERT_TRUE(game.Visit("Beach"));
    auto shell = game.Achievement<zk::CCollectible>("Shell");
    ASSERT_TRUE(shell);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(shell, {"OnCollected"}));
    game.ClickOn("Door");
    EXPECT_EQ(game.TakeNotes(), Lines{}) << "the condition holds the door shut";
    const struct {
        const char* spot;
        int repetitions;
        int state;
        Lines heard;
    } steps[] = {
        {"Shell1", 1, State::Possible, {}},
        {"Shell2", 2, State::Possible, {}},
        {"Shell3", 3, State::Completed, {"Shell.OnCollected"}},
        {"Shell1", 3, State::Completed, {"Shell.OnCollected"}},  // collected: nothing more
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.spot);
        game.ClickOn(step.spot);
        EXPECT_EQ(shell->m_RepetitionCount, step.repetitions);
        EXPECT_EQ(shell->m_LastState, step.state);
        EXPECT_EQ(shell->IsCompleted(), step.state == State::Completed);
        EXPECT_EQ(heard.Heard(), step.heard);
    }
    EXPECT_EQ(game.Container()->GetStoredState(shell), State::Completed);
    game.ClickOn("Door");
    EXPECT_EQ(game.TakeNotes(), Lines{"door opens"});
}

TEST(CltCollect, ACollectibleIsNeitherPresentedNorUnlockedOnAPlatform) {
    CltGame game(CltShellBeach);
    ASSERT_TRUE(game.Visit("Beach"));
    for (const char* spot : {"Shell1", "Shell2", "Shell3", "MedalSpot"}) game.ClickOn(spot);
    auto shell = game.Achievement<zk::CCollectible>("Shell");
    auto medal = game.Achievement<zk::CEventAchievement>("Medal");
    ASSERT_TRUE(shell && medal);
    ASSERT_TRUE(shell->IsCompleted());
    ASSERT_TRUE(medal->IsCompleted());
    EXPECT_EQ(game.pack->achievementService->unlocked, Lines{"id.Medal"}) << "only the achievement";
    EXPECT_TRUE(game.log.Has('t', "Achievement \"Shell\": Presentation was disabled."));
    EXPECT_FALSE(game.log.Has('t', "Achievement \"Medal\": Presentation was disabled."));
    EXPECT_FALSE(shell->m_PresentOnCompletion);
    EXPECT_TRUE(shell->m_NoPresentation);
}

// Written with the presentation on (past the editor, straight into the
// members), the collectible comes out of its file with it off; one created
// in the running game starts with it off.
TEST(CltCollect, LoadedAndCreatedCollectiblesHaveThePresentationOff) {
    CltGame game([](CltLayout& layout) {
        auto shell = layout.Collectible("Shell");
        EXPECT_FALSE(shell->m_PresentOnCompletion) << "created for the file";
        EXPECT_TRUE(shell->m_NoPresentation);
        shell->m_PresentOnCompletion = true;
        shell->m_NoPresentation = false;
    });
    ASSERT_TRUE(game.Visit("Beach"));
    auto loaded = game.Achievement<zk::CCollectible>("Shell");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->m_PresentOnCompletion);
    EXPECT_TRUE(loaded->m_NoPresentation);
    auto container = game.Achievement<zk::CHierarchyObject>("Achievements");
    ASSERT_TRUE(container);
    auto made = projecttest::HeldAs<zk::CCollectible>(game.AchievementsMap()->CreateObject(
        zk::CCollectible::GetStaticTypeInfo(), "Starfish", container->GetObjectSelf()));
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->m_PresentOnCompletion);
    EXPECT_TRUE(made->m_NoPresentation);
}

TEST(CltCollect, EditsTurningThePresentationOnAreTurnedBack) {
    CltGame game([](CltLayout& layout) { layout.Collectible("Shell"); });
    ASSERT_TRUE(game.Visit("Beach"));
    auto shell = game.Achievement<zk::CCollectible>("Shell");
    ASSERT_TRUE(shell);
    const struct {
        const char* field;
        bool edited;
        bool kept;
    } rows[] = {
        {"Present On Completion", true, false},
        {"No Presentation", false, true},
        {"Present On Completion", false, false},
        {"No Presentation", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + (row.edited ? " on" : " off"));
        std::shared_ptr<zk::IProperty> property = shell->FindProperty(row.field, std::string());
        ASSERT_TRUE(property);
        property->SetBool(row.edited);
        EXPECT_EQ(property->GetBool(), row.kept);
    }
    EXPECT_FALSE(shell->m_PresentOnCompletion);
    EXPECT_TRUE(shell->m_NoPresentation);
    // Other fields take their edits.
    std::shared_ptr<zk::IProperty> hidden = shell->FindProperty("Hidden", std::string());
    ASSERT_TRUE(hidden);
    hidden->SetBool(true);
    EXPECT_TRUE(shell->IsHidden());
}

}  // namespace
}  // namespace clttest
