#pragma once
// A device wrapper that records every call (method, and for state calls the
// state and stage or sampler) and passes it to the wrapped device. Tests of
// a renderer's state cache count what really reaches the device with it.

#include "platform/gfx9/Device.h"

#include <vector>

namespace plat::gfx9 {

#define GFX9_DEVICE_METHODS(X)                                                                                         \
    X(TestCooperativeLevel)                                                                                            \
    X(Reset)                                                                                                           \
    X(Present) X(BeginScene) X(EndScene) X(Clear) X(SetRenderState) X(GetRenderState) X(SetSamplerState)               \
        X(GetSamplerState) X(SetTextureStageState) X(GetTextureStageState) X(SetTexture) X(GetTexture) X(SetTransform) \
            X(GetTransform) X(SetViewport) X(GetViewport) X(SetMaterial) X(GetMaterial) X(SetFVF) X(GetFVF)            \
                X(SetStreamSource) X(SetIndices) X(DrawPrimitive) X(DrawIndexedPrimitive) X(CreateTexture)             \
                    X(CreateVertexBuffer) X(CreateIndexBuffer) X(CreateOffscreenPlainSurface)                          \
                        X(CreateAdditionalSwapChain) X(CreateQuery) X(GetSwapChain) X(GetBackBuffer)                   \
                            X(SetRenderTarget) X(GetRenderTarget) X(SetDepthStencilSurface) X(GetRenderTargetData)

enum class DeviceMethod : std::uint32_t {
#define GFX9_METHOD_ENUM(name) name,
    GFX9_DEVICE_METHODS(GFX9_METHOD_ENUM)
#undef GFX9_METHOD_ENUM
        Count
};

const char* DeviceMethodName(DeviceMethod method);

// One recorded call. state: the render, sampler or stage state, the
// transform, or kNoState; stage: the stage, sampler or index, or kNoState.
struct DeviceCall {
    static constexpr std::uint32_t kNoState = ~0u;
    DeviceMethod method;
    std::uint32_t state = kNoState;
    std::uint32_t stage = kNoState;
    std::uint32_t value = 0;
};

class CountingDevice final : public Device {
public:
    // Wraps the device (holding a reference to it).
    static CountingDevice* Wrap(Device* inner);

    const std::vector<DeviceCall>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    std::size_t Count(DeviceMethod method) const;
    // Calls of the method with that state (any stage).
    std::size_t Count(DeviceMethod method, std::uint32_t state) const;
    // Calls of the method with that state and stage.
    std::size_t Count(DeviceMethod method, std::uint32_t state, std::uint32_t stage) const;
    Device* Inner() const { return m_Inner; }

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

private:
    explicit CountingDevice(Device* inner);
    ~CountingDevice() override;
    void Record(DeviceMethod method, std::uint32_t state = DeviceCall::kNoState,
                std::uint32_t stage = DeviceCall::kNoState, std::uint32_t value = 0) {
        m_Calls.push_back({method, state, stage, value});
    }

    Device* m_Inner;
    std::vector<DeviceCall> m_Calls;
};

}  // namespace plat::gfx9
