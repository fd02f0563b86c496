#include "ZarnelKernel/Source/Utilities/BitsAndCurves.h"

#include <cmath>

namespace ZK_NS {

int CountBits(uint32_t value) {
    value = value - ((value >> 1) & 0x55555555u);
    value = (value & 0x33333333u) + ((value >> 2) & 0x33333333u);
    value = (value + (value >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((value * 0x01010101u) >> 24);
}

int SelectBitFromTop(uint32_t word, int rank) {
    for (int position = 0; position < 32; ++position) {
        if (word & (0x80000000u >> position)) {
            if (--rank == 0) return position;
        }
    }
    return -1;
}

uint8_t ReverseBits8(uint8_t value) {
    uint8_t result = 0;
    for (int i = 0; i < 8; ++i)
        if (value & (1u << i)) result = static_cast<uint8_t>(result | (0x80u >> i));
    return result;
}

float Ease(float t, int32_t type) {
    const float pi = 3.1415927f;
    switch (type) {
        case 1:
            return (1.0f - std::cos(pi * t)) / 2.0f;
        case 2:
        case 3:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case 4:
            return t * (2.0f - t);
        case 5:
            return std::fabs(std::sin(pi * (t + 1.0f) * (t + 1.0f)) * (1.0f - t));
        default:
            return t;
    }
}

int32_t VectorToDirection(const vec2& vector) {
    const float ax = std::fabs(vector.x);
    const float ay = std::fabs(vector.y);
    if (vector.y < 0 && ay > ax) return 2;
    if (vector.y > 0 && ay > ax) return 3;
    if (vector.x < 0 && ax > ay) return 0;
    if (vector.x > 0 && ax > ay) return 1;
    return 4;
}

bool ParseBoolArgument(const std::string& text, bool& out) {
    out = !text.empty() && (text[0] == '1' || text[0] == 'T' || text[0] == 't');
    return true;
}

}  // namespace ZK_NS
