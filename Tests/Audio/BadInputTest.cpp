// A corpus of damaged sound files (cut short at many lengths, bytes
// overwritten) through all three decoders, under the sanitizers and a time
// limit: no crash, no hang, and every delivered count within the request.

#include "Audio/Source/Audio2/CaffDecoder.h"
#include "Audio/Source/Audio2/VorbisDecoder.h"
#include "Audio/Source/Audio2/WaveDecoder.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Audio/MemoryAudioFile.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace audiotest;

namespace {

// Runs the decoders over the bytes as the audio system would: the first
// that accepts them is opened and read to the end (bounded).
void Decode(const Bytes& bytes) {
    std::shared_ptr<zk::IDecoder> prototypes[] = {std::make_shared<zk::cWaveDecoder>(),
                                                  std::make_shared<zk::cVorbisDecoder>(),
                                                  std::make_shared<zk::cCaffDecoder>()};
    auto file = std::make_shared<MemoryAudioFile>(bytes);
    for (auto& prototype : prototypes) {
        if (!prototype->CanDecode(file)) continue;
        ASSERT_EQ(file->Tell(), 0);
        auto decoder = prototype->CreateInstance();
        if (!decoder->Init(file)) return;
        Bytes out(65536);
        for (int round = 0; round < 200; ++round) {
            uint32_t delivered = 0;
            const bool more = decoder->Read(out.data(), uint32_t(out.size()), &delivered);
            ASSERT_LE(delivered, out.size());
            if (!more || delivered == 0) break;
        }
        decoder->Seek(decoder->GetDataSize() / 2);
        return;
    }
}

std::vector<Bytes> Seeds() {
    return {MakeWave(CountingPcm(3000, 2)),
            EncodeVorbis(TonePcm(8000, 2, 44100, 440), 2, 44100),
            EncodeIma4Caf(TonePcm(64 * 50, 2, 44100, 440), 2, 44100).caf,
            ReadFixture("alac_stereo.caf"),
            ReadFixture("alac_mono.caf"),
            ReadFixture("alac24_stereo.caf"),
            ReadFixture("aac_44100.caf")};
}

TEST(AudioBadInput, DamagedFilesNeitherCrashNorHang) {
    const auto start = std::chrono::steady_clock::now();
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (const Bytes& seed : Seeds()) {
        ASSERT_FALSE(seed.empty());
        // Cut short at 64 lengths spread over the file.
        for (size_t i = 0; i < 64; ++i) Decode(Bytes(seed.begin(), seed.begin() + long(seed.size() * i / 64)));
        // Bytes overwritten, mostly in the headers.
        for (int i = 0; i < 150; ++i) {
            Bytes damaged = seed;
            const int changes = 1 + int(next() % 4);
            for (int k = 0; k < changes; ++k) {
                const size_t limit = (next() % 4 == 0) ? damaged.size() : std::min<size_t>(damaged.size(), 256);
                damaged[next() % limit] = uint8_t(next() >> 24);
            }
            Decode(damaged);
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
}

}  // namespace
