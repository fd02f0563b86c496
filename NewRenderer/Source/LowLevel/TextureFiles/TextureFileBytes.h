#pragma once
// Little- and big-endian fields of texture and baked font file headers.

#include <cstdint>

namespace zk::texturefile {

inline uint16_t Le16(const uint8_t* bytes) { return uint16_t(bytes[0] | bytes[1] << 8); }
inline uint32_t Le32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
inline uint16_t Be16(const uint8_t* bytes) { return uint16_t(bytes[0] << 8 | bytes[1]); }

// Texture sides past 16 bits are refused: no back end takes them, and the
// byte counts of such sides could run past 64 bits.
inline constexpr uint32_t kMaxTextureSide = 0xFFFF;

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 | uint32_t(uint8_t(d)) << 24;
}

}  // namespace zk::texturefile
