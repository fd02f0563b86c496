// Hidden-object items in a played map: clicks and taps through the real
// input queue pick an active item of the running scene (right and middle
// clicks never do), the gamepad's "PickHO", the refusals of picking, the
// activation rules and the input state on scene start, the display name
// from a real dictionary, the flight target, the minimal hit size, the font
// hooks and the flags and owner through a saved and reloaded map.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/EngineEnumerations.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

using Lines = std::vector<std::string>;

constexpr int kHoItemTestLeftButton = 0;
constexpr int kHoItemTestRightButton = 1;
constexpr int kHoItemTestMiddleButton = 2;
constexpr const char kHoItemTestRefusal[] = "Ho Item: Trying to pick item which can not be picked";

// The error lines apart from the cursor service's: ending a punishment
// (also when a find ends the count of misses) clears the punishment cursor
// layer, and the game's "Default" cursor then shown has no image in the test
// game folder.
Lines HoItemTestErrors(const LogCapture& log) {
    Lines errors;
    for (const std::string& line : log.Messages('e'))
        if (line != "Failed to load cursor image: Default" && line != "Failed to ser cursor: Default")
            errors.push_back(line);
    return errors;
}

struct SHoItemRoomOptions {
    float tapSettingsCm = 0.0f;  // 0: the project has no tap settings
};

template <class T>
std::shared_ptr<T> AddItem(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                           const zk::vec2& position, float size) {
    return AddPlaced<T>(map, name, parent, position, {size, size});
}

// The content's first location "Room" (room.morlmap):
// RoomScene (1024 x 768, the screen's size) with the full-screen inventory
// Inventory, the instance Scene with its items Teapot (100, 100), Cup
// (300, 100) and Tiny (a 4 x 4 item at 600, 400), the bare base-class item
// Bare (100, 400), the instance Other with the inactive item Stranger
// (800, 100), and the zoom Closeup holding the item Zoomed. Teapot notes its
// "OnHoSceneStarted" and "On HO Item Found" actions in the log. The
// dictionary text.xml names ITEM_TEAPOT "Blue teapot".
void LayOutHoItemRoom(MapGameLayout& layout, const SHoItemRoomOptions& options) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    if (options.tapSettingsCm > 0.0f)
        layout.file.Add<zk::CProject_TapSettings>("Taps")->m_MinimalHOItemSizeCm = options.tapSettingsCm;

    FileBuilder room;
    auto scene = AddShownScene(room, "RoomScene");
    // Wide enough for its labels: a layout that fails logs an error.
    auto inventory = room.Add<zk::CHOInventory>("Inventory", scene);
    inventory->SetWidth(1024.0f);
    inventory->SetHeight(200.0f);
    auto instance = room.Add<zk::CHOInstance>("Scene", scene);
    auto other = room.Add<zk::CHOInstance>("Other", scene);
    auto teapot = AddItem<zk::CHOItem>(room, "Teapot", instance, {100, 100}, 80);
    teapot->m_ItemName = "ITEM_TEAPOT";
    AddLogNote(room, "OnHoSceneStarted_Note", teapot, "Teapot scene started");
    AddLogNote(room, "On HO Item Found_Note", teapot, "Teapot found");
    AddItem<zk::CHOItem>(room, "Cup", instance, {300, 100}, 80)->m_ItemName = "ITEM_CUP";
    AddItem<zk::CHOItem>(room, "Tiny", instance, {600, 400}, 4);
    AddItem<zk::CHOItemBase>(room, "Bare", instance, {100, 400}, 80);
    auto stranger = AddItem<zk::CHOItem>(room, "Stranger", other, {800, 100}, 80);
    stranger->SetBoolFields(stranger->GetBoolFields() & ~zk::CHOItemBase::kItemActiveBit);
    auto zoom = room.Add<zk::CZoomContent>("Closeup", scene);
    AddItem<zk::CHOItem>(room, "Zoomed", zoom, {500, 500}, 80);
    auto label = AddItem<zk::CPanel>(room, "Label", scene, {500, 600}, 0);
    label->SetWidth(100.0f);
    label->SetHeight(20.0f);
    for (const char* name : {"Teapot", "Cup", "Tiny", "Bare"})
        if (auto item = FindAs<zk::CHOItemBase>(room.Get(), name)) item->m_InstanceOwner = instance;
    stranger->m_InstanceOwner = other;
    room.Save(layout.folder, "room.morlmap");

    ZarnelTest::WriteFileBytes(layout.folder + "/text.xml",
                               ZarnelTest::DictionaryWorkbook({{"ITEM_TEAPOT", "Blue teapot"}}));
}

// The room entered with the dictionary loaded and a pointer source of the
// screen's size; Scene runs and its items took the start (as the inventory
// hands it to them), the first start of the scene.
class HoItemRoom : public MapGame {
public:
    explicit HoItemRoom(const SHoItemRoomOptions& options = {})
        : MapGame([options](MapGameLayout& layout) { LayOutHoItemRoom(layout, options); }),
          source(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768})) {
        m_Locale.Load();
        entered = Enter("Room");
        if (world.input) world.input->SetLowLevelInputSource(source);
    }
    ~HoItemRoom() {
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }

    std::shared_ptr<zk::CHOItemBase> Item(const std::string& name) const { return In<zk::CHOItemBase>(name); }
    std::shared_ptr<zk::CHOInstance> Scene() const { return In<zk::CHOInstance>("Scene"); }
    // Starts Scene and gives its items the start.
    void StartScene(bool firstTime = true) {
        Scene()->StartHoGame();
        for (const char* name : {"Teapot", "Cup", "Tiny", "Bare"})
            if (auto item = Item(name)) item->OnInstanceStarted(firstTime);
    }

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    ::testing::AssertionResult entered = ::testing::AssertionFailure();

private:
    DictionaryLocale m_Locale;
};

// --- Picking by the player ---

TEST(HOItem, ALeftClickOrATouchTapOnAnActiveItemOfTheRunningSceneFindsIt) {
    const struct {
        const char* name;
        bool touch;
    } cases[] = {{"left click", false}, {"touch tap", true}};
    for (const auto& c : cases) {
        HoItemRoom room;
        ASSERT_TRUE(room.entered) << c.name;
        room.StartScene();
        auto teapot = room.Item("Teapot");
        ASSERT_TRUE(teapot);
        EXPECT_FALSE(teapot->IsNoInput()) << c.name << ": an active item takes input once its scene starts";
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(teapot, {"On HO Item Found", "On HO Item Finished Flight To Inventory"}));
        LogCapture log;
        if (c.touch)
            room.Tap({140, 140});
        else
            room.Click({140, 140}, kHoItemTestLeftButton);

        // The found-item effects of this inventory start no flight, so the
        // flight ends at once: the item is in the inventory and hidden.
        const uint32_t flags = teapot->GetBoolFields();
        EXPECT_EQ(flags & zk::CHOItemBase::kItemFoundBit, zk::CHOItemBase::kItemFoundBit) << c.name;
        EXPECT_EQ(flags & zk::CHOItemBase::kItemInInventoryBit, zk::CHOItemBase::kItemInInventoryBit) << c.name;
        EXPECT_FALSE(teapot->IsVisible()) << c.name;
        EXPECT_EQ(heard.Heard(), (Lines{"Teapot.On HO Item Found", "Teapot.On HO Item Finished Flight To Inventory"}))
            << c.name;
        EXPECT_TRUE(log.Has('m', "Teapot found")) << c.name << ": the \"On HO Item Found\" actions ran";
        EXPECT_FALSE(log.Has('e', kHoItemTestRefusal)) << c.name;
        EXPECT_EQ(room.Scene()->m_FoundItems, 1) << c.name << ": handed to the active inventory";

        // A second arrival (the bound method called again) is not a second find.
        teapot->PerformOnFinishedFlightToInventory();
        EXPECT_EQ(room.Scene()->m_FoundItems, 1) << c.name;
        EXPECT_EQ(heard.Heard(), (Lines{"Teapot.On HO Item Found", "Teapot.On HO Item Finished Flight To Inventory"}))
            << c.name;
    }
}

TEST(HOItem, ARightOrMiddleClickReachesTheItemButNeverPicksIt) {
    const struct {
        int button;
        const char* trigger;
    } cases[] = {{kHoItemTestRightButton, "OnMouseRightClick"}, {kHoItemTestMiddleButton, "OnMouseMiddleClick"}};
    for (const auto& c : cases) {
        HoItemRoom room;
        ASSERT_TRUE(room.entered);
        room.StartScene();
        auto teapot = room.Item("Teapot");
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(teapot, {c.trigger, "On HO Item Found"}));
        room.Click({140, 140}, c.button);
        EXPECT_EQ(heard.Heard(), (Lines{std::string("Teapot.") + c.trigger})) << "the click reached the item";
        EXPECT_FALSE(teapot->IsItemFound()) << c.trigger;
        EXPECT_EQ(room.Scene()->m_FoundItems, 0) << c.trigger;
    }
}

TEST(HOItem, AClickOnAnInactiveItemDoesNotPickIt) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    auto cup = room.Item("Cup");
    cup->DeactivateItem();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(cup, {"On HO Item Found"}));
    // Deaf to input, it is not hit; the click hook itself refuses it too.
    room.Click({340, 140}, kHoItemTestLeftButton);
    cup->MouseClick(0, zk::vec2{340, 140});
    EXPECT_FALSE(cup->IsItemFound());
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(HOItem, TheGamepadOffersPickHOOnAnActiveItemAndPicksWithIt) {
    // The gamepad grid cursor of the game app is not part of this program:
    // the widget's gamepad hooks are driven as that cursor drives them.
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    auto teapot = room.Item("Teapot");
    std::vector<int32_t> actions;
    teapot->GetSupportedGamepadActions(actions);
    ASSERT_EQ(actions.size(), 1u);
    const int32_t pick = actions[0];
    EXPECT_EQ(zk::GamepadInputActionToString(actions[0]), "PickHO");
    EXPECT_FALSE(teapot->OnGamepadAction(actions[0] + 1)) << "another action is not handled";
    EXPECT_FALSE(teapot->IsItemFound());
    EXPECT_TRUE(teapot->OnGamepadAction(actions[0]));
    EXPECT_TRUE(teapot->IsItemFound());
    EXPECT_EQ(room.Scene()->m_FoundItems, 1);

    auto cup = room.Item("Cup");
    cup->DeactivateItem();
    actions.clear();
    cup->GetSupportedGamepadActions(actions);
    EXPECT_TRUE(actions.empty());
    EXPECT_FALSE(cup->OnGamepadAction(pick));
    EXPECT_FALSE(cup->IsItemFound());
}

// --- PickItem ---

TEST(HOItem, PickingTwiceLogsTheRefusalOnceAndFiresTheFindOnce) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    auto teapot = room.Item("Teapot");
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(teapot, {"On HO Item Found"}));
    LogCapture log;
    teapot->PickItem();
    EXPECT_EQ(HoItemTestErrors(log), Lines{});
    teapot->PickItem();
    EXPECT_EQ(HoItemTestErrors(log), (Lines{kHoItemTestRefusal}));
    EXPECT_EQ(log.Count("Teapot found"), 1u);
    EXPECT_EQ(heard.Heard(), (Lines{"Teapot.On HO Item Found"}));
    EXPECT_EQ(room.Scene()->m_FoundItems, 1);
}

TEST(HOItem, AnItemThatCannotBePickedIsRefusedAndNothingChanges) {
    const struct {
        const char* name;
        void (*arrange)(HoItemRoom&);
    } cases[] = {
        {"scene not running", [](HoItemRoom&) {}},
        {"no owner",
         [](HoItemRoom& room) {
             room.StartScene();
             room.Item("Teapot")->SetInstanceOwner(nullptr);
         }},
        {"owner blocked by its background",
         [](HoItemRoom& room) {
             room.StartScene();
             room.Scene()->BlockByBackground();
         }},
        {"owner not the running scene", [](HoItemRoom& room) { room.In<zk::CHOInstance>("Other")->StartHoGame(); }},
    };
    for (const auto& c : cases) {
        HoItemRoom room;
        ASSERT_TRUE(room.entered) << c.name;
        c.arrange(room);
        auto teapot = room.Item("Teapot");
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(teapot, {"On HO Item Found"}));
        const uint32_t flags = teapot->GetBoolFields();
        LogCapture log;
        teapot->PickItem();
        EXPECT_EQ(log.Messages('e'), (Lines{kHoItemTestRefusal})) << c.name;
        EXPECT_EQ(teapot->GetBoolFields(), flags) << c.name;
        EXPECT_TRUE(heard.Heard().empty()) << c.name;
        EXPECT_FALSE(log.Has('m', "Teapot found")) << c.name;
        EXPECT_EQ(room.Scene()->m_FoundItems, 0) << c.name;
    }
}

TEST(HOItem, TheFlightEndNeedsAnActiveInventory) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(teapot, {"On HO Item Finished Flight To Inventory"}));
    teapot->PerformOnFinishedFlightToInventory();
    EXPECT_FALSE(teapot->IsItemFound());
    EXPECT_FALSE(teapot->IsItemInInventory());
    EXPECT_TRUE(teapot->IsVisible());
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(HOItem, AResetItemIsShownUnfoundAndDeafWithoutItsLabelRecord) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    auto teapot = room.Item("Teapot");
    teapot->PickItem();
    teapot->PerformOnFinishedFlightToInventory();
    auto label = room.In<zk::CPanel>("Label");
    teapot->m_LabelRecord = label;
    teapot->m_LabelSlot = 3;
    teapot->m_LabelState = 2;
    ASSERT_TRUE(teapot->IsItemInInventory() && !teapot->IsVisible() && !teapot->IsNoInput());
    teapot->ResetItem();
    EXPECT_FALSE(teapot->IsItemFound());
    EXPECT_FALSE(teapot->IsItemInInventory());
    EXPECT_TRUE(teapot->IsItemActive());
    EXPECT_TRUE(teapot->IsVisible());
    EXPECT_TRUE(teapot->IsNoInput());
    EXPECT_TRUE(teapot->m_LabelRecord.expired());
    EXPECT_EQ(teapot->m_LabelSlot, 0);
    EXPECT_EQ(teapot->m_LabelState, 0);
    EXPECT_EQ(teapot->GetInstanceOwner(), room.Scene()) << "the inventory's reset clears the owner, not the item";
}

// --- Input state and activation ---

TEST(HOItem, TheSceneStartActionsFireOnTheFirstStartOnlyAndInputFollowsTheActiveBit) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    auto stranger = room.Item("Stranger");
    EXPECT_TRUE(teapot->IsNoInput()) << "deaf after loading";
    LogCapture log;
    teapot->OnInstanceStarted(true);
    teapot->OnInstanceStarted(false);
    teapot->OnInstanceStarted(false);
    EXPECT_EQ(log.Count("Teapot scene started"), 1u);
    EXPECT_FALSE(teapot->IsNoInput());
    stranger->OnInstanceStarted(true);
    EXPECT_TRUE(stranger->IsNoInput()) << "an inactive item stays deaf";
}

TEST(HOItem, ActivatingAFoundItemOrDeactivatingAnInactiveOneChangesNothing) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    auto teapot = room.Item("Teapot");
    teapot->PickItem();
    teapot->SetBoolFields(teapot->GetBoolFields() & ~zk::CHOItemBase::kItemActiveBit);
    const uint32_t foundFlags = teapot->GetBoolFields();
    teapot->ActivateItem();
    EXPECT_EQ(teapot->GetBoolFields(), foundFlags) << "a found item";
    teapot->SetBoolFields(teapot->GetBoolFields() | zk::CHOItemBase::kItemActiveBit);
    teapot->DeactivateItem();
    EXPECT_TRUE(teapot->IsItemActive()) << "a found item stays active";

    auto stranger = room.Item("Stranger");
    stranger->SetNoInput(false);
    const uint32_t inactiveFlags = stranger->GetBoolFields();
    stranger->DeactivateItem();
    EXPECT_EQ(stranger->GetBoolFields(), inactiveFlags) << "an inactive item, its no-input flag included";
}

TEST(HOItem, ActivationTakesInputOnlyInTheSceneTheActiveInventoryRuns) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    auto stranger = room.Item("Stranger");
    ASSERT_TRUE(stranger->IsNoInput());
    stranger->ActivateItem();
    EXPECT_TRUE(stranger->IsItemActive());
    EXPECT_TRUE(stranger->IsNoInput()) << "its owner is not the running scene";

    auto cup = room.Item("Cup");
    cup->DeactivateItem();
    EXPECT_FALSE(cup->IsItemActive());
    EXPECT_TRUE(cup->IsNoInput());
    cup->ActivateItem();
    EXPECT_TRUE(cup->IsItemActive());
    EXPECT_FALSE(cup->IsNoInput());
    room.Click({340, 140}, kHoItemTestLeftButton);
    EXPECT_TRUE(cup->IsItemFound()) << "the activated item is picked by a click";
}

TEST(HOItem, WithoutARunningSceneActivationOnlyChangesTheBit) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    auto cup = room.Item("Cup");
    cup->DeactivateItem();
    EXPECT_FALSE(cup->IsItemActive());
    EXPECT_TRUE(cup->IsNoInput());
    cup->ActivateItem();
    EXPECT_TRUE(cup->IsItemActive());
    EXPECT_TRUE(cup->IsNoInput());
}

// --- Names, positions, hit size, fonts ---

TEST(HOItem, TheDisplayNameComesFromTheDictionary) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    EXPECT_EQ(room.Item("Teapot")->GetDisplayName(), "Blue teapot");
    EXPECT_EQ(room.Item("Cup")->GetDisplayName(), "ITEM_CUP") << "a key no dictionary holds shows itself";
    EXPECT_EQ(room.Item("Tiny")->GetDisplayName(), "") << "no key";
    EXPECT_EQ(room.Item("Bare")->GetDisplayName(), "Bare") << "the base class compares by its name";
}

TEST(HOItem, TheFlightGoesToTheLabelCentreOrWithoutOneToTheItemItself) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    auto teapot = zk::rtti_pointer_cast<zk::CHOItem>(room.Item("Teapot"));
    ASSERT_TRUE(teapot);
    LogCapture log;
    const zk::vec2 own = teapot->GetPositionAbsolute();
    const zk::vec2 target = teapot->GetPositionInInventory();
    EXPECT_EQ(log.Messages('e'), (Lines{"Missing label in HoItem: Blue teapot"}));
    EXPECT_FLOAT_EQ(target.x, own.x);
    EXPECT_FLOAT_EQ(target.y, own.y);

    auto label = room.In<zk::CPanel>("Label");
    teapot->SetLabel(label);
    label->SetScale(zk::vec2{2.0f, 2.0f});
    const zk::vec2 corner = label->GetPositionAbsolute();
    const zk::vec2 centre = teapot->GetPositionInInventory();
    EXPECT_FLOAT_EQ(centre.x, corner.x + 100.0f) << "half the width, scaled by 2";
    EXPECT_FLOAT_EQ(centre.y, corner.y + 20.0f);
    EXPECT_EQ(log.Messages('e').size(), 1u);

    log.Clear();
    auto bare = room.Item("Bare");
    const zk::vec2 bareTarget = bare->GetPositionInInventory();
    EXPECT_FLOAT_EQ(bareTarget.x, bare->GetPositionAbsolute().x);
    EXPECT_FLOAT_EQ(bareTarget.y, bare->GetPositionAbsolute().y);
    EXPECT_EQ(log.Messages('e'), Lines{}) << "the base class has no label to miss";
}

TEST(HOItem, ASmallItemIsHitWithinTheMinimalSize) {
    // 96 dots per inch: 1 cm is 37.8 pixels, 2 cm 75.6. Tiny is 4 x 4 at
    // (600, 400); the distances are from its centre.
    const struct {
        const char* name;
        float cm;
        float hitAt;
        float missAt;
    } cases[] = {{"without tap settings: 1 cm", 0.0f, 17.0f, 21.0f}, {"tap settings of 2 cm", 2.0f, 36.0f, 40.0f}};
    for (const auto& c : cases) {
        HoItemRoom room(SHoItemRoomOptions{c.cm});
        ASSERT_TRUE(room.entered) << c.name;
        auto tiny = room.Item("Tiny");
        const zk::vec2 centre{602.0f, 402.0f};
        EXPECT_TRUE(tiny->HitTest(centre)) << c.name;
        EXPECT_TRUE(tiny->HitTest({centre.x + c.hitAt, centre.y})) << c.name;
        EXPECT_TRUE(tiny->HitTest({centre.x, centre.y - c.hitAt})) << c.name;
        EXPECT_FALSE(tiny->HitTest({centre.x + c.missAt, centre.y})) << c.name;
        EXPECT_FALSE(tiny->HitTest({centre.x, centre.y + c.missAt})) << c.name;
        // A large item keeps its own rectangle.
        auto teapot = room.Item("Teapot");
        EXPECT_TRUE(teapot->HitTest({179.0f, 140.0f})) << c.name;
        EXPECT_FALSE(teapot->HitTest({181.0f, 140.0f})) << c.name;
    }
}

TEST(HOItem, ATapBesideASmallItemPicksIt) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    room.Tap({617.0f, 402.0f});
    EXPECT_TRUE(room.Item("Tiny")->IsItemFound());
}

TEST(HOItem, TheNameFieldTakesTheItemListFontOfTheContent) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    const struct {
        int kind;
        const char* font;
    } cases[] = {{0, "HOItemList_SE"}, {1, "HOItemList_CE"}, {2, "HOItemList_Extras"}, {7, "HOItemList"}};
    for (const auto& c : cases) {
        std::vector<std::string> fonts;
        std::string characters = "ab";
        EXPECT_TRUE(teapot->GetTextFontName("HO Item name", c.kind, fonts, characters));
        EXPECT_EQ(fonts, (Lines{c.font}));
        EXPECT_EQ(characters, "ab0123456789/");
    }
    std::vector<std::string> fonts;
    std::string characters;
    EXPECT_EQ(teapot->GetTextFontName("Hint image", 0, fonts, characters),
              room.Item("Bare")->GetTextFontName("Hint image", 0, fonts, characters))
        << "other fields answer as the base does";
}

TEST(HOItem, FontTextsGoToTheInventoryOfTheItemsKind) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    auto inventory = room.In<zk::CHOInventory>("Inventory");
    inventory->m_Font = "ListFont";
    std::vector<std::pair<std::string, std::string>> texts;
    LogCapture log;
    teapot->GatherFontTexts(texts);
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), std::make_pair(std::string("ListFont"), std::string("ITEM_TEAPOT"))),
        texts.end());
    EXPECT_EQ(log.Messages('e'), Lines{});

    // Zoomed lies in a zoom that is no HO zoom: it wants a mini inventory.
    auto zoomed = room.Item("Zoomed");
    EXPECT_TRUE(zoomed->IsInMiniZoom());
    EXPECT_FALSE(teapot->IsInMiniZoom());
    texts.clear();
    zoomed->GatherFontTexts(texts);
    EXPECT_EQ(log.Messages('e'), (Lines{"[GatherFontTexts] Unable to get Inventory in " + zoomed->GetPath() + "!"}));
    for (const auto& text : texts) EXPECT_NE(text.first, "ListFont");
}

// --- Saved with the map ---

TEST(HOItem, TheFlagsAndTheOwnerComeBackFromTheSavedMapAndItsTwin) {
    HoItemRoom room;
    ASSERT_TRUE(room.entered);
    room.StartScene();
    room.Item("Teapot")->PickItem();
    room.Item("Teapot")->PerformOnFinishedFlightToInventory();
    // Cup is caught mid-flight: found, not yet in the inventory (the effects
    // of this inventory end a flight at once).
    auto cup = room.Item("Cup");
    cup->SetBoolFields(cup->GetBoolFields() | zk::CHOItemBase::kItemFoundBit);
    room.Item("Tiny")->DeactivateItem();
    for (bool twin : {false, true}) {
        const std::string name = twin ? "saved-twin.morlmap" : "saved.morlmap";
        ASSERT_TRUE(room.Current()->Save(name, room.world.Game())) << name;
        if (twin)
            ASSERT_TRUE(
                room.Current()->SaveToStream(zk::CHierarchy::GetBinaryFileName(room.world.Game() + "/" + name)));
        std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
        ASSERT_TRUE(loaded->Load(room.world.Game() + "/" + name, true)) << name;
        const struct {
            const char* item;
            bool active;
            bool found;
            bool inInventory;
            const char* owner;
        } expected[] = {{"Teapot", true, true, true, "Scene"},
                        {"Cup", true, true, false, "Scene"},
                        {"Tiny", false, false, false, "Scene"},
                        {"Stranger", false, false, false, "Other"},
                        {"Zoomed", true, false, false, "(none)"}};
        for (const auto& e : expected) {
            auto item = FindAs<zk::CHOItemBase>(loaded, e.item);
            ASSERT_TRUE(item) << name << " " << e.item;
            EXPECT_EQ(item->IsItemActive(), e.active) << name << " " << e.item;
            EXPECT_EQ(item->IsItemFound(), e.found) << name << " " << e.item;
            EXPECT_EQ(item->IsItemInInventory(), e.inInventory) << name << " " << e.item;
            std::shared_ptr<zk::CHOInstance> owner = item->GetInstanceOwner();
            EXPECT_EQ(owner ? owner->GetName() : std::string("(none)"), e.owner) << name << " " << e.item;
            if (owner) EXPECT_EQ(owner, FindAs<zk::CHOInstance>(loaded, e.owner)) << "the loaded map's own instance";
            EXPECT_TRUE(item->IsNoInput()) << name << " " << e.item << ": deaf after loading";
        }
        loaded->Finalize();
    }
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

// --- The field tables ---

TEST(HOItem, TheFieldTablesCarryTheirFlagsDescriptionsAndEvents) {
    const struct {
        const char* className;
        const char* field;  // full name
        uint32_t flags;     // bits the field carries (among others of the reflection)
        const char* description;
    } cases[] = {
        {"CHOItemBase", "Item active", 0, "Item active"},
        {"CHOItemBase", "Item found", zk::kFieldFlag1, ""},
        {"CHOItemBase", "Item in inventory", zk::kFieldFlag1, ""},
        {"CHOItemBase", "Item difficulty", zk::kFieldNamedValues, "Difficulty of the HO item"},
        {"CHOItemBase", "Hint image", zk::kFieldResourceName, "Hint image"},
        {"CHOItemBase", "InstanceOwner", zk::kFieldFlag1, ""},
        {"CHOItemBase", "Item priority", 0, "Set item priority for sorting (only when sorting by priority enabled)."},
        {"CHOItemBase", "Events.OnHoSceneStarted", zk::kFieldDropDown, ""},
        {"CHOItemBase", "Events.On HO Item Found", zk::kFieldDropDown, ""},
        {"CHOItem", "HO Item name", zk::kFieldDisplayedText, "HO item name"},
        {"CHOItem", "Hint Offset", 0, ""},
    };
    for (const auto& c : cases) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type) << c.className;
        zk::FieldPtr field = type->FindField(c.field);
        ASSERT_TRUE(field) << c.field;
        EXPECT_EQ(field->GetFlags() & c.flags, c.flags) << c.field;
        EXPECT_EQ(field->GetDescription(), c.description) << c.field;
    }
    zk::ClassTypeInfoPtr base = zk::CRTTISystem::FindType("CHOItemBase", false);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->FindField("Hint image")->GetFileFilter(), zk::kImageFileFilter);
    EXPECT_EQ(base->FindField("Item difficulty")->GetDropDownProvider(), nullptr);
    for (const char* event : {"Events.OnHoSceneStarted", "Events.On HO Item Found"}) {
        EXPECT_EQ(base->FindField(event)->GetCategory(), "Events") << event;
        EXPECT_EQ(base->FindField(event)->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << event;
    }
    for (const char* method : {"PerformOnFinishedFlightToInventory", "PickItem"})
        EXPECT_TRUE(base->FindFunction(method, nullptr)) << method;
    for (const char* trigger : {"On HO Item Found", "On HO Item Finished Flight To Inventory"})
        EXPECT_TRUE(base->FindTriggerDef(trigger)) << trigger;
}

}  // namespace
}  // namespace projecttest
