// Morphing objects on map files loaded through the real loader: their
// registered fields, event and methods; the first phase drawn from the
// weights of the times with the engine's seeded random source; the cycle's
// timers on the frame clock; leaving the location; collecting by left
// click, touch and the pad's "Pick" through the real input queue (not by
// right or middle clicks, not while hidden, once only); collecting during
// the hide transition with each collect look; and an editor's hierarchy that
// counts its objects but plays nothing.

#include "Tests/Core/GameObjects/MorphingObjects/MorphingWorld.h"
#include "Tests/Support/Game/AchievementsProject.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace morphingtest {
namespace {

const std::string kMotMeadow = "meadow.morlmap";
// Objects stay in the phase they start in for this long.
constexpr float kMotLong = 1000.0f;

// Seeds spread over the generator's range: consecutive seeds start the
// sequence with nearly equal values.
uint32_t MotSeed(uint32_t k) { return (k + 1) * 2654435761u; }

// The first seed of the spread whose first fraction satisfies the test.
template <class Test>
uint32_t MotFindSeed(const Test& wanted) {
    for (uint32_t k = 0; k < 100000; ++k)
        if (wanted(SeededFraction(MotSeed(k), 0))) return MotSeed(k);
    ADD_FAILURE() << "no seed found";
    return 1;
}

// One object on the board of the meadow.
void MotWriteOne(MorphingWorld& world, const SMorphingTimes& times, int32_t group = 7) {
    world.Write(kMotMeadow, [&](FileBuilder& map) {
        AddMorphing(map, "Shell", AddBoard(map), group, {100, 100}, times);
    });
}

float MotShownShare(const SMorphingTimes& t) {
    const float hidden = t.minHidden + 0.5f * t.maxHidden;
    const float shown = t.minShowed + 0.5f * t.maxShowed;
    return shown / (shown + hidden);
}

TEST(MorphingObjectDeclaration, TheFieldsEventAndCycleMethodsAreRegisteredInOrderWithTheirDefaults) {
    using zk::kFieldDropDown;
    using zk::kFieldFlag1;
    constexpr uint32_t kMotFlags = kFieldFlag1 | zk::kFieldDisplayedText | kFieldDropDown;
    actiontest::ExpectDeclaredFields({{"CMorphingObject",
                                       {{"Use simple fading", 0, ""},
                                        {"Collected", kFieldFlag1, ""},
                                        {"Show scenario", 0, ""},
                                        {"Collect scenario", 0, ""},
                                        {"Fading time", 0, ""},
                                        {"Min hidden time", 0, ""},
                                        {"Max hidden time", 0, ""},
                                        {"Min showed time", 0, ""},
                                        {"Max showed time", 0, ""},
                                        {"Group ID", 0, ""},
                                        {"This MO Achievement", 0, ""},
                                        {"Events.OnCollect", kFieldDropDown, ""}}}},
                                     kMotFlags);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMorphingObject", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass()->GetName(), "CPanel");
    const zk::FieldPtr event = type->FindField("Events.OnCollect");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetCategory(), "Events");
    EXPECT_EQ(event->GetDropDownProvider(), &zk::ActionClassDropDownProvider);
    for (const char* method : {"ShowEvent", "HideEvent", "AfterHideEvent"}) {
        const zk::FunctionDefPtr function = type->FindFunction(method, nullptr);
        ASSERT_TRUE(function) << method;
        EXPECT_EQ(function->GetFunctionType(), zk::GetSignatureOf<void (*)()>()) << method;
    }
    // The two flags are bits of the widget's flag word.
    std::shared_ptr<zk::CRttiClass> made;
    type->CreateInstance(made, zk::MORL_GUID(), "Fresh");
    auto fresh = zk::rtti_pointer_cast<zk::CMorphingObject>(made);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetBoolFields() & 0x600u, 0x200u) << "simple fading set, not collected";
    fresh->FindProperty("Collected", "")->SetBool(true);
    EXPECT_TRUE(fresh->IsCollected());
    EXPECT_NE(fresh->GetBoolFields() & 0x400u, 0u);
    for (float time : {fresh->m_FadingTime, fresh->m_MinHiddenTime, fresh->m_MaxHiddenTime, fresh->m_MinShowedTime,
                       fresh->m_MaxShowedTime})
        EXPECT_FLOAT_EQ(time, 1.0f);
    EXPECT_EQ(fresh->m_GroupID, 0);
    EXPECT_TRUE(fresh->m_ShowScenario.IsEmpty() && fresh->m_CollectScenario.IsEmpty() &&
                fresh->m_ThisMOAchievement.IsEmpty());
}

struct MotStartCase {
    const char* what;
    SMorphingTimes times;
    float share;  // of shown starts
};

TEST(MorphingObjectStart, TheFirstPhaseIsDrawnFromTheWeightsWithARemainingTimeUpToItsMaximum) {
    const MotStartCase cases[] = {
        {"every time 1 s: H = S = 1.5", {}, 0.5f},
        {"hidden 1..3 s, shown 0.5..1 s: H = 2.5, S = 1", {1.0f, 3.0f, 0.5f, 1.0f, 1.0f}, 1.0f / 3.5f},
        {"no hidden time: H = 0", {0.0f, 0.0f, 1.0f, 2.0f, 1.0f}, 1.0f},
        {"no time at all: 0 / 0 never exceeded", {0.0f, 0.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
    };
    constexpr int kSeeds = 300;
    for (const MotStartCase& c : cases) {
        SCOPED_TRACE(c.what);
        MorphingWorld world;
        MotWriteOne(world, c.times);
        std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
        ASSERT_TRUE(map);
        auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
        ASSERT_TRUE(shell);
        const float hiddenWeight = c.times.minHidden + 0.5f * c.times.maxHidden;
        const float shownWeight = c.times.minShowed + 0.5f * c.times.maxShowed;
        int shownStarts = 0;
        for (uint32_t k = 0; k < kSeeds; ++k) {
            map->LeaveLocation();
            zk::SRand(MotSeed(k));
            map->EnterLocation();
            const float u = SeededFraction(MotSeed(k), 0);
            const float u2 = SeededFraction(MotSeed(k), 1);
            const bool shown = u > hiddenWeight / (shownWeight + hiddenWeight);
            ASSERT_EQ(!shell->IsNoInput(), shown) << "seed " << MotSeed(k);
            EXPECT_FLOAT_EQ(shell->GetColor().a, shown ? 1.0f : 0.0f);
            std::shared_ptr<zk::CTimer> timer = TimerOf(*shell, shown ? "HideTimer" : "ShowTimer");
            ASSERT_TRUE(timer) << "seed " << MotSeed(k);
            EXPECT_FALSE(TimerOf(*shell, shown ? "ShowTimer" : "HideTimer"));
            EXPECT_FALSE(TimerOf(*shell, "AfterHideTimer"));
            const float expected = u2 * (shown ? c.times.maxShowed : c.times.maxHidden);
            EXPECT_FLOAT_EQ(timer->GetInterval(), std::max(expected, 0.001f)) << "seed " << MotSeed(k);
            shownStarts += shown ? 1 : 0;
        }
        const float share = static_cast<float>(shownStarts) / kSeeds;
        EXPECT_NEAR(share, c.share, 0.07f);
        if (c.times.maxHidden > 0.0f || c.times.maxShowed > 0.0f) EXPECT_NEAR(share, MotShownShare(c.times), 0.07f);
    }
}

TEST(MorphingObjectStart, WithoutHiddenTimeOnlyAZeroDrawStartsHiddenAndItsZeroDelayBecomesAMillisecond) {
    // The first value 0 after seeding: u = 0, which does not exceed H / (S + H) = 0.
    uint32_t seed = 1;
    while (zk::Random(seed).Next() != 0) ++seed;
    MorphingWorld world;
    MotWriteOne(world, {0.0f, 0.0f, 1.0f, 1.0f, 1.0f});
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
    ASSERT_TRUE(map);
    auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
    ASSERT_TRUE(shell);
    zk::SRand(seed);
    map->EnterLocation();
    EXPECT_TRUE(shell->IsNoInput());
    EXPECT_FLOAT_EQ(shell->GetColor().a, 0.0f);
    std::shared_ptr<zk::CTimer> show = TimerOf(*shell, "ShowTimer");
    ASSERT_TRUE(show);
    EXPECT_FLOAT_EQ(show->GetInterval(), 0.001f) << "u2 x 0 s, raised by the timer";
    // The next frame shows it.
    world.Frame(kMotMeadow);
    EXPECT_FALSE(shell->IsNoInput());
    EXPECT_TRUE(TimerOf(*shell, "HideTimer"));
}

struct MotArmed {
    std::string timer;
    float interval;
    float at;  // clock time when it was set
};

TEST(MorphingObjectCycle, WithTheDefaultTimesTheTimersRunTwoOneAndOneSecondsOnTheFrameClock) {
    MorphingWorld world;
    MotWriteOne(world, {});
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
    ASSERT_TRUE(map);
    auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
    ASSERT_TRUE(shell);
    const uint32_t seed = MotFindSeed([](float u) { return u <= 0.5f && u > 0.2f; });
    zk::SRand(seed);
    map->EnterLocation();
    ASSERT_TRUE(shell->IsNoInput()) << "a hidden start";

    std::vector<MotArmed> armed;
    std::map<std::string, zk::CTimer*> seen;
    float clock = 0.0f;
    const auto look = [&] {
        for (const char* name : {"ShowTimer", "HideTimer", "AfterHideTimer"}) {
            std::shared_ptr<zk::CTimer> timer = TimerOf(*shell, name);
            if (timer && timer.get() != seen[name]) armed.push_back({name, timer->GetInterval(), clock});
            seen[name] = timer.get();
        }
    };
    look();
    size_t checked = 1;
    while (armed.size() < 7 && clock < 30.0f) {
        world.Frame(kMotMeadow);
        clock += MorphingWorld::kFrame;
        look();
        if (armed.size() == checked) continue;
        checked = armed.size();
        // The state each step leaves the object in.
        const std::string& step = armed.back().timer;
        SCOPED_TRACE(step);
        if (step == "HideTimer") {
            EXPECT_FALSE(shell->IsNoInput()) << "shown from the show step on";
            EXPECT_TRUE(shell->IsEnabled()) << "the fade does not switch it off";
            ASSERT_TRUE(shell->GetFader());
            EXPECT_TRUE(shell->GetFader()->IsFadeIn());
        } else if (step == "AfterHideTimer") {
            EXPECT_FALSE(shell->IsNoInput()) << "collectable on its way out";
            EXPECT_TRUE(shell->IsEnabled());
            ASSERT_TRUE(shell->GetFader());
            EXPECT_FALSE(shell->GetFader()->IsFadeIn());
            EXPECT_NEAR(shell->GetColor().a, 1.0f, 0.06f) << "the fade-in had ended";
        } else {
            EXPECT_TRUE(shell->IsNoInput());
            EXPECT_NEAR(shell->GetColor().a, 0.0f, 0.06f) << "the fade-out had ended";
        }
    }
    const float first = std::max(SeededFraction(seed, 1) * 1.0f, 0.001f);
    const std::vector<std::pair<std::string, float>> expected = {
        {"ShowTimer", first}, {"HideTimer", 2.0f},      {"AfterHideTimer", 1.0f}, {"ShowTimer", 1.0f},
        {"HideTimer", 2.0f},  {"AfterHideTimer", 1.0f}, {"ShowTimer", 1.0f},
    };
    ASSERT_EQ(armed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(armed[i].timer, expected[i].first);
        EXPECT_FLOAT_EQ(armed[i].interval, expected[i].second);
        // Each step comes when the timer before it has run out.
        if (i > 0) EXPECT_NEAR(armed[i].at - armed[i - 1].at, expected[i - 1].second, 1.5f * MorphingWorld::kFrame);
    }
}

TEST(MorphingObjectCycle, LeavingStopsTheCycleAndHidesTheObjectWhileACollectedOneStaysAsItIs) {
    MorphingWorld world;
    world.Write(kMotMeadow, [](FileBuilder& map) {
        zk::HierarchyObjectPtr board = AddBoard(map);
        AddMorphing(map, "Shell", board, 7, {100, 100}, {0.0f, 0.0f, kMotLong, kMotLong, 1.0f});
        AddMorphing(map, "Pearl", board, 7, {300, 100}, {0.0f, 0.0f, kMotLong, kMotLong, 1.0f});
    });
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
    ASSERT_TRUE(map);
    auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
    auto pearl = world.Find<zk::CMorphingObject>(kMotMeadow, "Pearl");
    ASSERT_TRUE(shell && pearl);
    zk::SRand(MotFindSeed([](float u) { return u > 0.0f; }));
    map->EnterLocation();
    world.Frames(kMotMeadow, 2);
    ASSERT_FALSE(shell->IsNoInput());
    ASSERT_TRUE(TimerOf(*shell, "HideTimer"));

    world.Click(kMotMeadow, {350, 150}, 0);
    ASSERT_TRUE(pearl->IsCollected());
    world.Frames(kMotMeadow, 20);
    const float pearlAlpha = pearl->GetColor().a;
    const bool pearlVisible = pearl->IsVisibleLocal();
    EXPECT_FLOAT_EQ(pearlAlpha, 0.0f) << "faded out";

    map->LeaveLocation();
    EXPECT_FALSE(TimerOf(*shell, "HideTimer"));
    EXPECT_FALSE(TimerOf(*shell, "ShowTimer"));
    EXPECT_TRUE(shell->IsNoInput());
    EXPECT_FLOAT_EQ(shell->GetColor().a, 0.0f);
    EXPECT_FALSE(shell->GetFader());

    // Back again: the uncollected one runs its cycle, the collected one is
    // left in its collected look.
    map->EnterLocation();
    EXPECT_TRUE(TimerOf(*shell, "HideTimer") || TimerOf(*shell, "ShowTimer"));
    for (const char* timer : {"ShowTimer", "HideTimer", "AfterHideTimer"}) EXPECT_FALSE(TimerOf(*pearl, timer));
    EXPECT_TRUE(pearl->IsNoInput());
    EXPECT_FLOAT_EQ(pearl->GetColor().a, pearlAlpha);
    EXPECT_EQ(pearl->IsVisibleLocal(), pearlVisible);
    EXPECT_TRUE(pearl->IsCollected());
}

TEST(MorphingObjectCycle, AShownStartAfterAFinishedFadeOutBringsTheHiddenWidgetBack) {
    MorphingWorld world;
    // H = 1.5, S = 0.15: shown starts need u above 1.5 / 1.65.
    MotWriteOne(world, {1.0f, 1.0f, 0.1f, 0.1f, 0.2f});
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
    ASSERT_TRUE(map);
    auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
    ASSERT_TRUE(shell);
    const uint32_t shownSeed = MotFindSeed([](float u) { return u > 1.5f / 1.65f; });
    zk::SRand(shownSeed);
    map->EnterLocation();
    ASSERT_FALSE(shell->IsNoInput());
    // Through the hide transition: the finished fade-out hides the widget.
    for (int i = 0; i < 20 && (shell->IsVisibleLocal() || !TimerOf(*shell, "ShowTimer")); ++i) world.Frame(kMotMeadow);
    ASSERT_FALSE(shell->IsVisibleLocal());
    ASSERT_TRUE(TimerOf(*shell, "ShowTimer")) << "in the hidden phase";

    map->LeaveLocation();
    zk::SRand(shownSeed);
    map->EnterLocation();
    EXPECT_TRUE(shell->IsVisibleLocal());
    EXPECT_FLOAT_EQ(shell->GetColor().a, 1.0f);
    world.Click(kMotMeadow, {150, 150}, 0);
    EXPECT_TRUE(shell->IsCollected());
}

struct MotClickCase {
    const char* object;
    int button;  // -1: a touch tap
    bool collects;
};

TEST(MorphingObjectInput, LeftClicksAndTouchesCollectWhileRightAndMiddleClicksAndHiddenObjectsDoNot) {
    const MotClickCase cases[] = {
        {"Left", 0, true},
        {"Touch", -1, true},
        {"Right", 1, false},
        {"Middle", 2, false},
    };
    MorphingWorld world;
    world.Write(kMotMeadow, [&](FileBuilder& map) {
        zk::HierarchyObjectPtr board = AddBoard(map);
        float x = 100.0f;
        for (const MotClickCase& c : cases) {
            auto object = AddMorphing(map, c.object, board, 8, {x, 100}, {0.0f, 0.0f, kMotLong, kMotLong, 1.0f});
            AddHeard(map, object->GetObjectSelf(), "OnCollect", std::string(c.object) + " collected");
            x += 200.0f;
        }
        // Never shown: no shown time against a long hidden one.
        AddMorphing(map, "Hidden", board, 8, {100, 400}, {kMotLong, kMotLong, 0.0f, 0.0f, 1.0f});
        map.Add<zk::CMorphingObjectsManager>("Keeper")->m_GroupID = 8;
    });
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
    ASSERT_TRUE(map);
    auto keeper = world.Find<zk::CMorphingObjectsManager>(kMotMeadow, "Keeper");
    ASSERT_TRUE(keeper);
    zk::SRand(MotFindSeed([](float u) { return u > 0.0f; }));
    map->EnterLocation();
    world.Frame(kMotMeadow);
    world.Heard();

    float x = 150.0f;
    int collected = 0;
    for (const MotClickCase& c : cases) {
        SCOPED_TRACE(c.object);
        auto object = world.Find<zk::CMorphingObject>(kMotMeadow, c.object);
        ASSERT_TRUE(object);
        ASSERT_FALSE(object->IsNoInput()) << "shown";
        if (c.button < 0)
            world.Tap(kMotMeadow, {x, 150});
        else
            world.Click(kMotMeadow, {x, 150}, c.button);
        EXPECT_EQ(object->IsCollected(), c.collects);
        collected += c.collects ? 1 : 0;
        EXPECT_EQ(keeper->m_CollectedMOCount, collected);
        EXPECT_EQ(world.Heard(), c.collects ? std::vector<std::string>{std::string(c.object) + " collected"}
                                            : std::vector<std::string>{});
        if (!c.collects) {
            // It took the click and stays collectable by the left button.
            world.Click(kMotMeadow, {x, 150}, 0);
            EXPECT_TRUE(object->IsCollected());
            ++collected;
            world.Heard();
        }
        x += 200.0f;
    }
    auto hidden = world.Find<zk::CMorphingObject>(kMotMeadow, "Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->IsNoInput());
    world.Click(kMotMeadow, {150, 450}, 0);
    EXPECT_FALSE(hidden->IsCollected()) << "input is off while hidden";
    EXPECT_EQ(keeper->m_CollectedMOCount, 4);
}

TEST(MorphingObjectInput, ThePadsPickCollectsOnceAndOtherActionsAreRefused) {
    constexpr int32_t kMotPadButton = 1;
    // A project is opened: its sales model is named.
    MorphingWorld world({}, R"({"SALES_MODEL": "Full"})");
    // The shell's own achievement is kept by a project's achievements.
    std::string ownIdentity;
    projecttest::AchievementsProject achievements(
        world.project, [&ownIdentity](projecttest::AchievementsLayout& layout) {
            auto own = layout.map.Add<zk::CEventAchievement>("ShellAchievement", layout.container->GetObjectSelf());
            own->m_Count = 5;
            ownIdentity = zk::MORL_GUID::ToString(*own->GetGuid());
        });
    ASSERT_TRUE(achievements.Ready());
    achievements.Play("Content_SE");
    world.Write(kMotMeadow, [&ownIdentity](FileBuilder& map) {
        zk::HierarchyObjectPtr board = AddBoard(map);
        auto shell = AddMorphing(map, "Shell", board, 9, {100, 100}, {0.0f, 0.0f, kMotLong, kMotLong, 1.0f});
        AddHeard(map, shell->GetObjectSelf(), "OnCollect", "shell collected");
        shell->m_ThisMOAchievement.FromString(ownIdentity);
        map.Add<zk::CMorphingObjectsManager>("Keeper")->m_GroupID = 9;
        map.Add<zk::CProject_GamepadInput>("Gamepad");
        auto controller = map.Add<zk::CGamepadInput>("PadInput");
        controller->SetAllowAnyGamepad(true);
        auto pick = map.Add<zk::CWidgetGamepadInputAction>("Gamepad Actions_Pick", controller->GetObjectSelf());
        pick->SetInput(kMotPadButton, 0, 0);
        pick->SetAction(zk::CMorphingObject::kPickGamepadAction);
        pick->SetActionWidget(shell->GetSelf());
    });
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
    ASSERT_TRUE(map);
    auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
    auto keeper = world.Find<zk::CMorphingObjectsManager>(kMotMeadow, "Keeper");
    auto own = achievements.Get<zk::CEventAchievement>("ShellAchievement");
    auto controller = world.Find<zk::CGamepadInput>(kMotMeadow, "PadInput");
    ASSERT_TRUE(shell && keeper && own && controller);
    zk::SRand(MotFindSeed([](float u) { return u > 0.0f; }));
    map->EnterLocation();
    world.Frame(kMotMeadow);
    world.Heard();

    std::vector<int32_t> offered;
    shell->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, std::vector<int32_t>{11});
    EXPECT_FALSE(shell->OnGamepadAction(12)) << "Examine is not the object's";
    EXPECT_FALSE(shell->IsCollected());

    controller->ActivateGamepadInput();
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        world.Low().GamepadButtonDown(0, kMotPadButton);
        world.Frame(kMotMeadow);
        world.Low().GamepadButtonUp(0, kMotPadButton);
        world.Frame(kMotMeadow);
        achievements.Deliver();
        EXPECT_TRUE(shell->IsCollected());
        EXPECT_EQ(keeper->m_CollectedMOCount, 1) << "counted once";
        EXPECT_EQ(own->m_RepetitionCount, 1);
        EXPECT_EQ(world.Heard(), press == 0 ? std::vector<std::string>{"shell collected"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(shell->OnGamepadAction(zk::CMorphingObject::kPickGamepadAction)) << "handled, though nothing is left";
    EXPECT_EQ(keeper->m_CollectedMOCount, 1);
}

// A scenario of one second on the object's width, which it keeps at 100.
std::shared_ptr<zk::CScenario> MotScenario(FileBuilder& map, const std::string& name,
                                           const std::shared_ptr<zk::CMorphingObject>& target) {
    auto scenario = map.Add<zk::CScenario>(name, target->GetObjectSelf());
    auto track = map.Add<zk::CTrack>("Width", scenario->GetObjectSelf());
    track->SetObject(*target->GetGuid());
    track->SetProperty("Width", "");
    for (float at : {0.0f, 1.0f}) {
        auto key = map.Add<zk::CKeyFloat>(at == 0.0f ? "K0" : "K1", track->GetObjectSelf());
        key->SetValue(100.0f);
        key->SetTimeOffset(at);
    }
    return scenario;
}

struct MotHideCase {
    const char* what;
    bool showScenario;     // "Use simple fading" cleared, a show scenario
    bool collectScenario;  // a collect scenario
};

TEST(MorphingObjectCollect, DuringTheHideTransitionTheObjectSnapsShownThenPlaysItsCollectLook) {
    const MotHideCase cases[] = {
        {"simple fading, no collect scenario", false, false},
        {"simple fading, collect scenario", false, true},
        {"show scenario, no collect scenario", true, false},
        {"show scenario, collect scenario", true, true},
    };
    for (const MotHideCase& c : cases) {
        SCOPED_TRACE(c.what);
        MorphingWorld world;
        world.Write(kMotMeadow, [&](FileBuilder& map) {
            auto shell = AddMorphing(map, "Shell", AddBoard(map), 10, {100, 100}, {0.0f, 0.0f, 0.1f, 0.1f, 1.0f});
            if (c.showScenario) {
                shell->m_ShowScenario = MotScenario(map, "ShowLook", shell)->GetSelf();
                shell->SetBoolFields(shell->GetBoolFields() & ~zk::CMorphingObject::kUseSimpleFadingBit);
            }
            if (c.collectScenario) shell->m_CollectScenario = MotScenario(map, "CollectLook", shell)->GetSelf();
        });
        std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow);
        ASSERT_TRUE(map);
        auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
        ASSERT_TRUE(shell);
        EXPECT_EQ(shell->UsesSimpleFading(), !c.showScenario);
        zk::SRand(MotFindSeed([](float u) { return u > 0.0f; }));
        map->EnterLocation();
        // Shown for at most 0.1 s; then the hide transition of one second.
        for (int i = 0; i < 10 && !TimerOf(*shell, "AfterHideTimer"); ++i) world.Frame(kMotMeadow);
        ASSERT_TRUE(TimerOf(*shell, "AfterHideTimer"));
        world.Frames(kMotMeadow, 4);
        auto show = world.Find<zk::CScenario>(kMotMeadow, "ShowLook");
        if (c.showScenario) {
            ASSERT_TRUE(show);
            ASSERT_TRUE(show->IsPlaying());
            EXPECT_FALSE(show->IsForward()) << "played backward to hide";
            EXPECT_LT(show->GetCurrentTime(), 1.0f);
        } else {
            ASSERT_TRUE(shell->IsFading());
            EXPECT_LT(shell->GetColor().a, 1.0f);
        }

        // The click arrives while it is on its way out.
        world.Low().MouseMove({150, 150}, 0);
        world.Low().MouseDown({150, 150}, 0, 0);
        world.Low().MouseUp({150, 150}, 0, 0);
        world.project.input->ProcessQueuedEvents(map);
        ASSERT_TRUE(shell->IsCollected());
        EXPECT_TRUE(shell->IsNoInput());
        EXPECT_FALSE(TimerOf(*shell, "AfterHideTimer"));
        if (c.showScenario) {
            EXPECT_FALSE(show->IsPlaying()) << "stopped at its end";
            EXPECT_TRUE(show->IsForward());
            EXPECT_FLOAT_EQ(show->GetCurrentTime(), show->GetDuration());
        }
        auto collect = world.Find<zk::CScenario>(kMotMeadow, "CollectLook");
        if (c.collectScenario) {
            ASSERT_TRUE(collect);
            EXPECT_TRUE(collect->IsPlaying());
            EXPECT_FALSE(shell->IsFading()) << "the scenario is the collect look";
            if (!c.showScenario) EXPECT_FLOAT_EQ(shell->GetColor().a, 1.0f) << "snapped shown";
        } else {
            // Snapped to alpha 1 and faded out over 0.5 s: 2 per second.
            ASSERT_TRUE(shell->IsFading());
            ASSERT_TRUE(shell->GetFader());
            EXPECT_FALSE(shell->GetFader()->IsFadeIn());
            EXPECT_FLOAT_EQ(shell->GetFader()->GetSpeed(), -2.0f);
            EXPECT_FLOAT_EQ(shell->GetColor().a, 1.0f);
        }
    }
}

TEST(MorphingObjectLoad, AnEditorsHierarchyCountsItsObjectsButNeitherListsNorCyclesThem) {
    MorphingWorld world;
    MotWriteOne(world, {}, 11);
    ASSERT_EQ(zk::GetGroupObjectCount(11), 0);
    std::shared_ptr<zk::CHierarchy> map = world.Load(kMotMeadow, true);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->IsEditorMode());
    auto shell = world.Find<zk::CMorphingObject>(kMotMeadow, "Shell");
    ASSERT_TRUE(shell);
    EXPECT_EQ(zk::GetGroupObjectCount(11), 1);
    EXPECT_TRUE(zk::GetMorphingGroups().GroupMembers[11].empty());
    map->EnterLocation();
    for (const char* timer : {"ShowTimer", "HideTimer", "AfterHideTimer"}) EXPECT_FALSE(TimerOf(*shell, timer));
    world.Unload(kMotMeadow);
    EXPECT_EQ(zk::GetGroupObjectCount(11), 0);
}

TEST(MorphingObjectLoad, UnloadingRemovesOnlyTheMapsOwnMembersAndKeepsTheOthersInLoadOrder) {
    MorphingWorld world;
    world.Write("first.morlmap", [](FileBuilder& map) {
        zk::HierarchyObjectPtr board = AddBoard(map);
        AddMorphing(map, "A", board, 12, {0, 0});
        AddMorphing(map, "B", board, 12, {200, 0});
    });
    world.Write("second.morlmap", [](FileBuilder& map) { AddMorphing(map, "C", AddBoard(map), 12, {0, 0}); });
    world.Write("third.morlmap", [](FileBuilder& map) { AddMorphing(map, "D", AddBoard(map), 12, {0, 0}); });
    for (const char* file : {"first.morlmap", "second.morlmap", "third.morlmap"}) ASSERT_TRUE(world.Load(file));
    const auto members = [] {
        std::vector<std::string> names;
        for (const auto& entry : zk::GetMorphingGroups().GroupMembers[12])
            names.push_back(entry.lock() ? entry.lock()->GetName() : "(gone)");
        return names;
    };
    EXPECT_EQ(members(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(zk::GetGroupObjectCount(12), 4);
    world.Unload("second.morlmap");
    EXPECT_EQ(members(), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(zk::GetGroupObjectCount(12), 3);
    world.Unload("first.morlmap");
    EXPECT_EQ(members(), (std::vector<std::string>{"D"}));
    ASSERT_TRUE(world.Load("second.morlmap"));
    EXPECT_EQ(members(), (std::vector<std::string>{"D", "C"}));
    EXPECT_EQ(zk::GetGroupObjectCount(12), 2);
}

}  // namespace
}  // namespace morphingtest
