// The facade's life: creation with its helpers, the main window, viewport
// and scene, the release and reload of device resources around a change of
// back end, the shut-down, and the factories.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxChart2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxParticleEmitter2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxShaderCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"

namespace zk {
namespace {

CGfxRenderer* g_instance = nullptr;

// The engine root creates the renderer through this once the module is
// linked.
const bool g_factoryRegistered = (RendererCreateFunctionSlot() = &CGfxRenderer::Create, true);

}  // namespace

std::shared_ptr<IGfxRenderer> CGfxRenderer::Create(const SRendererSetup& setup) {
    (void)g_factoryRegistered;
    std::shared_ptr<CGfxRenderer> renderer = std::make_shared<CGfxRenderer>();
    if (!renderer->Initialize(renderer, setup)) return nullptr;
    return renderer;
}

CGfxRenderer* CGfxRenderer::GetInstance() { return g_instance; }

IRenderer* CGfxRenderer::GetLowLevelRenderer() { return g_instance ? g_instance->GetLowLevel().get() : nullptr; }

int CGfxRenderer::NormalizeType(int type) { return FindRendererTypeRow(type).runsAs; }

CGfxRenderer::CGfxRenderer()
    : m_BackEnd(*this),
      m_FullScreen(*this),
      m_Resources(*this),
      m_Intermediate(*this),
      m_FrameDrawer(*this),
      m_DebugOverlay(*this),
      m_Blur(*this),
      m_Commands(*this) {}

CGfxRenderer::~CGfxRenderer() {
    if (g_instance == this) g_instance = nullptr;
}

bool CGfxRenderer::Initialize(const std::shared_ptr<CGfxRenderer>& self, const SRendererSetup& setup) {
    if (g_instance) return false;
    m_Self = self;
    m_Host = setup.host;
    g_instance = this;
    m_Resources.Create(setup);
    if (!m_BackEnd.Create(setup, std::static_pointer_cast<IRendererCallback>(self))) return false;
    CreateMainTargets();
    m_FrameTimer.Start();
    m_DebugOverlay.CreateFrameChart();
    return true;
}

void CGfxRenderer::CreateMainTargets() {
    m_MainWindow = CreateRenderWindow();
    if (m_MainWindow) m_MainWindow->SetFlag(true);
    m_MainViewport = CreateViewport();
    m_MainScene = std::dynamic_pointer_cast<CGfxScene2D>(CreateScene2D());
    if (m_MainScene) m_MainScene->SetFiltered(false);
}

bool CGfxRenderer::InitLowLevelRenderer() { return m_BackEnd.InitLowLevel(); }

void CGfxRenderer::OnRendererEvent(int event) {
    if (event != 1 || !m_BackEnd.IsReady()) return;
    // Fonts and images refresh their captured textures with their managers;
    // the drawables rebuild what the device lost.
    m_Resources.RefreshCaptured();
    CGfxObject::ReleaseAllBuffers();
    CGfxObject::RebuildAllBuffers();
}

void CGfxRenderer::ReleaseDeviceResources() {
    CGfxObject::ReleaseAllBuffers();
    // The overlays are made again on first need.
    m_DebugOverlay.ReleaseForReset();
    m_Resources.ReleaseMissingTexture();
    m_Blur.Release();
    CGfxRenderTarget::ReleaseAll();
    m_Resources.ReleaseForReset();
}

void CGfxRenderer::ReloadDeviceResources() {
    m_Resources.ReloadCaptured();
    CGfxRenderTarget::RecreateAll();
    CGfxObject::RebuildAllBuffers();
    m_DebugOverlay.CreateFrameChart();
}

bool CGfxRenderer::Finalize() {
    CGfxResource::SetShutdown(true);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying Renderer internals...");
    m_Intermediate.Unload();
    m_Passes.DropQueuedTargets();
    m_Intermediate.Release();
    m_DebugOverlay.ReleaseLegend();
    m_Resources.ReleaseSizeProbe();
    m_Blur.Release();
    m_Resources.ReleaseMissingTexture();
    m_DebugOverlay.Release();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    m_Resources.Destroy();
    m_BackEnd.Shutdown();
    m_MainScene.reset();
    m_Intermediate.ReleaseScene();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Renderer finalized cleanly");
    if (g_instance == this) g_instance = nullptr;
    return true;
}

// Factories.

std::shared_ptr<IGfxViewport> CGfxRenderer::CreateViewport() { return std::make_shared<CGfxViewport>(); }

std::shared_ptr<IGfxScene2D> CGfxRenderer::CreateScene2D() { return std::make_shared<CGfxScene2D>(); }

std::shared_ptr<IGfxRenderWindow> CGfxRenderer::CreateRenderWindow() {
    std::shared_ptr<CGfxRenderWindow> window = std::make_shared<CGfxRenderWindow>();
    window->SetSelf(window);
    return window;
}

std::shared_ptr<IGfxRenderTexture> CGfxRenderer::CreateRenderTexture(const std::string& name, int32_t width,
                                                                     int32_t height, bool preserveContents) {
    std::shared_ptr<CGfxRenderTexture> texture = std::make_shared<CGfxRenderTexture>(
        name, static_cast<unsigned>(width), static_cast<unsigned>(height), preserveContents);
    texture->SetSelf(texture);
    return texture;
}

std::shared_ptr<IGfxChart2D> CGfxRenderer::CreateChart2D() { return std::make_shared<CGfxChart2D>(); }

std::shared_ptr<IGfxText2D> CGfxRenderer::CreateText2D() { return std::make_shared<CGfxText2D>(); }

std::shared_ptr<IGfxImage2D> CGfxRenderer::CreateImage2D() { return std::make_shared<CGfxImage2D>(); }

std::shared_ptr<IGfxWideImage2D> CGfxRenderer::CreateWideImage2D() { return std::make_shared<CGfxWideImage2D>(); }

std::shared_ptr<IGfxCustom2D> CGfxRenderer::CreateCustom2D() { return std::make_shared<CGfxCustom2D>(); }

std::shared_ptr<IGfxShaderCustom2D> CGfxRenderer::CreateShaderCustom2D() {
    return std::make_shared<CGfxShaderCustom2D>();
}

std::shared_ptr<IGfxAnimatedCustom2D> CGfxRenderer::CreateAnimatedCustom2D() {
    return std::make_shared<CGfxAnimatedCustom2D>();
}

std::shared_ptr<IGfxParticleEmitter2D> CGfxRenderer::CreateParticleEmitter2D() {
    return std::make_shared<CGfxParticleEmitter2D>();
}

}  // namespace zk
