// The hidden-object inventory running a game on real map files through the
// real project: the labels it lists and crosses off, the sounds, triggers,
// actions, achievement events and publisher reports of a game from its start
// to its last item, a second start over a running game, the replacement
// game's reports and warnings, the open animation, the field table with its
// legacy names and spacing checks, and the process-wide inventory list.

#include "Tests/Core/GameObjects/HO/HOGameReports.h"
#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/CallFunctionAction.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// --- The world ---

// hunt.morlmap: HuntLevel with the inventory Inv (its labels area Labels, a
// back switcher and the action OnHoFinished_Mark, which hides Marker), the
// scene Hunt whose root HuntRoot holds Cup, Key1 and Key2 (two share the
// name "Key"), assigned already, and the scene Other with its item Coin.
struct HuntOptions {
    std::string findingSound;
    bool showVisuals = true;
    bool openBehaviour = false;
    bool legacySnapNames = false;
};

HuntOptions g_huntOptions;

const std::vector<std::pair<std::string, std::string>> kHuntItems = {{"Cup", "Cup"}, {"Key1", "Key"}, {"Key2", "Key"}};
const std::vector<std::pair<std::string, std::string>> kOtherItems = {{"Coin", "Coin"}};

void AddHuntScene(FileBuilder& map, const zk::HierarchyObjectPtr& level, const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& items) {
    auto scene = map.Add<zk::CHOInstance>(name, level);
    auto root = map.Add<zk::CPanel>(name + "Root", level);
    for (const auto& [itemName, displayName] : items) {
        auto item = map.Add<zk::CHOItem>(itemName, root);
        item->m_ItemName = displayName;
        item->SetInstanceOwner(scene);
    }
}

void LayOutHunt(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Hunt", "hunt.morlmap");
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    for (const char* name : {"HO_Enter", "HO_Finding", "HO_Erasing", "HO_Finishing"})
        layout.file.Add<zk::CMechanicsSound>(name, list);

    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("HuntLevel");
    auto inventory = map.Add<zk::CHOInventory>("Inv", level);
    inventory->m_LabelsArea = map.Add<zk::CPanel>("Labels", inventory);
    inventory->m_ShowVisualsOnHoItemFound = g_huntOptions.showVisuals;
    auto marker = map.Add<zk::CPanel>("Marker", level);
    auto mark = map.Add<zk::CCallFunctionAction>("OnHoFinished_Mark", inventory);
    std::shared_ptr<zk::IProperty> object = mark->FindProperty("Object", "");
    std::shared_ptr<zk::IProperty> function = mark->FindProperty("Function", "");
    if (object) object->SetString(zk::MORL_GUID::ToString(*marker->GetGuid()));
    if (function) function->SetString("Hide");
    auto left = map.Add<zk::CPanel>("LeftHook", level);
    left->SetPosition(zk::vec2{10.0f, 0.0f});
    auto right = map.Add<zk::CPanel>("RightHook", level);
    right->SetPosition(zk::vec2{250.0f, 0.0f});
    inventory->m_SnapToObjectLeft = left;
    inventory->m_SnapToObjectRight = right;
    if (g_huntOptions.openBehaviour) map.Add<zk::CInvOpenBehavior>("Open Behavior_Slide", inventory);
    AddHuntScene(map, level, "Hunt", kHuntItems);
    AddHuntScene(map, level, "Other", kOtherItems);
    map.Save(layout.folder, "hunt.morlmap");
    if (!g_huntOptions.legacySnapNames) return;
    // A map of an older editor: the snap fields under their former names.
    const std::string path = layout.folder + "/hunt.morlmap";
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string xml = text.str();
    for (const auto& [now, before] : {std::pair<std::string, std::string>{"Snap To Object Left", "Resize Hook A"},
                                      std::pair<std::string, std::string>{"Snap To Object Right", "Resize Hook B"}})
        for (size_t at = xml.find(now); at != std::string::npos; at = xml.find(now, at))
            xml.replace(at, now.size(), before);
    std::ofstream(path, std::ios::trunc) << xml;
}

// A game of the hunt with these options.
struct HuntGame {
    explicit HuntGame(const HuntOptions& options) : options(options), game((g_huntOptions = options, LayOutHunt)) {
        g_huntOptions = HuntOptions{};
    }
    // Enters the hunt's location. The scenes are given their roots and their
    // assigned items in the loaded map (their own fields are the instance's).
    ::testing::AssertionResult Enter() {
        ::testing::AssertionResult entered = game.Enter("Hunt");
        if (!entered) return entered;
        for (const auto& [sceneName, items] : {std::pair{"Hunt", kHuntItems}, std::pair{"Other", kOtherItems}}) {
            auto scene = Scene(sceneName);
            if (!scene) return ::testing::AssertionFailure() << "no scene " << sceneName;
            scene->m_HOSceneRoot = game.In<zk::CPanel>(std::string(sceneName) + "Root");
            scene->m_ItemsAssigned = true;
            scene->m_RealHoItemsToFound = static_cast<int32_t>(items.size());
            scene->m_HOFindingSound = options.findingSound;
            for (const auto& item : items) scene->m_ItemsToCollect.emplace_back(Item(item.first.c_str()));
        }
        return entered;
    }
    std::shared_ptr<zk::CHOInventory> Inv() const { return game.In<zk::CHOInventory>("Inv"); }
    std::shared_ptr<zk::CHOInstance> Scene(const char* name) const { return game.In<zk::CHOInstance>(name); }
    std::shared_ptr<zk::CHOItem> Item(const char* name) const { return game.In<zk::CHOItem>(name); }
    // The pick. Without a found-item scenario the effects start nothing,
    // so the item ends its way into the inventory at once
    // ("PerformOnFinishedFlightToInventory").
    void Find(const char* name) const {
        auto item = Item(name);
        item->PickItem();
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        auto effects = std::dynamic_pointer_cast<zk::CHOStdEffects>(Inv()->GetEffects());
        if (effects)
            for (const auto& placed : effects->GetPlacedLabels()) captions.push_back(placed.label->GetCaption());
        return captions;
    }
    HuntOptions options;
    MapGame game;
};

bool SameColor(const zk::color& a, const zk::color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(HOInventoryGame, TheLastFoundItemFinishesTheGameInItsOrder) {
    HOGameEars ears;
    HuntGame hunt({});
    ASSERT_TRUE(hunt.Enter());
    auto inventory = hunt.Inv();
    auto scene = hunt.Scene("Hunt");
    ASSERT_TRUE(inventory && scene);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(inventory, {"On HO Game Start", "On HO Game Finished", "On HO Game Paused"}));
    ASSERT_TRUE(heard.Listen(hunt.game.In<zk::CPanel>("Marker"), {"OnHide"}));

    scene->StartHoGame();
    ASSERT_EQ(inventory->GetCurrentHoInstance(), scene);
    EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), inventory);
    EXPECT_EQ(inventory->GetItemList().size(), 3u);
    EXPECT_EQ(scene->m_ItemsInPlay, 3) << "every listed item is in play";
    EXPECT_EQ(hunt.Captions(), (std::vector<std::string>{"Cup", "Key 0/2"}));
    EXPECT_EQ(ears.Sounds(), std::vector<std::string>{"HO_Enter"});

    hunt.Find("Key1");
    EXPECT_EQ(hunt.Captions(), (std::vector<std::string>{"Cup", "Key 1/2"}));
    EXPECT_EQ(scene->m_FoundItems, 1);
    hunt.Find("Cup");
    auto effects = std::dynamic_pointer_cast<zk::CHOStdEffects>(inventory->GetEffects());
    ASSERT_TRUE(effects);
    EXPECT_TRUE(SameColor(effects->GetPlacedLabels()[0].label->GetColor(), inventory->m_FoundItemsColor))
        << "a found name is crossed off in the found colour";
    EXPECT_TRUE(SameColor(effects->GetPlacedLabels()[1].label->GetColor(), inventory->m_NotFoundItemsColor));
    EXPECT_EQ(inventory->GetCurrentHoInstance(), scene) << "one item is left";
    hunt.Find("Key2");

    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr);
    EXPECT_EQ(heard.Heard(),
              (std::vector<std::string>{"Inv.On HO Game Start", "Inv.On HO Game Finished", "Marker.OnHide"}))
        << "the trigger fires before the actions of \"OnHoFinished\"";
    EXPECT_EQ(ears.Sounds(), (std::vector<std::string>{"HO_Enter", "HO_Finding", "HO_Erasing", "HO_Finding",
                                                       "HO_Erasing", "HO_Finding", "HO_Erasing", "HO_Finishing"}));
    using namespace zk::EAchievementEvent;
    const int32_t ho = zk::EAchievementCategory::HiddenObject;
    const int32_t action = zk::EAchievementCategory::Action;
    const std::string good = HOAchievement(Move, 1024, action);
    // The good move of a find is sent after its effects; with none to play
    // the last find has finished the game by then.
    EXPECT_EQ(ears.achievements,
              (std::vector<std::string>{HOAchievement(Enter, 0, ho), HOAchievement(Start, 0, ho), good, good,
                                        HOAchievement(Finish, 0, ho), HOAchievement(Leave, 0, ho), good}));
    EXPECT_EQ(ears.pack->tracker->events, std::vector<std::string>{"ce_hog=Ispy"});
    std::vector<std::string> sceneReports;
    for (const std::string& line : ears.pack->reporter->lines)
        if (line.find(" 5 ") != std::string::npos) sceneReports.push_back(line);
    EXPECT_EQ(sceneReports, (std::vector<std::string>{"opened 5 Hunt", "completed 5 Hunt"}));
}

TEST(HOInventoryGame, FoundItemsSoundAndShowAsTheSceneAndInventoryAsk) {
    const struct {
        const char* name;
        HuntOptions options;
        std::vector<std::string> sounds;
    } rows[] = {
        {"plain", {}, {"HO_Enter", "HO_Finding", "HO_Erasing"}},
        {"the scene's own finding sound", {"ding"}, {"HO_Enter", "HO_Erasing"}},
        {"visuals off", {"", false}, {"HO_Enter", "HO_Finding", "HO_Erasing"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HOGameEars ears;
        HuntGame hunt(row.options);
        ASSERT_TRUE(hunt.Enter());
        hunt.Scene("Hunt")->StartHoGame();
        hunt.Find("Cup");
        EXPECT_EQ(ears.Sounds(), row.sounds);
        EXPECT_EQ(hunt.Scene("Hunt")->m_FoundItems, 1);
        EXPECT_EQ(hunt.Inv()->m_ShowVisualsOnHoItemFound, row.options.showVisuals);
    }
}

TEST(HOInventoryGame, AnItemOfAnotherSceneIsIgnored) {
    HOGameEars ears;
    HuntGame hunt({});
    ASSERT_TRUE(hunt.Enter());
    hunt.Scene("Hunt")->StartHoGame();
    hunt.Inv()->HandleFoundItem(hunt.Item("Coin"));
    EXPECT_EQ(ears.Sounds(), std::vector<std::string>{"HO_Enter"});
    EXPECT_EQ(ears.achievements.size(), 2u) << "only Enter and Start";
}

TEST(HOInventoryGame, ASecondStartLogsTheThreeLinesAndSwitches) {
    HOGameEars ears;
    HuntGame hunt({});
    ASSERT_TRUE(hunt.Enter());
    auto first = hunt.Scene("Hunt");
    auto second = hunt.Scene("Other");
    first->StartHoGame();
    LogCapture log;
    second->StartHoGame();
    EXPECT_TRUE(log.Has('e', "Starting new instance of HO, but other is alredy active!"));
    EXPECT_TRUE(log.Has('e', "Actual instance: " + first->GetPath()));
    EXPECT_TRUE(log.Has('e', "New instance: " + second->GetPath()));
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(hunt.Inv()->GetCurrentHoInstance(), second);
    EXPECT_EQ(hunt.Captions(), std::vector<std::string>{"Coin"}) << "the labels are the new scene's";
}

TEST(HOInventoryGame, TheReplacementGameWonFinishesWithSkipAndMahjong) {
    HOGameEars ears;
    MapGame game(LayOutHiddenObjects);
    ASSERT_TRUE(game.Enter("Level1"));
    auto inventory = game.In<zk::CHOInventory>("HOInventory");
    auto mahjong = game.In<zk::CHoMinigameBase>("Mahjong");
    game.In<zk::CHOInstance>("HOScene")->StartHoGame();
    TriggerLog heard;
    heard.Listen(inventory, {"OnReplacementGameShown", "On HO Game Finished"});
    inventory->ShowHoReplacementGame();
    // Starting the minigame is the scene's own work; shown, it is active.
    mahjong->ShowMinigame();
    {
        LogCapture log;
        inventory->ShowHoReplacementGame();
        EXPECT_TRUE(log.Has('w', "Replacement Minigame already shown"));
    }
    ears.achievements.clear();
    inventory->FinishByReplacementGame();
    using namespace zk::EAchievementEvent;
    const int32_t ho = zk::EAchievementCategory::HiddenObject;
    EXPECT_EQ(ears.achievements,
              (std::vector<std::string>{HOAchievement(Finish, 512, ho), HOAchievement(Leave, 0, ho)}));
    EXPECT_EQ(ears.pack->tracker->events, std::vector<std::string>{"ce_hog=Mahjong"});
    EXPECT_EQ(heard.Heard(),
              (std::vector<std::string>{"HOInventory.OnReplacementGameShown", "HOInventory.On HO Game Finished"}));
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr);
}

TEST(HOInventoryGame, StoppingTheSceneReportsCancelAndLeave) {
    HOGameEars ears;
    HuntGame hunt({});
    ASSERT_TRUE(hunt.Enter());
    hunt.Scene("Hunt")->StartHoGame();
    TriggerLog heard;
    heard.Listen(hunt.Inv(), {"On HO Game Paused"});
    ears.achievements.clear();
    hunt.Inv()->StopHoGame();
    using namespace zk::EAchievementEvent;
    const int32_t ho = zk::EAchievementCategory::HiddenObject;
    EXPECT_EQ(ears.achievements,
              (std::vector<std::string>{HOAchievement(Finish, 768, ho), HOAchievement(Leave, 0, ho)}));
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Inv.On HO Game Paused"});
    EXPECT_FALSE(hunt.Inv()->IsVisible());
    EXPECT_EQ(hunt.Inv()->GetCurrentHoInstance(), nullptr);
}

TEST(HOInventoryGame, TheOpenAnimationRunsOverTheLongestBehaviour) {
    HuntGame hunt({"", true, true});
    ASSERT_TRUE(hunt.Enter());
    auto inventory = hunt.Inv();
    EXPECT_EQ(inventory->GetOpenProgress(), 1.0f);
    inventory->Open();
    hunt.game.Frames(2, 0.25);
    EXPECT_EQ(inventory->GetOpenProgress(), 1.0f) << "opening an open inventory does not restart it";
    inventory->Close();
    hunt.game.Frames(2, 0.25);
    EXPECT_NEAR(inventory->GetOpenProgress(), 0.5f, 0.2f);
    hunt.game.Frames(6, 0.25);
    EXPECT_EQ(inventory->GetOpenProgress(), 0.0f);
    inventory->Open();
    hunt.game.Frames(8, 0.25);
    EXPECT_EQ(inventory->GetOpenProgress(), 1.0f);
}

TEST(HOInventoryGame, LegacyResizeHooksLoadIntoTheSnapFieldsAndStretchTheLabels) {
    for (bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy names" : "current names");
        HuntGame hunt({"", true, false, legacy});
        ASSERT_TRUE(hunt.Enter());
        auto inventory = hunt.Inv();
        EXPECT_EQ(inventory->m_SnapToObjectLeft.lock(), hunt.game.In<zk::CPanel>("LeftHook"));
        EXPECT_EQ(inventory->m_SnapToObjectRight.lock(), hunt.game.In<zk::CPanel>("RightHook"));
        inventory->RefreshResizing();
        EXPECT_EQ(inventory->GetLabelsAreaWidth(), 240.0f);
    }
}

// The hunt's world: the HUD map holds the full-screen inventory, the
// location the scene. Entering a location moves the HUD's scene into the
// location's hierarchy, so the inventory shares the scene's hierarchy there.
void LayOutHudHunt(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Field", "field.morlmap");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder hud;
    auto hudScene = hud.Add<zk::CNonWideScene2D>("HUDScene");
    hud.Add<zk::CHOInventory>("HudInventory", hudScene);
    hud.Save(layout.folder, "hud.morlmap");
    FileBuilder field;
    auto level = field.Add<zk::CNonWideScene2D>("FieldScene");
    field.Add<zk::CHOInstance>("FieldHunt", level);
    field.Save(layout.folder, "field.morlmap");
}

TEST(HOInventoryGame, AFullScreenInventoryInTheHUDSharesTheLocationsHierarchy) {
    MapGame game(LayOutHudHunt);
    ASSERT_TRUE(game.Enter("Field"));
    auto inventory = game.In<zk::CHOInventory>("HudInventory");
    auto scene = game.In<zk::CHOInstance>("FieldHunt");
    ASSERT_TRUE(inventory) << "the HUD's scene lies in the location's hierarchy";
    ASSERT_TRUE(scene);
    EXPECT_EQ(inventory->GetHierarchyRaw(), scene->GetHierarchyRaw());
    scene->StartHoGame();
    EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), inventory);
}

// A mini game in a close-up: its inventory is active only while the zoom
// is open, and the end of the game closes the zoom.
void LayOutMiniHunt(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Shed", "shed.morlmap");
    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("ShedScene");
    map.Add<zk::CHOInventory>("MiniInv", level)->m_MiniInventory = true;
    auto closeup = map.Add<zk::CZoomContent>("Drawer", level);
    closeup->SetVisible(false);
    map.Add<zk::CHOInstance>("DrawerHunt", closeup);
    auto hud = map.Add<zk::CNonWideScene2D>("HUDScene");
    map.Add<zk::CZoomScene>("Zooms", hud)->m_ZoomSceneMigratedFlag = true;
    map.Save(layout.folder, "shed.morlmap");
}

TEST(HOInventoryGame, AMiniGameIsActiveWhileItsZoomIsOpenAndItsEndClosesIt) {
    MapGame game(LayOutMiniHunt);
    ASSERT_TRUE(game.Enter("Shed"));
    auto inventory = game.In<zk::CHOInventory>("MiniInv");
    auto scene = game.In<zk::CHOInstance>("DrawerHunt");
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto drawer = game.In<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(inventory && scene && zooms && drawer);
    scene->m_MiniHOInstance = true;
    drawer->SetVisible(false);
    scene->StartHoGame();
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr) << "a closed zoom waits to be shown";
    EXPECT_TRUE(scene->m_LaunchOnEnter);
    EXPECT_FALSE(inventory->IsActive());
    zktest::OpenZoomAtOnce(zooms, drawer);
    ASSERT_TRUE(drawer->IsVisible());
    scene->StartHoGame();
    ASSERT_EQ(inventory->GetCurrentHoInstance(), scene) << "its zoom is open";
    EXPECT_TRUE(inventory->IsActive());
    EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), inventory);
    drawer->SetVisible(false);
    EXPECT_TRUE(scene->IsActive());
    EXPECT_FALSE(inventory->IsActive()) << "the zoom is hidden";
    EXPECT_EQ(zk::CHOInventory::GetActiveInventory(), nullptr);
    drawer->SetVisible(true);
    ASSERT_TRUE(inventory->IsActive());
    inventory->FinishHoGame(false);
    EXPECT_EQ(zooms->GetCurrentContent(), nullptr) << "the end of the game closes its zoom";
}

TEST(HOInventoryGame, HoveringALabelHighlightsItUntilTheCountdownEnds) {
    HuntGame hunt({});
    ASSERT_TRUE(hunt.Enter());
    auto inventory = hunt.Inv();
    hunt.Scene("Hunt")->StartHoGame();
    auto effects = std::dynamic_pointer_cast<zk::CHOStdEffects>(inventory->GetEffects());
    ASSERT_TRUE(effects && effects->GetPlacedLabels().size() == 2u);
    std::shared_ptr<zk::CLabel> cup = effects->GetPlacedLabels()[0].label;
    EXPECT_FALSE(cup->IsNoInput()) << "a label with items to find takes the pointer";
    inventory->OnHoItemLabelMouseEnter(zk::SEventCallInfo{cup});
    EXPECT_EQ(effects->GetHighlightedLabel(), cup);
    inventory->OnHoItemLabelMouseLeave(zk::SEventCallInfo{cup});
    EXPECT_EQ(effects->GetHighlightedLabel(), nullptr);
    inventory->OnHoItemLabelMouseEnter(zk::SEventCallInfo{cup});
    effects->m_HighlightTime = 0.2f;
    hunt.game.Frames(2, 0.05);
    EXPECT_EQ(effects->GetHighlightedLabel(), cup) << "the countdown runs";
    hunt.game.Frames(6, 0.05);
    EXPECT_EQ(effects->GetHighlightedLabel(), nullptr);
    EXPECT_EQ(effects->m_HighlightTime, 0.0f);
}

// --- The class itself ---

std::shared_ptr<zk::CClassField> HOInventoryField(const std::string& name) {
    for (const auto& field : zk::CHOInventory::GetStaticTypeInfo()->GetOwnFields())
        if (field->GetName() == name) return field;
    return nullptr;
}

TEST(HOInventoryFields, TheTableKeepsItsOrderFlagsAndGroups) {
    std::vector<std::string> names;
    for (const auto& field : zk::CHOInventory::GetStaticTypeInfo()->GetOwnFields()) names.push_back(field->GetName());
    ASSERT_GE(names.size(), 51u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Mini Inventory", "Frog Inventory", "Particles generated on hitmap",
                                        "Item found scenario"}));
    const std::vector<std::string> tail(names.end() - 12, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Open Behavior", "ShowVisualsOnHoItemFound", "OnHoItemFound",
                                              "OnHoPunish", "OnHoPunishEnd", "OnHoEnter", "OnHoLeave", "OnHoFinished",
                                              "OnLastItemFlightEnd", "OnReplacementGameShown",
                                              "OnReplacementGameHidden", "Use old logic"}));
    EXPECT_EQ(HOInventoryField("Flight Duration")->GetGroup(), "Complete Super Frog Item Flight");
    EXPECT_EQ(HOInventoryField("OnHoFinished")->GetGroup(), "Events");
    EXPECT_TRUE(HOInventoryField("OnHoFinished")->HasFlags(zk::kFieldDropDown));
    EXPECT_TRUE(HOInventoryField("Open Behavior")->HasFlags(zk::kFieldDropDown));
    EXPECT_NE(HOInventoryField("Open Behavior")->GetDropDownProvider(), nullptr);
    EXPECT_TRUE(HOInventoryField("ShowVisualsOnHoItemFound")->HasFlags(zk::kFieldFlag1)) << "hidden";
    EXPECT_EQ(HOInventoryField("Use old logic")->GetDescription(),
              "If set to true, instance items will be selected using old logic");
}

TEST(HOInventoryFields, SpacingChangesStayFractionsInOrder) {
    const struct {
        const char* field;
        float value;
        float min, max, nameSpacing;
    } rows[] = {
        {"Min line spacing", 0.5f, 0.5f, 0.5f, 0.5f},  {"Min line spacing", -0.2f, 0.0f, 0.3f, 0.5f},
        {"Max line spacing", 0.1f, 0.1f, 0.1f, 0.5f},  {"Max line spacing", 1.7f, 0.2f, 1.0f, 0.5f},
        {"Item name spacing", 1.5f, 0.2f, 0.3f, 1.0f}, {"Item name spacing", 0.25f, 0.2f, 0.3f, 0.25f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + std::to_string(row.value));
        FileBuilder map;
        auto inventory = map.Add<zk::CHOInventory>("Inv");
        ASSERT_TRUE(inventory);
        float* target = std::string(row.field) == "Min line spacing"   ? &inventory->m_MinLineSpacing
                        : std::string(row.field) == "Max line spacing" ? &inventory->m_MaxLineSpacing
                                                                       : &inventory->m_ItemNameSpacing;
        *target = row.value;
        inventory->OnPropertyChange(HOInventoryField(row.field));
        EXPECT_FLOAT_EQ(inventory->m_MinLineSpacing, row.min);
        EXPECT_FLOAT_EQ(inventory->m_MaxLineSpacing, row.max);
        EXPECT_FLOAT_EQ(inventory->m_ItemNameSpacing, row.nameSpacing);
    }
}

TEST(HOInventoryRegistry, InventoriesOfUnloadedMapsAreDroppedWhenOneRegisters) {
    const size_t before = zk::CHOInventory::GetRegisteredInventoryCount();
    for (int round = 0; round < 3; ++round) {
        FileBuilder map;
        ASSERT_TRUE(map.Add<zk::CHOInventory>("Passing"));
    }
    FileBuilder map;
    auto kept = map.Add<zk::CHOInventory>("Kept");
    EXPECT_LE(zk::CHOInventory::GetRegisteredInventoryCount(), before + 1) << "expired entries were dropped";
    EXPECT_EQ(zk::CHOInventory::FindHoInventory(false, false), kept);
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

TEST(HOInventoryRegistry, TheFirstLiveInventoryOfAKindIsTheOneFound) {
    FileBuilder other;
    auto stray = other.Add<zk::CHOInventory>("Stray");
    MapGame game(LayOutHiddenObjects);
    ASSERT_TRUE(game.Enter("Level1"));
    auto own = game.In<zk::CHOInventory>("HOInventory");
    ASSERT_TRUE(stray && own);
    EXPECT_EQ(zk::CHOInventory::FindHoInventory(false, false), stray) << "the first one made";
    EXPECT_EQ(zk::CHOInventory::FindHoInventory(true, true), nullptr);
    other.Get()->DestroyObject(stray);
    stray.reset();
    EXPECT_EQ(zk::CHOInventory::FindHoInventory(false, false), own) << "a destroyed one is skipped";
}

}  // namespace
}  // namespace projecttest
