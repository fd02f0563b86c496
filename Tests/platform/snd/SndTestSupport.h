#pragma once
// Shared pieces of the sound layer's tests: devices and buffers that release
// themselves, PCM makers and the measurements made on mixed output.

#include "platform/snd/Buffer.h"
#include "platform/snd/Device.h"
#include "platform/snd/ManualOutput.h"
#include "platform/snd/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace snd_test {

using namespace plat::snd;

struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        object->Release();
    }
};
using BufferPtr = std::unique_ptr<Buffer, Releaser>;
using DevicePtr = std::unique_ptr<Device, Releaser>;

inline WaveFormat Pcm(uint16_t channels, uint16_t bits, uint32_t rate) {
    WaveFormat format;
    format.formatTag = FormatTagPcm;
    format.channels = channels;
    format.samplesPerSec = rate;
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    format.avgBytesPerSec = rate * format.blockAlign;
    format.bitsPerSample = bits;
    return format;
}

// A runtime with one device on the manual output.
struct ManualDevice {
    explicit ManualDevice(uint32_t rate = 44100) {
        EXPECT_TRUE(runtime.Load());
        DeviceConfig config;
        config.output = OutputKind::Manual;
        config.rate = rate;
        Device* made = nullptr;
        EXPECT_EQ(runtime.CreateDevice(&config, &made), Result::Ok);
        device.reset(made);
        output = device ? device->GetManualOutput() : nullptr;
    }
    Runtime runtime;
    DevicePtr device;
    ManualOutput* output = nullptr;
};

inline BufferPtr MakeBuffer(Device& device, const WaveFormat& format, uint32_t bytes,
                            uint32_t flags = BufferCaps::All) {
    BufferDesc desc;
    desc.flags = flags;
    desc.bufferBytes = bytes;
    desc.format = &format;
    Buffer* made = nullptr;
    EXPECT_EQ(device.CreateSoundBuffer(desc, &made), Result::Ok);
    return BufferPtr(made);
}

// Writes bytes through Lock/Unlock, as a back end fills its buffers.
inline void Write(Buffer& buffer, uint32_t offset, const void* data, uint32_t bytes) {
    void* first = nullptr;
    void* second = nullptr;
    uint32_t firstBytes = 0;
    uint32_t secondBytes = 0;
    ASSERT_EQ(buffer.Lock(offset, bytes, &first, &firstBytes, &second, &secondBytes), Result::Ok);
    std::memcpy(first, data, firstBytes);
    if (second != nullptr) std::memcpy(second, static_cast<const uint8_t*>(data) + firstBytes, secondBytes);
    ASSERT_EQ(buffer.Unlock(first, firstBytes, second, secondBytes), Result::Ok);
}

template <typename Sample>
BufferPtr MakeFilledBuffer(Device& device, const WaveFormat& format, const std::vector<Sample>& pcm,
                           uint32_t flags = BufferCaps::All) {
    const auto bytes = static_cast<uint32_t>(pcm.size() * sizeof(Sample));
    BufferPtr buffer = MakeBuffer(device, format, bytes, flags);
    if (buffer) Write(*buffer, 0, pcm.data(), bytes);
    return buffer;
}

// A sine tone of `frames` mono 16-bit samples.
inline std::vector<int16_t> Tone(uint32_t frames, uint32_t rate, double frequency, double amplitude,
                                 double phase = 0.5) {
    std::vector<int16_t> pcm(frames);
    for (uint32_t i = 0; i < frames; ++i)
        pcm[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * frequency * i / rate + phase)));
    return pcm;
}

// One channel (0 left, 1 right) of interleaved stereo output.
inline std::vector<double> Channel(const std::vector<int16_t>& stereo, int channel, size_t first = 0,
                                   size_t count = SIZE_MAX) {
    std::vector<double> out;
    for (size_t frame = first; frame < stereo.size() / 2 && out.size() < count; ++frame)
        out.push_back(stereo[frame * 2 + channel]);
    return out;
}

// Amplitude of the `frequency` component (Goertzel filter over the whole span).
inline double ToneAmplitude(const std::vector<double>& samples, double rate, double frequency) {
    const double omega = 2.0 * M_PI * frequency / rate;
    const double coefficient = 2.0 * std::cos(omega);
    double s1 = 0.0;
    double s2 = 0.0;
    for (double sample : samples) {
        const double s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// Frequency from the rising zero crossings, interpolated between samples.
inline double ZeroCrossingFrequency(const std::vector<double>& samples, double rate) {
    double firstCrossing = -1.0;
    double lastCrossing = -1.0;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.0 && samples[i] >= 0.0) {
            const double at = (i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (firstCrossing < 0.0) firstCrossing = at;
            lastCrossing = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return (crossings - 1) * rate / (lastCrossing - firstCrossing);
}

inline double Peak(const std::vector<double>& samples) {
    double peak = 0.0;
    for (double sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

}  // namespace snd_test
