#include "Tests/Core/GameObjects/Inventory/InventoryWorld.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Inventory.h"
#include "Core/Source/GameObjects/Item.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/GameObjects/NewObjectPanel.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"

namespace projecttest {

void LayOutInventory(MapGameLayout& layout) {
    auto level1 = layout.file.Node<zk::CProject_Location>("Level1", "level1.morlmap", layout.content);
    layout.content->m_StartupHierarchy = level1;
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = map.Add<zk::CInventory>("Inventory", scene);
    inventory->m_ItemPanel = map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    map.Add<zk::CItem>("Key", scene);
    map.Add<zk::CItem>("Coin", scene);
    map.Add<zk::CDialog>("Note", scene);
    auto hud = map.Add<zk::CNonWideScene2D>("HUDScene");
    auto zooms = map.Add<zk::CZoomScene>("Zooms", hud);
    map.Add<zk::CPanel>("Closeup", zooms);
    map.Save(layout.folder, "level1.morlmap");
}

}  // namespace projecttest
