// Sounds played through the audio system on the manual output, with the real
// working thread: the output must equal the source PCM sample for sample at
// unity gain, whole or streamed through the ring, looping or not.

#include "Tests/Audio/AudioTestSupport.h"

#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Tests/Audio/MemoryAudioFile.h"
#include "platform/snd/Buffer.h"

using namespace audiotest;

namespace {

constexpr uint32_t kHalf = zk::cSoundBuffer::kHalfBytes;

TEST(AudioPlayback, WholeSoundPlaysItsPcmExactlyAndStops) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    for (uint16_t channels : {uint16_t(1), uint16_t(2)}) {
        SCOPED_TRACE(channels);
        const Bytes pcm = CountingPcm(20000, channels);
        WaveSpec spec;
        spec.channels = channels;
        auto sound = rig.Load("whole.wav", MakeWave(pcm, spec));
        ASSERT_TRUE(sound);
        ASSERT_TRUE(sound->Play());
        EXPECT_TRUE(sound->IsPlaying());
        const Mix out = rig.Pump(21000);
        EXPECT_EQ(FirstDifference(Slice(out, 0, 20000), AsMix(pcm, channels)), -1);
        EXPECT_EQ(Slice(out, 20000, 1000), Mix(2000, 0));
        EXPECT_FALSE(sound->IsPlaying());
        EXPECT_EQ(sound->GetPositionBytes(), 0u);
    }
}

struct Threshold {
    uint32_t bytes;
    bool requested;
    bool streams;
};

TEST(AudioPlayback, StreamingFollowsTheSizeThresholds) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const Threshold cases[] = {
        {262144, true, false},   {262145, true, true},  {262145, false, false}, {300000, false, false},
        {5242880, false, false}, {5242880, true, true}, {5242881, false, true}, {6000000, false, true},
    };
    for (const Threshold& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " requested " << c.requested);
        // One-byte frames (8-bit mono) allow every size.
        WaveSpec spec;
        spec.channels = 1;
        spec.bits = 8;
        auto sound = rig.Load("size.wav", MakeWave(Bytes(c.bytes, 0x80), spec), c.requested);
        ASSERT_TRUE(sound);
        const BufferFacts facts = FactsOf(AudioRig::BufferOf(sound));
        EXPECT_EQ(facts.streamed, c.streams);
        EXPECT_EQ(facts.ringSize, c.streams ? zk::cSoundBuffer::kRingBytes : (c.bytes + 1) & ~1u);
        EXPECT_EQ(facts.totalSize, c.bytes);
    }
}

TEST(AudioPlayback, TooShortSoundsFailToLoad) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    WaveSpec spec;
    spec.channels = 1;
    spec.bits = 8;
    EXPECT_FALSE(rig.Load("one.wav", MakeWave(Bytes(1, 0x80), spec)));
    EXPECT_TRUE(rig.Load("two.wav", MakeWave(Bytes(2, 0x80), spec)));
}

// Streamed sounds whose data end in ring half 0, in half 1, exactly at a
// chunk's end, and a long one: the output is the PCM, then silence, and the
// sound has stopped (no stale half played after the last data).
TEST(AudioPlayback, StreamedSoundsPlayExactlyAndEndAfterTheirLastData) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    for (uint32_t bytes : {262148u, 393220u, 524288u, 6000000u}) {
        SCOPED_TRACE(bytes);
        const uint32_t frames = bytes / 4;
        const Bytes pcm = CountingPcm(frames, 2, bytes);
        auto sound = rig.Load("stream.wav", MakeWave(pcm), true);
        ASSERT_TRUE(sound);
        ASSERT_TRUE(FactsOf(AudioRig::BufferOf(sound)).streamed);
        ASSERT_TRUE(sound->Play());
        const Mix out = rig.Pump(frames + 70000);
        EXPECT_EQ(FirstDifference(Slice(out, 0, frames), AsMix(pcm, 2)), -1);
        EXPECT_EQ(Slice(out, frames, 70000), Mix(140000, 0));
        EXPECT_FALSE(sound->IsPlaying());
    }
}

TEST(AudioPlayback, LoopingStreamContinuesFromItsStartInsideTheChunk) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    // 300,000 bytes: the end falls inside the third 128 KiB chunk.
    const uint32_t frames = 75000;
    const Bytes pcm = CountingPcm(frames, 2, 17);
    auto sound = rig.Load("loop.wav", MakeWave(pcm), true);
    ASSERT_TRUE(sound);
    ASSERT_TRUE(FactsOf(AudioRig::BufferOf(sound)).streamed);
    sound->SetLoop(true);
    ASSERT_TRUE(sound->Play());
    const Mix out = rig.Pump(frames * 3 + 1000);
    const Mix expected = AsMix(pcm, 2);
    for (uint32_t lap = 0; lap < 3; ++lap)
        EXPECT_EQ(FirstDifference(Slice(out, size_t(lap) * frames, frames), expected), -1) << "lap " << lap;
    EXPECT_EQ(FirstDifference(Slice(out, size_t(frames) * 3, 1000), Slice(expected, 0, 1000)), -1);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
}

TEST(AudioPlayback, WholeSoundLoopsWhenAskedWhilePlaying) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const Bytes pcm = CountingPcm(5000, 2, 3);
    auto sound = rig.Load("short.wav", MakeWave(pcm));
    ASSERT_TRUE(sound && sound->Play());
    rig.Pump(1000);
    sound->SetLoop(true);
    EXPECT_TRUE(sound->IsLooping());
    const Mix out = rig.Pump(9000);
    EXPECT_EQ(FirstDifference(Slice(out, 4000, 5000), AsMix(pcm, 2)), -1);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST(AudioPlayback, StreamedPositionRoundsDownToAFrame) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const Bytes pcm = CountingPcm(100000, 2, 5);
    auto sound = rig.Load("seek.wav", MakeWave(pcm), true);
    ASSERT_TRUE(sound);
    auto buffer = AudioRig::BufferOf(sound);
    {
        zk::cAudioLockGuard lock(rig.System().GetLock());
        ASSERT_TRUE(buffer->SetPosition(1003));
        EXPECT_EQ(buffer->GetReadPosition(), 1000u + zk::cSoundBuffer::kRingBytes);
        ASSERT_TRUE(buffer->StartPlayback());
        rig.System().AddActiveBuffer(buffer);
    }
    const Mix out = rig.Pump(99750 + 100);
    EXPECT_EQ(FirstDifference(Slice(out, 0, 99750), Slice(AsMix(pcm, 2), 250, 99750)), -1);
    EXPECT_EQ(Slice(out, 99750, 100), Mix(200, 0));
}

// A streamed CAF set to a frame inside a packet: each ring chunk goes on
// from the frame where the last one stopped, although the decoder's position
// names the start of its packet (reading from there again would repeat the
// packet's first frames at every chunk).
TEST(AudioPlayback, StreamedCafFromInsideAPacketPlaysEachFrameOnce) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const uint32_t frames = 64 * 1500;  // 384,000 bytes of PCM: streamed
    const Ima4File ima = EncodeIma4Caf(TonePcm(frames, 2, 44100, 330), 2, 44100);
    const uint32_t position = (64 * 7 + 21) * 4;
    const uint32_t left = frames - position / 4;

    // What one decoder reads from there in one go.
    zk::cCaffDecoder prototype;
    std::shared_ptr<zk::IDecoder> reference = prototype.CreateInstance();
    ASSERT_TRUE(reference->Init(std::make_shared<MemoryAudioFile>(ima.caf)));
    ASSERT_TRUE(reference->Seek(position));
    Bytes rest(size_t(left) * 4);
    uint32_t delivered = 0;
    reference->Read(rest.data(), static_cast<uint32_t>(rest.size()), &delivered);
    ASSERT_EQ(delivered, rest.size());

    auto sound = rig.Load("seek.caf", ima.caf, true);
    ASSERT_TRUE(sound);
    auto buffer = AudioRig::BufferOf(sound);
    ASSERT_TRUE(FactsOf(buffer).streamed);
    {
        zk::cAudioLockGuard lock(rig.System().GetLock());
        ASSERT_TRUE(buffer->SetPosition(position));
        ASSERT_TRUE(buffer->StartPlayback());
        rig.System().AddActiveBuffer(buffer);
    }
    const Mix out = rig.Pump(left + 100);
    EXPECT_EQ(FirstDifference(Slice(out, 0, left), AsMix(rest, 2)), -1);
    EXPECT_EQ(Slice(out, left, 100), Mix(200, 0));
}

TEST(AudioPlayback, PlayFromCountsTimeAtThePitch) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    // 88,200 bytes at 44,100 bytes per second: 2 s (22,050 Hz 16-bit mono).
    WaveSpec spec;
    spec.channels = 1;
    spec.rate = 22050;
    const Bytes pcm = CountingPcm(44100, 1, 9);
    auto sound = rig.Load("time.wav", MakeWave(pcm, spec));
    ASSERT_TRUE(sound);
    EXPECT_DOUBLE_EQ(sound->GetDuration(), 2.0);
    sound->SetPitch(0.5f);
    EXPECT_DOUBLE_EQ(sound->GetDuration(), 4.0);
    sound->SetPitch(2.0f);
    EXPECT_DOUBLE_EQ(sound->GetDuration(), 1.0);
    auto buffer = std::dynamic_pointer_cast<zk::cDSSoundBuffer>(AudioRig::BufferOf(sound));
    uint32_t frequency = 0;
    buffer->GetDeviceBuffer()->GetFrequency(&frequency);
    EXPECT_EQ(frequency, 44100u);
    // At pitch 2, 0.5 s is byte 44,100.
    ASSERT_TRUE(sound->PlayFrom(0.5f));
    EXPECT_EQ(sound->GetPositionBytes(), 44100u);
    sound->Stop();
    EXPECT_EQ(sound->GetPositionBytes(), 0u);
    sound->SetPitch(0.5f);
    buffer->GetDeviceBuffer()->GetFrequency(&frequency);
    EXPECT_EQ(frequency, 11025u);
}

TEST(AudioPlayback, PlayRewindsAPlayingSound) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const Bytes pcm = CountingPcm(30000, 2, 11);
    auto sound = rig.Load("rewind.wav", MakeWave(pcm));
    ASSERT_TRUE(sound && sound->Play());
    rig.Pump(10000);
    EXPECT_GT(sound->GetPositionBytes(), 0u);
    ASSERT_TRUE(sound->Play());
    const Mix out = rig.Pump(5000);
    EXPECT_EQ(FirstDifference(out, Slice(AsMix(pcm, 2), 0, 5000)), -1);
}

TEST(AudioPlayback, VolumePanAndMasterVolumeReachTheDevice) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Load("levels.wav", MakeWave(TonePcm(10000, 2, 44100, 440)));
    ASSERT_TRUE(sound);
    auto device = std::dynamic_pointer_cast<zk::cDSSoundBuffer>(AudioRig::BufferOf(sound))->GetDeviceBuffer();
    int32_t value = 0;
    sound->SetVolume(0.5f);
    device->GetVolume(&value);
    EXPECT_EQ(value, -693);
    EXPECT_FLOAT_EQ(sound->GetVolume(), 0.5f);
    sound->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(sound->GetVolume(), 1.0f);
    sound->SetPan(-4.0f);
    EXPECT_FLOAT_EQ(sound->GetPan(), -1.0f);
    device->GetPan(&value);
    EXPECT_EQ(value, -10000);
    sound->SetPan(0.5f);
    device->GetPan(&value);
    EXPECT_EQ(value, 693);
    sound->SetPitch(3.0f);
    EXPECT_FLOAT_EQ(sound->GetPitch(), 2.0f);
    // The master volume multiplies into every buffer's own.
    rig.System().SetVolume(0.5f);
    device->GetVolume(&value);
    EXPECT_EQ(value, -693);
    sound->SetVolume(0.5f);
    device->GetVolume(&value);
    EXPECT_EQ(value, -1386);
    rig.System().SetVolume(1.5f);
    EXPECT_FLOAT_EQ(rig.System().GetVolume(), 1.0f);
    rig.System().SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(rig.System().GetVolume(), 0.0f);
    device->GetVolume(&value);
    EXPECT_EQ(value, -10000);
    rig.System().SetVolume(1.0f);
}

TEST(AudioPlayback, DuplicatesShareTheDataAndPlayTogether) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const Bytes pcm = TonePcm(8000, 2, 44100, 440);
    auto sound = rig.Load("dup.wav", MakeWave(pcm));
    ASSERT_TRUE(sound);
    auto copy = rig.System().DuplicateSound(sound);
    ASSERT_TRUE(copy);
    EXPECT_EQ(rig.System().GetBufferCount(), 2u);
    EXPECT_FALSE(rig.System().DuplicateSound(nullptr));
    copy->SetPan(-1.0f);
    ASSERT_TRUE(sound->Play());
    ASSERT_TRUE(copy->Play());
    const Mix out = rig.Pump(8000);
    const Mix source = AsMix(pcm, 2);
    // Left: both (the tone at twice its level); right: the original alone.
    for (size_t i = 0; i < 8000; i += 97) {
        EXPECT_NEAR(out[2 * i], 2 * source[2 * i], 2) << i;
        EXPECT_EQ(out[2 * i + 1], source[2 * i + 1]) << i;
    }
}

TEST(AudioPlayback, MasterFadesSilenceAndRestore) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Load("fade.wav", MakeWave(TonePcm(44100, 2, 44100, 440)));
    ASSERT_TRUE(sound);
    sound->SetLoop(true);
    ASSERT_TRUE(sound->Play());
    rig.System().FadeOut(0.0f);
    EXPECT_EQ(rig.System().GetFadeFactor(), 0.0f);
    EXPECT_EQ(rig.Pump(2000), Mix(4000, 0));
    rig.System().FadeIn(0.0f);
    EXPECT_EQ(rig.System().GetFadeFactor(), 1.0f);
    const Mix loud = rig.Pump(2000);
    EXPECT_NE(loud, Mix(4000, 0));
    // A timed fade moves in the passes until it reaches its target.
    rig.System().FadeOut(0.05f);
    rig.WaitPasses(20);
    EXPECT_EQ(rig.System().GetFadeFactor(), 0.0f);
    EXPECT_EQ(rig.Pump(1000), Mix(2000, 0));
    sound->Stop();
}

TEST(AudioPlayback, DroppedSoundPlaysOnAndIsUnloadedOnceStopped) {
    AudioRig rig;
    ASSERT_TRUE(rig.Ready());
    const Bytes pcm = CountingPcm(12000, 2, 23);
    {
        auto sound = rig.Load("drop.wav", MakeWave(pcm));
        ASSERT_TRUE(sound && sound->Play());
    }
    EXPECT_EQ(rig.System().GetBufferCount(), 1u);
    const Mix out = rig.Pump(13000);
    EXPECT_EQ(FirstDifference(Slice(out, 0, 12000), AsMix(pcm, 2)), -1);
    rig.WaitPasses(3);
    EXPECT_EQ(rig.System().GetActiveBufferCount(), 0u);
    EXPECT_EQ(rig.System().GetBufferCount(), 0u);
}

}  // namespace
