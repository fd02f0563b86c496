// The pointer over a zoom switcher in a played room: its cursor type shows
// on the switchers' cursor layer 3 while it is active and the layer clears
// when the pointer leaves; the glow (an additive copy of the switcher's own
// picture, made once) fades in and out at the rates of the highlight
// settings' "ZoomSwitcher" group, tinted with the switcher's colour and the
// group's intensity, follows its size and draws over its picture; a
// switcher without a picture, disabled settings or no settings never get a
// glow. The hint image is "Hint Image", else the custom cursor preset's
// picture of the switcher's cursor.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/Cursor/CursorPreset.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zswtest_glow {
namespace {

using namespace zswtest;

constexpr int kSwitcherLayer = 3;
const zk::vec2 kAway{900.0f, 600.0f};

std::string CursorOnLayer(int layer) {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetCursor(layer).Name : std::string("(no cursor)");
}

// "Switcher" (the picture "drawer.png", 200 x 100 at (100, 100)) and
// "Plain" (no picture, at (500, 100)), both opening "Drawer"; "Blocked"
// (with a picture, at (100, 400)) waits for a condition that does not hold.
void LayOutGlowRoom(ZSwRoom& room) {
    ZarnelTest::WriteFileBytes(room.layout.folder + "/drawer.png", ZarnelTest::SolidPng(20, 10, 0xFF00FF00u));
    auto drawer = room.AddContent("Drawer", {300.0f, 300.0f}, {400.0f, 300.0f});
    auto pictured = room.AddSwitcher<zk::CZoomSwitcher>("Switcher", {100.0f, 100.0f}, {200.0f, 100.0f}, drawer);
    pictured->SetTextureName("drawer.png");
    room.AddSwitcher<zk::CZoomSwitcher>("Plain", {500.0f, 100.0f}, {200.0f, 100.0f}, drawer);
    auto blocked = room.AddSwitcher<zk::CZoomSwitcher>("Blocked", {100.0f, 400.0f}, {200.0f, 100.0f}, drawer);
    blocked->SetTextureName("drawer.png");
    room.map.Add<CZSwToggleCondition>("Conditions_Gate", blocked->GetObjectSelf());
}

ZSwSettings Highlights(bool enabled = true) {
    ZSwSettings settings;
    settings.highlight = true;
    settings.highlightEnabled = enabled;
    settings.intensity = 0.5f;
    settings.fadeIn = 0.5f;
    settings.fadeOut = 0.25f;
    return settings;
}

TEST(ZSwGlow, TheCursorTypeShowsOnLayerThreeWhileTheSwitcherIsActive) {
    ZSwGame game(LayOutGlowRoom);
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    switcher->m_CursorType = 11;
    game.MoveMouse(game.At("Switcher"));
    EXPECT_EQ(CursorOnLayer(kSwitcherLayer), zk::GetCursorTypeName(11));
    game.MoveMouse(kAway);
    EXPECT_EQ(CursorOnLayer(kSwitcherLayer), "");
    // An inactive switcher shows none; leaving still clears the layer.
    game.MoveMouse(game.At("Blocked"));
    EXPECT_EQ(CursorOnLayer(kSwitcherLayer), "");
    game.MoveMouse(game.At("Switcher"));
    EXPECT_EQ(CursorOnLayer(kSwitcherLayer), zk::GetCursorTypeName(11));
    game.MoveMouse(game.At("Blocked"));
    EXPECT_EQ(CursorOnLayer(kSwitcherLayer), "");
}

TEST(ZSwGlow, TheGlowFadesInAndOutAtTheSettingsRatesWithTheIntensity) {
    ZSwGame game(LayOutGlowRoom, Highlights());
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    EXPECT_FALSE(switcher->GetGlowImage());
    game.MoveMouse(game.At("Switcher"));
    std::shared_ptr<zk::IGfxImage2D> glow = switcher->GetGlowImage();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetAlphaMode(), zk::kAlphaAdditive);
    EXPECT_EQ(glow->GetTextureName(), "drawer.png");
    EXPECT_FLOAT_EQ(glow->GetWidth(), 200.0f);
    EXPECT_FLOAT_EQ(glow->GetHeight(), 100.0f);
    EXPECT_TRUE(glow->IsVisible());
    // The frame of the move already faded one step of 0.05 s over 0.5 s.
    EXPECT_EQ(switcher->GetGlowFadeState(), zk::CZoomSwitcher::kGlowFadingIn);
    EXPECT_NEAR(switcher->GetGlowLevel(), 0.1f, 1e-4f);
    game.Frames(4, kZSwFrame);
    EXPECT_NEAR(switcher->GetGlowLevel(), 0.5f, 1e-4f);
    ASSERT_TRUE(glow->GetColor());
    EXPECT_NEAR(glow->GetColor()->a, 0.5f * 0.5f, 1e-4f);
    game.Frames(6, kZSwFrame);
    EXPECT_FLOAT_EQ(switcher->GetGlowLevel(), 1.0f);
    EXPECT_EQ(switcher->GetGlowFadeState(), zk::CZoomSwitcher::kGlowStill);
    EXPECT_NEAR(glow->GetColor()->a, 0.5f, 1e-4f);

    game.MoveMouse(kAway);
    EXPECT_EQ(switcher->GetGlowFadeState(), zk::CZoomSwitcher::kGlowFadingOut);
    EXPECT_NEAR(switcher->GetGlowLevel(), 0.8f, 1e-4f);
    game.Frames(4, kZSwFrame);
    EXPECT_NEAR(switcher->GetGlowLevel(), 0.0f, 1e-4f);
    game.Frames(1, kZSwFrame);
    EXPECT_EQ(switcher->GetGlowLevel(), 0.0f);
    EXPECT_EQ(switcher->GetGlowFadeState(), zk::CZoomSwitcher::kGlowStill);
    EXPECT_NEAR(glow->GetColor()->a, 0.0f, 1e-4f);
    // Made once for the switcher's life.
    game.MoveMouse(game.At("Switcher"));
    EXPECT_EQ(switcher->GetGlowImage(), glow);
}

TEST(ZSwGlow, TheGlowTakesTheSwitchersColourSizeAndPlaceOverItsPicture) {
    ZSwGame game(LayOutGlowRoom, Highlights());
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    game.MoveMouse(game.At("Switcher"));
    game.Frames(10, kZSwFrame);
    std::shared_ptr<zk::IGfxImage2D> glow = switcher->GetGlowImage();
    ASSERT_TRUE(glow && glow->GetColor());
    // The 2D object's colour step hands the new colour to the glow too.
    switcher->SetColor(zk::color{1.0f, 0.5f, 0.25f, 0.8f});
    switcher->UpdateGfxColor();
    const zk::color* tint = glow->GetColor();
    EXPECT_NEAR(tint->r, 1.0f, 1e-4f);
    EXPECT_NEAR(tint->g, 0.5f, 1e-4f);
    EXPECT_NEAR(tint->b, 0.25f, 1e-4f);
    EXPECT_NEAR(tint->a, 0.8f * 0.5f, 1e-4f);
    switcher->SetWidth(160.0f);
    switcher->SetHeight(120.0f);
    EXPECT_FLOAT_EQ(glow->GetWidth(), 160.0f);
    EXPECT_FLOAT_EQ(glow->GetHeight(), 120.0f);
    switcher->RefreshGfx(true);
    ASSERT_TRUE(switcher->GetImage());
    EXPECT_GT(glow->GetOrder(), switcher->GetImage()->GetOrder());
}

TEST(ZSwGlow, NoPictureDisabledSettingsOrNoSettingsMakeNoGlow) {
    {
        ZSwGame game(LayOutGlowRoom, Highlights());
        ASSERT_TRUE(game.Ready());
        auto plain = game.Get<zk::CZoomSwitcher>("Plain");
        ASSERT_TRUE(plain);
        game.MoveMouse(game.At("Plain"));
        game.Frames(3, kZSwFrame);
        EXPECT_FALSE(plain->GetGlowImage());
        EXPECT_EQ(plain->GetGlowFadeState(), zk::CZoomSwitcher::kGlowStill);
        game.MoveMouse(kAway);
        EXPECT_EQ(plain->GetGlowFadeState(), zk::CZoomSwitcher::kGlowStill);
        EXPECT_EQ(plain->GetGlowLevel(), 0.0f);
    }
    for (const bool settings : {true, false}) {
        SCOPED_TRACE(settings ? "disabled" : "none");
        ZSwGame game(LayOutGlowRoom, settings ? Highlights(false) : ZSwSettings{});
        ASSERT_TRUE(game.Ready());
        auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
        ASSERT_TRUE(switcher);
        game.MoveMouse(game.At("Switcher"));
        game.Frames(3, kZSwFrame);
        EXPECT_FALSE(switcher->GetGlowImage());
        EXPECT_EQ(switcher->GetGlowLevel(), 0.0f);
    }
}

TEST(ZSwGlow, TheHintImageIsTheFieldElseTheCustomPresetsCursorPicture) {
    ZSwGame game([](ZSwRoom& room) {
        LayOutGlowRoom(room);
        auto preset = room.map.Add<zk::CCursorPreset>("Cursors", room.scene->GetObjectSelf());
        preset->SetCustomPreset(true);
        preset->GetEntry(7).ImageName = "cursors/closeup.png";
        preset->GetEntry(11).ImageName = "cursors/back.png";
    });
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->GetHintImage(), "cursors/closeup.png");
    switcher->m_CursorType = 11;
    EXPECT_EQ(switcher->GetHintImage(), "cursors/back.png");
    switcher->m_HintImage = "hints/drawer.png";
    EXPECT_EQ(switcher->GetHintImage(), "hints/drawer.png");
}

}  // namespace
}  // namespace zswtest_glow
