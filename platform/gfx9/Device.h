#pragma once
// The rendering device: states, transforms, resources, drawing, presenting,
// loss and reset. An interface, so that a wrapper (CountingDevice) can stand
// between a renderer and the real device. Every call must come from the
// thread that created the device; a call from any other thread is refused with
// InvalidCall and a log line. Invalid arguments give InvalidCall and never
// leave an OpenGL error behind.

#include "platform/gfx9/RefCounted.h"
#include "platform/gfx9/Result.h"
#include "platform/gfx9/Types.h"

namespace plat::gfx9 {

class IndexBuffer;
class Query;
class Surface;
class SwapChain;
class Texture;
class VertexBuffer;

class Device : public RefCounted {
public:
    // Loss and reset.
    virtual Result TestCooperativeLevel() = 0;
    virtual Result Reset(PresentParameters* params) = 0;
    // Shows the back buffer. Only whole-buffer presents: rectangles and dirty
    // regions must be null; destWindow may be null or the device window.
    virtual Result Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirtyRegion) = 0;

    // Frame.
    virtual Result BeginScene() = 0;
    virtual Result EndScene() = 0;
    // Clears the viewport (intersected with the rectangles, when given).
    virtual Result Clear(std::uint32_t count, const Rect* rects, std::uint32_t flags, Color color, float z,
                         std::uint32_t stencil) = 0;

    // States.
    virtual Result SetRenderState(RS state, std::uint32_t value) = 0;
    virtual Result GetRenderState(RS state, std::uint32_t* value) = 0;
    virtual Result SetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t value) = 0;
    virtual Result GetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t* value) = 0;
    virtual Result SetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t value) = 0;
    virtual Result GetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t* value) = 0;
    virtual Result SetTexture(std::uint32_t stage, Texture* texture) = 0;
    virtual Result GetTexture(std::uint32_t stage, Texture** texture) = 0;
    virtual Result SetTransform(TransformState state, const Matrix* matrix) = 0;
    virtual Result GetTransform(TransformState state, Matrix* matrix) = 0;
    virtual Result SetViewport(const Viewport* viewport) = 0;
    virtual Result GetViewport(Viewport* viewport) = 0;
    virtual Result SetMaterial(const Material* material) = 0;
    virtual Result GetMaterial(Material* material) = 0;

    // Geometry.
    virtual Result SetFVF(std::uint32_t fvf) = 0;
    virtual Result GetFVF(std::uint32_t* fvf) = 0;
    virtual Result SetStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offsetBytes,
                                   std::uint32_t stride) = 0;
    virtual Result SetIndices(IndexBuffer* buffer) = 0;
    virtual Result DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount) = 0;
    virtual Result DrawIndexedPrimitive(PrimitiveType type, std::int32_t baseVertex, std::uint32_t minIndex,
                                        std::uint32_t numVertices, std::uint32_t startIndex,
                                        std::uint32_t primitiveCount) = 0;

    // Resources. levels 0 = a full chain.
    virtual Result CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usage,
                                 Format format, Pool pool, Texture** out) = 0;
    virtual Result CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool,
                                      VertexBuffer** out) = 0;
    virtual Result CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, Format format, Pool pool,
                                     IndexBuffer** out) = 0;
    virtual Result CreateOffscreenPlainSurface(std::uint32_t width, std::uint32_t height, Format format, Pool pool,
                                               Surface** out) = 0;
    virtual Result CreateAdditionalSwapChain(PresentParameters* params, SwapChain** out) = 0;
    virtual Result CreateQuery(QueryType type, Query** out) = 0;

    // Targets and read-back.
    virtual Result GetSwapChain(std::uint32_t index, SwapChain** out) = 0;
    virtual Result GetBackBuffer(std::uint32_t swapChain, std::uint32_t index, BackBufferType type, Surface** out) = 0;
    virtual Result SetRenderTarget(std::uint32_t index, Surface* surface) = 0;
    virtual Result GetRenderTarget(std::uint32_t index, Surface** out) = 0;
    // Only null: the layer has no depth surfaces.
    virtual Result SetDepthStencilSurface(Surface* surface) = 0;
    // Copies a render target into a system-memory surface of its size and format.
    virtual Result GetRenderTargetData(Surface* renderTarget, Surface* destination) = 0;

protected:
    ~Device() override = default;
};

}  // namespace plat::gfx9
