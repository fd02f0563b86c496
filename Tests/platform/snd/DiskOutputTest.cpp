// The SDL output recorded by SDL's disk driver (this program runs with
// SDL_AUDIODRIVER=disk): a one-second 440 Hz tone is played, the file the
// driver wrote is read back and the tone measured in it.

#include "Tests/platform/snd/SndTestSupport.h"

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace snd_test {
namespace {

using namespace std::chrono_literals;

constexpr double Amplitude = 8000.0;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "snd-disk-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_Path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ignored);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

std::vector<int16_t> ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

class SndDiskOutput : public testing::TestWithParam<uint32_t> {};

TEST_P(SndDiskOutput, OneSecondToneIsRecordedAt440Hz) {
    const uint32_t deviceRate = GetParam();
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::filesystem::path file = folder.Path() / "output.raw";
    // The driver reads the file name when the device opens.
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", file.c_str(), 1), 0);

    const std::vector<int16_t> tone = Tone(44100, 44100, 440.0, Amplitude);
    {
        Runtime runtime;
        ASSERT_TRUE(runtime.Load());
        DeviceConfig config;
        config.rate = deviceRate;
        config.frames = 1024;
        Device* made = nullptr;
        ASSERT_EQ(runtime.CreateDevice(&config, &made), Result::Ok);
        DevicePtr device(made);
        ASSERT_EQ(device->GetOutputRate(), deviceRate);
        BufferPtr buffer = MakeFilledBuffer(*device, Pcm(1, 16, 44100), tone);
        ASSERT_TRUE(buffer);
        std::this_thread::sleep_for(50ms);  // some silence first
        ASSERT_EQ(buffer->Play(0), Result::Ok);
        uint32_t status = Status::Playing;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while ((status & Status::Playing) != 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
            ASSERT_EQ(buffer->GetStatus(&status), Result::Ok);
        }
        ASSERT_EQ(status, 0u);
        std::this_thread::sleep_for(100ms);  // and some after
    }                                        // the device closes: the driver has written everything

    const std::vector<int16_t> recording = ReadRecording(file);
    ASSERT_GT(recording.size(), size_t(deviceRate) * 2);
    // The tone is where the recording is not silent.
    size_t first = SIZE_MAX;
    size_t last = 0;
    for (size_t frame = 0; frame < recording.size() / 2; ++frame) {
        if (recording[frame * 2] != 0 || recording[frame * 2 + 1] != 0) {
            first = std::min(first, frame);
            last = frame;
        }
    }
    ASSERT_NE(first, SIZE_MAX) << "nothing was recorded";
    ASSERT_GT(first, 0u) << "silence came first";
    ASSERT_LT(last + 1, recording.size() / 2) << "and after";
    const size_t frames = last - first + 1;
    EXPECT_NEAR(double(frames), double(deviceRate), 2.0) << "one second at the device's rate";

    const std::vector<double> left = Channel(recording, 0, first, frames);
    const std::vector<double> right = Channel(recording, 1, first, frames);
    EXPECT_EQ(left, right) << "a mono buffer sounds on both channels";
    EXPECT_NEAR(ZeroCrossingFrequency(left, deviceRate), 440.0, 0.2);
    EXPECT_NEAR(ToneAmplitude(left, deviceRate, 440.0), Amplitude, Amplitude * 0.01);
    EXPECT_LT(ToneAmplitude(left, deviceRate, 660.0), Amplitude * 0.01);
    EXPECT_NEAR(Peak(left), Amplitude, Amplitude * 0.01);

    if (deviceRate == 44100) {
        // The unity path: the recording holds the buffer's samples exactly.
        for (size_t i = 0; i < tone.size(); ++i) ASSERT_EQ(left[i], tone[i]) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceRates, SndDiskOutput, testing::Values(44100u, 48000u, 32000u),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace snd_test
