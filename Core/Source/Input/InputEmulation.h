#pragma once
// Touch emulation from the mouse: the conversion step run on the record just
// appended to the queue, under the queue's lock.

#include "Core/Source/Input/LowLevelEvent.h"

#include <list>

namespace zk {

// Runs the step of the emulation mode on the queue's last record; true when
// queueing ends here (no coalescing). The modes' conversions come with the
// cursor work; until then every mode leaves the queue as it is.
bool RunInputEmulationStep(int mode, std::list<SLowLevelEvent>& queue);

}  // namespace zk
