// Refused calls: formats, sizes, locks and positions outside the buffer,
// controls a buffer was not created with.

#include "Tests/platform/snd/SndTestSupport.h"

namespace snd_test {
namespace {

struct FormatCase {
    const char* name;
    WaveFormat format;
};

WaveFormat With(WaveFormat format, void (*change)(WaveFormat&)) {
    change(format);
    return format;
}

TEST(SndBadInput, UnplayableFormatsAreInvalidCalls) {
    ManualDevice manual;
    const WaveFormat good = Pcm(2, 16, 44100);
    const FormatCase cases[] = {
        {"zero block alignment", With(good, [](WaveFormat& f) { f.blockAlign = 0; })},
        {"zero rate", With(good, [](WaveFormat& f) { f.samplesPerSec = 0; })},
        {"zero channels", With(good, [](WaveFormat& f) { f.channels = 0; })},
        {"three channels", With(good,
                                [](WaveFormat& f) {
                                    f.channels = 3;
                                    f.blockAlign = 6;
                                })},
        {"20-bit", With(good,
                        [](WaveFormat& f) {
                            f.bitsPerSample = 20;
                            f.blockAlign = 5;
                        })},
        {"12-bit", With(good,
                        [](WaveFormat& f) {
                            f.bitsPerSample = 12;
                            f.blockAlign = 3;
                        })},
        {"24-bit in 16-bit frames", With(good, [](WaveFormat& f) { f.bitsPerSample = 24; })},
        {"32-bit in 24-bit frames", With(good,
                                         [](WaveFormat& f) {
                                             f.bitsPerSample = 32;
                                             f.blockAlign = 6;
                                         })},
        {"not PCM", With(good, [](WaveFormat& f) { f.formatTag = 2; })},
        {"block alignment not a frame", With(good, [](WaveFormat& f) { f.blockAlign = 3; })},
    };
    for (const FormatCase& c : cases) {
        BufferDesc desc;
        desc.flags = BufferCaps::All;
        desc.bufferBytes = 4000;
        desc.format = &c.format;
        Buffer* buffer = reinterpret_cast<Buffer*>(uintptr_t(1));
        EXPECT_EQ(manual.device->CreateSoundBuffer(desc, &buffer), Result::InvalidCall) << c.name;
        EXPECT_EQ(buffer, nullptr) << c.name;
    }
    BufferDesc noFormat;
    noFormat.bufferBytes = 4000;
    Buffer* buffer = nullptr;
    EXPECT_EQ(manual.device->CreateSoundBuffer(noFormat, &buffer), Result::InvalidCall);
}

TEST(SndBadInput, SizesAndFlagsOutsideTheRangeAreInvalidCalls) {
    ManualDevice manual;
    const WaveFormat format = Pcm(2, 16, 44100);
    struct SizeCase {
        uint32_t flags;
        uint32_t bytes;
        Result expected;
    } cases[] = {
        {BufferCaps::All, 0, Result::InvalidCall},
        {BufferCaps::All, 3, Result::InvalidCall},  // less than one frame
        {BufferCaps::All, 4, Result::Ok},
        {BufferCaps::All, 4001, Result::Ok},  // a trailing part-frame is kept, not played
        {BufferCaps::All, MaxBufferBytes + 1, Result::InvalidCall},
        {BufferCaps::All | (1u << 20), 4000, Result::InvalidCall},
    };
    for (const SizeCase& c : cases) {
        BufferDesc desc;
        desc.flags = c.flags;
        desc.bufferBytes = c.bytes;
        desc.format = &format;
        Buffer* buffer = nullptr;
        EXPECT_EQ(manual.device->CreateSoundBuffer(desc, &buffer), c.expected) << c.bytes;
        EXPECT_EQ(buffer != nullptr, c.expected == Result::Ok);
        if (buffer != nullptr) buffer->Release();
    }
}

TEST(SndBadInput, LocksWithinTheBufferAndWrappingLocks) {
    ManualDevice manual;
    BufferPtr buffer = MakeBuffer(*manual.device, Pcm(2, 16, 44100), 4000);
    ASSERT_TRUE(buffer);
    void* first = nullptr;
    void* second = nullptr;
    uint32_t firstBytes = 0;
    uint32_t secondBytes = 0;

    struct LockCase {
        uint32_t offset;
        uint32_t bytes;
        Result expected;
        uint32_t firstBytes;
        uint32_t secondBytes;
    } cases[] = {
        {0, 4000, Result::Ok, 4000, 0},       {1000, 3000, Result::Ok, 3000, 0},
        {3000, 2000, Result::Ok, 1000, 1000},                                        // wraps: two regions
        {3999, 4000, Result::Ok, 1, 3999},    {4000, 1, Result::InvalidCall, 0, 0},  // offset beyond the buffer
        {0, 4001, Result::InvalidCall, 0, 0},                                        // more than the buffer
        {100, 0, Result::InvalidCall, 0, 0},
    };
    uint8_t* base = nullptr;
    ASSERT_EQ(buffer->Lock(0, 1, &first, &firstBytes), Result::Ok);
    base = static_cast<uint8_t*>(first);
    ASSERT_EQ(buffer->Unlock(first, 1), Result::Ok);
    for (const LockCase& c : cases) {
        first = second = reinterpret_cast<void*>(uintptr_t(1));
        firstBytes = secondBytes = 77;
        EXPECT_EQ(buffer->Lock(c.offset, c.bytes, &first, &firstBytes, &second, &secondBytes), c.expected)
            << c.offset << "+" << c.bytes;
        if (c.expected != Result::Ok) continue;
        EXPECT_EQ(first, base + c.offset);
        EXPECT_EQ(firstBytes, c.firstBytes);
        EXPECT_EQ(second, c.secondBytes ? base : nullptr);
        EXPECT_EQ(secondBytes, c.secondBytes);
        EXPECT_EQ(buffer->Unlock(first, firstBytes, second, secondBytes), Result::Ok);
    }

    // A wrapping lock needs somewhere to put the second region.
    EXPECT_EQ(buffer->Lock(3000, 2000, &first, &firstBytes), Result::InvalidCall);
    EXPECT_EQ(buffer->Lock(0, 10, nullptr, &firstBytes), Result::InvalidCall);

    // Unlock only takes regions of this buffer.
    uint8_t elsewhere[16];
    EXPECT_EQ(buffer->Unlock(elsewhere, 16), Result::InvalidCall);
    EXPECT_EQ(buffer->Unlock(base + 3990, 11), Result::InvalidCall);
    EXPECT_EQ(buffer->Unlock(base + 3000, 1000, base + 4, 100), Result::InvalidCall);
}

TEST(SndBadInput, PositionsAndMarksBeyondTheBufferAreInvalidCalls) {
    ManualDevice manual;
    BufferPtr buffer = MakeBuffer(*manual.device, Pcm(2, 16, 44100), 4002);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->SetCurrentPosition(3996), Result::Ok);
    EXPECT_EQ(buffer->SetCurrentPosition(4000), Result::InvalidCall) << "a part-frame";
    EXPECT_EQ(buffer->SetCurrentPosition(4002), Result::InvalidCall);
    uint32_t play = 0;
    ASSERT_EQ(buffer->GetCurrentPosition(&play, nullptr), Result::Ok);
    EXPECT_EQ(play, 3996u) << "a refused position leaves the cursor";
    EXPECT_EQ(buffer->SetStopMark(4002), Result::Ok);
    EXPECT_EQ(buffer->SetStopMark(4003), Result::InvalidCall);
    EXPECT_EQ(buffer->Play(1u << 5), Result::InvalidCall);
    EXPECT_EQ(buffer->GetStatus(nullptr), Result::InvalidCall);
}

TEST(SndBadInput, ControlsNeedTheirCaps) {
    ManualDevice manual;
    BufferPtr bare = MakeBuffer(*manual.device, Pcm(1, 16, 44100), 100, 0);
    ASSERT_TRUE(bare);
    int32_t value = 0;
    uint32_t frequency = 0;
    EXPECT_EQ(bare->SetVolume(-100), Result::ControlUnavailable);
    EXPECT_EQ(bare->GetVolume(&value), Result::ControlUnavailable);
    EXPECT_EQ(bare->SetPan(100), Result::ControlUnavailable);
    EXPECT_EQ(bare->GetPan(&value), Result::ControlUnavailable);
    EXPECT_EQ(bare->SetFrequency(22050), Result::ControlUnavailable);
    EXPECT_EQ(bare->GetFrequency(&frequency), Result::ControlUnavailable);

    BufferPtr volumeOnly = MakeBuffer(*manual.device, Pcm(1, 16, 44100), 100, BufferCaps::CtrlVolume);
    ASSERT_TRUE(volumeOnly);
    EXPECT_EQ(volumeOnly->SetVolume(-100), Result::Ok);
    EXPECT_EQ(volumeOnly->SetPan(100), Result::ControlUnavailable);

    // Duplicates keep the controls of their original.
    Buffer* made = nullptr;
    ASSERT_EQ(manual.device->DuplicateSoundBuffer(volumeOnly.get(), &made), Result::Ok);
    BufferPtr duplicate(made);
    EXPECT_EQ(duplicate->SetVolume(-100), Result::Ok);
    EXPECT_EQ(duplicate->SetFrequency(100), Result::ControlUnavailable);
}

TEST(SndRuntime, DevicesAndDuplicatesRefuseWhatIsNotTheirs) {
    ManualDevice one;
    ManualDevice two;
    BufferPtr buffer = MakeBuffer(*one.device, Pcm(1, 16, 44100), 100);
    ASSERT_TRUE(buffer);
    Buffer* duplicate = reinterpret_cast<Buffer*>(uintptr_t(1));
    EXPECT_EQ(two.device->DuplicateSoundBuffer(buffer.get(), &duplicate), Result::InvalidCall);
    EXPECT_EQ(duplicate, nullptr);
    EXPECT_EQ(one.device->DuplicateSoundBuffer(nullptr, &duplicate), Result::InvalidCall);

    int window = 0;
    EXPECT_EQ(one.device->SetCooperativeLevel(&window, CooperativeLevel::Priority), Result::Ok);
    EXPECT_EQ(one.device->SetCooperativeLevel(nullptr, CooperativeLevel::Priority), Result::InvalidCall);

    Runtime notLoaded;
    Device* device = reinterpret_cast<Device*>(uintptr_t(1));
    DeviceConfig manual;
    manual.output = OutputKind::Manual;
    EXPECT_EQ(notLoaded.CreateDevice(&manual, &device), Result::NoDriver);
    EXPECT_EQ(device, nullptr);
    manual.rate = 0;
    EXPECT_EQ(one.runtime.CreateDevice(&manual, &device), Result::InvalidCall);
}

TEST(SndRuntime, DefaultConfigChoosesTheOutput) {
    ManualDevice reference;
    const DeviceConfig saved = Runtime::GetDefaultConfig();
    DeviceConfig manual;
    manual.output = OutputKind::Manual;
    manual.rate = 32000;
    Runtime::SetDefaultConfig(manual);
    Device* device = nullptr;
    EXPECT_EQ(reference.runtime.CreateDevice(nullptr, &device), Result::Ok);
    Runtime::SetDefaultConfig(saved);
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device->GetManualOutput(), nullptr);
    EXPECT_EQ(device->GetOutputRate(), 32000u);
    device->Release();
}

}  // namespace
}  // namespace snd_test
