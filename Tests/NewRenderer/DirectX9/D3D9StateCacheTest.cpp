// The state cache counted through gfx9's counting device: only real changes
// reach the device, stage operations wait for their stage, the half-pixel
// offset and the darken (tint) mode, draw refusals, and pixels drawn.

#include "Tests/NewRenderer/DirectX9/D3D9TestKit.h"

#include "platform/gfx9/Device.h"

namespace d3d9test {

namespace {
uint32_t Raw(gfx9::RS state) { return static_cast<uint32_t>(state); }
uint32_t Raw(gfx9::SAMP state) { return static_cast<uint32_t>(state); }
uint32_t Raw(gfx9::TSS state) { return static_cast<uint32_t>(state); }
}  // namespace

class D3D9StateCacheTest : public D3D9Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        counting = renderer->CountDeviceCalls();
        ASSERT_NE(counting, nullptr);
        UsePixelSpace(kWidth, kHeight);
        ASSERT_TRUE(renderer->BeginScene());
        SetQuad(0, 0, 8, 8, 0xFFFFFFFF);
        Draw();  // everything requested so far reaches the device
        counting->ClearCalls();
    }
    void TearDown() override {
        if (renderer && renderer->IsSceneOpen()) renderer->EndScene();
        D3D9Test::TearDown();
    }
    void Draw() { renderer->Render(zk::kPrimitiveTriangleList, 0, 2); }
    uint32_t DeviceState(gfx9::RS state) {
        uint32_t value = 0;
        renderer->GetDevice()->GetRenderState(state, &value);
        return value;
    }

    gfx9::CountingDevice* counting = nullptr;
};

TEST_F(D3D9StateCacheTest, TheSameBlendTwiceMakesNoDeviceCall) {
    renderer->SetSrcBlend(zk::kBlendOne);
    renderer->SetDstBlend(zk::kBlendOne);
    Draw();
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetRenderState, Raw(gfx9::RS::SrcBlend)), 1u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetRenderState, Raw(gfx9::RS::DestBlend)), 1u);
    counting->ClearCalls();
    renderer->SetSrcBlend(zk::kBlendOne);
    renderer->SetDstBlend(zk::kBlendOne);
    Draw();
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetRenderState), 0u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::DrawPrimitive), 1u);
    // Nothing requested since the last draw: the draw is the only call.
    counting->ClearCalls();
    Draw();
    EXPECT_EQ(counting->Calls().size(), 1u);
}

TEST_F(D3D9StateCacheTest, OneFilterChangeMakesExactlyOneSamplerCall) {
    ASSERT_GE(renderer->GetCaps().stages, 2);
    renderer->SetMinFilter(1, zk::kFilterPoint);
    Draw();
    ASSERT_EQ(counting->Count(gfx9::DeviceMethod::SetSamplerState), 1u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetSamplerState, Raw(gfx9::SAMP::MinFilter), 1), 1u);
    EXPECT_EQ(counting->Calls().size(), 2u);  // the sampler call and the draw
}

TEST_F(D3D9StateCacheTest, AnOperationOfADisabledStageWaitsUntilTheStageIsEnabled) {
    renderer->SetColorOp(1, zk::kStageOpAdd);
    Draw();
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetTextureStageState, Raw(gfx9::TSS::ColorOp)), 0u);
    counting->ClearCalls();
    renderer->EnableStage(1, true);
    Draw();
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetTextureStageState, Raw(gfx9::TSS::ColorOp), 1), 1u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::SetTextureStageState, Raw(gfx9::TSS::AlphaOp), 1), 1u);
    uint32_t op = 0;
    renderer->GetDevice()->GetTextureStageState(1, gfx9::TSS::ColorOp, &op);
    EXPECT_EQ(op, static_cast<uint32_t>(gfx9::TOP::Add));
    renderer->EnableStage(1, false);
    Draw();
    renderer->GetDevice()->GetTextureStageState(1, gfx9::TSS::ColorOp, &op);
    EXPECT_EQ(op, static_cast<uint32_t>(gfx9::TOP::Disable));
}

TEST_F(D3D9StateCacheTest, WithTheHalfPixelOffsetAnIdentityViewIsSentAsAHalfPixelTranslation) {
    EXPECT_FALSE(renderer->SetHalfPixelOffset(true));
    gfx9::Matrix view;
    renderer->GetDevice()->GetTransform(gfx9::TransformState::View, &view);
    const float expected[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-0.5f, -0.5f, 0, 1}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) EXPECT_FLOAT_EQ(view.m[row][column], expected[row][column]);
    EXPECT_TRUE(renderer->SetHalfPixelOffset(false));
    renderer->GetDevice()->GetTransform(gfx9::TransformState::View, &view);
    EXPECT_FLOAT_EQ(view.m[3][0], 0.0f);
}

TEST_F(D3D9StateCacheTest, DarkenModeMakesTheNextDrawMultiplyTheTargetByTheFactor) {
    renderer->SetDarkenFactor(0.5f);
    renderer->EnableDarkenMode(true);
    Draw();
    EXPECT_EQ(DeviceState(gfx9::RS::Lighting), 1u);
    EXPECT_EQ(DeviceState(gfx9::RS::Ambient), 0xFF000000u);
    EXPECT_EQ(DeviceState(gfx9::RS::BlendFactor), 0x7F7F7F7Fu);
    EXPECT_EQ(DeviceState(gfx9::RS::SrcBlend), static_cast<uint32_t>(gfx9::Blend::InvBlendFactor));
    EXPECT_EQ(DeviceState(gfx9::RS::DestBlend), static_cast<uint32_t>(gfx9::Blend::BlendFactor));
    renderer->EnableDarkenMode(false);
}

TEST_F(D3D9StateCacheTest, DrawsOutsideTheBufferOrWithoutOneDrawNothingAndTheFrameGoesOn) {
    renderer->Render(zk::kPrimitiveTriangleList, 1, 2);  // 1 + 3 x 2 > 6 vertices
    renderer->Render(zk::kPrimitiveTriangleList + 5, 0, 1);
    renderer->RenderIndexed(zk::kPrimitiveTriangleList, 0, 6, 0, 2);  // no index buffer
    renderer->SetVertexBuffer(nullptr);
    Draw();
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::DrawPrimitive), 0u);
    EXPECT_EQ(counting->Count(gfx9::DeviceMethod::DrawIndexedPrimitive), 0u);
    EXPECT_TRUE(renderer->EndScene());
}

TEST_F(D3D9StateCacheTest, AColouredQuadAndATexturedQuadLandOnTheirPixels) {
    renderer->EndScene();
    std::shared_ptr<zk::IRenderTarget> target = renderer->CreateRenderTexture(32, 32, "canvas");
    ASSERT_TRUE(target);
    renderer->SetRenderTarget(target);
    UsePixelSpace(32, 32);
    renderer->SetClearColor(zk::color{0, 0, 1, 1});
    ASSERT_TRUE(renderer->BeginScene());
    renderer->Clear(true, false);
    renderer->SetTexture(0, nullptr);
    renderer->SetColorOp(0, zk::kStageOpSelectArg2);  // the diffuse colour
    renderer->SetAlphaOp(0, zk::kStageOpSelectArg2);
    SetQuad(4, 4, 12, 12, 0xFFFF0000);
    Draw();
    // A 2x2 texture of four colours over 16..32, nearest filtering.
    const uint32_t texels[4] = {0xFF00FF00, 0xFFFFFFFF, 0xFF000000, 0xFFFFFF00};
    std::shared_ptr<zk::ITexture> texture =
        renderer->CreateTexture(zk::STextureDesc{texels, 16, zk::kTexFormatArgb, 2, 2, 0});
    ASSERT_TRUE(texture);
    renderer->SetTexture(0, texture);
    renderer->SetMinFilter(0, zk::kFilterPoint);
    renderer->SetMagFilter(0, zk::kFilterPoint);
    renderer->SetColorOp(0, zk::kStageOpModulate);
    renderer->SetAlphaOp(0, zk::kStageOpModulate);
    SetQuad(16, 16, 32, 32, 0xFFFFFFFF);
    Draw();
    ASSERT_TRUE(renderer->EndScene());
    renderer->SetRenderTarget(nullptr);
    const std::vector<uint32_t> pixels = Read(target);
    auto at = [&](int x, int y) { return Rgb(pixels[size_t(y) * 32 + x]); };
    EXPECT_EQ(at(0, 0), 0x0000FFu);
    EXPECT_EQ(at(4, 4), 0xFF0000u);
    EXPECT_EQ(at(11, 11), 0xFF0000u);
    EXPECT_EQ(at(12, 12), 0x0000FFu);
    EXPECT_EQ(at(17, 17), 0x00FF00u);
    EXPECT_EQ(at(30, 17), 0xFFFFFFu);
    EXPECT_EQ(at(17, 30), 0x000000u);
    EXPECT_EQ(at(30, 30), 0xFFFF00u);
}

}  // namespace d3d9test
