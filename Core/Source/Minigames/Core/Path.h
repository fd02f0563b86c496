#pragma once
// CPath: a path a path walker moves its target along, as offsets from the
// path's start over time. The straight line (CLinePath) is the only kind.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class CPath {
public:
    virtual ~CPath();
    // The offset from the path's start after t seconds on it.
    virtual vec2 GetPoint(float t) const = 0;
    // Seconds the path takes; 0 for a path that goes nowhere.
    virtual float GetDuration() const = 0;
};

}  // namespace zk
