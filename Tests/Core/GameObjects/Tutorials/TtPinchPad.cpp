// CTtPinchPad: taps and pinches.

#include "Tests/Core/GameObjects/Tutorials/TtPinchPad.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/ClassRegistration.h"

namespace tttest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CTtPinchPad, zk::CWidget, 0)

void CTtPinchPad::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(zk::EGestureType::Tap);
    kinds.insert(zk::EGestureType::Pinch);
}

}  // namespace tttest
