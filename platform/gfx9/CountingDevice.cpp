#include "platform/gfx9/CountingDevice.h"

#include <algorithm>

namespace plat::gfx9 {

namespace {
constexpr std::uint32_t U(auto e) { return static_cast<std::uint32_t>(e); }
}  // namespace

const char* DeviceMethodName(DeviceMethod method) {
    static const char* const names[] = {
#define GFX9_METHOD_NAME(name) #name,
        GFX9_DEVICE_METHODS(GFX9_METHOD_NAME)
#undef GFX9_METHOD_NAME
    };
    return method < DeviceMethod::Count ? names[U(method)] : "Unknown";
}

CountingDevice* CountingDevice::Wrap(Device* inner) { return inner ? new CountingDevice(inner) : nullptr; }

CountingDevice::CountingDevice(Device* inner) : inner_(inner) { inner_->AddRef(); }

CountingDevice::~CountingDevice() { inner_->Release(); }

std::size_t CountingDevice::Count(DeviceMethod method) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const DeviceCall& c) { return c.method == method; }));
}

std::size_t CountingDevice::Count(DeviceMethod method, std::uint32_t state) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const DeviceCall& c) { return c.method == method && c.state == state; }));
}

std::size_t CountingDevice::Count(DeviceMethod method, std::uint32_t state, std::uint32_t stage) const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const DeviceCall& c) {
        return c.method == method && c.state == state && c.stage == stage;
    }));
}

Result CountingDevice::TestCooperativeLevel() {
    Record(DeviceMethod::TestCooperativeLevel);
    return inner_->TestCooperativeLevel();
}
Result CountingDevice::Reset(PresentParameters* params) {
    Record(DeviceMethod::Reset);
    return inner_->Reset(params);
}
Result CountingDevice::Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirty) {
    Record(DeviceMethod::Present);
    return inner_->Present(source, dest, destWindow, dirty);
}
Result CountingDevice::BeginScene() {
    Record(DeviceMethod::BeginScene);
    return inner_->BeginScene();
}
Result CountingDevice::EndScene() {
    Record(DeviceMethod::EndScene);
    return inner_->EndScene();
}
Result CountingDevice::Clear(std::uint32_t count, const Rect* rects, std::uint32_t flags, Color color, float z,
                             std::uint32_t stencil) {
    Record(DeviceMethod::Clear, DeviceCall::kNoState, DeviceCall::kNoState, color);
    return inner_->Clear(count, rects, flags, color, z, stencil);
}
Result CountingDevice::SetRenderState(RS state, std::uint32_t value) {
    Record(DeviceMethod::SetRenderState, U(state), DeviceCall::kNoState, value);
    return inner_->SetRenderState(state, value);
}
Result CountingDevice::GetRenderState(RS state, std::uint32_t* value) {
    Record(DeviceMethod::GetRenderState, U(state));
    return inner_->GetRenderState(state, value);
}
Result CountingDevice::SetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t value) {
    Record(DeviceMethod::SetSamplerState, U(state), sampler, value);
    return inner_->SetSamplerState(sampler, state, value);
}
Result CountingDevice::GetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t* value) {
    Record(DeviceMethod::GetSamplerState, U(state), sampler);
    return inner_->GetSamplerState(sampler, state, value);
}
Result CountingDevice::SetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t value) {
    Record(DeviceMethod::SetTextureStageState, U(state), stage, value);
    return inner_->SetTextureStageState(stage, state, value);
}
Result CountingDevice::GetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t* value) {
    Record(DeviceMethod::GetTextureStageState, U(state), stage);
    return inner_->GetTextureStageState(stage, state, value);
}
Result CountingDevice::SetTexture(std::uint32_t stage, Texture* texture) {
    Record(DeviceMethod::SetTexture, DeviceCall::kNoState, stage);
    return inner_->SetTexture(stage, texture);
}
Result CountingDevice::GetTexture(std::uint32_t stage, Texture** texture) {
    Record(DeviceMethod::GetTexture, DeviceCall::kNoState, stage);
    return inner_->GetTexture(stage, texture);
}
Result CountingDevice::SetTransform(TransformState state, const Matrix* matrix) {
    Record(DeviceMethod::SetTransform, U(state));
    return inner_->SetTransform(state, matrix);
}
Result CountingDevice::GetTransform(TransformState state, Matrix* matrix) {
    Record(DeviceMethod::GetTransform, U(state));
    return inner_->GetTransform(state, matrix);
}
Result CountingDevice::SetViewport(const Viewport* viewport) {
    Record(DeviceMethod::SetViewport);
    return inner_->SetViewport(viewport);
}
Result CountingDevice::GetViewport(Viewport* viewport) {
    Record(DeviceMethod::GetViewport);
    return inner_->GetViewport(viewport);
}
Result CountingDevice::SetMaterial(const Material* material) {
    Record(DeviceMethod::SetMaterial);
    return inner_->SetMaterial(material);
}
Result CountingDevice::GetMaterial(Material* material) {
    Record(DeviceMethod::GetMaterial);
    return inner_->GetMaterial(material);
}
Result CountingDevice::SetFVF(std::uint32_t fvf) {
    Record(DeviceMethod::SetFVF, DeviceCall::kNoState, DeviceCall::kNoState, fvf);
    return inner_->SetFVF(fvf);
}
Result CountingDevice::GetFVF(std::uint32_t* fvf) {
    Record(DeviceMethod::GetFVF);
    return inner_->GetFVF(fvf);
}
Result CountingDevice::SetStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offset,
                                       std::uint32_t stride) {
    Record(DeviceMethod::SetStreamSource, DeviceCall::kNoState, stream, stride);
    return inner_->SetStreamSource(stream, buffer, offset, stride);
}
Result CountingDevice::SetIndices(IndexBuffer* buffer) {
    Record(DeviceMethod::SetIndices);
    return inner_->SetIndices(buffer);
}
Result CountingDevice::DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount) {
    Record(DeviceMethod::DrawPrimitive, U(type), DeviceCall::kNoState, primitiveCount);
    return inner_->DrawPrimitive(type, startVertex, primitiveCount);
}
Result CountingDevice::DrawIndexedPrimitive(PrimitiveType type, std::int32_t baseVertex, std::uint32_t minIndex,
                                            std::uint32_t numVertices, std::uint32_t startIndex,
                                            std::uint32_t primitiveCount) {
    Record(DeviceMethod::DrawIndexedPrimitive, U(type), DeviceCall::kNoState, primitiveCount);
    return inner_->DrawIndexedPrimitive(type, baseVertex, minIndex, numVertices, startIndex, primitiveCount);
}
Result CountingDevice::CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                     std::uint32_t usage, Format format, Pool pool, Texture** out) {
    Record(DeviceMethod::CreateTexture, U(format));
    return inner_->CreateTexture(width, height, levels, usage, format, pool, out);
}
Result CountingDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool,
                                          VertexBuffer** out) {
    Record(DeviceMethod::CreateVertexBuffer);
    return inner_->CreateVertexBuffer(length, usage, fvf, pool, out);
}
Result CountingDevice::CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, Format format, Pool pool,
                                         IndexBuffer** out) {
    Record(DeviceMethod::CreateIndexBuffer);
    return inner_->CreateIndexBuffer(length, usage, format, pool, out);
}
Result CountingDevice::CreateOffscreenPlainSurface(std::uint32_t width, std::uint32_t height, Format format, Pool pool,
                                                   Surface** out) {
    Record(DeviceMethod::CreateOffscreenPlainSurface, U(format));
    return inner_->CreateOffscreenPlainSurface(width, height, format, pool, out);
}
Result CountingDevice::CreateAdditionalSwapChain(PresentParameters* params, SwapChain** out) {
    Record(DeviceMethod::CreateAdditionalSwapChain);
    return inner_->CreateAdditionalSwapChain(params, out);
}
Result CountingDevice::CreateQuery(QueryType type, Query** out) {
    Record(DeviceMethod::CreateQuery, U(type));
    return inner_->CreateQuery(type, out);
}
Result CountingDevice::GetSwapChain(std::uint32_t index, SwapChain** out) {
    Record(DeviceMethod::GetSwapChain, DeviceCall::kNoState, index);
    return inner_->GetSwapChain(index, out);
}
Result CountingDevice::GetBackBuffer(std::uint32_t swapChain, std::uint32_t index, BackBufferType type, Surface** out) {
    Record(DeviceMethod::GetBackBuffer, DeviceCall::kNoState, index);
    return inner_->GetBackBuffer(swapChain, index, type, out);
}
Result CountingDevice::SetRenderTarget(std::uint32_t index, Surface* surface) {
    Record(DeviceMethod::SetRenderTarget, DeviceCall::kNoState, index);
    return inner_->SetRenderTarget(index, surface);
}
Result CountingDevice::GetRenderTarget(std::uint32_t index, Surface** out) {
    Record(DeviceMethod::GetRenderTarget, DeviceCall::kNoState, index);
    return inner_->GetRenderTarget(index, out);
}
Result CountingDevice::SetDepthStencilSurface(Surface* surface) {
    Record(DeviceMethod::SetDepthStencilSurface);
    return inner_->SetDepthStencilSurface(surface);
}
Result CountingDevice::GetRenderTargetData(Surface* renderTarget, Surface* destination) {
    Record(DeviceMethod::GetRenderTargetData);
    return inner_->GetRenderTargetData(renderTarget, destination);
}

}  // namespace plat::gfx9
