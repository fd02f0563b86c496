#pragma once
// The device back end's base: loading the graphics runtime, creating the
// device with its fall-backs, capabilities, display modes, full screen,
// vertical sync and resize, the frame (begin, clear, end and present), device
// loss and reset with the registry walks that release and re-create device
// objects, read-back surfaces, shut-down, the renderer lock, and the cache of
// the common render states. The texture-stage states live in cD3D9Renderer,
// the only class ever created.

#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "platform/gfx9/Result.h"
#include "platform/gfx9/Types.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat::gfx9 {
class CountingDevice;
class Device;
class Object;
class Query;
class Runtime;
class Surface;
}  // namespace plat::gfx9

namespace zk {

class cD3D9RenderTarget;
class cD3D9RenderWindow;

// One entry of the renderer's sorted display-mode list.
struct SD3D9DisplayMode {
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t refreshRate = 0;
    friend bool operator==(const SD3D9DisplayMode&, const SD3D9DisplayMode&) = default;
};

// Adapter status after a validation.
enum : int { kAdapterUnchanged = 0, kAdapterChanged = 1, kAdapterMissing = 2 };

class cD3D9BaseRenderer : public cRendererCommon {
public:
    // The runtime reference is the back end's "module": given by the factory.
    explicit cD3D9BaseRenderer(plat::gfx9::Runtime* module);
    ~cD3D9BaseRenderer() override;

    // --- device and frame ---
    bool Init(const OsData& window, int32_t width, int32_t height) override;
    // The shut-down: every resource and the device released.
    bool Finalize() override;
    bool GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) override;
    bool SetHalfPixelOffset(bool on) override;
    bool SetFullScreen(bool on, int32_t width, int32_t height) override;
    bool SetFullScreen(bool on) override;
    bool SetVSync(bool on) override;
    int GetBackEndType() override { return kBackEndDevice; }
    bool IsFullScreen() override;
    void Clear(bool colour, bool depth) override;
    bool BeginScene() override;
    bool EndScene() override;
    void Lock() override { m_Lock.lock(); }
    void Unlock() override { m_Lock.unlock(); }
    bool Resize(int32_t width, int32_t height);
    bool UsesDepthBuffer() const { return m_DepthBuffer; }
    void InitRenderWindow();
    bool FreeD3DData(bool keepManaged);

    // --- draw calls (D3D9Draw.cpp) ---
    void RenderIndexed(int type, int32_t minVertex, int32_t vertexCount, int32_t startIndex,
                       int32_t primitiveCount) override;
    void RenderIndexed(int type, int32_t minVertex, int32_t vertexCount) override;
    void Render(int type, int32_t startVertex, int32_t primitiveCount) override;
    void Render(int type) override;

    // --- buffers (D3D9Buffers.cpp) ---
    std::shared_ptr<IVertexDef> GetVertexDef(int vertexType) override;
    std::shared_ptr<IVertexBuffer> CreateVertexBuffer(int vertexType, int32_t count) override;
    std::shared_ptr<IVertexBuffer> CreateVertexBuffer(const std::shared_ptr<IVertexDef>& definition,
                                                      int32_t count) override;
    std::shared_ptr<IIndexBuffer> CreateIndexBuffer(int32_t count, bool is32) override;

    // --- render targets (D3D9RendererTarget.cpp) ---
    std::shared_ptr<IRenderTarget> CreateRenderWindow(const OsData& window) override;
    std::shared_ptr<IRenderTarget> CreateRenderTexture(int32_t width, int32_t height, const std::string& name) override;
    bool CopyDataToMemTexture(cD3D9RenderTarget& target, plat::gfx9::Surface* memory);
    // The cached system-memory surface of that format and size, or null.
    plat::gfx9::Surface* GetMemorySurface(plat::gfx9::Format format, uint16_t width, uint16_t height);

    // --- textures (D3D9TextureRegistry.cpp) ---
    std::shared_ptr<ITexture> LoadTextureFromStream(const std::shared_ptr<CGfxStream>& stream,
                                                    const std::string& name) override;
    std::shared_ptr<ITexture> LoadTexture(const std::string& name) override;
    std::shared_ptr<ITexture> CreateTexture(const STextureDesc& description) override;
    // An empty format-0 texture of that size (render texture backups).
    std::shared_ptr<ITexture> CreateTexture(int32_t width, int32_t height, const std::string& name);
    void MapTextureName(const std::string& name, const std::shared_ptr<ITexture>& texture);
    static uint32_t NextPowerOfTwo(uint32_t value);

    // --- state cache (D3D9States.cpp) ---
    virtual void DoSetRenderTarget(const std::shared_ptr<IRenderTarget>& target);
    virtual void DoSetTexture(uint8_t stage, const std::shared_ptr<ITexture>& texture);
    virtual bool DoSetVertexBuffer(const std::shared_ptr<IVertexBuffer>& buffer);
    virtual bool DoSetIndexBuffer(const std::shared_ptr<IIndexBuffer>& buffer);
    virtual void DoEnableAlphaBlend(bool on);
    virtual void DoEnableAlphaTest(bool on);
    virtual void DoEnableZBuffer(bool on);
    virtual void DoEnableZWrite(bool on);
    virtual void DoSetDrawMode(int mode);
    virtual void DoSetCullMode(int mode);
    virtual void DoSetAlphaCmpFunc(int comparison);
    virtual void DoSetAlphaRefVal(float value);
    virtual void DoSetTextureWrapU(uint8_t stage, int wrap);
    virtual void DoSetTextureWrapV(uint8_t stage, int wrap);
    virtual void DoSetMinFilter(uint8_t stage, int filter);
    virtual void DoSetMagFilter(uint8_t stage, int filter);
    virtual void DoSetViewTransform(const matrix4& matrix);
    virtual void DoSetProjTransform(const matrix4& matrix);
    virtual void DoSetWorldTransform(const matrix4& matrix);
    virtual bool DoSetViewport(int32_t x, int32_t y, int32_t width, int32_t height);
    virtual void DoSetSrcBlend(int factor);
    virtual void DoSetDstBlend(int factor);
    virtual void DoSetBlendOp(int operation);
    virtual void DoSetClearColor(const color& value);
    virtual void DoSetBlendColor(const color& value);
    virtual void DoSetAmbientColor(const color& value);
    // The stage and lighting states (cD3D9Renderer).
    virtual void DoEnableLightening(bool on) = 0;
    virtual void CommitStates() = 0;
    virtual void ForceStates() = 0;
    virtual void InitStates() = 0;
    void ForceRenderState();
    bool SetVertexDef(const std::shared_ptr<IVertexDef>& definition);
    void OnRenderTargetReleased(IRenderTarget* target);
    void OnTextureReleased(ITexture* texture);
    // The texture cached for a stage; null for stage 8 or higher.
    ITexture* GetCurrentTexture(uint8_t stage) const;

    // Logs a failed device call with the operation's name; false on failure.
    bool CheckDXCall(plat::gfx9::Result result, const char* file, const char* function, int line);

    // --- for the resources and tests ---
    plat::gfx9::Device* GetDevice() const { return m_Device; }
    bool IsDeviceReady() const { return m_DeviceReady; }
    bool NeedsReload() const { return m_NeedsReload; }
    int GetAdapterStatus() const { return m_AdapterStatus; }
    uint32_t GetAdapterOrdinal() const { return m_AdapterOrdinal; }
    const plat::gfx9::PresentParameters& GetPresentParameters() const { return m_PresentParameters; }
    const std::vector<SD3D9DisplayMode>& GetDisplayModeList() const { return m_DisplayModes; }
    std::shared_ptr<IRenderTarget> GetDeviceRenderTarget() const { return m_DeviceTarget; }
    plat::gfx9::WindowHandle GetWindow() const { return m_Window; }
    // Puts a call-counting wrapper between the renderer and its device.
    plat::gfx9::CountingDevice* CountDeviceCalls();
    // The current renderer when it is this back end with a device, else null.
    static cD3D9BaseRenderer* GetUsable();

    // Inserts a mode before the first entry whose key (refresh descending,
    // then width, then height ascending) is not below the new one.
    static void InsertDisplayMode(std::vector<SD3D9DisplayMode>& list, const SD3D9DisplayMode& mode);
    // The largest 60 Hz mode of the list within the wish, else the wish.
    static void ChooseFullScreenMode(const std::vector<SD3D9DisplayMode>& list, uint32_t& width, uint32_t& height);

protected:
    bool CreateD3D();
    // Steps of Init: the window (the caller's, or a hidden one of our own),
    // the capabilities, the presentation parameters, the device (hardware,
    // then software, then the reference device) and its first states.
    bool OpenWindow(const OsWinData& description, int32_t width, int32_t height);
    bool ReadDeviceCaps();
    void FillPresentParameters(int32_t width, int32_t height);
    bool CreateDeviceWithFallbacks();
    void SetUpNewDevice(int32_t width, int32_t height);
    // Undoes the steps that went before a failure; always false.
    bool FailInit();
    bool CreateDevice(uint32_t behaviour, uint32_t adapter, plat::gfx9::DevType type);
    void SelectDeviceInitMode(uint32_t& adapter, plat::gfx9::DevType& type, uint32_t& behaviour);
    void CheckDisplayModes();
    static void EnumDisplayModes(plat::gfx9::Object* object, uint32_t adapter, std::vector<SD3D9DisplayMode>& list);
    bool ChangePresentPars();
    int ValidateAdapter();
    void ReloadResources();
    // The base shut-down, kept apart from Finalize for the derived class.
    bool Shutdown();
    void LogCapabilities(const plat::gfx9::Caps& caps);
    void LogAdapter();
    void CreateResourceQuery();
    void FreeModule();
    bool LoadModule();
    // Marks a texture loaded by name as cached by name and enters it in the
    // name map and the registry.
    std::shared_ptr<ITexture> Adopt(const std::shared_ptr<ITexture>& texture);

    plat::gfx9::Runtime* m_Module = nullptr;
    plat::gfx9::Object* m_D3d = nullptr;
    plat::gfx9::Device* m_Device = nullptr;
    bool m_NeedsReload = false;
    bool m_DeviceReady = false;
    bool m_DepthBuffer = false;
    bool m_StageColorSupported = false;
    int m_AdapterStatus = kAdapterUnchanged;
    plat::gfx9::WindowHandle m_Window = nullptr;
    plat::gfx9::WindowHandle m_OwnWindow = nullptr;  // made when the caller gave none

    // Device-state cache of the common states.
    struct SStageCache {
        int minFilter = kFilterLinear;
        int magFilter = kFilterLinear;
        ITexture* texture = nullptr;  // identity only
        int wrapU = 0;
        int wrapV = 0;
        bool enabled = false;
    };
    SStageCache m_StageCache[kMaxTextureStages];
    int m_CacheSrcBlend = kBlendOne;
    int m_CacheDstBlend = kBlendZero;
    int m_CacheBlendOp = kBlendOpAdd;
    int m_CacheFillMode = kDrawSolid;
    int m_CacheCullMode = kCullCounterClockwise;
    bool m_CacheAlphaBlend = false;
    bool m_CacheAlphaTest = false;
    bool m_CacheDepthTest = true;
    bool m_CacheDepthWrite = true;
    bool m_CacheChanged = false;
    bool m_HalfPixelOffset = false;
    color m_CacheBlendColor{0, 0, 0, 0};
    color m_CacheClearColor{0, 0, 0, 0};
    color m_CacheAmbientColor{0, 0, 0, 0};
    uint32_t m_PackedBlendColor = 0;
    uint32_t m_PackedClearColor = 0;
    uint32_t m_PackedAmbientColor = 0xFFFFFFFF;
    float m_CacheAlphaRef = 0.0f;
    int m_CacheAlphaCmp = kCmpAlways;
    std::weak_ptr<IVertexDef> m_CurrentVertexDef;
    std::weak_ptr<IVertexBuffer> m_CurrentVertexBuffer;
    std::weak_ptr<IIndexBuffer> m_CurrentIndexBuffer;
    plat::gfx9::Viewport m_CacheViewport;
    matrix4 m_CacheProjection;
    matrix4 m_CacheWorld;
    matrix4 m_CacheView;

    uint32_t m_AdapterOrdinal = 0;
    std::string m_DisplayDeviceName;
    plat::gfx9::Monitor m_Monitor = 0;
    plat::gfx9::PresentParameters m_PresentParameters;
    plat::gfx9::Material m_Material;
    plat::gfx9::Caps m_DeviceCaps;
    plat::gfx9::Query* m_ResourceQuery = nullptr;
    std::shared_ptr<IRenderTarget> m_DeviceTarget;  // what the device draws into
    std::vector<SD3D9DisplayMode> m_DisplayModes;
    plat::gfx9::Surface* m_MemorySurface = nullptr;
    std::recursive_mutex m_Lock;
};

}  // namespace zk
