#pragma once
// Sound files made by the tests: PCM patterns, RIFF/WAVE files, Ogg Vorbis
// encoded with libvorbisenc, IMA4 CAF files from our own encoder, and the
// committed Apple Lossless and AAC files (Fixtures/, made by
// make_fixtures.sh).

#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

using Bytes = std::vector<uint8_t>;

// 16-bit PCM as bytes: frame i of channel c is a different value for every
// i and c within the first 65536 frames, so a misplaced byte shows.
Bytes CountingPcm(uint32_t frames, uint16_t channels, uint32_t seed = 0);
// The committed fixtures' pattern (make_pcm.py "pattern").
Bytes FixturePatternPcm(uint32_t frames, uint16_t channels);
// Its 24-bit form, three bytes a sample (make_pcm.py "pattern24").
Bytes FixturePattern24Pcm(uint32_t frames, uint16_t channels);
// A 16-bit tone of the given frequency at a third of full scale.
Bytes TonePcm(uint32_t frames, uint16_t channels, uint32_t rate, double frequency);

struct WaveSpec {
    uint16_t formatTag = 1;
    uint16_t channels = 2;
    uint32_t rate = 44100;
    uint16_t bits = 16;
    int32_t blockAlign = -1;     // -1: channels x bits / 8
    uint32_t fmtExtra = 0;       // extension bytes after the 16 of "fmt "
    uint32_t chunksBetween = 0;  // "junk" chunks between "fmt " and "data"
    int64_t dataSizeField = -1;  // -1: the real size
    bool dataBeforeFmt = false;
};
Bytes MakeWave(const Bytes& pcm, const WaveSpec& spec = {});
// A mono 16-bit WAV at 44100 Hz of the length: a square wave that stays
// `period` samples at -amplitude, then as many at +amplitude, and so on.
Bytes SquareWave(float seconds, uint32_t period, int16_t amplitude);

// Ogg Vorbis of 16-bit PCM (quality 0.4, fixed serial, so deterministic).
Bytes EncodeVorbis(const Bytes& pcm, uint16_t channels, uint32_t rate);
// Decodes with a bare ov_read loop: the reference for the decoder.
Bytes DecodeVorbisReference(const Bytes& ogg);

struct Ima4File {
    Bytes caf;
    Bytes decoded;  // the encoder's own reconstruction: what a decoder must give
};
// IMA4 in CAF of 16-bit PCM (frames padded to whole packets of 64).
Ima4File EncodeIma4Caf(const Bytes& pcm, uint16_t channels, uint32_t rate);

struct CafChunk {
    std::string type;
    Bytes payload;
    int64_t sizeField = -1;  // -1: the payload's size
};
Bytes MakeCaf(const std::vector<CafChunk>& chunks, uint16_t version = 1);
Bytes CafDesc(double rate, const char* format, uint32_t flags, uint32_t bytesPerPacket, uint32_t framesPerPacket,
              uint32_t channels, uint32_t bits);

Bytes ReadFixture(const std::string& name);

void PutLe16(Bytes& bytes, uint16_t value);
void PutLe32(Bytes& bytes, uint32_t value);
void PutBe32(Bytes& bytes, uint32_t value);
void PutBe64(Bytes& bytes, uint64_t value);

}  // namespace audiotest
