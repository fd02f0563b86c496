#include "Tests/Core/GameObjects/HOGame/HOItemWorld.h"

#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/Objects/ActivateAction.h"
#include "Core/Source/GameObjects/Actions/Objects/DeactivateAction.h"
#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HOGame/HONestedGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Input/NewInput.h"

#include <vector>

namespace projecttest {
namespace {

std::shared_ptr<zk::CHOList> AddHoWorldList(FileBuilder& map, const std::string& name,
                                            const zk::HierarchyObjectPtr& parent, float top) {
    return AddPlaced<zk::CHOList>(map, name, parent, {0, top}, {1024, 40});
}

}  // namespace

void LayOutHoItemWorld(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.content->m_StartupHierarchy = layout.Location("Room", kHoItemWorldMap);

    FileBuilder room;
    auto scene = AddShownScene(room, "RoomScene");
    auto mechanics = room.Add<zk::CHOMechanics>("Mechanics", scene);
    auto punish = room.Add<zk::CHOPunishSettings>("Punish", mechanics);
    mechanics->m_PunishSettings = punish;
    auto list = AddHoWorldList(room, "List", scene, 640);
    room.Add<zk::CHOListItem>("Entry", list);
    auto innerList = AddHoWorldList(room, "InnerList", scene, 680);
    auto doneList = AddHoWorldList(room, "DoneList", scene, 720);

    auto backdrop = room.Add<zk::CHOBackground>("Backdrop", scene);
    auto innerBackdrop = room.Add<zk::CHOBackground>("InnerBackdrop", scene);
    auto game = AddHOGame(room, "Game", scene, mechanics, {backdrop}, list);
    auto stage = room.Add<zk::CHOGameInstance>("Stage", game);
    auto inner = AddHOGame(room, "Inner", scene, mechanics, {innerBackdrop}, innerList);
    room.Add<zk::CHOGameInstance>("InnerStage", inner);
    auto done = AddHOGame(room, "Done", scene, mechanics, {}, doneList);
    auto doneStage = room.Add<zk::CHOGameInstance>("DoneStage", done);
    doneStage->m_WasStarted = true;
    doneStage->m_WasCompleted = true;

    const zk::vec2 side{80, 80};
    auto teapot = AddHOItem(room, "Teapot", backdrop, {100, 100}, side);
    AddLogNote(room, "OnAddedToList_Note", teapot, "Teapot listed");
    auto cup = AddHOItem(room, "Cup", backdrop, {300, 100}, side);
    cup->m_IsActive = false;
    AddHOItem(room, "Stray", backdrop, {700, 100}, side);
    auto zoom = room.Add<zk::CZoomContent>("Closeup", backdrop);
    auto zoomed = AddHOItem(room, "Zoomed", zoom, {500, 500}, side);
    auto aside = room.Add<zk::CZoomContent>("Aside", backdrop);
    AddHOItem(room, "Lonely", aside, {700, 500}, side);
    auto box = AddHOItem<zk::CHONestedGameItem>(room, "Box", backdrop, {100, 300}, side);
    box->m_NestedGame = inner;
    auto loose = AddHOItem<zk::CHONestedGameItem>(room, "Loose", backdrop, {300, 300}, side);
    auto spent = AddHOItem<zk::CHONestedGameItem>(room, "Spent", backdrop, {500, 300}, side);
    spent->m_NestedGame = done;
    AddHOItem(room, "Pebble", innerBackdrop, {900, 500}, {40, 40});

    const std::vector<std::shared_ptr<zk::CHOGameItem>> assigned = {teapot, cup, zoomed, box, loose, spent};
    for (const std::shared_ptr<zk::CHOGameItem>& item : assigned)
        AddLogNote(room, "OnFound_Note", item, item->GetName() + " found");
    stage->AssignItems(game, assigned);

    room.Add<zk::CActivateAction>("WakeCup", scene)->m_Target.emplace_back(cup);
    room.Add<zk::CDeactivateAction>("SleepTeapot", scene)->m_Target.emplace_back(teapot);
    room.Save(layout.folder, kHoItemWorldMap);
}

HoItemWorld::HoItemWorld(const MapGame::Layout& layout)
    : MapGame(layout), source(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768})) {
    entered = Enter("Room");
    if (world.input) world.input->SetLowLevelInputSource(source);
}

HoItemWorld::~HoItemWorld() {
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHOGameItem> HoItemWorld::Item(const std::string& name) const { return In<zk::CHOGameItem>(name); }

std::shared_ptr<zk::CHONestedGameItem> HoItemWorld::Nested(const std::string& name) const {
    return In<zk::CHONestedGameItem>(name);
}

std::shared_ptr<zk::CHOGame> HoItemWorld::Game(const std::string& name) const { return In<zk::CHOGame>(name); }

std::shared_ptr<zk::CHOGameInstance> HoItemWorld::Instance(const std::string& name) const {
    return In<zk::CHOGameInstance>(name);
}

std::shared_ptr<zk::CZoomContent> HoItemWorld::Zoom(const std::string& name) const {
    return In<zk::CZoomContent>(name);
}

std::shared_ptr<zk::CHOListItem> HoItemWorld::Entry() const { return In<zk::CHOListItem>("Entry"); }

void HoItemWorld::PutOnList(const std::shared_ptr<zk::CHOGameItem>& item) const {
    std::shared_ptr<zk::CHOListItem> entry = Entry();
    ASSERT_TRUE(entry && item);
    item->SetListItem(entry);
    item->OnAddedToList();
}

void HoItemWorld::PlayStage() const {
    std::shared_ptr<zk::CHOGame> game = Game();
    ASSERT_TRUE(game);
    game->m_CurrentInstance = Instance("Stage");
    game->m_CurrentList = In<zk::CHOList>("List");
}

void HoItemWorld::FireAction(const std::string& name) const {
    std::shared_ptr<zk::CActionLogic> action = In<zk::CActionLogic>(name);
    ASSERT_TRUE(action) << name;
    action->FireAction();
}

std::string HoItemWorld::MapPath() const { return world.Game() + "/" + kHoItemWorldMap; }

zk::vec2 HoItemWorldPointIn(zk::CHOGameItem& item) {
    const zk::vec2& at = item.GetPositionAbsolute();
    return zk::vec2{at.x + 20.0f, at.y + 20.0f};
}

}  // namespace projecttest
