#pragma once
// CGfxRenderer: the one renderer facade. It makes scenes, targets and
// drawables and answers the engine through IGfxRenderer; each concern's state
// and work lives in a helper of its own (Facade/), which the facade owns and
// hands the calls to:
// - the back end: the low-level renderer, its reset and switching;
// - full screen and display modes; device settings (v-sync, gamma, ...);
// - resources: file system, image and font managers, buffer pools;
// - the frame: render passes, drawing, the intermediate texture, timing;
// - debug overlays and charts, blur, text icons, background, console commands.

#include "NewRenderer/Source/Interfaces/Facade/GfxBackEnd.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxBackgroundState.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxBlur.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxConsoleCommands.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxDebugOverlay.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxDeviceSettings.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxFrameDrawer.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxFrameTimer.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxFullScreen.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxIntermediateTarget.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxRenderPasses.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxResourceServices.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxTextIcons.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IHost;
class CGfxRenderTarget;
class CGfxScene2D;

class CGfxRenderer : public IGfxRenderer, public IRendererCallback {
public:
    static constexpr int kFrameTimeSlots = CGfxFrameTimer::kSlots;
    static constexpr int kTextureStackBudget = CGfxBackEnd::kTextureStackBudget;

    // The engine root's creation function: a new, initialised facade, or
    // empty when initialisation failed.
    static std::shared_ptr<IGfxRenderer> Create(const SRendererSetup& setup);
    // The live facade, null before Initialize and after Finalize.
    static CGfxRenderer* GetInstance();
    static IRenderer* GetLowLevelRenderer();
    // The number the type runs as (its row of the renderer type table): 1,
    // 5, 6, 7 and -1 pass; every other number becomes 0.
    static int NormalizeType(int type);

    CGfxRenderer();
    ~CGfxRenderer() override;
    CGfxRenderer(const CGfxRenderer&) = delete;
    CGfxRenderer& operator=(const CGfxRenderer&) = delete;

    // Refused (false) while any facade is initialised.
    bool Initialize(const std::shared_ptr<CGfxRenderer>& self, const SRendererSetup& setup);
    bool InitLowLevelRenderer();

    // IRendererCallback: event 1 reloads what the device lost.
    void OnRendererEvent(int event) override;

    // Factories.
    std::shared_ptr<IGfxViewport> CreateViewport() override;
    std::shared_ptr<IGfxScene2D> CreateScene2D() override;
    std::shared_ptr<IGfxRenderWindow> CreateRenderWindow() override;
    std::shared_ptr<IGfxRenderTexture> CreateRenderTexture(const std::string& name, int32_t width, int32_t height,
                                                           bool preserveContents) override;
    std::shared_ptr<IGfxText2D> CreateText2D() override;
    std::shared_ptr<IGfxImage2D> CreateImage2D() override;
    std::shared_ptr<IGfxWideImage2D> CreateWideImage2D() override;
    std::shared_ptr<IGfxCustom2D> CreateCustom2D() override;
    std::shared_ptr<IGfxShaderCustom2D> CreateShaderCustom2D() override;
    std::shared_ptr<IGfxAnimatedCustom2D> CreateAnimatedCustom2D() override;
    std::shared_ptr<IGfxParticleEmitter2D> CreateParticleEmitter2D() override;
    std::shared_ptr<IGfxChart2D> CreateChart2D() override;

    // The frame (GfxRendererFrame.cpp).
    bool Render() override;
    void RenderTarget(const std::shared_ptr<IGfxRenderTarget>& target) override;
    bool AddRenderPass(const SRenderPass& pass) override;
    int RemoveRenderPasses(uint8_t tag) override;
    void ClearRenderPasses() override;
    bool EnableIntermediateTexture(bool enable, bool fit, const vec2i& size) override;
    bool UpdateWindowSnapshot() override;
    void RequestWindowSnapshot() override;
    void RequestMainWindowCallback() override;
    void SetOverlayObject(const std::shared_ptr<IGfxImage2D>& object) override;
    void SetOverlayOffset(const vec2i& offset) override;
    std::shared_ptr<IGfxRenderWindow> GetOutputWindow() override;
    bool SetOutputWindow(const std::shared_ptr<IGfxRenderWindow>& window) override;
    bool OnMainWindowRendered(int value) override;
    int TakePresentTime() override;
    bool AdvanceOrderWatermark(uint32_t group, uint32_t order) override;
    int NextOrderNumber() override;
    void SetOrderNumber(int number) override;
    uint64_t GetOrderChangeCount() const override;
    // Targets register for the current frame through here.
    void QueueTarget(const std::shared_ptr<CGfxRenderTarget>& target);

    // Background (GfxRendererState.cpp).
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    bool IsInBackground() const { return m_Background.IsInBackground(); }

    // The back end, full screen and device settings (GfxRendererState.cpp).
    int GetRendererType() override { return m_BackEnd.GetCurrentType(); }
    bool SwitchRenderer(int type) override;
    bool DisableRenderer() override;
    bool EnableRenderer() override;
    bool RequestAutoReset() override;
    bool IsFullScreen() override { return m_FullScreen.IsOn(); }
    bool SetFullScreen(bool on) override;
    bool SetFullScreenSize(const vec2i& size) override;
    bool GetFullScreenResolution(int& width, int& height) override;
    bool GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) override;
    bool FindDisplayMode(int maxWidth, int maxHeight, int adapter, int& width, int& height) override;
    bool GetVSync() override { return m_Settings.GetVSync(); }
    bool SetVSync(bool on) override;
    float GetGamma() override { return m_Settings.GetGamma(); }
    bool SetGamma(float gamma) override;
    bool SetReadAlpha(bool keepAlpha) override;
    void SetRenderChannelMask(uint32_t index, uint32_t mask) override;
    void EnableRenderChannels(uint32_t index, uint32_t bits) override;
    void DisableRenderChannels(uint32_t index, uint32_t bits) override;
    uint32_t GetRenderChannelMask(uint32_t index) override;
    void SetMainWindowSize(const vec2i& size) override;
    std::shared_ptr<IGfxScene2D> GetMainScene() override;
    std::shared_ptr<IGfxRenderTarget> GetMainWindow() override;
    void PaintWindow() override;
    void ClearScreen(bool clearColor, bool clearDepth) override;
    int GetUsedTextureMemory() override;
    bool FreeUnusedBuffers(bool flush) override;
    bool IsShaderReady(int first, int second) override;
    void BeginShaderPass() override;
    void EndShaderPass() override;
    bool ReservedQueryA() override { return false; }
    bool ReservedQueryB() override { return false; }
    bool ReservedQueryC() override { return false; }
    bool ExecuteCommand(const std::string& command) override;
    bool Finalize() override;

    // Debug overlays (GfxRendererDebug.cpp).
    void DrawDebugLine(const vec2& from, const vec2& to, const color& lineColor) override;
    bool ClearDebugDrawing() override;
    bool SetDebugFlags(uint32_t flags, bool on) override;
    bool EnableDebugFlags(uint32_t flags) override;
    bool DisableDebugFlags(uint32_t flags) override;
    void ToggleDebugFlags(uint32_t flags) override;
    bool IsDebugFlagSet(uint32_t flags) override;
    void DrawDebugTextCentered(const vec2& position, const std::string& text, const color& textColor,
                               float scale) override;
    void DrawDebugText(const std::string& text, const color& textColor, float scale) override;
    bool DrawDebugTextAt(const std::string& text, const color& textColor, uint16_t x, uint16_t y, float scale) override;

    // Blur (GfxRendererDebug.cpp).
    bool BlurRenderTarget(const std::string& imageName, const float sourceRect[4],
                          const std::shared_ptr<IGfxRenderTarget>& scratch,
                          const std::shared_ptr<IGfxRenderTarget>& destination, const float destinationRect[4],
                          int taps, float sigma, float step, float scale) override;
    using SBlurTap = CGfxBlur::STap;
    static std::vector<SBlurTap> ComputeBlurTaps(int taps, float sigma, float step, float scale) {
        return CGfxBlur::ComputeTaps(taps, sigma, step, scale);
    }

    // Images, fonts and textures (GfxRendererServices.cpp).
    std::shared_ptr<IGfxImage> GetImage(const std::string& name) override;
    std::shared_ptr<IGfxFont> GetFont(const std::string& name) override;
    bool RefreshFonts() override;
    std::shared_ptr<IGfxImage> CreateImageFromPixels(const std::string& name, const SPixelData& pixels) override;
    std::shared_ptr<IGfxImage> CreateImageFromRgba(const std::string& name, const void* pixels, int32_t width,
                                                   int32_t height) override;
    void UnbindTexture(const std::string& name) override;
    bool GetTextureSize(const std::string& name, int& width, int& height) override;
    int32_t GetMaxTextureSize() override;
    bool CollectImageGarbage() override;
    bool ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag, std::vector<uint8_t>& output) override;
    bool ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                          std::vector<uint32_t>& pixels) override;
    std::shared_ptr<ITexture> GetMissingTexture() override;
    std::shared_ptr<IGfxImage> CaptureImage(const std::string& name) override;
    std::shared_ptr<IGfxFont> CaptureFont(const std::string& name) override;
    // The 32 x 32 ARGB pattern that stands in for missing images.
    static void BuildMissingTexturePixels(uint32_t* pixels) { CGfxResourceServices::BuildMissingTexturePixels(pixels); }
    // Render textures tell the facade when their device texture comes and
    // goes, so that images of the same name can show it.
    void OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target);
    void OnRenderTextureUnloaded(const std::string& name);

    // The project's text icons: stored, and handed to every font's data.
    bool SetTextIcons(const std::vector<SFontIconInfo>& icons) override;
    std::vector<SFontIconInfo> GetTextIcons() const { return m_TextIcons.Get(); }

    // What the engine handed over at creation (empty without it) and the
    // managers made from it.
    std::shared_ptr<IGfxAtlasSource> GetAtlasSource() const { return m_Resources.GetAtlasSource(); }
    std::shared_ptr<IGfxFileSource> GetEngineFileSystem() const { return m_Resources.GetFiles(); }
    IGfxFontSource* GetFontSource() const { return m_Resources.GetFontSource().get(); }
    std::shared_ptr<CGfxImageManager> GetImageManager() const { return m_Resources.GetImageManager(); }
    std::shared_ptr<CGfxFontManager> GetFontManager() const { return m_Resources.GetFontManager(); }

    // Read by tests and the statistics.
    const std::vector<SRenderPass>& GetRenderPasses() const { return m_Passes.GetPasses(); }
    uint32_t GetOrderWatermark() const { return m_Passes.GetOrderWatermark(); }
    const std::array<float, kFrameTimeSlots>& GetFrameTimes() const { return m_FrameTimer.GetFrameTimes(); }
    int GetFrameIndex() const { return m_FrameTimer.GetFrameIndex(); }
    const std::shared_ptr<IGfxRenderTexture>& GetIntermediateTexture() const { return m_Intermediate.GetTexture(); }
    const std::shared_ptr<IGfxViewport>& GetMainViewport() const { return m_MainViewport; }
    const std::shared_ptr<IRenderer>& GetLowLevel() const { return m_BackEnd.GetLowLevel(); }

    // The debug overlays as drawn, read by tests.
    static constexpr int kMaxDebugTexts = CGfxDebugOverlay::kMaxTexts;
    static constexpr uint16_t kStackedText = CGfxDebugOverlay::kStackedText;
    using SDebugText = CGfxDebugOverlay::SText;
    using SDebugLine = CGfxDebugOverlay::SLine;
    using SStatisticsLine = CGfxDebugOverlay::SStatisticsLine;
    const std::vector<SDebugText>& GetDebugTexts() const { return m_DebugOverlay.GetTexts(); }
    int GetDebugTextsUsed() const { return m_DebugOverlay.GetTextsUsed(); }
    const std::vector<SDebugLine>& GetDebugLines() const { return m_DebugOverlay.GetLines(); }
    const std::shared_ptr<IGfxImage2D>& GetDebugPanel() const { return m_DebugOverlay.GetPanel(); }
    const std::shared_ptr<IGfxCustom2D>& GetDebugLineDrawable() const { return m_DebugOverlay.GetLineDrawable(); }
    const std::shared_ptr<IGfxCustom2D>& GetFrameChart() const { return m_DebugOverlay.GetFrameChart(); }
    const std::shared_ptr<IGfxCustom2D>& GetDebugQuad() const { return m_DebugOverlay.GetOverdrawLegend(); }
    // The statistics lines as drawn (x, y, text), for the report's readers.
    static std::vector<SStatisticsLine> FormatStatistics(int width, int type, const SFrameStatistics& statistics) {
        return CGfxDebugOverlay::FormatStatistics(width, type, statistics);
    }

    // Display modes, largest first; the first within the bounds of that
    // adapter gives the size.
    static bool PickDisplayMode(std::vector<SAdapterDisplayMode> modes, int maxWidth, int maxHeight, int adapter,
                                int& width, int& height) {
        return CGfxFullScreen::PickDisplayMode(std::move(modes), maxWidth, maxHeight, adapter, width, height);
    }

    // The helpers, for each other.
    IHost* GetHost() const { return m_Host; }
    const std::shared_ptr<CGfxScene2D>& GetMainScene2D() const { return m_MainScene; }
    const std::shared_ptr<IGfxRenderWindow>& GetMainRenderWindow() const { return m_MainWindow; }
    CGfxBackEnd& GetBackEnd() { return m_BackEnd; }
    CGfxFullScreen& GetFullScreen() { return m_FullScreen; }
    CGfxDeviceSettings& GetSettings() { return m_Settings; }
    CGfxResourceServices& GetResources() { return m_Resources; }
    CGfxRenderPasses& GetPasses() { return m_Passes; }
    CGfxIntermediateTarget& GetIntermediate() { return m_Intermediate; }
    CGfxFrameTimer& GetFrameTimer() { return m_FrameTimer; }
    CGfxDebugOverlay& GetDebugOverlay() { return m_DebugOverlay; }
    CGfxBlur& GetBlur() { return m_Blur; }
    // Released before a back end goes and made again for the next one.
    void ReleaseDeviceResources();
    void ReloadDeviceResources();

private:
    // The main window, its viewport and scene.
    void CreateMainTargets();

    std::weak_ptr<CGfxRenderer> m_Self;
    IHost* m_Host = nullptr;

    CGfxBackEnd m_BackEnd;
    CGfxFullScreen m_FullScreen;
    CGfxDeviceSettings m_Settings;
    CGfxResourceServices m_Resources;
    CGfxRenderPasses m_Passes;
    CGfxIntermediateTarget m_Intermediate;
    CGfxFrameDrawer m_FrameDrawer;
    CGfxFrameTimer m_FrameTimer;
    CGfxDebugOverlay m_DebugOverlay;
    CGfxBlur m_Blur;
    CGfxTextIcons m_TextIcons;
    CGfxBackgroundState m_Background;
    CGfxConsoleCommands m_Commands;

    // Declared last: they go before the managers and the device.
    std::shared_ptr<IGfxRenderWindow> m_MainWindow;
    std::shared_ptr<IGfxViewport> m_MainViewport;
    std::shared_ptr<CGfxScene2D> m_MainScene;
};

}  // namespace zk
