#pragma once
// Apple Lossless packets: our own decoder of the published format (adaptive
// Golomb residues, adaptive linear prediction, stereo decorrelation, low
// bytes sent apart), 16, 20, 24 and 32-bit samples. Every read is bounded by the packet, so damaged packets fail
// instead of reading past them.

#include <cstdint>

namespace zk {

// The codec configuration of a file (its magic cookie), big-endian on disk.
struct SAlacConfig {
    uint32_t frameLength = 0;
    uint8_t compatibleVersion = 0;
    uint8_t bitDepth = 0;
    uint8_t pb = 0;
    uint8_t mb = 0;
    uint8_t kb = 0;
    uint8_t numChannels = 0;
    uint16_t maxRun = 0;
    uint32_t maxFrameBytes = 0;
    uint32_t avgBitRate = 0;
    uint32_t sampleRate = 0;
};

// Frames per packet this decoder accepts at most (the format's default is
// 4096); bounds the scratch memory a file can ask for.
constexpr uint32_t kAlacMaxFrameLength = 65536;

// Parses a cookie: a leading "frma" atom and an "alac" atom (12 bytes each)
// are stepped over; at least 24 bytes must remain; compatible version 0.
bool ParseAlacConfig(const uint8_t* cookie, uint32_t size, SAlacConfig& config);

class ALACDecoder {
public:
    // 0 on success.
    int32_t Init(const uint8_t* cookie, uint32_t size);
    const SAlacConfig& GetConfig() const { return m_Config; }

    // Decodes one packet into interleaved little-endian samples of
    // `channels` channels, BytesPerSample each; `scratch` holds
    // frameLength x 12 bytes. 0 on success.
    int32_t Decode(const uint8_t* packet, uint32_t packetBytes, uint8_t* output, uint32_t framesPerPacket,
                   uint32_t channels, uint32_t* framesDecoded, uint8_t* scratch);

    static uint32_t ScratchBytes(uint32_t frameLength) { return frameLength * 12; }
    // 2, 3 or 4: 20-bit samples are written as 24-bit ones (shifted to the
    // top of their three bytes), which is how they play.
    static uint32_t BytesPerSample(uint32_t bitDepth);

private:
    SAlacConfig m_Config;
};

}  // namespace zk
