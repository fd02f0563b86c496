#pragma once
// The walk and idle animations a graph character plays, as stored in 32-bit
// unsigned fields; their display texts are EGraphCharacterAnimation::ToString
// (Core/Source/EnumerationTexts.h).

#include <cstdint>

namespace zk {
namespace EGraphCharacterAnimation {

enum : uint32_t {
    kForward = 0,  // towards smaller y
    kBackward = 1,
    kLeft = 2,
    kRight = 3,
    kForwardLeft = 4,
    kForwardRight = 5,
    kBackwardLeft = 6,
    kBackwardRight = 7,
    kNone = 8,  // the empty image name
    kIdle = 9,
    kAuto = 10,  // derived from the node positions
    kCustom = 11,
};

// The value for the reverse direction; values without one map to themselves.
uint32_t Opposite(uint32_t value);

}  // namespace EGraphCharacterAnimation
}  // namespace zk
