// The stage's named timers: "drag_moving" replaced by every update, and the
// rotate sound, played by the real sound manager on SDL's audio device,
// restarted at most every "Rotate Sound Length" and only once the previous
// instance has ended, and no longer restarted 0.2 s after the last update.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Objects/Timer.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace iptest {
namespace {

constexpr float kIpLength = 0.3f;

SIpOptions IpSounding() {
    SIpOptions options;
    options.audio = true;
    options.stages.resize(1);
    options.stages[0].sound = kIpLongSound;
    options.stages[0].soundLength = kIpLength;
    return options;
}

size_t IpPlays(const ZarnelTest::PlayedSounds& played) {
    const std::vector<std::string> names = played.Names();
    return static_cast<size_t>(std::count(names.begin(), names.end(), std::string(kIpLongSound)));
}

// Ends the stage's rotate sound now, as its end would.
void IpEndSound(IpWorld& world) {
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    std::shared_ptr<zk::CSoundInstance> instance = world.Stage(1)->GetRotateSoundInstance();
    if (sounds && instance) sounds->StopSound(instance);
}

// The timers of that name under the stage (a timer made while the one it
// replaces still waits for its destruction is a numbered twin).
std::vector<std::shared_ptr<zk::CTimer>> IpTimers(IpWorld& world, const std::string& name) {
    std::vector<std::shared_ptr<zk::CTimer>> timers;
    for (zk::CHierarchyObject* child : world.Stage(1)->GetChildren())
        if (std::shared_ptr<zk::CTimer> timer = zk::rtti_pointer_cast<zk::CTimer>(child->GetSelf());
            timer && timer->GetName().rfind("Timers_" + name, 0) == 0)
            timers.push_back(timer);
    return timers;
}

std::shared_ptr<zk::CTimer> IpTimer(IpWorld& world, const std::string& name) {
    std::vector<std::shared_ptr<zk::CTimer>> timers = IpTimers(world, name);
    return timers.empty() ? nullptr : timers.back();
}

struct SIpHeard {
    std::vector<int32_t> plays;  // game times of the plays
    int32_t lastUpdate = 0;
};

// Frames of the held drag: the pointer creeps on around the element while
// moving, stays while not; each play is noted and, with ending, the sound
// ended at once so that only the loop's timer decides the next start.
void IpHold(IpWorld& world, const ZarnelTest::PlayedSounds& played, SIpHeard& heard, float& angle, float seconds,
            bool moving, bool ending) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (moving) {
            angle += 0.004f;
            world.MoveTo(world.At(1, angle));
            heard.lastUpdate = world.kit.GameTime();
        } else {
            world.kit.Frame();
        }
        while (heard.plays.size() < IpPlays(played)) heard.plays.push_back(world.kit.GameTime());
        if (ending) IpEndSound(world);
    }
}

TEST(IpSound, TheRotateSoundRestartsEveryLengthOnceEndedAndStopsAfterTheLastUpdate) {
    IpWorld world(IpSounding());
    ASSERT_TRUE(world.Start());
    ZarnelTest::PlayedSounds played;
    ASSERT_TRUE(played.IsListening());
    world.Launch();
    float angle = 0.0f;
    world.Press(world.At(1, angle));
    EXPECT_EQ(IpPlays(played), 0u) << "a press alone plays nothing";
    SIpHeard heard;
    IpHold(world, played, heard, angle, 1.3f, true, true);
    ASSERT_GE(heard.plays.size(), 4u);
    ASSERT_LE(heard.plays.size(), 5u);
    for (size_t i = 1; i < heard.plays.size(); ++i) {
        const int32_t gap = heard.plays[i] - heard.plays[i - 1];
        EXPECT_GE(gap, 300 - 17) << i;
        EXPECT_LE(gap, 300 + 34) << i;
    }
    EXPECT_TRUE(world.Stage(1)->IsSoundRunning());
    // The pointer rests: 0.2 s after the last update the loop stops.
    IpHold(world, played, heard, angle, 1.0f, false, true);
    EXPECT_LE(heard.plays.back(), heard.lastUpdate + 200 + 17);
    EXPECT_FALSE(world.Stage(1)->IsSoundRunning());
    EXPECT_FALSE(IpTimer(world, "play_drag_rotate_sound"));
    EXPECT_TRUE(world.Stage(1)->IsDragging()) << "the drag itself goes on";
    // The next update starts it again at once.
    const size_t before = heard.plays.size();
    IpHold(world, played, heard, angle, 1.0f / 60.0f, true, false);
    EXPECT_EQ(heard.plays.size(), before + 1);
    world.Release(world.At(1, angle));
    EXPECT_FALSE(world.Stage(1)->IsSoundRunning());
    EXPECT_FALSE(IpTimer(world, "play_drag_rotate_sound"));
}

TEST(IpSound, WhileTheLastInstancePlaysTheLoopStartsNoOther) {
    IpWorld world(IpSounding());
    ASSERT_TRUE(world.Start());
    ZarnelTest::PlayedSounds played;
    world.Launch();
    float angle = 0.0f;
    world.Press(world.At(1, angle));
    SIpHeard heard;
    IpHold(world, played, heard, angle, 1.3f, true, false);
    EXPECT_EQ(IpPlays(played), 1u) << "the 8-second sound still plays";
    std::shared_ptr<zk::CSoundInstance> instance = world.Stage(1)->GetRotateSoundInstance();
    ASSERT_TRUE(instance) << "the stage watches the instance the manager plays";
    EXPECT_TRUE(IpTimer(world, "play_drag_rotate_sound")) << "the loop still runs";
    world.Release(world.At(1, angle));
    EXPECT_EQ(world.Stage(1)->GetRotateSoundInstance(), instance) << "the end of the drag does not stop it";
}

TEST(IpTimers, EveryUpdateReplacesTheDragMovingTimer) {
    IpWorld world(IpSounding());
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Press(world.At(1, 0.0f));
    world.MoveTo(world.At(1, 0.01f));
    std::shared_ptr<zk::CTimer> first = IpTimer(world, "drag_moving");
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->GetInterval(), zk::CInteractiveLockPickStage::kDragMoveStopDelay);
    world.kit.Advance(0.1f);
    world.MoveTo(world.At(1, 0.02f));
    std::shared_ptr<zk::CTimer> second = IpTimer(world, "drag_moving");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(IpTimers(world, "drag_moving").size(), 1u) << "the first timer is gone";
    world.kit.Advance(0.15f);
    EXPECT_TRUE(world.Stage(1)->IsSoundRunning()) << "0.25 s after the first update, 0.15 s after the second";
    world.kit.Advance(0.1f);
    EXPECT_FALSE(world.Stage(1)->IsSoundRunning());
    world.Release(world.At(1, 0.02f));
}

}  // namespace
}  // namespace iptest
