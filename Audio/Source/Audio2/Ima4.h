#pragma once
// IMA ADPCM as CAF files pack it: 34-byte packets of 64 samples per
// channel, the channel packets of one frame group one after another.

#include <cstdint>

namespace zk {

constexpr uint32_t kIma4PacketBytes = 34;
constexpr uint32_t kIma4FramesPerPacket = 64;

// The decoding state of one channel, carried from packet to packet.
struct SIma4State {
    int32_t predictor = 0;
    int32_t index = 0;
    bool valid = false;
};

// Decodes channel `channel` of `packetCount` frame groups into interleaved
// 16-bit output (stride channels x 2 bytes, starting at channel x 2), 128
// bytes per packet. A packet's header (predictor with its low 7 bits
// cleared, step index) starts the decoding when there is no state; a state
// carried from the previous packet goes on when the header agrees with it
// (same step index, predictor within 127), as encoders write them.
void DecodeIma4Channel(const uint8_t* packets, uint32_t packetCount, uint32_t channel, uint32_t channels,
                       int16_t* output, SIma4State& state);

}  // namespace zk
