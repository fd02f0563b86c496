// A found hint shown by its kind, for every kind 0 to 14, with "Floating
// Hint Effect" on and off and with the multi-flights set or not: which
// multi-flight or scenarios play (in place without floating effects, never
// a multi-flight then), the comment, the highlight's target, what the
// object's own display, hooks, owners and the map are told, and whether a
// view moves.

#include "Tests/Core/GameObjects/HintSystem/HintEffectsWorld.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hetest {
namespace {

using zk::SHintData;
using zk::vec2;
using Strings = std::vector<std::string>;

constexpr const char* kHeCleared = "(cleared)";

// The travel map's part of a map hint, as the map's participant plays it:
// the map hands one of its widgets back to the effects.
class HeMapParticipant : public zk::CProjectParticipant {
public:
    HeMapParticipant() : zk::CProjectParticipant("HintEffectsMapStandIn", zk::ParticipantRank::AfterKeyCases + 990) {}
    bool ShowMapHint(zk::CProject&, const std::shared_ptr<zk::CHierarchyObject>& map,
                     zk::IMapHintEffects& effects) override {
        if (!map || map->GetName() != "Door") return false;
        mgkit::Journal::Write("map", "shown", map->GetName());
        std::shared_ptr<zk::CWidget> widget = mgkit::As<zk::CWidget>(map->GetObjectSelf());
        effects.PlayHintEffect(std::vector<std::shared_ptr<zk::CWidget>>{widget});
        return true;
    }
};

using HeFill = std::function<void(SHintData&, HeWorld&)>;

struct HeKindCase {
    const char* name;
    std::function<std::shared_ptr<SHintData>(HeWorld&)> make;
    // The multi-flight template that flies when flights are set and floating
    // effects are on; empty when none does.
    std::string flight;
    // The scenario templates played otherwise, in order, with floating
    // effects on, and in place when those differ.
    Strings floating;
    std::optional<Strings> inPlace;
    // The comment shown, or kHeCleared.
    std::string comment = kHeCleared;
    // The object the highlight points at (and the offset of its hint point),
    // or empty.
    std::string highlight;
    vec2 highlightOffset{0, 0};
    bool movesView = false;
    Strings journal;
};

template <class T>
std::shared_ptr<T> HeGet(HeWorld& world, const char* name) {
    std::shared_ptr<T> object = world.Get<T>(name);
    EXPECT_TRUE(object) << name;
    return object;
}

// The record's field set to the world's object of that name.
template <class T>
HeFill HeSet(std::shared_ptr<T> SHintData::*field, const char* name) {
    return [field, name](SHintData& record, HeWorld& world) { record.*field = HeGet<T>(world, name); };
}

// A record of the kind with the fields set.
std::function<std::shared_ptr<SHintData>(HeWorld&)> HeRecord(int kind, std::vector<HeFill> fills = {}) {
    return [kind, fills](HeWorld& world) {
        std::shared_ptr<SHintData> record = HeWorld::Record(kind);
        for (const HeFill& fill : fills) fill(*record, world);
        return record;
    };
}

std::vector<HeKindCase> HeKindCases() {
    using D = SHintData;
    const HeFill door = HeSet(&D::object, "Door");
    const HeFill hook = HeSet(&D::hook, "Hook");
    return {
        {.name = "collect",
         .make = HeRecord(D::CollectObject, {HeSet(&D::pickObject, "Coin")}),
         .flight = "ItemFlight",
         .floating = {"ItemScenario"},
         .comment = "Take the coin",
         .highlight = "Coin",
         .movesView = true},
        {.name = "use",
         .make = HeRecord(D::UseObject, {door}),
         .flight = "AEFlight",
         .floating = {"AEScenario"},
         .comment = "Open the door",
         .highlight = "Door",
         .movesView = true},
        {.name = "use a minigame: its own hint",
         .make = HeRecord(D::UseObject, {HeSet(&D::object, "Puzzle")}),
         .highlight = "Puzzle",
         .movesView = true,
         .journal = {"action OnShowHint Puzzle"}},
        {.name = "use an item from the scene",
         .make = HeRecord(D::UseItemOnObject, {HeSet(&D::item, "Lamp"), door}),
         .flight = "ItemFlight",
         .floating = {"ItemScenario", "AEScenario"},
         .comment = "Open the door",
         .highlight = "Door",
         .movesView = true},
        {.name = "use an item from the bar",
         .make = HeRecord(D::UseItemOnObject, {HeSet(&D::item, "Rope"), door}),
         .flight = "ItemInvFlight",
         .floating = {"ItemInvScenario", "AEScenario"},
         .comment = "Open the door",
         .highlight = "Door",
         .movesView = true},
        {.name = "minigame",
         .make = HeRecord(D::Minigame, {HeSet(&D::minigame, "Puzzle")}),
         .movesView = true,
         .journal = {"action OnShowHint Puzzle"}},
        {.name = "HO item",
         .make = HeRecord(D::HoInstance, {HeSet(&D::hoInstance, "Hunt"), HeSet(&D::hoItem, "Vase")}),
         .flight = "HOItemFlight",
         .floating = {"HOScenario"},
         .highlight = "Vase",
         .highlightOffset = {10, 20},
         .movesView = true},
        {.name = "location switcher",
         .make = HeRecord(D::HierarchySwitcher, {HeSet(&D::hierarchySwitcher, "ToHall")}),
         .flight = "LocationFlight",
         .floating = {"FlyToScenario", "LocationScenario"},
         .inPlace = Strings{"LocationScenario"},
         .highlight = "ToHall",
         .movesView = true},
        {.name = "HO switcher",
         .make = HeRecord(D::HierarchySwitcher, {HeSet(&D::hierarchySwitcher, "ToHO")}),
         .flight = "HOSwitcherFlight",
         .floating = {"HOSwitcherScenario"},
         .highlight = "ToHO",
         .movesView = true},
        {.name = "zoom switcher",
         .make = HeRecord(D::ZoomSwitcher, {HeSet(&D::zoomSwitcher, "Closeup")}),
         .flight = "ZoomFlight",
         .floating = {"ZoomScenario"},
         .highlight = "Closeup",
         .movesView = true},
        {.name = "minigame switcher",
         .make = HeRecord(D::MinigameSwitcher, {HeSet(&D::hierarchySwitcher, "ToGame")}),
         .flight = "MGSwitcherFlight",
         .floating = {"MGSwitcherScenario"},
         .highlight = "ToGame",
         .movesView = true},
        {.name = "close zoom without an open zoom", .make = HeRecord(D::CloseZoom)},
        {.name = "game map",
         .make = HeRecord(D::GameMap, {HeSet(&D::gameMap, "Door")}),
         .floating = {"AEScenario"},
         .journal = {"map shown Door"}},
        {.name = "use an item-v2 entry",
         .make = HeRecord(D::UseItemV2OnObject, {HeSet(&D::itemV2, "Gem"), door}),
         .flight = "ItemFlight",
         .floating = {"ItemScenario", "AEScenario"},
         .comment = "Open the door",
         .highlight = "Door",
         .movesView = true,
         .journal = {"owner hinted Gem"}},
        {.name = "use an item-v2 entry without hint object",
         .make = HeRecord(D::UseItemV2OnObject, {HeSet(&D::itemV2, "Pebble"), door})},
        {.name = "hook item",
         .make = HeRecord(D::HookItem, {hook, HeSet(&D::item, "Lamp")}),
         .journal = {"hook item Lamp"}},
        {.name = "hook item-v2",
         .make = HeRecord(D::HookItemV2, {hook, HeSet(&D::itemV2, "Gem")}),
         .journal = {"hook item-v2 Gem"}},
        {.name = "hook use", .make = HeRecord(D::HookUse, {hook}), .journal = {"hook use Hook"}},
        {.name = "collect an item-v2 entry",
         .make = HeRecord(D::CollectItemV2, {HeSet(&D::itemV2, "Gem")}),
         .flight = "ItemFlight",
         .floating = {"ItemScenario"},
         .highlight = "GemWidget",
         .movesView = true,
         .journal = {"owner hinted Gem"}},
        {.name = "collect an item-v2 entry without hint object",
         .make = HeRecord(D::CollectItemV2, {HeSet(&D::itemV2, "Pebble")})},
    };
}

// The clones and flights of a case go, the comment, highlight, views and
// journal are cleared.
void HeResetBetweenCases(HeWorld& world) {
    for (const std::shared_ptr<zk::CHierarchyObject>& holder :
         {world.TempParent(), std::shared_ptr<zk::CHierarchyObject>(world.Room())}) {
        if (!holder) continue;
        std::vector<zk::HierarchyObjectPtr> leaving;
        for (zk::CHierarchyObject* child : holder->GetChildren())
            if (child->IsKindOf(zk::CScenario::GetStaticTypeInfo().get()) ||
                child->IsKindOf(zk::CMultiFlight::GetStaticTypeInfo().get()))
                leaving.push_back(child->GetObjectSelf());
        for (const zk::HierarchyObjectPtr& child : leaving) holder->GetOwnerHierarchy()->DestroyObject(child);
    }
    world.Advance(0.05f);
    world.Effects().Update(0.0f);
    zk::CComment::HideAll();
    if (auto comment = world.Get<zk::CComment>("Remark"))
        if (auto label = comment->GetTextLabel()) label->SetCaption(kHeCleared);
    vec2 ignored;
    HeWorld::TakeHighlightTarget(ignored);
    for (const auto& scene : {world.Room(), world.Side()})
        scene->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    mgkit::Journal::Clear();
}

std::vector<std::string> HeNames(const std::vector<std::shared_ptr<zk::CScenario>>& clones) {
    std::vector<std::string> names;
    for (const auto& clone : clones) {
        std::string name = clone->GetName();
        // "AEScenario_1" is a second clone of "AEScenario".
        const size_t cut = name.find("Scenario_");
        if (cut != std::string::npos) name = name.substr(0, cut + 8);
        names.push_back(name);
    }
    return names;
}

struct HeCombo {
    bool floating;
    bool flights;
};

class HeKinds : public ::testing::TestWithParam<HeCombo> {};

void HeCheckCase(HeWorld& world, const HeKindCase& row, const HeCombo& combo) {
    world.Show(row.make(world));
    const bool flies = combo.floating && combo.flights && !row.flight.empty();
    std::vector<std::shared_ptr<zk::CMultiFlight>> flights = world.Flights();
    if (flies) {
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_TRUE(flights[0]->IsPlaying());
        EXPECT_EQ(flights[0]->GetName(), row.flight);
        EXPECT_TRUE(world.Clones().empty()) << "the flight replaces the scenarios";
    } else {
        EXPECT_TRUE(flights.empty()) << "no multi-flight";
        const std::vector<std::shared_ptr<zk::CScenario>> clones = world.Clones();
        EXPECT_EQ(HeNames(clones), combo.floating ? row.floating : row.inPlace.value_or(row.floating));
        if (!combo.floating)
            for (const auto& clone : clones) {
                EXPECT_TRUE(clone->IsPlaying()) << clone->GetName() << " plays in place at once";
                EXPECT_EQ(FirstKey(*clone).x, 0.0f) << clone->GetName() << " keeps its authored keys";
            }
    }
    EXPECT_FALSE(!combo.floating && world.Effects().HasDelayedPlays()) << "nothing waits in place";
    std::shared_ptr<zk::CComment> comment = world.Get<zk::CComment>("Remark");
    ASSERT_TRUE(comment && comment->GetTextLabel());
    EXPECT_EQ(comment->GetTextLabel()->GetCaption(), row.comment);
    vec2 target;
    const bool recorded = HeWorld::TakeHighlightTarget(target);
    EXPECT_EQ(recorded, !row.highlight.empty());
    if (recorded && !row.highlight.empty()) {
        const vec2 at = world.At(row.highlight);
        EXPECT_NEAR(target.x, at.x + row.highlightOffset.x, 0.01f);
        EXPECT_NEAR(target.y, at.y + row.highlightOffset.y, 0.01f);
    }
    const bool moved = world.Room()->IsZoomAnimationRunning() || world.Side()->IsZoomAnimationRunning();
    EXPECT_EQ(moved, row.movesView);
    EXPECT_EQ(mgkit::Journal::Texts(), row.journal);
}

TEST_P(HeKinds, EachKindShowsItsCue) {
    const HeCombo combo = GetParam();
    zk::CProjectParticipantRegistration map(std::make_shared<HeMapParticipant>());
    HeWorld world(HeOptions{.floating = combo.floating});
    ASSERT_TRUE(world.Start(combo.flights));
    for (const HeKindCase& row : HeKindCases()) {
        SCOPED_TRACE(row.name);
        HeResetBetweenCases(world);
        HeCheckCase(world, row, combo);
    }
}

INSTANTIATE_TEST_SUITE_P(HeCombos, HeKinds,
                         ::testing::Values(HeCombo{true, true}, HeCombo{true, false}, HeCombo{false, true},
                                           HeCombo{false, false}),
                         [](const ::testing::TestParamInfo<HeCombo>& info) {
                             return std::string(info.param.floating ? "Floating" : "InPlace") +
                                    (info.param.flights ? "WithFlights" : "WithoutFlights");
                         });

TEST(HeKindsEdges, AnEmptyListOrAnEmptyLastRecordShowsNothing) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    world.Effects().ShowFoundHint({}, world.StartMarker());
    world.Effects().ShowFoundHint({HeWorld::Record(SHintData::UseObject), nullptr}, world.StartMarker());
    EXPECT_TRUE(world.Flights().empty());
    EXPECT_TRUE(world.Clones().empty());
    EXPECT_FALSE(world.Room()->IsZoomAnimationRunning());
}

// A use-item hint whose item sits in the bar, without a usable multi-flight
// and with floating effects: the start marker to the slot, then, when that
// one arrives, the slot to the object.
TEST(HeKindsEdges, AnItemInTheBarFliesToItsSlotThenOnToTheObject) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    auto record = HeWorld::Record(SHintData::UseItemOnObject);
    record->item = world.Get<zk::CItem>("Rope");
    record->object = world.Object("Door");
    world.Show(record);
    auto toSlot = world.ClonesOf("ItemInvScenario");
    auto toObject = world.ClonesOf("AEScenario");
    ASSERT_EQ(toSlot.size(), 1u);
    ASSERT_EQ(toObject.size(), 1u);
    const vec2 start = world.At("HintStart");
    const vec2 slot = world.At("Slot");
    const vec2 door = world.At("Door");
    EXPECT_NEAR(FirstKey(*toSlot[0]).x, start.x, 0.01f);
    EXPECT_NEAR(LastKey(*toSlot[0]).y, slot.y, 0.01f);
    EXPECT_NEAR(FirstKey(*toObject[0]).x, slot.x, 0.01f);
    EXPECT_NEAR(LastKey(*toObject[0]).x, door.x, 0.01f);
    EXPECT_TRUE(toSlot[0]->IsPlaying());
    EXPECT_FALSE(toObject[0]->IsPlaying());
    const float arrival = std::hypot(slot.x - start.x, slot.y - start.y) / kHeSpeed;
    world.Effects().Update(arrival - 0.01f);
    EXPECT_FALSE(toObject[0]->IsPlaying());
    world.Effects().Update(0.02f);
    EXPECT_TRUE(toObject[0]->IsPlaying()) << "the second flight leaves when the first arrives";
}

// With gamepad input a back-switcher hint flies to the pad's switch-back
// icon; without one it shows nothing but still brings the switcher into
// view. A close-zoom hint flies to the pad's close icon, with no fallback.
TEST(HeKindsEdges, WithGamepadInputABackSwitcherWithoutIconShowsNothingButComesIntoView) {
    HeWorld world(HeOptions{.gamepad = true});
    ASSERT_TRUE(world.Start(true));
    auto record = HeWorld::Record(SHintData::HierarchySwitcher);
    record->hierarchySwitcher = world.Get<zk::CHierarchySwitcher>("Back");
    ASSERT_TRUE(record->hierarchySwitcher && record->hierarchySwitcher->IsBackSwitcher());
    world.Show(record);
    EXPECT_TRUE(world.Flights().empty());
    EXPECT_TRUE(world.Clones().empty());
    vec2 target;
    EXPECT_FALSE(HeWorld::TakeHighlightTarget(target)) << "nothing is pointed at";
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning()) << "the switcher comes into view";

    world.Room()->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    auto other = HeWorld::Record(SHintData::HierarchySwitcher);
    other->hierarchySwitcher = world.Get<zk::CHierarchySwitcher>("ToHall");
    world.Show(other);
    ASSERT_EQ(world.Flights().size(), 1u) << "another switcher shows its cue as without a pad";
    EXPECT_EQ(world.Flights()[0]->GetName(), "LocationFlight");
}

TEST(HeKindsEdges, WithGamepadInputCloseZoomFliesToThePadsIconWithoutFallback) {
    HeWorld world(HeOptions{.gamepad = true});
    ASSERT_TRUE(world.Start(true));
    world.Show(HeWorld::Record(SHintData::CloseZoom));
    auto flights = world.Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->GetName(), "CloseZoomFlight");
    EXPECT_FALSE(world.Room()->IsZoomAnimationRunning());

    world.UseFlights(false);
    world.Show(HeWorld::Record(SHintData::CloseZoom));
    EXPECT_EQ(world.Flights().size(), 1u) << "no second flight";
    EXPECT_TRUE(world.Clones().empty()) << "no fallback scenario";
}

// An open zoom's close button gets the zoom switcher's cue; no view moves.
TEST(HeKindsEdges, CloseZoomPointsAtTheOpenZoomsCloseButton) {
    HeWorld world(HeOptions{.zoom = true});
    ASSERT_TRUE(world.Start(true));
    ASSERT_TRUE(world.OpenLens());
    std::shared_ptr<zk::CZoomContent> lens = zk::CZoomScene::GetOpenedZoomContent();
    ASSERT_TRUE(lens);
    std::shared_ptr<zk::CWidget> button = lens->GetCloseButton();
    ASSERT_TRUE(button);
    for (const auto& scene : {world.Room(), world.Side()})
        scene->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);

    world.Show(HeWorld::Record(SHintData::CloseZoom));
    auto flights = world.Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->GetName(), "ZoomFlight");
    ASSERT_EQ(flights[0]->GetReferencePoints().size(), 2u);
    EXPECT_NEAR(flights[0]->GetReferencePoints()[1].x, button->GetPositionAbsolute().x, 0.01f);
    EXPECT_FALSE(world.Room()->IsZoomAnimationRunning());

    world.UseFlights(false);
    world.Show(HeWorld::Record(SHintData::CloseZoom));
    auto clones = world.ClonesOf("ZoomScenario");
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_NEAR(LastKey(*clones[0]).x, button->GetPositionAbsolute().x, 0.01f) << "flown to the close button";
    EXPECT_NEAR(LastKey(*clones[0]).y, button->GetPositionAbsolute().y, 0.01f);
}

}  // namespace
}  // namespace hetest
