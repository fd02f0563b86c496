// Item animations and flights in a played map: the declarations, the
// progress step through real frames (speed, clamping, the end, a widget that
// goes away), Finish, the base flight that moves nothing, and the curve
// flight: its bulge towards positive y of the parent's frame, the bulge
// flattened to stay inside the screen, the path length, the arctangent and
// cosine eases, and the flight that follows a target.

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Items/ItemV2Animation.h"
#include "Core/Source/GameObjects/Items/ItemV2CurveFlight.h"
#include "Core/Source/GameObjects/Items/ItemV2Flight.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace projecttest;
using zk::vec2;

// The board the widgets lie on is moved, so that its frame is not the
// screen's.
constexpr vec2 kFlyBoardPosition{100.0f, 50.0f};
constexpr float kFlyTolerance = 1e-3f;
constexpr double kFlyPi = 3.14159265358979323846;

// A point in double precision for the reference arithmetic of the tests.
struct FlyPoint {
    double x = 0.0;
    double y = 0.0;
};

FlyPoint FlyFrom(const vec2& v) { return FlyPoint{v.x, v.y}; }
FlyPoint FlyAdd(FlyPoint a, FlyPoint b) { return FlyPoint{a.x + b.x, a.y + b.y}; }
FlyPoint FlySub(FlyPoint a, FlyPoint b) { return FlyPoint{a.x - b.x, a.y - b.y}; }
FlyPoint FlyMul(FlyPoint a, double f) { return FlyPoint{a.x * f, a.y * f}; }
double FlyLength(FlyPoint a) { return std::hypot(a.x, a.y); }

// The uniform Catmull-Rom segment from p1 (u = 0) to p2 (u = 1).
FlyPoint FlyCatmullRom(const FlyPoint p[4], double u) {
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double w0 = -0.5 * u3 + u2 - 0.5 * u;
    const double w1 = 1.5 * u3 - 2.5 * u2 + 1.0;
    const double w2 = -1.5 * u3 + 2.0 * u2 + 0.5 * u;
    const double w3 = 0.5 * u3 - 0.5 * u2;
    return FlyPoint{w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x,
                    w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y};
}

// The arctangent ease of the position and the cosine ease of the rest.
double FlyPositionEase(double p) { return std::atan(kFlyPi * p - 1.55) * 0.5 + 0.5; }
double FlyBlendEase(double p) { return (std::sin(kFlyPi * p - kFlyPi / 2.0) + 1.0) * 0.5; }

// How the curve from p1 to p2 should be laid inside the box: the attempts
// made (1 to 10), whether the last one stayed inside, its outer control
// points and the path length.
struct FlyLaidCurve {
    int attempts = 0;
    bool inside = false;
    FlyPoint p0;
    FlyPoint p3;
    double distance = 0.0;
};

FlyLaidCurve FlyExpectedCurve(FlyPoint p1, FlyPoint p2, FlyPoint nearCorner, FlyPoint farCorner) {
    const FlyPoint d = FlySub(p2, p1);
    const double length = FlyLength(d);
    const FlyPoint n = length != 0.0 ? FlyMul(d, 1.0 / length) : d;
    const FlyPoint side = p1.x <= p2.x ? FlyPoint{-n.y, n.x} : FlyPoint{n.y, -n.x};
    FlyLaidCurve laid;
    laid.distance = length;
    double bulge = length;
    double sum = 0.0;
    for (laid.attempts = 1; laid.attempts <= 10; ++laid.attempts) {
        FlyPoint p[4] = {FlySub(FlyAdd(p1, FlyMul(d, -1.0 / 3.0)), FlyMul(side, 2.5 * bulge)), p1, p2,
                         FlySub(FlyAdd(p1, FlyMul(d, 4.0 / 3.0)), FlyMul(side, 2.5 * bulge))};
        laid.p0 = p[0];
        laid.p3 = p[3];
        sum = 0.0;
        laid.inside = true;
        FlyPoint previous = p1;
        for (int i = 1; i <= 9; ++i) {
            const FlyPoint q = FlyCatmullRom(p, i * 0.1);
            sum += FlyLength(FlySub(q, previous));
            previous = q;
            if (q.y > farCorner.y || q.x < nearCorner.x || q.x > farCorner.x) {
                laid.inside = false;
                break;
            }
        }
        if (laid.inside) break;
        bulge *= 0.75;
    }
    if (laid.attempts > 10) laid.attempts = 10;
    if (sum != 0.0) laid.distance = sum;
    return laid;
}

// Level1Scene: the board at (100, 50) with the widgets Key (100 x 50 at
// (200, 300)) and Coin (60 x 60 at (800, 300), scale 2, turned by 0.5), the
// target Goal at (600, 200); the holder Flights for flights that outlive
// their widget; the widget Stray under a holder that is no 2D object. A
// fresh item widget centres its pivot, which keeps its corner in place while
// its size changes; these keep a fixed pivot so the flight's formulas alone
// place them.
void LayOutFly(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto board = map.Add<zk::CWidget>("Board", scene);
    board->SetPosition(kFlyBoardPosition);
    auto key = map.Add<zk::CItemV2Widget>("Key", board);
    key->SetPivotInCenter(false);
    key->SetPosition(vec2{200.0f, 300.0f});
    key->SetWidth(100.0f);
    key->SetHeight(50.0f);
    auto coin = map.Add<zk::CItemV2Widget>("Coin", board);
    coin->SetPivotInCenter(false);
    coin->SetPosition(vec2{800.0f, 300.0f});
    coin->SetWidth(60.0f);
    coin->SetHeight(60.0f);
    coin->SetScale(vec2{2.0f, 2.0f});
    coin->SetRotation(0.5f);
    auto goal = map.Add<zk::CWidget>("Goal", board);
    goal->SetPosition(vec2{600.0f, 200.0f});
    map.Add<zk::CWidget>("Flights", scene);
    auto loose = map.Add<zk::CHierarchyObject>("Loose", scene);
    auto stray = map.Add<zk::CItemV2Widget>("Stray", loose);
    stray->SetPivotInCenter(false);
    stray->SetPosition(vec2{300.0f, 400.0f});
    map.Save(layout.folder, "level1.morlmap");
}

class FlyFlights : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Enter("Level1"));
        board = game.In<zk::CWidget>("Board");
        key = game.In<zk::CItemV2Widget>("Key");
        coin = game.In<zk::CItemV2Widget>("Coin");
        goal = game.In<zk::CWidget>("Goal");
        holder = game.In<zk::CWidget>("Flights");
        ASSERT_TRUE(board && key && coin && goal && holder);
    }

    // A flight object of the class made the way the widget makes its own:
    // through the hierarchy, under the parent (the holder by default).
    template <class T>
    std::shared_ptr<T> Make(const zk::HierarchyObjectPtr& parent = nullptr) {
        zk::HierarchyObjectPtr made =
            game.Current()->CreateObject(T::GetStaticTypeInfo(), "__Flight", parent ? parent : holder->GetObjectSelf());
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
        return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
    }

    // A curve flight of the widget to the destination with the widget's
    // call: rotation 0, scale (1, 1).
    std::shared_ptr<zk::CItemV2CurveFlight> Fly(const std::shared_ptr<zk::CItemV2Widget>& widget, const vec2& to,
                                                const vec2& size = vec2{40.0f, 40.0f}) {
        std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
        EXPECT_TRUE(flight);
        if (flight) EXPECT_TRUE(flight->StartFlight(widget, 0.0f, vec2{1.0f, 1.0f}, size, to));
        return flight;
    }

    // The screen box in the frame of the object, as the flight takes it.
    std::pair<FlyPoint, FlyPoint> Box(zk::CHierarchyObject2D& frame) {
        const std::pair<int, int> screen = zk::GetProjectScreenSize();
        return {FlyFrom(frame.GlobalToLocal(vec2{0.0f, 0.0f}, false)),
                FlyFrom(frame.GlobalToLocal(vec2{static_cast<float>(screen.first), static_cast<float>(screen.second)},
                                            false))};
    }

    static std::string Field(const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& name) {
        return ZarnelTest::FieldText(*object, name);
    }

    MapGame game{LayOutFly};
    std::shared_ptr<zk::CWidget> board;
    std::shared_ptr<zk::CItemV2Widget> key;
    std::shared_ptr<zk::CItemV2Widget> coin;
    std::shared_ptr<zk::CWidget> goal;
    std::shared_ptr<zk::CWidget> holder;
};

void FlyExpectNear(const vec2& actual, FlyPoint expected, float tolerance = kFlyTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void FlyExpectNear(const vec2& actual, const vec2& expected, float tolerance = kFlyTolerance) {
    FlyExpectNear(actual, FlyFrom(expected), tolerance);
}

}  // namespace

TEST(FlyDeclarations, FieldsInOrderWithTheirDefaultsAndBases) {
    actiontest::ExpectDeclaredFields({
        {"CItemV2Animation", {{"Widget", 0, ""}, {"Progress", 0, ""}, {"Progress Speed", 0, ""}, {"Finished", 0, ""}}},
        {"CItemV2Flight", {}},
        {"CItemV2CurveFlight",
         {{"Start Scale", 0, ""},
          {"Dest Scale", 0, ""},
          {"Start Rot", 0, ""},
          {"Dest Rot", 0, ""},
          {"Distance", 0, ""},
          {"Sinus Multipler", 0, ""},
          {"Start Pos", 0, ""},
          {"Dest Pos", 0, ""},
          {"Dest Target", 0, ""}}},
    });
    EXPECT_EQ(zk::CItemV2Flight::GetStaticTypeInfo()->GetBaseClass(), zk::CItemV2Animation::GetStaticTypeInfo());
    EXPECT_EQ(zk::CItemV2CurveFlight::GetStaticTypeInfo()->GetBaseClass(), zk::CItemV2Flight::GetStaticTypeInfo());
    EXPECT_EQ(zk::CItemV2Animation::GetStaticTypeInfo()->GetBaseClass(), zk::CHierarchyObject::GetStaticTypeInfo());

    zk::CItemV2CurveFlight fresh;
    EXPECT_FLOAT_EQ(fresh.GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(fresh.GetProgressSpeed(), 1.0f);
    EXPECT_FALSE(fresh.IsFinished());
    EXPECT_FALSE(fresh.GetWidget());
    EXPECT_FLOAT_EQ(fresh.GetDistance(), 0.0f);
    EXPECT_EQ(fresh.GetStartPosition(), (vec2{0.0f, 0.0f}));
    EXPECT_EQ(fresh.GetDestPosition(), (vec2{0.0f, 0.0f}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fresh.GetControlPoint(i), (vec2{0.0f, 0.0f}));
}

TEST_F(FlyFlights, FreshFlightFieldsReadAsTheirDefaults) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    std::vector<std::pair<std::string, float>> numbers = {{"Progress", 0.0f},  {"Progress Speed", 1.0f},
                                                          {"Start Rot", 0.0f}, {"Dest Rot", 0.0f},
                                                          {"Distance", 0.0f},  {"Sinus Multipler", 1.0f}};
    for (const auto& [name, value] : numbers) EXPECT_FLOAT_EQ(std::stof(Field(flight, name)), value) << name;
    EXPECT_EQ(Field(flight, "Finished"), "0");
    EXPECT_EQ(Field(flight, "Widget"), Field(flight, "Dest Target"));
    // The vectors read as the holder's own position, which is (0, 0).
    ASSERT_EQ(holder->GetPosition(), (vec2{0.0f, 0.0f}));
    const std::string zero = Field(holder, "Transformation.Position");
    ASSERT_FALSE(zero.empty());
    for (const char* name : {"Start Scale", "Dest Scale", "Start Pos", "Dest Pos"})
        EXPECT_EQ(Field(flight, name), zero) << name;
    ZarnelTest::SetField(*flight, "Finished", "1");
    EXPECT_TRUE(flight->IsFinished());
    ZarnelTest::SetField(*flight, "Sinus Multipler", "0.25");
    EXPECT_FLOAT_EQ(std::stof(Field(flight, "Sinus Multipler")), 0.25f);
}

// The bulge lies on the positive-y side of the straight path whichever way
// the widget flies; the flight walks it through the hierarchy's frames.
TEST_F(FlyFlights, BothDirectionsBowTowardsPositiveY) {
    struct Case {
        const char* name;
        vec2 from;
        vec2 to;
    };
    const std::vector<Case> cases = {
        {"left to right", {200.0f, 300.0f}, {700.0f, 300.0f}},
        {"right to left", {700.0f, 300.0f}, {200.0f, 300.0f}},
        {"up to the right", {150.0f, 400.0f}, {650.0f, 150.0f}},
        {"up to the left", {650.0f, 400.0f}, {150.0f, 150.0f}},
        {"down to the left", {650.0f, 150.0f}, {250.0f, 350.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        key->SetPosition(c.from);
        std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, c.to);
        ASSERT_TRUE(flight);
        flight->SetProgressSpeed(1.0f);
        double deepest = 0.0;
        for (int frame = 0; frame < 9; ++frame) {
            game.Frames(1, 0.1);
            const vec2 at = key->GetPosition();
            // How far below the straight line at the same x the widget is.
            const double line = c.from.y + (at.x - c.from.x) * (c.to.y - c.from.y) / (c.to.x - c.from.x);
            EXPECT_GT(at.y, line - kFlyTolerance) << "frame " << frame;
            deepest = std::max(deepest, at.y - line);
        }
        EXPECT_GT(deepest, 50.0);
        game.Frames(2, 0.1);
        EXPECT_TRUE(flight->IsFinished());
        EXPECT_EQ(key->GetPosition(), c.to);
        game.Current()->DestroyObject(flight->GetObjectSelf());
    }
    // Mirrored paths bow alike: the deepest points lie equally far down.
    key->SetPosition(vec2{200.0f, 300.0f});
    std::shared_ptr<zk::CItemV2CurveFlight> right = Fly(key, vec2{700.0f, 300.0f});
    coin->SetPosition(vec2{700.0f, 300.0f});
    std::shared_ptr<zk::CItemV2CurveFlight> left = Fly(coin, vec2{200.0f, 300.0f});
    ASSERT_TRUE(right && left);
    const vec2 a = right->CurvePoint(0.5f);
    const vec2 b = left->CurvePoint(0.5f);
    EXPECT_NEAR(a.y, b.y, kFlyTolerance);
    EXPECT_GT(a.y, 300.0f + 50.0f);
    EXPECT_NEAR(a.x, 450.0f, kFlyTolerance);
    EXPECT_NEAR(b.x, 450.0f, kFlyTolerance);
}

// Speed 3: six steps of 0.05 s leave it short, the seventh (past 1/3 s)
// ends it exactly on "Dest Pos"; the last step moves nothing else.
TEST_F(FlyFlights, SpeedThreeEndsAfterAThirdOfASecondExactlyOnTheDestination) {
    const vec2 to{612.5f, 187.25f};
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, to, vec2{80.0f, 20.0f});
    ASSERT_TRUE(flight);
    flight->SetProgressSpeed(3.0f);
    EXPECT_FLOAT_EQ(std::stof(Field(flight, "Progress Speed")), 3.0f);
    game.Frames(6, 0.05);
    EXPECT_FALSE(flight->IsFinished());
    EXPECT_NEAR(flight->GetProgress(), 0.9f, 1e-4f);
    EXPECT_NE(key->GetPosition(), to);
    const vec2 scaleBefore = key->GetScale();
    const float widthBefore = key->GetWidth();
    const float heightBefore = key->GetHeight();
    EXPECT_NEAR(widthBefore, 100.0f + (80.0f - 100.0f) * FlyBlendEase(0.9), 1e-2f);
    game.Frames(1, 0.05);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_FLOAT_EQ(flight->GetProgress(), 1.0f);
    EXPECT_EQ(key->GetPosition(), to);
    EXPECT_EQ(flight->GetDestPosition(), to);
    // Scale, rotation and size keep the previous step's values.
    EXPECT_EQ(key->GetScale(), scaleBefore);
    EXPECT_EQ(key->GetWidth(), widthBefore);
    EXPECT_EQ(key->GetHeight(), heightBefore);
    // A finished flight no longer moves its widget.
    key->SetPosition(vec2{10.0f, 10.0f});
    game.Frames(3, 0.05);
    EXPECT_EQ(key->GetPosition(), (vec2{10.0f, 10.0f}));
}

// The same end in finer steps: 33 steps of 0.01 s are not yet 1/3 s, the
// 34th is.
TEST_F(FlyFlights, SpeedThreeInFineSteps) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(coin, vec2{300.0f, 500.0f});
    ASSERT_TRUE(flight);
    flight->SetProgressSpeed(3.0f);
    game.Frames(33, 0.01);
    EXPECT_FALSE(flight->IsFinished());
    game.Frames(1, 0.01);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_EQ(coin->GetPosition(), (vec2{300.0f, 500.0f}));
}

// The progress stays within 0..1: a negative speed holds it at 0.
TEST_F(FlyFlights, ProgressIsClampedBelow) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, vec2{600.0f, 300.0f});
    ASSERT_TRUE(flight);
    flight->SetProgressSpeed(-2.0f);
    game.Frames(3, 0.1);
    EXPECT_FLOAT_EQ(flight->GetProgress(), 0.0f);
    EXPECT_FALSE(flight->IsFinished());
    // At progress 0 the widget sits at the curve's start of the ease, just
    // past "Start Pos".
    FlyExpectNear(key->GetPosition(), flight->CurvePoint(static_cast<float>(FlyPositionEase(0.0))));
}

TEST_F(FlyFlights, StartEqualToDestinationHasDistanceZero) {
    key->SetPosition(vec2{400.0f, 300.0f});
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, vec2{400.0f, 300.0f});
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->GetDistance(), 0.0f);
    EXPECT_FLOAT_EQ(std::stof(Field(flight, "Distance")), 0.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flight->GetControlPoint(i), (vec2{400.0f, 300.0f})) << i;
    for (int i = 1; i <= 9; ++i) FlyExpectNear(flight->CurvePoint(static_cast<float>(i) * 0.1f), vec2{400.0f, 300.0f});
    flight->SetProgressSpeed(3.0f);
    game.Frames(7, 0.05);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_EQ(key->GetPosition(), (vec2{400.0f, 300.0f}));
    // Also when the point lies below the screen, where every attempt fails.
    coin->SetPosition(vec2{500.0f, 2000.0f});
    std::shared_ptr<zk::CItemV2CurveFlight> below = Fly(coin, vec2{500.0f, 2000.0f});
    ASSERT_TRUE(below);
    EXPECT_EQ(below->GetDistance(), 0.0f);
    EXPECT_EQ(below->GetControlPoint(0), (vec2{500.0f, 2000.0f}));
}

// The bulge is flattened by 0.75 per attempt until no sample leaves the
// screen box (the bottom and the sides; at most ten attempts), and the path
// length is the polyline through the samples of the last attempt.
TEST_F(FlyFlights, BulgeFlattensToStayInsideTheScreen) {
    const auto [nearCorner, farCorner] = Box(*board);
    // The board's frame: the screen moved by the board's position.
    const std::pair<int, int> screen = zk::GetProjectScreenSize();
    EXPECT_NEAR(nearCorner.x, -kFlyBoardPosition.x, kFlyTolerance);
    EXPECT_NEAR(farCorner.y, screen.second - kFlyBoardPosition.y, kFlyTolerance);
    struct Case {
        const char* name;
        vec2 from;
        vec2 to;
        int minAttempts;  // at least this many attempts were needed
        bool inside;      // the last attempt stays inside
    };
    const double bottom = farCorner.y;
    const std::vector<Case> cases = {
        {"room enough", {200.0f, 100.0f}, {500.0f, 100.0f}, 1, true},
        {"near the bottom",
         {150.0f, static_cast<float>(bottom - 120.0)},
         {650.0f, static_cast<float>(bottom - 40.0)},
         3,
         true},
        {"near the right edge",
         {static_cast<float>(farCorner.x - 30.0), 100.0f},
         {static_cast<float>(farCorner.x - 330.0), 600.0f},
         2,
         true},
        {"below the screen",
         {200.0f, static_cast<float>(bottom + 40.0)},
         {700.0f, static_cast<float>(bottom + 60.0)},
         10,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        key->SetPosition(c.from);
        std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, c.to);
        ASSERT_TRUE(flight);
        const FlyLaidCurve expected = FlyExpectedCurve(FlyFrom(c.from), FlyFrom(c.to), nearCorner, farCorner);
        EXPECT_GE(expected.attempts, c.minAttempts);
        EXPECT_EQ(expected.inside, c.inside);
        FlyExpectNear(flight->GetControlPoint(0), expected.p0, 1e-2f);
        FlyExpectNear(flight->GetControlPoint(3), expected.p3, 1e-2f);
        EXPECT_EQ(flight->GetControlPoint(1), c.from);
        EXPECT_EQ(flight->GetControlPoint(2), c.to);
        EXPECT_NEAR(flight->GetDistance(), expected.distance, 1e-2);
        // The outer points lie off the path by 2.5 x the flattened bulge.
        const FlyPoint d = FlySub(FlyFrom(c.to), FlyFrom(c.from));
        const FlyPoint lead = FlyAdd(FlyFrom(c.from), FlyMul(d, -1.0 / 3.0));
        const double off = FlyLength(FlySub(FlyFrom(flight->GetControlPoint(0)), lead));
        EXPECT_NEAR(off, 2.5 * FlyLength(d) * std::pow(0.75, expected.attempts - 1), 1e-2);
        for (int i = 1; i <= 9 && c.inside; ++i) {
            const vec2 q = flight->CurvePoint(static_cast<float>(i) * 0.1f);
            EXPECT_LE(q.y, farCorner.y) << i;
            EXPECT_GE(q.x, nearCorner.x) << i;
            EXPECT_LE(q.x, farCorner.x) << i;
        }
        if (c.inside) {
            // Nine samples from "Start Pos": the last tenth is left out.
            double sum = 0.0;
            FlyPoint previous = FlyFrom(c.from);
            for (int i = 1; i <= 9; ++i) {
                const FlyPoint q = FlyFrom(flight->CurvePoint(static_cast<float>(i) * 0.1f));
                sum += FlyLength(FlySub(q, previous));
                previous = q;
            }
            EXPECT_NEAR(flight->GetDistance(), sum, 1e-2);
            EXPECT_LT(flight->GetDistance(), FlyLength(d) * 2.0);
        }
        game.Current()->DestroyObject(flight->GetObjectSelf());
    }
}

// A widget without 2D parent measures the screen box in its own frame.
TEST_F(FlyFlights, WidgetWithoutTwoDimensionalParentUsesItsOwnFrame) {
    std::shared_ptr<zk::CItemV2Widget> stray = game.In<zk::CItemV2Widget>("Stray");
    ASSERT_TRUE(stray);
    const auto [nearCorner, farCorner] = Box(*stray);
    const vec2 from{300.0f, 400.0f};
    const vec2 to{800.0f, 420.0f};
    const FlyLaidCurve own = FlyExpectedCurve(FlyFrom(from), FlyFrom(to), nearCorner, farCorner);
    const auto [boardNear, boardFar] = Box(*board);
    const FlyLaidCurve boards = FlyExpectedCurve(FlyFrom(from), FlyFrom(to), boardNear, boardFar);
    // The widget's own frame leaves less room below: more flattening.
    ASSERT_GT(own.attempts, boards.attempts);
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(stray, to);
    ASSERT_TRUE(flight);
    FlyExpectNear(flight->GetControlPoint(0), own.p0, 1e-2f);
    EXPECT_NEAR(flight->GetDistance(), own.distance, 1e-2);
}

TEST_F(FlyFlights, StartFlightTakesTheWidgetsStartAndTheArguments) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    ASSERT_TRUE(flight->StartFlight(coin, 1.25f, vec2{0.5f, 0.75f}, vec2{30.0f, 20.0f}, vec2{250.0f, 350.0f}));
    EXPECT_EQ(flight->GetWidget(), coin);
    EXPECT_EQ(flight->GetStartPosition(), (vec2{800.0f, 300.0f}));
    EXPECT_EQ(flight->GetDestPosition(), (vec2{250.0f, 350.0f}));
    EXPECT_EQ(flight->GetStartSize(), (vec2{60.0f, 60.0f}));
    EXPECT_EQ(flight->GetDestSize(), (vec2{30.0f, 20.0f}));
    EXPECT_FLOAT_EQ(std::stof(Field(flight, "Start Rot")), 0.5f);
    EXPECT_FLOAT_EQ(std::stof(Field(flight, "Dest Rot")), 1.25f);
    // The progress field and the "Widget" reference are stored fields.
    EXPECT_EQ(Field(flight, "Widget"), zk::MORL_GUID::ToString(*coin->GetGuid()));
    EXPECT_FALSE(Field(flight, "Start Scale").empty());
    EXPECT_NE(Field(flight, "Start Scale"), Field(flight, "Dest Scale"));
    // The widget itself has not moved yet.
    EXPECT_EQ(coin->GetPosition(), (vec2{800.0f, 300.0f}));
}

TEST_F(FlyFlights, FinishPlacesARunningFlightAndLeavesAFinishedOne) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, vec2{650.0f, 250.0f});
    ASSERT_TRUE(flight);
    flight->SetProgressSpeed(1.0f);
    game.Frames(2, 0.1);
    ASSERT_FALSE(flight->IsFinished());
    ASSERT_NE(key->GetPosition(), (vec2{650.0f, 250.0f}));
    flight->Finish();
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_FLOAT_EQ(flight->GetProgress(), 1.0f);
    EXPECT_EQ(key->GetPosition(), (vec2{650.0f, 250.0f}));
    // Finished: Finish moves nothing any more, nor do frames.
    key->SetPosition(vec2{5.0f, 6.0f});
    flight->Finish();
    EXPECT_EQ(key->GetPosition(), (vec2{5.0f, 6.0f}));
    game.Frames(2, 0.1);
    EXPECT_EQ(key->GetPosition(), (vec2{5.0f, 6.0f}));
}

TEST_F(FlyFlights, FinishWithoutWidgetOnlyEnds) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    flight->Finish();
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_FLOAT_EQ(flight->GetProgress(), 1.0f);
}

// The base flight starts successfully, moves nothing, and measures 1.
TEST_F(FlyFlights, BaseFlightAnswersTrueAndMovesNothing) {
    std::shared_ptr<zk::CItemV2Flight> flight = Make<zk::CItemV2Flight>();
    ASSERT_TRUE(flight);
    const vec2 position = coin->GetPosition();
    const vec2 scale = coin->GetScale();
    const float rotation = coin->GetRotation();
    EXPECT_TRUE(flight->StartFlight(coin, 2.0f, vec2{3.0f, 3.0f}, vec2{5.0f, 5.0f}, vec2{10.0f, 10.0f}));
    EXPECT_TRUE(flight->StartFlightToTarget(coin, 2.0f, vec2{3.0f, 3.0f}, vec2{5.0f, 5.0f}, goal));
    EXPECT_FLOAT_EQ(flight->GetDistance(), 1.0f);
    EXPECT_FALSE(flight->GetWidget());
    flight->SetProgressSpeed(3.0f);
    game.Frames(10, 0.05);
    flight->Animate(0.5f);
    EXPECT_EQ(coin->GetPosition(), position);
    EXPECT_EQ(coin->GetScale(), scale);
    EXPECT_EQ(coin->GetRotation(), rotation);
    EXPECT_EQ(coin->GetWidth(), 60.0f);
    EXPECT_EQ(coin->GetHeight(), 60.0f);
    // Without a widget its first update ends it.
    EXPECT_TRUE(flight->IsFinished());
}

TEST_F(FlyFlights, UpdateAfterTheWidgetIsGoneFinishesTheFlight) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Fly(key, vec2{600.0f, 300.0f});
    ASSERT_TRUE(flight);
    flight->SetProgressSpeed(1.0f);
    game.Frames(2, 0.1);
    const float progress = flight->GetProgress();
    ASSERT_GT(progress, 0.0f);
    ASSERT_FALSE(flight->IsFinished());
    game.Current()->DestroyObject(key->GetObjectSelf());
    key.reset();
    ASSERT_FALSE(flight->GetWidget());
    game.Frames(1, 0.1);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_FLOAT_EQ(flight->GetProgress(), progress);
    // Animate without widget does nothing either.
    flight->Animate(0.5f);
    game.Frames(2, 0.1);
    EXPECT_TRUE(flight->IsFinished());
}

TEST_F(FlyFlights, StartFlightWithoutWidgetAnswersFalseAndKeepsTheFields) {
    const std::vector<std::string> names = {"Widget",     "Progress",  "Progress Speed", "Finished", "Start Scale",
                                            "Dest Scale", "Start Rot", "Dest Rot",       "Distance", "Sinus Multipler",
                                            "Start Pos",  "Dest Pos",  "Dest Target"};
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    ASSERT_TRUE(flight->StartFlightToTarget(coin, 0.25f, vec2{2.0f, 2.0f}, vec2{9.0f, 9.0f}, goal));
    std::vector<std::string> before;
    for (const std::string& name : names) before.push_back(Field(flight, name));
    const vec2 p0 = flight->GetControlPoint(0);
    EXPECT_FALSE(flight->StartFlight(nullptr, 1.0f, vec2{4.0f, 4.0f}, vec2{1.0f, 1.0f}, vec2{1.0f, 2.0f}));
    EXPECT_FALSE(flight->StartFlightToTarget(nullptr, 1.0f, vec2{4.0f, 4.0f}, vec2{1.0f, 1.0f}, goal));
    EXPECT_FALSE(flight->StartFlightToTarget(key, 1.0f, vec2{4.0f, 4.0f}, vec2{1.0f, 1.0f}, nullptr));
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Field(flight, names[i]), before[i]) << names[i];
    EXPECT_EQ(flight->GetControlPoint(0), p0);
    EXPECT_EQ(flight->GetWidget(), coin);
}

// At p = 0.5 the cosine ease stands halfway: scale, rotation and size.
TEST_F(FlyFlights, CosineBlendIsHalfwayAtHalfProgress) {
    key->SetScale(vec2{1.0f, 1.0f});
    key->SetRotation(0.0f);
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    ASSERT_TRUE(flight->StartFlight(key, 1.0f, vec2{3.0f, 5.0f}, vec2{60.0f, 90.0f}, vec2{700.0f, 200.0f}));
    flight->SetProgressSpeed(1.0f);
    game.Frames(2, 0.25);
    ASSERT_FLOAT_EQ(flight->GetProgress(), 0.5f);
    FlyExpectNear(key->GetScale(), vec2{2.0f, 3.0f}, 1e-5f);
    EXPECT_NEAR(key->GetRotation(), 0.5f, 1e-5f);
    EXPECT_NEAR(key->GetWidth(), 80.0f, 1e-4f);
    EXPECT_NEAR(key->GetHeight(), 70.0f, 1e-4f);
    // The position ease is a little past the middle of the curve there.
    FlyExpectNear(key->GetPosition(), flight->CurvePoint(0.5104f), 0.05f);
}

// Animate against the formulas: the curve at the arctangent ease, the rest
// blended with the cosine ease; at 1 (and past it) only the position, exactly
// "Dest Pos"; below 0 as at 0.
TEST_F(FlyFlights, AnimateFollowsTheEases) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    // Coin: scale 2, rotation 0.5, 60 x 60.
    ASSERT_TRUE(flight->StartFlight(coin, -0.5f, vec2{1.0f, 0.5f}, vec2{20.0f, 100.0f}, vec2{250.0f, 420.0f}));
    FlyPoint points[4];
    for (int i = 0; i < 4; ++i) points[i] = FlyFrom(flight->GetControlPoint(i));
    const std::vector<float> progresses = {-0.5f, 0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 0.99f};
    for (float p : progresses) {
        SCOPED_TRACE(p);
        flight->Animate(p);
        const double q = std::max(0.0f, p);
        const double u = FlyPositionEase(q);
        const double v = FlyBlendEase(q);
        FlyExpectNear(coin->GetPosition(), FlyCatmullRom(points, u), 2e-2f);
        FlyExpectNear(coin->GetScale(), FlyPoint{2.0 + (1.0 - 2.0) * v, 2.0 + (0.5 - 2.0) * v}, 1e-5f);
        EXPECT_NEAR(coin->GetRotation(), 0.5 + (-0.5 - 0.5) * v, 1e-5);
        EXPECT_NEAR(coin->GetWidth(), 60.0 + (20.0 - 60.0) * v, 1e-4);
        EXPECT_NEAR(coin->GetHeight(), 60.0 + (100.0 - 60.0) * v, 1e-4);
    }
    // The ease's own ends: just past the start, and a little past P2 just
    // before the end.
    EXPECT_NEAR(FlyPositionEase(0.0), 0.0011, 1e-4);
    EXPECT_NEAR(FlyPositionEase(0.5), 0.510, 1e-3);
    EXPECT_GT(FlyPositionEase(0.999), 1.0);
    const vec2 scale = coin->GetScale();
    const float rotation = coin->GetRotation();
    const float width = coin->GetWidth();
    for (float p : {1.0f, 1.5f}) {
        coin->SetPosition(vec2{1.0f, 1.0f});
        flight->Animate(p);
        EXPECT_EQ(coin->GetPosition(), (vec2{250.0f, 420.0f}));
        EXPECT_EQ(coin->GetScale(), scale);
        EXPECT_EQ(coin->GetRotation(), rotation);
        EXPECT_EQ(coin->GetWidth(), width);
    }
}

// Towards a target: the flight starts at the target's position and then
// follows its absolute position while the target moves.
TEST_F(FlyFlights, FlightToTargetFollowsTheTarget) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>();
    ASSERT_TRUE(flight);
    ASSERT_TRUE(flight->StartFlightToTarget(key, 0.0f, vec2{1.0f, 1.0f}, vec2{10.0f, 10.0f}, goal));
    EXPECT_EQ(flight->GetDestPosition(), (vec2{600.0f, 200.0f}));
    EXPECT_EQ(Field(flight, "Dest Target"), zk::MORL_GUID::ToString(*goal->GetGuid()));
    flight->SetProgressSpeed(1.0f);
    game.Frames(1, 0.1);
    // The first step reads the absolute position (the board's offset added).
    EXPECT_EQ(flight->GetDestPosition(), goal->GetPositionAbsolute());
    EXPECT_EQ(flight->GetControlPoint(2), goal->GetPositionAbsolute());
    goal->SetPosition(vec2{300.0f, 100.0f});
    game.Frames(1, 0.1);
    EXPECT_EQ(flight->GetDestPosition(), goal->GetPositionAbsolute());
    game.Frames(10, 0.1);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_EQ(key->GetPosition(), goal->GetPositionAbsolute());
    // A plain start empties the target again.
    ASSERT_TRUE(flight->StartFlight(key, 0.0f, vec2{1.0f, 1.0f}, vec2{10.0f, 10.0f}, vec2{50.0f, 60.0f}));
    EXPECT_EQ(Field(flight, "Dest Target"), Field(Make<zk::CItemV2CurveFlight>(), "Dest Target"));
    EXPECT_EQ(flight->GetDestPosition(), (vec2{50.0f, 60.0f}));
}

// The widget's own flight, "__Flight" under the widget, advances with the
// hierarchy update that reaches it through the widget.
TEST_F(FlyFlights, FlightUnderItsWidgetAdvancesWithTheFrames) {
    std::shared_ptr<zk::CItemV2CurveFlight> flight = Make<zk::CItemV2CurveFlight>(key->GetObjectSelf());
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->GetName(), "__Flight");
    ASSERT_TRUE(flight->StartFlight(key, 0.0f, vec2{1.0f, 1.0f}, vec2{50.0f, 50.0f}, vec2{700.0f, 100.0f}));
    flight->SetProgressSpeed(2.0f);
    game.Frames(3, 0.1);
    EXPECT_NEAR(flight->GetProgress(), 0.6f, 1e-4f);
    game.Frames(3, 0.1);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_EQ(key->GetPosition(), (vec2{700.0f, 100.0f}));
}
