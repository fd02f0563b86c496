// Invalid arguments give InvalidCall and never leave an OpenGL error behind.

#include "Tests/platform/gfx9/Gfx9TestKit.h"

#include <cstring>
#include <functional>

namespace gfx9test {
namespace {

using gfx9::Result;

template <typename E>
E Bad(E count, std::uint32_t past = 0) {
    return static_cast<E>(static_cast<std::uint32_t>(count) + past);
}

class Gfx9BadInputTest : public Gfx9Test {};

TEST_F(Gfx9BadInputTest, EveryBadCallIsRefusedCleanly) {
    ASSERT_NE(MakeDevice(16, 16), nullptr);
    gfx9::Caps caps;
    ASSERT_EQ(m_Object->GetDeviceCaps(0, gfx9::DevType::Hal, &caps), Result::Ok);
    gfx9::Texture* texture = MakeTexture(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
    gfx9::Texture* dxt = nullptr;
    ASSERT_EQ(m_Device->CreateTexture(8, 8, 1, 0, gfx9::Format::DXT5, gfx9::Pool::Managed, &dxt), Result::Ok);
    gfx9::VertexBuffer* vertices = nullptr;
    ASSERT_EQ(m_Device->CreateVertexBuffer(6 * sizeof(SpriteVertex), 0, kSpriteFvf, gfx9::Pool::Managed, &vertices),
              Result::Ok);
    gfx9::IndexBuffer* indices = nullptr;
    ASSERT_EQ(m_Device->CreateIndexBuffer(6 * 2, 0, gfx9::Format::Index16, gfx9::Pool::Managed, &indices), Result::Ok);
    {
        void* bits = nullptr;
        ASSERT_EQ(indices->Lock(0, 0, &bits, 0), Result::Ok);
        const std::uint16_t list[6] = {0, 1, 2, 3, 4, 9};  // 9: beyond the six vertices
        std::memcpy(bits, list, sizeof(list));
        ASSERT_EQ(indices->Unlock(), Result::Ok);
    }
    gfx9::Surface* memory = nullptr;
    ASSERT_EQ(m_Device->CreateOffscreenPlainSurface(8, 8, gfx9::Format::X8R8G8B8, gfx9::Pool::SystemMem, &memory),
              Result::Ok);
    gfx9::Surface* back = nullptr;
    ASSERT_EQ(m_Device->GetBackBuffer(0, 0, gfx9::BackBufferType::Mono, &back), Result::Ok);
    ASSERT_EQ(m_Device->SetFVF(kSpriteFvf), Result::Ok);
    ASSERT_EQ(m_Device->SetStreamSource(0, vertices, 0, sizeof(SpriteVertex)), Result::Ok);
    ASSERT_EQ(m_Device->SetIndices(indices), Result::Ok);

    gfx9::Texture* made = nullptr;
    gfx9::VertexBuffer* madeVb = nullptr;
    gfx9::IndexBuffer* madeIb = nullptr;
    gfx9::LockedRect locked;
    void* bits = nullptr;
    const gfx9::Rect outside{2, 2, 5, 4};
    const gfx9::Rect unaligned{2, 0, 6, 4};
    const gfx9::Matrix identity;
    const gfx9::Viewport tooWide{8, 0, 9, 16, 0.0f, 1.0f};
    struct Case {
        const char* name;
        std::function<Result()> call;
    };
    const Case cases[] = {
        {"render state past the end", [&] { return m_Device->SetRenderState(gfx9::RS::Count, 0); }},
        {"render state far past the end", [&] { return m_Device->SetRenderState(Bad(gfx9::RS::Count, 1000), 0); }},
        {"blend factor out of range", [&] { return m_Device->SetRenderState(gfx9::RS::SrcBlend, 12); }},
        {"blend op out of range", [&] { return m_Device->SetRenderState(gfx9::RS::BlendOp, 5); }},
        {"cull mode out of range", [&] { return m_Device->SetRenderState(gfx9::RS::CullMode, 3); }},
        {"alpha reference above 255", [&] { return m_Device->SetRenderState(gfx9::RS::AlphaRef, 256); }},
        {"boolean state 2", [&] { return m_Device->SetRenderState(gfx9::RS::AlphaBlendEnable, 2); }},
        {"sampler past the last",
         [&] { return m_Device->SetSamplerState(gfx9::kMaxStages, gfx9::SAMP::MinFilter, 1); }},
        {"sampler state past the end", [&] { return m_Device->SetSamplerState(0, gfx9::SAMP::Count, 1); }},
        {"address mode out of range", [&] { return m_Device->SetSamplerState(0, gfx9::SAMP::AddressU, 3); }},
        {"filter out of range", [&] { return m_Device->SetSamplerState(0, gfx9::SAMP::MagFilter, 4); }},
        {"stage past the last", [&] { return m_Device->SetTextureStageState(8, gfx9::TSS::ColorOp, 0); }},
        {"stage state past the end", [&] { return m_Device->SetTextureStageState(0, gfx9::TSS::Count, 0); }},
        {"stage operation out of range", [&] { return m_Device->SetTextureStageState(0, gfx9::TSS::ColorOp, 7); }},
        {"stage argument out of range", [&] { return m_Device->SetTextureStageState(0, gfx9::TSS::AlphaArg2, 4); }},
        {"texture on stage 8", [&] { return m_Device->SetTexture(8, texture); }},
        {"transform past the end", [&] { return m_Device->SetTransform(gfx9::TransformState::Count, &identity); }},
        {"null transform", [&] { return m_Device->SetTransform(gfx9::TransformState::World, nullptr); }},
        {"viewport beyond the target", [&] { return m_Device->SetViewport(&tooWide); }},
        {"vertex format without position", [&] { return m_Device->SetFVF(gfx9::FVF::Diffuse); }},
        {"vertex format with three sets", [&] { return m_Device->SetFVF(gfx9::FVF::XYZ | 0x30); }},
        {"texture format past the end",
         [&] { return m_Device->CreateTexture(4, 4, 1, 0, gfx9::Format::Count, gfx9::Pool::Managed, &made); }},
        {"index format as texture",
         [&] { return m_Device->CreateTexture(4, 4, 1, 0, gfx9::Format::Index16, gfx9::Pool::Managed, &made); }},
        {"pool past the end",
         [&] { return m_Device->CreateTexture(4, 4, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Count, &made); }},
        {"texture wider than the maximum",
         [&] {
             return m_Device->CreateTexture(caps.maxTextureWidth + 1, 4, 1, 0, gfx9::Format::A8R8G8B8,
                                            gfx9::Pool::Managed, &made);
         }},
        {"texture of zero height",
         [&] { return m_Device->CreateTexture(4, 0, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &made); }},
        {"more levels than the chain",
         [&] { return m_Device->CreateTexture(4, 4, 4, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &made); }},
        {"compressed size not a block multiple",
         [&] { return m_Device->CreateTexture(6, 8, 1, 0, gfx9::Format::DXT1, gfx9::Pool::Managed, &made); }},
        {"managed render target",
         [&] {
             return m_Device->CreateTexture(4, 4, 1, gfx9::Usage::RenderTarget, gfx9::Format::A8R8G8B8,
                                            gfx9::Pool::Managed, &made);
         }},
        {"unknown usage bits",
         [&] { return m_Device->CreateTexture(4, 4, 1, 0x100, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &made); }},
        {"vertex buffer over the maximum",
         [&] { return m_Device->CreateVertexBuffer(0x40000000u, 0, kSpriteFvf, gfx9::Pool::Managed, &madeVb); }},
        {"empty vertex buffer",
         [&] { return m_Device->CreateVertexBuffer(0, 0, kSpriteFvf, gfx9::Pool::Managed, &madeVb); }},
        {"index buffer of a texture format",
         [&] { return m_Device->CreateIndexBuffer(12, 0, gfx9::Format::A8, gfx9::Pool::Managed, &madeIb); }},
        {"lock of a level that does not exist", [&] { return texture->LockRect(1, &locked, nullptr, 0); }},
        {"lock outside the texture", [&] { return texture->LockRect(0, &locked, &outside, 0); }},
        {"lock of part of a block", [&] { return dxt->LockRect(0, &locked, &unaligned, 0); }},
        {"unlock of an unlocked level", [&] { return texture->UnlockRect(0); }},
        {"unknown lock flags", [&] { return texture->LockRect(0, &locked, nullptr, 0x80); }},
        {"buffer lock past the end",
         [&] { return vertices->Lock(4 * sizeof(SpriteVertex), 3 * sizeof(SpriteVertex), &bits, 0); }},
        {"buffer lock starting past the end", [&] { return vertices->Lock(1000, 0, &bits, 0); }},
        {"back buffer lock", [&] { return back->LockRect(&locked, nullptr, 0); }},
        {"draw outside a scene", [&] { return m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 1); }},
        {"second begin",
         [&] {
             m_Device->BeginScene();
             return m_Device->BeginScene();
         }},
        {"draw past the vertices", [&] { return m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 4, 1); }},
        {"draw of three triangles from six vertices",
         [&] { return m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 3); }},
        {"primitive type past the end", [&] { return m_Device->DrawPrimitive(gfx9::PrimitiveType::Count, 0, 1); }},
        {"indices past the buffer",
         [&] { return m_Device->DrawIndexedPrimitive(gfx9::PrimitiveType::TriangleList, 0, 0, 6, 3, 2); }},
        {"index naming a vertex beyond the stream",
         [&] { return m_Device->DrawIndexedPrimitive(gfx9::PrimitiveType::TriangleList, 0, 0, 6, 0, 2); }},
        {"base vertex pushing indices beyond the stream",
         [&] { return m_Device->DrawIndexedPrimitive(gfx9::PrimitiveType::TriangleList, 4, 0, 6, 0, 1); }},
        {"present inside a scene", [&] { return m_Device->Present(nullptr, nullptr, nullptr, nullptr); }},
        {"clear of a depth buffer that does not exist",
         [&] { return m_Device->Clear(0, nullptr, gfx9::ClearFlag::ZBuffer, 0, 1.0f, 0); }},
        {"clear with rectangles missing",
         [&] { return m_Device->Clear(2, nullptr, gfx9::ClearFlag::Target, 0, 1.0f, 0); }},
        {"plain surface as render target", [&] { return m_Device->SetRenderTarget(0, memory); }},
        {"second render target", [&] { return m_Device->SetRenderTarget(1, back); }},
        {"read-back of another size", [&] { return m_Device->GetRenderTargetData(back, memory); }},
        {"read-back into a back buffer", [&] { return m_Device->GetRenderTargetData(back, back); }},
        {"depth surface", [&] { return m_Device->SetDepthStencilSurface(back); }},
        {"query kind past the end", [&] { return m_Device->CreateQuery(gfx9::QueryType::Count, nullptr); }},
        {"present of rectangles",
         [&] {
             m_Device->EndScene();
             return m_Device->Present(&outside, nullptr, nullptr, nullptr);
         }},
        {"end without a scene", [&] { return m_Device->EndScene(); }},
    };
    const std::uint32_t errorsBefore = gfx9::GlErrorsSeen();
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(), Result::InvalidCall) << c.name;
        EXPECT_EQ(m_Gl.GetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
        EXPECT_EQ(gfx9::GlErrorsSeen(), errorsBefore) << c.name;
    }
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(madeVb, nullptr);
    EXPECT_EQ(madeIb, nullptr);
    // Resource statistics are not available; that is not an invalid call.
    EXPECT_EQ(m_Device->CreateQuery(gfx9::QueryType::ResourceManager, nullptr), Result::NotAvailable);
    m_Device->SetStreamSource(0, nullptr, 0, 0);
    m_Device->SetIndices(nullptr);
    back->Release();
    memory->Release();
    indices->Release();
    vertices->Release();
    dxt->Release();
    texture->Release();
}

}  // namespace
}  // namespace gfx9test
