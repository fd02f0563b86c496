// The loading label loaded from a map written by the engine's writer, drawn
// with DejaVu Sans Mono on the null back end: the cycle of the prefix and
// the growing progress text, the prefix held in place for each alignment,
// an empty progress text, dictionary keys, and a multi-byte progress text
// appended byte by byte.

#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/LoadingLabel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Core/Widgets/LabelExtras/LXWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace labelextras {
namespace {

constexpr float kLabelWidth = 301.0f;
// Just over "Time to change": a step happens only after more than 0.5 s.
constexpr float kStepTime = 0.51f;

// A loading label with the fields (name, text) set, saved and loaded back.
std::shared_ptr<CLoadingLabel> LoadLabel(LXWorld& world,
                                         const std::vector<std::pair<std::string, std::string>>& fields) {
    std::shared_ptr<CHierarchy> source = world.NewMap();
    auto made = AddTo<CLoadingLabel>(source, "Loading");
    if (!made) return nullptr;
    SetField(*made, "Font Name", kMonoFont);
    SetField(*made, "Width", "301");
    for (const auto& [field, text] : fields) SetField(*made, field, text);
    std::shared_ptr<CHierarchy> loaded = world.SaveAndLoad(source, "loading.morlmap");
    return Find<CLoadingLabel>(loaded, "Loading");
}

float Measure(LXWorld& world, const std::string& text) {
    std::shared_ptr<IGfxFont> font = world.Root().GetFont(kMonoFont);
    float top = 0.0f, bottom = 0.0f;
    return font ? font->MeasureText(text, top, bottom) : -1.0f;
}

// One update of a step's length, then the label brought up to date as a
// frame's drawing would; the texts of its lines.
std::vector<std::string> Step(CLoadingLabel& label) {
    label.Update(kStepTime);
    label.PreRender();
    return LineTexts(label.GetLines());
}

float LineX(CLoadingLabel& label) {
    const std::vector<std::shared_ptr<IGfxText2D>>& lines = label.GetLines();
    if (lines.empty() || !lines[0] || !lines[0]->GetTransform()) return NAN;
    return lines[0]->GetTransform()->m[12];
}

TEST(LXLoading, CyclesThePrefixAndOneMoreDotPerStep) {
    LXWorld world;
    auto label = LoadLabel(world, {});
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetCaption(), "Loading");
    EXPECT_TRUE(label->IsTranslateText());

    // Not yet: 0.5 s is not more than "Time to change".
    label->Update(0.25f);
    label->Update(0.25f);
    EXPECT_EQ(label->GetStep(), 0);
    EXPECT_EQ(label->GetShownText(), "");

    using Lines = std::vector<std::string>;
    const Lines expected[] = {{"Loading"}, {"Loading."}, {"Loading.."}, {"Loading..."}, {"Loading"}, {"Loading."}};
    for (const Lines& lines : expected) {
        EXPECT_EQ(Step(*label), lines);
        EXPECT_EQ(label->GetCaption(), lines[0]);
        EXPECT_FALSE(label->IsTranslateText()) << "shown as it is";
    }
}

struct PlacementCase {
    int align;  // "Horizontal Align"
    const char* what;
};

TEST(LXLoading, ThePrefixKeepsItsPlaceWhileTheDotsGrow) {
    const PlacementCase cases[] = {{0, "left"}, {1, "right"}, {2, "centre"}};
    LXWorld world;
    const float prefix = Measure(world, "Loading");
    ASSERT_GT(prefix, 0.0f);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = LoadLabel(world, {{"Horizontal Align", std::to_string(c.align)}});
        ASSERT_TRUE(label);
        float expected = 0.0f;
        if (c.align == 1) expected = kLabelWidth - prefix;
        if (c.align == 2) expected = std::trunc((kLabelWidth - prefix) * 0.5f);
        for (int step = 0; step < 5; ++step) {
            SCOPED_TRACE(step);
            const std::vector<std::string> lines = Step(*label);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_FLOAT_EQ(label->GetLineOffsetX(0), expected);
            EXPECT_FLOAT_EQ(LineX(*label), expected) << "the drawable where the label put it";
        }
        EXPECT_FLOAT_EQ(label->GetLineOffsetX(1), 0.0f) << "no such line";
    }
}

TEST(LXLoading, AnEmptyProgressTextLeavesThePrefix) {
    LXWorld world;
    auto label = LoadLabel(world, {{"Progress text", ""}});
    ASSERT_TRUE(label);
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(Step(*label), std::vector<std::string>{"Loading"});
        EXPECT_EQ(label->GetStep(), 0);
    }
}

TEST(LXLoading, PrefixAndProgressAreDictionaryKeys) {
    LXWorld world;
    auto label = LoadLabel(world, {{"Prefix text", "PREFIX_KEY"}, {"Progress text", "DOTS"}});
    ASSERT_TRUE(label);
    const std::vector<std::string> shown = {"Wait", "Wait.", "Wait..", "Wait...", "Wait"};
    for (const std::string& text : shown) EXPECT_EQ(Step(*label), std::vector<std::string>{text});
    // A prefix changed later takes over the caption at once.
    SetField(*label, "Prefix text", "Loading");
    EXPECT_EQ(label->GetCaption(), "Loading");
    EXPECT_TRUE(label->IsLayoutDirty());
}

TEST(LXLoading, AMultiByteProgressTextIsAppendedByteByByte) {
    LXWorld world;
    // "…" (U+2026) and "é": five bytes, two characters.
    const std::string progress = "\xE2\x80\xA6\xC3\xA9";
    auto label = LoadLabel(world, {{"Progress text", progress}});
    ASSERT_TRUE(label);
    const float prefixWidth = Measure(world, "Loading");
    for (size_t bytes = 0; bytes <= progress.size(); ++bytes) {
        SCOPED_TRACE(bytes);
        const std::vector<std::string> lines = Step(*label);
        const std::string shown = "Loading" + progress.substr(0, bytes);
        EXPECT_EQ(label->GetCaption(), shown);
        ASSERT_EQ(lines.size(), 1u);
        const float width = label->GetLines()[0]->GetTextWidth();
        EXPECT_TRUE(std::isfinite(width));
        // A cut character is not drawn; a whole one is.
        if (bytes == 0 || bytes == 1 || bytes == 2) EXPECT_FLOAT_EQ(width, prefixWidth);
        if (bytes == 3 || bytes == 4) EXPECT_FLOAT_EQ(width, Measure(world, "Loading\xE2\x80\xA6"));
        if (bytes == 5) EXPECT_FLOAT_EQ(width, Measure(world, "Loading" + progress));
    }
    EXPECT_EQ(Step(*label), std::vector<std::string>{"Loading"}) << "the cycle starts again";
}

}  // namespace
}  // namespace labelextras
