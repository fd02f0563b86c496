#pragma once
// CGfxRenderer: the one renderer facade. It owns the low-level renderer and
// the buffer pools, makes scenes, targets and drawables, keeps the frame's
// render passes and draws the frame.

#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zk {

class IHost;
class CGfxFileSystem;
class CGfxImageManager;
class CGfxFontManager;
class IGfxText2D;
class CGfxVertexBufferManager;
class CGfxIndexBufferManager;
class CGfxRenderTarget;
class CGfxScene2D;

class CGfxRenderer : public IGfxRenderer, public IRendererCallback {
public:
    static constexpr int kFrameTimeSlots = 200;
    static constexpr int kTextureStackBudget = 0x3F00000;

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

    // Frame (GfxRendererFrame.cpp).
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

    // State and simple services (GfxRendererState.cpp).
    int GetUsedTextureMemory() override;
    bool FreeUnusedBuffers(bool flush) override;
    // GfxRendererBackground.cpp.
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    bool IsInBackground() const { return m_InBackground; }
    void PaintWindow() override;
    int GetRendererType() override { return m_CurrentType; }
    bool GetVSync() override { return m_Vsync; }
    bool SetVSync(bool on) override;
    bool IsFullScreen() override { return m_FullScreen; }
    void SetMainWindowSize(const vec2i& size) override;
    bool GetFullScreenResolution(int& width, int& height) override;
    std::shared_ptr<IGfxScene2D> GetMainScene() override;
    std::shared_ptr<IGfxRenderTarget> GetMainWindow() override;
    void DrawDebugLine(const vec2& from, const vec2& to, const color& lineColor) override;
    bool ClearDebugDrawing() override;
    bool GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) override;
    bool SetDebugFlags(uint32_t flags, bool on) override;
    bool EnableDebugFlags(uint32_t flags) override;
    bool DisableDebugFlags(uint32_t flags) override;
    void ToggleDebugFlags(uint32_t flags) override;
    bool IsDebugFlagSet(uint32_t flags) override;
    void ClearScreen(bool clearColor, bool clearDepth) override;
    int TakePresentTime() override;
    bool AdvanceOrderWatermark(uint32_t group, uint32_t order) override;
    bool IsShaderReady(int first, int second) override;
    bool ReservedQueryA() override { return false; }
    bool ReservedQueryB() override { return false; }
    bool ReservedQueryC() override { return false; }
    bool BlurRenderTarget(const std::string& imageName, const float sourceRect[4],
                          const std::shared_ptr<IGfxRenderTarget>& scratch,
                          const std::shared_ptr<IGfxRenderTarget>& destination, const float destinationRect[4],
                          int taps, float sigma, float step, float scale) override;
    // The blur's copies: offsets (in steps) and weights that add up to 0.9.
    struct SBlurTap {
        float offset;
        float weight;
    };
    static std::vector<SBlurTap> ComputeBlurTaps(int taps, float sigma, float step, float scale);
    void BeginShaderPass() override;
    void EndShaderPass() override;
    bool SetReadAlpha(bool keepAlpha) override;
    int NextOrderNumber() override;
    void SetOrderNumber(int number) override;
    bool DisableRenderer() override;
    bool EnableRenderer() override;
    bool RequestAutoReset() override;
    bool SetGamma(float gamma) override;
    float GetGamma() override { return m_Gamma; }
    void SetRenderChannelMask(uint32_t index, uint32_t mask) override;
    void EnableRenderChannels(uint32_t index, uint32_t bits) override;
    void DisableRenderChannels(uint32_t index, uint32_t bits) override;
    uint32_t GetRenderChannelMask(uint32_t index) override;
    bool Finalize() override;

    // Services that other parts of the renderer provide; each answers with a
    // logged refusal while that part is missing (GfxRendererServices.cpp).
    bool SwitchRenderer(int type) override;
    std::shared_ptr<IGfxImage> GetImage(const std::string& name) override;
    std::shared_ptr<IGfxFont> GetFont(const std::string& name) override;
    bool SetFullScreen(bool on) override;
    bool SetFullScreenSize(const vec2i& size) override;
    bool ExecuteCommand(const std::string& command) override;
    void DrawDebugTextCentered(const vec2& position, const std::string& text, const color& textColor,
                               float scale) override;
    void DrawDebugText(const std::string& text, const color& textColor, float scale) override;
    bool DrawDebugTextAt(const std::string& text, const color& textColor, uint16_t x, uint16_t y, float scale) override;
    bool FindDisplayMode(int maxWidth, int maxHeight, int adapter, int& width, int& height) override;
    bool RefreshFonts() override;
    std::shared_ptr<IGfxImage> CreateImageFromPixels(const std::string& name, const SPixelData& pixels) override;
    std::shared_ptr<IGfxImage> CreateImageFromRgba(const std::string& name, const void* pixels, int32_t width,
                                                   int32_t height) override;
    void UnbindTexture(const std::string& name) override;
    bool GetTextureSize(const std::string& name, int& width, int& height) override;
    bool CollectImageGarbage() override;
    bool ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag, std::vector<uint8_t>& output) override;
    bool ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                          std::vector<uint32_t>& pixels) override;
    std::shared_ptr<ITexture> GetMissingTexture() override;
    std::shared_ptr<IGfxImage> CaptureImage(const std::string& name) override;
    std::shared_ptr<IGfxFont> CaptureFont(const std::string& name) override;

    // The 32 x 32 ARGB pattern that stands in for missing images.
    static void BuildMissingTexturePixels(uint32_t* pixels);

    // The engine's atlases as handed over at creation; empty without them.
    std::shared_ptr<IGfxAtlasSource> GetAtlasSource() const { return m_Atlas; }
    std::shared_ptr<CGfxImageManager> GetImageManager() const { return m_ImageManager; }

    // The engine's files as handed over at creation; empty without them.
    std::shared_ptr<IGfxFileSource> GetEngineFileSystem() const { return m_Files; }
    // The engine root's font definitions as handed over; null without them.
    IGfxFontSource* GetFontSource() const { return m_FontSource.get(); }
    std::shared_ptr<CGfxFontManager> GetFontManager() const { return m_FontManager; }

    // Targets register for the current frame through here.
    void QueueTarget(const std::shared_ptr<CGfxRenderTarget>& target);
    // Render textures tell the facade when their device texture comes and
    // goes, so that images of the same name can show it.
    void OnRenderTextureLoaded(const std::shared_ptr<CGfxRenderTarget>& target);
    void OnRenderTextureUnloaded(const std::string& name);

    // Read by tests and the statistics.
    const std::vector<SRenderPass>& GetRenderPasses() const { return m_Passes; }
    uint32_t GetOrderWatermark() const { return m_OrderWatermark; }
    const std::array<float, kFrameTimeSlots>& GetFrameTimes() const { return m_FrameTimes; }
    int GetFrameIndex() const { return m_FrameIndex; }
    const std::shared_ptr<IGfxRenderTexture>& GetIntermediateTexture() const { return m_IntermediateTexture; }
    const std::shared_ptr<IGfxViewport>& GetMainViewport() const { return m_MainViewport; }
    const std::shared_ptr<IRenderer>& GetLowLevel() const { return m_LowLevel; }
    struct SDebugLine {
        vec2 from;
        vec2 to;
        color lineColor;
    };
    const std::vector<SDebugLine>& GetDebugLines() const { return m_DebugLines; }

    // The project's text icons: stored, and handed to every font's data.
    bool SetTextIcons(const std::vector<SFontIconInfo>& icons) override;
    std::vector<SFontIconInfo> GetTextIcons() const;

    // Debug overlays (GfxRendererDebug.cpp), read by tests.
    static constexpr int kMaxDebugTexts = 80;
    static constexpr uint16_t kStackedText = 0xFFFF;
    struct SDebugText {
        uint16_t x = 0;
        uint16_t y = 0;
        std::shared_ptr<IGfxText2D> text;
    };
    const std::vector<SDebugText>& GetDebugTexts() const { return m_DebugTexts; }
    int GetDebugTextsUsed() const { return m_DebugTextsUsed; }
    const std::shared_ptr<IGfxImage2D>& GetDebugPanel() const { return m_DebugPanel; }
    const std::shared_ptr<IGfxCustom2D>& GetDebugLineDrawable() const { return m_DebugLineDrawable; }
    const std::shared_ptr<IGfxCustom2D>& GetFrameChart() const { return m_FrameChart; }
    const std::shared_ptr<IGfxCustom2D>& GetDebugQuad() const { return m_DebugQuad; }
    // The statistics lines as drawn (x, y, text), for the report's readers.
    struct SStatisticsLine {
        int x;
        int y;
        std::string text;
    };
    static std::vector<SStatisticsLine> FormatStatistics(int width, int type, const SFrameStatistics& statistics);

    // Display modes, largest first; the first within the bounds of that
    // adapter gives the size.
    static bool PickDisplayMode(std::vector<SAdapterDisplayMode> modes, int maxWidth, int maxHeight, int adapter,
                                int& width, int& height);

private:
    // Frame parts of the overlays (GfxRendererDebug.cpp).
    void UpdateFrameChart();
    void LayoutDebugOverlays();
    void UpdateOverdrawLegend();
    void DrawStatistics();
    void CreateFrameChart();
    std::shared_ptr<IGfxText2D> NextDebugText();
    // Reset parts (GfxRendererReset.cpp).
    void ReleaseDeviceResources();
    void ReloadDeviceResources();

    std::shared_ptr<IGfxFontSource> m_FontSource;
    std::shared_ptr<CGfxFontManager> m_FontManager;
    std::vector<SDebugText> m_DebugTexts;
    std::shared_ptr<IGfxImage2D> m_DebugPanel;
    std::shared_ptr<IGfxCustom2D> m_DebugLineDrawable;

    // Guards the text icon list; font data is made on the loader thread.
    mutable std::mutex m_TextIconMutex;
    std::vector<SFontIconInfo> m_TextIcons;

    // Re-creates the back end of that type after a lost device.
    bool DoResetRenderer(int type);
    void RecordFrameTime();
    // A frame asked for in the background: drops what was queued for it.
    bool SkipFrameInBackground();
    void PrepareOverlayCopy(int pictureWidth, int pictureHeight);
    void LogUnavailable(const char* function);

    std::weak_ptr<CGfxRenderer> m_Self;
    IHost* m_Host = nullptr;
    std::shared_ptr<IGfxFileSource> m_Files;
    std::shared_ptr<IGfxAtlasSource> m_Atlas;
    std::shared_ptr<CGfxImageManager> m_ImageManager;
    int m_CurrentType = -1;
    int m_LastRealType = -1;
    uint32_t m_ChannelMasks[2] = {0xFFFFFFFF, 0xFFFFFFFF};
    std::shared_ptr<IRenderer> m_LowLevel;
    std::shared_ptr<CGfxFileSystem> m_FileSystem;
    std::shared_ptr<CGfxVertexBufferManager> m_VertexBuffers;
    std::shared_ptr<CGfxIndexBufferManager> m_IndexBuffers;
    std::vector<std::weak_ptr<CGfxRenderTarget>> m_QueuedTargets;
    std::weak_ptr<IGfxRenderWindow> m_OutputWindow;
    bool m_FullScreen = false;
    bool m_FitToWindow = true;
    bool m_ReadAlpha = false;
    vec2i m_IntermediateSize{1024, 768};
    vec2i m_FullScreenSize{0, 0};
    float m_Gamma = 1.0f;
    std::weak_ptr<IGfxImage2D> m_OverlayObject;
    bool m_SnapshotRequest = false;
    bool m_MainWindowHookRequest = false;
    bool m_Active = true;
    bool m_InBackground = false;
    bool m_AutoResetRequest = false;
    std::shared_ptr<CGfxScene2D> m_MainScene;
    std::shared_ptr<IGfxCustom2D> m_DebugQuad;
    vec2i m_OverlayOffset{0, 0};
    bool m_Vsync = true;
    std::vector<SRenderPass> m_Passes;
    // Scene lists of cleared passes, emptied but with their storage, for the
    // next frame's passes: a steady frame adds passes without allocating.
    std::vector<std::vector<std::shared_ptr<IGfxScene>>> m_SpareSceneLists;
    // An empty scene list, a spare one when there is one.
    std::vector<std::shared_ptr<IGfxScene>> TakeSpareSceneList();
    std::shared_ptr<IGfxRenderWindow> m_MainWindow;
    std::shared_ptr<IGfxViewport> m_MainViewport;
    std::shared_ptr<ITexture> m_MissingTexture;
    std::shared_ptr<IGfxRenderTexture> m_IntermediateTexture;
    std::shared_ptr<CGfxScene2D> m_IntermediateScene;
    std::shared_ptr<IGfxImage2D> m_IntermediateImage;
    std::shared_ptr<IGfxImage2D> m_OverlayImage;
    std::shared_ptr<IGfxImage2D> m_SizeProbe;
    std::shared_ptr<IVertexBuffer> m_BlurQuad;
    int m_OrderCounter = 0;
    std::shared_ptr<IGfxCustom2D> m_FrameChart;
    std::array<float, kFrameTimeSlots> m_FrameTimes{};
    int m_FrameIndex = 0;
    std::vector<SDebugLine> m_DebugLines;
    int m_DebugTextsUsed = 0;
    bool m_LowLevelReady = false;
    int m_PresentTime = 0;
    uint32_t m_OrderWatermark = 0;
};

}  // namespace zk
