#include "Tests/Support/Game/DeviceProfile.h"

#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/Services.h"

namespace projecttest {

bool UseDeviceProfile(const char* name) {
    std::shared_ptr<zk::IDeviceTypeInfo> device = zk::GetPortingManager()->GetDeviceTypeInfoByName(name);
    zk::SetDeviceTypeInfo(device);
    return device != nullptr;
}

void ClearDeviceProfile() { zk::SetDeviceTypeInfo(nullptr); }

}  // namespace projecttest
