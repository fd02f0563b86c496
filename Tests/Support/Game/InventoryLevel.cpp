#include "Tests/Support/Game/InventoryLevel.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

namespace projecttest {

void LayOutInventoryLevel(MapGameLayout& layout, const zk::ClassTypeInfoPtr& own, const std::string& ownName) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = map.Add<zk::CInventory>("Inventory", scene);
    auto panel = map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    inventory->m_ItemPanel = panel;
    panel->m_ItemSlot = map.Add<zk::CPanel>("ItemSlot", panel);
    map.Add<zk::CItem>("Key", scene);
    map.Add<zk::CItem>("Found", scene);
    EXPECT_TRUE(map.Get()->CreateObject(own, ownName, scene)) << ownName;
    map.Add<zk::CDialog>("Note", scene);
    map.Add<zk::CZoomContent>("Closeup", scene)->SetVisible(false);
    auto hud = map.Add<zk::CNonWideScene2D>("HUDScene");
    map.Add<zk::CZoomScene>("Zooms", hud)->m_ZoomSceneMigratedFlag = true;
    map.Save(layout.folder, "level1.morlmap");
}

}  // namespace projecttest
