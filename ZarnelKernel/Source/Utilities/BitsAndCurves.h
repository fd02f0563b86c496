#pragma once
// Small numeric helpers of the engine core: bit counting and selection, the
// easing curves of animations, the dominant direction of a vector and the
// console's boolean argument rule.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace ZK_NS {

int CountBits(uint32_t value);
// The position, counted from bit 31 (0) down to bit 0 (31), of the set bit
// of the given rank (1 = the most significant set bit); -1 when the word has
// fewer set bits.
int SelectBitFromTop(uint32_t word, int rank);
uint8_t ReverseBits8(uint8_t value);

// type 1: (1 - cos(pi t)) / 2; 2 and 3: 1 - 2^(-10 t); 4: t (2 - t);
// 5: |sin(pi (t + 1)^2) (1 - t)|; any other type: t.
float Ease(float t, int32_t type);

// 0 left, 1 right, 2 up (y < 0), 3 down, 4 none (zero vector, exact
// diagonals); the vertical tests come first.
int32_t VectorToDirection(const vec2& vector);

// True when the first character is '1', 'T' or 't'; always succeeds.
bool ParseBoolArgument(const std::string& text, bool& out);

}  // namespace ZK_NS
