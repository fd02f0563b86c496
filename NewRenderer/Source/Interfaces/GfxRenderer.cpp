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

IRenderer* CGfxRenderer::GetLowLevelRenderer() { return g_instance ? g_instance->m_lowLevel.get() : nullptr; }

int CGfxRenderer::NormalizeType(int type) { return FindRendererTypeRow(type).runsAs; }

CGfxRenderer::CGfxRenderer() = default;

CGfxRenderer::~CGfxRenderer() {
    if (g_instance == this) g_instance = nullptr;
}

bool CGfxRenderer::Initialize(const std::shared_ptr<CGfxRenderer>& self, const SRendererSetup& setup) {
    if (g_instance) return false;
    m_self = self;
    m_host = setup.host;
    m_files = setup.files;
    m_atlas = setup.atlas;
    m_fontSource = setup.fonts;
    m_currentType = setup.type;
    m_lastRealType = setup.type;
    g_instance = this;

    m_fileSystem = std::make_shared<CGfxFileSystem>(m_files);
    CGfxFileSystem::SetInstance(m_fileSystem);
    m_imageManager = std::make_shared<CGfxImageManager>();
    m_fontManager = std::make_shared<CGfxFontManager>();
    // Headerless baked fonts find their TrueType file by the root's keys.
    if (std::shared_ptr<IGfxFontSource> fonts = m_fontSource) {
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
    m_vertexBuffers = std::make_shared<CGfxVertexBufferManager>();
    CGfxVertexBufferManager::SetInstance(m_vertexBuffers);
    m_indexBuffers = std::make_shared<CGfxIndexBufferManager>();
    CGfxIndexBufferManager::SetInstance(m_indexBuffers);

    const std::string backEnd = setup.backEnd.empty() ? FindRendererTypeRow(setup.type).backEnd : setup.backEnd;
    m_lowLevel = CreateLowLevelRenderer(backEnd);
    if (!m_lowLevel) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::Initialize", "RenderSystem failed to create!");
        // A device back end that cannot be had here is met like one that
        // fails to start: the null back end stands in.
        if (backEnd == kBackEndNullName) return false;
    }
    if (!m_lowLevel || !InitLowLevelRenderer()) {
        m_lowLevel = CreateLowLevelRenderer(kBackEndNullName);
        if (!m_lowLevel || !InitLowLevelRenderer()) {
            RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::Initialize", "RenderSystem failed to init!");
            return false;
        }
    }

    std::shared_ptr<IGfxRenderWindow> window = CreateRenderWindow();
    m_mainWindow = window;
    if (m_mainWindow) m_mainWindow->SetFlag(true);
    m_mainViewport = CreateViewport();
    m_mainScene = std::dynamic_pointer_cast<CGfxScene2D>(CreateScene2D());
    if (m_mainScene) m_mainScene->SetFiltered(false);

    g_lastFrameCounter = GetPerformanceCounter();

    CreateFrameChart();
    return true;
}

bool CGfxRenderer::InitLowLevelRenderer() {
    if (!m_lowLevel) return false;
    std::shared_ptr<CGfxRenderer> self = m_self.lock();
    m_lowLevel->SetCallback(std::weak_ptr<IRendererCallback>(std::static_pointer_cast<IRendererCallback>(self)));
    OsWinData window(m_host ? m_host->GetWindowHandle() : nullptr);
    m_lowLevel->SetReadAlpha(m_readAlpha);
    const int32_t width = m_host ? m_host->GetClientWidth() : 0;
    const int32_t height = m_host ? m_host->GetClientHeight() : 0;
    if (!m_lowLevel->Init(window, width, height)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::InitLowLevelRenderer", "RenderSystem failed to init!");
        m_lowLevel.reset();
        return false;
    }
    m_lowLevel->SetTextureStackBudget(kTextureStackBudget);
    m_lowLevel->SetVSync(m_vsync);
    // The missing texture is published as an image of its own.
    if (std::shared_ptr<ITexture> missing = GetMissingTexture(); missing && m_imageManager)
        m_imageManager->CreateFromTexture("__NO_TEX__", CGfxImage::WrapTexture(missing, 32, 32));
    m_lowLevelReady = true;
    return true;
}

void CGfxRenderer::OnRendererEvent(int event) {
    if (event != 1 || !m_lowLevelReady) return;
    // Fonts and images refresh their captured textures with their managers;
    // the drawables rebuild what the device lost.
    if (m_fontManager) m_fontManager->RefreshCaptured();
    if (m_imageManager) m_imageManager->RefreshCaptured();
    CGfxObject::ReleaseAllBuffers();
    CGfxObject::RebuildAllBuffers();
}

bool CGfxRenderer::Finalize() {
    CGfxResource::SetShutdown(true);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying Renderer internals...");
    if (m_intermediateImage) m_intermediateImage->UnloadResources();
    if (m_intermediateTexture) m_intermediateTexture->UnloadResources();
    if (m_overlayImage) m_overlayImage->UnloadResources();
    m_queuedTargets.clear();
    m_outputWindow.reset();
    m_overlayObject.reset();
    m_debugQuad.reset();
    m_intermediateTexture.reset();
    m_intermediateImage.reset();
    m_sizeProbe.reset();
    m_blurQuad.reset();
    m_missingTexture.reset();
    m_frameChart.reset();
    m_debugTexts.clear();
    m_debugTextsUsed = 0;
    m_debugPanel.reset();
    m_debugLineDrawable.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    // The font manager, then the image manager.
    m_fontManager.reset();
    if (m_fontSource) CFontInfo::SetFontKeyMaker(nullptr);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    m_imageManager.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying Renderer FileSystem...");
    if (CGfxFileSystem::GetInstance() == m_fileSystem) CGfxFileSystem::SetInstance(nullptr);
    m_fileSystem.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying IndexBufferManager...");
    if (CGfxIndexBufferManager::GetInstance() == m_indexBuffers) CGfxIndexBufferManager::SetInstance(nullptr);
    m_indexBuffers.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying VertexBufferManager...");
    if (CGfxVertexBufferManager::GetInstance() == m_vertexBuffers) CGfxVertexBufferManager::SetInstance(nullptr);
    m_vertexBuffers.reset();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Shutting down RenderSystem...");
    if (m_lowLevel) m_lowLevel->Finalize();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying RenderSystem...");
    m_lowLevel.reset();
    m_lowLevelReady = false;
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    m_mainScene.reset();
    m_intermediateScene.reset();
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
