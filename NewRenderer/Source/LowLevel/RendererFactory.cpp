// The low-level renderer factory. The device back end is a module of its own
// that registers its maker; the null back end is always there.

#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"

namespace zk {

namespace {
DeviceRendererMaker g_deviceMaker = nullptr;
}  // namespace

void SetDeviceRendererMaker(DeviceRendererMaker maker) { g_deviceMaker = maker; }

std::shared_ptr<IRenderer> CreateLowLevelRenderer(int type) {
    if (type == 0 || type == 6 || type == 7) {
        // As when the device library cannot be loaded: the facade falls back.
        if (!g_deviceMaker) return nullptr;
        return g_deviceMaker();
    }
    return std::make_shared<cNullRenderer>();
}

}  // namespace zk
