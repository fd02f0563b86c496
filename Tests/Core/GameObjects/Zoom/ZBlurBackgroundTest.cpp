// The zoom background and the blurred texture it shows: it keeps the
// render element the zoom scene hands it while the element's name is its
// texture name, drops it for another texture name or another element, and
// when it leaves the location (also through a real map switch).

#include "Tests/Core/GameObjects/Zoom/ZBlurWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zblurtest {
namespace {

using TexturePtr = std::shared_ptr<zk::IGfxRenderTexture>;

TEST(ZBlurBackground, KeepsTheBlurredTextureOnlyWhileItShowsIt) {
    ZBlurGame game;
    ASSERT_TRUE(game.entered);
    game.OpenZoom("Drawer");
    std::shared_ptr<zk::CZoomBackground> background = game.Background(0);
    ASSERT_TRUE(background);
    const std::string blurred = "__ZoomSceneBlurTex0";
    const TexturePtr element = background->GetBlurRenderElement();
    ASSERT_TRUE(element) << "handed over by the zoom scene";
    ASSERT_EQ(background->GetTextureName(), blurred);
    const TexturePtr other = game.Controller()->GetOrCreateRenderTarget("__OtherBlur", 8, 8);
    ASSERT_TRUE(other);

    const struct {
        const char* what;
        std::function<void(zk::CZoomBackground&)> change;
        bool kept;
        const char* textureName;
    } rows[] = {
        {"the same texture name again", [&](zk::CZoomBackground& b) { b.SetTextureName(blurred); }, true,
         blurred.c_str()},
        {"another texture name", [](zk::CZoomBackground& b) { b.SetTextureName("red.png"); }, false, "red.png"},
        {"an empty texture name", [](zk::CZoomBackground& b) { b.SetTextureName(""); }, false, ""},
        {"an element of another name", [&](zk::CZoomBackground& b) { b.SetBlurRenderElement(other); }, false,
         blurred.c_str()},
        {"no element", [](zk::CZoomBackground& b) { b.SetBlurRenderElement(nullptr); }, false, blurred.c_str()},
        {"the element of its name again", [&](zk::CZoomBackground& b) { b.SetBlurRenderElement(element); }, true,
         blurred.c_str()},
        {"leaving the location", [](zk::CZoomBackground& b) { b.LeaveLocation(); }, false, blurred.c_str()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the state the zoom scene leaves.
        background->SetTextureName(blurred);
        background->SetBlurRenderElement(element);
        ASSERT_EQ(background->GetBlurRenderElement(), element);
        row.change(*background);
        EXPECT_EQ(background->GetBlurRenderElement(), row.kept ? element : nullptr);
        EXPECT_EQ(background->GetTextureName(), row.textureName);
    }

    // An element offered before the panel shows its name is refused; once
    // named, the same element is kept.
    background->SetTextureName("red.png");
    background->SetBlurRenderElement(other);
    EXPECT_FALSE(background->GetBlurRenderElement());
    background->SetTextureName("__OtherBlur");
    background->SetBlurRenderElement(other);
    EXPECT_EQ(background->GetBlurRenderElement(), other);
}

TEST(ZBlurBackground, AMapSwitchDropsTheKeptTexture) {
    ZBlurGame game;
    ASSERT_TRUE(game.entered);
    // The template's own background stays in the map whatever the zooms do.
    std::shared_ptr<zk::CZoomBackground> background = game.In<zk::CZoomBackground>("FrameBg");
    ASSERT_TRUE(background);
    const TexturePtr texture = game.Controller()->GetOrCreateRenderTarget("__ZoomSceneBlurTex7", 8, 8);
    ASSERT_TRUE(texture);
    background->SetTextureName("__ZoomSceneBlurTex7");
    background->SetBlurRenderElement(texture);
    ASSERT_EQ(background->GetBlurRenderElement(), texture);
    ASSERT_TRUE(game.Enter("Elsewhere"));
    EXPECT_FALSE(background->GetBlurRenderElement());
    EXPECT_EQ(background->GetTextureName(), "__ZoomSceneBlurTex7") << "only the element goes";
}

}  // namespace
}  // namespace zblurtest
