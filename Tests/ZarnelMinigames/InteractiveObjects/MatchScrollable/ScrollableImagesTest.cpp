// What the strips draw, read back from the null back end: the panel's own
// image hidden, the two extra images splitting the texture at the offset
// (sizes, places and texture coordinates of the drawn vertices), their
// visibility following the strip's; and the overlay image helper itself.

#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/Shared/OverlayImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace istest {
namespace {

using zk::vec2;

// The drawn corners of an axis-aligned image, top-left, top-right,
// bottom-left, bottom-right: positions on the screen and texture
// coordinates.
struct IsCorners {
    std::array<vec2, 4> at{};
    std::array<vec2, 4> uv{};
};

IsCorners IsDrawnCorners(zk::IGfxImage2D& image) {
    IsCorners corners;
    auto* plain = dynamic_cast<zk::CGfxImage2D*>(&image);
    if (!plain) return corners;
    if (!plain->IsLoaded()) plain->LoadResources();
    plain->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    const zk::CGfxBufferHandle& range = plain->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    if (!buffer) return corners;
    const auto* data = static_cast<const zk::SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    const std::vector<zk::SClipVertex> vertices(data, data + size_t(plain->GetTriangleCount()) * 3);
    buffer->Unlock();
    if (vertices.empty()) return corners;
    // Of an upright rectangle: the least and most x + y, and x - y.
    auto pick = [&](auto key, bool most) {
        auto better = [&](const zk::SClipVertex& a, const zk::SClipVertex& b) { return key(a) < key(b); };
        return most ? *std::max_element(vertices.begin(), vertices.end(), better)
                    : *std::min_element(vertices.begin(), vertices.end(), better);
    };
    auto sum = [](const zk::SClipVertex& v) { return v.x + v.y; };
    auto difference = [](const zk::SClipVertex& v) { return v.x - v.y; };
    const zk::SClipVertex picked[4] = {pick(sum, false), pick(difference, true), pick(difference, false),
                                       pick(sum, true)};
    // The vertices span the unit square; the world transform places them.
    const zk::matrix4 world = plain->GetWorldTransform();
    const float* m = world.m;
    for (int i = 0; i < 4; ++i) {
        const float x = picked[i].x;
        const float y = picked[i].y;
        const float w = x * m[3] + y * m[7] + m[15];
        corners.at[i] = vec2{(x * m[0] + y * m[4] + m[12]) / w, (x * m[1] + y * m[5] + m[13]) / w};
        corners.uv[i] = vec2{picked[i].u, picked[i].v};
    }
    return corners;
}

void IsExpectNear(const vec2& actual, const vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void IsExpectCorners(zk::IGfxImage2D& image, const vec2& topLeft, const vec2& size, float vTop, float vBottom) {
    const IsCorners drawn = IsDrawnCorners(image);
    IsExpectNear(drawn.at[0], topLeft, "top-left");
    IsExpectNear(drawn.at[3], vec2{topLeft.x + size.x, topLeft.y + size.y}, "bottom-right");
    IsExpectNear(drawn.uv[0], vec2{0.0f, vTop}, "top-left texture coordinate");
    IsExpectNear(drawn.uv[1], vec2{1.0f, vTop}, "top-right texture coordinate");
    IsExpectNear(drawn.uv[2], vec2{0.0f, vBottom}, "bottom-left texture coordinate");
    IsExpectNear(drawn.uv[3], vec2{1.0f, vBottom}, "bottom-right texture coordinate");
}

TEST(IsImages, TheTwoImagesSplitTheTextureAtTheOffset) {
    IsOptions options;
    options.strips = {IsStrip{100, 0, 0}};
    options.tolerance = 0;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    auto strip = world.Strip(0);
    ASSERT_TRUE(strip && strip->GetImage());
    auto upper = strip->GetUpperImage();
    auto lower = strip->GetLowerImage();
    ASSERT_TRUE(upper && lower);
    EXPECT_FALSE(strip->GetImage()->IsVisible()) << "the panel's own image is hidden";
    EXPECT_EQ(upper->GetTextureName(), kIsStripTexture);
    EXPECT_EQ(lower->GetTextureName(), kIsStripTexture);
    EXPECT_TRUE(upper->IsVisible());
    const vec2 corner = strip->LocalToGlobal(vec2{0, 0}, true);
    IsExpectCorners(*upper, corner, vec2{100, 100}, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(lower->GetHeight(), 0.0f) << "at 0 the lower part is empty";

    // Up by 30: the texture from 0.3 down fills the top 70 pixels, its top
    // 0.3 the 30 pixels below.
    world.DragStrip(0, {-30});
    ASSERT_EQ(strip->GetCurrentOffset(), 30);
    world.kit.Frame();
    EXPECT_FLOAT_EQ(upper->GetWidth(), 100.0f);
    EXPECT_NEAR(upper->GetHeight(), 70.0f, 1e-3f);
    EXPECT_NEAR(lower->GetHeight(), 30.0f, 1e-3f);
    IsExpectCorners(*upper, corner, vec2{100, 70}, 0.3f, 1.0f);
    IsExpectCorners(*lower, vec2{corner.x, corner.y + 70.0f}, vec2{100, 30}, 0.0f, 0.3f);
    EXPECT_FALSE(strip->GetImage()->IsVisible());
}

TEST(IsImages, TheImagesFollowTheStripsVisibilityAndItsOwnStaysHidden) {
    IsOptions options;
    options.strips = {IsStrip{100, 25, 0}};
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    auto strip = world.Strip(0);
    ASSERT_TRUE(strip && strip->GetUpperImage() && strip->GetLowerImage());
    strip->SetVisible(false);
    EXPECT_FALSE(strip->GetUpperImage()->IsVisible());
    EXPECT_FALSE(strip->GetLowerImage()->IsVisible());
    strip->SetVisible(true);
    EXPECT_TRUE(strip->GetUpperImage()->IsVisible());
    EXPECT_TRUE(strip->GetLowerImage()->IsVisible());
    EXPECT_FALSE(strip->GetImage()->IsVisible());
    // A new size reaches both parts.
    strip->SetWidth(60);
    EXPECT_FLOAT_EQ(strip->GetUpperImage()->GetWidth(), 60.0f);
    EXPECT_NEAR(strip->GetUpperImage()->GetHeight(), 75.0f, 1e-3f);
    EXPECT_NEAR(strip->GetLowerImage()->GetHeight(), 25.0f, 1e-3f);
}

TEST(IsOverlayImage, MakesRefreshesAndRemovesOneImageOfTheObject) {
    IsWorld world(IsOptions{});
    ASSERT_TRUE(world.Start());
    auto scene = world.kit.Find<zk::CHierarchyObject>("RoomScene");
    ASSERT_TRUE(scene);
    auto tint = mgkit::AddPanel(scene->GetObjectSelf(), "Tint", {0, 0}, {10, 10});
    ASSERT_TRUE(tint);
    tint->SetColor(zk::color{0.5f, 1.0f, 1.0f, 1.0f});
    tint->SetForceColor(true);
    auto panel = mgkit::AddPanel(tint->GetObjectSelf(), "Host", {10, 20}, {64, 48});
    ASSERT_TRUE(panel);
    panel->SetColor(zk::color{1.0f, 0.5f, 1.0f, 0.8f});
    const size_t before = panel->GetGfx().size();

    std::shared_ptr<zk::IGfxImage2D> slot;
    zk::SetOverlayImage(*panel, slot, "strip.png");
    ASSERT_TRUE(slot);
    EXPECT_EQ(panel->GetGfx().size(), before + 1);
    EXPECT_EQ(slot->GetTextureName(), "strip.png");
    EXPECT_FLOAT_EQ(slot->GetWidth(), 64.0f);
    EXPECT_FLOAT_EQ(slot->GetHeight(), 48.0f);
    EXPECT_EQ(*slot->GetColor(), (zk::color{0.5f, 0.5f, 1.0f, 0.8f})) << "tinted by the parent";
    EXPECT_EQ(slot->GetOrder(), static_cast<uint32_t>(panel->GetRenderOrder() + 1));
    EXPECT_TRUE(slot->IsVisible());

    // Again with another texture: the same image, refreshed.
    const std::shared_ptr<zk::IGfxImage2D> first = slot;
    panel->SetVisible(false);
    zk::SetOverlayImage(*panel, slot, "fx.png");
    EXPECT_EQ(slot, first);
    EXPECT_EQ(panel->GetGfx().size(), before + 1);
    EXPECT_EQ(slot->GetTextureName(), "fx.png");
    EXPECT_FALSE(slot->IsVisible());

    zk::SetOverlayImage(*panel, slot, "");
    EXPECT_FALSE(slot);
    EXPECT_EQ(panel->GetGfx().size(), before);
    EXPECT_EQ(std::count(panel->GetGfx().begin(), panel->GetGfx().end(), first), 0);
    zk::SetOverlayImage(*panel, slot, "");
    EXPECT_FALSE(slot);
    EXPECT_EQ(panel->GetGfx().size(), before);
}

}  // namespace
}  // namespace istest
