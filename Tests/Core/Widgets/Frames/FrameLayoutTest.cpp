// The nine-part layout of frames loaded from both stored forms: every part
// with a texture gets an image of its texture's size, placed by the frame's
// size with the 2-unit overlap of the edges into the corners; parts without
// a texture have no image and count as size (0, 0); the background is inset
// by "Margin" and never gets a negative size. Edits of the size, the margin
// and the textures lay the frame out again, and the images keep their draw
// order: the background under the border.

#include "Core/Source/Widgets/Frame.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Frames/FrameWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace frametest {
namespace {

struct SBox {
    float x, y, width, height;
};

struct SLayoutCase {
    const char* name;
    std::array<bool, 8> parts;
    vec2 size;
    vec2 margin;
    // Per part, in part order; a part without a texture expects no image.
    std::array<SBox, 8> boxes;
    SBox background;
};

constexpr std::array<bool, 8> kAllParts = {true, true, true, true, true, true, true, true};
// Top-left and bottom-right corners left out.
constexpr std::array<bool, 8> kTwoCornersMissing = {true, true, true, true, false, true, true, false};

// Every part of a 200 x 100 frame: the edges overlap the corners by 2.
constexpr std::array<SBox, 8> kAllPartsIn200x100 = {{{14, 0, 172, 8},
                                                     {14, 92, 172, 8},
                                                     {0, 14, 8, 72},
                                                     {192, 14, 8, 72},
                                                     {0, 0, 16, 16},
                                                     {184, 0, 16, 16},
                                                     {0, 84, 16, 16},
                                                     {184, 84, 16, 16}}};

const SLayoutCase kLayoutCases[] = {
    {"all parts, 200 x 100", kAllParts, {200, 100}, {4, 4}, kAllPartsIn200x100, {4, 4, 192, 92}},
    {"two corners without a texture count as 0 x 0",
     kTwoCornersMissing,
     {200, 100},
     {0, 0},
     {{{-2, 0, 188, 8}, {14, 92, 188, 8}, {0, -2, 8, 88}, {192, 14, 8, 88}, {}, {184, 0, 16, 16}, {0, 84, 16, 16}, {}}},
     {0, 0, 200, 100}},
    {"a margin wider than half the frame gives the background no width",
     kAllParts,
     {200, 100},
     {120, 10},
     kAllPartsIn200x100,
     {120, 10, 0, 80}},
    {"a taller margin gives it no height, a negative one widens it",
     kAllParts,
     {300, 60},
     {-5, 40},
     {{{14, 0, 272, 8},
       {14, 52, 272, 8},
       {0, 14, 8, 32},
       {292, 14, 8, 32},
       {0, 0, 16, 16},
       {284, 0, 16, 16},
       {0, 44, 16, 16},
       {284, 44, 16, 16}}},
     {-5, 40, 310, 0}},
};

void ExpectLayout(const CFrame& frame, const SLayoutCase& c, const std::string& where) {
    for (size_t i = 0; i < CFrame::kPartCount; ++i) {
        const SImageState image = ReadImage(frame.GetPartImage(i));
        const std::string part = where + ", " + CFrame::GetPartName(i);
        ASSERT_EQ(image.exists, c.parts[i]) << part;
        if (!c.parts[i]) continue;
        EXPECT_EQ(image.texture, kPartTextures[i]) << part;
        EXPECT_FLOAT_EQ(image.x, c.boxes[i].x) << part;
        EXPECT_FLOAT_EQ(image.y, c.boxes[i].y) << part;
        EXPECT_FLOAT_EQ(image.width, c.boxes[i].width) << part;
        EXPECT_FLOAT_EQ(image.height, c.boxes[i].height) << part;
        EXPECT_EQ(image.alphaMode, 1) << part;
        EXPECT_TRUE(image.visible) << part;
    }
    const SImageState background = ReadImage(frame.GetBackgroundImage());
    ASSERT_TRUE(background.exists) << where;
    EXPECT_EQ(background.texture, kBackgroundTexture) << where;
    EXPECT_FLOAT_EQ(background.x, c.background.x) << where;
    EXPECT_FLOAT_EQ(background.y, c.background.y) << where;
    EXPECT_FLOAT_EQ(background.width, c.background.width) << where;
    EXPECT_FLOAT_EQ(background.height, c.background.height) << where;
    EXPECT_EQ(background.alphaMode, 0) << where;
}

class FrameLayoutTest : public FrameWorld {};

TEST_F(FrameLayoutTest, LoadedFramesLayOutTheirNineImages) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        for (const SLayoutCase& c : kLayoutCases) {
            const std::string where = std::string(c.name) + " (" + FormName(form) + ")";
            ASSERT_TRUE(Load(
                [&c](CHierarchy& h, const HierarchyObjectPtr& scene) {
                    std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {100, 50}, c.size, c.parts, true);
                    ASSERT_TRUE(frame);
                    SetField(*frame, "Margin", std::to_string(c.margin.x) + ":" + std::to_string(c.margin.y));
                },
                form))
                << where;
            std::shared_ptr<CFrame> frame = Find<CFrame>("Frame");
            ASSERT_TRUE(frame) << where;
            EXPECT_FLOAT_EQ(frame->GetMargin().x, c.margin.x) << where;
            ExpectLayout(*frame, c, where);
            size_t images = 1;
            for (bool part : c.parts) images += part;
            EXPECT_EQ(frame->GetGfx().size(), images) << where;
        }
    }
}

TEST_F(FrameLayoutTest, EditsOfSizeMarginAndTexturesLayTheFrameOutAgain) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            ASSERT_TRUE(AddFrame(h, scene, "Frame", {0, 0}, {120, 80}, kAllParts, true));
        },
        EStoredForm::kMapFile));
    std::shared_ptr<CFrame> frame = Find<CFrame>("Frame");
    ASSERT_TRUE(frame);
    // 120 x 80 becomes 300 x 60 with the margin (-5, 40): the fourth case.
    frame->SetWidth(300.0f);
    frame->SetHeight(60.0f);
    SetField(*frame, "Margin", "-5:40");
    ExpectLayout(*frame, kLayoutCases[3], "after the edits");

    // Clearing two corners drops their images; the edges take the room.
    SetField(*frame, "Top Left Corner Texture", "");
    SetField(*frame, "Bottom Right Corner Texture", "");
    EXPECT_FALSE(frame->GetPartImage(CFrame::kTopLeftCorner));
    EXPECT_FALSE(frame->GetPartImage(CFrame::kBottomRightCorner));
    EXPECT_EQ(frame->GetGfx().size(), 7u);
    const SImageState top = ReadImage(frame->GetPartImage(CFrame::kTopEdge));
    EXPECT_FLOAT_EQ(top.x, -2.0f);
    EXPECT_FLOAT_EQ(top.width, 300.0f - 16.0f + 4.0f);
    const SImageState right = ReadImage(frame->GetPartImage(CFrame::kRightEdge));
    EXPECT_FLOAT_EQ(right.height, 60.0f - 16.0f + 4.0f);

    // A texture set again comes back at its own size and place.
    SetField(*frame, "Bottom Right Corner Texture", kPartTextures[CFrame::kBottomRightCorner]);
    const SImageState corner = ReadImage(frame->GetPartImage(CFrame::kBottomRightCorner));
    EXPECT_FLOAT_EQ(corner.x, 284.0f);
    EXPECT_FLOAT_EQ(corner.y, 44.0f);
    EXPECT_FLOAT_EQ(corner.width, 16.0f);

    // No background texture, no background image.
    SetField(*frame, "Background Texture", "");
    EXPECT_FALSE(frame->GetBackgroundImage());
    EXPECT_EQ(frame->GetGfx().size(), 7u);
}

TEST_F(FrameLayoutTest, TheBackgroundDrawsUnderTheBorderInPartOrder) {
    // The background is set last, as a designer would add it.
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, kAllParts, false);
            ASSERT_TRUE(frame);
            SetField(*frame, "Background Texture", kBackgroundTexture);
        },
        EStoredForm::kBinaryTwin));
    std::shared_ptr<CFrame> frame = Find<CFrame>("Frame");
    ASSERT_TRUE(frame);
    hierarchy->PreRender();
    std::vector<std::shared_ptr<IGfxObject2D>> expected = {frame->GetBackgroundImage()};
    for (size_t i = 0; i < CFrame::kPartCount; ++i) expected.push_back(frame->GetPartImage(i));
    ASSERT_EQ(frame->GetGfx(), expected);
    for (size_t i = 1; i < expected.size(); ++i)
        EXPECT_LT(expected[i - 1]->GetOrder(), expected[i]->GetOrder()) << "image " << i;
    frame->RefreshGfx(false);
    for (size_t i = 1; i < expected.size(); ++i)
        EXPECT_LT(expected[i - 1]->GetOrder(), expected[i]->GetOrder()) << "refreshed image " << i;
}

TEST_F(FrameLayoutTest, HidingTheFrameHidesEveryImage) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            ASSERT_TRUE(AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, kAllParts, true));
        },
        EStoredForm::kMapFile));
    std::shared_ptr<CFrame> frame = Find<CFrame>("Frame");
    ASSERT_TRUE(frame);
    frame->SetVisible(false);
    for (const std::shared_ptr<IGfxObject2D>& image : frame->GetGfx()) EXPECT_FALSE(image->IsVisible());
    frame->SetVisible(true);
    for (const std::shared_ptr<IGfxObject2D>& image : frame->GetGfx()) EXPECT_TRUE(image->IsVisible());
}

}  // namespace
}  // namespace frametest
