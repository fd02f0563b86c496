#include "Core/Source/Input/InputEmulation.h"
#include "Core/Source/Input/NewInput.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CNewInput::SetEmulationMode(int mode) {
    if (mode == m_EmulationMode.load()) return;
    if (!IsValidEmulationMode(mode)) return;
    const int device = mode & kEmulationDeviceMask;
    if (device == kEmulateMouseFromTouch && !IsTouchAvailable())
        ZK_LOG_WARNING(0,
                       "Mouse can only be emulated from touch input device, but such is not available. Events "
                       "will not be generated.");
    if (device == kEmulateTouchFromMouse && !IsMouseAvailable())
        ZK_LOG_WARNING(0,
                       "Touch input can only be emulated from mouse device, but such is not available. Events "
                       "will not be generated.");
    Reset();
    m_EmulationMode = mode;
}

}  // namespace zk
