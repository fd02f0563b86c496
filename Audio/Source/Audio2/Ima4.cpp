#include "Audio/Source/Audio2/Ima4.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

const int32_t kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

const int32_t kStepTable[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

}  // namespace

void DecodeIma4Channel(const uint8_t* packets, uint32_t packetCount, uint32_t channel, uint32_t channels,
                       int16_t* output, SIma4State& state) {
    int16_t* out = output + channel;
    for (uint32_t p = 0; p < packetCount; ++p) {
        const uint8_t* packet = packets + (uint64_t(p) * channels + channel) * kIma4PacketBytes;
        const uint16_t header = static_cast<uint16_t>(packet[0] << 8 | packet[1]);
        const int32_t headerPredictor = static_cast<int16_t>(header & 0xFF80);
        const int32_t headerIndex = std::min<int32_t>(header & 0x7F, 88);
        int32_t predictor = state.predictor;
        int32_t index = state.index;
        if (!state.valid || index != headerIndex || std::abs(headerPredictor - predictor) > 0x7F) {
            predictor = headerPredictor;
            index = headerIndex;
        }
        const uint8_t* data = packet + 2;
        for (uint32_t i = 0; i < kIma4FramesPerPacket; ++i) {
            const uint8_t byte = data[i / 2];
            const uint32_t code = (i & 1) ? byte >> 4 : byte & 0x0F;
            const int32_t step = kStepTable[index];
            int32_t diff = step >> 3;
            if (code & 4) diff += step;
            if (code & 2) diff += step >> 1;
            if (code & 1) diff += step >> 2;
            if (code & 8) diff = -diff;
            predictor += diff;
            if (predictor > 32767) predictor = 32767;
            if (predictor < -32768) predictor = -32768;
            index += kIndexTable[code];
            if (index < 0) index = 0;
            if (index > 88) index = 88;
            *out = static_cast<int16_t>(predictor);
            out += channels;
        }
        state.predictor = predictor;
        state.index = index;
        state.valid = true;
    }
}

}  // namespace zk
