// cD3D9BaseRenderer: the runtime, device creation and its fall-backs,
// capabilities, display modes, full screen, vertical sync, resize and the
// shut-down.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9RendererTarget.h"
#include "platform/gfx9/CountingDevice.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/Object.h"
#include "platform/gfx9/Query.h"
#include "platform/gfx9/Runtime.h"
#include "platform/gfx9/Surface.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace zk {

namespace gfx9 = plat::gfx9;

namespace {

const char* Yes(bool value) { return value ? "Yes" : "No"; }

template <class T>
void ReleaseInterface(T*& object) {
    if (object) object->Release();
    object = nullptr;
}

}  // namespace

cD3D9BaseRenderer::cD3D9BaseRenderer(gfx9::Runtime* module) : m_Module(module) {
    m_Material.diffuse = {1, 1, 1, 1};
    m_Material.ambient = {1, 1, 1, 1};
}

cD3D9BaseRenderer::~cD3D9BaseRenderer() {
    Shutdown();
    FreeModule();
}

bool cD3D9BaseRenderer::LoadModule() {
    if (!m_Module) m_Module = gfx9::Runtime::Load();
    return m_Module != nullptr;
}

void cD3D9BaseRenderer::FreeModule() { ReleaseInterface(m_Module); }

cD3D9BaseRenderer* cD3D9BaseRenderer::GetUsable() {
    cRendererCommon* current = GetCurrent();
    if (!current || current->GetBackEndType() != kBackEndDevice) return nullptr;
    auto* renderer = dynamic_cast<cD3D9BaseRenderer*>(current);
    return renderer && renderer->m_Device ? renderer : nullptr;
}

bool cD3D9BaseRenderer::CreateD3D() {
    if (m_D3d) return true;
    // A renderer that was shut down loads the runtime again.
    if (!LoadModule()) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::CreateD3D", "Failed to load d3d9.dll module.");
        return false;
    }
    m_D3d = m_Module->CreateObject(gfx9::kRuntimeVersion);
    if (!m_D3d) {
        FreeModule();
        return false;
    }
    return true;
}

bool cD3D9BaseRenderer::OpenWindow(const OsWinData& description, int32_t width, int32_t height) {
    m_Window = static_cast<gfx9::WindowHandle>(description.windowHandle);
    if (m_Window) {
        SDL_RaiseWindow(m_Window);
        return true;
    }
    // Tools and tests run without a window of their own: the device gets a
    // hidden one of the back buffer's size.
    m_OwnWindow = SDL_CreateWindow("renderer", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    m_Window = m_OwnWindow;
    if (!m_Window) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Can't create a window: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool cD3D9BaseRenderer::FailInit() {
    ReleaseInterface(m_D3d);
    FreeModule();
    if (m_OwnWindow) SDL_DestroyWindow(m_OwnWindow);
    m_OwnWindow = nullptr;
    m_Window = nullptr;
    return false;
}

bool cD3D9BaseRenderer::ReadDeviceCaps() {
    if (gfx9::Failed(m_D3d->GetDeviceCaps(0, gfx9::DevType::Hal, &m_DeviceCaps))) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Default device is not available !");
        return false;
    }
    const gfx9::Caps& caps = m_DeviceCaps;
    m_Caps.npotSupported = !(caps.textureCaps & (gfx9::TextureCaps::Pow2 | gfx9::TextureCaps::NonPow2Conditional));
    m_Caps.maxTextureSize = int32_t(std::min(caps.maxTextureWidth, caps.maxTextureHeight));
    m_Caps.hardwareTnL = (caps.devCaps & gfx9::DevCaps::HwTransformAndLight) != 0;
    m_Caps.colorCursor = (caps.cursorCaps & gfx9::CursorCaps::Color) != 0;
    m_Caps.lowResCursor = (caps.cursorCaps & gfx9::CursorCaps::LowRes) != 0;
    m_Caps.vsyncSupported = (caps.presentationIntervals & gfx9::PresentInterval::One) != 0;
    m_Caps.stages = int32_t(std::min<uint32_t>(caps.maxSimultaneousTextures, kMaxTextureStages));
    m_Caps.maxRenderTargets = int32_t(caps.numSimultaneousRTs);
    m_Caps.vertexColorSupported = 1;
    m_StageColorSupported = (caps.primitiveMiscCaps & gfx9::PrimitiveMiscCaps::PerStageConstant) != 0;
    LogCapabilities(caps);
    return true;
}

void cD3D9BaseRenderer::FillPresentParameters(int32_t width, int32_t height) {
    m_PresentParameters = gfx9::PresentParameters{};
    m_PresentParameters.backBufferWidth = uint32_t(width);
    m_PresentParameters.backBufferHeight = uint32_t(height);
    m_PresentParameters.backBufferFormat = gfx9::Format::X8R8G8B8;
    m_PresentParameters.backBufferCount = 1;
    m_PresentParameters.multiSampleType = gfx9::MultiSample::None;
    m_PresentParameters.multiSampleQuality = 0;
    m_PresentParameters.swapEffect = gfx9::SwapEffect::Discard;
    m_PresentParameters.deviceWindow = m_Window;
    m_PresentParameters.windowed = true;
    m_PresentParameters.enableAutoDepthStencil = m_DepthBuffer;
    m_PresentParameters.autoDepthStencilFormat = gfx9::Format::D24S8;
    m_PresentParameters.flags = 0;
    m_PresentParameters.fullScreenRefreshRateInHz = 0;
    m_PresentParameters.presentationInterval =
        m_Caps.vsyncSupported ? gfx9::PresentInterval::One : gfx9::PresentInterval::Immediate;
    m_Vsync = m_Caps.vsyncSupported;
}

bool cD3D9BaseRenderer::CreateDeviceWithFallbacks() {
    uint32_t adapter = 0;
    gfx9::DevType type = gfx9::DevType::Hal;
    uint32_t behaviour = 0;
    SelectDeviceInitMode(adapter, type, behaviour);
    if (CreateDevice(behaviour, adapter, type)) {
        m_AdapterOrdinal = adapter;
        return true;
    }
    m_AdapterOrdinal = 0;
    if (CreateDevice(gfx9::Create::SoftwareVertexProcessing, 0, gfx9::DevType::Hal)) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init",
                    "Failed to create hardware device - using software instead (HAL)");
    } else if (CreateDevice(gfx9::Create::SoftwareVertexProcessing, 0, gfx9::DevType::Ref)) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init",
                    "Failed to create hardware device - using software instead (REF)");
    } else {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Failed to create device ");
        return false;
    }
    return true;
}

void cD3D9BaseRenderer::SetUpNewDevice(int32_t width, int32_t height) {
    gfx9::AdapterIdentifier identifier;
    m_D3d->GetAdapterIdentifier(m_AdapterOrdinal, 0, &identifier);
    m_DisplayDeviceName = identifier.deviceName;
    m_Monitor = m_D3d->GetAdapterMonitor(m_AdapterOrdinal);

    InitStates();
    CheckDisplayModes();

    matrix4 projection;
    if (MakePerspective(projection, 45.0f, float(width) / float(height), 0.001f, 1000.0f)) SetProjTransform(projection);
    SetDefaultView();
    SetWorldTransform(matrix4{});

    InitRenderWindow();
    DoEnableAlphaBlend(true);
    DoEnableZBuffer(false);

    m_CacheViewport = gfx9::Viewport{0, 0, uint32_t(width), uint32_t(height), 0.0f, 1.0f};
    SetViewport(0, 0, width, height);

    DoSetMinFilter(0, kFilterLinear);
    DoSetMagFilter(0, kFilterLinear);
    CheckDXCall(m_Device->SetSamplerState(0, gfx9::SAMP::MipFilter, uint32_t(gfx9::TextureFilter::Anisotropic)),
                __FILE__, "cD3D9BaseRenderer::Init", __LINE__);
    gfx9::Material ambientOnly;
    ambientOnly.ambient = {1, 1, 1, 1};
    m_Device->SetMaterial(&ambientOnly);
    m_Device->SetRenderState(gfx9::RS::Ambient, 0xFFFFFFFF);
}

bool cD3D9BaseRenderer::Init(const OsData& window, int32_t width, int32_t height) {
    const auto* description = dynamic_cast<const OsWinData*>(&window);
    if (!description) return false;
    if (GetCurrent()) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "%s",
                    GetCurrent() == this ? "Renderer is already initialized" : "Another renderer is initialized");
        return false;
    }
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Invalid back buffer size %dx%d", width, height);
        return false;
    }
    if (!OpenWindow(*description, width, height)) return false;
    if (!CreateD3D() || !ReadDeviceCaps()) return FailInit();
    FillPresentParameters(width, height);
    if (!CreateDeviceWithFallbacks()) return FailInit();
    RendererLog(1, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Device created !");
    m_Device->SetRenderState(gfx9::RS::ColorVertex, 1);
    m_DeviceReady = true;
    BecomeCurrent();
    m_AdapterStatus = kAdapterUnchanged;

    SetUpNewDevice(width, height);

    LogAdapter();
    CreateResourceQuery();
    RendererLog(1, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Available display modes : ");
    for (const SD3D9DisplayMode& mode : m_DisplayModes)
        RendererLog(1, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "  %dx%d @%d", mode.width, mode.height,
                    mode.refreshRate);
    return true;
}

void cD3D9BaseRenderer::LogCapabilities(const gfx9::Caps& caps) {
    const char* function = "cD3D9BaseRenderer::Init";
    RendererLog(1, __FILE__, __LINE__, function, "Direct3D 9 Info:");
    RendererLog(1, __FILE__, __LINE__, function, "  Vsync support:      %s", Yes(m_Caps.vsyncSupported));
    RendererLog(1, __FILE__, __LINE__, function, "  NPOT support:       %s", Yes(m_Caps.npotSupported));
    RendererLog(1, __FILE__, __LINE__, function, "  Stage color support:%s", Yes(m_StageColorSupported));
    RendererLog(1, __FILE__, __LINE__, function, "  Max texture width:  %d", int(caps.maxTextureWidth));
    RendererLog(1, __FILE__, __LINE__, function, "  Max texture height: %d", int(caps.maxTextureHeight));
    RendererLog(1, __FILE__, __LINE__, function, "  Max multitexture:   %d", int(caps.maxSimultaneousTextures));
    RendererLog(1, __FILE__, __LINE__, function, "  Max render targets: %d", int(caps.numSimultaneousRTs));
    RendererLog(1, __FILE__, __LINE__, function, "  Hardware T&L:       %s", Yes(m_Caps.hardwareTnL));
    RendererLog(1, __FILE__, __LINE__, function, "  Vertex color:       %s", "Yes");
}

void cD3D9BaseRenderer::LogAdapter() {
    const char* function = "cD3D9BaseRenderer::Init";
    gfx9::AdapterIdentifier id;
    m_D3d->GetAdapterIdentifier(m_AdapterOrdinal, 0, &id);
    RendererLog(1, __FILE__, __LINE__, function, "Direct3D 9 Adapter info:");
    RendererLog(1, __FILE__, __LINE__, function, "  Display:            %s", id.deviceName.c_str());
    RendererLog(1, __FILE__, __LINE__, function, "  Device:             %s", id.description.c_str());
    RendererLog(1, __FILE__, __LINE__, function, "  Driver:             %s", id.driver.c_str());
    RendererLog(1, __FILE__, __LINE__, function, "  Version:            %d.%d.%d.%d", int(id.driverVersionHigh >> 16),
                int(id.driverVersionHigh & 0xFFFF), int(id.driverVersionLow >> 16), int(id.driverVersionLow & 0xFFFF));
    RendererLog(1, __FILE__, __LINE__, function, "  Vendor ID:          0x%04x", id.vendorId);
    RendererLog(1, __FILE__, __LINE__, function, "  Device ID:          0x%04x", id.deviceId);
    RendererLog(1, __FILE__, __LINE__, function, "  SubSys ID:          0x%04x", id.subSysId);
    RendererLog(1, __FILE__, __LINE__, function, "  Revision ID:        0x%04x", id.revision);
}

void cD3D9BaseRenderer::CreateResourceQuery() {
    m_Frame.deviceReport[0] = 0;
    std::fill(std::begin(m_Frame.deviceReport), std::end(m_Frame.deviceReport), 0);
    const bool created = gfx9::Succeeded(m_Device->CreateQuery(gfx9::QueryType::ResourceManager, &m_ResourceQuery));
    if (!created) m_ResourceQuery = nullptr;
    RendererLog(1, __FILE__, __LINE__, "cD3D9BaseRenderer::Init", "Resource query %s",
                created ? "created" : "can't be created");
}

void cD3D9BaseRenderer::SelectDeviceInitMode(uint32_t& adapter, gfx9::DevType& type, uint32_t& behaviour) {
    adapter = 0;
    type = gfx9::DevType::Hal;
    behaviour = gfx9::Create::HardwareVertexProcessing;
    if (!m_Caps.hardwareTnL) {
        RendererLog(1, __FILE__, __LINE__, "cD3D9BaseRenderer::SelectDeviceInitMode",
                    "Driver does'n support hardware T&L - using software mode");
        behaviour = gfx9::Create::SoftwareVertexProcessing;
    }
    behaviour |= gfx9::Create::Multithreaded;
}

bool cD3D9BaseRenderer::CreateDevice(uint32_t behaviour, uint32_t adapter, gfx9::DevType type) {
    RendererLog(1, __FILE__, __LINE__, "cD3D9BaseRenderer::CreateDevice",
                "CreateDevice with %08X , %d , %dx%d , Format 0x%08X , %08X", behaviour, int(adapter),
                int(m_PresentParameters.backBufferWidth), int(m_PresentParameters.backBufferHeight),
                unsigned(m_PresentParameters.backBufferFormat), unsigned(type));
    const gfx9::Result result =
        m_D3d->CreateDevice(adapter, type, m_Window, behaviour, &m_PresentParameters, &m_Device);
    if (gfx9::Succeeded(result)) return true;
    m_Device = nullptr;
    const char* name = "Unknown";
    switch (result) {
        case gfx9::Result::OutOfVideoMemory:
            name = "D3DERR_OUTOFVIDEOMEMORY";
            break;
        case gfx9::Result::DeviceLost:
            name = "D3DERR_DEVICELOST";
            break;
        case gfx9::Result::NotAvailable:
            name = "D3DERR_NOTAVAILABLE";
            break;
        case gfx9::Result::InvalidCall:
            name = "D3DERR_INVALIDCALL";
            break;
        default:
            break;
    }
    RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::CreateDevice", "    Error : %s", name);
    return false;
}

void cD3D9BaseRenderer::InsertDisplayMode(std::vector<SD3D9DisplayMode>& list, const SD3D9DisplayMode& mode) {
    auto notBelow = [&mode](const SD3D9DisplayMode& entry) {
        if (entry.refreshRate != mode.refreshRate) return entry.refreshRate < mode.refreshRate;
        if (entry.width != mode.width) return entry.width > mode.width;
        return entry.height >= mode.height;
    };
    list.insert(std::find_if(list.begin(), list.end(), notBelow), mode);
}

void cD3D9BaseRenderer::EnumDisplayModes(gfx9::Object* object, uint32_t adapter, std::vector<SD3D9DisplayMode>& list) {
    const uint32_t count = object->GetAdapterModeCount(adapter, gfx9::Format::X8R8G8B8);
    for (uint32_t index = 0; index < count; ++index) {
        gfx9::DisplayMode mode;
        object->EnumAdapterModes(adapter, gfx9::Format::X8R8G8B8, index, &mode);
        InsertDisplayMode(list, {uint16_t(mode.width), uint16_t(mode.height), uint16_t(mode.refreshRate)});
    }
}

void cD3D9BaseRenderer::CheckDisplayModes() {
    gfx9::Object* object = m_Module ? m_Module->CreateObject(gfx9::kRuntimeVersion) : nullptr;
    if (!object) {
        RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::CheckDisplayModes",
                    "CheckDisplayModes failed: can't create additional D3D");
        return;
    }
    m_DisplayModes.clear();
    EnumDisplayModes(object, m_AdapterOrdinal, m_DisplayModes);
    object->Release();
}

bool cD3D9BaseRenderer::GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) {
    gfx9::Object* object = m_Module ? m_Module->CreateObject(gfx9::kRuntimeVersion) : nullptr;
    if (!object) return false;
    const uint32_t adapters = object->GetAdapterCount();
    for (uint32_t adapter = 0; adapter < adapters; ++adapter) {
        std::vector<SD3D9DisplayMode> list;
        EnumDisplayModes(object, adapter, list);
        for (const SD3D9DisplayMode& mode : list)
            modes.push_back({uint16_t(adapter), mode.refreshRate, mode.width, mode.height});
    }
    object->Release();
    return true;
}

void cD3D9BaseRenderer::ChooseFullScreenMode(const std::vector<SD3D9DisplayMode>& list, uint32_t& width,
                                             uint32_t& height) {
    for (auto mode = list.rbegin(); mode != list.rend(); ++mode) {
        if (mode->width <= width && mode->height <= height && mode->refreshRate == 60) {
            width = mode->width;
            height = mode->height;
            return;
        }
    }
}

bool cD3D9BaseRenderer::SetFullScreen(bool on, int32_t width, int32_t height) {
    const bool wasFullScreen = !m_PresentParameters.windowed;
    if (m_PresentParameters.windowed == !on) return IsFullScreen();
    if (!m_Device || width <= 0 || height <= 0) return wasFullScreen;
    CheckDisplayModes();
    uint32_t chosenWidth = uint32_t(width);
    uint32_t chosenHeight = uint32_t(height);
    if (on) ChooseFullScreenMode(m_DisplayModes, chosenWidth, chosenHeight);
    m_PresentParameters.windowed = !on;
    m_PresentParameters.backBufferWidth = chosenWidth;
    m_PresentParameters.backBufferHeight = chosenHeight;
    if (!ChangePresentPars()) m_PresentParameters.windowed = on;
    IsFullScreen();
    return wasFullScreen;
}

bool cD3D9BaseRenderer::SetFullScreen(bool on) {
    return SetFullScreen(on, int32_t(m_PresentParameters.backBufferWidth),
                         int32_t(m_PresentParameters.backBufferHeight));
}

bool cD3D9BaseRenderer::SetVSync(bool on) {
    if (!m_Caps.vsyncSupported) return false;
    const bool previous = m_Vsync != 0;
    m_Vsync = on ? 1 : 0;
    m_PresentParameters.presentationInterval = on ? gfx9::PresentInterval::One : gfx9::PresentInterval::Immediate;
    if (m_Device) ChangePresentPars();
    return previous;
}

bool cD3D9BaseRenderer::Resize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return false;
    uint32_t newWidth = uint32_t(width);
    uint32_t newHeight = uint32_t(height);
    if (m_PresentParameters.backBufferWidth == newWidth && m_PresentParameters.backBufferHeight == newHeight)
        return true;
    if (!m_PresentParameters.windowed) ChooseFullScreenMode(m_DisplayModes, newWidth, newHeight);
    m_PresentParameters.backBufferWidth = newWidth;
    m_PresentParameters.backBufferHeight = newHeight;
    if (!m_Device || !m_DeviceReady) return false;
    return ChangePresentPars();
}

bool cD3D9BaseRenderer::IsFullScreen() {
    const bool full = !m_PresentParameters.windowed;
    m_Caps.fullScreen = full ? 1 : 0;
    return full;
}

gfx9::CountingDevice* cD3D9BaseRenderer::CountDeviceCalls() {
    if (!m_Device) return nullptr;
    if (auto* counting = dynamic_cast<gfx9::CountingDevice*>(m_Device)) return counting;
    gfx9::CountingDevice* counting = gfx9::CountingDevice::Wrap(m_Device);
    m_Device->Release();  // the wrapper holds the device now
    m_Device = counting;
    return counting;
}

bool cD3D9BaseRenderer::Shutdown() {
    if (!m_Device) return true;
    FreeD3DData(false);
    ReleaseInterface(m_ResourceQuery);
    if (m_DeviceTarget) m_DeviceTarget->ReleaseDeviceData();
    m_DeviceTarget.reset();
    m_Caps.sceneOpen = 0;
    cRendererCommon::Finalize();
    ReleaseInterface(m_MemorySurface);
    ReleaseInterface(m_Device);
    ReleaseInterface(m_D3d);
    FreeModule();
    m_DeviceReady = false;
    m_NeedsReload = false;
    if (m_OwnWindow) SDL_DestroyWindow(m_OwnWindow);
    m_OwnWindow = nullptr;
    m_Window = nullptr;
    return true;
}

bool cD3D9BaseRenderer::Finalize() {
    Shutdown();
    // Without a device the common books may still hold objects.
    cRendererCommon::Finalize();
    return true;
}

}  // namespace zk
