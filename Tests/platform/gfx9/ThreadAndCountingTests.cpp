// Calls from a second thread are refused; the counting wrapper counts what
// reaches the device.

#include "Tests/platform/gfx9/Gfx9TestKit.h"
#include "platform/gfx9/CountingDevice.h"

#include <thread>

namespace gfx9test {
namespace {

using gfx9::DeviceMethod;
using gfx9::Result;
using gfx9::RS;

class Gfx9ThreadTest : public Gfx9Test {};

TEST_F(Gfx9ThreadTest, SecondThreadIsRefused) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    gfx9::Texture* texture = MakeSolidTexture(0xFFFFFFFF);
    Result state = Result::Ok, clear = Result::Ok, draw = Result::Ok, create = Result::Ok, lock = Result::Ok;
    std::uint32_t refs = 0;
    std::thread other([&] {
        state = m_Device->SetRenderState(RS::AlphaBlendEnable, 1);
        clear = m_Device->Clear(0, nullptr, gfx9::ClearFlag::Target, 0, 1.0f, 0);
        draw = m_Device->DrawPrimitive(gfx9::PrimitiveType::TriangleList, 0, 1);
        gfx9::Texture* made = nullptr;
        create = m_Device->CreateTexture(4, 4, 1, 0, gfx9::Format::A8R8G8B8, gfx9::Pool::Managed, &made);
        gfx9::LockedRect locked;
        lock = texture->LockRect(0, &locked, nullptr, 0);
        refs = m_Device->Release();  // refused: the device stays
    });
    other.join();
    for (Result r : {state, clear, draw, create, lock}) EXPECT_EQ(r, Result::InvalidCall);
    EXPECT_GE(refs, 1u);
    std::uint32_t value = 9;
    ASSERT_EQ(m_Device->GetRenderState(RS::AlphaBlendEnable, &value), Result::Ok);
    EXPECT_EQ(value, 0u) << "the refused call changed nothing";
    texture->Release();
}

TEST_F(Gfx9ThreadTest, CountingWrapperCountsEachCallAndPassesItOn) {
    ASSERT_NE(MakeDevice(8, 8), nullptr);
    gfx9::CountingDevice* counting = gfx9::CountingDevice::Wrap(m_Device);
    ASSERT_NE(counting, nullptr);
    counting->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::SrcAlpha));
    counting->SetRenderState(RS::DestBlend, static_cast<std::uint32_t>(gfx9::Blend::InvSrcAlpha));
    counting->SetRenderState(RS::SrcBlend, static_cast<std::uint32_t>(gfx9::Blend::SrcAlpha));
    counting->SetSamplerState(1, gfx9::SAMP::MinFilter, static_cast<std::uint32_t>(gfx9::TextureFilter::Linear));
    counting->SetTextureStageState(2, gfx9::TSS::ColorOp, static_cast<std::uint32_t>(gfx9::TOP::Add));
    EXPECT_EQ(counting->Count(DeviceMethod::SetRenderState), 3u);
    EXPECT_EQ(counting->Count(DeviceMethod::SetRenderState, static_cast<std::uint32_t>(RS::SrcBlend)), 2u);
    EXPECT_EQ(counting->Count(DeviceMethod::SetRenderState, static_cast<std::uint32_t>(RS::DestBlend)), 1u);
    EXPECT_EQ(counting->Count(DeviceMethod::SetSamplerState, static_cast<std::uint32_t>(gfx9::SAMP::MinFilter), 1), 1u);
    EXPECT_EQ(counting->Count(DeviceMethod::SetSamplerState, static_cast<std::uint32_t>(gfx9::SAMP::MinFilter), 0), 0u);
    EXPECT_EQ(counting->Count(DeviceMethod::SetTextureStageState), 1u);
    EXPECT_STREQ(gfx9::DeviceMethodName(counting->Calls().back().method), "SetTextureStageState");
    // The calls reached the real device.
    std::uint32_t value = 0;
    ASSERT_EQ(m_Device->GetRenderState(RS::DestBlend, &value), Result::Ok);
    EXPECT_EQ(value, static_cast<std::uint32_t>(gfx9::Blend::InvSrcAlpha));
    ASSERT_EQ(m_Device->GetTextureStageState(2, gfx9::TSS::ColorOp, &value), Result::Ok);
    EXPECT_EQ(value, static_cast<std::uint32_t>(gfx9::TOP::Add));
    // Results come back unchanged, refusals included.
    EXPECT_EQ(counting->SetRenderState(RS::Count, 0), Result::InvalidCall);
    counting->ClearCalls();
    EXPECT_EQ(counting->Count(DeviceMethod::SetRenderState), 0u);
    EXPECT_EQ(counting->Release(), 0u);
}

}  // namespace
}  // namespace gfx9test
