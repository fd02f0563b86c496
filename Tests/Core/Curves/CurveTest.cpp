// A spline's exact and table sampling, its knot edits and the adaptive
// refinement of its table.

#include "Core/Source/Curves/CatmullRomSpline.h"
#include "Core/Source/Curves/CurveManager.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zk::CCatmulRomSpline;
using zk::vec2;

std::shared_ptr<CCatmulRomSpline> MakeSpline(std::initializer_list<vec2> knots) {
    auto spline = std::make_shared<CCatmulRomSpline>("pack", "curve");
    for (const vec2& knot : knots) spline->AddKnot(knot);
    return spline;
}

// The uniform Catmull-Rom basis written out independently of the engine.
float ReferenceSegment(float p0, float p1, float p2, float p3, float t) {
    const float a = -p0 + 3 * p1 - 3 * p2 + p3;
    const float b = 2 * p0 - 5 * p1 + 4 * p2 - p3;
    const float c = -p0 + p2;
    const float d = 2 * p1;
    return 0.5f * (((a * t + b) * t + c) * t + d);
}

TEST(CurveSampling, ExactSamplesFollowTheSplineAndHoldTheEndValuesOutside) {
    auto spline = MakeSpline({{0, 0}, {1, 1}, {2, 0}});
    struct Case {
        float x;
        float expected;
    } cases[] = {
        {0.5f, 0.5625f},
        {1.5f, 0.5625f},
        {-1.0f, 0.0f},
        {3.0f, 0.0f},
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {2.0f, 0.0f},
        // Segment 1 with repeated first knot: p0 = p1 = (0,0).
        {0.25f, ReferenceSegment(0, 0, 1, 0, 0.25f)},
        {1.75f, ReferenceSegment(0, 1, 0, 0, 0.75f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(spline->Sample(c.x), c.expected, 1e-6f) << "x = " << c.x;
}

TEST(CurveSampling, SingleKnotAndNoKnots) {
    auto single = MakeSpline({{4, 7}});
    for (float x : {-100.0f, 4.0f, 5.0f, 1e6f}) EXPECT_EQ(single->Sample(x), 7.0f);
    CCatmulRomSpline empty("pack", "empty");
    EXPECT_EQ(empty.Sample(0.5f), 0.0f);
    EXPECT_EQ(empty.SampleFast(0.5f), 0.0f);
    EXPECT_EQ(empty.GetMinX(), 0.0f);
    EXPECT_EQ(empty.GetMaxX(), 1.0f);
}

TEST(CurveSampling, TableOfThreeEntriesAndItsInterpolation) {
    auto spline = MakeSpline({{0, 0}, {1, 1}, {2, 0}});
    spline->BuildLookupTable(3);
    ASSERT_EQ(spline->GetLookupTable(), (std::vector<float>{0.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(spline->GetSamplesPerUnit(), 1.0f);
    EXPECT_FLOAT_EQ(spline->SampleFast(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(spline->SampleFast(1.25f), 0.75f);
    EXPECT_EQ(spline->SampleFast(-5.0f), 0.0f);
    EXPECT_EQ(spline->SampleFast(0.0005f), 0.0f);
    EXPECT_EQ(spline->SampleFast(1.9995f), 0.0f);
    EXPECT_EQ(spline->SampleFast(std::nanf("")), 0.0f);

    spline->BuildLookupTable(1);
    EXPECT_TRUE(spline->GetLookupTable().empty());
    EXPECT_EQ(spline->GetSamplesPerUnit(), 0.0f);
}

TEST(CurveSampling, TableSamplesStayCloseToExactOnesWithALargeTable) {
    auto spline = MakeSpline({{0, 0}, {0.3f, 2}, {1, -1}, {2, 0.5f}});
    spline->BuildLookupTable(150);
    for (float x = -0.5f; x < 2.5f; x += 0.01f)
        EXPECT_NEAR(spline->SampleFast(x), spline->Sample(x), 0.02f) << "x = " << x;
}

TEST(CurveKnots, EditsKeepKnotsSortedAndBoundsAndTableCurrent) {
    auto spline = MakeSpline({{2, 5}, {0, -1}, {1, 3}});
    ASSERT_EQ(spline->GetKnotCount(), 3);
    EXPECT_EQ(spline->GetKnot(0).x, 0.0f);
    EXPECT_EQ(spline->GetKnot(2).x, 2.0f);
    EXPECT_EQ(spline->GetMinX(), 0.0f);
    EXPECT_EQ(spline->GetMaxX(), 2.0f);
    EXPECT_EQ(spline->GetMinY(), -1.0f);
    EXPECT_EQ(spline->GetMaxY(), 5.0f);

    spline->BuildLookupTable(5);
    spline->SetKnot(1, {1.5f, 10}, true);
    EXPECT_EQ(spline->GetMaxY(), 10.0f);
    ASSERT_EQ(spline->GetLookupTable().size(), 5u);
    EXPECT_FLOAT_EQ(spline->GetLookupTable()[3], spline->Sample(1.5f));

    // Beyond the end: the list grows with (0, 0) knots; without re-sort the
    // order is left as it stands.
    spline->SetKnot(5, {9, 9}, false);
    ASSERT_EQ(spline->GetKnotCount(), 6);
    EXPECT_EQ(spline->GetKnot(3).x, 0.0f);
    EXPECT_EQ(spline->GetKnot(5).x, 9.0f);

    spline->DeleteKnot(5);
    EXPECT_EQ(spline->GetKnotCount(), 5);
}

TEST(CurveKnots, OutOfRangeIndexesWarnAndChangeNothing) {
    zk::TestSupport::LogCapture log;
    auto spline = MakeSpline({{0, 0}, {1, 1}});
    spline->DeleteKnot(2);
    spline->DeleteKnot(-1);
    spline->SetKnot(-3, {1, 1}, true);
    spline->SetKnot(CCatmulRomSpline::kMaxKnotCount, {1, 1}, true);
    const vec2& missing = spline->GetKnot(7);
    EXPECT_EQ(missing.x, 0.0f);
    EXPECT_EQ(missing.y, 0.0f);
    EXPECT_EQ(spline->GetKnotCount(), 2);
    EXPECT_TRUE(log.Has('w', "Attempt to delete not existing node from curve: curve"));
    size_t warnings = 0;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) warnings += line.kind == 'w';
    EXPECT_EQ(warnings, 5u);
}

TEST(CurveRefine, AdaptiveTableGrowsOnlyWhileTheSplineLeavesItsChords) {
    auto straight = MakeSpline({{0, 0}, {1, 1}});
    straight->Refine(true);
    EXPECT_EQ(straight->GetLookupTable().size(), 10u);

    // At the segment midpoints the spline departs from the chords by 0.0625.
    auto peak = MakeSpline({{0, 0}, {1, 1}, {2, 0}});
    peak->Refine(true);
    EXPECT_EQ(peak->GetLookupTable().size(), 150u);

    // Not adaptive: a rebuild at the current size.
    peak->BuildLookupTable(4);
    peak->Refine(false);
    EXPECT_EQ(peak->GetLookupTable().size(), 4u);
}

TEST(CurveAbstract, TheAbstractCurveCannotBeSampled) {
    zk::TestSupport::LogCapture log;
    zk::CCurve curve("pack", "abstract");
    EXPECT_EQ(curve.GetType(), 0);
    EXPECT_EQ(curve.Sample(0.5f), 0.0f);
    EXPECT_TRUE(log.Has('e', "Attempt to sample abstract curve!"));
    curve.AddKnot({1, 1});
    EXPECT_EQ(curve.GetKnotCount(), 0);
    EXPECT_EQ(zk::CCurveManager::CreateCurveOfType("p", "n", 2), nullptr);
    EXPECT_EQ(zk::CCurveManager::CreateCurveOfType("p", "n", 1)->GetType(), 1);
}

}  // namespace
