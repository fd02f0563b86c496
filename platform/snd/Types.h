#pragma once
// Result codes, the PCM format record, buffer descriptions and the flag and
// range constants of the sound layer. The values are this layer's own.

#include <cstdint>

namespace plat::snd {

enum class Result : int32_t {
    Ok = 0,
    InvalidCall = -1,  // bad argument or a call the object's state does not allow
    OutOfMemory = -2,
    ControlUnavailable = -3,  // volume, pan or frequency of a buffer created without that control
    NoDriver = -4,            // no audio output could be opened
};

inline bool Succeeded(Result result) { return result == Result::Ok; }
const char* ResultName(Result result);

// Uncompressed PCM, 8-bit unsigned or 16-bit signed little-endian samples,
// one or two interleaved channels; the field order of the engine's own record.
struct WaveFormat {
    uint16_t formatTag = 0;  // FormatTagPcm
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;  // bytes per frame
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};
constexpr uint16_t FormatTagPcm = 1;

// Controls a buffer is created with (BufferDesc::flags).
namespace BufferCaps {
constexpr uint32_t CtrlFrequency = 1u << 0;
constexpr uint32_t CtrlPan = 1u << 1;
constexpr uint32_t CtrlVolume = 1u << 2;
// Accepted for the callers that ask for it: the play cursor is always exact.
constexpr uint32_t GetCurrentPosition2 = 1u << 3;
constexpr uint32_t All = CtrlFrequency | CtrlPan | CtrlVolume | GetCurrentPosition2;
}  // namespace BufferCaps

struct BufferDesc {
    uint32_t flags = 0;        // BufferCaps bits
    uint32_t bufferBytes = 0;  // MinBufferBytes .. MaxBufferBytes, at least one frame
    const WaveFormat* format = nullptr;
};
constexpr uint32_t MinBufferBytes = 1;
constexpr uint32_t MaxBufferBytes = 0x0FFFFFFF;

// Play flags.
namespace PlayFlags {
constexpr uint32_t Looping = 1u << 0;
}

// Status bits.
namespace Status {
constexpr uint32_t Playing = 1u << 0;
constexpr uint32_t Looping = 1u << 1;
}  // namespace Status

// Volume in hundredths of a decibel of the engine's scale (see Gain.h),
// pan likewise: negative attenuates the right channel, positive the left.
constexpr int32_t VolumeMin = -10000;  // silence
constexpr int32_t VolumeMax = 0;       // unity
constexpr int32_t PanLeft = -10000;    // right channel silent
constexpr int32_t PanCenter = 0;
constexpr int32_t PanRight = 10000;  // left channel silent

// Playback frequencies outside this range are clamped to it.
constexpr uint32_t FrequencyMin = 100;
constexpr uint32_t FrequencyMax = 200000;

enum class CooperativeLevel : uint32_t {
    Normal = 1,
    Priority = 2,
};

// Where a device's mix goes.
enum class OutputKind : uint32_t {
    Sdl = 0,     // an SDL audio device on its callback thread
    Manual = 1,  // no thread: the owner pumps frames by hand (ManualOutput)
};

struct DeviceConfig {
    OutputKind output = OutputKind::Sdl;
    uint32_t rate = 44100;   // asked for; an SDL device may answer another rate, which is used
    uint32_t frames = 1024;  // SDL callback size in frames
};

}  // namespace plat::snd
