// Item flights in a played map: the Catmull-Rom point, the flight's name and
// root, the legs' bow and duration through real frames, pauses, fast-
// forward, the calls on the flown object by name, the trail particle that
// outlives its flight, the dock particle, the icon scale, and the faults
// that must not make a flight endless (zero length, zero speed, a vanished
// item).

#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace flighttest65 {

// A flown picture that hears the flight's calls by name, as an item does,
// and the flight's "OnFinished" through its "Finished".
class CFlightProbe65 : public zk::CPanel {
    ZK_RTTI_CLASS(CFlightProbe65)
public:
    CFlightProbe65() noexcept = default;
    void Started() { journal.push_back("OnFlightStart"); }
    void Ended() { journal.push_back("OnFlightEnd"); }
    void Finished() { journal.push_back("OnFinished"); }
    static std::vector<std::string> journal;
};

std::vector<std::string> CFlightProbe65::journal;

ZK_RTTI_IMPLEMENT(CFlightProbe65, zk::CPanel, 0)

bool CFlightProbe65::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "OnFlightStart", &CFlightProbe65::Started);
    zk::DeclareFunction(type, "OnFlightEnd", &CFlightProbe65::Ended);
    zk::DeclareFunction(type, "Finished", &CFlightProbe65::Finished);
    return true;
}

namespace {

using namespace projecttest;
using zk::vec2;

constexpr float kFlightTol65 = 1e-3f;

// Level1Scene: the bar with its flight roots, pause point, trail and dock
// effects; a slot at (900, 700) of 80 x 80 holding Key (200 x 100); the
// non-collectable Statue; the shelf Key is taken from; the probe.
void LayOutFlights65(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    std::ofstream(layout.folder + "/trail65.zarneleffect", std::ios::binary)
        << fxtest::SteadyEffectFile("spark.png", 5.0f, 0.5f);

    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = map.Add<zk::CInventory>("Inventory", scene);
    auto flightRoot = map.Add<zk::CWidget>("FlightRoot", scene);
    map.Add<zk::CWidget>("____ITEM__FLIGHT__0__", flightRoot);
    map.Add<zk::CWidget>("____ITEM__FLIGHT__1__", flightRoot);
    auto staticRoot = map.Add<zk::CWidget>("StaticRoot", scene);
    auto pause = map.Add<zk::CWidget>("PausePoint", scene);
    pause->SetPosition(vec2{400.0f, 300.0f});
    auto trail = map.Add<zk::CParticleEffect2D>("Trail", scene);
    trail->SetEffectFile("trail65.zarneleffect");
    auto dock = map.Add<zk::CParticleEffect2D>("DockFx", scene);
    dock->SetEffectFile("trail65.zarneleffect");
    auto slot = map.Add<zk::CInventorySlot>("Slot", scene);
    slot->SetPosition(vec2{900.0f, 700.0f});
    slot->SetWidth(80.0f);
    slot->SetHeight(80.0f);
    auto key = map.Add<zk::CItem>("Key", scene);
    key->SetWidth(200.0f);
    key->SetHeight(100.0f);
    map.Add<zk::CItem>("Statue", scene);
    auto shelf = map.Add<zk::CPanel>("Shelf", scene);
    shelf->SetPosition(vec2{100.0f, 500.0f});
    shelf->SetRotation(0.25f);
    map.Add<CFlightProbe65>("Probe", scene);
    auto outer = map.Add<zk::CWidget>("Outer", scene);
    outer->SetScale(vec2{2.0f, 3.0f});
    auto inner = map.Add<zk::CWidget>("Inner", outer);
    inner->SetScale(vec2{0.5f, 2.0f});
    map.Add<zk::CWidget>("Nested", inner);
    map.Save(layout.folder, "level1.morlmap");
}

float Distance65(const vec2& a, const vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The sampled arc of a leg as the flight measures it: from its start
// through the tenth-points 0.1 .. 0.9.
float SampledArc65(const zk::CItemFlight& flight) {
    const vec2* p = flight.GetCurvePoints();
    float arc = 0.0f;
    vec2 previous = p[1];
    for (int i = 1; i <= 9; ++i) {
        vec2 sample;
        zk::CatmullRomPoint(sample, p[0], p[1], p[2], p[3], static_cast<float>(i) * 0.1f);
        arc += Distance65(sample, previous);
        previous = sample;
    }
    return arc;
}

class Flights65 : public ::testing::Test {
protected:
    void SetUp() override {
        CFlightProbe65::journal.clear();
        // The effects the particles read, made before the map loads them.
        ASSERT_TRUE(zk::CMorl::Instance()->GetEffectManager());
        ASSERT_TRUE(game.Enter("Level1"));
        inventory = game.In<zk::CInventory>("Inventory");
        key = game.In<zk::CItem>("Key");
        probe = game.In<CFlightProbe65>("Probe");
        ASSERT_TRUE(inventory && key && probe);
        ASSERT_EQ(zk::CInventory::GetInstance(), inventory);
        // The bar's and the items' settings as the game's data gives them.
        inventory->m_ItemFlightRoot = Widget("FlightRoot");
        inventory->m_StaticItemFlightRoot = Widget("StaticRoot");
        inventory->m_PausePosition = Widget("PausePoint");
        inventory->m_Particle = game.In<zk::CParticleEffect2D>("Trail");
        inventory->m_FlightEndParticle = game.In<zk::CParticleEffect2D>("DockFx");
        inventory->m_AverageSpeed = 300.0f;
        inventory->m_PauseTime = 0.5f;
        inventory->m_MinFlightTime = 0.0f;
        key->m_IconImage = "key_icon65.png";
        key->m_OwnerSlot = game.In<zk::CInventorySlot>("Slot");
        key->m_ObjectState = static_cast<int32_t>(zk::EItemObjectState::InInventory);
        game.In<zk::CItem>("Statue")->m_Collectable = false;
        const std::pair<int, int> size = zk::GetProjectScreenSize();
        screen = vec2{static_cast<float>(size.first), static_cast<float>(size.second)};
    }
    // A flight of the probe's picture from start to the given waypoints.
    std::shared_ptr<zk::CItemFlight> ProbeFlight(const vec2& start, float speed = 300.0f) {
        std::shared_ptr<zk::CItemFlight> flight = inventory->CreateItemFlight(nullptr);
        if (!flight) return flight;
        flight->SetPanelItem(probe);
        flight->SetStartPosition(start);
        flight->SetAverageSpeed(speed);
        flight->ConnectTriggerTo("OnFinished", probe, "Finished");
        return flight;
    }
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) { return game.In<zk::CWidget>(name); }
    // The flight's scene units per screen unit (1 on a scene that shows
    // the screen as it is).
    float SceneFactor() {
        auto scene = game.In<zk::CBaseScene2D>("Level1Scene");
        return scene ? scene->ScreenToSceneVector(vec2{1.0f, 0.0f}).x : 1.0f;
    }

    MapGame game{LayOutFlights65};
    std::shared_ptr<zk::CInventory> inventory;
    std::shared_ptr<zk::CItem> key;
    std::shared_ptr<CFlightProbe65> probe;
    vec2 screen;
};

TEST(FlightCurve65, CatmullRomPointsAtTheEndsAndMiddle) {
    struct Case {
        vec2 p0, p1, p2, p3;
        float t;
        vec2 expected;
    };
    const Case cases[] = {
        {{-5.0f, 3.0f}, {1.0f, 2.0f}, {7.0f, -4.0f}, {9.0f, 9.0f}, 0.0f, {1.0f, 2.0f}},
        {{-5.0f, 3.0f}, {1.0f, 2.0f}, {7.0f, -4.0f}, {9.0f, 9.0f}, 1.0f, {7.0f, -4.0f}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}, 0.5f, {1.5f, 0.0f}},
        {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}, 0.5f, {1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        vec2 out{99.0f, 99.0f};
        const vec2& returned = zk::CatmullRomPoint(out, c.p0, c.p1, c.p2, c.p3, c.t);
        EXPECT_EQ(&returned, &out);
        EXPECT_NEAR(out.x, c.expected.x, 1e-6f) << c.t;
        EXPECT_NEAR(out.y, c.expected.y, 1e-6f) << c.t;
    }
}

TEST(FlightCurve65, ASpeedThatIsNotPositiveIsWarned) {
    LogCapture log;
    EXPECT_TRUE(zk::CheckItemFlightSpeed("Inventory", 300.0f));
    EXPECT_FALSE(zk::CheckItemFlightSpeed("Inventory", 0.0f));
    EXPECT_FALSE(zk::CheckItemFlightSpeed("Bar", -5.0f));
    EXPECT_EQ(log.Messages('w'),
              (std::vector<std::string>{"Inventory: \"Averange Speed\" is 0; item flights end at once",
                                        "Bar: \"Averange Speed\" is -5; item flights end at once"}));
}

TEST_F(Flights65, TheBarsValidationWarnsOfASpeedThatIsNotPositive) {
    LogCapture log;
    inventory->m_AverageSpeed = 0.0f;
    EXPECT_FALSE(inventory->Validate(inventory->GetObjectSelf()));
    const std::string warning = inventory->GetPath() + ": \"Averange Speed\" is 0; item flights end at once";
    const std::vector<std::string> warnings = log.Messages('w');
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), warning), warnings.end()) << warning;
}

TEST_F(Flights65, FlightsTakeTheFirstFreeNameUnderTheirRoot) {
    auto flightRoot = Widget("FlightRoot");
    auto staticRoot = Widget("StaticRoot");
    std::shared_ptr<zk::CItemFlight> flight = inventory->CreateItemFlight(key);
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->GetName(), "____ITEM__FLIGHT__2__") << "0 and 1 are taken";
    EXPECT_EQ(flight->GetParent(), flightRoot->GetObjectSelf());
    EXPECT_EQ(inventory->CreateItemFlight(nullptr)->GetName(), "____ITEM__FLIGHT__3__") << "no item: the flight root";
    std::shared_ptr<zk::CItemFlight> still = inventory->CreateItemFlight(game.In<zk::CItem>("Statue"));
    ASSERT_TRUE(still);
    EXPECT_EQ(still->GetParent(), staticRoot->GetObjectSelf()) << "a non-collectable item";
    EXPECT_EQ(still->GetName(), "____ITEM__FLIGHT__0__");

    // A root with every name up to 99 taken: the last name is used again.
    for (int i = 1; i <= zk::kItemFlightNameLimit; ++i)
        ASSERT_TRUE(inventory->CreateItemFlight(game.In<zk::CItem>("Statue")));
    std::shared_ptr<zk::CItemFlight> crowded = inventory->CreateItemFlight(game.In<zk::CItem>("Statue"));
    ASSERT_TRUE(crowded);
    // The hierarchy keeps names unique by a suffix of its own.
    EXPECT_EQ(crowded->GetName().rfind("____ITEM__FLIGHT__99__", 0), 0u) << crowded->GetName();

    ASSERT_FALSE(zk::GetActiveHUD()) << "the map has no HUD";
    inventory->m_ItemFlightRoot = nullptr;
    std::shared_ptr<zk::CItemFlight> fallback = inventory->CreateItemFlight(key);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->GetParent(), inventory->GetObjectSelf()) << "no root and no HUD: the bar itself";
}

TEST_F(Flights65, AHorizontalLegBowsItsControlPointsUpAndKeepsItsBow) {
    auto flight = ProbeFlight(vec2{100.0f, 500.0f});
    ASSERT_TRUE(flight);
    flight->AddWaypoint(vec2{700.0f, 500.0f}, vec2{1.0f, 1.0f}, 0.0f);
    flight->StartFlight();
    ASSERT_TRUE(flight->IsFlying());
    EXPECT_FLOAT_EQ(flight->GetBow(), 1500.0f) << "2.5 leg lengths, never shrunk";
    const vec2* p = flight->GetCurvePoints();
    EXPECT_NEAR(p[0].x, -100.0f, kFlightTol65);
    EXPECT_NEAR(p[0].y, -1000.0f, kFlightTol65) << "the bow points up, to smaller y";
    EXPECT_NEAR(p[3].x, 900.0f, kFlightTol65);
    EXPECT_NEAR(p[3].y, -1000.0f, kFlightTol65);
    // The curve bends away from its outer points: the path itself swings
    // below the line, by an eighth of the bow in the middle, and stays on
    // screen.
    for (int i = 1; i <= 9; ++i) {
        const float t = static_cast<float>(i) * 0.1f;
        vec2 sample;
        zk::CatmullRomPoint(sample, p[0], p[1], p[2], p[3], t);
        EXPECT_NEAR(sample.y, 500.0f + 1500.0f * (t - t * t) * 0.5f, 1e-2f) << i;
        EXPECT_LE(sample.y, screen.y) << i;
    }
}

TEST_F(Flights65, BowsShrinkWhileTheLegLeavesTheScreen) {
    struct Case {
        const char* what;
        vec2 start, target;
        bool fits;  // the final curve stays inside the screen
    };
    const Case cases[] = {
        {"a downward leg at the left edge swings out left", {100.0f, 100.0f}, {100.0f, 700.0f}, true},
        {"an upward leg at the right edge swings out right",
         {screen.x - 100.0f, 700.0f},
         {screen.x - 100.0f, 100.0f},
         true},
        {"a target beyond the right edge", {screen.x - 80.0f, 100.0f}, {screen.x + 220.0f, 100.0f}, false},
    };
    for (const Case& c : cases) {
        auto flight = ProbeFlight(c.start);
        ASSERT_TRUE(flight);
        flight->AddWaypoint(c.target, vec2{1.0f, 1.0f}, 0.0f);
        flight->StartFlight();
        const float full = 2.5f * Distance65(c.start, c.target);
        // The bow is the full one shrunk by 0.75 once per sample outside.
        const int shrinks = static_cast<int>(std::lround(std::log(flight->GetBow() / full) / std::log(0.75f)));
        EXPECT_GE(shrinks, 1) << c.what;
        EXPECT_NEAR(flight->GetBow(), full * std::pow(0.75f, static_cast<float>(shrinks)), 1e-2f) << c.what;
        const vec2* p = flight->GetCurvePoints();
        int outside = 0;
        for (int i = 1; i <= 9; ++i) {
            vec2 s;
            zk::CatmullRomPoint(s, p[0], p[1], p[2], p[3], static_cast<float>(i) * 0.1f);
            if (s.y > screen.y || s.x < 0.0f || s.x > screen.x) ++outside;
        }
        if (c.fits) {
            EXPECT_EQ(outside, 0) << c.what;
        } else {
            EXPECT_GT(outside, 0) << c.what;
            EXPECT_EQ(shrinks, 10 * outside) << c.what << ": ten passes, then it flies as computed";
        }
    }
}

TEST_F(Flights65, ATargetBelowTheScreenLowersTheBottom) {
    // Without the lower bottom the tenth-points under the screen would
    // shrink the bow; the sideways swing of 187.5 fits.
    auto flight = ProbeFlight(vec2{500.0f, 300.0f});
    ASSERT_TRUE(flight);
    flight->AddWaypoint(vec2{500.0f, screen.y + 132.0f}, vec2{1.0f, 1.0f}, 0.0f);
    flight->StartFlight();
    EXPECT_FLOAT_EQ(flight->GetBow(), 2.5f * (screen.y - 168.0f)) << "nothing shrinks";
    auto deeper = ProbeFlight(vec2{300.0f, screen.y + 132.0f});
    deeper->AddWaypoint(vec2{700.0f, screen.y + 132.0f}, vec2{1.0f, 1.0f}, 0.0f);
    deeper->StartFlight();
    const vec2* p = deeper->GetCurvePoints();
    vec2 middle;
    zk::CatmullRomPoint(middle, p[0], p[1], p[2], p[3], 0.5f);
    EXPECT_LT(deeper->GetBow(), 1000.0f) << "a swing below the target still shrinks";
    EXPECT_LE(middle.y, screen.y + 152.0f) << "down to 20 under the target";
    EXPECT_GT(deeper->GetBow(), 1000.0f * std::pow(0.75f, 89.0f)) << "the lower bottom lets a pass succeed";
}

TEST_F(Flights65, ALegLastsItsArcOverTheSpeedOrTheMinimumDuration) {
    // Legs without shrinking are similar: the arc grows with the length.
    auto probeLeg = ProbeFlight(vec2{100.0f, 500.0f});
    probeLeg->AddWaypoint(vec2{700.0f, 500.0f}, vec2{1.0f, 1.0f}, 0.0f);
    probeLeg->StartFlight();
    // An arc of 150 scene units: the flight measures in screen units.
    const float length = 600.0f * 150.0f / (SampledArc65(*probeLeg) * SceneFactor());
    struct Case {
        float minTime;
    };
    for (const Case& c : {Case{0.0f}, Case{1.0f}}) {
        CFlightProbe65::journal.clear();
        auto flight = ProbeFlight(vec2{100.0f, 500.0f}, 300.0f);
        flight->SetMinFlightTime(c.minTime);
        flight->AddWaypoint(vec2{100.0f + length, 500.0f}, vec2{1.0f, 1.0f}, 0.0f);
        flight->StartFlight();
        ASSERT_NEAR(SampledArc65(*flight) * SceneFactor(), 150.0f, 1e-2f);
        const float seconds = c.minTime > 0.0f ? 1.0f : 0.5f;
        EXPECT_NEAR(flight->GetRate(), 1.0f / seconds, 1e-4f) << c.minTime;
        const int frames = static_cast<int>(std::ceil(seconds / 0.05f - 1e-3f));
        std::weak_ptr<zk::CItemFlight> watch = flight;
        flight.reset();
        game.Frames(frames - 1, 0.05);
        ASSERT_FALSE(watch.expired()) << "still under way before " << seconds << " s";
        EXPECT_TRUE(watch.lock()->IsFlying());
        game.Frames(2, 0.05);
        EXPECT_TRUE(watch.expired()) << "arrived and removed after " << seconds << " s";
        EXPECT_EQ(CFlightProbe65::journal, (std::vector<std::string>{"OnFlightStart", "OnFlightEnd", "OnFinished"}));
    }
}

TEST_F(Flights65, APauseOfZeroPassesOnAndAPauseHoldsTheFlight) {
    for (float pauseTime : {0.0f, 0.5f}) {
        auto flight = ProbeFlight(vec2{100.0f, 500.0f});
        flight->SetMinFlightTime(0.25f);
        flight->AddWaypoint(vec2{400.0f, 300.0f}, vec2{2.0f, 2.0f}, pauseTime);
        flight->AddWaypoint(vec2{700.0f, 500.0f}, vec2{1.0f, 1.0f}, 0.0f);
        flight->StartFlight();
        // The first leg lasts its arc at 300 (well under a second).
        int frames = 0;
        while (flight->GetWaypoints().size() == 2 && !flight->IsPausing() && frames < 200) {
            game.Frames(1, 0.125);
            ++frames;
        }
        ASSERT_LT(frames, 200);
        if (pauseTime == 0.0f) {
            EXPECT_EQ(flight->GetWaypoints().size(), 1u) << "the next leg began in the arrival frame";
            EXPECT_TRUE(flight->IsFlying());
            EXPECT_FALSE(flight->IsPausing());
            continue;
        }
        EXPECT_TRUE(flight->IsPausing());
        EXPECT_NEAR(flight->GetPositionAbsolute().x, 400.0f, kFlightTol65);
        EXPECT_NEAR(flight->GetPositionAbsolute().y, 300.0f, kFlightTol65);
        EXPECT_FLOAT_EQ(flight->GetScale().x, 2.0f) << "the stop's scale";
        game.Frames(3, 0.125);
        EXPECT_TRUE(flight->IsPausing()) << "0.375 s of 0.5";
        EXPECT_NEAR(flight->GetPositionAbsolute().x, 400.0f, kFlightTol65);
        game.Frames(1, 0.125);
        EXPECT_FALSE(flight->IsPausing());
        EXPECT_EQ(flight->GetWaypoints().size(), 1u);
    }
}

TEST_F(Flights65, FastForwardCompletesOneLegAndItsPauseAtATime) {
    auto flight = ProbeFlight(vec2{100.0f, 500.0f});
    flight->AddWaypoint(vec2{400.0f, 300.0f}, vec2{1.0f, 1.0f}, 0.5f);
    flight->AddWaypoint(vec2{700.0f, 500.0f}, vec2{1.0f, 1.0f}, 0.5f);
    flight->StartFlight();
    std::weak_ptr<zk::CItemFlight> watch = flight;
    float remaining = 0.0f;
    ASSERT_TRUE(flight->IsBusy(remaining));
    flight->FastForward();
    EXPECT_TRUE(flight->IsBusy(remaining)) << "the second leg has begun";
    EXPECT_EQ(flight->GetWaypoints().size(), 1u);
    EXPECT_EQ(CFlightProbe65::journal, (std::vector<std::string>{"OnFlightStart"}));
    flight->FastForward();
    EXPECT_EQ(CFlightProbe65::journal, (std::vector<std::string>{"OnFlightStart", "OnFlightEnd", "OnFinished"}));
    flight.reset();
    EXPECT_TRUE(watch.expired()) << "finished and removed";
}

TEST_F(Flights65, LegsThatCouldNeverEndEndAtTheirFirstStep) {
    struct Case {
        const char* what;
        vec2 target;
        float speed;
    };
    const Case cases[] = {
        {"a leg of length 0", {100.0f, 500.0f}, 300.0f},
        {"speed 0", {700.0f, 500.0f}, 0.0f},
        {"a negative speed", {700.0f, 500.0f}, -20.0f},
    };
    for (const Case& c : cases) {
        CFlightProbe65::journal.clear();
        auto flight = ProbeFlight(vec2{100.0f, 500.0f}, c.speed);
        flight->AddWaypoint(c.target, vec2{1.0f, 1.0f}, 0.0f);
        flight->StartFlight();
        std::weak_ptr<zk::CItemFlight> watch = flight;
        flight.reset();
        game.Frames(1, 0.05);
        EXPECT_TRUE(watch.expired()) << c.what;
        EXPECT_EQ(CFlightProbe65::journal, (std::vector<std::string>{"OnFlightStart", "OnFlightEnd", "OnFinished"}))
            << c.what;
    }
}

TEST_F(Flights65, AFlightWhoseItemGoesAwayEndsSilently) {
    auto flight = ProbeFlight(vec2{100.0f, 500.0f});
    flight->AddWaypoint(vec2{700.0f, 500.0f}, vec2{1.0f, 1.0f}, 0.0f);
    flight->StartFlight();
    std::weak_ptr<zk::CItemFlight> watch = flight;
    flight.reset();
    game.Frames(2, 0.05);
    ASSERT_FALSE(watch.expired());
    probe->GetOwnerHierarchy()->DestroyObject(probe->GetObjectSelf());
    probe.reset();
    game.Frames(1, 0.05);
    EXPECT_TRUE(watch.expired()) << "removed in the next frame";
    EXPECT_EQ(CFlightProbe65::journal, (std::vector<std::string>{"OnFlightStart"})) << "no end call, no \"OnFinished\"";
}

TEST_F(Flights65, TheCollectFlightGoesFromTheShelfThroughThePausePointIntoTheSlot) {
    auto shelf = game.In<zk::CPanel>("Shelf");
    auto slot = game.In<zk::CInventorySlot>("Slot");
    auto flightRoot = Widget("FlightRoot");
    zk::SItemCollectRequest request;
    request.objectToHide = shelf;
    inventory->FlyItemToInventory(key, request);
    auto flight = std::dynamic_pointer_cast<zk::CItemFlight>(
        std::static_pointer_cast<zk::CRttiClass>(flightRoot->FindChild("____ITEM__FLIGHT__2__")));
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->GetItem(), key);
    const vec2 shelfAt = shelf->GetPositionAbsolute();
    const vec2 slotAt = slot->GetPositionAbsolute();
    const vec2 pauseAt = Widget("PausePoint")->GetPositionAbsolute();
    EXPECT_NEAR(flight->GetPositionAbsolute().x, shelfAt.x, kFlightTol65) << "at the shelf";
    EXPECT_NEAR(flight->GetPositionAbsolute().y, shelfAt.y, kFlightTol65);
    EXPECT_NEAR(flight->GetRotation(), 0.25f, 1e-5f) << "turned as the shelf";
    EXPECT_FLOAT_EQ(flight->GetScale().x, inventory->m_StartScale);
    ASSERT_EQ(flight->GetWaypoints().size(), 2u);
    EXPECT_NEAR(flight->GetCurvePoints()[2].x, pauseAt.x, kFlightTol65) << "first the pause point";
    EXPECT_NEAR(flight->GetCurvePoints()[2].y, pauseAt.y, kFlightTol65);
    EXPECT_FLOAT_EQ(flight->GetWaypoints()[1].scale.x, 0.4f) << "80 x 80 icon for a 200 x 100 item";
    EXPECT_EQ(flight->GetTextureName(), key->GetTextureName());

    // The trail: a run-time copy of the bar's "Particle" under the flight.
    auto trail = flight->GetParticle();
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->GetName(), zk::CItemFlight::kParticleName);
    EXPECT_EQ(trail->GetParent(), flight->GetObjectSelf());
    EXPECT_NE(trail, game.In<zk::CParticleEffect2D>("Trail"));
    EXPECT_NE(trail->GetBoolFields() & zk::CParticleEffect2D::kAutoDeleteBit, 0u);
    EXPECT_TRUE(trail->IsRuntimeCopy());
    EXPECT_TRUE(trail->IsEmitting());
    trail->StopEmitters();
    EXPECT_FALSE(trail->IsEmitting()) << "the copy has its effect";
    trail->StartEmitters();

    const std::string name = flight->GetName();
    std::weak_ptr<zk::CItemFlight> watch = flight;
    flight.reset();
    for (int i = 0; i < 200 && !watch.expired(); ++i) game.Frames(1, 0.05);
    ASSERT_TRUE(watch.expired()) << "the flight ended";
    // The trail outlives the flight where it was on screen: at the slot,
    // where the flight arrived.
    auto left = std::dynamic_pointer_cast<zk::CParticleEffect2D>(
        std::static_pointer_cast<zk::CRttiClass>(flightRoot->FindChild(name + "__particle")));
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->IsEmitting());
    EXPECT_NEAR(left->GetPositionAbsolute().x, slotAt.x, 1.0f);
    EXPECT_NEAR(left->GetPositionAbsolute().y, slotAt.y, 1.0f);
}

TEST_F(Flights65, ACollectWithoutASourceStartsAtTheBottomLeft) {
    zk::SItemCollectRequest request;
    request.flags = zk::SItemCollectRequest::kFlightTexture;
    request.text = "flying_key65.png";
    inventory->FlyItemToInventory(key, request);
    auto flight = std::dynamic_pointer_cast<zk::CItemFlight>(
        std::static_pointer_cast<zk::CRttiClass>(Widget("FlightRoot")->FindChild("____ITEM__FLIGHT__2__")));
    ASSERT_TRUE(flight);
    EXPECT_NEAR(flight->GetPositionAbsolute().x, 0.0f, kFlightTol65);
    EXPECT_NEAR(flight->GetPositionAbsolute().y, 768.0f, kFlightTol65);
    EXPECT_EQ(flight->GetTextureName(), "flying_key65.png") << "flag 16 names the picture";
}

TEST_F(Flights65, AnItemThatWentToTheHandArrivesWithoutAFlight) {
    auto statue = game.In<zk::CItem>("Statue");
    ASSERT_TRUE(statue);
    ASSERT_FALSE(statue->GetOwnerSlot());
    auto staticRoot = Widget("StaticRoot");
    const size_t before = staticRoot->GetChildCount();
    inventory->FlyItemToInventory(statue, zk::SItemCollectRequest{});
    inventory->FlyItemFromPosition(statue, zk::vec2{300.0f, 200.0f}, zk::SItemCollectRequest{});
    EXPECT_EQ(staticRoot->GetChildCount(), before) << "no flight towards the screen's corner";
    EXPECT_FALSE(statue->IsFlying()) << "each arrival started and ended at once";
}

TEST_F(Flights65, DockParticlesAreNumberedCopiesAtTheSlot) {
    auto slot = game.In<zk::CInventorySlot>("Slot");
    auto dock = game.In<zk::CParticleEffect2D>("DockFx");
    const size_t before = slot->GetChildCount();
    zk::CreateDockParticle(slot);
    zk::CreateDockParticle(slot);
    ASSERT_EQ(slot->GetChildCount(), before + 2);
    auto first = std::dynamic_pointer_cast<zk::CParticleEffect2D>(
        std::static_pointer_cast<zk::CRttiClass>(slot->GetChild(static_cast<uint32_t>(before))));
    auto second = std::dynamic_pointer_cast<zk::CParticleEffect2D>(
        std::static_pointer_cast<zk::CRttiClass>(slot->GetChild(static_cast<uint32_t>(before + 1))));
    ASSERT_TRUE(first && second);
    const std::string prefix = zk::kDockParticleNamePrefix;
    ASSERT_EQ(first->GetName().rfind(prefix, 0), 0u) << first->GetName();
    const int n = std::stoi(first->GetName().substr(prefix.size()));
    EXPECT_EQ(second->GetName(), prefix + std::to_string(n + 1)) << "the counter grows by one per copy";
    for (const auto& copy : {first, second}) {
        EXPECT_NE(copy, dock);
        EXPECT_TRUE(copy->IsPlaying());
        EXPECT_NE(copy->GetBoolFields() & zk::CParticleEffect2D::kAutoDeleteBit, 0u);
        EXPECT_TRUE(copy->IsRuntimeCopy());
        EXPECT_NEAR(copy->GetPositionAbsolute().x, slot->GetPositionAbsolute().x, kFlightTol65)
            << "at the slot's origin";
        EXPECT_NEAR(copy->GetPositionAbsolute().y, slot->GetPositionAbsolute().y, kFlightTol65);
    }
    inventory->m_FlightEndParticle = nullptr;
    zk::CreateDockParticle(slot);
    EXPECT_EQ(slot->GetChildCount(), before + 2) << "no template, no copy";
    zk::CreateDockParticle(nullptr);
}

TEST_F(Flights65, IconScalesAndParentScales) {
    auto slot = game.In<zk::CInventorySlot>("Slot");
    struct Case {
        const char* what;
        float width, height;
        float expected;
    };
    const Case cases[] = {
        {"200 x 100 into 80 x 80", 200.0f, 100.0f, 0.4f},
        {"40 x 160 into 80 x 80", 40.0f, 160.0f, 0.5f},
        {"no width", 0.0f, 100.0f, 1.0f},
        {"no height", 200.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        key->SetWidth(c.width);
        key->SetHeight(c.height);
        const vec2 scale = zk::GetItemIconScale(slot, key);
        EXPECT_FLOAT_EQ(scale.x, c.expected) << c.what;
        EXPECT_FLOAT_EQ(scale.y, c.expected) << c.what;
    }
    EXPECT_FLOAT_EQ(zk::GetItemIconScale(slot, nullptr).x, 1.0f) << "no item";

    auto nested = Widget("Nested");
    const vec2 product = zk::GetParentScaleProduct(nested);
    EXPECT_FLOAT_EQ(product.x, 1.0f);
    EXPECT_FLOAT_EQ(product.y, 6.0f);
    const vec2 local = zk::GetScaleInParentSpace(nested, vec2{0.5f, 0.5f});
    EXPECT_FLOAT_EQ(local.x, 0.5f);
    EXPECT_FLOAT_EQ(local.y, 0.5f / 6.0f);
    Widget("Inner")->SetScale(vec2{0.0f, 2.0f});
    const vec2 flat = zk::GetScaleInParentSpace(nested, vec2{0.5f, 0.5f});
    EXPECT_FLOAT_EQ(flat.x, 0.0f) << "a zero product is not inverted";
    EXPECT_FLOAT_EQ(flat.y, 3.0f);
}

TEST_F(Flights65, TheEaseAmountIsClampedAndAClosingZoomFadesTheFlight) {
    auto flight = inventory->CreateItemFlight(nullptr);
    ASSERT_TRUE(flight);
    EXPECT_FLOAT_EQ(flight->GetSpeedSinMultiplier(), 1.5f) << "never set";
    flight->SetSpeedSinMultiplier(2.0f);
    EXPECT_FLOAT_EQ(flight->GetSpeedSinMultiplier(), 1.0f);
    flight->SetSpeedSinMultiplier(-1.0f);
    EXPECT_FLOAT_EQ(flight->GetSpeedSinMultiplier(), 0.0f);
    // A closing destination fades the flight out.
    EXPECT_FALSE(flight->IsFading());
    flight->OnZoomClosed();
    EXPECT_TRUE(flight->IsFading());
    EXPECT_FALSE(flight->GetDestinationRoot());
}

TEST_F(Flights65, TheDropFlightEndsInTheBarsDropEnd) {
    TriggerLog heard;
    key->SetPosition(vec2{300.0f, 200.0f});
    zk::SItemCollectRequest request;
    inventory->FlyItemToSlot(key, request);
    auto flight = std::dynamic_pointer_cast<zk::CItemFlight>(
        std::static_pointer_cast<zk::CRttiClass>(Widget("FlightRoot")->FindChild("____ITEM__FLIGHT__2__")));
    ASSERT_TRUE(flight);
    ASSERT_TRUE(heard.Listen(flight, {"OnFinished"}));
    const vec2 drawnAt = inventory->ItemCursorPosition();
    EXPECT_NEAR(flight->GetPositionAbsolute().x, drawnAt.x, kFlightTol65) << "from where the item in hand is drawn";
    EXPECT_NEAR(flight->GetPositionAbsolute().y, drawnAt.y, kFlightTol65);
    ASSERT_EQ(flight->GetWaypoints().size(), 1u) << "straight into the slot";
    flight->FastForward();
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{flight->GetName() + ".OnFinished"}));

    key->m_ObjectState = static_cast<int32_t>(zk::EItemObjectState::OnMap);
    const size_t children = Widget("FlightRoot")->GetChildCount();
    inventory->FlyItemToSlot(key, request);
    EXPECT_EQ(Widget("FlightRoot")->GetChildCount(), children) << "an item on the map does not fly to a slot";
}

}  // namespace
}  // namespace flighttest65
