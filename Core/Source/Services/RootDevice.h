#pragma once
// The engine root's device and porting role: the device the game runs on,
// the porting manager with every device profile, the simulated build, and
// the settings that follow from the device.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CPortingManager;
class IDeviceTypeInfo;

class IRootDevice {
public:
    virtual ~IRootDevice() = default;
    // GetPlatform is -1 without a device.
    virtual void SetDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& device) = 0;
    virtual std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo() = 0;
    virtual int32_t GetPlatform() = 0;
    virtual std::shared_ptr<CPortingManager> GetPortingManager() = 0;
    // The file system's current language; the empty text without one.
    virtual const std::string& GetLanguage() = 0;
    virtual bool IsSimulatingDevice() = 0;
    // Dots per inch: a simulated device's "DPI", else the input source's,
    // else 96.
    virtual float GetDeviceDPI() = 0;
    virtual std::string GetSimulatedBuildName() = 0;
    virtual bool IsHDEnabled() = 0;
    // The option "UseAtlas"; a missing option is written as false.
    virtual bool IsAtlasEnabled() = 0;
};

}  // namespace zk
