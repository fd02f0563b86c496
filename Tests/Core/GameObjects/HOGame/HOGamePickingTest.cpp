// Picks, activation and taps of the second-generation HO game in a played
// map: the pick animation played from its template, the item's delay timer
// on the frame clock, the game's "OnItemFound" events, the end of the
// instance at its last item (also without an animation, and before the
// events for automatic picks), and taps through the real input queue judged
// as hits or misses, starting the play clock, showing the tap indicator for
// touch taps and reported to the achievements.

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/Core/GameObjects/HOGame/HOPickClasses.h"
#include "Tests/Core/GameObjects/HOGame/HOPickWorld.h"
#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/BaseLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using HOPickLines = std::vector<std::string>;

const HOPickLines kHOPickFoundEvents{"Game/OnItemFound", "Game.OnItemFound"};

HOPickLines HOPickThen(HOPickLines first, const HOPickLines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The item's running delay timer, if any.
std::shared_ptr<zk::CTimer> HOPickDelayTimer(const zk::CHOGameItem& item) {
    for (zk::CHierarchyObject* child : item.GetChildren())
        if (child->GetName() == "Timers___DELAY_TIMER") return zk::rtti_pointer_cast<zk::CTimer>(child->GetSelf());
    return nullptr;
}

// The animation copies playing under the list.
std::vector<std::shared_ptr<zk::CAnimationTemplate>> HOPickAnimations(const zk::CHOList& list) {
    return ChildrenAs<zk::CAnimationTemplate>(list);
}

void HOPickFindOthers(HOPickPlay& play, const std::string& left) {
    for (const char* name : {"Cup", "Key", "Ring"})
        if (left != name) play.Item(name)->m_Found = true;
}

// --- Picks ------------------------------------------------------------------

TEST(HOGamePicking, PicksOfItemsNotPlayedInTheCurrentInstanceAreIgnored) {
    const struct {
        const char* name;
        std::function<void(HOPickPlay&)> change;
    } cases[] = {
        {"item of another game",
         [](HOPickPlay& p) {
             p.Item("Cup")->AssignToGame(p.In<zk::CHOGame>("OtherGame"), p.In<zk::CHOGameInstance>("OtherStage"));
         }},
        {"item of an instance not current",
         [](HOPickPlay& p) { p.Item("Cup")->AssignToGame(p.Game(), p.In<zk::CHOGameInstance>("Stage2")); }},
        {"item of no game", [](HOPickPlay& p) { p.Item("Cup")->m_Game.reset(); }},
        {"item not on the list", [](HOPickPlay& p) { p.Item("Cup")->SetListItem(nullptr); }},
        {"game without a current list", [](HOPickPlay& p) { p.Game()->m_CurrentList.reset(); }},
        {"game without mechanics", [](HOPickPlay& p) { p.Game()->m_Mechanics.reset(); }},
    };
    for (const auto& c : cases) {
        for (bool automatic : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (automatic ? ", automatic" : ", player"));
            HOPickPlay play;
            ASSERT_TRUE(play.entered);
            HOPickFindOthers(play, "Cup");
            play.Mechanics()->m_PickAnimation = play.In<zk::CAnimationTemplate>("PickAnim");
            play.Item("Cup")->m_PickLogicDelay = 0.2f;
            c.change(play);
            play.PickAsTheItemDoes("Cup", automatic);
            EXPECT_TRUE(play.Item("Cup")->IsVisible());
            EXPECT_FALSE(HOPickDelayTimer(*play.Item("Cup")));
            EXPECT_TRUE(HOPickAnimations(*play.List()).empty());
            play.Wait(0.5);
            EXPECT_EQ(HOPickJournal(), HOPickLines{}) << "no end test, no events";
        }
    }
    // A null item changes nothing either.
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    play.Game()->OnItemPicked(nullptr, false);
    play.Game()->OnItemPicked(nullptr, true);
    EXPECT_EQ(HOPickJournal(), HOPickLines{});
}

TEST(HOGamePicking, AnItemAndAGameWithoutInstancesCountAsTheSameInstance) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    play.Item("Cup")->AssignToGame(play.Game(), nullptr);
    play.Game()->m_CurrentInstance.reset();
    play.PickAsTheItemDoes("Cup", false);
    EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents) << "reported; without an instance there is no end test";
}

TEST(HOGamePicking, ThePlayersPickReportsAtOnceOrWhenTheItemsDelayTimerFires) {
    const struct {
        float delay;
        bool timer;
    } cases[] = {{0.0f, false}, {-1.0f, false}, {0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        auto cup = play.Item("Cup");
        cup->m_PickLogicDelay = c.delay;
        play.PickAsTheItemDoes("Cup", false);
        if (!c.timer) {
            EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents);
            EXPECT_FALSE(HOPickDelayTimer(*cup));
            continue;
        }
        auto timer = HOPickDelayTimer(*cup);
        ASSERT_TRUE(timer) << "the item's own timer";
        EXPECT_FLOAT_EQ(timer->GetInterval(), 0.5f);
        EXPECT_EQ(HOPickJournal(), HOPickLines{});
        play.Wait(0.4);
        EXPECT_EQ(HOPickJournal(), HOPickLines{}) << "not before the delay";
        play.Wait(0.2);
        EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents) << "the timer reported the item once";
        play.Wait(1.0);
        EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents);
        EXPECT_FALSE(HOPickDelayTimer(*cup)) << "a spent timer goes";
    }
}

// Needs the list's ItemFound (its counter).
TEST(HOGamePicking, TheListHearsOfEachItemWhenItIsReported) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto counter = play.In<zk::CBaseLabel>("Counter");
    ASSERT_TRUE(counter);
    play.Item("Cup")->m_PickLogicDelay = 0.3f;
    const std::string before = counter->GetCaption();
    play.PickAsTheItemDoes("Cup", false);
    EXPECT_EQ(counter->GetCaption(), before) << "the player's pick waits for its delay";
    play.Wait(0.4);
    EXPECT_EQ(counter->GetCaption(), "1/3") << "the player's pick after its delay";
    play.PickAsTheItemDoes("Key", true);
    EXPECT_EQ(counter->GetCaption(), "2/3") << "the automatic pick at once";
}

TEST(HOGamePicking, TheAnimationPlaysUnderTheListOnTheItemTowardsItsEntry) {
    const struct {
        const char* name;
        const char* custom;     // the item's own animation
        const char* mechanics;  // the mechanics' animation
        const char* played;
    } cases[] = {
        {"the mechanics' animation", nullptr, "PickAnim", "PickAnim"},
        {"the item's own animation first", "CustomAnim", "PickAnim", "CustomAnim"},
        {"the item's own animation alone", "CustomAnim", nullptr, "CustomAnim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        auto cup = play.Item("Cup");
        if (c.custom) cup->m_CustomPickAnimation = play.In<zk::CAnimationTemplate>(c.custom);
        if (c.mechanics) play.Mechanics()->m_PickAnimation = play.In<zk::CAnimationTemplate>(c.mechanics);
        play.PickAsTheItemDoes("Cup", false);
        auto copies = HOPickAnimations(*play.List());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0]->GetName(), c.played);
        EXPECT_EQ(copies[0]->GetAnimObj(), cup);
        EXPECT_EQ(copies[0]->GetPositionAbsolute(), cup->GetPositionAbsolute());
        zk::CHierarchyObject* fly = zk::CHierarchyObject::From(copies[0]->FindChild("Fly"));
        ASSERT_TRUE(fly);
        EXPECT_EQ(ZarnelTest::FieldText(*fly, "End Position Object2D"),
                  zk::MORL_GUID::ToString(*play.Entry("EntryCup")->GetGuid()))
            << "the flight lands on the item's entry";
        EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents) << "no delay: reported at once";
        play.Wait(0.5);
        EXPECT_TRUE(HOPickAnimations(*play.List()).empty()) << "the copy went at its end";
        EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents) << "not the last item: no end";
    }
}

TEST(HOGamePicking, TheLastItemEndsTheGameWhenItsAnimationEnds) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    HOPickFindOthers(play, "Cup");
    play.Mechanics()->m_PickAnimation = play.In<zk::CAnimationTemplate>("PickAnim");
    play.PickAsTheItemDoes("Cup", false);
    EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents) << "reported at once, the end waits for the animation";
    play.Wait(0.1);
    EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents);
    play.Wait(0.3);
    EXPECT_EQ(HOPickJournal(), HOPickThen(kHOPickFoundEvents, {"Game.EndGame()"}));
}

TEST(HOGamePicking, APickWithoutAnyAnimationStillEndsTheGame) {
    const struct {
        float delay;
        HOPickLines atOnce;
        HOPickLines later;
    } cases[] = {
        {0.0f, HOPickThen({"Game.EndGame()"}, kHOPickFoundEvents), {}},
        {0.3f, {"Game.EndGame()"}, kHOPickFoundEvents},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        HOPickFindOthers(play, "Ring");
        play.Item("Ring")->m_PickLogicDelay = c.delay;
        play.PickAsTheItemDoes("Ring", false);
        EXPECT_EQ(HOPickJournal(), c.atOnce);
        play.Wait(0.5);
        EXPECT_EQ(HOPickJournal(), HOPickThen(c.atOnce, c.later));
    }
}

TEST(HOGamePicking, AnAutomaticPickHidesTheItemAndTestsTheEndBeforeTheListHearsOfIt) {
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "last item" : "not the last");
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        if (last) HOPickFindOthers(play, "Key");
        // Neither the animation nor the delay takes part in an automatic pick.
        play.Mechanics()->m_PickAnimation = play.In<zk::CAnimationTemplate>("PickAnim");
        play.Item("Key")->m_PickLogicDelay = 0.5f;
        play.PickAsTheItemDoes("Key", true);
        EXPECT_FALSE(play.Item("Key")->IsVisible());
        EXPECT_FALSE(HOPickDelayTimer(*play.Item("Key")));
        EXPECT_TRUE(HOPickAnimations(*play.List()).empty());
        const HOPickLines expected = last ? HOPickThen({"Game.EndGame()"}, kHOPickFoundEvents) : kHOPickFoundEvents;
        EXPECT_EQ(HOPickJournal(), expected);
        play.Wait(0.6);
        EXPECT_EQ(HOPickJournal(), expected);
    }
}

TEST(HOGamePicking, TheEndTestNeedsMechanicsAnInstanceAndEveryAssignedItemFound) {
    const struct {
        const char* name;
        std::function<void(HOPickPlay&)> change;
        bool ends;
    } cases[] = {
        {"all found", [](HOPickPlay& p) { HOPickFindOthers(p, ""); }, true},
        {"one left", [](HOPickPlay& p) { HOPickFindOthers(p, "Key"); }, false},
        {"no mechanics",
         [](HOPickPlay& p) {
             HOPickFindOthers(p, "");
             p.Game()->m_Mechanics.reset();
         },
         false},
        {"no current instance",
         [](HOPickPlay& p) {
             HOPickFindOthers(p, "");
             p.Game()->m_CurrentInstance.reset();
         },
         false},
        {"an instance without items", [](HOPickPlay& p) { p.Stage()->m_AssignedItems.clear(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        c.change(play);
        play.Game()->PickAnimEnded(nullptr);
        EXPECT_EQ(HOPickJournal(), c.ends ? HOPickLines{"Game.EndGame()"} : HOPickLines{});
    }
}

// Needs the flow's HasBackSwitcher (the mechanics' "Back switcher").
TEST(HOGamePicking, WithABackSwitcherTheLastItemSwitchesBack) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    play.Mechanics()->m_BackSwitcher = play.In<zk::CBackSwitcher>("Back");
    HOPickFindOthers(play, "Cup");
    play.PickAsTheItemDoes("Cup", false);
    EXPECT_EQ(HOPickJournal(), HOPickThen({"Game.SwitchBack()"}, kHOPickFoundEvents));
}

TEST(HOGamePicking, TheDelayTimerReportsOnlyAnItemItBelongsTo) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto game = play.Game();
    // A timer of another object calls the same method: nothing is found.
    auto outside = play.In<zk::CHierarchyObject>("Outside");
    ASSERT_TRUE(outside->DoSetTimer("__DELAY_TIMER", game, "DoPickLogic", 0.1f, false, false, false));
    play.Wait(0.3);
    EXPECT_EQ(HOPickJournal(), HOPickLines{});
    // One of an item reports it.
    ASSERT_TRUE(play.Item("Key")->DoSetTimer("__DELAY_TIMER", game, "DoPickLogic", 0.1f, false, false, false));
    play.Wait(0.3);
    EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents);
    // Without an item the events still fire.
    HOPickJournal().clear();
    game->ReportItemFound(nullptr, false);
    EXPECT_EQ(HOPickJournal(), kHOPickFoundEvents);
}

// --- Activity -----------------------------------------------------------------

TEST(HOGamePicking, ActivationOfAnItemOfTheCurrentInstanceFiresTheGamesTriggers) {
    const struct {
        const char* name;
        std::function<void(HOPickPlay&)> change;
        bool heard;
    } cases[] = {
        {"item of the current instance", [](HOPickPlay&) {}, true},
        {"item not on the list (the trigger still fires)", [](HOPickPlay& p) { p.Item("Cup")->SetListItem(nullptr); },
         true},
        {"item of another game",
         [](HOPickPlay& p) {
             p.Item("Cup")->AssignToGame(p.In<zk::CHOGame>("OtherGame"), p.In<zk::CHOGameInstance>("OtherStage"));
         },
         false},
        {"item of another instance",
         [](HOPickPlay& p) { p.Item("Cup")->AssignToGame(p.Game(), p.In<zk::CHOGameInstance>("Stage2")); }, false},
        {"no current list", [](HOPickPlay& p) { p.Game()->m_CurrentList.reset(); }, false},
        {"no mechanics", [](HOPickPlay& p) { p.Game()->m_Mechanics.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        c.change(play);
        play.Game()->ItemDeactivated(play.Item("Cup"));
        play.Game()->ItemActivated(play.Item("Cup"));
        play.Game()->ItemActivated(nullptr);
        EXPECT_EQ(HOPickJournal(),
                  c.heard ? (HOPickLines{"Game.OnItemDeactivated", "Game.OnItemActivated"}) : HOPickLines{});
    }
}

// Needs the list entry's ChangeAppearance.
TEST(HOGamePicking, AnEntryOfSimilarItemsLooksInactiveOnlyWhenNoneOfThemIsActive) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto mechanics = play.Mechanics();
    mechanics->m_ActiveAppearance.Presentation = zk::SHOAppearance::kIcon;
    mechanics->m_InactiveAppearance.Presentation = zk::SHOAppearance::kLabel;
    // Cup and Key share EntryCup.
    auto entry = play.Entry("EntryCup");
    entry->AddItem(play.Item("Key"));
    play.Item("Key")->SetListItem(entry);
    auto look = [&]() -> std::string {
        std::shared_ptr<zk::CHierarchyObject2D> presentation = entry->GetPresentation();
        zk::CHierarchyObject* shown =
            presentation && presentation->GetChildCount() > 0 ? presentation->GetChildren()[0] : nullptr;
        return shown ? shown->GetName() : "(nothing)";
    };
    play.Game()->ItemActivated(play.Item("Cup"));
    EXPECT_EQ(look(), "icon");
    play.Item("Cup")->m_IsActive = false;
    play.Game()->ItemDeactivated(play.Item("Cup"));
    EXPECT_EQ(look(), "icon") << "Key is still active";
    play.Item("Key")->m_IsActive = false;
    play.Game()->ItemDeactivated(play.Item("Key"));
    EXPECT_EQ(look(), "label");
}

TEST(HOGamePicking, PickingIsDisabledOnlyWhilePunishedWithPickingBlocked) {
    const struct {
        bool punished;
        bool settings;
        bool disablePick;
        bool disabled;
    } cases[] = {
        {false, true, true, false},
        {true, true, true, true},
        {true, true, false, false},
        {true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.punished << c.settings << c.disablePick);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        play.Punish()->m_PunishDisablePick = c.disablePick;
        if (c.punished) play.Game()->StartPunishment(10.0f);
        if (!c.settings) play.Mechanics()->m_PunishSettings.reset();
        EXPECT_EQ(play.Game()->IsPickDisabled(), c.disabled);
    }
}

// --- Taps -----------------------------------------------------------------------

TEST(HOGameTaps, TapsOnTheBackgroundsAreJudgedByWhatTheyHit) {
    const std::string miss = "8/1280/2/Stage";
    const std::string hit = "8/0/2/Stage";
    const struct {
        const char* name;
        zk::vec2 at;
        bool punished;
        bool disablePick;
        const char* heard;  // the achievement report, or none
        int misses;         // the miss count after the tap
        bool punishedAfter;
    } cases[] = {
        {"bare background", kHOPickBare, false, true, "miss", 1, false},
        {"item", kHOPickKey, false, true, "hit", 0, false},
        {"active element", kHOPickDoor, false, true, "hit", 0, false},
        {"widget outside the backgrounds", kHOPickOutside, false, true, nullptr, 0, false},
        {"no widget at all", kHOPickNowhere, false, true, nullptr, 0, false},
        {"punished: bare background", kHOPickBare, true, true, "miss", 0, true},
        {"punished: active element", kHOPickDoor, true, true, "miss", 0, true},
        {"punished, picking blocked: item", kHOPickKey, true, true, "miss", 0, true},
        {"punished, picking allowed: item", kHOPickKey, true, false, "hit", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        play.Punish()->m_PunishDisablePick = c.disablePick;
        if (c.punished) play.Game()->StartPunishment(10.0f);
        HOPickJournal().clear();
        play.LeftClick(c.at);
        const HOPickLines expected = c.heard ? HOPickLines{std::string(c.heard) == "miss" ? miss : hit} : HOPickLines{};
        EXPECT_EQ(play.Achievements(), expected);
        EXPECT_EQ(play.Game()->GetMissCount(), c.misses);
        EXPECT_EQ(play.Game()->IsPunished(), c.punishedAfter);
    }
}

TEST(HOGameTaps, WithoutACurrentInstanceTapsAreNotTheGames) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    play.Game()->m_CurrentInstance.reset();
    play.LeftClick(kHOPickBare);
    play.Touch(kHOPickBare);
    EXPECT_EQ(play.Achievements(), HOPickLines{});
    EXPECT_EQ(play.Game()->GetMissCount(), 0);
    EXPECT_EQ(play.Indicators(), HOPickLines{});
}

TEST(HOGameTaps, TheFirstTapOnTheBackgroundsStartsThePlayClock) {
    HOPickPlay play;
    ASSERT_TRUE(play.entered);
    auto stage = play.Stage();
    stage->VisitStart = -7;
    ASSERT_FALSE(stage->ClockRunning);
    play.LeftClick(kHOPickOutside);
    play.Touch(kHOPickNowhere);
    EXPECT_FALSE(stage->ClockRunning) << "taps outside the backgrounds never start it";
    EXPECT_EQ(stage->VisitStart, -7);
    const int32_t before = zk::CHOGameInstance::CurrentTick();
    play.LeftClick(kHOPickDoor);
    EXPECT_TRUE(stage->ClockRunning);
    EXPECT_GE(stage->VisitStart, before);
    EXPECT_LE(stage->VisitStart, zk::CHOGameInstance::CurrentTick());
    // A running clock keeps its start.
    stage->VisitStart = 12345;
    play.Touch(kHOPickBare);
    EXPECT_EQ(stage->VisitStart, 12345);
}

TEST(HOGameTaps, OnlyTouchTapsShowTheTapIndicatorAsTheTapSettingsSay) {
    const struct {
        const char* name;
        bool touch;
        zk::vec2 at;
        bool tapInGame;
        bool missTapInHO;
        HOPickLines indicators;
    } cases[] = {
        {"touch miss", true, kHOPickBare, true, true, {"OnHOMissTap@50,500"}},
        {"touch hit", true, kHOPickDoor, true, true, {"OnTap@340,340"}},
        {"touch miss, miss taps off", true, kHOPickBare, true, false, {}},
        {"touch hit, game taps off", true, kHOPickDoor, false, true, {}},
        {"touch miss, game taps off", true, kHOPickBare, false, true, {"OnHOMissTap@50,500"}},
        {"touch outside the backgrounds", true, kHOPickOutside, true, true, {}},
        {"mouse miss", false, kHOPickBare, true, true, {}},
        {"mouse hit", false, kHOPickDoor, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HOPickPlay play;
        ASSERT_TRUE(play.entered);
        ASSERT_TRUE(play.Taps());
        play.Taps()->m_TapInGame = c.tapInGame;
        play.Taps()->m_MissTapInHO = c.missTapInHO;
        if (c.touch)
            play.Touch(c.at);
        else
            play.LeftClick(c.at);
        EXPECT_EQ(play.Indicators(), c.indicators);
        // Each tap is judged once, whichever way it came.
        EXPECT_EQ(play.Achievements().size(), c.at == kHOPickOutside ? 0u : 1u);
    }
}

}  // namespace
}  // namespace projecttest
