// The scroll bar's nine images read back from the null renderer: their
// textures, blend modes, sizes, transforms and texture rectangles along a
// vertical and a horizontal axis, which of them show (hover through the real
// input stack and the gamepad), their colour, and the order they draw in.

#include "Core/Source/Input/LowLevelEvent.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace scrolltest {
namespace {

using Image = CScrollBar::EImage;

// What one image shows, read back from the renderer's drawable.
struct SWImageState {
    std::string texture;
    bool visible = false;
    int alphaMode = -1;
    float width = 0.0f, height = 0.0f;
    float scaleX = 0.0f, scaleY = 0.0f;  // the transformation's diagonal
    float x = 0.0f, y = 0.0f;            // its translation
    float maxU = 0.0f, maxV = 0.0f;      // the drawn texture rectangle's far corner
};

SWImageState Read(const CScrollBar& bar, Image which) {
    SWImageState state;
    auto* image = dynamic_cast<CGfxImage2D*>(bar.GetImage(which).get());
    if (!image) return state;
    state.texture = image->GetTextureName();
    state.visible = image->IsVisible();
    state.alphaMode = image->GetAlphaMode();
    state.width = image->GetWidth();
    state.height = image->GetHeight();
    const matrix4& m = *image->GetTransform();
    state.scaleX = m.m[0];
    state.scaleY = m.m[5];
    state.x = m.m[12];
    state.y = m.m[13];
    // The texture rectangle as the drawable's vertices carry it.
    if (!image->IsLoaded()) image->LoadResources();
    image->PrepareRender(CGfxRenderer::GetLowLevelRenderer());
    const CGfxBufferHandle& range = image->GetVertexRange();
    if (auto buffer = range.GetVertexBuffer()) {
        const auto* data = static_cast<const SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
        for (int i = 0; i < image->GetTriangleCount() * 3; ++i) {
            state.maxU = std::max(state.maxU, data[i].u);
            state.maxV = std::max(state.maxV, data[i].v);
        }
        buffer->Unlock();
    }
    return state;
}

class SWImages : public ScrollWorld {
protected:
    // A bar "Bar" at (100, 50), 20 x 200 (or 200 x 20 when horizontal), at
    // the middle of its range, with the settings; written and loaded.
    std::shared_ptr<CScrollBar> LoadBar(bool horizontal,
                                        const std::vector<std::pair<std::string, std::string>>& fields) {
        std::shared_ptr<CHierarchy> built = NewMap("Images");
        HierarchyObjectPtr bar = Add(*built, "CScrollBar", "Bar", nullptr, {100, 50}, horizontal ? 200.0f : 20.0f,
                                     horizontal ? 20.0f : 200.0f);
        auto* object = CHierarchyObject::From(bar);
        SetField(*object, "Horizontal Scrollbar", horizontal ? "1" : "0");
        SetField(*object, "Value", "0.5");
        for (const auto& [field, text] : fields) SetField(*object, field, text);
        map = WriteAndLoad(built, "images.morlmap");
        std::shared_ptr<CScrollBar> loaded = Find<CScrollBar>(map, "Bar");
        if (loaded) map->Update(0.0f);
        return loaded;
    }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(SWImages, TheVerticalLayoutPlacesTheNineImagesAlongY) {
    for (bool flipped : {true, false}) {
        SCOPED_TRACE(flipped ? "flipped" : "not flipped");
        std::shared_ptr<CScrollBar> bar =
            LoadBar(false, {{"Bar Source", kBarPng}, {"Flip Bottom Arrow", flipped ? "1" : "0"}});
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->IsLayoutDirty());
        const SWImageState background = Read(*bar, CScrollBar::kBackgroundImage);
        EXPECT_EQ(background.texture, kBackgroundPng);
        EXPECT_TRUE(background.visible);
        EXPECT_EQ(background.width, 20.0f);
        EXPECT_EQ(background.height, 200.0f);
        EXPECT_EQ(background.y, 0.0f);
        for (Image arrow : {CScrollBar::kTopArrowImage, CScrollBar::kBottomArrowImage}) {
            const SWImageState state = Read(*bar, arrow);
            EXPECT_EQ(state.texture, kArrowPng) << arrow;
            EXPECT_EQ(state.width, 20.0f) << arrow;
            EXPECT_EQ(state.height, 17.0f) << arrow;
            EXPECT_TRUE(state.visible) << arrow;
        }
        EXPECT_EQ(Read(*bar, CScrollBar::kTopArrowImage).y, 0.0f);
        // Flipped, the second arrow is mirrored and moved to L, covering
        // [L - A2, L] upside down; otherwise moved to L - A2.
        const SWImageState bottom = Read(*bar, CScrollBar::kBottomArrowImage);
        EXPECT_EQ(bottom.scaleY, flipped ? -1.0f : 1.0f);
        EXPECT_EQ(bottom.y, flipped ? 200.0f : 183.0f);
        EXPECT_EQ(Read(*bar, CScrollBar::kBottomArrowOverImage).y, bottom.y);
        // The slider at A1 + f * T = 17 + 0.5 * 149.
        const SWImageState slider = Read(*bar, CScrollBar::kSliderImage);
        EXPECT_EQ(slider.texture, kSliderPng);
        EXPECT_EQ(slider.height, 17.0f);
        EXPECT_EQ(slider.y, 91.5f);
        EXPECT_EQ(Read(*bar, CScrollBar::kSliderOverImage).y, 91.5f);
        // The bar starts below the first arrow and ends at the slider's
        // middle; unwrapped, it shows the first half of its texture.
        const SWImageState fill = Read(*bar, CScrollBar::kBarImage);
        EXPECT_EQ(fill.texture, kBarPng);
        EXPECT_TRUE(fill.visible);
        EXPECT_EQ(fill.y, 17.0f);
        EXPECT_EQ(fill.width, 20.0f);
        EXPECT_EQ(fill.height, 8.5f + 74.5f);
        EXPECT_FLOAT_EQ(fill.maxU, 1.0f);
        EXPECT_FLOAT_EQ(fill.maxV, 0.5f);
        // No foreground or hover sources: those images stay hidden.
        for (Image hidden : {CScrollBar::kForegroundImage, CScrollBar::kTopArrowOverImage,
                             CScrollBar::kBottomArrowOverImage, CScrollBar::kSliderOverImage})
            EXPECT_FALSE(Read(*bar, hidden).visible) << hidden;
    }
}

TEST_F(SWImages, TheHorizontalLayoutPlacesThemAlongXAndWrappingSqueezesTheBar) {
    std::shared_ptr<CScrollBar> bar = LoadBar(true, {{"Bar Source", kBarPng}, {"Wrap Bar UV", "1"}});
    ASSERT_TRUE(bar);
    const SWImageState top = Read(*bar, CScrollBar::kTopArrowImage);
    EXPECT_EQ(top.width, 17.0f);
    EXPECT_EQ(top.height, 20.0f);
    const SWImageState bottom = Read(*bar, CScrollBar::kBottomArrowImage);
    EXPECT_EQ(bottom.scaleX, -1.0f);
    EXPECT_EQ(bottom.scaleY, 1.0f);
    EXPECT_EQ(bottom.x, 200.0f);
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).x, 91.5f);
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).y, 0.0f);
    const SWImageState fill = Read(*bar, CScrollBar::kBarImage);
    EXPECT_EQ(fill.x, 17.0f);
    EXPECT_EQ(fill.width, 83.0f);
    EXPECT_EQ(fill.height, 20.0f);
    EXPECT_FLOAT_EQ(fill.maxU, 1.0f) << "wrapped: the whole texture squeezed into the fill";
    EXPECT_FLOAT_EQ(fill.maxV, 1.0f);
    const SWImageState background = Read(*bar, CScrollBar::kBackgroundImage);
    EXPECT_EQ(background.width, 200.0f);
    EXPECT_EQ(background.height, 20.0f);
}

TEST_F(SWImages, FieldChangesMoveAndRetextureTheImages) {
    std::shared_ptr<CScrollBar> bar = LoadBar(false, {});
    ASSERT_TRUE(bar);
    SetField(*bar, "Slider Height", "30");
    EXPECT_TRUE(bar->IsLayoutDirty());
    map->Update(0.0f);
    // T = 200 - 17 - 17 - 30 = 136.
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).height, 30.0f);
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).y, 17.0f + 68.0f);
    SetField(*bar, "Slider Source", kSliderOverPng);
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).texture, kSliderOverPng);
    EXPECT_FALSE(Read(*bar, CScrollBar::kForegroundImage).visible);
    SetField(*bar, "Foreground Source", kForegroundPng);
    EXPECT_TRUE(Read(*bar, CScrollBar::kForegroundImage).visible);
    EXPECT_EQ(Read(*bar, CScrollBar::kForegroundImage).texture, kForegroundPng);
    SetField(*bar, "Foreground Source", "");
    EXPECT_FALSE(Read(*bar, CScrollBar::kForegroundImage).visible);
    // The hover images take their own blend mode; the others blend with 1.
    for (size_t i = 0; i < CScrollBar::kImageCount; ++i) EXPECT_EQ(Read(*bar, Image(i)).alphaMode, 1) << i;
    SetField(*bar, "Arrow Over Alpha Blend Mode", "2");
    for (size_t i = 0; i < CScrollBar::kImageCount; ++i) {
        const bool hover = i == CScrollBar::kTopArrowOverImage || i == CScrollBar::kBottomArrowOverImage ||
                           i == CScrollBar::kSliderOverImage;
        EXPECT_EQ(Read(*bar, Image(i)).alphaMode, hover ? 2 : 1) << i;
    }
    // Hidden with the bar, and back.
    bar->Hide();
    for (size_t i = 0; i < CScrollBar::kImageCount; ++i) EXPECT_FALSE(Read(*bar, Image(i)).visible) << i;
    bar->Show();
    EXPECT_TRUE(Read(*bar, CScrollBar::kSliderImage).visible);
    // The images take the bar's colour.
    bar->SetColor(color{1.0f, 0.5f, 1.0f, 0.25f});
    map->Update(0.0f);
    for (size_t i = 0; i < CScrollBar::kImageCount; ++i) {
        const color* tint = bar->GetImage(Image(i))->GetColor();
        ASSERT_TRUE(tint) << i;
        EXPECT_FLOAT_EQ(tint->g, 0.5f) << i;
        EXPECT_FLOAT_EQ(tint->a, 0.25f) << i;
    }
}

TEST_F(SWImages, TheHoverImagesFollowThePointerAndTheGamepad) {
    std::shared_ptr<CScrollBar> bar = LoadBar(false, {{"Top Arrow Over Source", kArrowOverPng},
                                                      {"Bottom Arrow Over Source", kArrowOverPng},
                                                      {"Slider Over Source", kSliderOverPng}});
    ASSERT_TRUE(bar);
    PointerFeed feed;
    feed.Frame(map);
    // Entering the bar lights nothing; its moves do.
    feed.Mouse(map, PointerMoved, {110, 150});
    struct {
        vec2 at;
        bool top, bottom;
    } moves[] = {
        {{110, 55}, true, false},    // over the first arrow
        {{110, 150}, false, false},  // over the track
        {{110, 245}, false, true},   // over the second arrow
        {{110, 67}, true, false},    // on its last row, 17
        {{600, 600}, false, false},  // off the bar
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << "at " << m.at.x << ", " << m.at.y);
        feed.Mouse(map, PointerMoved, m.at);
        EXPECT_EQ(bar->IsOverTopArrow(), m.top);
        EXPECT_EQ(bar->IsOverBottomArrow(), m.bottom);
        EXPECT_EQ(Read(*bar, CScrollBar::kTopArrowOverImage).visible, m.top);
        EXPECT_EQ(Read(*bar, CScrollBar::kBottomArrowOverImage).visible, m.bottom);
        EXPECT_FALSE(Read(*bar, CScrollBar::kSliderOverImage).visible) << "the slider lights for the gamepad only";
    }
    EXPECT_TRUE(bar->OnGamepadAction(1));
    for (Image hover :
         {CScrollBar::kTopArrowOverImage, CScrollBar::kBottomArrowOverImage, CScrollBar::kSliderOverImage})
        EXPECT_TRUE(Read(*bar, hover).visible) << hover;
    EXPECT_TRUE(bar->OnGamepadAction(2));
    for (Image hover :
         {CScrollBar::kTopArrowOverImage, CScrollBar::kBottomArrowOverImage, CScrollBar::kSliderOverImage})
        EXPECT_FALSE(Read(*bar, hover).visible) << hover;
}

std::vector<uint32_t> OrdersOf(const CScrollBar& bar, const std::vector<Image>& sequence) {
    std::vector<uint32_t> orders;
    for (Image which : sequence) orders.push_back(bar.GetImage(which)->GetOrder());
    return orders;
}

bool StrictlyRising(const std::vector<uint32_t>& values) {
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1]) return false;
    return true;
}

TEST_F(SWImages, TheNineImagesDrawInOrderWithTheSliderBelowOrAboveTheForeground) {
    const std::vector<Image> below = {
        CScrollBar::kBackgroundImage,   CScrollBar::kBarImage,         CScrollBar::kTopArrowImage,
        CScrollBar::kTopArrowOverImage, CScrollBar::kBottomArrowImage, CScrollBar::kBottomArrowOverImage,
        CScrollBar::kSliderImage,       CScrollBar::kSliderOverImage,  CScrollBar::kForegroundImage};
    const std::vector<Image> above = {
        CScrollBar::kBackgroundImage,   CScrollBar::kBarImage,         CScrollBar::kTopArrowImage,
        CScrollBar::kTopArrowOverImage, CScrollBar::kBottomArrowImage, CScrollBar::kBottomArrowOverImage,
        CScrollBar::kForegroundImage,   CScrollBar::kSliderImage,      CScrollBar::kSliderOverImage};
    for (bool overForeground : {false, true}) {
        SCOPED_TRACE(overForeground ? "slider over the foreground" : "slider below the foreground");
        std::shared_ptr<CScrollBar> bar = LoadBar(
            false, {{"Foreground Source", kForegroundPng}, {"Slider Over Foreground", overForeground ? "1" : "0"}});
        ASSERT_TRUE(bar);
        const std::vector<Image>& expected = overForeground ? above : below;
        // The frame's numbering, every frame.
        map->PreRender();
        EXPECT_TRUE(StrictlyRising(OrdersOf(*bar, expected))) << testing::PrintToString(OrdersOf(*bar, expected));
        // The bar's own refresh: the background takes the render group, the
        // rest the renderer's next values in turn.
        bar->RefreshGfx(false);
        const std::vector<uint32_t> refreshed = OrdersOf(*bar, expected);
        EXPECT_EQ(refreshed.front(), uint32_t(bar->GetRenderOrder()));
        EXPECT_TRUE(StrictlyRising(refreshed)) << testing::PrintToString(refreshed);
        for (size_t i = 2; i < refreshed.size(); ++i) EXPECT_EQ(refreshed[i], refreshed[i - 1] + 1) << i;
    }
    // Switched by its field, the order follows at once.
    std::shared_ptr<CScrollBar> bar = Find<CScrollBar>(map, "Bar");
    SetField(*bar, "Slider Over Foreground", "0");
    map->PreRender();
    EXPECT_TRUE(StrictlyRising(OrdersOf(*bar, below)));
}

TEST_F(SWImages, ABarMadeInCodeIs17By100WithTheDefaultImages) {
    std::shared_ptr<CHierarchy> made = NewMap("Made");
    made->LoadResources();
    made->CreateObject("CScrollBar", "Fresh", made->GetRoot());
    auto bar = Find<CScrollBar>(made, "Fresh");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetWidth(), 17.0f);
    EXPECT_EQ(bar->GetHeight(), 100.0f);
    made->Update(0.0f);
    EXPECT_EQ(Read(*bar, CScrollBar::kBackgroundImage).texture, kBackgroundPng);
    EXPECT_EQ(Read(*bar, CScrollBar::kTopArrowImage).texture, kArrowPng);
    EXPECT_EQ(Read(*bar, CScrollBar::kBottomArrowImage).texture, kArrowPng);
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).texture, kSliderPng);
    EXPECT_EQ(Read(*bar, CScrollBar::kSliderImage).y, 17.0f) << "value 0: the slider right below the first arrow";
    EXPECT_EQ(Read(*bar, CScrollBar::kBackgroundImage).height, 100.0f);
    EXPECT_FALSE(Read(*bar, CScrollBar::kBarImage).visible) << "no bar source";
}

}  // namespace
}  // namespace scrolltest
