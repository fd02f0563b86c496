#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Panel.h"

namespace projecttest {

void LayOutHiddenObjects(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");

    FileBuilder map1;
    auto scene1 = map1.Add<zk::CNonWideScene2D>("Level1Scene");
    map1.Add<zk::CHOInventory>("HOInventory", scene1);
    map1.Add<zk::CHOInventory>("MiniInventory", scene1)->m_MiniInventory = true;
    map1.Add<zk::CHOInventory>("FrogInventory", scene1)->m_FrogInventory = true;
    auto mahjong = map1.Add<zk::CHoMinigameBase>("Mahjong", scene1);
    mahjong->SetVisible(false);
    map1.Add<zk::CHOInstance>("HOScene", scene1)->m_HoMinigame = mahjong;
    map1.Add<zk::CHOInstance>("PlainScene", scene1);
    map1.Save(layout.folder, "level1.morlmap");

    FileBuilder map2;
    auto scene2 = map2.Add<zk::CNonWideScene2D>("Level2Scene");
    auto farGame = map2.Add<zk::CHoMinigameBase>("FarGame", scene2);
    farGame->SetVisible(false);
    map2.Add<zk::CHOInstance>("FarScene", scene2)->m_HoMinigame = farGame;
    map2.Save(layout.folder, "level2.morlmap");
}

SHudInventory AddHudInventory(MapGameLayout& layout, FileBuilder& hud) {
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    SHudInventory made;
    auto scene = hud.Add<zk::CNonWideScene2D>("HUDScene");
    made.scene = scene;
    hud.Add<zk::CHUD>("Hud", scene);
    made.inventory = hud.Add<zk::CHOInventory>("Inventory", scene);
    made.inventory->m_ShowVisualsOnHoItemFound = false;
    return made;
}

std::string ShelfItemName(int index) { return "Item" + std::to_string(index); }

void WriteHuntRoomAndHall(MapGameLayout& layout, int itemCount,
                          const std::shared_ptr<zk::CProject_CustomMap>& minigameFile) {
    FileBuilder room;
    auto scene = room.Add<zk::CNonWideScene2D>("RoomScene");
    auto shelf = room.Add<zk::CPanel>("Shelf", scene);
    shelf->SetWidth(1024.0f);
    shelf->SetHeight(768.0f);
    for (int i = 0; i < itemCount; ++i) {
        auto item = room.Add<zk::CHOItem>(ShelfItemName(i), shelf);
        item->SetPosition(zk::vec2{200.0f + 150.0f * static_cast<float>(i), 300.0f});
        item->SetWidth(80.0f);
        item->SetHeight(80.0f);
        item->m_ItemName = ShelfItemName(i);
    }
    auto slot = room.Add<zk::CWidget>("Slot", scene);
    auto hunt = room.Add<zk::CHOInstance>("Hunt", scene);
    hunt->m_HOSceneRoot = shelf;
    hunt->m_RequiredItemsCount = itemCount;
    hunt->m_MinigameHierarchy = minigameFile->GetSelf();
    hunt->m_MinigameTargetNode = slot->GetSelf();
    room.Save(layout.folder, "room.morlmap");

    FileBuilder hall;
    hall.Add<zk::CNonWideScene2D>("HallScene");
    hall.Save(layout.folder, "hall.morlmap");
}

void MarkMinigameStarted(zk::CHoMinigameBase& minigame) { minigame.m_MinigameActive = true; }

}  // namespace projecttest
