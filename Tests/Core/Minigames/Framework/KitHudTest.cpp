// The kit's standard HUD and its options, in a real game: every control
// resolves after the load, a minigame takes the HUD while it runs, and
// neither "Dont touch HUD" nor a game without a HUD changes how a minigame
// is played and ended.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Minigames/KitAdapters.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

namespace mgkit {
namespace {

TEST(KitHud, TheStandardHudLoadsWithEveryControlResolved) {
    World world;
    ASSERT_TRUE(world.Start());
    std::shared_ptr<zk::CHUD> hud = world.Hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->GetHierarchyRaw(), world.Map(kRoom).get()) << "the HUD travels into the current map";
    EXPECT_EQ(hud->GetMenuButton(), world.HudPart<zk::CWidget>(hud::kMenuButton));
    EXPECT_EQ(hud->GetSkipButton(), world.HudPart<zk::CWidget>(hud::kSkipButton));
    EXPECT_EQ(hud->GetDisabledSkipButton(), world.HudPart<zk::CWidget>(hud::kDisabledSkipButton));
    EXPECT_EQ(hud->GetSkipParent(), world.HudPart<zk::CHierarchyObject2D>(hud::kSkipParent));
    EXPECT_EQ(hud->GetSwitcherButton(), world.HudPart<zk::CWidget>(hud::kSwitcherButton));
    std::shared_ptr<zk::CAnimationObject> progress = hud->GetSkipProgressAnimation();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress, world.HudPart<zk::CAnimationObject>(hud::kSkipProgress));
    EXPECT_TRUE(progress->GetScenario());
    EXPECT_EQ(hud->m_HelpLabel.lock(), world.HudPart<zk::CLabel>(hud::kHelpLabel));
    EXPECT_TRUE(hud->m_ShowHelpScenario.lock());
    EXPECT_TRUE(hud->m_HelpSnapLeft.lock() && hud->m_HelpSnapRight.lock());
    EXPECT_TRUE(hud->m_MGGuidelinesButton.lock() && hud->m_MGGuidelinesPopupSwitcher.lock());
    EXPECT_EQ(hud->m_CursorContextLabel.lock(), world.HudPart<zk::CLabel>(hud::kContextLabel));
    EXPECT_TRUE(hud->m_BlackbarsWidget.lock());
    EXPECT_EQ(world.HudMode(), zk::CHUD::kInventoryMode);
    EXPECT_FALSE(world.Log().Contains("Failed to connect trigger 'OnClick' to 'PlayerPushedSkipButton' event"));
}

TEST(KitHud, ARunningMinigameTakesTheHudWithItsDifficultysSkipTime) {
    WorldOptions options;
    options.difficulty.skipRecharge = 4.0f;
    World world(options);
    AddTestMinigame(world.RoomScene(), "Board");
    ASSERT_TRUE(world.Start());
    auto minigame = world.Find<CKitTestMinigame>("Board");
    ASSERT_TRUE(minigame);
    world.Launch(*minigame);
    EXPECT_EQ(world.HudMode(), zk::CHUD::kMinigameMode);
    EXPECT_EQ(world.HudMinigame(), minigame);
    EXPECT_FLOAT_EQ(world.Hud()->GetSkipTime(), 4.0f);
    EXPECT_TRUE(world.SkipButton()->IsNoInput());
    world.Advance(4.1f);
    EXPECT_FALSE(world.SkipButton()->IsNoInput()) << "usable once the progress has run its skip time";
}

// The game played without the HUD's part: "Dont touch HUD" on the
// minigame, or no HUD at all.
struct SOffHud {
    const char* name;
    bool hud;
    bool dontTouchHud;
};

TEST(KitHud, AMinigameOffTheHudIsPlayedAndEndedAllTheSame) {
    for (const SOffHud& off : {SOffHud{"dont touch HUD", true, true}, SOffHud{"no HUD", false, false}}) {
        SCOPED_TRACE(off.name);
        WorldOptions options;
        options.hud = off.hud;
        options.dontTouchHud = off.dontTouchHud;
        World world(options);
        AddTestMinigame(world.RoomScene(), "Board");
        ASSERT_TRUE(world.Start());
        auto minigame = world.Find<CKitTestMinigame>("Board");
        ASSERT_TRUE(minigame);
        EXPECT_EQ(minigame->IsDontTouchHUD(), off.dontTouchHud);
        world.Launch(*minigame);
        ASSERT_TRUE(minigame->IsActive());
        EXPECT_FALSE(minigame->GetHUD());
        EXPECT_FALSE(world.HudMinigame());
        EXPECT_EQ(world.HudMode(), off.hud ? zk::CHUD::kInventoryMode : -1);
        TestMinigamePlayer::Solve(world, *minigame);
        EXPECT_TRUE(minigame->IsFinished());
        EXPECT_EQ(Journal::Count("custom ce_minigamecomplete = solve"), 1u);
    }
}

}  // namespace
}  // namespace mgkit
