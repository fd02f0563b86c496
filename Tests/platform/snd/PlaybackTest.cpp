// Playback through the manual output: cursors, one-shot and looping play,
// duplicates, frequency, stop marks.

#include "Tests/platform/snd/SndTestSupport.h"

#include <numeric>
#include <string>

namespace snd_test {
namespace {

// 16-bit stereo frames whose left sample is the frame index + 1 and whose
// right sample is its negation, so every output frame names its source frame.
std::vector<int16_t> NumberedFrames(uint32_t frames) {
    std::vector<int16_t> pcm(size_t(frames) * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        pcm[i * 2] = static_cast<int16_t>(i + 1);
        pcm[i * 2 + 1] = static_cast<int16_t>(-int(i + 1));
    }
    return pcm;
}

uint32_t Cursor(Buffer& buffer) {
    uint32_t play = 0xFFFFFFFF;
    uint32_t write = 0xFFFFFFFF;
    EXPECT_EQ(buffer.GetCurrentPosition(&play, &write), Result::Ok);
    EXPECT_EQ(play, write);
    return play;
}

uint32_t StatusOf(Buffer& buffer) {
    uint32_t status = 0xFFFFFFFF;
    EXPECT_EQ(buffer.GetStatus(&status), Result::Ok);
    return status;
}

// Output frames until the last frame whose left sample is not zero.
size_t SoundingFrames(const std::vector<int16_t>& stereo) {
    for (size_t frame = stereo.size() / 2; frame > 0; --frame) {
        if (stereo[(frame - 1) * 2] != 0) return frame;
    }
    return 0;
}

TEST(SndPlayback, PlayCursorAdvancesWithThePumpedFrames) {
    ManualDevice manual;
    const WaveFormat format = Pcm(2, 16, 44100);
    BufferPtr buffer = MakeFilledBuffer(*manual.device, format, NumberedFrames(4410));
    ASSERT_TRUE(buffer);

    EXPECT_EQ(Cursor(*buffer), 0u);
    EXPECT_EQ(StatusOf(*buffer), 0u);
    manual.output->Pump(1000);
    EXPECT_EQ(Cursor(*buffer), 0u) << "a stopped buffer does not move";

    ASSERT_EQ(buffer->Play(0), Result::Ok);
    EXPECT_EQ(StatusOf(*buffer), Status::Playing);
    manual.output->Pump(1000);
    EXPECT_EQ(Cursor(*buffer), 4000u);
    manual.output->Pump(333);
    EXPECT_EQ(Cursor(*buffer), 1333u * 4);

    // Stop keeps the cursor; playing again goes on from it.
    ASSERT_EQ(buffer->Stop(), Result::Ok);
    EXPECT_EQ(StatusOf(*buffer), 0u);
    manual.output->Pump(100);
    EXPECT_EQ(Cursor(*buffer), 1333u * 4);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    const std::vector<int16_t> out = manual.output->Pump(2);
    EXPECT_EQ(out[0], 1334) << "frame 1333 plays next";
    EXPECT_EQ(out[2], 1335);
}

TEST(SndPlayback, OneShotStopsAtItsEndAndRewinds) {
    ManualDevice manual;
    const WaveFormat format = Pcm(2, 16, 44100);
    const std::vector<int16_t> pcm = NumberedFrames(1000);
    BufferPtr buffer = MakeFilledBuffer(*manual.device, format, pcm);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->Play(0), Result::Ok);

    const std::vector<int16_t> out = manual.output->Pump(1500);
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), out.begin()));
    EXPECT_TRUE(std::all_of(out.begin() + 2000, out.end(), [](int16_t s) { return s == 0; }));
    EXPECT_EQ(StatusOf(*buffer), 0u);
    EXPECT_EQ(Cursor(*buffer), 0u);

    // Played again it starts from its beginning.
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    EXPECT_EQ(manual.output->Pump(1)[0], 1);
}

TEST(SndPlayback, LoopingBufferWraps) {
    ManualDevice manual;
    const WaveFormat format = Pcm(2, 16, 44100);
    const std::vector<int16_t> pcm = NumberedFrames(1000);
    BufferPtr buffer = MakeFilledBuffer(*manual.device, format, pcm);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->SetCurrentPosition(700 * 4), Result::Ok);
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    EXPECT_EQ(StatusOf(*buffer), Status::Playing | Status::Looping);

    const std::vector<int16_t> out = manual.output->Pump(2500);
    for (uint32_t i = 0; i < 2500; ++i) {
        const uint32_t source = (700 + i) % 1000;
        ASSERT_EQ(out[i * 2], pcm[source * 2]) << "output frame " << i;
        ASSERT_EQ(out[i * 2 + 1], pcm[source * 2 + 1]) << "output frame " << i;
    }
    EXPECT_EQ(Cursor(*buffer), (700 + 2500) % 1000 * 4);
    EXPECT_EQ(StatusOf(*buffer), Status::Playing | Status::Looping);

    // Play without the flag on a playing buffer: it plays to the end, then stops.
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    EXPECT_EQ(Cursor(*buffer), 200u * 4) << "the cursor is kept";
    const std::vector<int16_t> tail = manual.output->Pump(1000);
    EXPECT_EQ(SoundingFrames(tail), 800u);
    EXPECT_EQ(StatusOf(*buffer), 0u);
}

TEST(SndPlayback, DuplicateSharesMemoryButNotCursorOrSettings) {
    ManualDevice manual;
    const WaveFormat format = Pcm(1, 16, 22050);
    BufferPtr original = MakeFilledBuffer(*manual.device, format, std::vector<int16_t>(2000, 1000));
    ASSERT_TRUE(original);
    ASSERT_EQ(original->SetVolume(-693), Result::Ok);
    ASSERT_EQ(original->SetFrequency(44100), Result::Ok);

    Buffer* made = nullptr;
    ASSERT_EQ(manual.device->DuplicateSoundBuffer(original.get(), &made), Result::Ok);
    BufferPtr duplicate(made);
    EXPECT_EQ(duplicate->GetSize(), original->GetSize());
    int32_t volume = 1;
    uint32_t frequency = 0;
    ASSERT_EQ(duplicate->GetVolume(&volume), Result::Ok);
    ASSERT_EQ(duplicate->GetFrequency(&frequency), Result::Ok);
    EXPECT_EQ(volume, VolumeMax);
    EXPECT_EQ(frequency, 22050u) << "a duplicate starts at the format's rate";

    // Memory: what is written through the duplicate plays from the original.
    Write(*duplicate, 0, std::vector<int16_t>(2000, 3000).data(), 4000);
    ASSERT_EQ(original->Play(0), Result::Ok);
    std::vector<int16_t> out = manual.output->Pump(100);
    EXPECT_EQ(out[0], 1500) << "3000 at the original's -693 (x0.5)";
    EXPECT_EQ(Cursor(*original), 100u * 2) << "at 44,100 Hz one source frame an output frame";
    EXPECT_EQ(Cursor(*duplicate), 0u);
    EXPECT_EQ(StatusOf(*duplicate), 0u);

    // Cursors: moving one leaves the other.
    ASSERT_EQ(duplicate->SetCurrentPosition(1500 * 2), Result::Ok);
    EXPECT_EQ(Cursor(*original), 100u * 2);
    ASSERT_EQ(duplicate->Play(0), Result::Ok);
    out = manual.output->Pump(100);
    EXPECT_EQ(out[0], 1500 + 3000) << "both play, each at its own volume";
    EXPECT_EQ(Cursor(*original), 200u * 2);
    EXPECT_EQ(Cursor(*duplicate), 1550u * 2) << "the duplicate at its format's 22,050 Hz";

    // The memory outlives the original while the duplicate holds it.
    ASSERT_EQ(original->Stop(), Result::Ok);
    original.reset();
    out = manual.output->Pump(10);
    EXPECT_EQ(out[0], 3000);
}

struct RateCase {
    uint32_t sourceRate;
    uint32_t frequency;
    size_t expectedFrames;  // at 44,100 Hz output
};

class SndPlaybackRate : public testing::TestWithParam<RateCase> {};

TEST_P(SndPlaybackRate, FrequencySetsTheDuration) {
    const RateCase& c = GetParam();
    ManualDevice manual;
    const WaveFormat format = Pcm(1, 16, c.sourceRate);
    const uint32_t frames = c.sourceRate / 10;  // a tenth of a second at its own rate
    BufferPtr buffer = MakeFilledBuffer(*manual.device, format, std::vector<int16_t>(frames, 12000));
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->SetFrequency(c.frequency), Result::Ok);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    const std::vector<int16_t> out = manual.output->Pump(static_cast<uint32_t>(c.expectedFrames * 2 + 1000));
    // One frame of slack: the rate step is kept in 32.32 fixed point.
    EXPECT_NEAR(double(SoundingFrames(out)), double(c.expectedFrames), 1.0);
    EXPECT_EQ(StatusOf(*buffer), 0u);
}

INSTANTIATE_TEST_SUITE_P(Durations, SndPlaybackRate,
                         testing::Values(RateCase{44100, 44100, 4410},   // own rate
                                         RateCase{44100, 88200, 2205},   // doubled: half the duration
                                         RateCase{22050, 22050, 4410},   // own rate, resampled to the output
                                         RateCase{22050, 44100, 2205},   // doubled
                                         RateCase{22050, 11025, 8820},   // halved: twice the duration
                                         RateCase{48000, 48000, 4410},   // a rate above the output's
                                         RateCase{44100, 1000000, 973},  // clamped to 200,000 Hz: 4410 x 44100 / 200000
                                         RateCase{8000, 1, 352800}),     // clamped to 100 Hz: 800 x 44100 / 100
                         [](const testing::TestParamInfo<RateCase>& info) {
                             return "Source" + std::to_string(info.param.sourceRate) + "At" +
                                    std::to_string(info.param.frequency);
                         });

TEST(SndPlayback, FrequencyIsClampedToTheSupportedRange) {
    ManualDevice manual;
    BufferPtr buffer = MakeBuffer(*manual.device, Pcm(2, 16, 44100), 400);
    ASSERT_TRUE(buffer);
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, FrequencyMin}, {99, FrequencyMin}, {100, 100}, {200000, 200000}, {200001, FrequencyMax}};
    for (const auto& [asked, kept] : cases) {
        ASSERT_EQ(buffer->SetFrequency(asked), Result::Ok);
        uint32_t frequency = 0;
        ASSERT_EQ(buffer->GetFrequency(&frequency), Result::Ok);
        EXPECT_EQ(frequency, kept) << "asked " << asked;
    }
}

TEST(SndPlayback, ResampledToneKeepsItsPitchAndDoublingRaisesAnOctave) {
    ManualDevice manual;
    const std::vector<int16_t> tone = Tone(22050, 22050, 440.0, 10000.0);
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(1, 16, 22050), tone);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    const std::vector<double> own = Channel(manual.output->Pump(44100), 0);
    EXPECT_NEAR(ZeroCrossingFrequency(own, 44100), 440.0, 0.1);
    EXPECT_NEAR(ToneAmplitude(own, 44100, 440.0), 10000.0, 50.0);
    EXPECT_LT(ToneAmplitude(own, 44100, 880.0), 50.0);

    ASSERT_EQ(buffer->SetCurrentPosition(0), Result::Ok);
    ASSERT_EQ(buffer->SetFrequency(44100), Result::Ok);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    const std::vector<double> doubled = Channel(manual.output->Pump(22050), 0);
    EXPECT_NEAR(ZeroCrossingFrequency(doubled, 44100), 880.0, 0.2);
    EXPECT_NEAR(ToneAmplitude(doubled, 44100, 880.0), 10000.0, 50.0);
}

TEST(SndPlayback, EightBitStereoToneIsResampled) {
    ManualDevice manual;
    // 440 Hz left and 660 Hz right, unsigned 8-bit at 11,025 Hz.
    const std::vector<int16_t> left = Tone(11025, 11025, 440.0, 100.0);
    const std::vector<int16_t> right = Tone(11025, 11025, 660.0, 50.0);
    std::vector<uint8_t> pcm(11025 * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        pcm[i * 2] = static_cast<uint8_t>(128 + left[i]);
        pcm[i * 2 + 1] = static_cast<uint8_t>(128 + right[i]);
    }
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(2, 8, 11025), pcm);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    const std::vector<int16_t> out = manual.output->Pump(44100);
    const std::vector<double> l = Channel(out, 0);
    const std::vector<double> r = Channel(out, 1);
    EXPECT_NEAR(ZeroCrossingFrequency(l, 44100), 440.0, 0.1);
    EXPECT_NEAR(ZeroCrossingFrequency(r, 44100), 660.0, 0.1);
    // Linear interpolation passes a tone at sinc^2(f / source rate) of its level.
    auto interpolated = [](double amplitude, double frequency) {
        const double x = M_PI * frequency / 11025.0;
        const double sinc = std::sin(x) / x;
        return amplitude * 256.0 * sinc * sinc;
    };
    EXPECT_NEAR(ToneAmplitude(l, 44100, 440.0), interpolated(100.0, 440.0), 100.0 * 256 * 0.003);
    EXPECT_NEAR(ToneAmplitude(r, 44100, 660.0), interpolated(50.0, 660.0), 50.0 * 256 * 0.003);
    EXPECT_LT(ToneAmplitude(l, 44100, 660.0), 100.0);
}

TEST(SndPlayback, LoopingResampledToneIsSeamless) {
    ManualDevice manual;
    // One cycle of a 441 Hz tone in 100 frames, looped at 30 kHz: 300 Hz, the
    // ring wrapping every 147 output frames between two source frames.
    const std::vector<int16_t> cycle = Tone(100, 44100, 441.0, 12000.0, 0.0);
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(1, 16, 44100), cycle);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->SetFrequency(30000), Result::Ok);
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    const std::vector<double> out = Channel(manual.output->Pump(44100), 0);
    EXPECT_NEAR(ZeroCrossingFrequency(out, 44100), 300.0, 0.01);
    EXPECT_NEAR(ToneAmplitude(out, 44100, 300.0), 12000.0, 60.0);
    // No click at the seams: neighbouring output frames stay as close as the
    // tone itself allows (2 pi x 300 / 44100 x 12000 = 513 a frame).
    double largestStep = 0.0;
    for (size_t i = 1; i < out.size(); ++i) largestStep = std::max(largestStep, std::fabs(out[i] - out[i - 1]));
    EXPECT_LT(largestStep, 520.0);
}

TEST(SndPlayback, PositionIsRoundedDownToAWholeFrame) {
    ManualDevice manual;
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(2, 16, 44100), NumberedFrames(1000));
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->SetCurrentPosition(1003), Result::Ok);
    EXPECT_EQ(Cursor(*buffer), 1000u);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    EXPECT_EQ(manual.output->Pump(1)[0], 251);
}

TEST(SndPlayback, StopMarkEndsALoopingRingAfterItsLastData) {
    ManualDevice manual;
    const std::vector<int16_t> pcm = NumberedFrames(1000);
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(2, 16, 44100), pcm);
    ASSERT_TRUE(buffer);

    // The mark lies behind the cursor: the ring wraps once, then stops at it.
    ASSERT_EQ(buffer->SetCurrentPosition(600 * 4), Result::Ok);
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    ASSERT_EQ(buffer->SetStopMark(200 * 4), Result::Ok);
    std::vector<int16_t> out = manual.output->Pump(2000);
    EXPECT_EQ(SoundingFrames(out), 600u);
    EXPECT_EQ(out[399 * 2], 1000) << "the last frame of the ring";
    EXPECT_EQ(out[400 * 2], 1) << "then its first";
    EXPECT_EQ(out[599 * 2], 200) << "and the last frame before the mark";
    EXPECT_EQ(StatusOf(*buffer), 0u);
    EXPECT_EQ(Cursor(*buffer), 200u * 4);

    // A mark at 0 (the same point as the end) plays the ring once to its end.
    ASSERT_EQ(buffer->SetCurrentPosition(900 * 4), Result::Ok);
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    ASSERT_EQ(buffer->SetStopMark(0), Result::Ok);
    out = manual.output->Pump(2000);
    EXPECT_EQ(SoundingFrames(out), 100u);
    EXPECT_EQ(Cursor(*buffer), 0u);

    // Fired marks are gone: the next play loops on.
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    out = manual.output->Pump(2500);
    EXPECT_EQ(SoundingFrames(out), 2500u);

    // Stop and a new position clear a mark that has not fired.
    ASSERT_EQ(buffer->SetStopMark(500 * 4), Result::Ok);
    ASSERT_EQ(buffer->Stop(), Result::Ok);
    ASSERT_EQ(buffer->SetCurrentPosition(0), Result::Ok);
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    ASSERT_EQ(buffer->SetStopMark(300 * 4), Result::Ok);
    ASSERT_EQ(buffer->SetCurrentPosition(400 * 4), Result::Ok);
    out = manual.output->Pump(2500);
    EXPECT_EQ(SoundingFrames(out), 2500u);
    ASSERT_EQ(buffer->Stop(), Result::Ok);

    // A one-shot play ends at the buffer's end before a mark behind it.
    ASSERT_EQ(buffer->SetCurrentPosition(600 * 4), Result::Ok);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    ASSERT_EQ(buffer->SetStopMark(100 * 4), Result::Ok);
    out = manual.output->Pump(2000);
    EXPECT_EQ(SoundingFrames(out), 400u);
    EXPECT_EQ(StatusOf(*buffer), 0u);
}

TEST(SndPlayback, StopMarkHoldsWhenResampled) {
    ManualDevice manual;
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(1, 16, 22050), std::vector<int16_t>(1000, 5000));
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->SetCurrentPosition(500 * 2), Result::Ok);
    ASSERT_EQ(buffer->Play(PlayFlags::Looping), Result::Ok);
    ASSERT_EQ(buffer->SetStopMark(250 * 2), Result::Ok);
    const std::vector<int16_t> out = manual.output->Pump(4000);
    EXPECT_EQ(SoundingFrames(out), 750u * 2) << "750 source frames at half the output rate";
    EXPECT_EQ(Cursor(*buffer), 250u * 2);
}

}  // namespace
}  // namespace snd_test
