// Levels of the mix: the gain and pan laws, measured on pumped output, and
// the bit-exact unity path.

#include "Tests/platform/snd/SndTestSupport.h"

#include <random>
#include <string>

namespace snd_test {
namespace {

constexpr int16_t Level = 32000;

// The mixed output of a constant mono signal of `Level` at a volume and pan,
// as gains of the two channels.
std::pair<double, double> MeasuredGains(int32_t volume, int32_t pan) {
    ManualDevice manual;
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(1, 16, 44100), std::vector<int16_t>(1000, Level));
    EXPECT_TRUE(buffer);
    if (!buffer) return {};
    EXPECT_EQ(buffer->SetVolume(volume), Result::Ok);
    EXPECT_EQ(buffer->SetPan(pan), Result::Ok);
    EXPECT_EQ(buffer->Play(0), Result::Ok);
    const std::vector<int16_t> out = manual.output->Pump(100);
    return {out[100] / double(Level), out[101] / double(Level)};
}

struct LevelCase {
    int32_t volume;
    int32_t pan;
    double left;
    double right;
};

class SndLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(SndLevel, GainAndPanLaws) {
    const LevelCase& c = GetParam();
    const auto [left, right] = MeasuredGains(c.volume, c.pan);
    EXPECT_NEAR(left, c.left, 0.001);
    EXPECT_NEAR(right, c.right, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Laws, SndLevel,
                         testing::Values(LevelCase{0, 0, 1.0, 1.0},
                                         LevelCase{-693, 0, 0.5, 0.5},  // the engine's volume 0.5
                                         LevelCase{-1386, 0, 0.25, 0.25}, LevelCase{-2302, 0, 0.1, 0.1},
                                         LevelCase{-10000, 0, 0.0, 0.0},  // the minimum is silence
                                         LevelCase{-20000, 0, 0.0, 0.0},  // clamped to the minimum
                                         LevelCase{500, 0, 1.0, 1.0},     // clamped to unity
                                         LevelCase{0, 693, 0.5, 1.0},     // the engine's pan 0.5: left at half
                                         LevelCase{0, -693, 1.0, 0.5}, LevelCase{0, 2302, 0.1, 1.0},
                                         LevelCase{0, 10000, 0.0, 1.0},     // hard right
                                         LevelCase{0, -10000, 1.0, 0.0},    // hard left
                                         LevelCase{0, 30000, 0.0, 1.0},     // clamped
                                         LevelCase{-693, 693, 0.25, 0.5}),  // volume and pan multiply
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             auto part = [](int32_t value) {
                                 return (value < 0 ? "minus" : "") + std::to_string(value < 0 ? -value : value);
                             };
                             return "Volume" + part(info.param.volume) + "Pan" + part(info.param.pan);
                         });

TEST(SndLevel, SettingsReadBackClamped) {
    ManualDevice manual;
    BufferPtr buffer = MakeBuffer(*manual.device, Pcm(1, 16, 44100), 100);
    ASSERT_TRUE(buffer);
    int32_t value = 1;
    ASSERT_EQ(buffer->GetVolume(&value), Result::Ok);
    EXPECT_EQ(value, VolumeMax);
    ASSERT_EQ(buffer->GetPan(&value), Result::Ok);
    EXPECT_EQ(value, PanCenter);
    ASSERT_EQ(buffer->SetVolume(-12345), Result::Ok);
    ASSERT_EQ(buffer->GetVolume(&value), Result::Ok);
    EXPECT_EQ(value, VolumeMin);
    ASSERT_EQ(buffer->SetPan(-12345), Result::Ok);
    ASSERT_EQ(buffer->GetPan(&value), Result::Ok);
    EXPECT_EQ(value, PanLeft);
    ASSERT_EQ(buffer->SetVolume(-693), Result::Ok);
    ASSERT_EQ(buffer->GetVolume(&value), Result::Ok);
    EXPECT_EQ(value, -693);
}

TEST(SndLevel, UnityPathIsBitExact) {
    ManualDevice manual;
    std::mt19937 random(27);
    std::uniform_int_distribution<int> sample(-32768, 32767);

    // 16-bit stereo noise over the whole range, extremes included.
    std::vector<int16_t> stereo(20000);
    for (int16_t& s : stereo) s = static_cast<int16_t>(sample(random));
    stereo[0] = -32768;
    stereo[1] = 32767;
    BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(2, 16, 44100), stereo);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->Play(0), Result::Ok);
    EXPECT_EQ(manual.output->Pump(10000), stereo);

    // 16-bit mono: the same value on both channels.
    std::vector<int16_t> mono(5000);
    for (int16_t& s : mono) s = static_cast<int16_t>(sample(random));
    BufferPtr monoBuffer = MakeFilledBuffer(*manual.device, Pcm(1, 16, 44100), mono);
    ASSERT_TRUE(monoBuffer);
    ASSERT_EQ(monoBuffer->Play(0), Result::Ok);
    std::vector<int16_t> out = manual.output->Pump(5000);
    for (size_t i = 0; i < mono.size(); ++i) {
        ASSERT_EQ(out[i * 2], mono[i]) << i;
        ASSERT_EQ(out[i * 2 + 1], mono[i]) << i;
    }

    // 8-bit unsigned stereo: (byte - 128) x 256.
    std::vector<uint8_t> bytes(4000);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(sample(random));
    bytes[0] = 0;
    bytes[1] = 255;
    BufferPtr eightBit = MakeFilledBuffer(*manual.device, Pcm(2, 8, 44100), bytes);
    ASSERT_TRUE(eightBit);
    ASSERT_EQ(eightBit->Play(0), Result::Ok);
    out = manual.output->Pump(2000);
    for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(out[i], (int(bytes[i]) - 128) * 256) << i;
}

// 24 and 32-bit buffers: the top 16 bits of each sample reach the output
// exactly as a 16-bit buffer's samples do, directly and when resampled.
TEST(SndLevel, DeeperSamplesMixLikeTheirTopSixteenBits) {
    std::mt19937 random(31);
    std::uniform_int_distribution<int> sample(-32768, 32767);
    std::vector<int16_t> top(6000);
    for (int16_t& s : top) s = static_cast<int16_t>(sample(random));
    top[0] = -32768;
    top[1] = 32767;
    for (uint16_t channels : {1, 2}) {
        for (uint32_t rate : {44100u, 30000u}) {
            ManualDevice reference;
            BufferPtr plain = MakeFilledBuffer(*reference.device, Pcm(channels, 16, rate), top);
            ASSERT_TRUE(plain);
            ASSERT_EQ(plain->Play(0), Result::Ok);
            const std::vector<int16_t> expected = reference.output->Pump(2500);
            for (uint16_t bits : {24, 32}) {
                SCOPED_TRACE(std::to_string(bits) + "-bit, " + std::to_string(channels) + " channels, " +
                             std::to_string(rate) + " Hz");
                // Unresampled, the bits below the top sixteen (under half a
                // step) round away; resampled, they are left zero so that
                // the interpolation sees the same values.
                const uint32_t low = rate != 44100 ? 0u : bits == 24 ? 0x3Fu : 0x3FFFu;
                std::vector<uint8_t> deep;
                for (int16_t s : top) {
                    const uint32_t value = uint32_t(int32_t(s)) << (bits - 16) | low;
                    for (int b = 0; b < bits / 8; ++b) deep.push_back(static_cast<uint8_t>(value >> (8 * b)));
                }
                ManualDevice manual;
                BufferPtr buffer = MakeFilledBuffer(*manual.device, Pcm(channels, bits, rate), deep);
                ASSERT_TRUE(buffer);
                ASSERT_EQ(buffer->Play(0), Result::Ok);
                EXPECT_EQ(manual.output->Pump(2500), expected);
            }
        }
    }
}

TEST(SndLevel, VoicesAddExactlyAndClipAtTheRange) {
    ManualDevice manual;
    std::vector<int16_t> a(1000);
    std::vector<int16_t> b(1000);
    for (int i = 0; i < 1000; ++i) {
        a[i] = static_cast<int16_t>(i * 13 - 6000);
        b[i] = static_cast<int16_t>(7000 - i * 11);
    }
    BufferPtr first = MakeFilledBuffer(*manual.device, Pcm(1, 16, 44100), a);
    BufferPtr second = MakeFilledBuffer(*manual.device, Pcm(1, 16, 44100), b);
    BufferPtr loud = MakeFilledBuffer(*manual.device, Pcm(1, 16, 44100), std::vector<int16_t>(1000, 30000));
    ASSERT_TRUE(first && second && loud);
    ASSERT_EQ(first->Play(0), Result::Ok);
    ASSERT_EQ(second->Play(0), Result::Ok);
    std::vector<int16_t> out = manual.output->Pump(1000);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(out[i * 2], a[i] + b[i]) << i;

    // 30000 + 30000 clips at the top, and -32768 + -30000 at the bottom.
    ASSERT_EQ(first->SetCurrentPosition(0), Result::Ok);
    Write(*first, 0, std::vector<int16_t>(1000, 30000).data(), 2000);
    ASSERT_EQ(first->Play(0), Result::Ok);
    ASSERT_EQ(loud->Play(0), Result::Ok);
    out = manual.output->Pump(10);
    EXPECT_EQ(out[0], 32767);
    ASSERT_EQ(first->Stop(), Result::Ok);
    ASSERT_EQ(loud->Stop(), Result::Ok);
    Write(*first, 0, std::vector<int16_t>(1000, -32768).data(), 2000);
    Write(*loud, 0, std::vector<int16_t>(1000, -30000).data(), 2000);
    ASSERT_EQ(first->Play(0), Result::Ok);
    ASSERT_EQ(loud->Play(0), Result::Ok);
    out = manual.output->Pump(10);
    EXPECT_EQ(out[0], -32768);
}

}  // namespace
}  // namespace snd_test
