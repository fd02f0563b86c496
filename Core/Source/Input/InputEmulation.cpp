#include "Core/Source/Input/InputEmulation.h"

namespace zk {

bool RunInputEmulationStep(int, std::list<SLowLevelEvent>&) { return false; }

}  // namespace zk
