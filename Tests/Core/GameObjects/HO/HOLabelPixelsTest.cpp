// The labels of a running hidden-object scene as the player sees them: the
// shelf scene started through the real project, its labels measured and
// drawn in DejaVu Sans Mono through FreeType by the engine's renderer on the
// device back end (real OpenGL through Mesa in a hidden SDL window), and read
// back. A name still to find is drawn in the not-found colour (white); once
// its item is found, the same label is crossed off in the found colour (red).

#include "Tests/Core/GameObjects/HO/HOLabelWorld.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace projecttest {
namespace {

struct SInkCount {
    int white = 0;
    int red = 0;
};

// The lit pixels over the label's text line, by colour.
SInkCount InkOver(const std::vector<uint32_t>& frame, zk::CLabel& label, float lineHeight) {
    SInkCount ink;
    const zk::vec2 at = label.GetPositionAbsolute();
    const int left = std::max(0, int(at.x) - 2), right = std::min(kShelfWidth, int(at.x + label.GetWidth()) + 2);
    const int top = std::max(0, int(at.y) - 4), bottom = std::min(kShelfHeight, int(at.y + lineHeight) + 4);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const ZarnelTest::SPixelRgb p = ZarnelTest::PixelRgb(frame[size_t(y) * kShelfWidth + size_t(x)]);
            if (p.r > 150 && p.g > 150 && p.b > 150) ++ink.white;
            if (p.r > 150 && p.g < 80 && p.b < 80) ++ink.red;
        }
    return ink;
}

TEST(HOLabelPixels, AFoundNameIsCrossedOffInTheFoundColour) {
    LabelShelf shelf({0, true});
    ASSERT_TRUE(shelf.entered);
    ASSERT_TRUE(shelf.Start());
    auto inventory = shelf.Inv();
    auto clock = shelf.LabelOf("Clock");
    auto vases = shelf.LabelOf("Vase1");
    ASSERT_TRUE(clock && vases);
    const float lineHeight = shelf.FontLineHeight();
    ASSERT_GT(lineHeight, 0.0f);
    // Laid out inside the labels area with the widths the font measured.
    EXPECT_EQ(clock->GetWidth(), std::ceil(shelf.TextWidth("Clock")));
    for (const auto& label : {clock, vases}) {
        const zk::vec2 at = label->GetPositionAbsolute();
        EXPECT_GE(at.x, 100.0f);
        EXPECT_LE(at.x + label->GetWidth(), 900.0f);
        EXPECT_GE(at.y, 600.0f);
        EXPECT_LE(at.y + lineHeight, 700.0f);
    }

    shelf.Frames(1);
    std::vector<uint32_t> frame = shelf.Pixels();
    ASSERT_EQ(frame.size(), size_t(kShelfWidth) * kShelfHeight);
    const SInkCount before = InkOver(frame, *clock, lineHeight);
    EXPECT_GT(before.white, 30) << "the name is drawn in white";
    EXPECT_EQ(before.red, 0);

    shelf.Find("Clock");
    ASSERT_TRUE(shelf.Item("Clock")->IsItemInInventory());
    shelf.Frames(1);
    frame = shelf.Pixels();
    ASSERT_EQ(frame.size(), size_t(kShelfWidth) * kShelfHeight);
    const SInkCount after = InkOver(frame, *clock, lineHeight);
    EXPECT_GT(after.red, 30) << "crossed off in red";
    EXPECT_EQ(after.white, 0);
    const SInkCount stillToFind = InkOver(frame, *vases, lineHeight);
    EXPECT_GT(stillToFind.white, 30) << "the vases are still to find";
    EXPECT_EQ(stillToFind.red, 0);
}

}  // namespace
}  // namespace projecttest
