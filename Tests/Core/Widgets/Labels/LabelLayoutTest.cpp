// The label's layout on a real hierarchy with DejaVu fonts and the null
// renderer: line drawables read back, horizontal and vertical placement by
// the integer rules, auto height, clamping into the next label, the width to
// text, and what a missing font leaves.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Core/Widgets/Labels/LabelWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace labeltest {
namespace {

vec2 Translation(const IGfxText2D& line) {
    const matrix4* m = line.GetTransform();
    return m ? vec2{m->m[12], m->m[13]} : vec2{-1.0f, -1.0f};
}

int32_t Round(float value) { return static_cast<int32_t>(value + 0.5f); }

class LabelLayout : public ::testing::Test {
protected:
    LabelWorld world;
};

TEST_F(LabelLayout, LinesBecomeDrawablesOfTheLabelWithItsFontColourAndSwitches) {
    auto label = world.AddLabel("Label", kMono, 400.0f, 100.0f);
    ASSERT_TRUE(label);
    label->SetColor(color{0.5f, 0.25f, 1.0f, 0.75f});
    label->SetTranslatedCaption("first\nsecond line");
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"first", "second line"}));
    EXPECT_FALSE(label->IsLayoutDirty());
    EXPECT_FALSE(label->IsPositionsDirty());
    for (const auto& line : label->GetLines()) {
        EXPECT_EQ(line->GetFontName(), kMono);
        EXPECT_EQ(*line->GetColor(), label->GetColorAbsolute());
        EXPECT_TRUE(line->GetPixelSnapping()) << "alignment is on";
        EXPECT_EQ(line->GetHorizontalAlignment(), 0);
        EXPECT_EQ(line->GetVerticalAlignment(), 0);
        EXPECT_EQ(line->GetRenderGroup(), label->GetRenderLayer());
        EXPECT_NE(std::find(label->GetGfx().begin(), label->GetGfx().end(), line), label->GetGfx().end());
    }
    // The drawables follow the label's colour, alignment and switch.
    label->SetColor(color{1.0f, 0.0f, 0.0f, 1.0f});
    label->PreRender();
    label->SetHorizontalAlign(EHorizontalAlign::Right);
    label->SetVerticalAlign(EVerticalAlign::Justify);
    SetField(*label, "Disable text alignment", "1");
    for (const auto& line : label->GetLines()) {
        EXPECT_EQ(*line->GetColor(), (color{1.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(line->GetHorizontalAlignment(), 2);
        EXPECT_EQ(line->GetVerticalAlignment(), 1);
        EXPECT_FALSE(line->GetPixelSnapping());
    }
    // Fewer lines: the extra drawable leaves the label; the first is reused.
    const std::shared_ptr<IGfxText2D> first = label->GetLines()[0];
    const std::shared_ptr<IGfxText2D> second = label->GetLines()[1];
    label->SetTranslatedCaption("one");
    EXPECT_EQ(label->GetLineCount(), 1u) << "the getter lays out";
    EXPECT_EQ(label->GetLines()[0], first);
    EXPECT_EQ(std::find(label->GetGfx().begin(), label->GetGfx().end(), second), label->GetGfx().end());
}

struct SHorizontalCase {
    EHorizontalAlign::TYPE align;
    float labelWidth;
};

TEST_F(LabelLayout, HorizontalOffsetsRoundLabelAndLineWidthsApart) {
    // A line whose width has a fraction of a half or more, so rounding the
    // two widths apart differs from rounding their difference.
    std::string text;
    float w = 0.0f;
    for (int n = 0; n < 6 && text.empty(); ++n)
        for (char last = '!'; last <= '~' && text.empty(); ++last) {
            const std::string candidate = std::string(static_cast<size_t>(n), 'a') + last;
            const float width = world.Width(kScaledMono, candidate);
            if (width - std::floor(width) >= 0.5f && width < 90.0f) text = candidate, w = width;
        }
    ASSERT_FALSE(text.empty()) << "no line with a half fraction";
    const SHorizontalCase cases[] = {
        {EHorizontalAlign::Left, 100.4f},
        {EHorizontalAlign::Right, 100.4f},
        {EHorizontalAlign::Center, 101.0f},
        {EHorizontalAlign::Center, 100.4f},
        {static_cast<EHorizontalAlign::TYPE>(7), 101.0f},
    };
    for (const SHorizontalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " width " << c.labelWidth << " line " << w);
        auto label = world.AddLabel("H", kScaledMono, c.labelWidth, 100.0f);
        label->SetHorizontalAlign(c.align);
        label->SetTranslatedCaption(text);
        label->Update(0.0f);
        ASSERT_EQ(label->GetLineCount(), 1u);
        EXPECT_FLOAT_EQ(label->GetLines()[0]->GetTextWidth(), w);
        const int32_t free = Round(c.labelWidth) - Round(w);
        const float expected = c.align == EHorizontalAlign::Left    ? 0.0f
                               : c.align == EHorizontalAlign::Right ? float(free)
                                                                    : float(free / 2);
        EXPECT_EQ(label->GetLineOffsetX(0), expected);
        EXPECT_EQ(Translation(*label->GetLines()[0]).x, expected);
        if (c.align == EHorizontalAlign::Right)
            EXPECT_NE(expected, std::trunc(c.labelWidth - w + 0.5f)) << "the case tells the two roundings apart";
        EXPECT_EQ(label->GetLineOffsetX(1), 0.0f) << "no such line";
    }
}

struct SVerticalCase {
    EVerticalAlign::TYPE align;
    float height;
    float spacing;
    int lines;
};

TEST_F(LabelLayout, VerticalOffsetsFollowTheAlignmentTable) {
    const SVerticalCase cases[] = {
        {EVerticalAlign::Top, 200.0f, 0.0f, 3},     {EVerticalAlign::Top, 200.0f, 3.4f, 3},
        {EVerticalAlign::Center, 200.4f, 0.0f, 3},  {EVerticalAlign::Center, 201.0f, 2.6f, 3},
        {EVerticalAlign::Bottom, 200.0f, 0.0f, 3},  {EVerticalAlign::Bottom, 199.6f, 5.0f, 2},
        {EVerticalAlign::Justify, 200.0f, 7.0f, 3}, {EVerticalAlign::Justify, 201.0f, 0.0f, 4},
        {EVerticalAlign::Justify, 200.0f, 0.0f, 1}, {EVerticalAlign::Center, 200.0f, 0.0f, 1},
    };
    for (const SVerticalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align << " height " << c.height << " spacing " << c.spacing
                                        << " lines " << c.lines);
        auto label = world.AddLabel("V", kMono, 400.0f, c.height, c.align);
        label->SetLineSpacing(c.spacing);
        std::string text = "l0";
        for (int i = 1; i < c.lines; ++i) text += "\nl" + std::to_string(i);
        label->SetTranslatedCaption(text);
        label->Update(0.0f);
        ASSERT_EQ(label->GetLineCount(), static_cast<unsigned>(c.lines));
        const int32_t n = c.lines, last = n >= 2 ? n - 1 : 0;
        const int32_t h = Round(c.height), lh = Round(label->GetLineHeight());
        ASSERT_GT(lh, 0);
        const int32_t free = h - lh, step = lh + Round(c.spacing);
        for (int32_t i = 0; i < n; ++i) {
            float expected = 0.0f;
            if (c.align == EVerticalAlign::Top) expected = float(i * step);
            if (c.align == EVerticalAlign::Center) expected = float(i * step + (free - step * last) / 2);
            if (c.align == EVerticalAlign::Bottom) expected = float(free + step * (i - last));
            if (c.align == EVerticalAlign::Justify) expected = i == 0 ? 0.0f : float((h - lh) * i / (n - 1));
            EXPECT_EQ(label->GetLineTop(unsigned(i)), expected) << i;
            EXPECT_EQ(Translation(*label->GetLines()[size_t(i)]).y, expected) << i;
            EXPECT_EQ(label->GetLineBaseline(unsigned(i)), expected + label->GetAscender());
            EXPECT_EQ(label->GetLineBottom(unsigned(i)), expected + label->GetAscender() - label->GetDescender());
        }
        if (c.align == EVerticalAlign::Justify) {
            EXPECT_EQ(label->GetLineTop(0), 0.0f);
            EXPECT_EQ(label->GetLineTop(unsigned(n - 1)), n > 1 ? float(h - lh) : 0.0f) << "the last at the bottom";
        }
    }
}

TEST_F(LabelLayout, JustifyInALabelShorterThanOneLineKeepsTheLinesAtTheTop) {
    auto label = world.AddLabel("Short", kMono, 400.0f, 5.0f, EVerticalAlign::Justify);
    label->SetTranslatedCaption("a\nb\nc");
    label->Update(0.0f);
    ASSERT_EQ(label->GetLineCount(), 3u);
    ASSERT_GT(label->GetLineHeight(), 5.0f);
    for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(label->GetLineTop(i), 0.0f) << i;
    EXPECT_EQ(label->GetHeight(), 5.0f) << "a set alignment leaves the height alone";
}

TEST_F(LabelLayout, WithVerticalAlignNoneTheHeightFollowsTheText) {
    auto label = world.AddLabel("Auto", kMono, 400.0f, 300.0f, EVerticalAlign::None);
    const float ascender = label->GetAscender(), descender = label->GetDescender();
    ASSERT_GT(ascender, 0.0f);
    label->Update(0.0f);
    EXPECT_EQ(label->GetLineCount(), 0u) << "an empty caption has no lines";
    EXPECT_EQ(label->GetHeight(), ascender - descender);
    label->SetTranslatedCaption("one\ntwo\nthree");
    EXPECT_EQ(label->GetHeight(), label->GetLineBottom(2)) << "the getter brings the layout up to date";
    EXPECT_EQ(label->GetLineTop(2), 2.0f * float(Round(label->GetLineHeight()))) << "placed as Top";
    // Setting the height itself does not lay out again.
    label->ResetLinesBuilt();
    label->Update(0.0f);
    EXPECT_EQ(label->GetLinesBuilt(), 0);
    EXPECT_FALSE(label->IsLayoutDirty());
}

TEST_F(LabelLayout, ClampedTextGoesToTheNextLabelAndComesBackWhenItFits) {
    auto first = world.AddLabel("First", kMono, 400.0f, 10.0f);
    auto next = world.AddLabel("Next", kMono, 400.0f, 400.0f);
    const float step = std::trunc(first->GetLineHeight() + 0.5f);
    first->SetHeight(2.9f * step);
    SetField(*first, "Clamp text", "1");
    first->SetNext(next);
    next->SetTranslatedCaption("own caption");
    first->SetTranslatedCaption("one\ntwo\nthree\nfour");
    uint32_t clamp = 0;
    std::vector<uint32_t> starts;
    first->UpdateLayout(&clamp, &starts);
    EXPECT_EQ(LineTexts(*first), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(starts, (std::vector<uint32_t>{0, 4}));
    EXPECT_EQ(clamp, 8u) << "the first byte of the third line";
    EXPECT_EQ(next->GetOverrideText(), "three\nfour");
    EXPECT_TRUE(next->IsLayoutDirty());
    next->Update(0.0f);
    EXPECT_EQ(LineTexts(*next), (std::vector<std::string>{"three", "four"}));

    // The text fits now: the next label gets an empty rest and shows its own.
    first->SetTranslatedCaption("one");
    first->Update(0.0f);
    next->Update(0.0f);
    EXPECT_EQ(next->GetOverrideText(), "");
    EXPECT_EQ(LineTexts(*next), (std::vector<std::string>{"own caption"}));
    first->UpdateLayout(&clamp);
    EXPECT_EQ(clamp, CBaseLabel::kNoClamp);

    // Clamping does nothing while the height follows the text.
    first->SetTranslatedCaption("one\ntwo\nthree\nfour");
    first->SetVerticalAlign(EVerticalAlign::None);
    first->UpdateLayout(&clamp);
    EXPECT_EQ(clamp, CBaseLabel::kNoClamp);
    EXPECT_EQ(first->GetLines().size(), 4u);
}

TEST_F(LabelLayout, SpacingMovesLinesWhileClampingBreaksThemAgain) {
    auto label = world.AddLabel("Label", kMono, 400.0f, 400.0f);
    label->SetTranslatedCaption("a\nb");
    label->Update(0.0f);
    label->ResetLinesBuilt();
    const float before = label->GetLineTop(1);
    label->SetLineSpacing(6.0f);
    EXPECT_FALSE(label->IsLayoutDirty());
    EXPECT_TRUE(label->IsPositionsDirty());
    label->Update(0.0f);
    EXPECT_EQ(label->GetLinesBuilt(), 0);
    EXPECT_EQ(label->GetLineTop(1), before + 6.0f);
    SetField(*label, "Clamp text", "1");
    EXPECT_TRUE(label->IsLayoutDirty());
    label->Update(0.0f);
    EXPECT_EQ(label->GetLinesBuilt(), 1);
    // A width change breaks the lines again; nothing changes without one.
    label->SetWidth(300.0f);
    label->Update(0.0f);
    label->Update(0.0f);
    EXPECT_EQ(label->GetLinesBuilt(), 2);
}

TEST_F(LabelLayout, TheWidthBecomesTheWidestParagraphAndTheLinesFollow) {
    auto label = world.AddLabel("Fit", kSans, 40.0f, 400.0f);
    label->SetTranslatedCaption("short\\nthe widest paragraph here\nmid");
    label->Update(0.0f);
    EXPECT_GT(label->GetLineCount(), 3u) << "wrapped at 40";
    label->AdjustWidthToText();
    EXPECT_EQ(label->GetWidth(), std::ceil(world.Width(kSans, "the widest paragraph here")));
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"short", "the widest paragraph here", "mid"}));
    // The bounds cover the lines: the widest from 0 to its width.
    const SRect2D bounds = label->GetTextBounds();
    EXPECT_EQ(bounds.left, 0.0f);
    EXPECT_EQ(bounds.right, label->GetLines()[1]->GetTextWidth());
    EXPECT_EQ(bounds.top, 0.0f);
    EXPECT_EQ(bounds.bottom, 2.0f * label->GetLineHeight() + label->GetLineHeight());
    label->SetTranslatedCaption("");
    EXPECT_EQ(label->GetTextBounds(), SRect2D{});
}

TEST_F(LabelLayout, AMissingFontLaysNothingOutAndKeepsTheOldLines) {
    auto label = world.AddLabel("Label", kMono, 400.0f, 100.0f);
    label->SetTranslatedCaption("kept");
    label->Update(0.0f);
    ASSERT_EQ(LineTexts(*label), (std::vector<std::string>{"kept"}));
    label->SetFont("Absent");
    EXPECT_EQ(label->GetAscender(), 0.0f);
    EXPECT_EQ(label->GetLineHeight(), 0.0f);
    label->SetTranslatedCaption("changed");
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(label->IsLayoutDirty()) << "tried again later";
    label->AdjustWidthToText();
    EXPECT_EQ(label->GetWidth(), 400.0f);
    auto fresh = world.AddLabel("Fresh", "Absent", 100.0f, 100.0f, EVerticalAlign::None);
    fresh->SetTranslatedCaption("nothing");
    fresh->Update(0.0f);
    EXPECT_TRUE(fresh->GetLines().empty());
    // The font comes back: the pending layout runs.
    label->SetFont(kMono);
    label->Update(0.0f);
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"changed"}));
}

TEST_F(LabelLayout, TheResizeHandleChangesOnlyTheWidthWhileTheHeightFollowsTheText) {
    auto following = world.AddLabel("Following", kMono, 200.0f, 50.0f, EVerticalAlign::None);
    auto fixed = world.AddLabel("Fixed", kMono, 200.0f, 50.0f, EVerticalAlign::Top);
    for (const auto& label : {following, fixed}) label->SetTranslatedCaption("text");
    following->Update(0.0f);
    fixed->Update(0.0f);
    const float followedHeight = following->GetHeight();
    const vec2 followingAt = following->GetPosition(), fixedAt = fixed->GetPosition();
    // The top-left handle dragged left and up: the label grows to the left
    // and, unless its height follows the text, upwards.
    following->AlignWithin(vec2{-30.0f, -40.0f}, 0);
    fixed->AlignWithin(vec2{-30.0f, -40.0f}, 0);
    EXPECT_EQ(following->GetWidth(), 230.0f);
    EXPECT_EQ(following->GetHeight(), followedHeight);
    EXPECT_EQ(following->GetPosition().x, followingAt.x - 30.0f);
    EXPECT_EQ(following->GetPosition().y, followingAt.y) << "not moved by a height it cannot keep";
    EXPECT_EQ(fixed->GetWidth(), 230.0f);
    EXPECT_EQ(fixed->GetHeight(), 90.0f);
    EXPECT_EQ(fixed->GetPosition().y, fixedAt.y - 40.0f);
}

TEST_F(LabelLayout, PendingWorkRunsBeforeDrawingAndOnASizeChange) {
    auto label = world.AddLabel("Label", kMono, 400.0f, 100.0f);
    label->SetTranslatedCaption("before drawing");
    EXPECT_TRUE(label->IsLayoutDirty());
    label->PreRender();
    EXPECT_FALSE(label->IsLayoutDirty());
    EXPECT_FALSE(label->IsPositionsDirty());
    EXPECT_EQ(LineTexts(*label), (std::vector<std::string>{"before drawing"}));
    label->ResetLinesBuilt();
    label->OnSizeChanged();
    EXPECT_EQ(label->GetLinesBuilt(), 1) << "laid out at once";
    EXPECT_FALSE(label->IsLayoutDirty());
    // Input off through the object's own field.
    label->DisableInput();
    EXPECT_TRUE(label->IsNoInput());
}

}  // namespace
}  // namespace labeltest
