// Dialogs drawn by the engine's renderer on the device back end (real
// OpenGL through Mesa in a hidden SDL window), frames read back: a
// full-screen dialog spares the renderer the red quad behind it while it is
// shown and not fading, and lets it be drawn during its fade-in; the screen
// backdrop covers what lies behind in its colour and fades with the dialog.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "Tests/Core/GameObjects/Dialogs/Dress/DressWorld.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dresstest {
namespace {

using namespace zk;
using ZarnelTest::SPixelRgb;

constexpr int kWidth = 64, kHeight = 48;
// Points of the window behind the dialog and inside it.
constexpr int kBehindX = 4, kBehindY = 4;
constexpr int kInsideX = 32, kInsideY = 24;

struct SDressPixelsSetup {
    bool fullScreen = false;
    bool backdrop = false;
};

class DressPixels : public ::testing::Test {
protected:
    void SetUp() override {
        window.Folder().Write("_whiteTex.png", ZarnelTest::SolidColourPng(8, {255, 255, 255}));
        window.Folder().Write("green.png", ZarnelTest::SolidColourPng(8, {0, 255, 0}));
        ASSERT_TRUE(window.Open());
    }
    void TearDown() override {
        dialog.reset();
        if (map) map->Finalize();
        map.reset();
    }
    // A red quad over the whole window and in front of it the green dialog
    // "Box" (20 x 20 in the middle).
    void Load(const SDressPixelsSetup& setup) {
        map = BuildAndLoad(
            window.Folder().Root(), "Pixels",
            [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
                auto behind = AddTo<CPanel>(h, "CPanel", "Behind", scene);
                auto box = AddTo<CDialog>(h, "CDialog", "Box", scene);
                ASSERT_TRUE(behind && box);
                behind->SetWidth(float(kWidth));
                behind->SetHeight(float(kHeight));
                behind->SetAlphaMode(kAlphaBlended);
                behind->SetTextureName("_whiteTex.png");
                behind->SetColor(color{1.0f, 0.0f, 0.0f, 1.0f});
                box->SetPosition(vec2{22.0f, 14.0f});
                box->SetWidth(20.0f);
                box->SetHeight(20.0f);
                box->SetAlphaMode(kAlphaBlended);
                // Untinted: the backdrop takes the dialog's colour too.
                box->SetTextureName("green.png");
                box->SetVisible(false);
                box->m_TreatAsFullScreenDialog = setup.fullScreen;
                box->m_ScreenBackground = setup.backdrop;
                box->m_ScreenBackgroundColor = color{0.0f, 0.0f, 1.0f, 1.0f};
            },
            false, "CBaseScene2D");
        ASSERT_TRUE(map);
        map->LoadResources();
        dialog = FindIn<CDialog>(map, "Box");
        ASSERT_TRUE(dialog);
    }
    SPixelRgb Behind() {
        const std::vector<uint32_t> frame = window.Frame(*map);
        return window.At(frame, kBehindX, kBehindY);
    }
    SPixelRgb Inside() {
        const std::vector<uint32_t> frame = window.Frame(*map);
        return window.At(frame, kInsideX, kInsideY);
    }
    static bool Near(const SPixelRgb& got, const SPixelRgb& wanted) {
        return ZarnelTest::PixelDistance(got, wanted) <= 12;
    }

    ZarnelTest::CDevicePixelWindow window{"zarnel-dialog-pixels", kWidth, kHeight};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CDialog> dialog;
};

constexpr SPixelRgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0}, kBlue{0, 0, 255};

TEST_F(DressPixels, AFullScreenDialogStopsTheDrawingBehindItWhileShownAndNotFading) {
    Load({.fullScreen = true});
    EXPECT_TRUE(Near(Behind(), kRed)) << "nothing shown yet";
    dialog->ShowDialog(map, 0.0f);
    EXPECT_TRUE(Near(Inside(), kGreen)) << "the dialog itself is drawn";
    EXPECT_TRUE(Near(Behind(), kBlack)) << "what lies behind is not";
    EXPECT_TRUE(Near(Behind(), kBlack)) << "in every frame";

    dialog->HideDialog(true, 0.0f);
    RunFrames(*dialog, 0.1f);
    ASSERT_FALSE(dialog->IsVisible());
    EXPECT_TRUE(Near(Behind(), kRed)) << "hidden, it marks nothing";
}

TEST_F(DressPixels, DuringTheFadesTheSceneBehindStaysDrawn) {
    Load({.fullScreen = true});
    dialog->ShowDialog(map, 0.5f);
    RunFrames(*dialog, 0.1f);
    ASSERT_TRUE(dialog->IsFading());
    EXPECT_TRUE(Near(Behind(), kRed));
    RunFrames(*dialog, 0.5f);
    ASSERT_FALSE(dialog->IsFading());
    EXPECT_TRUE(Near(Behind(), kBlack));

    dialog->HideDialog(true, 0.5f);
    RunFrames(*dialog, 0.1f);
    ASSERT_TRUE(dialog->IsFading());
    EXPECT_TRUE(Near(Behind(), kRed)) << "and during its fade-out";
}

TEST_F(DressPixels, AnOrdinaryDialogLeavesTheSceneBehindDrawn) {
    Load({});
    dialog->ShowDialog(map, 0.0f);
    EXPECT_TRUE(Near(Inside(), kGreen));
    EXPECT_TRUE(Near(Behind(), kRed));
}

TEST_F(DressPixels, TheBackdropCoversTheScreenBelowTheDialogAndFadesWithIt) {
    Load({.backdrop = true});
    EXPECT_TRUE(Near(Behind(), kRed)) << "hidden until the show";
    dialog->ShowDialog(map, 0.0f);
    EXPECT_TRUE(Near(Behind(), kBlue));
    EXPECT_TRUE(Near(Inside(), kGreen)) << "the backdrop sorts below the dialog's own picture";

    dialog->SetAlpha(0.5f);
    const SPixelRgb half = Behind();
    EXPECT_NEAR(half.r, 128, 6) << "half the red shows through";
    EXPECT_LE(half.g, 6);
    EXPECT_NEAR(half.b, 128, 6);
}

TEST_F(DressPixels, AFullScreenDialogsBackdropIsDrawnWithIt) {
    Load({.fullScreen = true, .backdrop = true});
    dialog->ShowDialog(map, 0.0f);
    EXPECT_TRUE(Near(Behind(), kBlue));
    EXPECT_TRUE(Near(Inside(), kGreen));
}

}  // namespace
}  // namespace dresstest
