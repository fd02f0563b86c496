#pragma once
// IMA ADPCM as CAF files pack it: 34-byte packets of 64 samples per
// channel, the channel packets of one frame group one after another.

#include <cstdint>

namespace zk {

constexpr uint32_t kIma4PacketBytes = 34;
constexpr uint32_t kIma4FramesPerPacket = 64;

// Decodes channel `channel` of `packetCount` frame groups into interleaved
// 16-bit output (stride channels x 2 bytes, starting at channel x 2). The
// first packet's header sets predictor and step index; later headers are
// stepped over and the state carries on. 128 bytes per packet.
void DecodeIma4Channel(const uint8_t* packets, uint32_t packetCount, uint32_t channel, uint32_t channels,
                       int16_t* output);

}  // namespace zk
