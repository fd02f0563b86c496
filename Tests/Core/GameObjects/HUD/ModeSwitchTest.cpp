// The HUD's mode switch on a played map with the real inventory bar: each
// mode left and entered through its manager (the inventory mode opens and
// closes the bar, the IHOS mode hides the first IHOS inventory when it is
// left), the current mode asked again, unknown modes refused, and the
// "Inventory Enabled" flag, which the inventory mode follows at once and the
// other modes only when the inventory mode is entered again.

#include "Tests/Core/GameObjects/HUD/ModeWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HudModeManager.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace projecttest {
namespace {

using ModeSwitchLog = ::ZK_NS::TestSupport::LogCapture;
using ModeSwitchHeard = std::vector<std::string>;

const std::string kModeBarAccess = "Inventory.OnAccessChanged";

TEST(ModeSwitch, EachModeIsLeftAndEnteredThroughItsManagerAndTheInventoryModeOpensAndClosesTheBar) {
    struct Row {
        int mode;
        const char* name;
    };
    for (const Row& row : {Row{1, "minigame"}, Row{2, "hidden-object scene"}, Row{3, "IHOS scene"}}) {
        SCOPED_TRACE(row.name);
        ModeGame game;
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        auto bar = game.Bar();
        ASSERT_TRUE(hud && bar);
        ASSERT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
        ASSERT_FALSE(bar->IsHidden());
        ASSERT_TRUE(hud->GetModeManager(row.mode)) << "every mode has its manager";
        EXPECT_EQ(hud->GetModeManager(row.mode)->GetMode(), row.mode);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(bar, {"OnAccessChanged"}));

        EXPECT_TRUE(hud->SetHUDMode(row.mode, false));
        EXPECT_EQ(hud->GetHUDMode(), row.mode);
        EXPECT_TRUE(bar->IsHidden()) << "leaving the inventory mode closes the bar";
        EXPECT_EQ(heard.Heard(), ModeSwitchHeard{kModeBarAccess});

        EXPECT_TRUE(hud->SetHUDMode(zk::CHUD::kInventoryMode, false));
        EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kInventoryMode);
        EXPECT_FALSE(bar->IsHidden()) << "entering it opens the bar again";
        EXPECT_EQ(heard.Heard(), (ModeSwitchHeard{kModeBarAccess, kModeBarAccess}));
    }
}

// The game in its level with its HUD and bar, the bar's access changes
// heard.
class ModeSwitchBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.entered);
        hud = game.Hud();
        bar = game.Bar();
        ASSERT_TRUE(hud && bar);
        ASSERT_TRUE(heard.Listen(bar, {"OnAccessChanged"}));
    }

    ModeGame game;
    std::shared_ptr<zk::CHUD> hud;
    std::shared_ptr<zk::CInventory> bar;
    TriggerLog heard;
};

TEST_F(ModeSwitchBar, TheCurrentModeAskedAgainIsNeitherLeftNorEntered) {
    // The bar closed by hand: entering the inventory mode again would open it.
    bar->HideInventory();
    heard.Clear();
    EXPECT_TRUE(hud->SetHUDMode(zk::CHUD::kInventoryMode, false));
    EXPECT_TRUE(bar->IsHidden());
    EXPECT_TRUE(heard.Heard().empty());

    bar->RevealInventory();
    ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kHOMode, true));
    heard.Clear();
    bar->RevealInventory();
    heard.Clear();
    EXPECT_TRUE(hud->SetHUDMode(zk::CHUD::kHOMode, false));
    EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kHOMode);
    EXPECT_FALSE(bar->IsHidden()) << "the hidden-object mode is not left, so the bar is not touched";
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(ModeSwitch, AnUnknownModeIsLoggedAndRefusedAndTheCurrentModeStays) {
    ModeGame game;
    ASSERT_TRUE(game.entered);
    auto hud = game.Hud();
    auto bar = game.Bar();
    ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kHOMode, false));
    ASSERT_TRUE(bar->IsHidden());
    for (int mode : {4, -1, 17}) {
        SCOPED_TRACE(mode);
        ModeSwitchLog log;
        EXPECT_FALSE(hud->SetHUDMode(mode, false));
        EXPECT_TRUE(log.Has('e', "Can't select HUD mode manager for " + std::to_string(mode) + " HUD type"));
        EXPECT_EQ(hud->GetHUDMode(), zk::CHUD::kHOMode);
        EXPECT_EQ(hud->GetModeManager(mode), nullptr);
        EXPECT_TRUE(bar->IsHidden()) << "nothing was left or entered";
    }
    EXPECT_TRUE(hud->SetHUDMode(zk::CHUD::kInventoryMode, false)) << "the known modes still switch";
    EXPECT_FALSE(bar->IsHidden());
}

TEST(ModeSwitch, LeavingTheIHOSModeHidesTheFirstIHOSInventoryOfTheHudsMap) {
    struct Row {
        int next;
        const char* name;
    };
    for (const Row& row : {Row{0, "to the inventory mode"}, Row{2, "to the hidden-object mode"}}) {
        SCOPED_TRACE(row.name);
        ModeLayout layout;
        layout.ihosInventories = true;
        ModeGame game(layout);
        ASSERT_TRUE(game.entered);
        auto hud = game.Hud();
        auto first = game.List("ListA");
        auto second = game.List("ListB");
        ASSERT_TRUE(first && second);
        first->SetVisible(true);
        second->SetVisible(true);
        ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kIHOSMode, false));
        EXPECT_TRUE(first->IsVisibleLocal()) << "entering the mode leaves the lists";
        EXPECT_TRUE(second->IsVisibleLocal());
        ASSERT_TRUE(hud->SetHUDMode(row.next, false));
        EXPECT_FALSE(first->IsVisibleLocal()) << "the first list of the map is hidden";
        EXPECT_TRUE(second->IsVisibleLocal()) << "only the first";
    }
}

TEST_F(ModeSwitchBar, InventoryEnabledMovesTheBarAtOnceInTheInventoryModeOnly) {
    // In the inventory mode the bar follows the flag at once.
    hud->SetInventoryEnabled(false);
    EXPECT_FALSE(hud->IsInventoryEnabled());
    EXPECT_TRUE(bar->IsHidden()) << "closed before the flag went off";
    EXPECT_EQ(heard.Heard(), ModeSwitchHeard{kModeBarAccess});
    hud->SetInventoryEnabled(false);
    EXPECT_EQ(heard.Heard().size(), 1u) << "the same value changes nothing";
    hud->SetInventoryEnabled(true);
    EXPECT_TRUE(hud->IsInventoryEnabled());
    EXPECT_FALSE(bar->IsHidden()) << "opened after the flag went on";
    EXPECT_EQ(heard.Heard().size(), 2u);

    // In the minigame mode the flag is only stored.
    ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kMinigameMode, false));
    ASSERT_TRUE(bar->IsHidden());
    heard.Clear();
    hud->SetInventoryEnabled(false);
    hud->SetInventoryEnabled(true);
    hud->SetInventoryEnabled(false);
    EXPECT_TRUE(heard.Heard().empty()) << "the bar is not touched outside the inventory mode";
    ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kInventoryMode, false));
    EXPECT_TRUE(bar->IsHidden()) << "entering the inventory mode with the flag off leaves the bar closed";
    EXPECT_TRUE(heard.Heard().empty());

    // Switched on while away, the bar opens when the inventory mode comes back.
    ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kHOMode, false));
    EXPECT_TRUE(heard.Heard().empty()) << "leaving with the flag off leaves the bar alone";
    hud->SetInventoryEnabled(true);
    EXPECT_TRUE(bar->IsHidden());
    ASSERT_TRUE(hud->SetHUDMode(zk::CHUD::kInventoryMode, false));
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_EQ(heard.Heard(), ModeSwitchHeard{kModeBarAccess});
}

}  // namespace
}  // namespace projecttest
