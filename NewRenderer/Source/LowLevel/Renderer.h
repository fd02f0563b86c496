#pragma once
// The low-level renderer: one object per process draws the frame for the
// renderer facade and owns every device resource. Back ends implement it
// through cRendererCommon, which keeps the wanted state, the books of the
// resources and the statistics. Setters never fail: they store, mark a change
// when the value differs and return the value they replace.

#include "NewRenderer/Source/Interfaces/GfxRendererTypes.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevel/RendererTypes.h"
#include "NewRenderer/Source/LowLevel/ShaderVars.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxStream;

// Implemented by the renderer facade; the renderer keeps a weak reference.
class IRendererCallback {
public:
    virtual ~IRendererCallback() = default;
    // 1: the device resources were made again after a device reset.
    virtual void OnRendererEvent(int event) = 0;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // This engine has no GL back end: only logs that the level has no effect.
    static void SetGlErrorHandlingLevel(int level);

    // Back end: creates the device and fills the capabilities. Refused
    // (false) while this or another renderer is initialised.
    virtual bool Init(const OsData& window, int32_t width, int32_t height) = 0;
    virtual bool Finalize() = 0;
    virtual void SetCallback(const std::weak_ptr<IRendererCallback>& callback) = 0;
    virtual void SetReadAlpha(bool keepAlpha) = 0;
    virtual bool IsAdapterLost() = 0;
    virtual bool GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) = 0;
    virtual bool SetHalfPixelOffset(bool on) = 0;
    virtual bool SetFullScreen(bool on, int32_t width, int32_t height) = 0;
    virtual bool SetFullScreen(bool on) = 0;
    virtual bool SetVSync(bool on) = 0;

    virtual bool EnableAlphaBlend(bool on) = 0;
    virtual bool EnableAlphaTest(bool on) = 0;
    virtual bool EnableZBuffer(bool on) = 0;
    virtual bool EnableZWrite(bool on) = 0;
    virtual bool EnableLighting(bool on) = 0;
    virtual bool EnableDarkenMode(bool on) = 0;
    virtual int SetDrawMode(int mode) = 0;
    virtual int SetCullMode(int mode) = 0;
    virtual int SetAlphaCmpFunc(int comparison) = 0;
    virtual float SetAlphaRefVal(float value) = 0;
    // Per-stage setters return a fixed value and store nothing for a stage
    // beyond the stage count (or an argument index above 1).
    virtual int SetTextureWrapU(uint8_t stage, int wrap) = 0;
    virtual int SetTextureWrapV(uint8_t stage, int wrap) = 0;
    virtual int SetMinFilter(uint8_t stage, int filter) = 0;
    virtual int SetMagFilter(uint8_t stage, int filter) = 0;
    virtual int SetColorArg(uint8_t stage, int index, int argument) = 0;
    virtual int SetAlphaArg(uint8_t stage, int index, int argument) = 0;
    virtual color SetStageConstColor(uint8_t stage, const color& value) = 0;
    virtual bool EnableStage(uint8_t stage, bool on) = 0;
    virtual int SetColorOp(uint8_t stage, int operation) = 0;
    virtual int SetAlphaOp(uint8_t stage, int operation) = 0;
    virtual uint8_t SetTexCoordsIndex(uint8_t stage, uint8_t index) = 0;
    virtual matrix4 SetViewTransform(const matrix4& matrix) = 0;
    virtual matrix4 SetProjTransform(const matrix4& matrix) = 0;
    virtual matrix4 SetWorldTransform(const matrix4& matrix) = 0;
    virtual color SetBlendColor(const color& value) = 0;
    virtual color SetClearColor(const color& value) = 0;
    virtual void SetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture) = 0;
    // An empty target, or any target while a scene is open, selects the
    // default target.
    virtual std::shared_ptr<IRenderTarget> SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) = 0;
    virtual void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    virtual int SetSrcBlend(int factor) = 0;
    virtual int SetDstBlend(int factor) = 0;
    virtual int SetBlendOp(int operation) = 0;
    virtual int SetRenderChannel(int channel) = 0;
    virtual int32_t SetTextureStackBudget(int32_t bytes) = 0;
    virtual color SetAmbientColor(const color& value) = 0;
    virtual float SetDarkenFactor(float factor) = 0;
    // Clamped to [0.1, 10]; the reciprocal is kept.
    virtual float SetAuxScale(float scale) = 0;
    virtual std::string SetShaderText(const std::string& text) = 0;
    virtual std::shared_ptr<IShaderVarsSet> SetShaderVars(const std::shared_ptr<IShaderVarsSet>& vars) = 0;
    virtual std::shared_ptr<IShaderVarsSet> CreateShaderVarsSet() = 0;

    virtual color GetBlendColor() = 0;
    virtual color GetAmbientColor() = 0;
    virtual matrix4 GetViewTransform() = 0;
    virtual matrix4 GetProjTransform() = 0;
    virtual matrix4 GetWorldTransform() = 0;
    // kBackEndDevice (0) or kBackEndNull (-1).
    virtual int GetBackEndType() = 0;
    virtual int GetDrawMode() = 0;
    virtual int GetCullMode() = 0;
    virtual int32_t GetMaxTextureSize() = 0;
    virtual float GetAlphaRefVal() = 0;
    virtual void GetViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) = 0;
    virtual int GetSrcBlend() = 0;
    virtual int GetDstBlend() = 0;
    virtual int GetBlendOp() = 0;
    virtual std::shared_ptr<IRenderTarget> GetRenderWindow() = 0;
    virtual std::shared_ptr<IRenderTarget> GetRenderTarget() = 0;
    virtual float GetDarkenFactor() = 0;
    virtual int GetRenderChannel() = 0;
    virtual float GetAuxScale() = 0;
    virtual bool IsVSyncEnabled() = 0;
    virtual bool IsFullScreen() = 0;
    virtual bool SupportsVertexColor() = 0;
    virtual bool LimitsVertexBufferSize() = 0;
    virtual bool GetCapabilityFlag() = 0;
    virtual bool RequiresArgbOrder() = 0;
    virtual std::string GetShaderText() = 0;
    virtual std::shared_ptr<IShaderVarsSet> GetShaderVars() = 0;
    virtual bool IsRenderTargetFlipped() = 0;
    virtual bool IsAlphaBlendEnabled() = 0;
    virtual bool IsAlphaTestEnabled() = 0;
    virtual bool IsZBufferEnabled() = 0;
    virtual bool IsZWriteEnabled() = 0;
    virtual bool IsDarkenModeEnabled() = 0;
    virtual bool IsStageEnabled(uint8_t stage) = 0;
    virtual bool GetReadAlpha() = 0;
    virtual int GetAlphaCmpFunc() = 0;
    virtual int GetTextureWrapU(uint8_t stage) = 0;
    virtual int GetTextureWrapV(uint8_t stage) = 0;
    virtual int GetColorOp(uint8_t stage) = 0;
    virtual int GetAlphaOp(uint8_t stage) = 0;
    virtual uint8_t GetTexCoordsIndex(uint8_t stage) = 0;
    virtual color GetStageConstColor(uint8_t stage) = 0;
    virtual int GetColorArg(uint8_t stage, int index) = 0;
    virtual int GetAlphaArg(uint8_t stage, int index) = 0;
    virtual color GetClearColor() = 0;
    // The statistics of the last finished frame.
    virtual const SFrameStatistics& GetFrameStatistics() = 0;
    virtual int32_t GetTextureStackBudget() = 0;
    virtual bool SupportsNPOT() = 0;
    virtual void ClearTextureStack() = 0;

    // Back end: clears the current target with the clear colour, and the
    // depth buffer when asked and present.
    virtual void Clear(bool colour, bool depth) = 0;
    // Back end: takes the renderer lock and opens the scene; the lock stays
    // held until EndScene.
    virtual bool BeginScene() = 0;
    virtual bool EndScene() = 0;
    virtual bool SetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer) = 0;
    virtual bool SetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer) = 0;
    virtual void RenderIndexed(int type, int32_t minVertex, int32_t vertexCount, int32_t startIndex,
                               int32_t primitiveCount) = 0;
    virtual void RenderIndexed(int type, int32_t minVertex, int32_t vertexCount) = 0;
    virtual void Render(int type, int32_t startVertex, int32_t primitiveCount) = 0;
    virtual void Render(int type) = 0;
    // One definition per vertex type, cached.
    virtual std::shared_ptr<IVertexDef> GetVertexDef(int vertexType) = 0;
    virtual std::shared_ptr<IVertexBuffer> CreateVertexBuffer(int vertexType, int32_t count) = 0;
    virtual std::shared_ptr<IVertexBuffer> CreateVertexBuffer(const std::shared_ptr<IVertexDef>& definition,
                                                              int32_t count) = 0;
    virtual std::shared_ptr<IIndexBuffer> CreateIndexBuffer(int32_t count, bool is32) = 0;
    virtual std::shared_ptr<IRenderTarget> CreateRenderWindow(const OsData& window) = 0;
    // Empty when a texture of that name exists.
    virtual std::shared_ptr<IRenderTarget> CreateRenderTexture(int32_t width, int32_t height,
                                                               const std::string& name) = 0;
    // The texture of that name when known, else the one revived from the
    // texture stack, else a new one read from the stream; empty when no
    // reader accepts it.
    virtual std::shared_ptr<ITexture> LoadTextureFromStream(const std::shared_ptr<CGfxStream>& stream,
                                                            const std::string& name) = 0;
    virtual std::shared_ptr<ITexture> LoadTexture(const std::string& name) = 0;
    // Exact (case-sensitive) name; empty when absent or expired.
    virtual std::shared_ptr<ITexture> FindTexture(const std::string& name) = 0;
    // Named "##DYN##RES####"; empty when the back end refuses the description.
    virtual std::shared_ptr<ITexture> CreateTexture(const STextureDesc& description) = 0;
    virtual std::shared_ptr<void> CreateShader() = 0;
    virtual bool CaptureFrame(int32_t width, int32_t height) = 0;
    virtual bool PaintCapturedFrame() = 0;
    virtual void LogTextures() = 0;
    virtual bool IsShaderReady(int first, int second) = 0;
    virtual void BeginShaderPass() = 0;
    virtual void EndShaderPass() = 0;
    // The renderer's critical section (the null back end has none).
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

// The back end of that name (kBackEndNullName, kBackEndDeviceName), not yet
// initialised; empty for a name without a back end, as for the device back
// end while its module is not linked.
std::shared_ptr<IRenderer> CreateLowLevelRenderer(const std::string& backEnd);

// How a back end built as a module of its own (the device back end) joins the
// factory: it fills its row at start-up. False for a name the factory has no
// row for; a null maker empties the row again. The null back end's row is
// fixed.
using BackEndMaker = std::shared_ptr<IRenderer> (*)();
bool SetBackEndMaker(const std::string& backEnd, BackEndMaker maker);

// The renderer's log: "Renderer: " + the message, through the kernel logger
// at 0 trace, 1 message, 2 warning, 3 and 4 error; above 4 nothing.
void RendererLog(int level, const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Camera helpers (row vectors, left-handed).
void MakeLookAt(matrix4& out, const vec3& eye, const vec3& target, const vec3& up);
// False, matrix untouched, when width or height is not positive.
bool MakeScreenProjection(matrix4& out, float width, float height, float nearPlane, float farPlane);
// False, matrix untouched, when |sin(fov / 2)| < 0.001 or far equals near.
bool MakePerspective(matrix4& out, float fieldOfView, float aspect, float nearPlane, float farPlane);

}  // namespace zk
