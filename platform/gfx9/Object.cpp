#include "platform/gfx9/Object.h"

#include "platform/gfx9/FaultPlan.h"
#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/Runtime.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace plat::gfx9 {

Object::Object(Runtime* runtime) : m_Runtime(runtime) { m_Runtime->AddRef(); }

Object::~Object() { m_Runtime->Release(); }

std::uint32_t Object::GetAdapterCount() {
    if (auto plan = GetFaultPlan(); plan && plan->adapterCount) return *plan->adapterCount;
    const int count = SDL_GetNumVideoDisplays();
    return count > 0 ? static_cast<std::uint32_t>(count) : 0;
}

bool Object::ListModes(std::uint32_t adapter, std::vector<DisplayMode>& modes) {
    modes.clear();
    if (adapter >= GetAdapterCount()) return false;
    if (auto plan = GetFaultPlan(); plan && plan->modes) {
        modes = *plan->modes;
    } else {
        const int count = SDL_GetNumDisplayModes(static_cast<int>(adapter));
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(static_cast<int>(adapter), i, &mode) != 0) continue;
            modes.push_back({static_cast<std::uint32_t>(std::max(mode.w, 0)),
                             static_cast<std::uint32_t>(std::max(mode.h, 0)),
                             static_cast<std::uint32_t>(std::max(mode.refresh_rate, 0)), Format::X8R8G8B8});
        }
    }
    // Offscreen drivers list one 0x0 mode: not a mode anyone can use.
    std::erase_if(modes, [](const DisplayMode& m) { return m.width == 0 || m.height == 0; });
    return true;
}

std::uint32_t Object::GetAdapterModeCount(std::uint32_t adapter, Format format) {
    std::vector<DisplayMode> modes;
    if (format != Format::X8R8G8B8 || !ListModes(adapter, modes)) return 0;
    return static_cast<std::uint32_t>(modes.size());
}

Result Object::EnumAdapterModes(std::uint32_t adapter, Format format, std::uint32_t mode, DisplayMode* out) {
    std::vector<DisplayMode> modes;
    if (!out || format != Format::X8R8G8B8 || !ListModes(adapter, modes) || mode >= modes.size())
        return Result::InvalidCall;
    *out = modes[mode];
    return Result::Ok;
}

Result Object::GetAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags, AdapterIdentifier* out) {
    if (!out || flags != 0 || adapter >= GetAdapterCount()) return Result::InvalidCall;
    *out = AdapterIdentifier{};
    out->driver = m_Runtime->Driver().version;
    out->description = m_Runtime->Driver().renderer;
    const char* name = SDL_GetDisplayName(static_cast<int>(adapter));
    out->deviceName = name ? name : "";
    if (auto plan = GetFaultPlan(); plan && plan->deviceName) out->deviceName = *plan->deviceName;
    return Result::Ok;
}

Monitor Object::GetAdapterMonitor(std::uint32_t adapter) {
    if (adapter >= GetAdapterCount()) return 0;
    if (auto plan = GetFaultPlan(); plan && plan->monitor) return *plan->monitor;
    return static_cast<Monitor>(adapter) + 1;
}

Result Object::GetDeviceCaps(std::uint32_t adapter, DevType type, Caps* out) {
    if (!out || adapter >= GetAdapterCount() || type >= DevType::Count) return Result::InvalidCall;
    const DriverInfo& driver = m_Runtime->Driver();
    auto plan = GetFaultPlan();
    Caps caps;
    caps.deviceType = type;
    caps.adapterOrdinal = adapter;
    caps.devCaps = DevCaps::HwTransformAndLight;
    if (plan && plan->hardwareTransformAndLight && !*plan->hardwareTransformAndLight) caps.devCaps = 0;
    caps.primitiveMiscCaps = PrimitiveMiscCaps::PerStageConstant;
    caps.textureCaps = (plan && plan->pow2TexturesOnly && *plan->pow2TexturesOnly) ? TextureCaps::Pow2 : 0;
    caps.cursorCaps = CursorCaps::Color;
    caps.presentationIntervals = PresentInterval::Immediate | (driver.swapInterval ? PresentInterval::One : 0);
    caps.maxTextureWidth = caps.maxTextureHeight =
        (plan && plan->maxTextureSize) ? std::min(*plan->maxTextureSize, driver.maxTextureSize) : driver.maxTextureSize;
    caps.maxSimultaneousTextures = driver.textureUnits;
    caps.numSimultaneousRTs = 1;
    *out = caps;
    return Result::Ok;
}

Result Object::CreateDevice(std::uint32_t adapter, DevType type, WindowHandle focusWindow, std::uint32_t behaviourFlags,
                            PresentParameters* params, Device** out) {
    if (!out) return Result::InvalidCall;
    *out = nullptr;
    const std::uint32_t vertexBits =
        behaviourFlags &
        (Create::SoftwareVertexProcessing | Create::HardwareVertexProcessing | Create::MixedVertexProcessing);
    if (!params || adapter >= GetAdapterCount() || type >= DevType::Count || (behaviourFlags & ~Create::Mask) ||
        (vertexBits & (vertexBits - 1)) || vertexBits == 0) {
        GFX9_LOG_ERROR("CreateDevice: invalid arguments");
        return Result::InvalidCall;
    }
    if (auto plan = GetFaultPlan()) {
        for (const auto& failure : plan->createFailures) {
            if (failure.type == type && (behaviourFlags & failure.requiredFlags) == failure.requiredFlags) {
                GFX9_LOG_ERROR("CreateDevice refused by the fault plan: %s", ResultName(failure.result));
                return failure.result;
            }
        }
        if (plan->hardwareTransformAndLight && !*plan->hardwareTransformAndLight &&
            (behaviourFlags & Create::HardwareVertexProcessing))
            return Result::NotAvailable;
    }
    Caps caps;
    GetDeviceCaps(adapter, type, &caps);
    return GlDevice::Create(this, caps, focusWindow, params, out);
}

}  // namespace plat::gfx9
