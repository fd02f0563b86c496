#pragma once
// CTtPinchPad: a test-only widget that asks for taps and pinches, as a
// zoomable picture does, so a gesture tutorial's pinch can happen on a
// target. Registered only in the tutorials' test program.

#include "Core/Source/Widgets/Widget.h"

#include <set>

namespace tttest {

class CTtPinchPad : public zk::CWidget {
    ZK_RTTI_CLASS(CTtPinchPad)

public:
    CTtPinchPad() noexcept = default;

    void GetExpectedGestures(std::set<int>& kinds) override;
};

}  // namespace tttest
