// The SDL output on SDL's dummy driver: a real callback thread paced in real
// time. The lock order, device rates, the missing-driver path and calls from
// several threads while the callback mixes.

#include "Tests/platform/snd/SndTestSupport.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

namespace snd_test {
namespace {

using namespace std::chrono_literals;

struct SdlDevice {
    explicit SdlDevice(uint32_t rate = 44100, uint32_t frames = 512) {
        EXPECT_TRUE(runtime.Load());
        DeviceConfig config;
        config.rate = rate;
        config.frames = frames;
        Device* made = nullptr;
        EXPECT_EQ(runtime.CreateDevice(&config, &made), Result::Ok);
        device.reset(made);
    }
    Runtime runtime;
    DevicePtr device;
};

uint32_t PlayCursor(Buffer& buffer) {
    uint32_t play = 0;
    EXPECT_EQ(buffer.GetCurrentPosition(&play, nullptr), Result::Ok);
    return play;
}

// Runs `work` on a thread of its own; a deadlock ends the test program with
// a failure instead of hanging it.
void WithinSeconds(int seconds, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        ADD_FAILURE() << "deadlock: the work did not end within " << seconds << " s";
        std::fflush(stdout);
        std::_Exit(3);
    }
    thread.join();
}

TEST(SndSdlOutput, CallbackMixesWhileTheSystemLockIsHeld) {
    SdlDevice sdl;
    ASSERT_TRUE(sdl.device);
    ASSERT_EQ(sdl.device->GetManualOutput(), nullptr);
    BufferPtr buffer = MakeFilledBuffer(*sdl.device, Pcm(2, 16, 44100), std::vector<int16_t>(88200, 100));
    ASSERT_TRUE(buffer);

    // The audio system's lock (recursive, as the engine's) is taken first and
    // kept while the mixer is called and while the callback must run.
    std::recursive_mutex systemLock;
    WithinSeconds(20, [&] {
        std::lock_guard system(systemLock);
        ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
        const uint32_t start = PlayCursor(*buffer);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        uint32_t advances = 0;
        uint32_t last = start;
        while (advances < 4 && std::chrono::steady_clock::now() < deadline) {
            std::lock_guard again(systemLock);
            const uint32_t now = PlayCursor(*buffer);
            if (now != last) ++advances;
            last = now;
            ASSERT_EQ(buffer->SetVolume(-100), Result::Ok);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_GE(advances, 4u) << "the callback mixed while the system lock was held";

        // Stopping and releasing everything under the system lock: closing the
        // SDL device waits for the callback, which must not need this lock.
        ASSERT_EQ(buffer->Stop(), Result::Ok);
        buffer.reset();
        sdl.device.reset();
    });
}

TEST(SndSdlOutput, CallsFromSeveralThreadsWhileTheCallbackMixes) {
    SdlDevice sdl(44100, 256);
    ASSERT_TRUE(sdl.device);
    std::recursive_mutex systemLock;
    std::vector<BufferPtr> buffers;
    for (int i = 0; i < 8; ++i) {
        buffers.push_back(MakeFilledBuffer(*sdl.device, Pcm(1, 16, 22050), Tone(22050, 22050, 440.0, 3000.0)));
        ASSERT_TRUE(buffers.back());
    }

    WithinSeconds(60, [&] {
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                uint32_t round = 0;
                while (!stop.load()) {
                    std::lock_guard system(systemLock);
                    Buffer& a = *buffers[(t * 2) % buffers.size()];
                    Buffer& b = *buffers[(t * 2 + 1) % buffers.size()];
                    a.Play(round % 3 == 0 ? 0 : PlayFlags::Looping);
                    a.SetFrequency(11025 + round % 50 * 1000);
                    a.SetVolume(-static_cast<int32_t>(round % 2000));
                    a.SetPan(static_cast<int32_t>(round % 2000) - 1000);
                    // Write the half the cursor is not in, as a ring refill does.
                    const uint32_t half = PlayCursor(b) < b.GetSize() / 2 ? 1 : 0;
                    void* region = nullptr;
                    uint32_t bytes = 0;
                    if (b.Lock(half * b.GetSize() / 2, 64, &region, &bytes) == Result::Ok) {
                        std::memset(region, 0, bytes);
                        b.Unlock(region, bytes);
                    }
                    if (round % 7 == 0) a.Stop();
                    if (round % 11 == 0) {
                        Buffer* duplicate = nullptr;
                        if (sdl.device->DuplicateSoundBuffer(&a, &duplicate) == Result::Ok) {
                            duplicate->Play(0);
                            duplicate->Release();  // released while it plays
                        }
                    }
                    ++round;
                }
            });
        }
        std::this_thread::sleep_for(700ms);
        stop = true;
        for (std::thread& thread : threads) thread.join();
    });

    // Everything still answers, and a buffer still plays.
    ASSERT_EQ(buffers[0]->SetCurrentPosition(0), Result::Ok);
    ASSERT_EQ(buffers[0]->Play(PlayFlags::Looping), Result::Ok);
    const uint32_t start = PlayCursor(*buffers[0]);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (PlayCursor(*buffers[0]) == start && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_NE(PlayCursor(*buffers[0]), start);
}

class SndSdlOutputRate : public testing::TestWithParam<uint32_t> {};

TEST_P(SndSdlOutputRate, DeviceRateIsTheMixRate) {
    const uint32_t rate = GetParam();
    SdlDevice sdl(rate, 1024);
    ASSERT_TRUE(sdl.device);
    EXPECT_EQ(sdl.device->GetOutputRate(), rate) << "the dummy driver takes the asked rate";

    // A 44.1 kHz buffer at its own frequency plays in real time at any device
    // rate: 0.3 s of it takes about 0.3 s (bounds loose for busy machines; the
    // disk driver's recording counts the frames exactly).
    BufferPtr buffer = MakeFilledBuffer(*sdl.device, Pcm(2, 16, 44100), std::vector<int16_t>(13230 * 2, 5));
    ASSERT_TRUE(buffer);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    uint32_t status = Status::Playing;
    while ((status & Status::Playing) != 0 && std::chrono::steady_clock::now() - start < 10s) {
        std::this_thread::sleep_for(2ms);
        ASSERT_EQ(buffer->GetStatus(&status), Result::Ok);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(status, 0u);
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, SndSdlOutputRate, testing::Values(44100u, 48000u, 22050u),
                         testing::PrintToStringParamName());

TEST(SndSdlOutputDeathTest, NoUsableDriverIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process whose SDL knows no such driver.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            Runtime runtime;
            const bool loaded = runtime.Load();
            Device* device = reinterpret_cast<Device*>(uintptr_t(1));
            const Result result = runtime.CreateDevice(nullptr, &device);
            std::_Exit(!loaded && result == Result::NoDriver && device == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace snd_test
