// The effects' building blocks in a played map: a found item's copy flies to
// its label (straight along its fitted scenario or along a sine) with its
// scenario clone, particles and flight scenario, and its end finishes the
// item; the steps without their templates are skipped; the sonar fits the
// item's picture into its box and ends after its time; fades and their
// callbacks; scenarios placed around a label; the label hover; and nothing
// of the effects in an editing hierarchy.

#include "Tests/Core/GameObjects/HO/HOEffectsWorld.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

constexpr float kFxPi = 3.14159265358979f;
constexpr float kFxStep = 0.125f;

template <class T>
std::vector<std::shared_ptr<T>> ChildrenOf(const zk::HierarchyObjectPtr& parent) {
    std::vector<std::shared_ptr<T>> found;
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(parent);
    if (!object) return found;
    for (zk::CHierarchyObject* child : object->GetChildren())
        if (auto typed = zk::rtti_pointer_cast<T>(child->GetSelf())) found.push_back(typed);
    return found;
}

zk::HierarchyObjectPtr Holder(zk::CHOInventory& inventory, const char* name) { return inventory.FindChild(name); }

float Distance(const zk::vec2& a, const zk::vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// --- The found item's way to its label ---

// Stay: no flight; Unfitted: a flight whose scenario moves no position.
enum class EWay { Straight, Curved, Stay, Unfitted };

struct SFoundCase {
    const char* item;
    EWay way;
    const char* what;
};

TEST(HOEffectsBlocks, AFoundItemsCopyTravelsToItsLabelAndItsScenarioEndFinishesTheItem) {
    const SFoundCase cases[] = {
        {"Vase", EWay::Straight, "straight, label to the left"},
        {"Cup", EWay::Straight, "straight, label to the right"},
        {"Vase", EWay::Curved, "sine, label to the left"},
        {"Cup", EWay::Curved, "sine, label to the right"},
        {"Plate", EWay::Stay, "no flight"},
        {"Vase", EWay::Unfitted, "a scenario without a path"},
    };
    for (const SFoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsGame game;
        ASSERT_TRUE(game.entered);
        auto inventory = game.Inv();
        auto item = game.Item(c.item);
        ASSERT_TRUE(inventory && item);
        inventory->m_ItemFlyToInventory = c.way != EWay::Stay;
        inventory->m_UseCurvedHoItemFlight = c.way == EWay::Curved;
        inventory->m_ParticlesGeneratedOnHitmap = true;
        // A sine flight moves the copy itself; its scenario only glows.
        const bool stays = c.way == EWay::Stay || c.way == EWay::Unfitted;
        if (c.way != EWay::Straight) inventory->m_ItemFoundScenario = game.Scenario("Glow");
        game.StartHunt();
        const zk::vec2 start = item->GetPositionAbsolute();
        const zk::vec2 target = item->GetPositionInInventory();
        ASSERT_GT(Distance(start, target), 100.0f);

        game.Click(EffectsGame::Centre(*item));

        EXPECT_TRUE(item->IsItemFound());
        EXPECT_FALSE(item->IsVisibleLocal()) << "the item gives way to its copy";
        EXPECT_FALSE(item->IsItemInInventory()) << "it arrives at the end of its scenario";
        auto holder = c.way == EWay::Stay ? game.In<zk::CNonWideScene2D>("FxLevel")->GetObjectSelf()
                                          : Holder(*inventory, "FoundItemsParent");
        ASSERT_TRUE(holder);
        auto copies = ChildrenOf<zk::CHOItem>(holder);
        ASSERT_EQ(copies.size(), 1u);
        auto copy = copies[0];
        EXPECT_NE(copy, item);
        EXPECT_TRUE(copy->IsItemFound() && copy->IsItemInInventory());
        EXPECT_EQ(copy->GetInstanceOwner(), nullptr);
        EXPECT_TRUE(copy->IsNoInput());
        EXPECT_TRUE(copy->IsVisibleLocal());
        auto scenarios = ChildrenOf<zk::CScenario>(copy->GetObjectSelf());
        ASSERT_EQ(scenarios.size(), 1u) << "the item's scenario plays on the copy";
        std::weak_ptr<zk::CScenario> clone = scenarios[0];
        EXPECT_TRUE(scenarios[0]->IsPlaying());
        EXPECT_NE(scenarios[0], inventory->m_ItemFoundScenario.lock());
        auto particles = ChildrenOf<zk::CParticleEffect2D>(copy->GetObjectSelf());
        ASSERT_EQ(particles.size(), 1u) << "the flying particles ride on the copy";
        EXPECT_EQ(particles[0]->GetGenerationHitMap(), item->GetHitmapFile());
        EXPECT_EQ(particles[0]->GetGenerationHitMapSize().x, item->GetWidth());
        EXPECT_EQ(particles[0]->GetGenerationHitMapSize().y, item->GetHeight());
        auto temps = Holder(*inventory, "TempObjectsParent");
        ASSERT_TRUE(temps);
        auto effects = ChildrenOf<zk::CParticleEffect2D>(temps);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->GetPositionAbsolute(), target) << "the found effect plays at the label";
        auto comets = ChildrenOf<zk::CScenario>(temps);
        ASSERT_EQ(comets.size(), 1u);
        std::weak_ptr<zk::CScenario> comet = comets[0];
        auto tails = ChildrenOf<zk::CPanel>(comets[0]->GetObjectSelf());
        ASSERT_EQ(tails.size(), 1u) << "the flight scenario moves its own copy of the tail";
        std::weak_ptr<zk::CPanel> tail = tails[0];
        comets.clear();
        tails.clear();

        scenarios.clear();
        particles.clear();
        int onTheWay = 0;
        int cometSeen = 0;
        for (int frame = 0; frame < 40; ++frame) {
            game.Frames(1, kFxStep);
            const zk::vec2 at = copy->GetPositionAbsolute();
            std::shared_ptr<zk::CScenario> playing = clone.lock();
            if (!playing) break;
            ++onTheWay;
            if (c.way == EWay::Straight) {
                const float t = playing->GetTrack(0)->GetLocalTime();
                EXPECT_NEAR(at.x, start.x + (target.x - start.x) * t, 0.01f) << "frame " << frame;
                EXPECT_NEAR(at.y, start.y + (target.y - start.y) * t, 0.01f) << "frame " << frame;
            } else if (c.way == EWay::Curved) {
                const std::shared_ptr<zk::CObject2DFlight>& flight = copy->GetFlight();
                // The flight lands a frame before the scenario ends.
                if (!flight) continue;
                EXPECT_NE(dynamic_cast<zk::CObject2DSinFlight*>(flight.get()), nullptr);
                EXPECT_FLOAT_EQ(flight->GetDuration(), playing->GetDuration());
                const float t = flight->GetElapsed() / flight->GetDuration();
                const zk::vec2 line{start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t};
                // Measured across the line, the copy swings out below it
                // by up to a quarter of the way, whichever way it flies.
                const float length = Distance(start, target);
                const zk::vec2 down{-(target.y - start.y) / length, (target.x - start.x) / length};
                const zk::vec2 across = target.x < start.x ? zk::vec2{-down.x, -down.y} : down;
                const float swing = (at.x - line.x) * across.x + (at.y - line.y) * across.y;
                EXPECT_NEAR(swing, 0.25f * length * std::sin(kFxPi * t), 0.05f) << "frame " << frame;
                EXPECT_GT(at.y, line.y) << "frame " << frame;
            } else {
                EXPECT_NEAR(at.x, start.x, 0.01f) << "frame " << frame;
                EXPECT_NEAR(at.y, start.y, 0.01f) << "frame " << frame;
                EXPECT_EQ(copy->GetScale(), (zk::vec2{1, 1})) << "frame " << frame;
            }
            // The comet's tail runs from the item to its place, over its
            // own two seconds.
            if (auto flying = comet.lock(); flying && !tail.expired()) {
                const float u = flying->GetTrack(0)->GetLocalTime() / 2.0f;
                const zk::vec2 there = tail.lock()->GetPositionAbsolute();
                ++cometSeen;
                EXPECT_NEAR(there.x, start.x + (target.x - start.x) * u, 0.01f) << "frame " << frame;
                EXPECT_NEAR(there.y, start.y + (target.y - start.y) * u, 0.01f) << "frame " << frame;
            }
        }
        // One second in steps of 1/8 s: seven frames on the way.
        EXPECT_GE(onTheWay, 6);
        EXPECT_GE(cometSeen, 6);
        EXPECT_TRUE(clone.expired()) << "the scenario clone deletes itself at its end";
        EXPECT_FALSE(copy->IsVisibleLocal()) << "the copy goes with its scenario";
        const zk::vec2 end = stays ? start : target;
        EXPECT_NEAR(copy->GetPositionAbsolute().x, end.x, 0.01f);
        EXPECT_NEAR(copy->GetPositionAbsolute().y, end.y, 0.01f);
        EXPECT_TRUE(item->IsItemInInventory()) << "the end method finished the item";
        EXPECT_EQ(game.Hunt()->m_FoundItems, 1);
    }
}

TEST(HOEffectsBlocks, FoundItemEffectsSkipWhatIsNotSetAndTheSceneMayRefuseThem) {
    struct SCase {
        const char* what;
        bool foundScenario;
        bool showEffects;
    };
    for (const SCase& c : {SCase{"nothing set", false, true}, SCase{"scenario only", true, true},
                           SCase{"effects off in the scene", true, false}}) {
        SCOPED_TRACE(c.what);
        EffectsGame game;
        ASSERT_TRUE(game.entered);
        auto inventory = game.Inv();
        inventory->m_ItemFlyToInventory = true;
        inventory->m_InvItemFoundFX = zk::reference_ptr<zk::CParticleEffect2D>();
        inventory->m_FlyingItemParticle = zk::reference_ptr<zk::CParticleEffect2D>();
        inventory->m_ItemToInventoryFlightScenario = zk::reference_ptr<zk::CScenario>();
        // The labels' own scenarios would join the clones once the item arrives.
        inventory->m_InvItemFoundScenario = zk::reference_ptr<zk::CScenario>();
        if (!c.foundScenario) inventory->m_ItemFoundScenario = zk::reference_ptr<zk::CScenario>();
        if (!c.showEffects) {
            inventory->m_InvItemFoundFX = game.In<zk::CParticleEffect2D>("FoundFX");
            game.Hunt()->m_ShowHoItemEffectsOnCollect = false;
        }
        game.StartHunt();
        auto item = game.Item("Vase");
        game.Click(EffectsGame::Centre(*item));

        const bool playing = c.foundScenario && c.showEffects;
        EXPECT_EQ(item->IsItemInInventory(), !playing) << "without effects the item is finished at once";
        EXPECT_FALSE(item->IsVisibleLocal());
        auto copies = ChildrenOf<zk::CHOItem>(Holder(*inventory, "FoundItemsParent"));
        EXPECT_EQ(copies.size(), playing ? 1u : 0u);
        if (playing && copies.size() == 1) {
            EXPECT_TRUE(ChildrenOf<zk::CParticleEffect2D>(copies[0]->GetObjectSelf()).empty());
        }
        // The found effect's clone plays first; the labels placed again for
        // the finished item then clear the clones, so none is left.
        auto temps = ChildrenOf<zk::CHierarchyObject>(Holder(*inventory, "TempObjectsParent"));
        EXPECT_TRUE(temps.empty());
    }
}

// --- The sonar ---

TEST(HOEffectsBlocks, TheSonarFitsTheItemIntoItsBoxAndEndsAfterItsTime) {
    struct SCase {
        const char* item;
        float width;
        float height;
        const char* what;
    };
    // Vase is wider than the box, Cup smaller: both meet its side. Plate
    // shows its picture, whose size is not the item's.
    for (const SCase& c :
         {SCase{"Vase", kFxSonarBox, kFxSonarBox * kFxVaseHeight / kFxVaseWidth, "scaled down"},
          SCase{"Cup", kFxSonarBox * kFxCupWidth / kFxCupHeight, kFxSonarBox, "scaled up"},
          SCase{"Plate", kFxSonarBox, kFxSonarBox * kFxPlateImageHeight / kFxPlateImageWidth, "its picture's size"}}) {
        SCOPED_TRACE(c.what);
        EffectsGame game;
        ASSERT_TRUE(game.entered);
        game.StartHunt();
        auto inventory = game.Inv();
        auto sonar = game.In<zk::CPanel>("Sonar");
        auto back = game.In<zk::CPanel>("LabelBack");
        auto item = game.Item(c.item);
        auto label = item->GetLabel();
        ASSERT_TRUE(sonar && back && label);
        const zk::vec2 placed = sonar->GetPositionAbsolute();

        game.Effects()->StartImageHint(item);

        EXPECT_TRUE(sonar->IsVisibleLocal());
        EXPECT_FLOAT_EQ(sonar->GetWidth(), c.width);
        EXPECT_FLOAT_EQ(sonar->GetHeight(), c.height);
        if (item->GetTextureName().empty()) {
            EXPECT_FLOAT_EQ(c.width / c.height, item->GetWidth() / item->GetHeight()) << "the aspect is kept";
        }
        EXPECT_EQ(sonar->GetTextureName(), item->GetTextureName());
        EXPECT_EQ(sonar->GetColor(), inventory->m_ImageHintPanelColor);
        EXPECT_EQ(sonar->GetPositionAbsolute(), placed);
        EXPECT_TRUE(back->IsVisibleLocal());
        EXPECT_TRUE(back->IsNoInput());
        EXPECT_EQ(back->GetWidth(), label->GetWidth());
        EXPECT_EQ(back->GetHeight(), label->GetHeight());
        const zk::vec2 labelCentre{label->GetPositionAbsolute().x - label->GetPivot().x + label->GetWidth() / 2,
                                   label->GetPositionAbsolute().y - label->GetPivot().y + label->GetHeight() / 2};
        const zk::vec2 backCentre{back->GetPositionAbsolute().x - back->GetPivot().x + back->GetWidth() / 2,
                                  back->GetPositionAbsolute().y - back->GetPivot().y + back->GetHeight() / 2};
        EXPECT_EQ(backCentre, labelCentre);
        EXPECT_EQ(game.Effects()->m_ImageHintTime, inventory->m_ImageHintShowTime);

        // It ends once "Image Hint Show Time" has run out, not before.
        const int frames = static_cast<int>(std::lround(inventory->m_ImageHintShowTime / kFxStep));
        game.Frames(frames - 1, kFxStep);
        EXPECT_TRUE(sonar->IsVisibleLocal());
        game.Frames(1, kFxStep);
        EXPECT_FALSE(sonar->IsVisibleLocal());
        EXPECT_FALSE(back->IsVisibleLocal());
    }
}

// --- Fades ---

TEST(HOEffectsBlocks, AHiddenWidgetFadesInFromNothingAndAFadeOutCallsTheInventoryBackOnce) {
    EffectsGame game;
    ASSERT_TRUE(game.entered);
    game.StartHunt();
    auto effects = game.Effects();
    auto sonar = game.In<zk::CPanel>("Sonar");
    ASSERT_FALSE(sonar->IsVisibleLocal());
    ASSERT_EQ(sonar->GetColor().a, 1.0f);

    effects->FadeWidget(sonar, true, 1.0f, std::string());
    EXPECT_TRUE(sonar->IsVisibleLocal());
    EXPECT_EQ(sonar->GetColor().a, 0.0f) << "a hidden widget starts from alpha 0";
    game.Frames(4, kFxStep);
    EXPECT_NEAR(sonar->GetColor().a, 0.5f, 0.13f);
    game.Frames(6, kFxStep);
    EXPECT_EQ(sonar->GetColor().a, 1.0f);

    // A shown widget goes on from where it is.
    auto back = game.In<zk::CPanel>("LabelBack");
    back->SetVisible(true);
    back->SetAlpha(0.75f);
    effects->FadeWidget(back, true, 1.0f, std::string());
    EXPECT_EQ(back->GetColor().a, 0.75f);

    // "InventoryEffectsOnItemFoundFinished" counts a find of the scene.
    auto hunt = game.Hunt();
    effects->FadeWidget(sonar, false, 0.5f, "InventoryEffectsOnItemFoundFinished");
    game.Frames(3, kFxStep);
    EXPECT_EQ(hunt->m_FoundItems, 0) << "not before the fade ends";
    game.Frames(10, kFxStep);
    EXPECT_FALSE(sonar->IsVisibleLocal());
    EXPECT_EQ(hunt->m_FoundItems, 1);
    game.Frames(10, kFxStep);
    EXPECT_EQ(hunt->m_FoundItems, 1) << "once";
}

// --- Scenario edges ---

std::vector<zk::vec2> EdgeValues(zk::CTrack& track) {
    std::vector<zk::vec2> values;
    for (int32_t i = 0; i < track.GetKeyCount(); ++i) {
        zk::vec2 value;
        if (track.GetKeyVec2(i, value)) values.push_back(value);
    }
    for (int32_t i = 0; i < track.GetActionCount(); ++i)
        if (auto action = track.GetAction(i)) values.push_back(action->FindProperty("Position", "")->GetVec2());
    return values;
}

TEST(HOEffectsBlocks, AScenarioStartsAndEndsWhereItIsTold) {
    EffectsGame game;
    ASSERT_TRUE(game.entered);
    const zk::vec2 from{11, 12};
    const zk::vec2 to{-3, 40};
    for (const char* name : {"Found", "Steps"}) {
        SCOPED_TRACE(name);
        auto scenario = game.Scenario(name);
        ASSERT_TRUE(scenario);
        auto track = scenario->GetTrack(0);
        const std::vector<zk::vec2> before = EdgeValues(*track);
        ASSERT_GE(before.size(), 2u);

        zk::CHOEffects::SetScenarioStart(scenario, from);
        zk::CHOEffects::SetScenarioEnd(scenario, to);

        std::vector<zk::vec2> expected = before;
        expected.front() = from;
        expected.back() = to;
        EXPECT_EQ(EdgeValues(*track), expected) << "the first and the last take the values, the rest stay";
    }
}

// --- Scenarios around a target ---

TEST(HOEffectsBlocks, AScenarioPlaysAroundTheTargetsCentreAndRemovesItself) {
    EffectsGame game;
    ASSERT_TRUE(game.entered);
    game.StartHunt();
    auto inventory = game.Inv();
    auto effects = game.Effects();
    auto label = game.Item("Cup")->GetLabel();
    ASSERT_TRUE(label);
    const zk::vec2 centre{label->GetPositionAbsolute().x + label->GetWidth() / 2,
                          label->GetPositionAbsolute().y + label->GetHeight() / 2};
    auto spark = game.Scenario("Spark");

    std::weak_ptr<zk::CScenario> clone = effects->PlayScenarioOnTarget(spark, label, true);
    ASSERT_FALSE(clone.expired());
    auto temps = Holder(*inventory, "TempObjectsParent");
    EXPECT_EQ(zk::CHierarchyObject::From(clone.lock()->GetParent()), zk::CHierarchyObject::From(temps));
    auto dot = ChildrenOf<zk::CPanel>(clone.lock()->GetObjectSelf());
    ASSERT_EQ(dot.size(), 1u) << "the clone moves its own copy of the dot";
    // The keys (-10, -4) and (30, 4) keep their shape around the centre.
    game.Frames(1, 0.0001f);
    EXPECT_NEAR(dot[0]->GetPositionAbsolute().x, centre.x - 20.0f, 0.05f);
    EXPECT_NEAR(dot[0]->GetPositionAbsolute().y, centre.y - 4.0f, 0.05f);
    // Read a ten-thousandth of a second before the end: the clone removes
    // itself in the frame it ends, and a removed dot no longer lies in its
    // parents' space.
    game.Frames(3, kFxStep);
    game.Frames(1, kFxStep - 0.0001f);
    ASSERT_FALSE(clone.expired());
    EXPECT_NEAR(dot[0]->GetPositionAbsolute().x, centre.x + 20.0f, 0.05f);
    EXPECT_NEAR(dot[0]->GetPositionAbsolute().y, centre.y + 4.0f, 0.05f);
    game.Frames(2, kFxStep);
    EXPECT_TRUE(clone.expired());
    EXPECT_TRUE(ChildrenOf<zk::CHierarchyObject>(temps).empty());
    EXPECT_EQ(spark->GetTrack(0)->GetKeyCount(), 2) << "the template is left alone";

    // A label completed earlier shows the end of its found scenario at
    // once; any other scenario plays for it all the same.
    ASSERT_EQ(inventory->m_InvItemFoundScenario.lock(), spark);
    clone = effects->PlayScenarioOnTarget(spark, label, false);
    EXPECT_TRUE(clone.expired());
    EXPECT_TRUE(ChildrenOf<zk::CHierarchyObject>(temps).empty());
    clone = effects->PlayScenarioOnTarget(game.Scenario("Comet"), label, false);
    ASSERT_FALSE(clone.expired());
    EXPECT_TRUE(clone.lock()->IsPlaying());
    effects->ClearTempObjects();
    game.Frames(1);
    EXPECT_TRUE(clone.expired());

    // A scenario that moves no position would play somewhere else.
    LogCapture log;
    auto glow = game.Scenario("Glow");
    EXPECT_EQ(effects->PlayScenarioOnTarget(glow, label, true), nullptr);
    EXPECT_TRUE(log.Has('e', "Scenario " + glow->GetPath() + " does not move a Position in its first track"));
    game.Frames(1);
    EXPECT_TRUE(ChildrenOf<zk::CHierarchyObject>(temps).empty());
}

TEST(HOEffectsBlocks, AScenarioAimedAtATargetCallsTheInventoryAtItsEndAndClearingStopsClones) {
    EffectsGame game;
    ASSERT_TRUE(game.entered);
    game.StartHunt();
    auto inventory = game.Inv();
    auto effects = game.Effects();
    auto plate = game.Item("Plate");
    const zk::vec2 before = plate->GetScale();

    ASSERT_TRUE(effects->PlayScenarioWithEnd(game.Scenario("Glow"), plate, "InventoryEffectsOnItemFoundFinished"));
    auto temps = Holder(*inventory, "TempObjectsParent");
    auto clones = ChildrenOf<zk::CScenario>(temps);
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_EQ(clones[0]->GetTrack(0)->GetObject(), plate->GetObjectSelf()) << "aimed at the target";
    std::weak_ptr<zk::CScenario> clone = clones[0];
    clones.clear();
    game.Frames(6, kFxStep);
    EXPECT_EQ(game.Hunt()->m_FoundItems, 0);
    game.Frames(4, kFxStep);
    EXPECT_TRUE(clone.expired());
    EXPECT_EQ(game.Hunt()->m_FoundItems, 1);
    EXPECT_EQ(plate->GetScale(), before);

    // Cleared before their end, clones never call back.
    ASSERT_TRUE(effects->PlayScenarioWithEnd(game.Scenario("Glow"), plate, "InventoryEffectsOnItemFoundFinished"));
    ASSERT_TRUE(effects->PlayScenarioOnTarget(game.Scenario("Spark"), plate, true));
    EXPECT_EQ(ChildrenOf<zk::CHierarchyObject>(temps).size(), 2u);
    effects->ClearTempObjects();
    game.Frames(12, kFxStep);
    EXPECT_TRUE(ChildrenOf<zk::CHierarchyObject>(temps).empty());
    EXPECT_EQ(game.Hunt()->m_FoundItems, 1);
}

// --- Label hover ---

TEST(HOEffectsBlocks, HoveringALabelHighlightsItAndLeavingRestoresTheDefault) {
    EffectsGame game;
    ASSERT_TRUE(game.entered);
    // Room for the three labels side by side: in a narrower area their
    // layout fails and they stay on top of each other.
    auto area = game.Inv()->m_LabelsArea.lock();
    ASSERT_TRUE(area);
    area->SetWidth(1000.0f);
    area->SetHeight(168.0f);
    game.StartHunt();
    auto effects = game.Effects();
    auto label = game.Item("Vase")->GetLabel();
    ASSERT_TRUE(label);
    effects->m_HighlightTime = 5.0f;
    const zk::vec2 over{label->GetPositionAbsolute().x + 2, label->GetPositionAbsolute().y + 2};

    game.MoveTo(over);
    game.Frames(1);
    EXPECT_EQ(effects->GetHighlightedLabel(), label);
    EXPECT_EQ(effects->m_HighlightTime, 0.0f) << "hovering stops a hint's countdown";

    game.MoveTo(zk::vec2{5, 5});
    game.Frames(1);
    EXPECT_EQ(effects->GetHighlightedLabel(), nullptr);
}

// --- Editing ---

TEST(HOEffectsBlocks, AnEditingHierarchyGetsNoAuxiliaryParentsAndNoClones) {
    EffectsGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CHierarchy> map = game.LoadMapForEditing();
    ASSERT_TRUE(map);
    auto inventory = FindAs<zk::CHOInventory>(map, "Inv");
    auto item = FindAs<zk::CHOItem>(map, "Vase");
    ASSERT_TRUE(inventory && item);
    inventory->CreateComponents();
    auto effects = inventory->GetEffects();
    ASSERT_TRUE(effects);
    std::vector<zk::HierarchyObjectPtr> before;
    map->GetAllObjects(before);

    EXPECT_EQ(effects->GetTempObjectsParent(), nullptr);
    EXPECT_EQ(effects->GetFoundItemsParent(), nullptr);
    EXPECT_FALSE(effects->PlayItemFoundEffects(item, item, "PerformOnFinishedFlightToInventory", true));
    EXPECT_EQ(effects->PlayScenarioOnTarget(inventory->m_InvItemFoundScenario.lock(), item, true), nullptr);
    EXPECT_FALSE(effects->PlayScenarioWithEnd(inventory->m_ItemFoundScenario.lock(), item, std::string()));
    effects->ClearTempObjects();

    std::vector<zk::HierarchyObjectPtr> after;
    map->GetAllObjects(after);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_FALSE(inventory->HasChildNamed("TempObjectsParent"));
    EXPECT_FALSE(inventory->HasChildNamed("FoundItemsParent"));
    EXPECT_TRUE(item->IsVisibleLocal());
    map->Finalize();
}

}  // namespace
}  // namespace projecttest
