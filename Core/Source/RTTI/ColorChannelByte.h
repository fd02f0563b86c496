#pragma once
// A colour channel as the byte of a packed colour word: channel x 255
// toward zero, held to 0..255 (NaN gives 0), so an out-of-range channel
// never wraps into its neighbour.

#include <algorithm>
#include <cstdint>

namespace zk {

inline uint8_t ColorChannelByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    return static_cast<uint8_t>(std::min(channel * 255.0f, 255.0f));
}

}  // namespace zk
