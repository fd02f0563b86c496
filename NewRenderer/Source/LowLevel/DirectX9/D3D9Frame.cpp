// cD3D9BaseRenderer's frame and device loss: begin, clear, end and present,
// the reset, the registry walks that release and re-create device objects,
// adapter validation and the read-back surface.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9RendererTarget.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/Object.h"
#include "platform/gfx9/Query.h"
#include "platform/gfx9/Runtime.h"
#include "platform/gfx9/Surface.h"

#include <algorithm>

namespace zk {

namespace gfx9 = plat::gfx9;

namespace {
constexpr int kCooperativeRounds = 5;
}  // namespace

bool cD3D9BaseRenderer::CheckDXCall(gfx9::Result result, const char* file, const char* function, int line) {
    if (!gfx9::Failed(result)) return true;
    RendererLog(3, file, line, function, "DirectX error in function '%s', line %d  (file %s)", function, line, file);
    return false;
}

bool cD3D9BaseRenderer::BeginScene() {
    Lock();
    if (!m_Device) {
        Unlock();
        return false;
    }
    gfx9::Result level = gfx9::Result::DeviceLost;
    for (int round = 0; round < kCooperativeRounds; ++round) {
        if (m_Caps.adapterLost) break;
        level = m_Device->TestCooperativeLevel();
        if (level == gfx9::Result::Ok) break;
        if (level == gfx9::Result::DeviceNotReset) {
            ChangePresentPars();
            continue;
        }
        RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::BeginScene", "Device is lost");
        m_DeviceReady = false;
        m_Caps.sceneOpen = 0;
        FreeD3DData(true);
        ValidateAdapter();
        Unlock();
        return true;
    }
    m_DeviceReady = !m_Caps.adapterLost && level == gfx9::Result::Ok;
    if (!m_DeviceReady) {
        Unlock();
        return false;
    }
    if (m_NeedsReload) ReloadResources();
    if (m_Caps.sceneOpen) {
        Unlock();
        return false;
    }
    if (m_CurrentTarget != m_DeviceTarget) DoSetRenderTarget(m_CurrentTarget);
    auto* target = dynamic_cast<cD3D9RenderTarget*>(m_DeviceTarget.get());
    m_Caps.sceneOpen = target && target->BeginScene();
    if (m_Caps.sceneOpen) return true;
    Unlock();
    return false;
}

bool cD3D9BaseRenderer::EndScene() {
    if (!m_Device || !m_Caps.sceneOpen) return false;
    auto* target = dynamic_cast<cD3D9RenderTarget*>(m_DeviceTarget.get());
    if (!target || !target->EndScene()) {
        // A failed end must not block every later frame: the scene is closed.
        m_Caps.sceneOpen = 0;
        Unlock();
        return false;
    }
    const bool window = target->GetType() == kResRenderWindow;
    if (window && m_ResourceQuery) {
        m_ResourceQuery->Issue(gfx9::Issue::End);
        gfx9::Result result;
        do {
            result =
                m_ResourceQuery->GetData(m_Frame.deviceReport, sizeof m_Frame.deviceReport, gfx9::GetDataFlag::Flush);
        } while (result == gfx9::Result::False);
        m_Frame.valid = 1;
    }
    target->FlipBuffer();
    m_Caps.sceneOpen = 0;
    Unlock();
    if (window) CloseFrameStatistics();
    return true;
}

void cD3D9BaseRenderer::Clear(bool colour, bool depth) {
    if (!m_Device || !m_DeviceReady) return;
    if (m_DarkenMode) SetClearColor(color{1, 1, 1, 1});
    const bool clearDepth = depth && m_DepthBuffer;
    if (!(m_ClearColor == m_CacheClearColor)) DoSetClearColor(m_ClearColor);
    if (m_Viewport[0] != int32_t(m_CacheViewport.x) || m_Viewport[1] != int32_t(m_CacheViewport.y) ||
        m_Viewport[2] != int32_t(m_CacheViewport.width) || m_Viewport[3] != int32_t(m_CacheViewport.height))
        DoSetViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
    if (!colour && !clearDepth) return;
    const uint32_t flags = (colour ? gfx9::ClearFlag::Target : 0) | (clearDepth ? gfx9::ClearFlag::ZBuffer : 0);
    CheckDXCall(m_Device->Clear(0, nullptr, flags, m_PackedClearColor, 1.0f, 0), __FILE__, "cD3D9BaseRenderer::Clear",
                __LINE__);
}

bool cD3D9BaseRenderer::ChangePresentPars() {
    if (!m_Device) return false;
    FreeD3DData(true);
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::ChangePresentPars", "Performing device reset ...");
    const gfx9::Result result = m_Device->Reset(&m_PresentParameters);
    if (gfx9::Succeeded(result)) {
        m_DeviceReady = true;
        ReloadResources();
        m_AdapterStatus = kAdapterUnchanged;
        m_Caps.adapterLost = 0;
        return true;
    }
    CheckDXCall(result, __FILE__, "cD3D9BaseRenderer::ChangePresentPars", __LINE__);
    m_DeviceReady = false;
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::ChangePresentPars", "Device reset failed");
    m_NeedsReload = true;
    ValidateAdapter();
    return false;
}

bool cD3D9BaseRenderer::FreeD3DData(bool keepManaged) {
    Lock();
    Unlock();
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::FreeD3DData", "FreeD3DData");
    // The device's own bindings hold its objects: they are dropped even while
    // the device is lost, or the reset would find them alive and fail.
    const bool ready = m_DeviceReady;
    m_DeviceReady = m_Device != nullptr;
    DoSetRenderTarget(m_DefaultTarget);
    DoSetVertexBuffer(nullptr);
    DoSetIndexBuffer(nullptr);
    if (m_DefaultTarget) m_DefaultTarget->ReleaseDeviceData();
    if (m_MemorySurface) m_MemorySurface->Release();
    m_MemorySurface = nullptr;
    if (m_ResourceQuery) m_ResourceQuery->Release();
    m_ResourceQuery = nullptr;
    m_CurrentIndexBuffer.reset();
    m_CurrentVertexBuffer.reset();
    m_CurrentVertexDef.reset();
    for (uint32_t stage = 0; stage < m_DeviceCaps.maxSimultaneousTextures && stage < kMaxTextureStages; ++stage)
        DoSetTexture(uint8_t(stage), nullptr);
    m_DeviceReady = ready;
    // Releasing one resource may drop others, so the walk re-reads the size.
    for (size_t index = 0; index < m_Registry.size();) {
        std::shared_ptr<IRendererRes> resource = m_Registry[index].lock();
        if (!resource) {
            m_Registry.erase(m_Registry.begin() + std::ptrdiff_t(index));
            continue;
        }
        if (!keepManaged || !resource->IsManaged()) resource->ReleaseDeviceData();
        ++index;
    }
    return true;
}

void cD3D9BaseRenderer::ReloadResources() {
    if (!m_DeviceReady) return;
    Lock();
    Unlock();
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::ReloadResources", "Recreating resources ...");
    InitRenderWindow();
    if (std::shared_ptr<IRendererCallback> callback = m_Callback.lock()) callback->OnRendererEvent(1);
    ForceStates();
    // A reset leaves the viewport on the whole back buffer, whose size may
    // have changed; the cache takes it over as it does on a target change.
    CheckDXCall(m_Device->GetViewport(&m_CacheViewport), __FILE__, "cD3D9BaseRenderer::ReloadResources", __LINE__);
    DoSetProjTransform(m_Projection);
    DoSetViewTransform(m_View);
    DoSetWorldTransform(m_World);
    for (size_t index = 0; index < m_Registry.size();) {
        std::shared_ptr<IRendererRes> resource = m_Registry[index].lock();
        if (!resource) {
            m_Registry.erase(m_Registry.begin() + std::ptrdiff_t(index));
            continue;
        }
        const int type = resource->GetType();
        if (type == kResRenderWindow || type == kResRenderTexture)
            if (auto* target = dynamic_cast<cD3D9RenderTarget*>(resource.get())) target->Recreate();
        ++index;
    }
    if (!m_ResourceQuery) {
        std::fill(std::begin(m_Frame.deviceReport), std::end(m_Frame.deviceReport), 0);
        if (gfx9::Failed(m_Device->CreateQuery(gfx9::QueryType::ResourceManager, &m_ResourceQuery)))
            m_ResourceQuery = nullptr;
    }
    m_NeedsReload = false;
}

int cD3D9BaseRenderer::ValidateAdapter() {
    if (m_AdapterStatus == kAdapterChanged) return kAdapterChanged;
    gfx9::Object* object = m_Module ? m_Module->CreateObject(gfx9::kRuntimeVersion) : nullptr;
    if (!object) return kAdapterMissing;
    const uint32_t count = object->GetAdapterCount();
    int status = kAdapterUnchanged;
    std::string currentName;
    gfx9::Monitor currentMonitor = 0;
    if (m_AdapterOrdinal < count) {
        gfx9::AdapterIdentifier identifier;
        object->GetAdapterIdentifier(m_AdapterOrdinal, 0, &identifier);
        currentName = identifier.deviceName;
        currentMonitor = m_D3d ? m_D3d->GetAdapterMonitor(m_AdapterOrdinal) : 0;
        status =
            currentName == m_DisplayDeviceName && currentMonitor == m_Monitor ? kAdapterUnchanged : kAdapterChanged;
    } else {
        status = count > 0 ? kAdapterChanged : kAdapterMissing;
    }
    object->Release();
    if (status != kAdapterUnchanged) {
        const char* function = "cD3D9BaseRenderer::ValidateAdapter";
        RendererLog(3, __FILE__, __LINE__, function, "Video adapter isn't valid anymore !");
        RendererLog(3, __FILE__, __LINE__, function, "    Cur Adapters count %d", int(count));
        RendererLog(3, __FILE__, __LINE__, function, "    Old Adapter : %d - %s ( 0x%08X )", int(m_AdapterOrdinal),
                    m_DisplayDeviceName.c_str(), unsigned(m_Monitor));
        if (m_AdapterOrdinal < count)
            RendererLog(3, __FILE__, __LINE__, function, "    Cur Adapter : %d - %s ( 0x%08X )", int(m_AdapterOrdinal),
                        currentName.empty() ? "<NO NAME>" : currentName.c_str(), unsigned(currentMonitor));
        if (count == 0) RendererLog(3, __FILE__, __LINE__, function, "There is no available video adapters");
    }
    m_AdapterStatus = status;
    m_Caps.adapterLost = status == kAdapterChanged ? 1 : 0;
    return status;
}

gfx9::Surface* cD3D9BaseRenderer::GetMemorySurface(gfx9::Format format, uint16_t width, uint16_t height) {
    if (m_MemorySurface) {
        gfx9::SurfaceDesc description;
        if (gfx9::Succeeded(m_MemorySurface->GetDesc(&description)) && description.format == format &&
            description.width == width && description.height == height)
            return m_MemorySurface;
        m_MemorySurface->Release();
        m_MemorySurface = nullptr;
    }
    if (!m_Device) return nullptr;
    RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::GetMemorySurface", "Creating new mem surface");
    if (gfx9::Failed(
            m_Device->CreateOffscreenPlainSurface(width, height, format, gfx9::Pool::SystemMem, &m_MemorySurface)))
        m_MemorySurface = nullptr;
    return m_MemorySurface;
}

void cD3D9BaseRenderer::InitRenderWindow() {
    if (!m_DefaultTarget) {
        m_DefaultTarget = OwnResource<IRenderTarget>(new cD3D9RenderWindow(m_Window, true));
        m_DeviceTarget = m_DefaultTarget;
        m_CurrentTarget = m_DefaultTarget;
    }
    if (auto* window = dynamic_cast<cD3D9RenderWindow*>(m_DefaultTarget.get()))
        window->Create(int32_t(m_PresentParameters.backBufferWidth), int32_t(m_PresentParameters.backBufferHeight));
}

}  // namespace zk
