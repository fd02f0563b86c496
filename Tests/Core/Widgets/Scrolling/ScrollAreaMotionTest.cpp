// The scroll area's motion on loaded maps: flings with their deceleration
// and cap, snapping to the band's points, "OnScrollEnd" once per arrival,
// auto scroll with and without looping, the linked bar and indicator
// following the content and the bar driving it, the bar's fades, and the
// resets on entering a location.

#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace scrolltest {
namespace {

class SWArea : public SWAreaWorld {};

size_t ConnectionsOf(CRttiClass& object, const std::string& trigger) {
    // The object drops a trigger's instance with its last connection.
    std::shared_ptr<CTrigger> found = object.FindTrigger(trigger);
    return found ? found->GetConnectionCount() : 0;
}

struct SWFlingCase {
    float from, velocity;
    float end, duration;
};

TEST_F(SWArea, AFlingDeceleratesAndTravelsAsOneOf950AtMost) {
    const SWFlingCase cases[] = {
        // 2,000 u/s travels as 950: 451.25 units in 0.95 s.
        {0.0f, 2000.0f, 451.25f, 0.95f},
        {600.0f, -2000.0f, 148.75f, 0.95f},
        // 500 u/s: 125 units in 0.5 s.
        {100.0f, 500.0f, 225.0f, 0.5f},
        // 475 u/s, a bar's step: 112.8125 units.
        {0.0f, 475.0f, 112.8125f, 0.475f},
    };
    for (const SWFlingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity << " u/s from " << c.from);
        SWAreaSetup setup;
        setup.contentHeight = 1000.0f;  // R = 900
        std::shared_ptr<CScrollArea> area = LoadArea(setup);
        ASSERT_TRUE(area);
        ASSERT_TRUE(area->SetScrollPosition(c.from, false, true));
        area->StartInertia(c.from, c.velocity);
        EXPECT_FLOAT_EQ(area->GetTweenEnd(), c.end);
        EXPECT_FLOAT_EQ(area->GetTweenDuration(), c.duration);
        // The glide eases out: start + (end - start) * sqrt(t / T).
        const int frames = int(std::lround(c.duration / 0.05f));
        for (int i = 1; i < frames; ++i) {
            map->Update(0.05f);
            const float expected = c.from + (c.end - c.from) * std::sqrt(0.05f * float(i) / c.duration);
            EXPECT_NEAR(area->GetScrollPosition(), expected, 2e-3f) << i;
        }
        map->Update(0.05f);
        map->Update(0.05f);
        EXPECT_FALSE(area->IsTweenRunning());
        EXPECT_NEAR(area->GetScrollPosition(), c.end, 1e-3f);
        EXPECT_NEAR(Content()->GetPosition().y, kAreaTop - c.end, 1e-3f);
    }
}

struct SWSnapCase {
    float from, velocity;
    float snapped, duration;
};

TEST_F(SWArea, WithSnapModeAFlingEndsOnTheBandsPoints) {
    const SWSnapCase cases[] = {
        // Three sections of a 300-high content: points 0, 100, 200, 300.
        {140.0f, 0.0f, 100.0f, 0.6f},
        {160.0f, 0.0f, 200.0f, 0.6f},
        // A fling from 0 that would end at 140.
        {0.0f, std::sqrt(280000.0f), 100.0f, 0.6f},
        // Halfway goes back: k = 0.5 keeps the lower point, for 0.5 s.
        {150.0f, 0.0f, 100.0f, 0.5f},
        {199.0f, 0.0f, 200.0f, 0.99f},
    };
    for (const SWSnapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity << " u/s from " << c.from);
        SWAreaSetup setup;
        setup.area = {{"Snap Mode", "1"}, {"Snap Sections", "3"}};
        std::shared_ptr<CScrollArea> area = LoadArea(setup);
        ASSERT_TRUE(area);
        ASSERT_TRUE(area->SetScrollPosition(c.from, false, true));
        area->StartInertia(c.from, c.velocity);
        EXPECT_FLOAT_EQ(area->GetTweenEnd(), c.snapped);
        EXPECT_NEAR(area->GetTweenDuration(), c.duration, 1e-4f);
        const float elapsed = RunGlide(*area, 0.01f, 2.0f);
        EXPECT_NEAR(elapsed, c.duration, 0.011f);
        EXPECT_NEAR(area->GetScrollPosition(), c.snapped, 1e-3f);
    }
}

TEST_F(SWArea, TheSnapPointsComeFromTheOffsetsAndSectionsWithoutBuildingTheBand) {
    CScrollArea area;
    struct {
        uint32_t top, bottom, sections;
        float end, snapped;
    } cases[] = {
        {0, 0, 3, 140.0f, 100.0f},           {20, 40, 2, 70.0f, 20.0f},    // points 0, 20, 140, 260, 300
        {20, 40, 2, 81.0f, 140.0f},          {20, 40, 0, 150.0f, 260.0f},  // no sections: 0, 20, 260, 300
        {0, 0, 4000000000u, 140.0f, 140.0f},                               // a grid far finer than a unit
    };
    for (const auto& c : cases) {
        SetField(area, "Snap Top Offset", std::to_string(c.top));
        SetField(area, "Snap Bottom Offset", std::to_string(c.bottom));
        SetField(area, "Snap Sections", std::to_string(c.sections));
        float snapped = 0.0f, duration = 0.0f;
        ASSERT_TRUE(area.SnapEnd(c.end, 300.0f, snapped, duration)) << c.sections;
        EXPECT_NEAR(snapped, c.snapped, 1e-3f) << c.top << " " << c.bottom << " " << c.sections << " " << c.end;
        EXPECT_GE(duration, 0.5f);
        EXPECT_LE(duration, 1.0f);
    }
    float snapped = 0.0f, duration = 0.0f;
    EXPECT_FALSE(area.SnapEnd(0.0f, 300.0f, snapped, duration)) << "the ends do not snap";
    EXPECT_FALSE(area.SnapEnd(300.0f, 300.0f, snapped, duration));
}

TEST_F(SWArea, OnScrollEndRunsOncePerArrivalAtTheEnd) {
    SWAreaSetup setup;  // R = 200
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    area->StartInertia(150.0f, 950.0f);
    RunGlide(*area, 0.05f, 2.0f);
    EXPECT_TRUE(area->IsAtEnd());
    EXPECT_FLOAT_EQ(area->GetScrollPosition(), 200.0f) << "no overscroll";
    map->Update(0.05f);
    EXPECT_EQ(Fired("OnScrollEnd_1"), 1u);
    // Pushing on past the end is not a new arrival.
    EXPECT_FALSE(area->SetScrollPosition(260.0f, false, true));
    Frames(*map, 5, 0.05f);
    EXPECT_EQ(Fired("OnScrollEnd_1"), 1u);
    // Back inside, then to the end again: a second arrival.
    EXPECT_TRUE(area->SetScrollPosition(120.0f, false, true));
    EXPECT_FALSE(area->IsAtEnd());
    area->StartInertia(120.0f, 950.0f);
    RunGlide(*area, 0.05f, 2.0f);
    map->Update(0.05f);
    EXPECT_EQ(Fired("OnScrollEnd_1"), 2u);
    // Landing exactly on the end is inside, not beyond it.
    EXPECT_TRUE(area->SetScrollPosition(100.0f, false, true));
    EXPECT_TRUE(area->SetScrollPosition(200.0f, false, true));
    map->Update(0.05f);
    EXPECT_EQ(Fired("OnScrollEnd_1"), 2u);
}

TEST_F(SWArea, AutoScrollStopsAtTheEndOnceOrLoopsToTheTop) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "stopping");
        SWAreaSetup setup;
        setup.area = {{"Auto Scroll", "1"}, {"Auto Scroll Loop", loop ? "1" : "0"}, {"Auto Scroll Speed", "50"}};
        std::shared_ptr<CScrollArea> area = LoadArea(setup);
        ASSERT_TRUE(area);
        Frames(*map, 10, 0.1f);
        EXPECT_NEAR(area->GetScrollPosition(), 50.0f, 1e-3f) << "50 units a second";
        // 40 steps of 5 land on the end exactly; the next one goes past it.
        Frames(*map, 31, 0.1f);
        if (loop) {
            EXPECT_EQ(Fired("OnAutoScrollLoop_1"), 1u);
            EXPECT_EQ(Fired("OnAutoScrollEnd_1"), 0u);
            EXPECT_EQ(area->GetScrollPosition(), 0.0f) << "back at the top";
        } else {
            EXPECT_EQ(Fired("OnAutoScrollEnd_1"), 1u);
            EXPECT_EQ(area->GetScrollPosition(), 200.0f);
            Frames(*map, 20, 0.1f);
            EXPECT_EQ(Fired("OnAutoScrollEnd_1"), 1u) << "once, then it stays at the end";
            EXPECT_EQ(area->GetScrollPosition(), 200.0f);
        }
    }
}

TEST_F(SWArea, AGlideHoldsAutoScrollForTheRestoreTime) {
    SWAreaSetup setup;
    setup.contentHeight = 1000.0f;
    setup.area = {{"Auto Scroll", "1"}, {"Auto Scroll Restore Time", "1"}};
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    area->StartInertia(0.0f, 500.0f);  // 125 units in 0.5 s
    RunGlide(*area, 0.1f, 1.0f);
    EXPECT_NEAR(area->GetScrollPosition(), 125.0f, 1e-3f);
    // Set while the glide ran, the countdown already ran in its last frame.
    EXPECT_FLOAT_EQ(area->GetRestoreCountdown(), 0.9f);
    Frames(*map, 9, 0.1f);
    EXPECT_NEAR(area->GetScrollPosition(), 125.0f, 1e-3f) << "calm for the restore time";
    Frames(*map, 3, 0.1f);
    EXPECT_GT(area->GetScrollPosition(), 125.0f) << "then it scrolls again";
    // With the engine input but no gamepad the speed is the loaded one,
    // rewritten every frame.
    PointerFeed feed;
    SetField(*area, "Auto Scroll Speed", "80");
    map->Update(0.0f);
    EXPECT_EQ(area->GetAutoScrollSpeed(), 50.0f);
}

TEST_F(SWArea, TheLinkedBarAndIndicatorFollowTheContent) {
    SWAreaSetup setup;  // R = 200
    setup.withBar = true;
    setup.withIndicator = true;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    std::shared_ptr<CScrollBar> bar = area->GetScrollBar();
    std::shared_ptr<CWidget> indicator = area->GetIndicator();
    ASSERT_TRUE(bar && indicator);
    EXPECT_EQ(bar->GetValue(), 0.0f);
    EXPECT_FALSE(indicator->IsVisible()) << "entering the location hides it";
    Frames(*map, 12, 0.05f);  // the indicator's idle half second runs out
    EXPECT_FALSE(area->IsIndicatorShown());

    EXPECT_TRUE(area->SetScrollPosition(100.0f, false, true));
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    // Along the right edge: x = 300 - 10, y = (100 - 20) * 0.5.
    EXPECT_EQ(indicator->GetPosition().x, 290.0f);
    EXPECT_EQ(indicator->GetPosition().y, kAreaTop + 40.0f);
    EXPECT_TRUE(area->IsIndicatorShown());
    EXPECT_TRUE(indicator->IsVisible()) << "it fades in";
    Frames(*map, 4, 0.05f);
    EXPECT_FLOAT_EQ(indicator->GetColor().a, 1.0f);
    // Half a second after its last move it fades out over half a second.
    Frames(*map, 8, 0.05f);
    EXPECT_FALSE(area->IsIndicatorShown());
    Frames(*map, 12, 0.05f);
    EXPECT_FALSE(indicator->IsVisible());

    // A glide moves the bar with the content.
    area->StartInertia(100.0f, -500.0f);
    RunGlide(*area, 0.05f, 1.0f);
    EXPECT_EQ(area->GetScrollPosition(), 0.0f) << "clamped at the top";
    EXPECT_NEAR(bar->GetValue(), 0.0f, 1e-5f);
}

TEST_F(SWArea, TheBarDrivesTheContentByDragsAndByOneFlingPerArrowStep) {
    SWAreaSetup setup;  // R = 200; the bar is 100 long: T = 49
    setup.withBar = true;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    std::shared_ptr<CScrollBar> bar = area->GetScrollBar();
    ASSERT_TRUE(bar);
    PointerFeed feed;
    feed.Frame(map);
    map->Update(0.0f);
    // Dragged, the bar moves the content to its place at once, in whole units.
    feed.Mouse(map, PointerBegan, {320, kAreaTop + 25.5f});
    for (float y = 30.0f; y <= 50.0f; y += 5.0f) feed.Mouse(map, PointerMoved, {320, kAreaTop + y});
    EXPECT_TRUE(bar->IsDragging());
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    EXPECT_EQ(area->GetScrollPosition(), 100.0f);
    feed.Mouse(map, PointerEnded, {320, kAreaTop + 50.0f});
    map->Update(0.05f);
    EXPECT_FALSE(area->IsTweenRunning()) << "no snap mode: the content stays where the bar left it";
    EXPECT_EQ(area->GetScrollPosition(), 100.0f);

    // The second arrow steps the bar by 0.1: the content flings 112.8125
    // toward the bar's place rather than jumping to it.
    feed.Click(map, {320, kAreaTop + 95.0f});
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.6f);
    ASSERT_TRUE(area->IsTweenRunning());
    EXPECT_FLOAT_EQ(area->GetTweenEnd(), 212.8125f);
    RunGlide(*area, 0.05f, 1.0f);
    EXPECT_EQ(area->GetScrollPosition(), 200.0f) << "clamped at the end";
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f) << "the bar follows the glide";

    // Another bar takes over; the old one drives nothing any more.
    map->CreateObject("CScrollBar", "Spare", map->GetRoot());
    auto spareBar = Find<CScrollBar>(map, "Spare");
    ASSERT_TRUE(spareBar);
    area->SetScrollBar(spareBar);
    EXPECT_EQ(area->GetScrollBar(), spareBar);
    bar->SetValue(0.0f);
    EXPECT_FALSE(area->IsTweenRunning());
    spareBar->SetValue(0.5f);
    EXPECT_TRUE(area->IsTweenRunning());
    EXPECT_FLOAT_EQ(area->GetTweenEnd(), 200.0f - 112.8125f);
}

TEST_F(SWArea, TheBarFadesInWhenScrollingStartsAndOutAfterItsVisibleTime) {
    SWAreaSetup setup;
    setup.withBar = true;
    setup.area = {
        {"Enable Scrollbar Fade", "1"}, {"Scrollbar FadeIn/Out Time", "0.5"}, {"Scrollbar Visible Time", "2"}};
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    std::shared_ptr<CScrollBar> bar = area->GetScrollBar();
    ASSERT_TRUE(bar);
    // Loading set the bar to the top, which started its fade in.
    EXPECT_TRUE(area->IsBarFadeRunning());
    EXPECT_EQ(ConnectionsOf(*bar, "OnFadeInFinished"), 1u);
    EXPECT_NEAR(RunUntil([&] { return area->IsBarShown(); }, 2.0f), 0.55f, 0.06f);
    EXPECT_FLOAT_EQ(bar->GetColor().a, 1.0f);
    // The end of the fade called the area with the bar as its sender, and
    // the area disconnected itself from it.
    EXPECT_FALSE(area->IsBarFadeRunning());
    EXPECT_EQ(ConnectionsOf(*bar, "OnFadeInFinished"), 0u);
    // Two seconds without scrolling, then it fades out.
    EXPECT_NEAR(RunUntil([&] { return area->IsBarFadeRunning(); }, 3.0f), 2.0f, 0.06f);
    EXPECT_EQ(ConnectionsOf(*bar, "OnFadeOutFinished"), 1u);
    EXPECT_NEAR(RunUntil([&] { return !area->IsBarShown(); }, 2.0f), 0.55f, 0.06f);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(ConnectionsOf(*bar, "OnFadeOutFinished"), 0u);
    // Scrolling brings it back.
    EXPECT_TRUE(area->SetScrollPosition(50.0f, false, true));
    EXPECT_TRUE(area->IsBarFadeRunning());
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.25f);
    RunUntil([&] { return area->IsBarShown(); }, 2.0f);
    EXPECT_TRUE(area->IsBarShown());
}

TEST_F(SWArea, EnteringALocationResetsAndTheEditorKeepsThePlaces) {
    SWAreaSetup setup;
    setup.withBar = true;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->IsListenerWanted());
    EXPECT_FALSE(area->IsListenerRegistered()) << "no input to register with";
    area->SetScrollPosition(150.0f, false, true);
    area->StartInertia(150.0f, 300.0f);
    map->LeaveLocation();
    EXPECT_FALSE(area->IsListenerWanted()) << "leaving withdraws the listener";
    map->EnterLocation();
    EXPECT_TRUE(area->IsListenerWanted());
    EXPECT_FALSE(area->IsTweenRunning());
    EXPECT_EQ(area->GetScrollPosition(), 0.0f);
    EXPECT_EQ(area->GetScrollBar()->GetValue(), 0.0f);

    // A map open for editing keeps the content where the file has it.
    std::shared_ptr<CHierarchy> built = NewMap("Editor");
    HierarchyObjectPtr content = Add(*built, "CPanel", "Content", nullptr, {0, kAreaTop - 60.0f}, 300, 300);
    HierarchyObjectPtr placed = Add(*built, "CScrollArea", "Area", nullptr, {0, kAreaTop}, 300, 100);
    Link(*CHierarchyObject::From(placed), "Anchor to move", content);
    std::shared_ptr<CHierarchy> editor = WriteAndLoad(built, "editor.morlmap", false, true);
    auto edited = Find<CScrollArea>(editor, "Area");
    ASSERT_TRUE(edited);
    EXPECT_FLOAT_EQ(edited->GetScrollPosition(), 60.0f);
    editor->Update(0.1f);
    EXPECT_FALSE(edited->IsListenerRegistered());
    EXPECT_FLOAT_EQ(edited->GetScrollPosition(), 60.0f);
}

TEST_F(SWArea, ContentNoTallerThanTheAreaCannotScroll) {
    SWAreaSetup setup;
    setup.contentHeight = 80.0f;
    setup.area = {{"Auto Scroll", "1"}, {"Auto Scroll Loop", "0"}};
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->SetScrollPosition(10.0f, false, true));
    EXPECT_EQ(Content()->GetPosition().y, kAreaTop);
    EXPECT_EQ(area->GetScrollPosition(), 0.0f);
    area->StartInertia(0.0f, 900.0f);
    RunGlide(*area, 0.05f, 2.0f);
    EXPECT_FALSE(area->IsTweenRunning()) << "a false move stops the glide";
    EXPECT_EQ(Content()->GetPosition().y, kAreaTop);
}

}  // namespace
}  // namespace scrolltest
