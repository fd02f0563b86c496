// Ogg Vorbis through vorbisfile: fixtures are encoded here with libvorbisenc
// and the decoder's output compared with a bare ov_read decode.

#include "Audio/Source/Audio2/VorbisDecoder.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Audio/MemoryAudioFile.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

using namespace audiotest;

namespace {

TEST(VorbisDecoder, MonoStreamFormatAndFullDecodeMatchTheLibrary) {
    const Bytes ogg = EncodeVorbis(TonePcm(44100, 1, 44100, 440), 1, 44100);
    auto file = std::make_shared<MemoryAudioFile>(ogg);
    zk::cVorbisDecoder prototype;
    EXPECT_TRUE(prototype.CanDecode(file));
    EXPECT_EQ(file->Tell(), 0);
    auto decoder = prototype.CreateInstance();
    ASSERT_TRUE(decoder->Init(file));
    const zk::SPcmFormat& format = *decoder->GetFormat();
    EXPECT_EQ(format.formatTag, 1);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samplesPerSec, 44100u);
    EXPECT_EQ(format.avgBytesPerSec, 88200u);
    EXPECT_EQ(format.blockAlign, 2);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.extraSize, 20);
    EXPECT_EQ(decoder->GetDataSize(), 88200u);
    EXPECT_EQ(decoder->GetName(), std::string("OGG Vorbis Decoder"));
    Bytes out(decoder->GetDataSize());
    uint32_t delivered = 0;
    ASSERT_TRUE(decoder->Read(out.data(), uint32_t(out.size()), &delivered));
    EXPECT_EQ(delivered, out.size());
    EXPECT_EQ(out, DecodeVorbisReference(ogg));
}

TEST(VorbisDecoder, SeekGoesToTheFrameOfTheBytePosition) {
    const Bytes ogg = EncodeVorbis(TonePcm(20000, 2, 44100, 300), 2, 44100);
    const Bytes reference = DecodeVorbisReference(ogg);
    zk::cVorbisDecoder decoder;
    ASSERT_TRUE(decoder.Init(std::make_shared<MemoryAudioFile>(ogg)));
    ASSERT_TRUE(decoder.Seek(1001));
    EXPECT_EQ(decoder.Tell(), 1000u);  // sample 250
    Bytes out(4000);
    ASSERT_TRUE(decoder.Read(out.data(), 4000, nullptr));
    EXPECT_EQ(out, Bytes(reference.begin() + 1000, reference.begin() + 5000));
    uint32_t delivered = 5;
    EXPECT_TRUE(decoder.Read(out.data(), 0, &delivered));
    EXPECT_EQ(delivered, 0u);
}

TEST(VorbisDecoder, OtherFilesAreRefusedAndLeftInPlace) {
    zk::cVorbisDecoder decoder;
    for (const Bytes& bytes : {MakeWave(CountingPcm(100, 2)), Bytes(10, 0), Bytes{}}) {
        auto file = std::make_shared<MemoryAudioFile>(bytes);
        file->SeekTo(std::min<int32_t>(2, file->GetSize()));
        const int32_t before = file->Tell();
        EXPECT_FALSE(decoder.CanDecode(file));
        EXPECT_EQ(file->Tell(), before);
    }
}

TEST(VorbisDecoder, StreamShorterThanAnnouncedWarnsAndDeliversWhatItHas) {
    Bytes ogg = EncodeVorbis(TonePcm(30000, 2, 44100, 500), 2, 44100);
    zk::cVorbisDecoder decoder;
    ASSERT_TRUE(decoder.Init(std::make_shared<MemoryAudioFile>(ogg)));
    const uint32_t total = decoder.GetDataSize();
    ASSERT_TRUE(decoder.Seek(total - 400));
    zk::TestSupport::LogCapture log;
    Bytes out(4000);
    uint32_t delivered = 0;
    EXPECT_TRUE(decoder.Read(out.data(), 4000, &delivered));
    EXPECT_EQ(delivered, 400u);
    EXPECT_TRUE(log.Has('w', "Undecoded bytes count: 3600"));
}

}  // namespace
