#pragma once
// The object that lists adapters (SDL displays) and their modes, reports
// capabilities and creates devices. Made by Runtime::CreateObject.

#include "platform/gfx9/RefCounted.h"
#include "platform/gfx9/Result.h"
#include "platform/gfx9/Types.h"

#include <vector>

namespace plat::gfx9 {

class Device;
class Runtime;

class Object : public RefCounted {
public:
    explicit Object(Runtime* runtime);

    std::uint32_t GetAdapterCount();
    // Modes of the format X8R8G8B8 (other formats have none); modes with a
    // zero width or height are left out.
    std::uint32_t GetAdapterModeCount(std::uint32_t adapter, Format format);
    Result EnumAdapterModes(std::uint32_t adapter, Format format, std::uint32_t mode, DisplayMode* out);
    Result GetAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags, AdapterIdentifier* out);
    Monitor GetAdapterMonitor(std::uint32_t adapter);
    Result GetDeviceCaps(std::uint32_t adapter, DevType type, Caps* out);

    // Creates a GL context on the presentation window (or the focus window)
    // and a device over it; the device belongs to the calling thread.
    Result CreateDevice(std::uint32_t adapter, DevType type, WindowHandle focusWindow, std::uint32_t behaviourFlags,
                        PresentParameters* params, Device** out);

    Runtime* GetRuntime() const { return m_Runtime; }

private:
    ~Object() override;
    bool ListModes(std::uint32_t adapter, std::vector<DisplayMode>& modes);

    Runtime* m_Runtime;
};

}  // namespace plat::gfx9
