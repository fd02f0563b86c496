// The label with background, read back from the drawables the null renderer
// keeps: one background per text or per line, sized to the text or the
// label plus the offset, placed at the lines, under them, with the label's
// alpha times the multiplier; an empty texture leaves none.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/LabelClasses/LabelWorld.h"

#include <gtest/gtest.h>

namespace labelclasses {
namespace {

struct Expected {
    float width, height, x, y;
};

void ExpectBackground(CLabelWithBackground& label, size_t index, const Expected& expected) {
    SCOPED_TRACE(index);
    ASSERT_LT(index, label.GetBackgrounds().size());
    IGfxImage2D& background = *label.GetBackgrounds()[index];
    EXPECT_FLOAT_EQ(background.GetWidth(), expected.width);
    EXPECT_FLOAT_EQ(background.GetHeight(), expected.height);
    ASSERT_TRUE(background.GetTransform());
    EXPECT_EQ(*background.GetTransform(), Matrix4::MakeTranslation(expected.x, expected.y, 0.0f));
    EXPECT_EQ(background.GetTextureName(), "back.png");
    EXPECT_EQ(background.GetAlphaMode(), CLabelWithBackground::kBackgroundAlphaMode);
    EXPECT_TRUE(background.IsVisible());
}

class LCBackground : public ::testing::Test {
protected:
    void SetUp() override {
        advance = world.MonoAdvance();
        ASSERT_GT(advance, 0.0f);
        label = world.Add<CLabelWithBackground>("Boxed");
        ASSERT_TRUE(label);
        label->SetTranslatedCaption("aaaa bbbb cccc dddd eeee ff");
        SetField(*label, "Vertical Align", "1");
        SetField(*label, "Width", std::to_string(9.5f * advance));
        SetField(*label, "Height", "200");
        LabelWorld::Frames(world.map, 1);
        ASSERT_EQ(label->GetLineCount(), 3u);
        lineHeight = label->GetLineHeight();
    }
    float LineWidth(unsigned line) { return label->GetLines()[line]->GetTextWidth(); }

    LabelWorld world;
    std::shared_ptr<CLabelWithBackground> label;
    float advance = 0.0f;
    float lineHeight = 0.0f;
};

TEST_F(LCBackground, NoTextureNoBackground) {
    EXPECT_TRUE(label->GetBackgrounds().empty());
    SetField(*label, "Background per text line", "1");
    EXPECT_TRUE(label->GetBackgrounds().empty());
    label->SetBackgroundTexture("back.png");
    EXPECT_EQ(label->GetBackgrounds().size(), 3u);
    label->SetBackgroundTexture("");
    EXPECT_TRUE(label->GetBackgrounds().empty());
    EXPECT_EQ(label->GetGfx().size(), 3u) << "only the lines remain";
}

TEST_F(LCBackground, OnePerLineSizedToItsLineAndDrawnUnderTheLines) {
    SetField(*label, "Background per text line", "1");
    SetField(*label, "Background Texture", "back.png");
    ASSERT_EQ(label->GetBackgrounds().size(), 3u);
    for (unsigned i = 0; i < 3; ++i)
        ExpectBackground(*label, i,
                         {LineWidth(i) + 60.0f, lineHeight + 20.0f, label->GetLineOffsetX(i) - 30.0f,
                          label->GetLineOffsetY(i) - 10.0f});
    // The backgrounds come first in the drawables and draw before the lines.
    const auto& gfx = label->GetGfx();
    ASSERT_EQ(gfx.size(), 6u);
    uint32_t lastBackground = 0, firstLine = UINT32_MAX;
    for (size_t i = 0; i < gfx.size(); ++i) {
        const bool isBackground = i < 3;
        EXPECT_EQ(std::dynamic_pointer_cast<IGfxImage2D>(gfx[i]) != nullptr, isBackground) << i;
        if (isBackground)
            lastBackground = std::max(lastBackground, gfx[i]->GetOrder());
        else
            firstLine = std::min(firstLine, gfx[i]->GetOrder());
    }
    EXPECT_LT(lastBackground, firstLine);

    // Without fitting to the text each is the label's width wide.
    SetField(*label, "Adjust background to text size", "0");
    for (unsigned i = 0; i < 3; ++i)
        ExpectBackground(*label, i,
                         {9.5f * advance + 60.0f, lineHeight + 20.0f, label->GetLineOffsetX(i) - 30.0f,
                          label->GetLineOffsetY(i) - 10.0f});
    // Placing the lines again moves the backgrounds with them.
    SetField(*label, "Vertical Align", "3");
    LabelWorld::Frames(world.map, 1);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(*label->GetBackgrounds()[i]->GetTransform(),
                  Matrix4::MakeTranslation(label->GetLineOffsetX(i) - 30.0f, label->GetLineOffsetY(i) - 10.0f, 0.0f));
}

TEST_F(LCBackground, OneForTheWholeTextIsOneLineHighAtTheFirstLine) {
    SetField(*label, "Background per text line", "1");
    label->SetBackgroundTexture("back.png");
    SetField(*label, "Background per text line", "0");
    ASSERT_EQ(label->GetBackgrounds().size(), 1u);
    const float widest = std::max({LineWidth(0), LineWidth(1), LineWidth(2)});
    EXPECT_GT(widest, LineWidth(2)) << "the last line is the short one";
    ExpectBackground(*label, 0, {widest + 60.0f, lineHeight + 20.0f, -30.0f, -10.0f});
    SetField(*label, "Background offset", "4:2");
    ExpectBackground(*label, 0, {widest + 8.0f, lineHeight + 4.0f, -4.0f, -2.0f});
    EXPECT_EQ(label->GetGfx().size(), 4u);
}

TEST_F(LCBackground, AlphaIsTheLabelsTimesTheMultiplier) {
    label->SetBackgroundTexture("back.png");
    label->SetAlpha(0.5f);
    LabelWorld::Frames(world.map, 1);
    ASSERT_EQ(label->GetBackgrounds().size(), 1u);
    EXPECT_NEAR(label->GetBackgrounds()[0]->GetColor()->a, 0.3f, 1e-6f);
    for (const std::shared_ptr<IGfxText2D>& line : label->GetLines()) EXPECT_NEAR(line->GetColor()->a, 0.5f, 1e-6f);
    SetField(*label, "Background alpha multiplier", "0.2");
    EXPECT_NEAR(label->GetBackgrounds()[0]->GetColor()->a, 0.1f, 1e-6f);
}

}  // namespace
}  // namespace labelclasses
