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
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"
#include "NewRenderer/Source/ResourceManagers/ImageManager.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Platform/Host.h"

namespace zk {
namespace {

CGfxRenderer* g_instance = nullptr;

// The engine root creates the renderer through this once the module is
// linked.
const bool g_factoryRegistered = (RendererCreateFunctionSlot() = &CGfxRenderer::Create, true);

}  // namespace

// The frame timer's last counter value; process-wide like the frequency.
uint64_t g_lastFrameCounter = 0;

std::shared_ptr<IGfxRenderer> CGfxRenderer::Create(const SRendererSetup& setup) {
    (void)g_factoryRegistered;
    std::shared_ptr<CGfxRenderer> renderer = std::make_shared<CGfxRenderer>();
    if (!renderer->Initialize(renderer, setup)) return nullptr;
    return renderer;
}

CGfxRenderer* CGfxRenderer::GetInstance() { return g_instance; }

IRenderer* CGfxRenderer::GetLowLevelRenderer() { return g_instance ? g_instance->m_LowLevel.get() : nullptr; }

int CGfxRenderer::NormalizeType(int type) { return FindRendererTypeRow(type).runsAs; }

CGfxRenderer::CGfxRenderer() = default;

CGfxRenderer::~CGfxRenderer() {
    if (g_instance == this) g_instance = nullptr;
}

bool CGfxRenderer::Initialize(const std::shared_ptr<CGfxRenderer>& self, const SRendererSetup& setup) {
    if (g_instance) return false;
    m_Self = self;
    m_Host = setup.host;
    m_Files = setup.files;
    m_Atlas = setup.atlas;
    m_FontSource = setup.fonts;
    m_CurrentType = setup.type;
    m_LastRealType = setup.type;
    g_instance = this;

    m_FileSystem = std::make_shared<CGfxFileSystem>(m_Files);
    CGfxFileSystem::SetInstance(m_FileSystem);
    m_ImageManager = std::make_shared<CGfxImageManager>();
    m_FontManager = std::make_shared<CGfxFontManager>();
    // Headerless baked fonts find their TrueType file by the root's keys.
    if (std::shared_ptr<IGfxFontSource> fonts = m_FontSource) {
        CFontInfo::SetFontKeyMaker([fonts](const std::string& source, float genSize) {
            SGfxFontDescription description;
            description.source = source;
            description.size = genSize;
            description.genSize = genSize;
            return fonts->MakeFontKey(description);
        });
    }
    // A renderer made after another one shut down releases captures again.
    CGfxResource::SetShutdown(false);
    m_VertexBuffers = std::make_shared<CGfxVertexBufferManager>();
    CGfxVertexBufferManager::SetInstance(m_VertexBuffers);
    m_IndexBuffers = std::make_shared<CGfxIndexBufferManager>();
    CGfxIndexBufferManager::SetInstance(m_IndexBuffers);

    const std::string backEnd = setup.backEnd.empty() ? FindRendererTypeRow(setup.type).backEnd : setup.backEnd;
    m_LowLevel = CreateLowLevelRenderer(backEnd);
    if (!m_LowLevel) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::Initialize", "RenderSystem failed to create!");
        // A device back end that cannot be had here is met like one that
        // fails to start: the null back end stands in.
        if (backEnd == kBackEndNullName) return false;
    }
    if (!m_LowLevel || !InitLowLevelRenderer()) {
        m_LowLevel = CreateLowLevelRenderer(kBackEndNullName);
        if (!m_LowLevel || !InitLowLevelRenderer()) {
            RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::Initialize", "RenderSystem failed to init!");
            return false;
        }
    }

    std::shared_ptr<IGfxRenderWindow> window = CreateRenderWindow();
    m_MainWindow = window;
    if (m_MainWindow) m_MainWindow->SetFlag(true);
    m_MainViewport = CreateViewport();
    m_MainScene = std::dynamic_pointer_cast<CGfxScene2D>(CreateScene2D());
    if (m_MainScene) m_MainScene->SetFiltered(false);

    g_lastFrameCounter = GetPerformanceCounter();

    CreateFrameChart();
    return true;
}

bool CGfxRenderer::InitLowLevelRenderer() {
    if (!m_LowLevel) return false;
    std::shared_ptr<CGfxRenderer> self = m_Self.lock();
    m_LowLevel->SetCallback(std::weak_ptr<IRendererCallback>(std::static_pointer_cast<IRendererCallback>(self)));
    OsWinData window(m_Host ? m_Host->GetWindowHandle() : nullptr);
    m_LowLevel->SetReadAlpha(m_ReadAlpha);
    const int32_t width = m_Host ? m_Host->GetClientWidth() : 0;
    const int32_t height = m_Host ? m_Host->GetClientHeight() : 0;
    if (!m_LowLevel->Init(window, width, height)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::InitLowLevelRenderer", "RenderSystem failed to init!");
        m_LowLevel.reset();
        return false;
    }
    m_LowLevel->SetTextureStackBudget(kTextureStackBudget);
    m_LowLevel->SetVSync(m_Vsync);
    // The missing texture is published as an image of its own.
    if (std::shared_ptr<ITexture> missing = GetMissingTexture(); missing && m_ImageManager)
        m_ImageManager->CreateFromTexture("__NO_TEX__", CGfxImage::WrapTexture(missing, 32, 32));
    m_LowLevelReady = true;
    return true;
}

void CGfxRenderer::OnRendererEvent(int event) {
    if (event != 1 || !m_LowLevelReady) return;
    // Fonts and images refresh their captured textures with their managers;
    // the drawables rebuild what the device lost.
    if (m_FontManager) m_FontManager->RefreshCaptured();
    if (m_ImageManager) m_ImageManager->RefreshCaptured();
    CGfxObject::ReleaseAllBuffers();
    CGfxObject::RebuildAllBuffers();
}

bool CGfxRenderer::Finalize() {
    CGfxResource::SetShutdown(true);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying Renderer internals...");
    if (m_IntermediateImage) m_IntermediateImage->UnloadResources();
    if (m_IntermediateTexture) m_IntermediateTexture->UnloadResources();
    if (m_OverlayImage) m_OverlayImage->UnloadResources();
    m_QueuedTargets.clear();
    m_OutputWindow.reset();
    m_OverlayObject.reset();
    m_DebugQuad.reset();
    m_IntermediateTexture.reset();
    m_IntermediateImage.reset();
    m_SizeProbe.reset();
    m_BlurQuad.reset();
    m_MissingTexture.reset();
    m_FrameChart.reset();
    m_DebugTexts.clear();
    m_DebugTextsUsed = 0;
    m_DebugPanel.reset();
    m_DebugLineDrawable.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    // The font manager, then the image manager.
    m_FontManager.reset();
    if (m_FontSource) CFontInfo::SetFontKeyMaker(nullptr);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    m_ImageManager.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying Renderer FileSystem...");
    if (CGfxFileSystem::GetInstance() == m_FileSystem) CGfxFileSystem::SetInstance(nullptr);
    m_FileSystem.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying IndexBufferManager...");
    if (CGfxIndexBufferManager::GetInstance() == m_IndexBuffers) CGfxIndexBufferManager::SetInstance(nullptr);
    m_IndexBuffers.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying VertexBufferManager...");
    if (CGfxVertexBufferManager::GetInstance() == m_VertexBuffers) CGfxVertexBufferManager::SetInstance(nullptr);
    m_VertexBuffers.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Shutting down RenderSystem...");
    if (m_LowLevel) m_LowLevel->Finalize();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying RenderSystem...");
    m_LowLevel.reset();
    m_LowLevelReady = false;
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    m_MainScene.reset();
    m_IntermediateScene.reset();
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

void CGfxRenderer::LogUnavailable(const char* function) {
    RendererLog(2, __FILE__, __LINE__, function, "%s is not available in this renderer", function);
}

}  // namespace zk
