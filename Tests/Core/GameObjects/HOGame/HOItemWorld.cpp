#include "Tests/Core/GameObjects/HOGame/HOItemWorld.h"

#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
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
#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"

#include <vector>

namespace projecttest {
namespace {

template <class T>
std::shared_ptr<T> AddHoWorldItem(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                  const zk::vec2& position, float size) {
    auto item = map.Add<T>(name, parent);
    if (!item) return item;
    item->SetPosition(position);
    item->SetWidth(size);
    item->SetHeight(size);
    return item;
}

void AddHoWorldNote(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                    const std::string& text) {
    auto note = map.Add<zk::CLogDebugInfoAction>(name, parent);
    if (note) note->FindProperty("Log text", "")->SetString(text);
}

std::shared_ptr<zk::CHOGame> AddHoWorldGame(FileBuilder& map, const std::string& name,
                                            const zk::HierarchyObjectPtr& parent,
                                            const std::shared_ptr<zk::CHOMechanics>& mechanics,
                                            const std::shared_ptr<zk::CHOList>& list) {
    auto game = map.Add<zk::CHOGame>(name, parent);
    game->m_Mechanics = mechanics;
    game->m_CustomList = list;
    return game;
}

std::shared_ptr<zk::CHOList> AddHoWorldList(FileBuilder& map, const std::string& name,
                                            const zk::HierarchyObjectPtr& parent, float top) {
    auto list = AddHoWorldItem<zk::CHOList>(map, name, parent, {0, top}, 0);
    list->SetWidth(1024.0f);
    list->SetHeight(40.0f);
    return list;
}

}  // namespace

void LayOutHoItemWorld(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.content->m_StartupHierarchy = layout.Location("Room", kHoItemWorldMap);

    FileBuilder room;
    auto scene = room.Add<zk::CNonWideScene2D>("RoomScene");
    ZarnelTest::SetField(*scene, "Visible rect.Bottom right", "1024:768");
    auto mechanics = room.Add<zk::CHOMechanics>("Mechanics", scene);
    auto punish = room.Add<zk::CHOPunishSettings>("Punish", mechanics);
    mechanics->m_PunishSettings = punish;
    auto list = AddHoWorldList(room, "List", scene, 640);
    room.Add<zk::CHOListItem>("Entry", list);
    auto innerList = AddHoWorldList(room, "InnerList", scene, 680);
    auto doneList = AddHoWorldList(room, "DoneList", scene, 720);

    auto backdrop = room.Add<zk::CHOBackground>("Backdrop", scene);
    auto innerBackdrop = room.Add<zk::CHOBackground>("InnerBackdrop", scene);
    auto game = AddHoWorldGame(room, "Game", scene, mechanics, list);
    game->m_Backgrounds.emplace_back(backdrop);
    auto stage = room.Add<zk::CHOGameInstance>("Stage", game);
    auto inner = AddHoWorldGame(room, "Inner", scene, mechanics, innerList);
    inner->m_Backgrounds.emplace_back(innerBackdrop);
    room.Add<zk::CHOGameInstance>("InnerStage", inner);
    auto done = AddHoWorldGame(room, "Done", scene, mechanics, doneList);
    auto doneStage = room.Add<zk::CHOGameInstance>("DoneStage", done);
    doneStage->m_WasStarted = true;
    doneStage->m_WasCompleted = true;

    auto teapot = AddHoWorldItem<zk::CHOGameItem>(room, "Teapot", backdrop, {100, 100}, 80);
    AddHoWorldNote(room, "OnAddedToList_Note", teapot, "Teapot listed");
    auto cup = AddHoWorldItem<zk::CHOGameItem>(room, "Cup", backdrop, {300, 100}, 80);
    cup->m_IsActive = false;
    AddHoWorldItem<zk::CHOGameItem>(room, "Stray", backdrop, {700, 100}, 80);
    auto zoom = room.Add<zk::CZoomContent>("Closeup", backdrop);
    auto zoomed = AddHoWorldItem<zk::CHOGameItem>(room, "Zoomed", zoom, {500, 500}, 80);
    auto aside = room.Add<zk::CZoomContent>("Aside", backdrop);
    AddHoWorldItem<zk::CHOGameItem>(room, "Lonely", aside, {700, 500}, 80);
    auto box = AddHoWorldItem<zk::CHONestedGameItem>(room, "Box", backdrop, {100, 300}, 80);
    box->m_NestedGame = inner;
    auto loose = AddHoWorldItem<zk::CHONestedGameItem>(room, "Loose", backdrop, {300, 300}, 80);
    auto spent = AddHoWorldItem<zk::CHONestedGameItem>(room, "Spent", backdrop, {500, 300}, 80);
    spent->m_NestedGame = done;
    AddHoWorldItem<zk::CHOGameItem>(room, "Pebble", innerBackdrop, {900, 500}, 40);

    const std::vector<std::shared_ptr<zk::CHOGameItem>> assigned = {teapot, cup, zoomed, box, loose, spent};
    for (const std::shared_ptr<zk::CHOGameItem>& item : assigned)
        AddHoWorldNote(room, "OnFound_Note", item, item->GetName() + " found");
    stage->AssignItems(game, assigned);

    room.Add<zk::CActivateAction>("WakeCup", scene)->m_Target.emplace_back(cup);
    room.Add<zk::CDeactivateAction>("SleepTeapot", scene)->m_Target.emplace_back(teapot);
    room.Save(layout.folder, kHoItemWorldMap);
}

HoItemWorld::HoItemWorld()
    : MapGame(LayOutHoItemWorld), source(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768})) {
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

void HoItemWorld::Tap(const zk::vec2& point) {
    std::shared_ptr<zk::CLowLevelInput> low = world.input ? world.input->GetLowLevelInput() : nullptr;
    ASSERT_TRUE(low);
    low->TouchBegan(1, point, true, 0.1f);
    Frames(1);
    low->TouchEnded(1, point, true, 0.1f);
    Frames(1);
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
