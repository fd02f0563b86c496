#include "Core/Source/GameObjects/PointClick/GraphAnimation.h"

namespace zk {
namespace EGraphCharacterAnimation {

uint32_t Opposite(uint32_t value) {
    switch (value) {
        case kForward: return kBackward;
        case kBackward: return kForward;
        case kLeft: return kRight;
        case kRight: return kLeft;
        case kForwardLeft: return kBackwardRight;
        case kBackwardRight: return kForwardLeft;
        case kForwardRight: return kBackwardLeft;
        case kBackwardLeft: return kForwardRight;
        default: return value;
    }
}

}  // namespace EGraphCharacterAnimation
}  // namespace zk
