#pragma once
// The device over OpenGL 2.1 fixed function. States are kept as set and
// reach OpenGL before the next draw or clear, only where they changed.
// Conventions: with clip control (upper-left origin, depth 0..1) every
// framebuffer holds rows top first like the device's surfaces; without it a
// projection fix-up gives the same result. Pixel centres sit on integer
// coordinates (a half-pixel shift folded into the projection), so a
// half-pixel offset in the caller's view matrix maps texels to pixels 1:1.

#include "platform/gfx9/Device.h"
#include "platform/gfx9/GlFunctions.h"

#include <array>
#include <thread>
#include <vector>

namespace plat::gfx9 {

class Object;
class Resource;

// Number of OpenGL errors found after device calls (debug builds check after
// every call; release builds do not look and leave this at 0).
std::uint32_t GlErrorsSeen();

class GlDevice final : public Device {
public:
    static Result Create(Object* object, const Caps& caps, WindowHandle focusWindow, PresentParameters* params,
                         Device** out);

    std::uint32_t Release() override;

    Result TestCooperativeLevel() override;
    Result Reset(PresentParameters* params) override;
    Result Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirtyRegion) override;
    Result BeginScene() override;
    Result EndScene() override;
    Result Clear(std::uint32_t count, const Rect* rects, std::uint32_t flags, Color color, float z,
                 std::uint32_t stencil) override;
    Result SetRenderState(RS state, std::uint32_t value) override;
    Result GetRenderState(RS state, std::uint32_t* value) override;
    Result SetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t value) override;
    Result GetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t* value) override;
    Result SetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t value) override;
    Result GetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t* value) override;
    Result SetTexture(std::uint32_t stage, Texture* texture) override;
    Result GetTexture(std::uint32_t stage, Texture** texture) override;
    Result SetTransform(TransformState state, const Matrix* matrix) override;
    Result GetTransform(TransformState state, Matrix* matrix) override;
    Result SetViewport(const Viewport* viewport) override;
    Result GetViewport(Viewport* viewport) override;
    Result SetMaterial(const Material* material) override;
    Result GetMaterial(Material* material) override;
    Result SetFVF(std::uint32_t fvf) override;
    Result GetFVF(std::uint32_t* fvf) override;
    Result SetStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offsetBytes,
                           std::uint32_t stride) override;
    Result SetIndices(IndexBuffer* buffer) override;
    Result DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount) override;
    Result DrawIndexedPrimitive(PrimitiveType type, std::int32_t baseVertex, std::uint32_t minIndex,
                                std::uint32_t numVertices, std::uint32_t startIndex,
                                std::uint32_t primitiveCount) override;
    Result CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                         Format format, Pool pool, Texture** out) override;
    Result CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool,
                              VertexBuffer** out) override;
    Result CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, Format format, Pool pool,
                             IndexBuffer** out) override;
    Result CreateOffscreenPlainSurface(std::uint32_t width, std::uint32_t height, Format format, Pool pool,
                                       Surface** out) override;
    Result CreateAdditionalSwapChain(PresentParameters* params, SwapChain** out) override;
    Result CreateQuery(QueryType type, Query** out) override;
    Result GetSwapChain(std::uint32_t index, SwapChain** out) override;
    Result GetBackBuffer(std::uint32_t swapChain, std::uint32_t index, BackBufferType type, Surface** out) override;
    Result SetRenderTarget(std::uint32_t index, Surface* surface) override;
    Result GetRenderTarget(std::uint32_t index, Surface** out) override;
    Result SetDepthStencilSurface(Surface* surface) override;
    Result GetRenderTargetData(Surface* renderTarget, Surface* destination) override;

    // For the device's resources.
    bool Enter(const char* call);  // owner thread and current context, else false with a log line
    void CheckGlErrors(const char* call);
    const GlFunctions& Gl() const { return m_Gl; }
    const Caps& DeviceCaps() const { return m_Caps; }
    WindowHandle Window() const { return m_Window; }
    void* Context() const { return m_Context; }
    bool IsOperational() const { return m_Coop == Coop::Ok; }
    void Register(Resource* resource);
    void Unregister(Resource* resource);
    void CountDefaultPool(int delta) { m_LiveDefaultPool += delta; }
    // Resources of this device still alive (not counting swap chain 0).
    std::size_t LiveResources() const { return m_Resources.size() - 1; }
    // Resources bind their own OpenGL objects; the device binds again before use.
    void ForgetGlBindings();
    void RebindRenderTarget();

private:
    enum class Coop { Ok, Lost, NotReset };
    struct StageState {
        std::array<std::uint32_t, static_cast<std::size_t>(TSS::Count)> tss{};
        std::array<std::uint32_t, static_cast<std::size_t>(SAMP::Count)> samp{};
        Texture* texture = nullptr;
    };
    // What one texture unit was last given.
    struct UnitSetup {
        bool enabled = false;
        unsigned texture = 0;
        int combineRgb = 0, rgb0 = 0, rgb1 = 0, combineAlpha = 0, alpha0 = 0, alpha1 = 0;
        Color constant = 0;
        bool operator==(const UnitSetup&) const = default;
    };
    enum Dirty : std::uint32_t {
        DirtyBlend = 1,
        DirtyAlphaTest = 2,
        DirtyRaster = 4,
        DirtyLighting = 8,
        DirtyStages = 16,
        DirtyTransforms = 32,
        DirtyViewport = 64,
        DirtyArrays = 128,
        DirtyAll = 255
    };

    GlDevice(Object* object, const Caps& caps, WindowHandle window);
    ~GlDevice() override;
    Result Init(PresentParameters* params);
    Result ValidatePresentParameters(const PresentParameters& params, bool forDevice) const;
    void ApplyWindowMode(const PresentParameters& params);
    void SetDefaultStates();
    void ReleaseBindings();
    bool IsOwnSurface(Surface* surface) const;

    // GlDeviceStates.cpp
    void Flush();
    void ApplyBlend();
    void ApplyAlphaTest();
    void ApplyRaster();
    void ApplyLighting();
    void ApplyStages();
    void ApplySampler(std::uint32_t stage, Texture* texture);
    void ApplyTransforms();
    void ApplyViewport();
    // GlDeviceDraw.cpp
    void ApplyArrays(std::uintptr_t baseOffset);
    Result CheckStream(const char* call, std::uint32_t* available);

    std::uint32_t rs(RS s) const { return m_Rs[static_cast<std::size_t>(s)]; }

    Object* m_Object;
    Caps m_Caps;
    WindowHandle m_Window;
    void* m_Context = nullptr;
    GlFunctions m_Gl;
    std::thread::id m_Owner;
    bool m_ClipControl = false;
    Coop m_Coop = Coop::Ok;
    bool m_InScene = false;

    SwapChain* m_Implicit = nullptr;
    Surface* m_RenderTarget = nullptr;  // holds a reference unless it is the implicit back buffer
    unsigned m_BlackTexture = 0;
    std::vector<Resource*> m_Resources;
    int m_LiveDefaultPool = 0;

    std::array<std::uint32_t, static_cast<std::size_t>(RS::Count)> m_Rs{};
    std::array<StageState, kMaxStages> m_Stages{};
    std::array<Matrix, static_cast<std::size_t>(TransformState::Count)> m_Transforms{};
    Viewport m_Viewport;
    Material m_Material;
    std::uint32_t m_Fvf = 0;
    VertexBuffer* m_Stream = nullptr;
    std::uint32_t m_StreamOffset = 0, m_StreamStride = 0;
    IndexBuffer* m_Indices = nullptr;

    std::uint32_t m_Dirty = DirtyAll;
    std::array<UnitSetup, kMaxStages> m_Units{};
    bool m_UnitsKnown = false;
    std::uintptr_t m_ArraysBase = ~std::uintptr_t{0};
    unsigned m_BoundArrayBuffer = 0;  // 0 = not known
};

}  // namespace plat::gfx9
