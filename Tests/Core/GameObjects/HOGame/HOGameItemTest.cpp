// HO game items in a played map: loading makes the item's hint once and binds
// its zoom; taps through the real input queue find an active, assigned item
// that the list shows (other buttons only reach the widget), the activate
// and deactivate actions, the zoom's show and hide reports, automatic picks,
// the editor's class change from a first-generation item; nested items that
// are found by playing another game; and the item's hint: when it is
// available, what it points at, executing it and showing the loaded hint
// system's effect at the item.

#include "Tests/Core/GameObjects/HOGame/HOItemWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameHint.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HONestedGameItem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

using Lines = std::vector<std::string>;

constexpr int kGameItemLeftButton = 0;
constexpr int kGameItemRightButton = 1;
constexpr int kGameItemMiddleButton = 2;
constexpr const char kGameItemNoInstanceWarning[] = "No instance to start in HOGame ";

// The item's children of class CHOGameHint.
std::vector<std::shared_ptr<zk::CHOGameHint>> GameItemHints(zk::CHOGameItem& item) {
    return ChildrenAs<zk::CHOGameHint>(item);
}

// Connections of the object's trigger (0 when it has none).
uint32_t GameItemConnections(zk::CRttiClass& source, const std::string& trigger) {
    for (uint32_t i = 0; i < source.GetTriggerCount(); ++i) {
        std::shared_ptr<zk::CTrigger> held = source.GetTrigger(i);
        if (held && held->GetName() == trigger) return held->GetConnectionCount();
    }
    return 0;
}

bool GameItemConnected(zk::CRttiClass& source, const std::string& trigger, const std::shared_ptr<zk::CRttiClass>& to,
                       const std::string& method) {
    for (uint32_t i = 0; i < source.GetTriggerCount(); ++i) {
        std::shared_ptr<zk::CTrigger> held = source.GetTrigger(i);
        if (held && held->GetName() == trigger) return held->IsConnected(to, method);
    }
    return false;
}

bool GameItemWarnedNoInstance(const LogCapture& log) {
    for (const std::string& line : log.Messages('w'))
        if (line.rfind(kGameItemNoInstanceWarning, 0) == 0) return true;
    return false;
}

// --- Loading ---

TEST(HOGameItem, LoadingMakesTheHintOnceAndBindsTheEnclosingZoom) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    auto zoomed = room.Item("Zoomed");
    auto zoom = room.Zoom();
    ASSERT_TRUE(teapot && zoomed && zoom);

    std::vector<std::shared_ptr<zk::CHOGameHint>> hints = GameItemHints(*teapot);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->GetName(), "ho_item_hint");
    EXPECT_EQ(teapot->GetHint(), hints[0]);
    EXPECT_EQ(hints[0]->GetPickedItem(), teapot);

    EXPECT_FALSE(teapot->ZoomClosed) << "no zoom above the item";
    EXPECT_TRUE(zoomed->ZoomClosed) << "a zoom starts closed until it is shown";
    EXPECT_TRUE(GameItemConnected(*zoom, "AfterShow", zoomed, "OnZoomShow"));
    EXPECT_TRUE(GameItemConnected(*zoom, "OnHiding", zoomed, "OnZoomHide"));
    EXPECT_EQ(GameItemConnections(*zoom, "AfterShow"), 1u);
    EXPECT_EQ(GameItemConnections(*zoom, "OnHiding"), 1u);

    // Loading again keeps the hint that resolves and makes no second binding.
    teapot->OnLoad();
    zoomed->OnLoad();
    EXPECT_EQ(GameItemHints(*teapot), hints);
    EXPECT_EQ(teapot->GetHint(), hints[0]);
    EXPECT_EQ(GameItemConnections(*zoom, "AfterShow"), 1u);
    EXPECT_EQ(GameItemConnections(*zoom, "OnHiding"), 1u);
}

TEST(HOGameItem, ASavedItemLoadsWithItsOwnHintAndNoSecond) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    ASSERT_TRUE(room.Current()->Save("saved.morlmap", room.world.Game()));
    std::shared_ptr<zk::CHierarchy> loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(loaded->Load(room.world.Game() + "/saved.morlmap", true));
    auto teapot = FindAs<zk::CHOGameItem>(loaded, "Teapot");
    ASSERT_TRUE(teapot);
    std::vector<std::shared_ptr<zk::CHOGameHint>> hints = GameItemHints(*teapot);
    ASSERT_EQ(hints.size(), 1u) << "the saved hint is the item's hint";
    EXPECT_EQ(teapot->GetHint(), hints[0]);
    EXPECT_EQ(hints[0]->GetPickedItem(), teapot) << "the loaded map's own item";
    EXPECT_NE(teapot, room.Item("Teapot"));
    loaded->Finalize();
}

TEST(HOGameItem, AToolHierarchyKeepsTheItemAsStored) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    std::shared_ptr<zk::CHierarchy> tool = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool->Load(room.MapPath(), true));
    auto teapot = FindAs<zk::CHOGameItem>(tool, "Teapot");
    auto zoomed = FindAs<zk::CHOGameItem>(tool, "Zoomed");
    auto zoom = FindAs<zk::CZoomContent>(tool, "Closeup");
    ASSERT_TRUE(teapot && zoomed && zoom);
    EXPECT_TRUE(GameItemHints(*teapot).empty());
    EXPECT_FALSE(teapot->GetHint());
    EXPECT_FALSE(zoomed->ZoomClosed);
    EXPECT_EQ(GameItemConnections(*zoom, "AfterShow"), 0u);
    EXPECT_EQ(GameItemConnections(*zoom, "OnHiding"), 0u);
    tool->Finalize();
}

// --- Picking by the player ---

TEST(HOGameItem, ALeftClickOrATouchOnAnItemTheListShowsFindsItOnce) {
    for (bool touch : {false, true}) {
        const char* name = touch ? "touch" : "left click";
        HoItemWorld room;
        ASSERT_TRUE(room.entered) << name;
        auto teapot = room.Item("Teapot");
        LogCapture log;
        room.PutOnList(teapot);
        EXPECT_TRUE(log.Has('m', "Teapot listed")) << name << ": the \"OnAddedToList\" actions ran";
        EXPECT_FALSE(teapot->IsNoInput()) << name << ": a pickable item on the list takes input";

        const zk::vec2 at = HoItemWorldPointIn(*teapot);
        if (touch)
            room.Tap(at);
        else
            room.Click(at, kGameItemLeftButton);
        EXPECT_TRUE(teapot->m_Found) << name;
        EXPECT_TRUE(teapot->IsNoInput()) << name << ": a found item takes no input";
        EXPECT_EQ(log.Count("Teapot found"), 1u) << name;

        // Found: taps, a direct click and the automatic pick change nothing.
        room.Tap(at);
        room.Click(at, kGameItemLeftButton);
        teapot->MouseClick(zk::CHOGameItem::kLeftClick, at);
        teapot->PickAutomatically();
        teapot->Pick();
        EXPECT_EQ(log.Count("Teapot found"), 1u) << name << ": \"OnFound\" fires once";
    }
}

TEST(HOGameItem, AnInactiveItemIsPickedOnlyAfterTheActivateActionAndOnTheList) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto cup = room.Item("Cup");
    ASSERT_TRUE(cup);
    EXPECT_FALSE(cup->CanBePicked());
    LogCapture log;
    const zk::vec2 at = HoItemWorldPointIn(*cup);
    room.Tap(at);
    EXPECT_FALSE(cup->m_Found) << "inactive";

    room.FireAction("WakeCup");
    EXPECT_TRUE(cup->m_IsActive);
    EXPECT_FALSE(cup->IsNoInput());
    EXPECT_TRUE(cup->CanBePicked());
    room.Tap(at);
    EXPECT_FALSE(cup->m_Found) << "active, but not on the list yet";

    room.PutOnList(cup);
    room.Tap(at);
    EXPECT_TRUE(cup->m_Found);
    EXPECT_EQ(log.Count("Cup found"), 1u);
}

TEST(HOGameItem, TheDeactivateActionMakesTheItemDeafAndUnpickable) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    room.PutOnList(teapot);
    room.FireAction("SleepTeapot");
    EXPECT_FALSE(teapot->m_IsActive);
    EXPECT_TRUE(teapot->IsNoInput());
    EXPECT_FALSE(teapot->CanBePicked());
    LogCapture log;
    const zk::vec2 at = HoItemWorldPointIn(*teapot);
    room.Tap(at);
    teapot->MouseClick(zk::CHOGameItem::kTouchClick, at);
    EXPECT_FALSE(teapot->m_Found);
    // On the list again, an inactive item stays deaf.
    teapot->OnAddedToList();
    EXPECT_TRUE(teapot->IsNoInput());
    EXPECT_EQ(log.Count("Teapot found"), 0u);
}

TEST(HOGameItem, AnItemNotOnTheListIgnoresTapsButIsFoundAutomatically) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    ASSERT_FALSE(teapot->GetListItem());
    LogCapture log;
    const zk::vec2 at = HoItemWorldPointIn(*teapot);
    room.Tap(at);
    room.Click(at, kGameItemLeftButton);
    teapot->MouseClick(zk::CHOGameItem::kLeftClick, at);
    EXPECT_FALSE(teapot->m_Found);
    EXPECT_EQ(log.Count("Teapot found"), 0u);

    teapot->PickAutomatically();
    EXPECT_TRUE(teapot->m_Found);
    EXPECT_TRUE(teapot->IsNoInput());
    EXPECT_EQ(log.Count("Teapot found"), 1u);
}

TEST(HOGameItem, OtherButtonsOnlyReachTheWidgetsOwnClickHandling) {
    const struct {
        int button;
        const char* trigger;
        bool found;
    } cases[] = {{kGameItemRightButton, "OnMouseRightClick", false},
                 {kGameItemMiddleButton, "OnMouseMiddleClick", false},
                 {kGameItemLeftButton, "OnMouseLeftClick", true}};
    for (const auto& c : cases) {
        HoItemWorld room;
        ASSERT_TRUE(room.entered) << c.trigger;
        auto teapot = room.Item("Teapot");
        room.PutOnList(teapot);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(teapot, {c.trigger}));
        room.Click(HoItemWorldPointIn(*teapot), c.button);
        EXPECT_EQ(heard.Heard(), (Lines{std::string("Teapot.") + c.trigger})) << "the widget heard the click";
        EXPECT_EQ(teapot->m_Found, c.found) << c.trigger;
    }
    // Kinds other than 0 and 3 never pick, even when called directly.
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    room.PutOnList(teapot);
    for (int32_t kind : {1, 2, 4, -1}) teapot->MouseClick(kind, HoItemWorldPointIn(*teapot));
    EXPECT_FALSE(teapot->m_Found);
}

TEST(HOGameItem, AnItemOfNoGameIsNeverFound) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto stray = room.Item("Stray");
    room.PutOnList(stray);
    EXPECT_FALSE(stray->CanBePicked());
    EXPECT_FALSE(stray->IsPending());
    room.Tap(HoItemWorldPointIn(*stray));
    EXPECT_FALSE(stray->m_Found);
    // Even when assigned to an instance, a game that does not resolve finds
    // nothing.
    stray->AssignToGame(nullptr, room.Instance("Stage"));
    EXPECT_TRUE(stray->CanBePicked());
    stray->PickAutomatically();
    stray->MouseClick(zk::CHOGameItem::kTouchClick, HoItemWorldPointIn(*stray));
    EXPECT_FALSE(stray->m_Found);
}

// --- Activity reported to the game ---

struct SGameItemZoomCase {
    const char* name;
    const char* item;
    const char* zoom;
    // What is done to the item before the zoom shows.
    enum EPrep { kNone, kDeactivated, kFound } prep;
    bool reports;
};

TEST(HOGameItem, TheZoomReportsActivityOnlyForAnActiveAssignedUnfoundItem) {
    const SGameItemZoomCase cases[] = {
        {"active, assigned, unfound", "Zoomed", "Closeup", SGameItemZoomCase::kNone, true},
        {"inactive", "Zoomed", "Closeup", SGameItemZoomCase::kDeactivated, false},
        {"found", "Zoomed", "Closeup", SGameItemZoomCase::kFound, false},
        {"assigned to nothing", "Lonely", "Aside", SGameItemZoomCase::kNone, false}};
    for (const auto& c : cases) {
        HoItemWorld room;
        ASSERT_TRUE(room.entered) << c.name;
        room.PlayStage();
        auto item = room.Item(c.item);
        auto zoom = room.Zoom(c.zoom);
        ASSERT_TRUE(item && zoom) << c.name;
        if (c.prep == SGameItemZoomCase::kDeactivated) item->Deactivate();
        if (c.prep == SGameItemZoomCase::kFound) item->PickAutomatically();
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(room.Game(), {"OnItemActivated", "OnItemDeactivated"}));

        zoom->FireTrigger("AfterShow");
        EXPECT_FALSE(item->ZoomClosed) << c.name;
        EXPECT_EQ(heard.Heard(), c.reports ? Lines{"Game.OnItemActivated"} : Lines{}) << c.name;
        heard.Clear();
        zoom->FireTrigger("OnHiding");
        EXPECT_TRUE(item->ZoomClosed) << c.name;
        EXPECT_EQ(heard.Heard(), c.reports ? Lines{"Game.OnItemDeactivated"} : Lines{}) << c.name;
    }
}

TEST(HOGameItem, ActivationIsReportedForAnAssignedUnfoundItemOutsideAClosedZoom) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    room.PlayStage();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(room.Game(), {"OnItemActivated", "OnItemDeactivated"}));

    auto teapot = room.Item("Teapot");
    teapot->Deactivate();
    teapot->Activate();
    EXPECT_EQ(heard.Heard(), (Lines{"Game.OnItemDeactivated", "Game.OnItemActivated"}));

    // In a closed zoom the state changes, the game hears nothing.
    heard.Clear();
    auto zoomed = room.Item("Zoomed");
    zoomed->Deactivate();
    EXPECT_TRUE(zoomed->IsNoInput());
    zoomed->Activate();
    EXPECT_FALSE(zoomed->IsNoInput());
    EXPECT_TRUE(heard.Heard().empty());
    room.Zoom()->FireTrigger("AfterShow");
    heard.Clear();
    zoomed->Deactivate();
    EXPECT_EQ(heard.Heard(), (Lines{"Game.OnItemDeactivated"}));

    // Unassigned or found items change alone.
    heard.Clear();
    auto stray = room.Item("Stray");
    stray->Deactivate();
    stray->Activate();
    teapot->PickAutomatically();
    teapot->Deactivate();
    EXPECT_FALSE(teapot->m_IsActive);
    EXPECT_TRUE(heard.Heard().empty());
}

// --- The editor's class change ---

struct SGameItemOldItem {
    std::shared_ptr<zk::CHierarchy> hierarchy;
    zk::HierarchyObjectPtr old;
};

// In a tool hierarchy (where the editor changes classes): a CHOItem or a
// plain panel "Old" with the action groups "OnHoSceneStarted" (noting
// "scene started"), "On HO Item Found" and "Spare".
SGameItemOldItem MakeGameItemOldItem(bool firstGeneration) {
    SGameItemOldItem made;
    made.hierarchy = zk::CMorl::Morl()->CreateHierarchy(true, false);
    zk::HierarchyObjectPtr root = made.hierarchy->GetRoot();
    made.old = made.hierarchy->CreateObject(firstGeneration ? "CHOItem" : "CPanel", "Old", root);
    zk::CHierarchyObject* old = zk::CHierarchyObject::From(made.old);
    if (!old) return made;
    if (firstGeneration) {
        old->FindProperty("Hint image", "")->SetString("a.png");
        old->FindProperty("Item active", "")->SetBool(false);
        old->FindProperty("Item difficulty", "")->SetInt32(2);
        old->FindProperty("HO Item name", "")->SetString("ITEM_TEAPOT");
    }
    for (const char* group : {"OnHoSceneStarted", "On HO Item Found", "Spare"})
        made.hierarchy->CreateObject(zk::CGroup::GetStaticTypeInfo(), group, made.old);
    zk::CHierarchyObject* started = zk::CHierarchyObject::From(old->FindChild("OnHoSceneStarted"));
    auto note = zk::CHierarchyObject::From(
        made.hierarchy->CreateObject(zk::CLogDebugInfoAction::GetStaticTypeInfo(), "Note", started->GetObjectSelf()));
    note->FindProperty("Log text", "")->SetString("scene started");
    return made;
}

TEST(HOGameItem, AClassChangeFromAFirstGenerationItemTakesItsSettingsAndEvents) {
    SGameItemOldItem made = MakeGameItemOldItem(true);
    ASSERT_TRUE(made.old);
    zk::HierarchyObjectPtr changed = made.hierarchy->ChangeObjectClass(made.old, "CHOGameItem");
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(changed);
    ASSERT_TRUE(held);
    auto item = zk::rtti_pointer_cast<zk::CHOGameItem>(held->GetSelf());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetName(), "Old");
    EXPECT_EQ(item->m_Icon, "a.png");
    EXPECT_FALSE(item->m_IsActive);
    EXPECT_EQ(item->m_Difficulty, 2);
    EXPECT_EQ(item->m_Name, "ITEM_TEAPOT");

    EXPECT_FALSE(item->FindChild("OnHoSceneStarted"));
    EXPECT_FALSE(item->FindChild("On HO Item Found"));
    auto addedToGame = zk::CHierarchyObject::From(item->FindChild("OnAddedToGame"));
    ASSERT_TRUE(addedToGame);
    EXPECT_EQ(addedToGame->GetClassName(), "CGroup");
    EXPECT_TRUE(addedToGame->FindChild("Note")) << "the group moved with its actions";
    EXPECT_TRUE(item->FindChild("OnFound"));
    EXPECT_TRUE(item->FindChild("Spare")) << "other children follow as they are";

    // The moved group is the item's "OnAddedToGame" event now.
    LogCapture log;
    EXPECT_TRUE(item->FireActions("OnAddedToGame"));
    EXPECT_TRUE(log.Has('m', "scene started"));
    made.hierarchy->Finalize();
}

TEST(HOGameItem, AClassChangeFromAnotherClassRenamesNothing) {
    SGameItemOldItem made = MakeGameItemOldItem(false);
    ASSERT_TRUE(made.old);
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(made.hierarchy->ChangeObjectClass(made.old, "CHOGameItem"));
    ASSERT_TRUE(held);
    auto item = zk::rtti_pointer_cast<zk::CHOGameItem>(held->GetSelf());
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->m_Icon.empty());
    EXPECT_TRUE(item->m_IsActive);
    EXPECT_TRUE(item->FindChild("OnHoSceneStarted"));
    EXPECT_TRUE(item->FindChild("On HO Item Found"));
    EXPECT_FALSE(item->FindChild("OnAddedToGame"));
    EXPECT_FALSE(item->FindChild("OnFound"));
    made.hierarchy->Finalize();
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

// --- Nested items ---

TEST(HONestedGameItem, ATapStartsTheNestedGameWhoseEndFindsTheItemOnce) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto box = room.Nested("Box");
    auto inner = room.Game("Inner");
    auto innerStage = room.Instance("InnerStage");
    ASSERT_TRUE(box && inner && innerStage);
    EXPECT_TRUE(box->CanBePicked());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(box, {"OnMouseClick", "OnMouseLeftClick", "OnTouchClick", "OnClick"}));
    LogCapture log;

    const zk::vec2 at = HoItemWorldPointIn(*box);
    room.Tap(at);
    EXPECT_EQ(inner->GetCurrentInstance(), innerStage) << "the nested game plays its next instance";
    EXPECT_TRUE(innerStage->m_WasStarted);
    EXPECT_FALSE(box->m_Found);
    EXPECT_FALSE(box->CanBePicked()) << "while the nested game runs";
    EXPECT_TRUE(GameItemConnected(*inner, "OnEnd", box, "OnNestedGameEnd"));
    EXPECT_TRUE(heard.Heard().empty()) << "no widget click handling";

    // A second tap while it runs starts nothing.
    room.Tap(at);
    EXPECT_EQ(inner->GetCurrentInstance(), innerStage);
    EXPECT_FALSE(box->m_Found);
    EXPECT_FALSE(GameItemWarnedNoInstance(log));

    inner->EndGame();
    EXPECT_TRUE(box->m_Found);
    EXPECT_EQ(log.Count("Box found"), 1u);
    EXPECT_TRUE(GameItemConnected(*inner, "OnEnd", box, "OnNestedGameEnd")) << "the connection stays";
    inner->FireTrigger("OnEnd");
    EXPECT_EQ(log.Count("Box found"), 1u) << "a later end changes nothing";
}

TEST(HONestedGameItem, WithoutANestedGameTheItemIsFoundAtOnceOffTheList) {
    const struct {
        const char* name;
        bool automatic;
        bool touch;
    } cases[] = {{"touch", false, true}, {"left click", false, false}, {"automatic", true, false}};
    for (const auto& c : cases) {
        HoItemWorld room;
        ASSERT_TRUE(room.entered) << c.name;
        auto loose = room.Nested("Loose");
        ASSERT_FALSE(loose->GetListItem());
        LogCapture log;
        if (c.automatic)
            loose->PickAutomatically();
        else if (c.touch)
            room.Tap(HoItemWorldPointIn(*loose));
        else
            room.Click(HoItemWorldPointIn(*loose), kGameItemLeftButton);
        EXPECT_TRUE(loose->m_Found) << c.name;
        EXPECT_TRUE(loose->IsNoInput()) << c.name;
        EXPECT_EQ(log.Count("Loose found"), 1u) << c.name;
    }
}

TEST(HONestedGameItem, ARightClickDoesNothingAtAll) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    const std::vector<std::string> clicks = {"OnMouseClick", "OnMouseRightClick", "OnClick"};
    for (const char* name : {"Box", "Loose"}) {
        auto item = room.Nested(name);
        ASSERT_TRUE(item) << name;
        room.PutOnList(item);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(item, clicks)) << name;
        room.Click(HoItemWorldPointIn(*item), kGameItemRightButton);
        item->MouseClick(1, HoItemWorldPointIn(*item));
        EXPECT_TRUE(heard.Heard().empty()) << name;
        EXPECT_FALSE(item->m_Found) << name;
    }
    EXPECT_FALSE(room.Instance("InnerStage")->m_WasStarted);
    EXPECT_FALSE(room.Game("Inner")->GetCurrentInstance());
}

TEST(HONestedGameItem, ANestedGameWithNothingLeftToPlayFindsTheItemDirectly) {
    for (bool automatic : {false, true}) {
        const char* name = automatic ? "automatic" : "tap";
        HoItemWorld room;
        ASSERT_TRUE(room.entered) << name;
        auto spent = room.Nested("Spent");
        auto done = room.Game("Done");
        ASSERT_TRUE(spent && done) << name;
        LogCapture log;
        EXPECT_FALSE(spent->StartNestedGame()) << name;
        EXPECT_FALSE(spent->m_Found) << name << ": asking alone finds nothing";
        if (automatic)
            spent->PickAutomatically();
        else
            room.Tap(HoItemWorldPointIn(*spent));
        EXPECT_TRUE(spent->m_Found) << name;
        EXPECT_EQ(log.Count("Spent found"), 1u) << name;
        EXPECT_FALSE(GameItemConnected(*done, "OnEnd", spent, "OnNestedGameEnd")) << name << ": no listener left";
        EXPECT_EQ(GameItemConnections(*done, "OnEnd"), 0u) << name;
        EXPECT_FALSE(GameItemWarnedNoInstance(log)) << name << ": nothing was asked to start";
        EXPECT_FALSE(done->GetCurrentInstance()) << name;
    }
}

TEST(HONestedGameItem, AnAutomaticPickPlaysTheNestedGameOutFirst) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto box = room.Nested("Box");
    auto pebble = room.Item("Pebble");
    auto innerStage = room.Instance("InnerStage");
    // The outer game plays Box's instance, so it acts on Box's pick.
    room.PlayStage();
    room.PutOnList(box);
    LogCapture log;
    box->PickAutomatically();
    EXPECT_TRUE(innerStage->m_WasStarted);
    EXPECT_TRUE(innerStage->m_WasCompleted);
    EXPECT_TRUE(pebble->m_Found) << "the nested game found its items";
    EXPECT_TRUE(box->m_Found) << "its end found the outer item";
    EXPECT_EQ(log.Count("Box found"), 1u);
    EXPECT_FALSE(room.Game("Inner")->GetCurrentInstance());
    // An automatic pick hides its item at once; the outer game heard a
    // player's pick, which leaves hiding to the pick animation (none here).
    EXPECT_FALSE(pebble->IsVisible());
    EXPECT_TRUE(box->IsVisible());
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

// --- The item's hint ---

// The room with the HUD (hud.morlmap) and, beside it, the hint system
// "HintSystem": "Floating Hint Effect" on, its "AE hint scenario" the
// scenario "AEHint" whose one track moves the panel "HintDot" (at the
// scene's origin) from its first key to its second.
void LayOutHoItemWorldWithHints(MapGameLayout& layout) {
    LayOutHoItemWorld(layout);
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder hud;
    auto scene = AddShownScene(hud, "HUDScene");
    hud.Add<zk::CHUD>("HUD", scene->GetObjectSelf());
    auto dot = hud.Add<zk::CPanel>("HintDot", scene->GetObjectSelf());
    auto effect = hud.Add<zk::CScenarioEx>("AEHint", scene->GetObjectSelf());
    auto track = hud.Add<zk::CTrack>("Position", effect->GetObjectSelf());
    track->SetObject(*dot->GetGuid());
    track->SetProperty("Position", "Transformation");
    hud.Add<zk::CKeyVec2>("K0", track->GetObjectSelf());
    hud.Add<zk::CKeyVec2>("K1", track->GetObjectSelf())->SetTimeOffset(0.5f);
    auto hints = hud.Add<zk::CHintSystem>("HintSystem", scene->GetObjectSelf());
    ZarnelTest::SetField(*hints, "Floating Hint Effect", "true");
    ZarnelTest::SetField(*hints, "AE hint scenario", IdOf(*effect));
    hud.Save(layout.folder, "hud.morlmap");
}

// The playing clones of "AEHint" that the hint effects made, with the last
// key of each clone's track: where its flight ends.
std::vector<zk::vec2> GameItemHintFlights(const HoItemWorld& room) {
    std::vector<zk::vec2> ends;
    auto parent = HeldAs<zk::CHierarchyObject>(FindNamed(room.Current(), "HintTempObjectsParent"));
    if (!parent) return ends;
    for (const std::shared_ptr<zk::CScenario>& clone : ChildrenAs<zk::CScenario>(*parent)) {
        std::shared_ptr<zk::CTrack> track = clone->GetTrackCount() > 0 ? clone->GetTrack(0) : nullptr;
        zk::vec2 end;
        if (clone->IsPlaying() && track && track->GetKeyVec2(track->GetKeyCount() - 1, end)) ends.push_back(end);
    }
    return ends;
}

TEST(HOGameItemHint, OnTheListOfThePlayedGameItIsAvailableWhileTheItemCanBeFound) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    auto hint = teapot->GetHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetUseHintPriority(), 0);
    EXPECT_FALSE(hint->CheckUseHint()) << "not on the list of the map being played";
    room.PutOnList(teapot);
    EXPECT_TRUE(hint->CheckUseHint());
    teapot->Deactivate();
    EXPECT_FALSE(hint->CheckUseHint()) << "inactive";
    teapot->Activate();
    EXPECT_TRUE(hint->CheckUseHint());
    room.Tap(HoItemWorldPointIn(*teapot));
    ASSERT_TRUE(teapot->m_Found);
    EXPECT_FALSE(hint->CheckUseHint()) << "found";

    auto stray = room.Item("Stray");
    room.PutOnList(stray);
    EXPECT_FALSE(stray->GetHint()->CheckUseHint()) << "assigned to nothing";
}

TEST(HOGameItemHint, OffTheListItIsAvailableOnlyWhenThePlayerIsElsewhere) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    EXPECT_FALSE(room.Item("Teapot")->GetHint()->CheckUseHint());

    // The same map held by the project but not played.
    std::shared_ptr<zk::CHierarchy> elsewhere = zk::CMorl::Morl()->CreateHierarchy(false, false);
    elsewhere->SetProject(room.project);
    ASSERT_TRUE(elsewhere->Load(room.MapPath(), true));
    ASSERT_NE(room.Current(), elsewhere);
    auto teapot = FindAs<zk::CHOGameItem>(elsewhere, "Teapot");
    ASSERT_TRUE(teapot && teapot->GetHint());
    ASSERT_FALSE(teapot->GetListItem());
    EXPECT_TRUE(teapot->GetHint()->CheckUseHint());
    EXPECT_FALSE(FindAs<zk::CHOGameItem>(elsewhere, "Stray")->GetHint()->CheckUseHint()) << "assigned to nothing";
    EXPECT_FALSE(FindAs<zk::CHOGameItem>(elsewhere, "Cup")->GetHint()->CheckUseHint()) << "inactive";
    teapot->PickAutomatically();
    EXPECT_TRUE(teapot->m_Found);
    EXPECT_FALSE(teapot->GetHint()->CheckUseHint()) << "found";
    elsewhere->Finalize();
}

TEST(HOGameItemHint, ExecutingTheHintFindsTheItemAutomatically) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    auto hint = teapot->GetHint();
    LogCapture log;
    EXPECT_TRUE(hint->ExecuteHint());
    EXPECT_TRUE(teapot->m_Found);
    EXPECT_TRUE(teapot->IsNoInput());
    EXPECT_TRUE(hint->ExecuteHint()) << "there is an item";
    EXPECT_EQ(log.Count("Teapot found"), 1u);
}

TEST(HOGameItemHint, WhilePicksAreBlockedTheHintAnswersTrueAndTheItemStaysUnfound) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto game = room.Game();
    auto teapot = room.Item("Teapot");
    room.PutOnList(teapot);
    game->StartPunishment(100.0f);
    ASSERT_TRUE(game->IsPickDisabled());
    LogCapture log;
    EXPECT_TRUE(teapot->GetHint()->ExecuteHint());
    room.Tap(HoItemWorldPointIn(*teapot));
    EXPECT_FALSE(teapot->m_Found);
    EXPECT_EQ(log.Count("Teapot found"), 0u);

    game->PunishEnd();
    EXPECT_TRUE(teapot->GetHint()->ExecuteHint());
    EXPECT_TRUE(teapot->m_Found);
    EXPECT_EQ(log.Count("Teapot found"), 1u);
}

TEST(HOGameItemHint, TheHintPointsAtItsItemAndShowsTheEffectAtItsPosition) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto teapot = room.Item("Teapot");
    auto hint = teapot->GetHint();
    EXPECT_EQ(hint->GetHookName(), "Teapot");
    EXPECT_EQ(hint->GetHookPath(), teapot->GetPath());
    EXPECT_NE(hint->GetHookPath(), hint->GetPath());
    EXPECT_EQ(zk::CHierarchyObject::From(hint->GetHookedObject()), teapot.get());
    EXPECT_EQ(hint->GetHintGame(), room.Game());
}

TEST(HOGameItemHint, TheHintShowsTheHintSystemsEffectAtItsItemsPosition) {
    HoItemWorld room(LayOutHoItemWorldWithHints);
    ASSERT_TRUE(room.entered);
    ASSERT_TRUE(zk::CHintSystem::GetInstance()) << "the HUD's hint system is loaded";
    auto teapot = room.Item("Teapot");
    auto hint = teapot->GetHint();
    ASSERT_TRUE(hint);
    const zk::vec2& at = teapot->GetPositionAbsolute();
    EXPECT_FLOAT_EQ(at.x, 100.0f);
    EXPECT_FLOAT_EQ(at.y, 100.0f);
    EXPECT_TRUE(GameItemHintFlights(room).empty());

    EXPECT_TRUE(hint->ShowUseHint());
    const std::vector<zk::vec2> ends = GameItemHintFlights(room);
    ASSERT_EQ(ends.size(), 1u) << "one flight of the use cue, to the one point";
    EXPECT_NEAR(ends[0].x, at.x, 0.01f);
    EXPECT_NEAR(ends[0].y, at.y, 0.01f);

    std::shared_ptr<zk::CHintSystem> hints = zk::CHintSystem::GetInstance();
    hints->GetOwnerHierarchy()->DestroyObject(hints->GetObjectSelf());
    hints.reset();
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    EXPECT_FALSE(hint->ShowUseHint()) << "no hint system";
}

TEST(HOGameItemHint, AHintWithoutItemIsEmptyAndDoesNothing) {
    HoItemWorld room;
    ASSERT_TRUE(room.entered);
    auto made = zk::CHierarchyObject::From(
        room.Current()->CreateObject(zk::CHOGameHint::GetStaticTypeInfo(), "Orphan", room.Current()->GetRoot()));
    ASSERT_TRUE(made);
    auto hint = zk::rtti_pointer_cast<zk::CHOGameHint>(made->GetSelf());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetHookName(), "");
    EXPECT_EQ(hint->GetHookPath(), "");
    EXPECT_FALSE(hint->GetHookedObject());
    EXPECT_FALSE(hint->GetHintGame());
    EXPECT_FALSE(hint->CheckUseHint());
    EXPECT_FALSE(hint->ExecuteHint());
    EXPECT_FALSE(hint->ShowUseHint());
}

TEST(HOGameItemHint, AHintWithoutItemShowsNoEffectOfTheHintSystem) {
    HoItemWorld room(LayOutHoItemWorldWithHints);
    ASSERT_TRUE(room.entered);
    ASSERT_TRUE(zk::CHintSystem::GetInstance());
    auto made = zk::CHierarchyObject::From(
        room.Current()->CreateObject(zk::CHOGameHint::GetStaticTypeInfo(), "Orphan", room.Current()->GetRoot()));
    ASSERT_TRUE(made);
    auto hint = zk::rtti_pointer_cast<zk::CHOGameHint>(made->GetSelf());
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->ShowUseHint());
    EXPECT_TRUE(GameItemHintFlights(room).empty());
}

}  // namespace
}  // namespace projecttest
