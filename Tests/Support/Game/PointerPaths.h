#pragma once
// The points the tests' pointer gestures pass through: the moves of a mouse
// drag after its press, and the even steps of a touch drag.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <vector>

namespace projecttest {

// count points from one point to another, evenly spaced, the last on the end
// and none on the start.
std::vector<zk::vec2> EvenSteps(const zk::vec2& from, const zk::vec2& to, int count = 4);

// The moves of a mouse drag once the button is down at from: a first small
// move that stays over the pressed object, then four even steps to to, past
// the drag threshold.
std::vector<zk::vec2> MouseDragPath(const zk::vec2& from, const zk::vec2& to);

}  // namespace projecttest
