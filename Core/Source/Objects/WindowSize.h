#pragma once
// The size the game lays its screen out in, for the users of render
// textures that cover the screen (blurs, zoom scenes): the current project's
// screen size, 1024 x 768 when no project is loaded.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

vec2 GetWindowSize();

}  // namespace zk
