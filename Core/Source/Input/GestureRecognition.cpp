#include "Core/Source/Input/GestureRecognition.h"

namespace zk {

std::string EGestureType::ToString(int kind) {
    switch (kind) {
        case Tap:
            return "Tap";
        case Drag:
            return "Drag";
        case Grab:
            return "Grab";
        case Pinch:
            return "Pinch";
        case Rotation:
            return "Rotation";
        case FirstTouch:
            return "FirstTouch";
        case Flick:
            return "Flick";
        case LongPress:
            return "LongPress";
        case Press:
            return "Press";
        case SimpleTouch:
            return "SimpleTouch";
        case FourTap:
            return "FourTap";
        case SecondDrag:
            return "SecondDrag";
        case OneTwoThree:
            return "OneTwoThree";
        case SceneDrag:
            return "SceneDrag";
        default:
            break;
    }
    if (kind >= FirstUserGesture && kind <= LastUserGesture) {
        return "UserGesture" + std::to_string(kind - FirstUserGesture);
    }
    return "Unknown";
}

bool IGestureRecognizer::IsFinished() {
    return State == EGestureState::Performed || State == EGestureState::Ended || State == EGestureState::Cancelled ||
           State == EGestureState::Failed;
}

const vec2& IGestureRecognizer::GetPosition() {
    static const vec2 kZero{};
    return kZero;
}

}  // namespace zk
