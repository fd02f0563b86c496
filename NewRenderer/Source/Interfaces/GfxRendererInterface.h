#pragma once
// The renderer facade as the rest of the engine sees it: factories of scenes,
// viewports, targets and drawables, the frame's render passes, and the
// renderer's services. Reached through the engine root or
// CGfxRenderer::GetInstance.

#include "NewRenderer/Source/Interfaces/GfxRendererTypes.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxViewport;
class IGfxScene;
class IGfxScene2D;
class IGfxRenderTarget;
class IGfxRenderWindow;
class IGfxRenderTexture;
class IGfxText2D;
class IGfxImage2D;
class IGfxWideImage2D;
class IGfxCustom2D;
class IGfxShaderCustom2D;
class IGfxAnimatedCustom2D;
class IGfxParticleEmitter2D;
class IGfxChart2D;
class IGfxImage;
class IGfxFont;
class IStream;
class ITexture;
struct SAdapterDisplayMode;

// One pass of a frame: these scenes drawn into the target through the
// viewport, keeping drawables whose key lies in [minKey, maxKey] and whose
// channels meet the mask. Lives for one frame.
struct SRenderPass {
    std::shared_ptr<IGfxRenderTarget> target;
    std::shared_ptr<IGfxViewport> viewport;
    std::vector<std::shared_ptr<IGfxScene>> scenes;
    uint32_t minKey = 0;
    uint32_t maxKey = 0xFFFFFFFF;
    uint16_t channelMask = 0xFFFF;
    uint8_t tag = 0;
};

// A pixel description for CreateImageFromPixels.
struct SPixelData {
    const void* pixels = nullptr;
    int32_t size = 0;  // bytes at pixels
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = 0;
};

// Debug flag 4 darkens what the sorted lists draw and shows the debug quad.
enum : uint32_t { kDebugFlagDarken = 4 };

class IGfxRenderer {
public:
    virtual ~IGfxRenderer() = default;

    virtual std::shared_ptr<IGfxViewport> CreateViewport() = 0;
    virtual std::shared_ptr<IGfxScene2D> CreateScene2D() = 0;
    virtual std::shared_ptr<IGfxRenderWindow> CreateRenderWindow() = 0;
    virtual std::shared_ptr<IGfxRenderTexture> CreateRenderTexture(const std::string& name, int32_t width,
                                                                   int32_t height, bool preserveContents) = 0;
    virtual std::shared_ptr<IGfxText2D> CreateText2D() = 0;
    virtual std::shared_ptr<IGfxImage2D> CreateImage2D() = 0;
    virtual std::shared_ptr<IGfxWideImage2D> CreateWideImage2D() = 0;
    virtual std::shared_ptr<IGfxCustom2D> CreateCustom2D() = 0;
    virtual std::shared_ptr<IGfxShaderCustom2D> CreateShaderCustom2D() = 0;
    virtual std::shared_ptr<IGfxAnimatedCustom2D> CreateAnimatedCustom2D() = 0;
    virtual std::shared_ptr<IGfxParticleEmitter2D> CreateParticleEmitter2D() = 0;
    virtual std::shared_ptr<IGfxChart2D> CreateChart2D() = 0;
    virtual int GetUsedTextureMemory() = 0;
    virtual bool FreeUnusedBuffers(bool flush) = 0;
    // The application goes to the background and comes back: no device work
    // (no frame is drawn) in between.
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;
    virtual void PaintWindow() = 0;
    virtual void RequestWindowSnapshot() = 0;
    virtual void RequestMainWindowCallback() = 0;
    virtual void SetOverlayObject(const std::shared_ptr<IGfxImage2D>& object) = 0;
    virtual void SetOverlayOffset(const vec2i& offset) = 0;
    virtual bool Render() = 0;
    virtual int GetRendererType() = 0;
    virtual bool SwitchRenderer(int type) = 0;
    virtual bool GetVSync() = 0;
    virtual bool SetVSync(bool on) = 0;
    virtual std::shared_ptr<IGfxImage> GetImage(const std::string& name) = 0;
    virtual std::shared_ptr<IGfxFont> GetFont(const std::string& name) = 0;
    virtual bool IsFullScreen() = 0;
    virtual bool SetFullScreen(bool on) = 0;
    virtual std::shared_ptr<IGfxRenderWindow> GetOutputWindow() = 0;
    virtual bool SetOutputWindow(const std::shared_ptr<IGfxRenderWindow>& window) = 0;
    virtual bool SetFullScreenSize(const vec2i& size) = 0;
    virtual bool EnableIntermediateTexture(bool enable, bool fit, const vec2i& size) = 0;
    virtual void SetMainWindowSize(const vec2i& size) = 0;
    virtual bool GetFullScreenResolution(int& width, int& height) = 0;
    virtual bool Finalize() = 0;
    virtual bool ExecuteCommand(const std::string& command) = 0;
    virtual bool AddRenderPass(const SRenderPass& pass) = 0;
    virtual int RemoveRenderPasses(uint8_t tag) = 0;
    virtual void ClearRenderPasses() = 0;
    static uint32_t MakeOrderKey(uint32_t order, uint32_t group) { return ((group & 0xF) << 20) | (order & 0xFFFFF); }
    virtual std::shared_ptr<IGfxScene2D> GetMainScene() = 0;
    virtual std::shared_ptr<IGfxRenderTarget> GetMainWindow() = 0;
    virtual void DrawDebugTextCentered(const vec2& position, const std::string& text, const color& textColor,
                                       float scale) = 0;
    virtual void DrawDebugText(const std::string& text, const color& textColor, float scale) = 0;
    virtual void DrawDebugLine(const vec2& from, const vec2& to, const color& lineColor) = 0;
    virtual bool ClearDebugDrawing() = 0;
    virtual bool GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) = 0;
    virtual bool FindDisplayMode(int maxWidth, int maxHeight, int adapter, int& width, int& height) = 0;
    virtual bool RefreshFonts() = 0;
    virtual std::shared_ptr<IGfxImage> CreateImageFromPixels(const std::string& name, const SPixelData& pixels) = 0;
    virtual std::shared_ptr<IGfxImage> CreateImageFromRgba(const std::string& name, const void* pixels, int32_t width,
                                                           int32_t height) = 0;
    virtual void UnbindTexture(const std::string& name) = 0;
    virtual bool SetDebugFlags(uint32_t flags, bool on) = 0;
    virtual bool EnableDebugFlags(uint32_t flags) = 0;
    virtual bool DisableDebugFlags(uint32_t flags) = 0;
    virtual void ToggleDebugFlags(uint32_t flags) = 0;
    virtual bool IsDebugFlagSet(uint32_t flags) = 0;
    virtual bool GetTextureSize(const std::string& name, int& width, int& height) = 0;
    // The largest texture side the device makes; 0 without a device.
    virtual int32_t GetMaxTextureSize() = 0;
    // The project's text icons, handed to every font; a renderer without
    // fonts keeps none.
    virtual bool SetTextIcons(const std::vector<SFontIconInfo>& icons) {
        (void)icons;
        return false;
    }
    virtual bool CollectImageGarbage() = 0;
    virtual void ClearScreen(bool clearColor, bool clearDepth) = 0;
    virtual int TakePresentTime() = 0;
    virtual bool AdvanceOrderWatermark(uint32_t group, uint32_t order) = 0;
    virtual bool IsShaderReady(int first, int second) = 0;
    // Queries no build answers; always false.
    virtual bool ReservedQueryA() = 0;
    virtual bool ReservedQueryB() = 0;
    virtual bool ReservedQueryC() = 0;
    // A Gaussian blur of the named image (its source rectangle, in texels)
    // into the destination target, through the scratch target: a horizontal
    // pass into the scratch target, a vertical one into the destination.
    // Rectangles are left, top, right, bottom.
    virtual bool BlurRenderTarget(const std::string& imageName, const float sourceRect[4],
                                  const std::shared_ptr<IGfxRenderTarget>& scratch,
                                  const std::shared_ptr<IGfxRenderTarget>& destination, const float destinationRect[4],
                                  int taps, float sigma, float step, float scale) = 0;
    virtual void BeginShaderPass() = 0;
    virtual void EndShaderPass() = 0;
    virtual bool SetReadAlpha(bool keepAlpha) = 0;
    virtual int NextOrderNumber() = 0;
    virtual void SetOrderNumber(int number) = 0;
    // How many times any drawable's order number changed (SetOrder with a
    // number other than the one held). A caller that finds the count where it
    // was right after it numbered drawables knows they all still hold the
    // numbers it gave them.
    virtual uint64_t GetOrderChangeCount() const = 0;
    virtual bool DisableRenderer() = 0;
    virtual bool EnableRenderer() = 0;
    virtual bool RequestAutoReset() = 0;
    static void SetGlErrorHandlingLevel(int level);
    virtual bool SetGamma(float gamma) = 0;
    virtual float GetGamma() = 0;
    virtual bool ConvertTextureToZtex(const std::shared_ptr<IStream>& stream, bool flag,
                                      std::vector<uint8_t>& output) = 0;
    virtual bool ReadTargetPixels(const std::shared_ptr<IGfxRenderTarget>& target, int& width, int& height,
                                  std::vector<uint32_t>& pixels) = 0;
    virtual void SetRenderChannelMask(uint32_t index, uint32_t mask) = 0;
    virtual void EnableRenderChannels(uint32_t index, uint32_t bits) = 0;
    virtual void DisableRenderChannels(uint32_t index, uint32_t bits) = 0;
    virtual uint32_t GetRenderChannelMask(uint32_t index) = 0;
    virtual bool UpdateWindowSnapshot() = 0;
    virtual bool OnMainWindowRendered(int value) = 0;
    virtual std::shared_ptr<ITexture> GetMissingTexture() = 0;
    virtual bool DrawDebugTextAt(const std::string& text, const color& textColor, uint16_t x, uint16_t y,
                                 float scale) = 0;
    virtual std::shared_ptr<IGfxImage> CaptureImage(const std::string& name) = 0;
    virtual std::shared_ptr<IGfxFont> CaptureFont(const std::string& name) = 0;
    virtual void RenderTarget(const std::shared_ptr<IGfxRenderTarget>& target) = 0;
};

}  // namespace zk
