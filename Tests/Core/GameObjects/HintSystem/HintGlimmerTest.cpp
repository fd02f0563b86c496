// Glimmering's timer, blockers and picks in the played yard: the blocker
// list adds an object once, removes it and drops entries that no longer
// resolve; the shown travel map (a real CGameMap) holds the timer where it
// is and hiding it lets the timer go on from there; a disabled hint system
// or glimmering switched off in the difficulty values never glimmers; steady
// progress keeps resetting the timer; a queue is worked off one random
// entry at a time and rebuilt when it runs dry; the queue's wrappers never
// keep a removed object alive.

#include "Tests/Core/GameObjects/HintSystem/HintGlimmerWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/GlimmerableWrapper.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hgtest {
namespace {

using Names = std::vector<std::string>;

// Game objects of the yard in a row along the top.
void HgRow(HgFiles& files, const Names& names) {
    float x = 20.0f;
    for (const std::string& name : names) {
        files.InYard<zk::CGameObject>(name, {x, 20.0f});
        x += 120.0f;
    }
}

std::vector<std::string> HgBlockerNames(zk::CHintSystem& hints) {
    Names names;
    for (const zk::reference_ptr<zk::CHierarchyObject>& entry : hints.m_GlimmeringBlocker) {
        std::shared_ptr<zk::CHierarchyObject> blocker = entry.lock();
        names.push_back(blocker ? blocker->GetName() : std::string("(gone)"));
    }
    return names;
}

TEST(HgBlockers, AnObjectIsListedOnceRemovedAgainAndEntriesThatNoLongerResolveLeave) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Crow", "Owl", "Bat"}); });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    auto crow = game.Get<zk::CHierarchyObject>("Crow");
    auto owl = game.Get<zk::CHierarchyObject>("Owl");
    auto bat = game.Get<zk::CHierarchyObject>("Bat");
    ASSERT_TRUE(crow && owl && bat);
    EXPECT_TRUE(hints->IsGlimmeringUnblocked());

    hints->UpdateGlimmeringBlocker(false, crow);
    hints->UpdateGlimmeringBlocker(false, crow);
    hints->UpdateGlimmeringBlocker(false, owl);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Crow", "Owl"})) << "a listed object is not added again";
    EXPECT_FALSE(hints->IsGlimmeringUnblocked());
    hints->UpdateGlimmeringBlocker(true, crow);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Owl"}));
    hints->UpdateGlimmeringBlocker(false, nullptr);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Owl"})) << "nothing to add for no object";

    // Owl goes: its entry stays until the next change walks the list.
    game.Current()->DestroyObject(owl->GetObjectSelf());
    owl.reset();
    game.Frames(1, kHgFrame);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"(gone)"}));
    EXPECT_FALSE(hints->IsGlimmeringUnblocked()) << "a dead entry still blocks until it is walked";
    hints->UpdateGlimmeringBlocker(false, bat);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Bat"})) << "adding drops the dead entry first";
    hints->UpdateGlimmeringBlocker(true, crow);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Bat"})) << "removing an object not listed keeps the others";
    hints->UpdateGlimmeringBlocker(true, bat);
    EXPECT_TRUE(hints->IsGlimmeringUnblocked());
}

TEST(HgBlockers, TheShownTravelMapHoldsTheTimerAndHidingItLetsItGoOnFromThere) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Vase"}); });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    game.Advance(2.0);
    const float before = hints->GetGlimmerTimer();
    EXPECT_GT(before, 1.9f);

    map->ShowMap(true);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Map"})) << "the map adds itself when shown";
    game.Advance(8.0);
    EXPECT_FLOAT_EQ(hints->GetGlimmerTimer(), before) << "the timer keeps its value while the map is shown";
    EXPECT_TRUE(game.TakeGlimmers().empty());

    map->HideMap(true);
    EXPECT_TRUE(hints->IsGlimmeringUnblocked()) << "the map removes itself when hidden";
    game.Advance(1.0);
    EXPECT_NEAR(hints->GetGlimmerTimer(), before + 1.0f, 0.06f) << "the timer goes on from where it was";
    game.Advance(2.5);
    EXPECT_EQ(game.TakeGlimmers(), (Names{"Vase"})) << "the glimmer comes a full interval of unblocked time later";
}

TEST(HgBlockers, TheBlockerListGoesWithTheGameIntoTheSaveAndTheQueueDoesNot) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Crow", "Vase"}); });
    ASSERT_TRUE(game.Ready());
    game.Hints()->FindGlimmeringGameObjects();
    ASSERT_FALSE(game.Queue().empty());
    game.Hints()->UpdateGlimmeringBlocker(false, game.Get<zk::CHierarchyObject>("Crow"));
    game.Advance(1.0);
    ASSERT_TRUE(game.SaveAndRestart());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    ASSERT_TRUE(hints);
    EXPECT_EQ(HgBlockerNames(*hints), (Names{"Crow"})) << "the saved entry resolves to the loaded object";
    EXPECT_TRUE(game.Queue().empty()) << "the queue is not stored";
    const float timer = hints->GetGlimmerTimer();
    EXPECT_LT(timer, 0.5f) << "the timer is not stored";
    game.Advance(8.0);
    EXPECT_FLOAT_EQ(hints->GetGlimmerTimer(), timer) << "still blocked after loading";
    EXPECT_TRUE(game.TakeGlimmers().empty());
    hints->UpdateGlimmeringBlocker(true, game.Get<zk::CHierarchyObject>("Crow"));
    EXPECT_TRUE(game.RunToNextGlimmer(5.5));
}

TEST(HgTimer, NothingGlimmersWhileTheHintSystemIsDisabledOrGlimmeringIsSwitchedOff) {
    {
        HgGame game([](HgFiles& files) { HgRow(files, {"Vase"}); });
        ASSERT_TRUE(game.Ready());
        std::shared_ptr<zk::CHintSystem> hints = game.Hints();
        hints->Disable();
        const float before = hints->GetGlimmerTimer();
        game.Advance(12.0);
        EXPECT_FLOAT_EQ(hints->GetGlimmerTimer(), before) << "the timer waits while the system is disabled";
        EXPECT_TRUE(game.TakeGlimmers().empty());
        hints->Enable();
        EXPECT_TRUE(game.RunToNextGlimmer(5.5));
        EXPECT_EQ(game.TakeGlimmers(), (Names{"Vase"}));
    }
    {
        HgGame game([](HgFiles& files) { HgRow(files, {"Vase"}); }, {.interval = 2.0f, .enabled = false});
        ASSERT_TRUE(game.Ready());
        EXPECT_FALSE(game.Hints()->IsGlimmeringEnabled());
        EXPECT_TRUE(game.RunToNextGlimmer(2.5)) << "the timer still comes round";
        EXPECT_TRUE(game.RunToNextGlimmer(2.5));
        EXPECT_TRUE(game.TakeGlimmers().empty()) << "glimmering switched off in the difficulty values";
        EXPECT_TRUE(game.Queue().empty()) << "no candidate is looked for";
    }
}

TEST(HgTimer, TheIntervalComesFromTheDifficultyValues) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Vase"}); }, {.interval = 3.0f});
    ASSERT_TRUE(game.Ready());
    EXPECT_FLOAT_EQ(game.Hints()->GetGlimmeringInterval(), 3.0f);
    ASSERT_TRUE(game.RunToNextGlimmer(3.5));
    game.TakeGlimmers();
    game.Advance(2.9);
    EXPECT_TRUE(game.TakeGlimmers().empty()) << "not before the interval has passed";
    game.Advance(0.2);
    EXPECT_EQ(game.TakeGlimmers(), (Names{"Vase"}));
}

TEST(HgTimer, SteadyProgressKeepsGlimmeringAway) {
    HgGame game([](HgFiles& files) {
        HgRow(files, {"Vase"});
        files.Progressing(files.yard, "Lever", files.yardScene->GetObjectSelf(), {400.0f, 400.0f});
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    for (int second = 0; second < 12; ++second) {
        game.ClickOn("Lever");
        game.Advance(kHgFrame);
        EXPECT_LT(hints->GetGlimmerTimer(), 0.11f) << "the use progressed the game: the timer starts again";
        EXPECT_FALSE(zk::CActionLogic::WasGameProgressionActionFired()) << "the fire record was reset";
        game.Advance(0.85);
    }
    EXPECT_TRUE(game.TakeGlimmers().empty()) << "with an interval of 5 s and a use every second";
    // Without progress the glimmer comes a full interval after the last use.
    game.Advance(3.9);
    EXPECT_TRUE(game.TakeGlimmers().empty());
    EXPECT_TRUE(game.RunToNextGlimmer(0.5));
    EXPECT_FALSE(game.TakeGlimmers().empty());
}

TEST(HgQueue, AQueueIsWorkedOffOneRandomEntryAtATimeAndRebuiltWhenItRunsDry) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Crow", "Owl", "Bat"}); });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    zk::SRand(7);
    hints->FindGlimmeringGameObjects();
    EXPECT_EQ(game.Queue(), (Names{"Bat", "Owl", "Crow"})) << "collected from the last object to the first";
    std::set<std::string> picked;
    for (int left = 2; left >= 0; --left) {
        hints->InvokeGlimmering();
        Names glimmered = game.TakeGlimmers();
        ASSERT_EQ(glimmered.size(), 1u);
        picked.insert(glimmered.front());
        EXPECT_EQ(game.Queue().size(), static_cast<size_t>(left)) << "the pick leaves the queue";
    }
    EXPECT_EQ(picked, (std::set<std::string>{"Bat", "Owl", "Crow"})) << "every entry once before a rebuild";
    hints->InvokeGlimmering();
    EXPECT_EQ(game.TakeGlimmers().size(), 1u);
    EXPECT_EQ(game.Queue().size(), 2u) << "the empty queue was rebuilt and one entry taken";
}

TEST(HgQueue, AQueueOfOneIsAlwaysTakenAndTheNextGlimmerRebuildsIt) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Vase"}); }, {.interval = 1.0f});
    ASSERT_TRUE(game.Ready());
    for (uint32_t seed : {1u, 99u, 12345u}) {
        zk::SRand(seed);
        ASSERT_TRUE(game.RunToNextGlimmer(1.5));
        EXPECT_EQ(game.TakeGlimmers(), (Names{"Vase"})) << "seed " << seed;
        EXPECT_TRUE(game.Queue().empty()) << "the only entry was taken";
    }
}

TEST(HgCue, TheGlimmerPlaysTheGlimmeringScenarioOnThePickedWidget) {
    HgGame game([](HgFiles& files) {
        files.InYard<zk::CGameObject>("Vase", {500.0f, 300.0f});
        auto spark = files.InYard<zk::CWidget>("Spark", {0.0f, 0.0f}, {}, zk::vec2{10.0f, 10.0f});
        auto sparkle = projecttest::AddWidthRun(files.yard, "Sparkle", files.yardScene->GetObjectSelf(), *spark, 1.0f);
        auto hints = projecttest::FindAs<zk::CHintSystem>(files.yard.Get(), "Hints");
        ASSERT_TRUE(hints && sparkle);
        ZarnelTest::SetField(*hints, "Glimmering scenario", projecttest::IdOf(*sparkle));
    });
    ASSERT_TRUE(game.Ready());
    auto scene = game.Get<zk::CHierarchyObject>("YardScene");
    auto vase = game.Get<zk::CWidget>("Vase");
    auto spark = game.Get<zk::CWidget>("Spark");
    ASSERT_TRUE(scene && vase && spark);
    const size_t before = projecttest::ChildrenAs<zk::CScenario>(*scene).size();
    game.Hints()->InvokeGlimmering();
    ASSERT_EQ(game.TakeGlimmers(), (Names{"Vase"}));
    std::vector<std::shared_ptr<zk::CScenario>> scenarios = projecttest::ChildrenAs<zk::CScenario>(*scene);
    ASSERT_EQ(scenarios.size(), before + 1) << "a copy of the scenario beside the widget";
    EXPECT_TRUE(scenarios.back()->IsPlaying());
    game.Frames(1, kHgFrame);
    EXPECT_EQ(spark->GetPositionAbsolute(), vase->GetPositionAbsolute()) << "the cue follows the widget";
    game.Advance(1.5);
    EXPECT_EQ(projecttest::ChildrenAs<zk::CScenario>(*scene).size(), before) << "the copy goes when it ends";
}

TEST(HgWrapper, TheQueueNeverKeepsARemovedObjectAlive) {
    HgGame game([](HgFiles& files) { HgRow(files, {"Crow", "Owl", "Bat"}); });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    hints->FindGlimmeringGameObjects();
    ASSERT_EQ(game.Queue(), (Names{"Bat", "Owl", "Crow"}));
    std::shared_ptr<zk::CGlimmerableWrapper> owlEntry = hints->GetGlimmerQueue()[1];
    std::weak_ptr<zk::CHierarchyObject> owl = owlEntry->GetObject();
    ASSERT_TRUE(owlEntry->IsKindOf(zk::CGameObject::GetStaticTypeInfo().get()));

    game.Current()->DestroyObject(game.Get<zk::CHierarchyObject>("Owl")->GetObjectSelf());
    game.Frames(1, kHgFrame);
    EXPECT_TRUE(owl.expired()) << "the queued wrapper let the object go";
    EXPECT_FALSE(owlEntry->GetObject());
    EXPECT_FALSE(owlEntry->GetWidget());
    EXPECT_FALSE(owlEntry->CanGlimmer());
    EXPECT_FALSE(owlEntry->IsInOpenedZoom());
    EXPECT_FALSE(owlEntry->HasBeenUsed());
    EXPECT_FALSE(owlEntry->IsKindOf(zk::CGameObject::GetStaticTypeInfo().get()));
    EXPECT_EQ(game.Queue(), (Names{"Bat", "(gone)", "Crow"}));

    for (int i = 0; i < 4; ++i) {
        hints->InvokeGlimmering();
        for (const std::string& name : game.TakeGlimmers()) EXPECT_NE(name, "Owl");
        for (const std::string& name : game.Queue()) EXPECT_NE(name, "(gone)") << "pruned before the pick";
    }
}

}  // namespace
}  // namespace hgtest
