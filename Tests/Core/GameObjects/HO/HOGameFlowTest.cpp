// Hidden-object scenes played end to end on real map files through the real
// project: a HUD map with the full-screen inventory, a room with two scenes
// of one sequence over thirty items named by a real dictionary, and a zoom
// with a mini scene and its inventory. The HUD's frame pass starts the
// scenes, the player's clicks and taps (the real input queue) and the cheat
// keys find the items, the sounds are heard over the dummy audio driver,
// the achievement events and the tracker's custom events through their
// real seams, and leaving and entering the room pause and resume a scene.

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/HO/HOGameReports.h"
#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using FlowLines = std::vector<std::string>;
using FlowItems = std::vector<std::shared_ptr<zk::CHOItemBase>>;

// The low-level input numbers the mouse buttons from 0.
constexpr int kFlowLeft = 0;
constexpr int kFlowRight = 1;
constexpr int kFlowMiddle = 2;
// The engine key of the cheat that finds every item.
constexpr int kFlowFindAllKey = 82;
constexpr uint32_t kFlowSeed = 7;

// The shelf: thirty items of 80 x 80 on a grid that leaves the screen's
// top-left corner to the logic objects of the maps (100 x 100 at the
// origin, as the editor creates them); item i has the
// dictionary key ITEM_ii, the text of word i % 24 (so the last six repeat
// the first six) and the difficulty 0, 1, 2 or 5 in turn.
constexpr int kFlowItemCount = 30;
constexpr float kFlowItemSize = 80.0f;
const char* const kFlowWords[24] = {"Key",   "Cup",   "Lamp", "Fan",   "Boot",   "Comb", "Bell", "Drum",
                                    "Glove", "Harp",  "Jar",  "Kite",  "Leaf",   "Mask", "Nail", "Owl",
                                    "Pearl", "Quill", "Ring", "Shell", "Tassel", "Urn",  "Vase", "Wheel"};
const int kFlowDifficulties[4] = {0, 1, 2, 5};

std::string FlowItemName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "Item%02d", i);
    return name;
}

std::string FlowItemKey(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "ITEM_%02d", i);
    return key;
}

zk::vec2 FlowItemPosition(int i) {
    return zk::vec2{130.0f + static_cast<float>(i % 6) * 140.0f, 120.0f + static_cast<float>(i / 6) * 125.0f};
}

// A screen point of the shelf that no item covers.
const zk::vec2 kFlowShelfGap{250, 240};

const char* const kFlowSceneEvents[] = {"OnStarted", "OnHOStart", "OnHOResume", "OnHOStop", "OnFinished"};
const FlowLines kFlowSceneTriggers = {"OnWin", "On HO Instance Started", "On HO Instance Paused",
                                      "On HO Instance Finished"};
const char* const kFlowMechanicsSounds[] = {"HO_Enter", "HO_Finding", "HO_Erasing", "HO_Finishing"};

// A scene of the shelf whose every action event notes "<scene> <event>".
std::shared_ptr<zk::CHOInstance> AddFlowScene(FileBuilder& map, const std::string& name,
                                              const zk::HierarchyObjectPtr& parent,
                                              const std::shared_ptr<zk::CPanel>& shelf) {
    auto scene = map.Add<zk::CHOInstance>(name, parent);
    for (const char* event : kFlowSceneEvents)
        AddLogNote(map, std::string(event) + "_Note", scene->GetObjectSelf(), name + " " + event);
    scene->m_HOSceneRoot = shelf;
    scene->m_HORandomOrder = true;
    return scene;
}

// The project: the mechanics sounds (sound scripts of one tone), the HUD
// map hud.morlmap (HUDScene with the HUD "Hud", the full-screen inventory
// "Inventory", whose "OnHoFinished" hides "Marker"), the room room.morlmap
// and the hall hall.morlmap. The room: RoomScene (the screen, 1024 x 768)
// with the panel "Shelf" (the scenes' root, the whole screen) holding the
// thirty items, the scenes "First" (order 1, four entries, built into the
// location) and "Second" (order 2, three entries, its own finding sound
// "ding.snd" and the game cursor "magnifier"), the mini inventory "MiniInv"
// and the closed zoom content "Drawer", which holds the mini scene
// "DrawerHunt" (order 3, two entries, launching with its zoom) and its items
// Drawer0 and Drawer1; then the layer ZoomLayer with the zoom scene "Zooms"
// (a current layout). Every item notes "OnHoSceneStarted" as "<item> started".
void LayOutFlowGame(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    for (const char* name : kFlowMechanicsSounds)
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = std::string(name) + ".snd";
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    layout.Location("Hall", "hall.morlmap");

    FileBuilder hud;
    const SHudInventory hudInventory = AddHudInventory(layout, hud);
    const zk::HierarchyObjectPtr& hudScene = hudInventory.scene;
    const std::shared_ptr<zk::CHOInventory>& inventory = hudInventory.inventory;
    auto marker = AddPlaced<zk::CPanel>(hud, "Marker", hudScene, {1010, 750}, {4, 4});
    AddCallAction(hud, "OnHoFinished_Mark", inventory, *marker, "Hide");
    hud.Save(layout.folder, "hud.morlmap");

    FileBuilder room;
    auto scene = AddShownScene(room, "RoomScene");
    auto shelf = AddPlaced<zk::CPanel>(room, "Shelf", scene, {0, 0}, {1024, 768});
    for (int i = 0; i < kFlowItemCount; ++i) {
        auto item =
            AddPlaced<zk::CHOItem>(room, FlowItemName(i), shelf, FlowItemPosition(i), {kFlowItemSize, kFlowItemSize});
        item->m_ItemName = FlowItemKey(i);
        item->m_ItemDifficulty = kFlowDifficulties[i % 4];
        AddLogNote(room, "OnHoSceneStarted_Note", item, FlowItemName(i) + " started");
    }
    auto first = AddFlowScene(room, "First", scene, shelf);
    first->m_OrderNumber = 1;
    first->m_RequiredItemsCount = 4;
    first->m_BuiltInLocation = true;
    auto second = AddFlowScene(room, "Second", scene, shelf);
    second->m_OrderNumber = 2;
    second->m_RequiredItemsCount = 3;
    second->m_HOFindingSound = "ding.snd";
    second->m_HoGameCursor = "magnifier";
    room.Add<zk::CHOInventory>("MiniInv", scene)->m_MiniInventory = true;
    auto layer = room.Add<zk::CNonWideScene2D>("ZoomLayer");
    room.Add<zk::CZoomScene>("Zooms", layer)->m_ZoomSceneMigratedFlag = true;
    auto drawer = room.Add<zk::CZoomContent>("Drawer", scene);
    drawer->SetVisible(false);
    auto mini = room.Add<zk::CHOInstance>("DrawerHunt", drawer);
    mini->m_MiniHOInstance = true;
    mini->m_LaunchOnEnter = true;
    mini->m_OrderNumber = 3;
    mini->m_RequiredItemsCount = 2;
    for (int i = 0; i < 2; ++i) {
        auto item = AddPlaced<zk::CHOItem>(room, "Drawer" + std::to_string(i), mini,
                                           {950.0f, 20.0f + 100.0f * static_cast<float>(i)}, {60, 60});
        item->m_ItemName = FlowItemKey(i);
    }
    room.Save(layout.folder, "room.morlmap");

    FileBuilder hall;
    hall.Add<zk::CNonWideScene2D>("HallScene");
    hall.Save(layout.folder, "hall.morlmap");

    std::vector<std::pair<std::string, std::string>> words;
    for (int i = 0; i < kFlowItemCount; ++i) words.emplace_back(FlowItemKey(i), kFlowWords[i % 24]);
    ZarnelTest::WriteFileBytes(layout.folder + "/text.xml", ZarnelTest::DictionaryWorkbook(words));
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    const std::string script = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    for (const char* name : kFlowMechanicsSounds)
        ZarnelTest::WriteFileBytes(layout.folder + "/" + name + ".snd", script);
    ZarnelTest::WriteFileBytes(layout.folder + "/ding.snd", script);
}

// The game of the flow in its main menu, the room not entered yet, with the
// dictionary loaded, the audio device open on the dummy driver, a
// mouse-and-touch pointer of the screen's size and the engine's random
// source seeded.
class HOFlowGame : private ZarnelTest::GameAudioDevice, public MapGame {
public:
    HOFlowGame() : MapGame(LayOutFlowGame) {
        m_Locale.Load();
        audio = GameAudioDevice::Open(world.fileSystem);
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        if (world.input) world.input->SetLowLevelInputSource(source);
        zk::SRand(kFlowSeed);
    }
    ~HOFlowGame() {
        zk::SetCheatsEnabled(false);
        Close();
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }

    std::shared_ptr<zk::CHOInstance> Scene(const std::string& name) const { return In<zk::CHOInstance>(name); }
    std::shared_ptr<zk::CHOInventory> Inventory() const { return In<zk::CHOInventory>("Inventory"); }
    // The screen point at the middle of an item.
    static zk::vec2 Middle(zk::CHOItemBase& item) {
        const zk::vec2 at = item.GetPositionAbsolute();
        return zk::vec2{at.x + item.GetWidth() / 2.0f, at.y + item.GetHeight() / 2.0f};
    }
    // The items a scene was given to collect ("ItemsToCollect").
    FlowItems Listed(const std::string& scene) const {
        FlowItems items;
        if (auto instance = Scene(scene))
            for (const auto& entry : instance->m_ItemsToCollect)
                if (auto item = entry.lock()) items.push_back(item);
        return items;
    }

    bool audio = false;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    ZarnelTest::PlayedSounds played;

private:
    DictionaryLocale m_Locale;
};

std::string FlowCursorLayer1() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetLayerCursor(1) : std::string("(no cursor)");
}

FlowLines FlowNames(const FlowItems& items) {
    FlowLines names;
    for (const auto& item : items) names.push_back(item ? item->GetName() : "(none)");
    return names;
}

// The notes of the log's action lines, in order.
FlowLines FlowNotes(const LogCapture& log) { return projecttest::LogNotes(log); }

size_t FlowCount(const FlowLines& lines, const std::string& suffix) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
    }));
}

FlowLines FlowRepeat(const std::string& line, size_t count) { return FlowLines(count, line); }

FlowLines FlowJoin(FlowLines a, const FlowLines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- Loading ---

TEST(HOGameFlow, TheHudTheRoomAndTheZoomLoadWithTheirCountsAndKinds) {
    HOFlowGame game;
    ASSERT_TRUE(game.audio) << "the dummy audio driver opens";
    ASSERT_TRUE(game.played.IsListening());
    {
        LogCapture dbg;
        bool ok = game.Enter("Room");
        if (!ok)
            for (auto& e : dbg.Entries())
                if (e.kind == 'e' || e.kind == 'w') printf("DBG %c %s\n", e.kind, e.message.c_str());
        ASSERT_TRUE(ok);
    }

    auto inventory = game.Inventory();
    auto mini = game.In<zk::CHOInventory>("MiniInv");
    ASSERT_TRUE(inventory && mini);
    EXPECT_FALSE(inventory->m_MiniInventory || inventory->m_FrogInventory) << "the HUD's inventory is full screen";
    EXPECT_TRUE(mini->m_MiniInventory);
    EXPECT_EQ(zk::CHOInventory::FindHoInventory(false, false), inventory);
    EXPECT_EQ(zk::CHOInventory::FindHoInventory(true, false), mini);
    EXPECT_TRUE(game.In<zk::CHUD>("Hud")) << "the HUD's scene lies in the room";

    auto first = game.Scene("First");
    auto second = game.Scene("Second");
    auto drawerHunt = game.Scene("DrawerHunt");
    ASSERT_TRUE(first && second && drawerHunt);
    EXPECT_EQ(first->GetOrderNumber(), 1);
    EXPECT_EQ(second->GetOrderNumber(), 2);
    EXPECT_EQ(first->GetHoSceneRoot(), game.In<zk::CHierarchyObject>("Shelf"));
    EXPECT_EQ(second->m_HOFindingSound, "ding.snd");
    EXPECT_TRUE(first->IsBuiltInLocation() && !second->IsBuiltInLocation());
    EXPECT_TRUE(drawerHunt->m_MiniHOInstance);
    EXPECT_EQ(first->GetSequenceHead(), first.get());
    EXPECT_EQ(first->GetNextInSequence(), second.get());
    EXPECT_EQ(second->GetNextInSequence(), drawerHunt.get()) << "one sequence for the map, the zoom's scene last";
    EXPECT_EQ(drawerHunt->GetSequenceHead(), first.get());

    std::vector<std::shared_ptr<zk::CHOItemBase>> items;
    zk::CHierarchyObject::From(game.Current()->GetRoot())->CollectDescendants(items);
    EXPECT_EQ(items.size(), static_cast<size_t>(kFlowItemCount + 2));
    std::map<int, int> difficulties;
    std::map<std::string, int> names;
    for (int i = 0; i < kFlowItemCount; ++i) {
        auto item = game.In<zk::CHOItem>(FlowItemName(i));
        ASSERT_TRUE(item) << FlowItemName(i);
        ++difficulties[item->GetItemDifficulty()];
        ++names[item->GetDisplayName()];
    }
    EXPECT_EQ(difficulties, (std::map<int, int>{{0, 8}, {1, 8}, {2, 7}, {5, 7}}));
    EXPECT_EQ(names.size(), 24u) << "the dictionary's texts, six of them twice";
    EXPECT_EQ(names["Key"], 2);
    EXPECT_EQ(names["Wheel"], 1);
    EXPECT_EQ(game.In<zk::CHOItem>("Item24")->GetDisplayName(), "Key");
}

// --- Automatic start, picking, winning ---

// A scene's items split by the first pick: the rest in list order.
struct SFlowPicks {
    std::shared_ptr<zk::CHOItemBase> clicked;
    std::shared_ptr<zk::CHOItemBase> tapped;
    FlowItems rest;
};

SFlowPicks FlowSplitPicks(const FlowItems& listed) {
    SFlowPicks picks;
    if (listed.size() < 3) return picks;
    picks.clicked = listed[0];
    picks.tapped = listed[1];
    picks.rest.assign(listed.begin() + 2, listed.end());
    return picks;
}

bool FlowFoundAndInInventory(const zk::CHOItemBase& item) {
    const uint32_t both = zk::CHOItemBase::kItemFoundBit | zk::CHOItemBase::kItemInInventoryBit;
    return (item.GetBoolFields() & both) == both;
}

TEST(HOGameFlow, TheFramePassStartsTheSequenceAndThePlayerFindsEveryItem) {
    HOGameEars ears;
    HOFlowGame game;
    ASSERT_TRUE(game.audio);
    LogCapture log;
    ASSERT_TRUE(game.Enter("Room"));
    auto first = game.Scene("First");
    auto second = game.Scene("Second");
    auto inventory = game.Inventory();
    ASSERT_TRUE(first && second && inventory);

    // Entering the room, the HUD's pass started the first scene only.
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(log.Has('m', "Starting Ho Instance: " + first->GetPath()));
    EXPECT_EQ(inventory->GetCurrentHoInstance(), first);
    const FlowItems listed = game.Listed("First");
    ASSERT_GE(listed.size(), 4u) << "four entries, siblings on top";
    EXPECT_EQ(first->GetRealItemsToFind(), static_cast<int32_t>(listed.size()));
    EXPECT_EQ(inventory->GetItemList().size(), listed.size());
    for (const auto& item : listed) EXPECT_EQ(item->GetInstanceOwner(), first) << item->GetName();
    const FlowLines notes = FlowNotes(log);
    EXPECT_EQ(FlowCount(notes, " started"), listed.size()) << "each listed item heard the first start";
    EXPECT_EQ(FlowCount(notes, "First OnHOStart"), 1u);
    EXPECT_EQ(game.played.Names(), FlowLines{"HO_Enter.snd"});

    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(first, kFlowSceneTriggers));
    ASSERT_TRUE(heard.Listen(inventory, {"On HO Game Finished"}));
    ASSERT_TRUE(heard.Listen(game.In<zk::CPanel>("Marker"), {"OnHide"}));
    game.played.Clear();
    ears.achievements.clear();

    // A left click and a touch tap find; right and middle clicks never do.
    SFlowPicks picks = FlowSplitPicks(listed);
    game.Click(HOFlowGame::Middle(*picks.clicked), kFlowLeft);
    EXPECT_TRUE(FlowFoundAndInInventory(*picks.clicked));
    EXPECT_EQ(first->m_FoundItems, 1);
    game.Tap(HOFlowGame::Middle(*picks.tapped));
    EXPECT_TRUE(FlowFoundAndInInventory(*picks.tapped));
    EXPECT_EQ(first->m_FoundItems, 2);
    const std::shared_ptr<zk::CHOItemBase> next = picks.rest.front();
    game.Click(HOFlowGame::Middle(*next), kFlowRight);
    game.Click(HOFlowGame::Middle(*next), kFlowMiddle);
    EXPECT_FALSE(next->IsItemFound());
    EXPECT_EQ(first->m_FoundItems, 2);
    const FlowLines find = {"HO_Finding.snd", "HO_Erasing.snd"};
    EXPECT_EQ(game.played.Names(), FlowJoin(find, find)) << "the scene has no finding sound of its own";
    // A click beside every item is a wrong move.
    game.Click(kFlowShelfGap, kFlowLeft);
    EXPECT_EQ(first->m_FoundItems, 2);
    EXPECT_TRUE(heard.Heard().empty());

    for (const auto& item : picks.rest) game.Click(HOFlowGame::Middle(*item), kFlowLeft);
    for (const auto& item : listed) EXPECT_TRUE(FlowFoundAndInInventory(*item)) << item->GetName();
    EXPECT_EQ(first->m_FoundItems, static_cast<int32_t>(listed.size()));
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(first->IsFinished(false));
    EXPECT_EQ(heard.Heard(), (FlowLines{"First.OnWin", "First.On HO Instance Finished", "Inventory.On HO Game Finished",
                                        "Marker.OnHide"}))
        << "built into the location, the scene's finished events come at once, before the inventory's";
    // The frame of the last click ran the HUD's pass again: it started the
    // second scene of the sequence.
    ASSERT_TRUE(second->IsActive());
    EXPECT_EQ(inventory->GetCurrentHoInstance(), second);
    FlowLines sounds;
    for (size_t i = 0; i < listed.size(); ++i) sounds = FlowJoin(sounds, find);
    EXPECT_EQ(game.played.Names(), FlowJoin(sounds, FlowLines{"HO_Finishing.snd", "HO_Enter.snd"}));

    // Without effects the item's flight ends inside the pick, so the last
    // find finishes the game before the pick's own good move is sent.
    using namespace zk::EAchievementEvent;
    const int32_t ho = zk::EAchievementCategory::HiddenObject;
    const int32_t action = zk::EAchievementCategory::Action;
    const std::string good = HOAchievement(Move, 1024, action);
    FlowLines expected = {good, good, HOAchievement(Move, 1280, action)};
    expected = FlowJoin(expected, FlowRepeat(good, listed.size() - 3));
    expected = FlowJoin(expected, {HOAchievement(Finish, 0, ho), HOAchievement(Leave, 0, ho), good,
                                   HOAchievement(Enter, 0, ho), HOAchievement(Start, 0, ho)});
    EXPECT_EQ(ears.achievements, expected);
    EXPECT_EQ(ears.pack->tracker->events, FlowLines{"ce_hog=Ispy"});

    // The second scene lists other items and plays its own finding sound.
    game.played.Clear();
    const FlowItems secondListed = game.Listed("Second");
    ASSERT_GE(secondListed.size(), 3u);
    for (const auto& item : secondListed)
        EXPECT_EQ(std::count(listed.begin(), listed.end(), item), 0) << item->GetName() << " was the first's";
    game.Click(HOFlowGame::Middle(*secondListed[0]), kFlowLeft);
    EXPECT_EQ(second->m_FoundItems, 1);
    EXPECT_EQ(game.played.Names(), (FlowLines{"ding.snd", "HO_Erasing.snd"}));
}

// --- Leaving and entering, cheats ---

TEST(HOGameFlow, LeavingPausesEnteringResumesAndTheCheatFinishesOnlyInCheatMode) {
    HOFlowGame game;
    ASSERT_TRUE(game.Enter("Room"));
    auto first = game.Scene("First");
    auto second = game.Scene("Second");
    ASSERT_TRUE(first && second && first->IsActive());
    // The first scene won by the player, the second one starts.
    for (const auto& item : game.Listed("First")) game.Click(HOFlowGame::Middle(*item), kFlowLeft);
    game.Frames(1);
    ASSERT_TRUE(second->IsActive());
    const FlowItems listed = game.Listed("Second");
    ASSERT_GE(listed.size(), 3u);
    game.Click(HOFlowGame::Middle(*listed[0]), kFlowLeft);
    ASSERT_EQ(second->m_FoundItems, 1);
    EXPECT_EQ(FlowCursorLayer1(), "magnifier") << "the cursor service shows the scene's game cursor";

    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(second, kFlowSceneTriggers));
    LogCapture log;
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(second->m_LaunchOnEnter);
    EXPECT_EQ(heard.Heard(), FlowLines{"Second.On HO Instance Paused"});
    EXPECT_EQ(FlowNotes(log), FlowLines{"Second OnHOStop"});
    EXPECT_EQ(FlowCursorLayer1(), "");

    heard.Clear();
    log.Clear();
    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(second->m_LaunchOnEnter);
    EXPECT_EQ(second->m_FoundItems, 1) << "the progress stays";
    EXPECT_TRUE(log.Has('m', "Start Ho Instance on Enter Location"));
    EXPECT_TRUE(heard.Heard().empty()) << "no second \"On HO Instance Started\"";
    EXPECT_EQ(FlowNotes(log), (FlowLines{"Second OnHOResume", "Second OnStarted"}))
        << "and no item hears a first start again";
    EXPECT_EQ(game.Listed("Second"), listed) << "the resumed scene lists the same items";
    EXPECT_EQ(FlowCursorLayer1(), "magnifier");

    // Without cheat mode the key does nothing; with it the scene is won.
    zk::SetCheatsEnabled(false);
    game.PressKey(kFlowFindAllKey);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->m_FoundItems, 1);
    zk::SetCheatsEnabled(true);
    game.PressKey(kFlowFindAllKey);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(second->m_FoundItems, static_cast<int32_t>(listed.size()));
    EXPECT_EQ(heard.Heard(), FlowLines{"Second.OnWin"}) << "a stand-alone scene waits for the leave";

    heard.Clear();
    log.Clear();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(heard.Heard(), FlowLines{"Second.On HO Instance Finished"});
    EXPECT_EQ(FlowNotes(log), FlowLines{"Second OnFinished"});
    EXPECT_FALSE(second->m_LaunchOnEnter);
}

// --- The zoom ---

TEST(HOGameFlow, TheMiniSceneStartsWithItsZoomAndWaitsForTheNextShowWhenItCloses) {
    HOFlowGame game;
    LogCapture log;
    ASSERT_TRUE(game.Enter("Room"));
    auto mini = game.Scene("DrawerHunt");
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto drawer = game.In<zk::CZoomContent>("Drawer");
    auto miniInventory = game.In<zk::CHOInventory>("MiniInv");
    ASSERT_TRUE(mini && zooms && drawer && miniInventory);
    EXPECT_FALSE(mini->IsActive()) << "entering the room does not start a mini scene";
    EXPECT_TRUE(mini->m_LaunchOnEnter);
    EXPECT_FALSE(log.Has('m', "Start Ho Instance on Zoom Show"));
    EXPECT_TRUE(game.Scene("First")->IsActive()) << "the room's own scene runs meanwhile";

    zktest::OpenZoomAtOnce(zooms, drawer);
    EXPECT_TRUE(log.Has('m', "Start Ho Instance on Zoom Show"));
    EXPECT_TRUE(mini->IsActive());
    EXPECT_FALSE(mini->m_LaunchOnEnter);
    EXPECT_EQ(miniInventory->GetCurrentHoInstance(), mini);
    EXPECT_TRUE(miniInventory->IsActive());
    EXPECT_EQ(FlowNames(game.Listed("DrawerHunt")), (FlowLines{"Drawer0", "Drawer1"})) << "its own two items";

    log.Clear();
    zooms->CloseOpenedZoom(false);
    EXPECT_FALSE(mini->IsActive());
    EXPECT_TRUE(mini->m_LaunchOnEnter) << "it resumes with the next show";
    EXPECT_TRUE(log.Has('m', "Stopping HoInstance on Leave Location"));
    zktest::OpenZoomAtOnce(zooms, drawer);
    EXPECT_TRUE(mini->IsActive());
    EXPECT_EQ(FlowNames(game.Listed("DrawerHunt")), (FlowLines{"Drawer0", "Drawer1"}));
}

// --- Reset ---

TEST(HOGameFlow, AResetWhileTheSceneRunsIsDoneOnceAtTheLeaveAndLaterLeavesKeepTheProgress) {
    HOFlowGame game;
    ASSERT_TRUE(game.Enter("Room"));
    auto first = game.Scene("First");
    ASSERT_TRUE(first && first->IsActive());
    const FlowItems listed = game.Listed("First");
    ASSERT_GE(listed.size(), 4u);
    game.Click(HOFlowGame::Middle(*listed[0]), kFlowLeft);
    ASSERT_EQ(first->m_FoundItems, 1);

    EXPECT_TRUE(zk::CHOInstance::ResetAllInHierarchy(game.Current().get()));
    EXPECT_EQ(first->m_FoundItems, 1) << "the running scene keeps its progress until it stops";
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(first->m_FoundItems, 0);
    EXPECT_FALSE(listed[0]->IsItemFound()) << "the found item is hidden again";
    EXPECT_TRUE(first->m_FirstTimeStarted);

    // Back in the room the sequence starts it anew, as a first start.
    LogCapture log;
    ASSERT_TRUE(game.Enter("Room"));
    ASSERT_TRUE(first->IsActive());
    EXPECT_EQ(FlowCount(FlowNotes(log), " started"), game.Listed("First").size());
    const FlowItems again = game.Listed("First");
    game.Click(HOFlowGame::Middle(*again[0]), kFlowLeft);
    ASSERT_EQ(first->m_FoundItems, 1);
    for (const char* node : {"Hall", "Room", "Hall"}) ASSERT_TRUE(game.Enter(node));
    EXPECT_EQ(first->m_FoundItems, 1) << "the reset was done once";
    EXPECT_TRUE(again[0]->IsItemFound());
}

}  // namespace
}  // namespace projecttest
