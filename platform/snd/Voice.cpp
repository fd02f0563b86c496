#include "platform/snd/Voice.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace plat::snd {

namespace {

constexpr uint64_t One = uint64_t(1) << 32;
constexpr float FractionScale = 1.0f / 4294967296.0f;

// A 24-bit sample: three bytes, least significant first.
struct Packed24 {
    uint8_t bytes[3];
};

template <int Bits>
using SampleOf =
    std::conditional_t<Bits == 16, int16_t,
                       std::conditional_t<Bits == 24, Packed24, std::conditional_t<Bits == 32, int32_t, uint8_t>>>;

// A sample as a float on the 16-bit scale (8-bit samples are unsigned;
// deeper ones keep their low bits as a fraction).
template <int Bits>
inline float ToFloat(SampleOf<Bits> sample) {
    if constexpr (Bits == 16) {
        return static_cast<float>(sample);
    } else if constexpr (Bits == 24) {
        const int32_t value = static_cast<int32_t>(uint32_t(sample.bytes[0]) << 8 | uint32_t(sample.bytes[1]) << 16 |
                                                   uint32_t(sample.bytes[2]) << 24) >>
                              8;
        return static_cast<float>(value) * (1.0f / 256.0f);
    } else if constexpr (Bits == 32) {
        return static_cast<float>(sample) * (1.0f / 65536.0f);
    } else {
        return (static_cast<float>(sample) - 128.0f) * 256.0f;
    }
}

template <int Bits, int Channels>
inline void LoadFrame(const SampleOf<Bits>* __restrict source, uint32_t frame, float& left, float& right) {
    left = ToFloat<Bits>(source[size_t(frame) * Channels]);
    right = Channels == 1 ? left : ToFloat<Bits>(source[size_t(frame) * Channels + 1]);
}

// Same rate, on a whole frame: samples are taken as they are, so unity gains give the
// source values exactly. (The sample bytes and the float mix never overlap;
// saying so lets the loops be vectorised.)
template <int Bits, int Channels>
void MixDirect(const uint8_t* __restrict data, uint32_t frame, uint32_t count, float gainLeft, float gainRight,
               float* __restrict mix) {
    const SampleOf<Bits>* __restrict source = reinterpret_cast<const SampleOf<Bits>*>(data) + size_t(frame) * Channels;
    for (size_t i = 0; i < count; ++i) {
        const float left = ToFloat<Bits>(source[i * Channels]);
        const float right = Channels == 1 ? left : ToFloat<Bits>(source[i * Channels + 1]);
        mix[2 * i] += left * gainLeft;
        mix[2 * i + 1] += right * gainRight;
    }
}

// Linear interpolation between neighbouring frames. `limit` is the frame the
// run must not reach; the neighbour of its last frame is `edgeFrame` (the
// first frame of a looping ring, else the last frame itself).
template <int Bits, int Channels>
void MixInterpolated(const uint8_t* __restrict data, uint64_t& position, uint64_t step, uint32_t count, uint32_t limit,
                     uint32_t edgeFrame, float gainLeft, float gainRight, float* __restrict mix) {
    const uint64_t inner = uint64_t(limit - 1) << 32;
    uint32_t innerCount = 0;
    if (position < inner)
        innerCount = static_cast<uint32_t>(std::min<uint64_t>(count, (inner - position + step - 1) / step));

    const SampleOf<Bits>* __restrict source = reinterpret_cast<const SampleOf<Bits>*>(data);
    uint64_t pos = position;
    uint32_t i = 0;
    for (; i < innerCount; ++i) {
        const uint32_t frame = static_cast<uint32_t>(pos >> 32);
        const float fraction = static_cast<float>(static_cast<uint32_t>(pos)) * FractionScale;
        float l0, r0, l1, r1;
        LoadFrame<Bits, Channels>(source, frame, l0, r0);
        LoadFrame<Bits, Channels>(source, frame + 1, l1, r1);
        mix[2 * i] += (l0 + (l1 - l0) * fraction) * gainLeft;
        mix[2 * i + 1] += (r0 + (r1 - r0) * fraction) * gainRight;
        pos += step;
    }
    for (; i < count; ++i) {
        const uint32_t frame = static_cast<uint32_t>(pos >> 32);
        const float fraction = static_cast<float>(static_cast<uint32_t>(pos)) * FractionScale;
        float l0, r0, l1, r1;
        LoadFrame<Bits, Channels>(source, frame, l0, r0);
        LoadFrame<Bits, Channels>(source, edgeFrame, l1, r1);
        mix[2 * i] += (l0 + (l1 - l0) * fraction) * gainLeft;
        mix[2 * i + 1] += (r0 + (r1 - r0) * fraction) * gainRight;
        pos += step;
    }
    position = pos;
}

template <int Bits, int Channels>
void MixRun(Voice& voice, uint32_t count, uint32_t limit, uint32_t edgeFrame, float* mix) {
    const uint8_t* data = voice.block->bytes.get();
    if (voice.step == One && static_cast<uint32_t>(voice.position) == 0) {
        MixDirect<Bits, Channels>(data, static_cast<uint32_t>(voice.position >> 32), count, voice.gainLeft,
                                  voice.gainRight, mix);
        voice.position += uint64_t(count) << 32;
    } else {
        MixInterpolated<Bits, Channels>(data, voice.position, voice.step, count, limit, edgeFrame, voice.gainLeft,
                                        voice.gainRight, mix);
    }
}

}  // namespace

void Voice::SetFrequency(uint32_t frequency) {
    frequency = std::clamp(frequency, FrequencyMin, FrequencyMax);
    step = (uint64_t(frequency) << 32) / outputRate;
}

bool Voice::MixInto(float* mix, uint32_t frames) {
    uint32_t done = 0;
    while (done < frames) {
        uint32_t limit = frameCount;
        bool toMark = false;
        if (markArmed && (uint64_t(markFrame) << 32) > position) {
            limit = markFrame;
            toMark = true;
        }
        const uint64_t limitPosition = uint64_t(limit) << 32;
        const uint64_t needed = (limitPosition - position + step - 1) / step;
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(needed, frames - done));
        const uint32_t edgeFrame = (!toMark && looping) ? 0 : limit - 1;
        float* out = mix + 2 * size_t(done);

        if (gainLeft == 0.0f && gainRight == 0.0f) {
            position += uint64_t(count) * step;
        } else if (bitsPerSample == 16) {
            if (channels == 2)
                MixRun<16, 2>(*this, count, limit, edgeFrame, out);
            else
                MixRun<16, 1>(*this, count, limit, edgeFrame, out);
        } else if (bitsPerSample == 24) {
            if (channels == 2)
                MixRun<24, 2>(*this, count, limit, edgeFrame, out);
            else
                MixRun<24, 1>(*this, count, limit, edgeFrame, out);
        } else if (bitsPerSample == 32) {
            if (channels == 2)
                MixRun<32, 2>(*this, count, limit, edgeFrame, out);
            else
                MixRun<32, 1>(*this, count, limit, edgeFrame, out);
        } else {
            if (channels == 2)
                MixRun<8, 2>(*this, count, limit, edgeFrame, out);
            else
                MixRun<8, 1>(*this, count, limit, edgeFrame, out);
        }
        done += count;

        if (position >= limitPosition) {
            if (toMark) {
                markArmed = false;
                playing = false;
                position = limit == frameCount ? 0 : limitPosition;
                return false;
            }
            if (!looping) {
                playing = false;
                position = 0;
                return false;
            }
            position %= limitPosition;
        }
    }
    return true;
}

}  // namespace plat::snd
