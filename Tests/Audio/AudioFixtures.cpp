#include "Tests/Audio/AudioFixtures.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace audiotest {

void PutLe16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutLe32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutBe32(Bytes& b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutBe64(Bytes& b, uint64_t v) {
    PutBe32(b, uint32_t(v >> 32));
    PutBe32(b, uint32_t(v));
}

namespace {
void PutSample(Bytes& b, int32_t v) { PutLe16(b, static_cast<uint16_t>(static_cast<int16_t>(v))); }
int16_t SampleAt(const Bytes& pcm, size_t index) {
    return static_cast<int16_t>(pcm[index * 2] | pcm[index * 2 + 1] << 8);
}
}  // namespace

Bytes CountingPcm(uint32_t frames, uint16_t channels, uint32_t seed) {
    Bytes pcm;
    pcm.reserve(size_t(frames) * channels * 2);
    for (uint32_t i = 0; i < frames; ++i)
        for (uint16_t c = 0; c < channels; ++c) {
            // A frame number in the low bits and the channel in the top bit.
            const uint32_t value = ((i + seed) * 7919u + c * 0x8000u) & 0xFFFF;
            PutLe16(pcm, static_cast<uint16_t>(value));
        }
    return pcm;
}

Bytes FixturePatternPcm(uint32_t frames, uint16_t channels) {
    Bytes pcm;
    uint64_t state = 1;
    for (uint32_t i = 0; i < frames; ++i) {
        state = (state * 1103515245 + 12345) % 2147483648u;
        const int32_t noise = int32_t((state >> 16) % 64) - 32;
        PutSample(pcm, (int32_t((i * 37) % 2000) - 1000) * 12 + noise);
        if (channels == 2) PutSample(pcm, (int32_t((i * 53) % 1500) - 750) * 15 - noise);
    }
    return pcm;
}

Bytes FixturePattern24Pcm(uint32_t frames, uint16_t channels) {
    Bytes pcm;
    const auto put = [&pcm](int32_t value) {
        for (int b = 0; b < 3; ++b) pcm.push_back(uint8_t(uint32_t(value) >> (8 * b)));
    };
    uint64_t state = 1;
    for (uint32_t i = 0; i < frames; ++i) {
        state = (state * 1103515245 + 12345) % 2147483648u;
        const int32_t noise = int32_t((state >> 8) % 4096) - 2048;
        put((int32_t((i * 37) % 2000) - 1000) * 3000 + noise);
        if (channels == 2) put((int32_t((i * 53) % 1500) - 750) * 4000 - noise);
    }
    return pcm;
}

Bytes TonePcm(uint32_t frames, uint16_t channels, uint32_t rate, double frequency) {
    Bytes pcm;
    for (uint32_t i = 0; i < frames; ++i) {
        const int32_t value = int32_t(std::lround(10922 * std::sin(2 * M_PI * frequency * i / rate)));
        for (uint16_t c = 0; c < channels; ++c) PutSample(pcm, value);
    }
    return pcm;
}

Bytes MakeWave(const Bytes& pcm, const WaveSpec& spec) {
    Bytes fmt;
    const uint16_t blockAlign =
        spec.blockAlign >= 0 ? uint16_t(spec.blockAlign) : uint16_t(spec.channels * spec.bits / 8);
    PutLe16(fmt, spec.formatTag);
    PutLe16(fmt, spec.channels);
    PutLe32(fmt, spec.rate);
    PutLe32(fmt, spec.rate * blockAlign);
    PutLe16(fmt, blockAlign);
    PutLe16(fmt, spec.bits);
    if (spec.fmtExtra >= 2) PutLe16(fmt, uint16_t(spec.fmtExtra - 2));
    while (fmt.size() < 16 + spec.fmtExtra) fmt.push_back(0xAB);
    auto chunk = [](Bytes& out, const char* tag, const Bytes& payload, int64_t sizeField) {
        out.insert(out.end(), tag, tag + 4);
        PutLe32(out, sizeField >= 0 ? uint32_t(sizeField) : uint32_t(payload.size()));
        out.insert(out.end(), payload.begin(), payload.end());
    };
    Bytes body;
    body.insert(body.end(), {'W', 'A', 'V', 'E'});
    if (spec.dataBeforeFmt) chunk(body, "data", pcm, spec.dataSizeField);
    chunk(body, "fmt ", fmt, -1);
    for (uint32_t i = 0; i < spec.chunksBetween; ++i) chunk(body, i % 2 ? "junk" : "LIST", Bytes{1, 2, 3, 4}, -1);
    if (!spec.dataBeforeFmt) chunk(body, "data", pcm, spec.dataSizeField);
    Bytes file{'R', 'I', 'F', 'F'};
    PutLe32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes SquareWave(float seconds, uint32_t period, int16_t amplitude) {
    Bytes pcm;
    for (uint32_t i = 0; i < uint32_t(seconds * 44100.0f); ++i)
        PutSample(pcm, (i / period) % 2 ? int32_t(amplitude) : -int32_t(amplitude));
    WaveSpec format;
    format.channels = 1;
    return MakeWave(pcm, format);
}

Bytes EncodeVorbis(const Bytes& pcm, uint16_t channels, uint32_t rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, long(rate), 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);
    Bytes out;
    auto writePage = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) writePage(page);
    const size_t frames = pcm.size() / (2u * channels);
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min<size_t>(4096, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i)
                for (uint16_t c = 0; c < channels; ++c)
                    buffer[c][i] = SampleAt(pcm, (done + i) * channels + c) / 32768.0f;
            vorbis_analysis_wrote(&dsp, int(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {
struct MemorySource {
    const Bytes* bytes;
    size_t at;
};
size_t MemRead(void* dst, size_t size, size_t count, void* src) {
    auto* m = static_cast<MemorySource*>(src);
    const size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(dst, m->bytes->data() + m->at, n);
    m->at += n;
    return n;
}
int MemSeek(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemorySource*>(src);
    int64_t target = whence == SEEK_SET   ? offset
                     : whence == SEEK_CUR ? int64_t(m->at) + offset
                                          : int64_t(m->bytes->size()) + offset;
    if (target < 0 || target > int64_t(m->bytes->size())) return -1;
    m->at = size_t(target);
    return 0;
}
long MemTell(void* src) { return long(static_cast<MemorySource*>(src)->at); }
}  // namespace

Bytes DecodeVorbisReference(const Bytes& ogg) {
    MemorySource source{&ogg, 0};
    OggVorbis_File file;
    ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    Bytes out;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return out;
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof(buffer), 0, 2, 1, &section);
        if (got <= 0) break;
        out.insert(out.end(), buffer, buffer + got);
    }
    ov_clear(&file);
    return out;
}

namespace {
const int8_t kImaIndex[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
const int16_t kImaStep[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                              25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                              88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                              307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                              1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                              3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                              12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
}  // namespace

Ima4File EncodeIma4Caf(const Bytes& pcm, uint16_t channels, uint32_t rate) {
    const size_t frames = pcm.size() / (2u * channels);
    const size_t packets = (frames + 63) / 64;
    Bytes data;
    PutBe32(data, 0);  // edit count
    Bytes decoded(packets * 64 * channels * 2, 0);
    std::vector<int32_t> predictor(channels, 0), index(channels, 0);
    for (size_t p = 0; p < packets; ++p) {
        for (uint16_t c = 0; c < channels; ++c) {
            // The header holds the state's top 9 predictor bits and the step
            // index; the encoder goes on with its full predictor, as
            // encoders of the format do (it starts at 0, which the header
            // holds exactly).
            int32_t pred = predictor[c];
            int32_t idx = index[c];
            const uint16_t header = uint16_t((pred & 0xFF80) | idx);
            data.push_back(uint8_t(header >> 8));
            data.push_back(uint8_t(header));
            uint8_t codes[64];
            for (int i = 0; i < 64; ++i) {
                const size_t frame = p * 64 + i;
                const int32_t sample = frame < frames ? SampleAt(pcm, frame * channels + c) : 0;
                const int32_t step = kImaStep[idx];
                int32_t diff = sample - pred;
                uint8_t code = 0;
                if (diff < 0) {
                    code = 8;
                    diff = -diff;
                }
                int32_t tmp = step;
                if (diff >= tmp) {
                    code |= 4;
                    diff -= tmp;
                }
                tmp >>= 1;
                if (diff >= tmp) {
                    code |= 2;
                    diff -= tmp;
                }
                tmp >>= 1;
                if (diff >= tmp) code |= 1;
                int32_t delta = step >> 3;
                if (code & 4) delta += step;
                if (code & 2) delta += step >> 1;
                if (code & 1) delta += step >> 2;
                if (code & 8) delta = -delta;
                pred = std::clamp(pred + delta, -32768, 32767);
                idx = std::clamp(idx + kImaIndex[code], 0, 88);
                codes[i] = code;
                const size_t at = (frame * channels + c) * 2;
                decoded[at] = uint8_t(pred);
                decoded[at + 1] = uint8_t(uint16_t(pred) >> 8);
            }
            for (int i = 0; i < 32; ++i) data.push_back(uint8_t(codes[2 * i] | codes[2 * i + 1] << 4));
            predictor[c] = pred;
            index[c] = idx;
        }
    }
    Ima4File file;
    file.caf = MakeCaf({{"desc", CafDesc(rate, "ima4", 0, 34u * channels, 64, channels, 0)}, {"data", data}});
    file.decoded = decoded;
    return file;
}

Bytes CafDesc(double rate, const char* format, uint32_t flags, uint32_t bytesPerPacket, uint32_t framesPerPacket,
              uint32_t channels, uint32_t bits) {
    Bytes desc;
    uint64_t rateBits;
    std::memcpy(&rateBits, &rate, 8);
    PutBe64(desc, rateBits);
    desc.insert(desc.end(), format, format + 4);
    PutBe32(desc, flags);
    PutBe32(desc, bytesPerPacket);
    PutBe32(desc, framesPerPacket);
    PutBe32(desc, channels);
    PutBe32(desc, bits);
    return desc;
}

Bytes MakeCaf(const std::vector<CafChunk>& chunks, uint16_t version) {
    Bytes file{'c', 'a', 'f', 'f'};
    file.push_back(uint8_t(version >> 8));
    file.push_back(uint8_t(version));
    file.push_back(0);
    file.push_back(0);
    for (const CafChunk& chunk : chunks) {
        file.insert(file.end(), chunk.type.begin(), chunk.type.end());
        PutBe64(file, chunk.sizeField >= 0 ? uint64_t(chunk.sizeField) : chunk.payload.size());
        file.insert(file.end(), chunk.payload.begin(), chunk.payload.end());
    }
    return file;
}

Bytes ReadFixture(const std::string& name) {
    std::ifstream in(std::string(AUDIO_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace audiotest
