// The mouse wheel's road to the scroll area: SDL wheel events pushed into the
// real queue, the game window's procedure, the desktop input source (a
// notch is 72 units), the engine input and the widgets input manager, whose
// listener hook moves the content at once, drops a running glide and sets
// the linked bar.

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/NewInput.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace scrolltest {
namespace {

class SWWheel : public SWAreaWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Created());
        input = CNewInput::Create();
        SetInput(input);
        input->SetLowLevelInputSource(host.App().GetInputSource());
    }
    void TearDown() override {
        SetInput(nullptr);
        input.reset();
    }
    // Notches away from the player (positive) or toward them.
    void Wheel(int notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.preciseY = float(notches);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        host.Push(event);
        host.Pump();
        input->ProcessQueuedEvents(map);
    }

    HostTest::WindowedApplication host;
    std::shared_ptr<CNewInput> input;
};

TEST_F(SWWheel, ANotchMovesTheContent72UnitsAndTheBarFollows) {
    SWAreaSetup setup;
    setup.contentHeight = 1000.0f;  // R = 900
    setup.withBar = true;
    std::shared_ptr<CScrollArea> area = LoadArea(setup);
    ASSERT_TRUE(area);
    ASSERT_TRUE(area->IsListenerRegistered());
    std::shared_ptr<CScrollBar> bar = area->GetScrollBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(area->SetScrollPosition(100.0f, false, true));
    area->StartInertia(100.0f, 300.0f);

    struct {
        int notches;
        float position;
    } steps[] = {
        {-1, 172.0f},  // toward the player: the content moves up
        {1, 100.0f},
        {-3, 316.0f},
        {5, 0.0f},  // clamped at the top
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.notches << " notches");
        Wheel(step.notches);
        EXPECT_FALSE(area->IsTweenRunning()) << "the wheel drops a glide";
        EXPECT_FLOAT_EQ(area->GetScrollPosition(), step.position);
        EXPECT_FLOAT_EQ(Content()->GetPosition().y, kAreaTop - step.position);
        EXPECT_FLOAT_EQ(bar->GetValue(), step.position / 900.0f);
    }
    // A hidden area has withdrawn its listener: the wheel reaches it no more.
    area->Hide();
    EXPECT_FALSE(area->IsListenerRegistered());
    Wheel(-1);
    EXPECT_FLOAT_EQ(area->GetScrollPosition(), 0.0f);
    // Shown again, it listens from its next update on.
    area->Show();
    map->Update(0.0f);
    Wheel(-1);
    EXPECT_FLOAT_EQ(area->GetScrollPosition(), 72.0f);
}

}  // namespace
}  // namespace scrolltest
