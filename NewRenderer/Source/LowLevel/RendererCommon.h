#pragma once
// Everything of the low-level renderer that does not touch a device: the
// wanted render state with its change marks, the capabilities a back end
// fills in, the registry of live resources, the texture name map and the
// texture stack, statistics, generated names and the common teardown. A back
// end compares the wanted state with what it last applied just before each
// draw, applies the differences and clears the marks.

#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/ResourceCommon.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

// The wanted state of one texture stage.
struct STextureStageState {
    int minFilter = kFilterLinear;
    int magFilter = kFilterLinear;
    uint8_t texCoordsIndex = 0;
    int colorOp = kStageOpModulate;
    int alphaOp = kStageOpModulate;
    std::shared_ptr<ITexture> texture;
    int wrapU = kWrapClamp;
    int wrapV = kWrapClamp;
    int colorArgs[2] = {kStageArgTexture, kStageArgCurrent};
    int alphaArgs[2] = {kStageArgTexture, kStageArgCurrent};
    color constColor;  // white
    uint8_t enabled = 0;
};

// Capabilities and a few counters a back end fills in at Init.
struct SRendererCaps {
    int32_t stages = 1;
    int32_t maxTextureSize = 1024;
    int32_t maxRenderTargets = 1;
    int32_t generatedNameCounter = 0;
    int32_t frameCounter = 0;
    uint8_t npotSupported = 0;
    uint8_t reservedFlagA = 0;
    uint8_t reservedFlagB = 1;
    uint8_t sceneOpen = 0;
    uint8_t fullScreen = 0;
    uint8_t hardwareTnL = 1;
    uint8_t lowResCursor = 0;
    uint8_t colorCursor = 0;
    uint8_t vsyncSupported = 1;
    uint8_t vertexColorSupported = 1;
    uint8_t darkenSupported = 1;
    uint8_t capabilityFlag = 0;
    uint8_t adapterLost = 0;
    uint8_t readAlpha = 0;
};

// Live object counters, kept by the resources' constructors and destructors.
struct SLiveObjectCounts {
    int32_t textures = 0;
    int32_t vertexBuffers = 0;
    int32_t indexBuffers = 0;
    int32_t renderTargets = 0;
};

class cRendererCommon : public IRenderer {
public:
    cRendererCommon();
    ~cRendererCommon() override;
    cRendererCommon(const cRendererCommon&) = delete;
    cRendererCommon& operator=(const cRendererCommon&) = delete;

    // The one initialised renderer of the process (set by a back end's Init,
    // cleared by Finalize), or null.
    static cRendererCommon* GetCurrent();

    // --- IRenderer: common operations ---
    bool Finalize() override;
    void SetCallback(const std::weak_ptr<IRendererCallback>& callback) override;
    void SetReadAlpha(bool keepAlpha) override;
    bool IsAdapterLost() override { return m_Caps.adapterLost != 0; }

    bool EnableAlphaBlend(bool on) override;
    bool EnableAlphaTest(bool on) override;
    bool EnableZBuffer(bool on) override;
    bool EnableZWrite(bool on) override;
    bool EnableLighting(bool on) override;
    bool EnableDarkenMode(bool on) override;
    int SetDrawMode(int mode) override;
    int SetCullMode(int mode) override;
    int SetAlphaCmpFunc(int comparison) override;
    float SetAlphaRefVal(float value) override;
    int SetTextureWrapU(uint8_t stage, int wrap) override;
    int SetTextureWrapV(uint8_t stage, int wrap) override;
    int SetMinFilter(uint8_t stage, int filter) override;
    int SetMagFilter(uint8_t stage, int filter) override;
    int SetColorArg(uint8_t stage, int index, int argument) override;
    int SetAlphaArg(uint8_t stage, int index, int argument) override;
    color SetStageConstColor(uint8_t stage, const color& value) override;
    bool EnableStage(uint8_t stage, bool on) override;
    int SetColorOp(uint8_t stage, int operation) override;
    int SetAlphaOp(uint8_t stage, int operation) override;
    uint8_t SetTexCoordsIndex(uint8_t stage, uint8_t index) override;
    matrix4 SetViewTransform(const matrix4& matrix) override;
    matrix4 SetProjTransform(const matrix4& matrix) override;
    matrix4 SetWorldTransform(const matrix4& matrix) override;
    color SetBlendColor(const color& value) override;
    color SetClearColor(const color& value) override;
    void SetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture) override;
    std::shared_ptr<IRenderTarget> SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) override;
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) override;
    int SetSrcBlend(int factor) override;
    int SetDstBlend(int factor) override;
    int SetBlendOp(int operation) override;
    int SetRenderChannel(int channel) override;
    int32_t SetTextureStackBudget(int32_t bytes) override;
    color SetAmbientColor(const color& value) override;
    float SetDarkenFactor(float factor) override;
    float SetAuxScale(float scale) override;
    std::string SetShaderText(const std::string& text) override;
    std::shared_ptr<IShaderVarsSet> SetShaderVars(const std::shared_ptr<IShaderVarsSet>& vars) override;
    std::shared_ptr<IShaderVarsSet> CreateShaderVarsSet() override;

    color GetBlendColor() override { return m_BlendColor; }
    color GetAmbientColor() override { return m_AmbientColor; }
    matrix4 GetViewTransform() override { return m_View; }
    matrix4 GetProjTransform() override { return m_Projection; }
    matrix4 GetWorldTransform() override { return m_World; }
    int GetDrawMode() override { return m_DrawMode; }
    int GetCullMode() override { return m_CullMode; }
    int32_t GetMaxTextureSize() override { return m_Caps.maxTextureSize; }
    float GetAlphaRefVal() override { return m_AlphaRef; }
    void GetViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) override;
    int GetSrcBlend() override { return m_SrcBlend; }
    int GetDstBlend() override { return m_DstBlend; }
    int GetBlendOp() override { return m_BlendOp; }
    std::shared_ptr<IRenderTarget> GetRenderWindow() override { return m_DefaultTarget; }
    std::shared_ptr<IRenderTarget> GetRenderTarget() override { return m_CurrentTarget; }
    float GetDarkenFactor() override { return m_DarkenFactor; }
    int GetRenderChannel() override { return m_RenderChannel; }
    float GetAuxScale() override { return m_AuxScale; }
    bool IsVSyncEnabled() override { return m_Vsync != 0; }
    bool IsFullScreen() override { return m_Caps.fullScreen != 0; }
    bool SupportsVertexColor() override { return m_Caps.vertexColorSupported != 0; }
    bool LimitsVertexBufferSize() override { return false; }
    bool GetCapabilityFlag() override { return m_Caps.capabilityFlag != 0; }
    bool RequiresArgbOrder() override { return true; }
    std::string GetShaderText() override { return std::string(); }
    std::shared_ptr<IShaderVarsSet> GetShaderVars() override { return m_ShaderVars.lock(); }
    bool IsRenderTargetFlipped() override { return false; }
    bool IsAlphaBlendEnabled() override { return m_AlphaBlend != 0; }
    bool IsAlphaTestEnabled() override { return m_AlphaTest != 0; }
    bool IsZBufferEnabled() override { return m_DepthTest != 0; }
    bool IsZWriteEnabled() override { return m_DepthWrite != 0; }
    bool IsDarkenModeEnabled() override { return m_DarkenMode != 0; }
    bool IsStageEnabled(uint8_t stage) override;
    bool GetReadAlpha() override { return m_Caps.readAlpha != 0; }
    int GetAlphaCmpFunc() override { return m_AlphaCmp; }
    int GetTextureWrapU(uint8_t stage) override;
    int GetTextureWrapV(uint8_t stage) override;
    int GetColorOp(uint8_t stage) override;
    int GetAlphaOp(uint8_t stage) override;
    uint8_t GetTexCoordsIndex(uint8_t stage) override;
    color GetStageConstColor(uint8_t stage) override;
    int GetColorArg(uint8_t stage, int index) override;
    int GetAlphaArg(uint8_t stage, int index) override;
    color GetClearColor() override { return m_ClearColor; }
    const SFrameStatistics& GetFrameStatistics() override { return m_LastFrame; }
    int32_t GetTextureStackBudget() override { return m_Frame.textureStackBudget; }
    bool SupportsNPOT() override { return m_Caps.npotSupported != 0; }
    void ClearTextureStack() override;

    bool SetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer) override;
    bool SetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer) override;
    std::shared_ptr<ITexture> FindTexture(const std::string& name) override;
    std::shared_ptr<void> CreateShader() override { return nullptr; }
    void LogTextures() override;
    bool IsShaderReady(int, int) override { return false; }
    void BeginShaderPass() override {}
    void EndShaderPass() override {}

    // --- common-only operations ---
    bool SetBoundObject(const std::weak_ptr<void>& object);
    bool SupportsHardwareTnL() { return m_Caps.hardwareTnL != 0; }
    bool SupportsVSync() { return m_Caps.vsyncSupported != 0; }
    bool SupportsLowResCursor() { return m_Caps.lowResCursor != 0; }
    bool SupportsColorCursor() { return m_Caps.colorCursor != 0; }
    bool GetReservedFlagA() { return m_Caps.reservedFlagA != 0; }
    bool GetReservedFlagB() { return m_Caps.reservedFlagB != 0; }
    std::shared_ptr<void> GetReservedObjectA() { return nullptr; }
    std::shared_ptr<void> GetReservedObjectB() { return nullptr; }
    std::pair<std::shared_ptr<void>, std::shared_ptr<void>> CombineReservedObjects(std::shared_ptr<void> first,
                                                                                   std::shared_ptr<void> second);
    // Raw pointer of a stage's bound texture; null above stage 7.
    ITexture* GetStageTexture(uint8_t stage);
    // Drops expired registry and texture-name entries (under Lock).
    void CollectGarbage();

    // --- books kept for the back ends ---
    // Resource accounting: device data created (released false) or released.
    void AccountTexture(cTexture* texture, bool released);
    void AccountVertexBuffer(IVertexBuffer* buffer, bool released);
    void AccountIndexBuffer(IIndexBuffer* buffer, bool released);
    void PushToTextureStack(cTexture* texture);
    std::shared_ptr<ITexture> TakeFromTextureStack(const std::string& name);
    // "##DYN##RES##" and the counter as "%04d".
    std::string NextDynamicTextureName();
    // Frame counter up, the current block becomes the last frame's, the
    // per-frame counters start again.
    void CloseFrameStatistics();
    // Enters a resource in the registry (under Lock).
    void RegisterResource(const std::shared_ptr<IRendererRes>& resource);
    // Enters a texture in the name map under its name (under Lock).
    void RegisterTextureName(const std::shared_ptr<ITexture>& texture);
    // Sets the view transform to the default camera.
    void SetDefaultView();

    // Deleters for the shared pointers that own renderer objects.
    static void ReleaseTexture(ITexture* texture);
    static void ReleaseResource(IRendererRes* resource);
    // Owning pointers with the right deleter.
    static std::shared_ptr<ITexture> OwnTexture(cTexture* texture);
    template <class T>
    static std::shared_ptr<T> OwnResource(T* resource) {
        return std::shared_ptr<T>(resource, [](T* object) { ReleaseResource(object); });
    }

    // --- read by back ends and tests ---
    bool IsStateChanged() const { return m_StateChanged != 0; }
    bool AreTransformsChanged() const { return m_TransformsChanged != 0; }
    void ClearChangeMarks() { m_StateChanged = m_TransformsChanged = 0; }
    const SFrameStatistics& GetCurrentFrameStatistics() const { return m_Frame; }
    const SRendererCaps& GetCaps() const { return m_Caps; }
    const SLiveObjectCounts& GetLiveObjectCounts() const { return m_LiveObjects; }
    SLiveObjectCounts& LiveObjectCounts() { return m_LiveObjects; }
    const STextureStageState& GetStageState(uint8_t stage) const { return m_Stages[stage & 7]; }
    std::shared_ptr<IVertexBuffer> GetBoundVertexBuffer() const { return m_VertexBuffer.lock(); }
    std::shared_ptr<IIndexBuffer> GetBoundIndexBuffer() const { return m_IndexBuffer.lock(); }
    std::shared_ptr<IRendererCallback> GetCallback() const { return m_Callback.lock(); }
    size_t GetRegistrySize() const { return m_Registry.size(); }
    size_t GetTextureNameCount() const { return m_TextureNames.size(); }
    bool IsSceneOpen() const { return m_Caps.sceneOpen != 0; }
    int32_t GetFrameCounter() const { return m_Caps.frameCounter; }
    // Names on the texture stack from the oldest to the newest.
    std::vector<std::string> GetTextureStackNames() const;

protected:
    // Trims the stack so that live textures plus extra bytes stay within the
    // budget, removing the oldest first.
    void TrimTextureStack(int32_t extraBytes, int32_t budget);
    void BecomeCurrent();
    bool IsStageInRange(uint8_t stage) const { return stage < m_Caps.stages && stage < kMaxTextureStages; }
    void MarkChanged() { m_StateChanged = 1; }

    STextureStageState m_Stages[kMaxTextureStages];
    int m_SrcBlend = kBlendSrcAlpha;
    int m_DstBlend = kBlendInvSrcAlpha;
    int m_DrawMode = kDrawSolid;
    int m_CullMode = kCullNone;
    int m_BlendOp = kBlendOpAdd;
    int m_RenderChannel = 0;
    uint8_t m_StateChanged = 1;
    uint8_t m_TransformsChanged = 1;
    uint8_t m_AlphaBlend = 1;
    uint8_t m_AlphaTest = 0;
    uint8_t m_Vsync = 0;
    uint8_t m_Lighting = 0;
    uint8_t m_DepthTest = 0;
    uint8_t m_DepthWrite = 1;
    uint8_t m_DarkenMode = 0;
    color m_BlendColor{0, 0, 0, 0};
    color m_ClearColor{0, 0, 0, 1};
    color m_AmbientColor{1, 1, 1, 1};
    float m_AlphaRef = 0.0f;
    float m_DarkenFactor = 0.9f;
    float m_AuxScale = 1.0f;
    float m_AuxScaleInverse = 1.0f;
    int m_AlphaCmp = kCmpAlways;
    std::weak_ptr<IVertexBuffer> m_VertexBuffer;
    std::weak_ptr<IIndexBuffer> m_IndexBuffer;
    std::shared_ptr<void> m_BackEndObject;  // kept for the back end
    std::weak_ptr<void> m_BoundObject;
    std::weak_ptr<IShaderVarsSet> m_ShaderVars;
    int32_t m_Viewport[4] = {0, 0, 0, 0};
    matrix4 m_Projection;
    matrix4 m_World;
    matrix4 m_View;
    SFrameStatistics m_Frame;
    SFrameStatistics m_LastFrame;
    SRendererCaps m_Caps;
    std::string m_Name;
    std::shared_ptr<IRenderTarget> m_DefaultTarget;
    std::shared_ptr<IRenderTarget> m_CurrentTarget;
    std::vector<std::weak_ptr<IRendererRes>> m_Registry;
    std::map<int, std::shared_ptr<IVertexDef>> m_VertexDefs;
    std::map<std::string, std::weak_ptr<ITexture>> m_TextureNames;
    std::map<std::string, cTexture*> m_StackNames;
    cTexture* m_StackOldest = nullptr;
    cTexture* m_StackNewest = nullptr;
    SLiveObjectCounts m_LiveObjects;
    std::weak_ptr<IRendererCallback> m_Callback;

private:
    void UnlinkFromStack(cTexture* texture);
};

}  // namespace zk
