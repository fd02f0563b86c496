// The start of a flight of one object towards another, shared by the fly-to
// actions and the flight animation.

#include "Core/Source/Objects/FlyToFields.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"

namespace zk {

bool FlyObjectToObject(CHierarchyObject2D& target, CHierarchyObject2D& end, float value, bool absolute, int32_t type,
                       const std::shared_ptr<CObject2DFlight>& flight) {
    // The end point is read once: a later move of the end object does not
    // steer the flight.
    vec2 from;
    vec2 to;
    if (absolute) {
        from = target.GetPositionAbsolute();
        to = end.GetPositionAbsolute();
    } else {
        from = target.GetPosition();
        to = target.GlobalToParent(end.GetPositionAbsolute(), false);
    }
    return target.FlyTo(from, to, value, absolute, type, flight);
}

}  // namespace zk
