// The Colour open behaviour as the player sees it: a bar map written by the
// engine's writer and loaded back, drawn by the engine's renderer on the
// device back end (real OpenGL in a hidden window); the frame read back
// shows the bar in the behaviour's start colour while closed, the blend half
// way and the end colour once open.

#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorColor.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace baropenpixels {
namespace {

using namespace zk;

constexpr int kBarPixelsWidth = 128;
constexpr int kBarPixelsHeight = 96;
// The bar's rectangle on the window.
constexpr int kBarLeft = 40, kBarTop = 30, kBarWidth = 48, kBarHeight = 36;

using SBarRgb = ZarnelTest::SPixelRgb;

class BarOpenPixels : public ::testing::Test {
protected:
    void SetUp() override {
        pixels.Folder().Write("white.png", ZarnelTest::SolidColourPng(16, {255, 255, 255}));
        ASSERT_TRUE(pixels.Open());
        ASSERT_TRUE(ZarnelTest::SaveBuiltScene(
            pixels.Folder().Root(), "bar",
            [](CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
                auto bar = rtti_pointer_cast<CInventory>(
                    CHierarchyObject::From(hierarchy.CreateObject(CInventory::GetStaticTypeInfo(), "Bar", scene))
                        ->GetSelf());
                bar->SetPosition(vec2{float(kBarLeft), float(kBarTop)});
                bar->SetWidth(float(kBarWidth));
                bar->SetHeight(float(kBarHeight));
                bar->SetAlphaMode(kAlphaBlended);
                bar->SetTextureName("white.png");
                auto colour = rtti_pointer_cast<CInvOpenBehaviorColor>(
                    CHierarchyObject::From(hierarchy.CreateObject(CInvOpenBehaviorColor::GetStaticTypeInfo(),
                                                                  "Open Behavior_Color", bar->GetObjectSelf()))
                        ->GetSelf());
                colour->m_Time = 2.0f;
                colour->m_Start = color{0.2f, 0.2f, 0.2f, 1.0f};
                colour->m_End = color{1.0f, 0.5f, 0.0f, 1.0f};
            },
            false));
        map = ZarnelTest::MakeHierarchy("BarPixels");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*map, pixels.Folder().Root(), "bar", ZarnelTest::EStoredForm::kMapFile));
        bar = rtti_pointer_cast<CInventory>(
            CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Bar"))->GetSelf());
        ASSERT_TRUE(bar);
        map->LoadResources();
    }
    void TearDown() override {
        bar.reset();
        if (map) map->Finalize();
        map.reset();
    }

    // The colour at the bar's centre in a frame drawn and read back.
    SBarRgb Centre() { return pixels.At(pixels.Frame(*map), kBarLeft + kBarWidth / 2, kBarTop + kBarHeight / 2); }

    ZarnelTest::CDevicePixelWindow pixels{"zarnel-bar-pixels", kBarPixelsWidth, kBarPixelsHeight};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CInventory> bar;
};

TEST_F(BarOpenPixels, TheBarShowsTheColourOfItsOpenProgress) {
    struct SRow {
        float progress;
        SBarRgb expected;
    };
    // The first row is the colour the load gave the closed bar.
    const std::vector<SRow> rows = {{-1.0f, {51, 51, 51}}, {0.5f, {153, 89, 25}}, {1.0f, {255, 128, 0}}};
    for (const SRow& row : rows) {
        if (row.progress >= 0.0f) EXPECT_FLOAT_EQ(bar->SetOpenProgress(row.progress), row.progress);
        const SBarRgb got = Centre();
        EXPECT_LE(std::abs(got.r - row.expected.r), 3) << row.progress << " red " << got.r;
        EXPECT_LE(std::abs(got.g - row.expected.g), 3) << row.progress << " green " << got.g;
        EXPECT_LE(std::abs(got.b - row.expected.b), 3) << row.progress << " blue " << got.b;
    }
}

}  // namespace
}  // namespace baropenpixels
