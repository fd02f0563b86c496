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
    if (!m_device) {
        Unlock();
        return false;
    }
    gfx9::Result level = gfx9::Result::DeviceLost;
    for (int round = 0; round < kCooperativeRounds; ++round) {
        if (m_caps.adapterLost) break;
        level = m_device->TestCooperativeLevel();
        if (level == gfx9::Result::Ok) break;
        if (level == gfx9::Result::DeviceNotReset) {
            ChangePresentPars();
            continue;
        }
        RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::BeginScene", "Device is lost");
        m_deviceReady = false;
        m_caps.sceneOpen = 0;
        FreeD3DData(true);
        ValidateAdapter();
        Unlock();
        return true;
    }
    m_deviceReady = !m_caps.adapterLost && level == gfx9::Result::Ok;
    if (!m_deviceReady) {
        Unlock();
        return false;
    }
    if (m_needsReload) ReloadResources();
    if (m_caps.sceneOpen) {
        Unlock();
        return false;
    }
    if (m_currentTarget != m_deviceTarget) DoSetRenderTarget(m_currentTarget);
    auto* target = dynamic_cast<cD3D9RenderTarget*>(m_deviceTarget.get());
    m_caps.sceneOpen = target && target->BeginScene();
    if (m_caps.sceneOpen) return true;
    Unlock();
    return false;
}

bool cD3D9BaseRenderer::EndScene() {
    if (!m_device || !m_caps.sceneOpen) return false;
    auto* target = dynamic_cast<cD3D9RenderTarget*>(m_deviceTarget.get());
    if (!target || !target->EndScene()) {
        // A failed end must not block every later frame: the scene is closed.
        m_caps.sceneOpen = 0;
        Unlock();
        return false;
    }
    const bool window = target->GetType() == kResRenderWindow;
    if (window && m_resourceQuery) {
        m_resourceQuery->Issue(gfx9::Issue::End);
        gfx9::Result result;
        do {
            result =
                m_resourceQuery->GetData(m_frame.deviceReport, sizeof m_frame.deviceReport, gfx9::GetDataFlag::Flush);
        } while (result == gfx9::Result::False);
        m_frame.valid = 1;
    }
    target->FlipBuffer();
    m_caps.sceneOpen = 0;
    Unlock();
    if (window) CloseFrameStatistics();
    return true;
}

void cD3D9BaseRenderer::Clear(bool colour, bool depth) {
    if (!m_device || !m_deviceReady) return;
    if (m_darkenMode) SetClearColor(color{1, 1, 1, 1});
    const bool clearDepth = depth && m_depthBuffer;
    if (!(m_clearColor == m_cacheClearColor)) DoSetClearColor(m_clearColor);
    if (m_viewport[0] != int32_t(m_cacheViewport.x) || m_viewport[1] != int32_t(m_cacheViewport.y) ||
        m_viewport[2] != int32_t(m_cacheViewport.width) || m_viewport[3] != int32_t(m_cacheViewport.height))
        DoSetViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    if (!colour && !clearDepth) return;
    const uint32_t flags = (colour ? gfx9::ClearFlag::Target : 0) | (clearDepth ? gfx9::ClearFlag::ZBuffer : 0);
    CheckDXCall(m_device->Clear(0, nullptr, flags, m_packedClearColor, 1.0f, 0), __FILE__, "cD3D9BaseRenderer::Clear",
                __LINE__);
}

bool cD3D9BaseRenderer::ChangePresentPars() {
    if (!m_device) return false;
    FreeD3DData(true);
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::ChangePresentPars", "Performing device reset ...");
    const gfx9::Result result = m_device->Reset(&m_presentParameters);
    if (gfx9::Succeeded(result)) {
        m_deviceReady = true;
        ReloadResources();
        m_adapterStatus = kAdapterUnchanged;
        m_caps.adapterLost = 0;
        return true;
    }
    CheckDXCall(result, __FILE__, "cD3D9BaseRenderer::ChangePresentPars", __LINE__);
    m_deviceReady = false;
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::ChangePresentPars", "Device reset failed");
    m_needsReload = true;
    ValidateAdapter();
    return false;
}

bool cD3D9BaseRenderer::FreeD3DData(bool keepManaged) {
    Lock();
    Unlock();
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::FreeD3DData", "FreeD3DData");
    // The device's own bindings hold its objects: they are dropped even while
    // the device is lost, or the reset would find them alive and fail.
    const bool ready = m_deviceReady;
    m_deviceReady = m_device != nullptr;
    DoSetRenderTarget(m_defaultTarget);
    DoSetVertexBuffer(nullptr);
    DoSetIndexBuffer(nullptr);
    if (m_defaultTarget) m_defaultTarget->ReleaseDeviceData();
    if (m_memorySurface) m_memorySurface->Release();
    m_memorySurface = nullptr;
    if (m_resourceQuery) m_resourceQuery->Release();
    m_resourceQuery = nullptr;
    m_currentIndexBuffer.reset();
    m_currentVertexBuffer.reset();
    m_currentVertexDef.reset();
    for (uint32_t stage = 0; stage < m_deviceCaps.maxSimultaneousTextures && stage < kMaxTextureStages; ++stage)
        DoSetTexture(uint8_t(stage), nullptr);
    m_deviceReady = ready;
    // Releasing one resource may drop others, so the walk re-reads the size.
    for (size_t index = 0; index < m_registry.size();) {
        std::shared_ptr<IRendererRes> resource = m_registry[index].lock();
        if (!resource) {
            m_registry.erase(m_registry.begin() + std::ptrdiff_t(index));
            continue;
        }
        if (!keepManaged || !resource->IsManaged()) resource->ReleaseDeviceData();
        ++index;
    }
    return true;
}

void cD3D9BaseRenderer::ReloadResources() {
    if (!m_deviceReady) return;
    Lock();
    Unlock();
    RendererLog(0, __FILE__, __LINE__, "cD3D9BaseRenderer::ReloadResources", "Recreating resources ...");
    InitRenderWindow();
    if (std::shared_ptr<IRendererCallback> callback = m_callback.lock()) callback->OnRendererEvent(1);
    ForceStates();
    // A reset leaves the viewport on the whole back buffer, whose size may
    // have changed; the cache takes it over as it does on a target change.
    CheckDXCall(m_device->GetViewport(&m_cacheViewport), __FILE__, "cD3D9BaseRenderer::ReloadResources", __LINE__);
    DoSetProjTransform(m_projection);
    DoSetViewTransform(m_view);
    DoSetWorldTransform(m_world);
    for (size_t index = 0; index < m_registry.size();) {
        std::shared_ptr<IRendererRes> resource = m_registry[index].lock();
        if (!resource) {
            m_registry.erase(m_registry.begin() + std::ptrdiff_t(index));
            continue;
        }
        const int type = resource->GetType();
        if (type == kResRenderWindow || type == kResRenderTexture)
            if (auto* target = dynamic_cast<cD3D9RenderTarget*>(resource.get())) target->Recreate();
        ++index;
    }
    if (!m_resourceQuery) {
        std::fill(std::begin(m_frame.deviceReport), std::end(m_frame.deviceReport), 0);
        if (gfx9::Failed(m_device->CreateQuery(gfx9::QueryType::ResourceManager, &m_resourceQuery)))
            m_resourceQuery = nullptr;
    }
    m_needsReload = false;
}

int cD3D9BaseRenderer::ValidateAdapter() {
    if (m_adapterStatus == kAdapterChanged) return kAdapterChanged;
    gfx9::Object* object = m_module ? m_module->CreateObject(gfx9::kRuntimeVersion) : nullptr;
    if (!object) return kAdapterMissing;
    const uint32_t count = object->GetAdapterCount();
    int status = kAdapterUnchanged;
    std::string currentName;
    gfx9::Monitor currentMonitor = 0;
    if (m_adapterOrdinal < count) {
        gfx9::AdapterIdentifier identifier;
        object->GetAdapterIdentifier(m_adapterOrdinal, 0, &identifier);
        currentName = identifier.deviceName;
        currentMonitor = m_d3d ? m_d3d->GetAdapterMonitor(m_adapterOrdinal) : 0;
        status =
            currentName == m_displayDeviceName && currentMonitor == m_monitor ? kAdapterUnchanged : kAdapterChanged;
    } else {
        status = count > 0 ? kAdapterChanged : kAdapterMissing;
    }
    object->Release();
    if (status != kAdapterUnchanged) {
        const char* function = "cD3D9BaseRenderer::ValidateAdapter";
        RendererLog(3, __FILE__, __LINE__, function, "Video adapter isn't valid anymore !");
        RendererLog(3, __FILE__, __LINE__, function, "    Cur Adapters count %d", int(count));
        RendererLog(3, __FILE__, __LINE__, function, "    Old Adapter : %d - %s ( 0x%08X )", int(m_adapterOrdinal),
                    m_displayDeviceName.c_str(), unsigned(m_monitor));
        if (m_adapterOrdinal < count)
            RendererLog(3, __FILE__, __LINE__, function, "    Cur Adapter : %d - %s ( 0x%08X )", int(m_adapterOrdinal),
                        currentName.empty() ? "<NO NAME>" : currentName.c_str(), unsigned(currentMonitor));
        if (count == 0) RendererLog(3, __FILE__, __LINE__, function, "There is no available video adapters");
    }
    m_adapterStatus = status;
    m_caps.adapterLost = status == kAdapterChanged ? 1 : 0;
    return status;
}

gfx9::Surface* cD3D9BaseRenderer::GetMemorySurface(gfx9::Format format, uint16_t width, uint16_t height) {
    if (m_memorySurface) {
        gfx9::SurfaceDesc description;
        if (gfx9::Succeeded(m_memorySurface->GetDesc(&description)) && description.format == format &&
            description.width == width && description.height == height)
            return m_memorySurface;
        m_memorySurface->Release();
        m_memorySurface = nullptr;
    }
    if (!m_device) return nullptr;
    RendererLog(3, __FILE__, __LINE__, "cD3D9BaseRenderer::GetMemorySurface", "Creating new mem surface");
    if (gfx9::Failed(
            m_device->CreateOffscreenPlainSurface(width, height, format, gfx9::Pool::SystemMem, &m_memorySurface)))
        m_memorySurface = nullptr;
    return m_memorySurface;
}

void cD3D9BaseRenderer::InitRenderWindow() {
    if (!m_defaultTarget) {
        m_defaultTarget = OwnResource<IRenderTarget>(new cD3D9RenderWindow(m_window, true));
        m_deviceTarget = m_defaultTarget;
        m_currentTarget = m_defaultTarget;
    }
    if (auto* window = dynamic_cast<cD3D9RenderWindow*>(m_defaultTarget.get()))
        window->Create(int32_t(m_presentParameters.backBufferWidth), int32_t(m_presentParameters.backBufferHeight));
}

}  // namespace zk
