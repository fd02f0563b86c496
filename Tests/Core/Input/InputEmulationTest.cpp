// Touch imitated with the mouse: mode checks, every policy on one scripted
// sequence of records, the second finger, and the scripted taps.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/InputEmulation.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace zk {
namespace {

using TestSupport::LogCapture;

std::string Xy(const vec2& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// One short line per queued record.
std::string Describe(const SLowLevelEvent& r) {
    switch (r.type) {
        case EventTouch:
            return "t" + std::to_string(r.pointerEvent.id) + "p" + std::to_string(r.pointerEvent.phase) + " " +
                   Xy(r.pointerEvent.position);
        case EventMouseDown:
            return "md" + std::to_string(r.button);
        case EventMouseUp:
            return "mu" + std::to_string(r.button);
        case EventPointerMove:
            return "mv " + Xy(r.position);
        case EventWheel:
            return "wh";
        case EventKeyDown:
            return "kd" + std::to_string(r.key);
        case EventKeyUp:
            return "ku" + std::to_string(r.key);
        case EventChar:
            return "ch";
        case EventGamepadButtonDown:
            return "pad";
        default:
            return "type" + std::to_string(r.type);
    }
}

std::vector<std::string> Drain(CLowLevelInput& queue) {
    std::list<SLowLevelEvent> taken;
    queue.TakeEvents(taken);
    std::vector<std::string> lines;
    for (const SLowLevelEvent& r : taken) lines.push_back(Describe(r));
    return lines;
}

// A left click with a move, other buttons, the wheel, text, a pad, an
// ordinary key, digit 0 (down and up) and Home.
void FeedSequence(CLowLevelInput& q) {
    q.MouseDown({10, 20}, 0, 0);
    q.MouseMove({15, 25}, 0);
    q.MouseUp({15, 25}, 0, 0);
    q.MouseDown({15, 25}, 1, 0);
    q.MouseUp({15, 25}, 1, 0);
    q.MouseWheel(120.0f, 0);
    q.Char(65);
    q.GamepadButtonDown(0, 3);
    q.KeyDown(40, 0);
    q.KeyUp(40, 0);
    q.KeyDown(62, 0);
    q.KeyUp(62, 0);
    q.KeyDown(26, 0);
}

class InputEmulationTest : public ::testing::Test {
protected:
    void SetUp() override { input->SetLowLevelInputSource(input.source); }
    inputtest::ScopedInput input;
    CLowLevelInput queue;
};

TEST_F(InputEmulationTest, InvalidModesAreRefusedWithTheirErrors) {
    struct Case {
        int mode;
        const char* error;
    } cases[] = {
        {0x03, "None or more than one device for emulation are selected."},
        {0x20, "None or more than one device for emulation are selected."},
        {0x30 | 0x02, "Invalid input emulation mode was selected."},
        {0x02, "Invalid input emulation mode was selected."},
    };
    input->SetEmulationMode(0x22);
    for (const Case& c : cases) {
        LogCapture log;
        input->SetEmulationMode(c.mode);
        EXPECT_EQ(input->GetEmulationMode(), 0x22) << c.mode;
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{c.error}) << c.mode;
    }
}

TEST_F(InputEmulationTest, ImpossibleEmulationWarnsAndIsSetAndTheSameModeDoesNotReset) {
    input.source->capabilities = CapabilityTouch;
    input->SetLowLevelInputSource(input.source);
    input.source->cursor = {30, 10};
    {
        LogCapture log;
        input->SetEmulationMode(0x42);
        EXPECT_TRUE(log.Has('w',
                            "Touch input can only be emulated from mouse device, but such is not available. "
                            "Events will not be generated."));
    }
    EXPECT_EQ(input->GetEmulationMode(), 0x42);
    EXPECT_EQ(input->GetPointerPosition(), (vec2{30, 10})) << "reset before the mode was stored";
    input.source->cursor = {50, 60};
    input->SetEmulationMode(0x42);
    EXPECT_EQ(input->GetPointerPosition(), (vec2{30, 10})) << "the same mode again resets nothing";
    input->SetEmulationMode(0x22);
    EXPECT_EQ(input->GetPointerPosition(), (vec2{50, 60}));
    input->SetEmulationMode(0x12);
    EXPECT_EQ(input->GetPointerPosition(), (vec2{-1000, -1000})) << "reset while 0x22 was the mode parks the pointer";

    input->SetEmulationMode(0);
    input.source->capabilities = CapabilityMouse;
    input->SetLowLevelInputSource(input.source);
    LogCapture log;
    input->SetEmulationMode(0x11);
    EXPECT_TRUE(log.Has('w',
                        "Mouse can only be emulated from touch input device, but such is not available. "
                        "Events will not be generated."));
    EXPECT_EQ(input->GetEmulationMode(), 0x11);
}

TEST_F(InputEmulationTest, EachPolicyOnOneSequence) {
    const std::vector<std::string> click = {"t0p1 10,20", "t0p2 15,25", "t0p3 15,25"};
    const std::vector<std::string> tap = {"t2p1 100,100", "t2p3 100,100"};
    // The queue moves the pointer before each button record; unconverted
    // moves coalesce.
    const std::vector<std::string> unchanged = {"mv 10,20", "md0",  "mv 15,25", "mu0", "mv 15,25", "md1",
                                                "mv 15,25", "mu1",  "wh",       "ch",  "pad",      "kd40",
                                                "ku40",     "kd62", "ku62",     "kd26"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        int mode;
        std::vector<std::string> expected;
    } cases[] = {
        {0x12, join({click, tap, {"kd131"}})},
        {0x22, join({click, {"ch", "pad", "kd40", "ku40"}, tap, {"ku62", "kd131"}})},
        {0x82, join({click, {"ch", "pad", "kd40", "ku40"}, tap, {"ku62", "kd131"}})},
        {0x42,
         {"mv 10,20", "t0p1 10,20", "md0",          "t0p2 15,25",   "mv 15,25", "t0p2 15,25", "mv 15,25", "t0p3 15,25",
          "mu0",      "mv 15,25",   "md1",          "mv 15,25",     "mu1",      "wh",         "ch",       "pad",
          "kd40",     "ku40",       "t2p1 100,100", "t2p3 100,100", "kd62",     "ku62",       "kd131",    "kd26"}},
        {0x11, {}},
        {0x21, unchanged},
        {0x41, unchanged},
        {0x14,
         {"mv 10,20", "md0", "mv 15,25", "mv 15,25", "mu0", "mv 15,25", "md1", "mv 15,25", "mu1", "wh", "ch", "pad",
          "kd40", "ku40", "kd62", "ku62", "kd26"}},
    };
    for (const Case& c : cases) {
        input->SetEmulationMode(c.mode);
        ASSERT_EQ(input->GetEmulationMode(), c.mode);
        FeedSequence(queue);
        EXPECT_EQ(Drain(queue), c.expected) << std::hex << c.mode;
    }
}

TEST_F(InputEmulationTest, TheFourthDeviceBitEndsQueueingWithoutCoalescing) {
    input->SetEmulationMode(0x18);
    queue.MouseMove({1, 1}, 0);
    queue.MouseMove({2, 2}, 0);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"mv 1,1", "mv 2,2"}));
    input->SetEmulationMode(0);
    queue.MouseMove({1, 1}, 0);
    queue.MouseMove({2, 2}, 0);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"mv 2,2"}));
}

TEST_F(InputEmulationTest, MovesWithTheButtonUpAreDropped) {
    for (int mode : {0x12, 0x22}) {
        input->SetEmulationMode(mode);
        queue.MouseMove({5, 5}, 0);
        EXPECT_TRUE(Drain(queue).empty()) << mode;
    }
}

TEST_F(InputEmulationTest, SecondFingerMirroredOrAtAFixedOffset) {
    // The source's screen is 800 by 600: the centre is (400, 300). The queue
    // moves the pointer before the release too; both fingers follow.
    struct Case {
        const char* name;
        int modifiers;
        std::vector<std::string> expected;
    } cases[] = {
        {"control mirrors",
         ModifierControl,
         {"t0p1 100,100", "t1p1 700,500", "t0p2 110,120", "t1p2 690,480", "t0p2 110,120", "t1p2 690,480",
          "t0p3 110,120", "t1p3 690,480"}},
        {"shift keeps the offset",
         ModifierShift,
         {"t0p1 100,100", "t1p1 700,500", "t0p2 110,120", "t1p2 710,520", "t0p2 110,120", "t1p2 710,520",
          "t0p3 110,120", "t1p3 710,520"}},
        {"both add none", ModifierControl | ModifierShift, {"t0p1 100,100", "t0p2 110,120", "t0p3 110,120"}},
    };
    input->SetEmulationMode(0x22);
    for (const Case& c : cases) {
        queue.MouseDown({100, 100}, 0, c.modifiers);
        queue.MouseMove({110, 120}, 0);
        queue.MouseUp({110, 120}, 0, 0);
        EXPECT_EQ(Drain(queue), c.expected) << c.name;
        queue.MouseDown({10, 10}, 0, 0);
        queue.MouseUp({10, 10}, 0, 0);
        EXPECT_EQ(Drain(queue), (std::vector<std::string>{"t0p1 10,10", "t0p2 10,10", "t0p3 10,10"}))
            << c.name << ": the second finger ended with the release";
    }
}

TEST_F(InputEmulationTest, DigitNineTapsWithFourFingers) {
    input->SetEmulationMode(0x12);
    queue.KeyDown(71, 0);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"t0p1 100,100", "t1p1 110,110", "t2p1 120,120", "t3p1 130,130",
                                                      "t0p3 100,100", "t1p3 110,110", "t2p3 120,120", "t3p3 130,130"}));
    queue.KeyUp(24, 0);
    queue.KeyUp(25, 0);
    queue.KeyUp(27, 0);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"ku132", "ku133", "ku134"}));
}

TEST_F(InputEmulationTest, EmulatedTouchMakesTouchThePrimaryDevice) {
    input->SetEmulationMode(0x22);
    EXPECT_FALSE(input->IsMouseAvailable());
    EXPECT_TRUE(input->IsTouchAvailable());
    EXPECT_EQ(input->GetPrimaryInputDevice(), 8);
}

}  // namespace
}  // namespace zk
