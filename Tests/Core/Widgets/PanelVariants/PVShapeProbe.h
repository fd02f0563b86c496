#pragma once
// Classes: CPVShapeProbe
// A shape as a glow uses it: counts the outline changes it is told of, and
// answers IsClosedShape as the test sets it.

#include "Core/Source/Widgets/Shape.h"

namespace panelvariants {

class CPVShapeProbe : public zk::CShape {
    ZK_RTTI_CLASS(CPVShapeProbe)

public:
    bool IsClosedShape(bool argument) override {
        lastArgument = argument;
        return closed;
    }
    void OnShapeChanged() override { ++changes; }

    bool closed = true;
    bool lastArgument = false;
    int changes = 0;
};

}  // namespace panelvariants
