// The highlight in a running project: its map is the current one, so closing
// fades it out over the frames (rather than at once), and the inventory bar
// stays locked by it from the invoke until it is hidden.

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <gtest/gtest.h>

namespace highlighttest {
namespace {

using namespace zk;

// menu.morlmap, the project's start-up map: "Scene" with the target, the
// label and the highlight "HL" (fade time 0.5, the whole text at once), and
// the inventory bar "Inventory".
struct HighlightGame : projecttest::ProjectGame {
    HighlightGame() {
        {
            projecttest::FileBuilder file;
            auto scene = file.Add<CBaseScene2D>("Scene");
            auto target = file.Add<CWidget>("Target", scene);
            target->SetPosition(vec2{300, 200});
            auto label = file.Add<CLabel>("Text", scene);
            label->SetCaption("Over here");
            auto hl = file.Add<CHighLight>("HL", scene);
            hl->m_Target = target;
            hl->m_Label = label;
            hl->m_FadeTime = 0.5f;
            hl->m_ShowSpeed = 0.0f;
            auto finished = file.Add<CLogDebugInfoAction>("OnHLFinished_Log", hl);
            finished->FindProperty("Log text", "")->SetString("heard OnHLFinished");
            file.Add<CInventory>("Inventory");
            file.Save(world.Game(), "menu.morlmap");
        }
        {
            projecttest::ProjectBuilder file;
            file.MainMenu("menu.morlmap");
            file.SaveProject(world.Game());
        }
        if (Open()) project->LoadStartUpHierarchy();
    }
};

TEST(HighlightInTheGame, InTheCurrentMapItFadesOutOverTheFramesAndLocksTheInventoryMeanwhile) {
    HighlightGame game;
    ASSERT_TRUE(game.project);
    std::shared_ptr<CHierarchy> map = game.Current();
    ASSERT_TRUE(map);
    auto hl = projecttest::FindAs<CHighLight>(map, "HL");
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    ASSERT_TRUE(hl && inventory);
    EXPECT_FALSE(inventory->IsLocked());
    actiontest::LogLines log;

    hl->Invoke();
    EXPECT_TRUE(inventory->IsLocked()) << "a highlight locks the bar while it shows";
    map->Update(0.5f);
    ASSERT_FALSE(hl->IsFadingIn());
    hl->RequestClose();
    EXPECT_TRUE(hl->IsClosing()) << "in the current map the fade-out runs over the frames";
    EXPECT_TRUE(hl->IsActive());
    map->Update(0.25f);
    EXPECT_NEAR(hl->GetAlpha(), hl->GetTargetAlpha() / 2.0f, 1e-5f);
    EXPECT_TRUE(inventory->IsLocked());
    EXPECT_EQ(log.Count('m', "heard OnHLFinished"), 0u);
    map->Update(0.25f);
    EXPECT_FALSE(hl->IsActive());
    EXPECT_EQ(log.Count('m', "heard OnHLFinished"), 1u);
    EXPECT_FALSE(inventory->IsLocked()) << "hiding unlocks it";
}

TEST(HighlightInTheGame, AFlashlightLeavesTheInventoryAlone) {
    HighlightGame game;
    ASSERT_TRUE(game.project);
    std::shared_ptr<CHierarchy> map = game.Current();
    ASSERT_TRUE(map);
    auto hl = projecttest::FindAs<CHighLight>(map, "HL");
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    ASSERT_TRUE(hl && inventory);
    hl->m_FollowTheCursor = true;
    hl->Invoke();
    EXPECT_TRUE(hl->IsActive());
    EXPECT_FALSE(inventory->IsLocked());
    hl->RequestClose();
    map->Update(0.5f);
    EXPECT_FALSE(hl->IsActive());
}

}  // namespace
}  // namespace highlighttest
