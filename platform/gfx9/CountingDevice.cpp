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

CountingDevice::CountingDevice(Device* inner) : m_Inner(inner) { m_Inner->AddRef(); }

CountingDevice::~CountingDevice() { m_Inner->Release(); }

std::size_t CountingDevice::Count(DeviceMethod method) const {
    return static_cast<std::size_t>(
        std::count_if(m_Calls.begin(), m_Calls.end(), [&](const DeviceCall& c) { return c.method == method; }));
}

std::size_t CountingDevice::Count(DeviceMethod method, std::uint32_t state) const {
    return static_cast<std::size_t>(std::count_if(
        m_Calls.begin(), m_Calls.end(), [&](const DeviceCall& c) { return c.method == method && c.state == state; }));
}

std::size_t CountingDevice::Count(DeviceMethod method, std::uint32_t state, std::uint32_t stage) const {
    return static_cast<std::size_t>(std::count_if(m_Calls.begin(), m_Calls.end(), [&](const DeviceCall& c) {
        return c.method == method && c.state == state && c.stage == stage;
    }));
}

Result CountingDevice::TestCooperativeLevel() {
    Record(DeviceMethod::TestCooperativeLevel);
    return m_Inner->TestCooperativeLevel();
}
Result CountingDevice::Reset(PresentParameters* params) {
    Record(DeviceMethod::Reset);
    return m_Inner->Reset(params);
}
Result CountingDevice::Present(const Rect* source, const Rect* dest, WindowHandle destWindow, const void* dirty) {
    Record(DeviceMethod::Present);
    return m_Inner->Present(source, dest, destWindow, dirty);
}
Result CountingDevice::BeginScene() {
    Record(DeviceMethod::BeginScene);
    return m_Inner->BeginScene();
}
Result CountingDevice::EndScene() {
    Record(DeviceMethod::EndScene);
    return m_Inner->EndScene();
}
Result CountingDevice::Clear(std::uint32_t count, const Rect* rects, std::uint32_t flags, Color color, float z,
                             std::uint32_t stencil) {
    Record(DeviceMethod::Clear, DeviceCall::kNoState, DeviceCall::kNoState, color);
    return m_Inner->Clear(count, rects, flags, color, z, stencil);
}
Result CountingDevice::SetRenderState(RS state, std::uint32_t value) {
    Record(DeviceMethod::SetRenderState, U(state), DeviceCall::kNoState, value);
    return m_Inner->SetRenderState(state, value);
}
Result CountingDevice::GetRenderState(RS state, std::uint32_t* value) {
    Record(DeviceMethod::GetRenderState, U(state));
    return m_Inner->GetRenderState(state, value);
}
Result CountingDevice::SetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t value) {
    Record(DeviceMethod::SetSamplerState, U(state), sampler, value);
    return m_Inner->SetSamplerState(sampler, state, value);
}
Result CountingDevice::GetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t* value) {
    Record(DeviceMethod::GetSamplerState, U(state), sampler);
    return m_Inner->GetSamplerState(sampler, state, value);
}
Result CountingDevice::SetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t value) {
    Record(DeviceMethod::SetTextureStageState, U(state), stage, value);
    return m_Inner->SetTextureStageState(stage, state, value);
}
Result CountingDevice::GetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t* value) {
    Record(DeviceMethod::GetTextureStageState, U(state), stage);
    return m_Inner->GetTextureStageState(stage, state, value);
}
Result CountingDevice::SetTexture(std::uint32_t stage, Texture* texture) {
    Record(DeviceMethod::SetTexture, DeviceCall::kNoState, stage);
    return m_Inner->SetTexture(stage, texture);
}
Result CountingDevice::GetTexture(std::uint32_t stage, Texture** texture) {
    Record(DeviceMethod::GetTexture, DeviceCall::kNoState, stage);
    return m_Inner->GetTexture(stage, texture);
}
Result CountingDevice::SetTransform(TransformState state, const Matrix* matrix) {
    Record(DeviceMethod::SetTransform, U(state));
    return m_Inner->SetTransform(state, matrix);
}
Result CountingDevice::GetTransform(TransformState state, Matrix* matrix) {
    Record(DeviceMethod::GetTransform, U(state));
    return m_Inner->GetTransform(state, matrix);
}
Result CountingDevice::SetViewport(const Viewport* viewport) {
    Record(DeviceMethod::SetViewport);
    return m_Inner->SetViewport(viewport);
}
Result CountingDevice::GetViewport(Viewport* viewport) {
    Record(DeviceMethod::GetViewport);
    return m_Inner->GetViewport(viewport);
}
Result CountingDevice::SetMaterial(const Material* material) {
    Record(DeviceMethod::SetMaterial);
    return m_Inner->SetMaterial(material);
}
Result CountingDevice::GetMaterial(Material* material) {
    Record(DeviceMethod::GetMaterial);
    return m_Inner->GetMaterial(material);
}
Result CountingDevice::SetFVF(std::uint32_t fvf) {
    Record(DeviceMethod::SetFVF, DeviceCall::kNoState, DeviceCall::kNoState, fvf);
    return m_Inner->SetFVF(fvf);
}
Result CountingDevice::GetFVF(std::uint32_t* fvf) {
    Record(DeviceMethod::GetFVF);
    return m_Inner->GetFVF(fvf);
}
Result CountingDevice::SetStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offset,
                                       std::uint32_t stride) {
    Record(DeviceMethod::SetStreamSource, DeviceCall::kNoState, stream, stride);
    return m_Inner->SetStreamSource(stream, buffer, offset, stride);
}
Result CountingDevice::SetIndices(IndexBuffer* buffer) {
    Record(DeviceMethod::SetIndices);
    return m_Inner->SetIndices(buffer);
}
Result CountingDevice::DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount) {
    Record(DeviceMethod::DrawPrimitive, U(type), DeviceCall::kNoState, primitiveCount);
    return m_Inner->DrawPrimitive(type, startVertex, primitiveCount);
}
Result CountingDevice::DrawIndexedPrimitive(PrimitiveType type, std::int32_t baseVertex, std::uint32_t minIndex,
                                            std::uint32_t numVertices, std::uint32_t startIndex,
                                            std::uint32_t primitiveCount) {
    Record(DeviceMethod::DrawIndexedPrimitive, U(type), DeviceCall::kNoState, primitiveCount);
    return m_Inner->DrawIndexedPrimitive(type, baseVertex, minIndex, numVertices, startIndex, primitiveCount);
}
Result CountingDevice::CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                     std::uint32_t usage, Format format, Pool pool, Texture** out) {
    Record(DeviceMethod::CreateTexture, U(format));
    return m_Inner->CreateTexture(width, height, levels, usage, format, pool, out);
}
Result CountingDevice::CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool,
                                          VertexBuffer** out) {
    Record(DeviceMethod::CreateVertexBuffer);
    return m_Inner->CreateVertexBuffer(length, usage, fvf, pool, out);
}
Result CountingDevice::CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, Format format, Pool pool,
                                         IndexBuffer** out) {
    Record(DeviceMethod::CreateIndexBuffer);
    return m_Inner->CreateIndexBuffer(length, usage, format, pool, out);
}
Result CountingDevice::CreateOffscreenPlainSurface(std::uint32_t width, std::uint32_t height, Format format, Pool pool,
                                                   Surface** out) {
    Record(DeviceMethod::CreateOffscreenPlainSurface, U(format));
    return m_Inner->CreateOffscreenPlainSurface(width, height, format, pool, out);
}
Result CountingDevice::CreateAdditionalSwapChain(PresentParameters* params, SwapChain** out) {
    Record(DeviceMethod::CreateAdditionalSwapChain);
    return m_Inner->CreateAdditionalSwapChain(params, out);
}
Result CountingDevice::CreateQuery(QueryType type, Query** out) {
    Record(DeviceMethod::CreateQuery, U(type));
    return m_Inner->CreateQuery(type, out);
}
Result CountingDevice::GetSwapChain(std::uint32_t index, SwapChain** out) {
    Record(DeviceMethod::GetSwapChain, DeviceCall::kNoState, index);
    return m_Inner->GetSwapChain(index, out);
}
Result CountingDevice::GetBackBuffer(std::uint32_t swapChain, std::uint32_t index, BackBufferType type, Surface** out) {
    Record(DeviceMethod::GetBackBuffer, DeviceCall::kNoState, index);
    return m_Inner->GetBackBuffer(swapChain, index, type, out);
}
Result CountingDevice::SetRenderTarget(std::uint32_t index, Surface* surface) {
    Record(DeviceMethod::SetRenderTarget, DeviceCall::kNoState, index);
    return m_Inner->SetRenderTarget(index, surface);
}
Result CountingDevice::GetRenderTarget(std::uint32_t index, Surface** out) {
    Record(DeviceMethod::GetRenderTarget, DeviceCall::kNoState, index);
    return m_Inner->GetRenderTarget(index, out);
}
Result CountingDevice::SetDepthStencilSurface(Surface* surface) {
    Record(DeviceMethod::SetDepthStencilSurface);
    return m_Inner->SetDepthStencilSurface(surface);
}
Result CountingDevice::GetRenderTargetData(Surface* renderTarget, Surface* destination) {
    Record(DeviceMethod::GetRenderTargetData);
    return m_Inner->GetRenderTargetData(renderTarget, destination);
}

}  // namespace plat::gfx9
