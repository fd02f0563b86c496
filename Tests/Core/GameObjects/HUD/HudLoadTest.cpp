// The HUD's load: it becomes the active HUD (a later HUD replaces it, one
// shut-down callback clears the reference however many load), and outside
// an editor's hierarchy it hides the cursor-context label and connects the
// minigame buttons and the project's difficulty settings.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Services/FinalizeCallbacks.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Core/GameObjects/HUD/HudWorld.h"

#include <gtest/gtest.h>

namespace hudtest {
namespace {

const char* const kSkipConnectionError = "Failed to connect trigger 'OnClick' to 'PlayerPushedSkipButton' event";

HudLayout ButtonsLayout() {
    HudLayout layout;
    layout.difficulty = true;
    layout.hud = [](HudMap& map) {
        auto label = map.Add<zk::CLabel>("ContextLabel");
        label->SetPosition({40.0f, 50.0f});
        map.hud->m_CursorContextLabel = label;
        map.hud->m_MGSkipButton = map.Add<zk::CWidget>("Skip");
        map.hud->m_MGSwitcherButton = map.Add<zk::CWidget>("Switcher");
        map.hud->m_MGGuidelinesButton = map.Add<zk::CWidget>("Guidelines");
    };
    return layout;
}

TEST(HudLoad, InPlayTheLabelHidesAndTheButtonsAndDifficultyConnect) {
    projecttest::LogCapture log;
    HudGame game(ButtonsLayout());
    ASSERT_TRUE(game.Enter("Level1"));
    auto hud = game.Hud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(zk::GetActiveHUD(), hud);
    EXPECT_FALSE(game.In<zk::CLabel>("ContextLabel")->IsVisible());
    EXPECT_TRUE(Connects(*game.In<zk::CWidget>("Skip"), "OnClick", hud, "PlayerPushedSkipButton"));
    EXPECT_TRUE(Connects(*game.In<zk::CWidget>("Switcher"), "OnClick", hud, "PlayerPushedSwitcherButton"));
    EXPECT_TRUE(Connects(*game.In<zk::CWidget>("Guidelines"), "OnClick", hud, "PlayerPushedMgGuidelines"));
    std::shared_ptr<zk::CProject_DifficultySettings> settings = game.project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(Connects(*settings, "OnDifficultySettingsChanged", hud, "OnDifficultySettingsUpdate"));
    EXPECT_FALSE(log.Has('e', kSkipConnectionError));
    // Each button keeps one connection to the HUD, however often HUDs load.
    EXPECT_EQ(ConnectionCount(*game.In<zk::CWidget>("Skip"), "OnClick"), 1u);
}

TEST(HudLoad, WithoutASkipButtonTheLoadSaysSoAndTheOtherButtonsAreOptional) {
    projecttest::LogCapture log;
    HudGame game(HudLayout{});
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(game.Hud());
    EXPECT_TRUE(log.Has('e', kSkipConnectionError));
    EXPECT_FALSE(log.Contains("PlayerPushedSwitcherButton"));
    EXPECT_FALSE(log.Contains("PlayerPushedMgGuidelines"));
    EXPECT_FALSE(log.Contains("OnDifficultySettingsUpdate"));
}

TEST(HudLoad, InAnEditorHierarchyTheHudBecomesActiveButStaysPassive) {
    HudGame game(ButtonsLayout());
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> editor = game.LoadExtra("hud.morlmap", true);
    ASSERT_TRUE(editor && editor->IsEditorMode());
    auto hud = projecttest::FindAs<zk::CHUD>(editor, "HUD");
    auto label = projecttest::FindAs<zk::CLabel>(editor, "ContextLabel");
    auto skip = projecttest::FindAs<zk::CWidget>(editor, "Skip");
    ASSERT_TRUE(hud && label && skip);
    EXPECT_EQ(zk::GetActiveHUD(), hud);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(ConnectionCount(*skip, "OnClick"), 0u);
    EXPECT_EQ(ConnectionCount(*projecttest::FindAs<zk::CWidget>(editor, "Switcher"), "OnClick"), 0u);
    // Its frame leaves the label where the editor put it.
    hud->Update(0.05f);
    EXPECT_FLOAT_EQ(label->GetPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(label->GetPosition().y, 50.0f);
}

TEST(HudLoad, ALaterHudReplacesTheActiveOneAndOneShutDownCallbackClearsIt) {
    HudGame game(ButtonsLayout());
    ASSERT_TRUE(game.Enter("Level1"));
    auto first = game.Hud();
    ASSERT_TRUE(first);
    EXPECT_EQ(zk::GetActiveHUD(), first);
    const size_t callbacks = zk::GetFinalizeCallbackCount();
    EXPECT_GE(callbacks, 1u);

    std::shared_ptr<zk::CHierarchy> second = game.LoadExtra("hud.morlmap", false);
    auto later = projecttest::FindAs<zk::CHUD>(second, "HUD");
    ASSERT_TRUE(later);
    EXPECT_NE(later, first);
    EXPECT_EQ(zk::GetActiveHUD(), later);
    EXPECT_EQ(zk::GetFinalizeCallbackCount(), callbacks);

    // Shut-down clears the reference while both HUDs still live; the next
    // HUD to load registers the callback again.
    zk::RunFinalizeCallbacks();
    EXPECT_FALSE(zk::GetActiveHUD());
    EXPECT_EQ(zk::GetFinalizeCallbackCount(), 0u);
    std::shared_ptr<zk::CHierarchy> third = game.LoadExtra("hud.morlmap", false);
    EXPECT_EQ(zk::GetActiveHUD(), projecttest::FindAs<zk::CHUD>(third, "HUD"));
    EXPECT_EQ(zk::GetFinalizeCallbackCount(), 1u);
}

TEST(HudLoad, AHudThatLeavesItsHierarchyIsNoLongerActive) {
    HudGame game(HudLayout{});
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> extra = game.LoadExtra("hud.morlmap", false);
    auto later = projecttest::FindAs<zk::CHUD>(extra, "HUD");
    ASSERT_EQ(zk::GetActiveHUD(), later);
    extra->Finalize();
    EXPECT_FALSE(zk::GetActiveHUD());
}

}  // namespace
}  // namespace hudtest
