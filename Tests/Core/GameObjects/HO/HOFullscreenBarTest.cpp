// A full-screen hidden-object game and the regular inventory bar in a
// played game: while the game runs the bar is hidden fully, and it comes
// back when the game is stopped or won; a HUD that does not carry the
// hidden-object inventory leaves the bar alone.

#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

const std::vector<std::string> kHfbItems = {"Cup", "Key"};

// hud.morlmap: HUDScene with the HUD "Hud" (and, in the HUD, the
// full-screen inventory "HOInventory" when the HUD carries it). room.morlmap: RoomScene with the
// regular bar "Inventory", the scene "Hunt" (waiting for the test:
// "Conditions_Never") whose root HuntRoot holds Cup and Key (and the
// full-screen inventory when the HUD does not carry it).
void LayOutHfbGame(MapGameLayout& layout, bool hudCarriesHoInventory) {
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder hud;
    auto hudScene = hud.Add<zk::CNonWideScene2D>("HUDScene");
    auto hudObject = hud.Add<zk::CHUD>("Hud", hudScene);
    FileBuilder room;
    auto scene = room.Add<zk::CNonWideScene2D>("RoomScene");
    auto hoInventory = hudCarriesHoInventory ? hud.Add<zk::CHOInventory>("HOInventory", hudObject)
                                             : room.Add<zk::CHOInventory>("HOInventory", scene);
    hoInventory->m_ShowVisualsOnHoItemFound = false;
    hoInventory->m_LabelsArea = hudCarriesHoInventory ? hud.Add<zk::CPanel>("Labels", hoInventory)
                                                      : room.Add<zk::CPanel>("Labels", hoInventory);
    hud.Save(layout.folder, "hud.morlmap");
    AddInventoryBar(room, "Inventory", scene);
    auto hunt = room.Add<zk::CHOInstance>("Hunt", scene);
    room.Add<zk::CCondition>("Conditions_Never", hunt);
    auto root = room.Add<zk::CPanel>("HuntRoot", scene);
    hunt->m_HOSceneRoot = root;
    hunt->m_RequiredItemsCount = static_cast<int32_t>(kHfbItems.size());
    hunt->m_BuiltInLocation = true;
    for (const std::string& name : kHfbItems) {
        auto item = room.Add<zk::CHOItem>(name, root);
        item->m_ItemName = name;
        item->SetInstanceOwner(hunt);
    }
    room.Save(layout.folder, "room.morlmap");
}

enum class EHfbEnd { Stopped, Won };

struct SHfbCase {
    const char* what;
    bool hudCarriesHoInventory;
    EHfbEnd end;
    bool hiddenWhileRunning;
};

TEST(HOFullscreenBar, TheRegularBarIsHiddenWhileTheGameRunsAndComesBackWhenItEnds) {
    const SHfbCase cases[] = {
        {"the HUD carries the HO inventory; stopped", true, EHfbEnd::Stopped, true},
        {"the HUD carries the HO inventory; won", true, EHfbEnd::Won, true},
        {"the HUD has no HO inventory; stopped", false, EHfbEnd::Stopped, false},
        {"the HUD has no HO inventory; won", false, EHfbEnd::Won, false},
    };
    for (const SHfbCase& c : cases) {
        SCOPED_TRACE(c.what);
        MapGame game([&c](MapGameLayout& layout) { LayOutHfbGame(layout, c.hudCarriesHoInventory); });
        ASSERT_TRUE(game.Enter("Room"));
        auto bar = game.In<zk::CInventory>("Inventory");
        auto hunt = game.In<zk::CHOInstance>("Hunt");
        std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
        ASSERT_TRUE(hud) << "the content's HUD is active";
        auto hoInventory = c.hudCarriesHoInventory ? FindAs<zk::CHOInventory>(hud->GetOwnerHierarchy(), "HOInventory")
                                                   : game.In<zk::CHOInventory>("HOInventory");
        ASSERT_TRUE(bar && hunt && hoInventory);
        ASSERT_EQ(zk::CInventory::GetInstance(), bar);
        ASSERT_FALSE(bar->IsHidden());
        ASSERT_FALSE(hunt->IsActive());

        hunt->StartHoGame();
        ASSERT_TRUE(hunt->IsActive());
        EXPECT_EQ(bar->IsHidden(), c.hiddenWhileRunning);
        game.Frames(3);
        EXPECT_EQ(bar->IsHidden(), c.hiddenWhileRunning) << "hidden for as long as the game runs";

        if (c.end == EHfbEnd::Stopped) {
            hunt->StopHoGame();
        } else {
            for (const std::string& name : kHfbItems) {
                auto item = game.In<zk::CHOItem>(name);
                ASSERT_TRUE(item) << name;
                item->PickItem();
                if (!item->IsItemInInventory()) item->PerformOnFinishedFlightToInventory();
            }
            EXPECT_TRUE(hunt->IsFinished(false));
            EXPECT_FALSE(hoInventory->IsVisible()) << "the won game's inventory goes";
        }
        EXPECT_FALSE(hunt->IsActive());
        EXPECT_FALSE(bar->IsHidden()) << "the bar is back";
        game.Frames(3);
        EXPECT_FALSE(bar->IsHidden());
    }
}

}  // namespace
}  // namespace projecttest
