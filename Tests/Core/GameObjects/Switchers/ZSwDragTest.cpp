// An item held over a zoom switcher: only the item classes (inventory slot,
// item box, item object, item widget of the second item system) start the
// wait, others are ignored; the zoom opens when the wait ends with the item
// still over it; the wait is 1 s without a hint system, else the
// inventory's good or bad time as the hint system judges the item in hand;
// a move beyond 0.4 cm or a change of force restarts it, smaller moves do
// not; leaving ends it; a hard press scrubs the project's feedback and opens
// at the invoke force (also at 0, as data may set it).

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zswtest_drag {
namespace {

using namespace zswtest;
using Notes = std::vector<std::string>;

constexpr const char* kDragTimer = "Timers_ItemDrag";

// The answer of a hint system: whether the item in hand has a use in the
// zoom; it records what it was asked.
class CZSwHintAnswer : public zk::CProjectParticipant {
public:
    explicit CZSwHintAnswer(bool useful)
        : CProjectParticipant("ZSwHintAnswer", zk::ParticipantRank::AfterKeyCases + 901), m_Useful(useful) {}
    bool FindItemUseHint(zk::CProject&, const std::shared_ptr<zk::CItem>& item,
                         const std::shared_ptr<zk::CZoomContent>& content, bool& useful) override {
        askedItems.push_back(item);
        askedContents.push_back(content);
        useful = m_Useful;
        return true;
    }
    std::vector<std::shared_ptr<zk::CItem>> askedItems;
    std::vector<std::shared_ptr<zk::CZoomContent>> askedContents;

private:
    bool m_Useful;
};

// The room: "Switcher" at (400, 100), 200 x 200, opening "Drawer"; objects
// of each kind to drag at the bottom left.
void LayOutDragRoom(ZSwRoom& room) {
    auto drawer = room.AddContent("Drawer", {300.0f, 300.0f}, {400.0f, 300.0f});
    room.AddSwitcher<zk::CZoomSwitcher>("Switcher", {400.0f, 100.0f}, {200.0f, 200.0f}, drawer);
    const zk::HierarchyObjectPtr scene = room.scene->GetObjectSelf();
    projecttest::AddPlaced<zk::CInventorySlot>(room.map, "DragSlot", scene, {10.0f, 500.0f}, {40.0f, 40.0f});
    projecttest::AddPlaced<zk::CItemBox>(room.map, "DragBox", scene, {60.0f, 500.0f}, {40.0f, 40.0f});
    projecttest::AddPlaced<zk::CItemObject>(room.map, "DragObject", scene, {110.0f, 500.0f}, {40.0f, 40.0f});
    projecttest::AddPlaced<zk::CItemV2Widget>(room.map, "DragWidget", scene, {160.0f, 500.0f}, {40.0f, 40.0f});
    projecttest::AddPlaced<zk::CWidget>(room.map, "DragPlain", scene, {210.0f, 500.0f}, {40.0f, 40.0f});
    projecttest::AddPlaced<zk::CPanel>(room.map, "DragPanel", scene, {260.0f, 500.0f}, {40.0f, 40.0f});
    projecttest::AddPlaced<zk::CActiveElement>(room.map, "DragElement", scene, {310.0f, 500.0f}, {40.0f, 40.0f});
}

zk::SDragGestureEventInfo DragAt(const zk::vec2& at, float force = 0.0f) {
    zk::SDragGestureEventInfo info;
    info.Position = at;
    info.Pressure = force;
    return info;
}

void Enter(zk::CZoomSwitcher& switcher, const std::shared_ptr<zk::CWidget>& dragged, const zk::vec2& at) {
    zk::SDragGestureEventInfo info = DragAt(at);
    switcher.OnItemDragEnter(dragged, &info);
}

void Over(zk::CZoomSwitcher& switcher, const std::shared_ptr<zk::CWidget>& dragged, const zk::vec2& at,
          float force = 0.0f) {
    zk::SDragGestureEventInfo info = DragAt(at, force);
    switcher.OnItemDragOver(dragged, &info);
}

// The switcher's dwell timer runs (a killed one waits stopped for the
// project to destroy it; a new one beside it takes a numbered name).
bool HasDragTimer(zk::CZoomSwitcher& switcher) {
    for (zk::CHierarchyObject* child : switcher.GetChildren()) {
        std::shared_ptr<zk::CTimer> timer = zk::rtti_pointer_cast<zk::CTimer>(child->GetSelf());
        if (timer && timer->GetName().rfind(kDragTimer, 0) == 0 && timer->IsActive()) return true;
    }
    return false;
}

TEST(ZSwDrag, OnlyTheItemClassesStartTheWaitAndLeavingEndsIt) {
    ZSwGame game(LayOutDragRoom);
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"DragSlot", true},   {"DragBox", true},    {"DragObject", true},  {"DragWidget", true},
                 {"DragPlain", false}, {"DragPanel", false}, {"DragElement", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dragged = game.Get<zk::CWidget>(c.name);
        ASSERT_TRUE(dragged);
        const zk::vec2 at = game.At("Switcher");
        Enter(*switcher, dragged, at);
        EXPECT_EQ(switcher->GetItemDrag().IsItemOver(), c.accepted);
        EXPECT_EQ(HasDragTimer(*switcher), c.accepted);
        if (c.accepted) EXPECT_EQ(switcher->GetItemDrag().GetLastPosition(), at);
        zk::SDragGestureEventInfo leave = DragAt(at);
        switcher->OnItemDragLeave(dragged, &leave);
        EXPECT_FALSE(switcher->GetItemDrag().IsItemOver());
        EXPECT_FALSE(HasDragTimer(*switcher));
    }
    // Nothing waited long enough: nothing opened.
    game.Advance(1.5);
    EXPECT_FALSE(switcher->GetItemDrag().IsItemOver());
    EXPECT_EQ(game.TakeNotes(), Notes{});
}

TEST(ZSwDrag, EachItemClassOpensTheZoomWhenTheWaitEndsAndOthersNever) {
    const struct {
        const char* name;
        bool opens;
    } cases[] = {{"DragSlot", true},   {"DragBox", true},    {"DragObject", true},
                 {"DragWidget", true}, {"DragPlain", false}, {"DragElement", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZSwGame game(LayOutDragRoom);
        ASSERT_TRUE(game.Ready());
        auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
        auto drawer = game.Get<zk::CZoomContent>("Drawer");
        auto dragged = game.Get<zk::CWidget>(c.name);
        ASSERT_TRUE(switcher && drawer && dragged);
        // Without a hint system the wait is 1 s.
        EXPECT_FLOAT_EQ(switcher->GetItemDragOpenDelay(), 1.0f);
        Enter(*switcher, dragged, game.At("Switcher"));
        game.Advance(0.9);
        EXPECT_FALSE(IsOpen(drawer));
        game.Advance(0.2);
        EXPECT_EQ(IsOpen(drawer), c.opens);
        EXPECT_EQ(game.TakeNotes(), (c.opens ? Notes{"Drawer.OnShow", "Switcher.OnCloseUp"} : Notes{}));
    }
}

TEST(ZSwDrag, TheWaitEndsWithoutOpeningWhenTheSwitcherIsNoLongerActive) {
    ZSwGame game(LayOutDragRoom);
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(switcher && drawer);
    Enter(*switcher, game.Get<zk::CWidget>("DragBox"), game.At("Switcher"));
    switcher->Deactivate();
    game.Advance(1.2);
    EXPECT_FALSE(IsOpen(drawer));
    EXPECT_EQ(game.TakeNotes(), Notes{});
}

TEST(ZSwDrag, AMoveBeyondFourMillimetresOrAnotherForceRestartsTheWait) {
    // 0.4 cm at the input's 96 DPI: 15.12 pixels.
    const float threshold = zk::CZoomItemDrag::GetMoveThreshold();
    ASSERT_NEAR(threshold, 96.0f / 2.54f * 0.4f, 1e-3f);
    const struct {
        const char* name;
        float move;
        float force;
        bool restarts;
    } cases[] = {
        {"SmallMove", 15.0f, 0.0f, false}, {"MoveBeyond", 16.0f, 0.0f, true}, {"SameSpotOtherForce", 0.0f, 0.1f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZSwGame game(LayOutDragRoom);
        ASSERT_TRUE(game.Ready());
        auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
        auto drawer = game.Get<zk::CZoomContent>("Drawer");
        auto dragged = game.Get<zk::CWidget>("DragBox");
        ASSERT_TRUE(switcher && drawer && dragged);
        const zk::vec2 start = game.At("Switcher");
        Enter(*switcher, dragged, start);
        game.Advance(0.6);
        const zk::vec2 moved{start.x + c.move, start.y};
        Over(*switcher, dragged, moved, c.force);
        EXPECT_EQ(switcher->GetItemDrag().GetLastPosition(), c.restarts ? moved : start);
        game.Advance(0.5);
        // 1.1 s after entering, 0.5 s after the move.
        EXPECT_EQ(IsOpen(drawer), !c.restarts);
        game.Advance(0.6);
        EXPECT_TRUE(IsOpen(drawer));
    }
}

TEST(ZSwDrag, TheWaitFollowsTheHintSystemsJudgementOfTheItemInHand) {
    const struct {
        const char* name;
        int answer;  // -1 no hint system, 0 useless, 1 useful
        bool inHand;
        float delay;
    } cases[] = {{"NoHintSystem", -1, true, 1.0f},
                 {"NothingInHand", 0, false, 0.3f},
                 {"UsefulItem", 1, true, 0.3f},
                 {"UselessItem", 0, true, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZSwGame game(LayOutDragRoom, ZSwSettings{.inventory = true});
        ASSERT_TRUE(game.Ready());
        auto bar = game.Bar();
        auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
        auto key = game.Get<zk::CItem>("Key");
        ASSERT_TRUE(bar && switcher && key);
        bar->m_ItemDragTimeOverZS = 0.3f;
        bar->m_BadItemDragTimeOverZS = 0.9f;
        std::shared_ptr<CZSwHintAnswer> answer;
        std::unique_ptr<zk::CProjectParticipantRegistration> registration;
        if (c.answer >= 0) {
            answer = std::make_shared<CZSwHintAnswer>(c.answer == 1);
            registration = std::make_unique<zk::CProjectParticipantRegistration>(answer);
        }
        // The key taken from the bar and held over the scene.
        if (c.inHand) game.TouchDrag(game.At("SlotA"), zk::vec2{900.0f, 400.0f}, false);
        ASSERT_EQ(bar->GetItemInHand() == key, c.inHand);
        EXPECT_FLOAT_EQ(switcher->GetItemDragOpenDelay(), c.delay);
        if (answer) {
            ASSERT_FALSE(answer->askedContents.empty());
            EXPECT_EQ(answer->askedContents.back(), game.Get<zk::CZoomContent>("Drawer"));
            EXPECT_EQ(answer->askedItems.back(), c.inHand ? key : nullptr);
        }
        if (c.inHand) game.TouchEnd(zk::vec2{900.0f, 400.0f});
    }
}

TEST(ZSwDrag, AnItemDraggedFromTheBarOverTheSwitcherArmsTheWaitUntilItLeaves) {
    ZSwGame game(LayOutDragRoom, ZSwSettings{.inventory = true});
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    game.TouchDrag(game.At("SlotA"), game.At("Switcher"), false);
    EXPECT_TRUE(switcher->GetItemDrag().IsItemOver());
    EXPECT_TRUE(HasDragTimer(*switcher));
    game.TouchMove(zk::vec2{900.0f, 400.0f});
    EXPECT_FALSE(switcher->GetItemDrag().IsItemOver());
    EXPECT_FALSE(HasDragTimer(*switcher));
    game.TouchEnd(zk::vec2{900.0f, 400.0f});
    EXPECT_EQ(game.TakeNotes(), Notes{});
}

// The hard press through the real touch input: the item from the bar over
// the switcher, then the same spot pressed harder.
class ZSwPress : public ::testing::Test {
protected:
    void Start(float invokeForce) {
        ZSwSettings settings;
        settings.inventory = true;
        settings.tapSettings = true;
        settings.pressScenario = true;
        settings.startForce = 0.4f;
        settings.invokeForce = invokeForce;
        game = std::make_unique<ZSwGame>(LayOutDragRoom, settings);
        ASSERT_TRUE(game->Ready());
        switcher = game->Get<zk::CZoomSwitcher>("Switcher");
        drawer = game->Get<zk::CZoomContent>("Drawer");
        ASSERT_TRUE(switcher && drawer);
        at = game->At("Switcher");
    }
    float FeedbackTime() const {
        std::shared_ptr<zk::CScenario> scenario = switcher->GetItemDrag().GetFeedbackScenario();
        return scenario ? scenario->GetTimeIndicator() : -1.0f;
    }

    std::unique_ptr<ZSwGame> game;
    std::shared_ptr<zk::CZoomSwitcher> switcher;
    std::shared_ptr<zk::CZoomContent> drawer;
    zk::vec2 at;
};

TEST_F(ZSwPress, TheFeedbackFollowsTheForceAndTheInvokeForceOpens) {
    Start(0.8f);
    game->TouchDrag(game->At("SlotA"), at, false, 0.2f);
    ASSERT_TRUE(switcher->GetItemDrag().IsItemOver());
    std::shared_ptr<zk::CHierarchyObject> feedback = switcher->GetItemDrag().GetFeedbackObject();
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->GetParentRaw(), switcher.get());
    EXPECT_FLOAT_EQ(FeedbackTime(), 0.0f);
    // Below the start force the feedback waits; at it, it follows the force.
    game->TouchMove(at, 0.3f);
    EXPECT_FLOAT_EQ(FeedbackTime(), 0.0f);
    EXPECT_FALSE(IsOpen(drawer));
    game->TouchMove(at, 0.5f);
    EXPECT_NEAR(FeedbackTime(), 0.5f, 1e-4f);
    // Once started it follows a lighter press too.
    game->TouchMove(at, 0.1f);
    EXPECT_NEAR(FeedbackTime(), 0.1f, 1e-4f);
    EXPECT_FALSE(IsOpen(drawer));
    game->TouchMove(at, 0.85f);
    EXPECT_TRUE(IsOpen(drawer));
    EXPECT_FALSE(switcher->GetItemDrag().GetFeedbackObject());
    EXPECT_FALSE(HasDragTimer(*switcher));
    EXPECT_FALSE(switcher->HasChildNamed(feedback->GetName()));
    EXPECT_EQ(game->TakeNotes(), (Notes{"Drawer.OnShow", "Switcher.OnCloseUp"}));
    game->TouchEnd(at);
}

TEST_F(ZSwPress, AnInvokeForceOfZeroOpensAtTheFirstUpdateThatCounts) {
    Start(0.0f);
    game->TouchDrag(game->At("SlotA"), at, false, 0.0f);
    ASSERT_TRUE(switcher->GetItemDrag().IsItemOver());
    EXPECT_FALSE(IsOpen(drawer));
    // A move beyond the threshold counts; the force 0 reaches the invoke force.
    game->TouchMove(zk::vec2{at.x + 20.0f, at.y}, 0.0f);
    EXPECT_TRUE(IsOpen(drawer));
    game->TouchEnd(zk::vec2{at.x + 20.0f, at.y});
}

}  // namespace
}  // namespace zswtest_drag
