// The margin label: "Margin" kept in [0, 0.5]; a text taller than the label
// lays out again on the following updates with a smaller margin until it
// fits; and texts that no width can make fit stop at once, or after a
// bounded number of updates, with one warning.

#include "Core/Source/Widgets/MarginLabel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "Tests/Core/Widgets/LabelClasses/LabelWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace labelclasses {
namespace {

using zk::TestSupport::LogCapture;

const char* const kNeverFits = "Margin label text does not fit, even without margin";

// The drawables' texts as they stand (no layout is run to read them).
std::vector<std::string> Drawn(const CMarginLabel& label) {
    std::vector<std::string> texts;
    for (const std::shared_ptr<IGfxText2D>& line : label.GetLines()) texts.push_back(line ? line->GetText() : "?");
    return texts;
}

size_t WarningsAbout(const LogCapture& log, const std::string& part) {
    size_t count = 0;
    for (const std::string& message : log.Messages('w')) count += message.find(part) != std::string::npos;
    return count;
}

// A top-aligned margin label with the fields set before its text arrives
// (so that only the text's passes are seen).
std::shared_ptr<CMarginLabel> MakeLabel(LabelWorld& world, float width, float heightInLines, const char* margin) {
    auto label = world.Add<CMarginLabel>("Margin");
    if (!label) return label;
    SetField(*label, "Vertical Align", "1");
    SetField(*label, "Margin", margin);
    SetField(*label, "Width", std::to_string(width));
    SetField(*label, "Height", std::to_string(heightInLines * label->GetLineHeight()));
    return label;
}

TEST(LCMargin, TheMarginIsKeptBetweenNoneAndHalfTheWidth) {
    LabelWorld world;
    auto label = world.Add<CMarginLabel>("Margin");
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->GetMargin(), 0.2f);
    const struct {
        const char* text;
        float stored;
    } cases[] = {{"0.7", 0.5f}, {"-0.1", 0.0f}, {"0.35", 0.35f}, {"0.5", 0.5f}, {"0", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetField(*label, "Margin", c.text);
        EXPECT_FLOAT_EQ(label->GetMargin(), c.stored);
        EXPECT_TRUE(label->IsLayoutDirty());
        label->GetLineCount();  // lays out, so the next case starts clean
    }
}

TEST(LCMargin, ATooTallTextShrinksTheMarginUpdateByUpdateUntilItFits) {
    LabelWorld world;
    const float advance = world.MonoAdvance();
    ASSERT_GT(advance, 0.0f);
    // 13.5 characters wide, margin 0.5: the wrap widths of the factors 1.0,
    // 0.8 and 0.6 are 6.75, 8.1 and 9.45 characters; the label holds 2.5 lines.
    auto label = MakeLabel(world, 13.5f * advance, 2.5f, "0.5");
    ASSERT_TRUE(label);
    label->SetTranslatedCaption("aaaa bbbb cccc");
    struct Pass {
        float factorAfter;
        std::vector<std::string> lines;
        bool dirtyAfter;
    };
    const Pass passes[] = {
        {1.0f, {"aaaa", "bbbb", "cccc"}, true},  // full margin: three lines, too tall
        {0.8f, {"aaaa", "bbbb", "cccc"}, true},  // 8.1 characters: still three
        {1.0f, {"aaaa bbbb", "cccc"}, false},    // 0.6 gives 9.45: two lines fit, factor restored
        {1.0f, {"aaaa bbbb", "cccc"}, false},    // nothing more to do
    };
    for (size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(i);
        world.map->Update(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(label->GetShrinkFactor(), passes[i].factorAfter);
        EXPECT_EQ(Drawn(*label), passes[i].lines);
        EXPECT_EQ(label->IsLayoutDirty(), passes[i].dirtyAfter);
    }
    // A text that fits with the whole margin keeps the factor 1.0.
    label->SetTranslatedCaption("aaaa");
    world.map->Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(label->GetShrinkFactor(), 1.0f);
    EXPECT_EQ(Drawn(*label), (std::vector<std::string>{"aaaa"}));
    EXPECT_FALSE(label->IsLayoutDirty());
}

TEST(LCMargin, ATextThatCanNeverFitStopsWithOneWarning) {
    const struct {
        const char* name;
        const char* text;
        float heightInLines;
        int maxUpdates;  // updates until the layout is clean
    } cases[] = {
        {"one line taller than the label", "aaaa", 0.5f, 1},
        {"whole paragraphs", "aaaa\nbbbb\ncccc", 2.5f, 2},
        {"more width than a label could give", nullptr, 1.0f, CMarginLabel::kMaxShrinkPasses + 1},
    };
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += "ab ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabelWorld world;
        const float advance = world.MonoAdvance();
        auto label = MakeLabel(world, 10.0f * advance, c.heightInLines, "0.5");
        ASSERT_TRUE(label);
        LogCapture log;
        label->SetTranslatedCaption(c.text ? c.text : longText);
        int updates = 0;
        while (label->IsLayoutDirty() && updates < 1000) {
            world.map->Update(1.0f / 60.0f);
            ++updates;
        }
        EXPECT_LE(updates, c.maxUpdates);
        EXPECT_FALSE(label->IsLayoutDirty());
        EXPECT_FALSE(label->GetLines().empty()) << "the text is still shown";
        // Later updates lay nothing out and warn no more.
        LabelWorld::Frames(world.map, 10);
        EXPECT_FALSE(label->IsLayoutDirty());
        EXPECT_EQ(WarningsAbout(log, kNeverFits), 1u);
    }
}

}  // namespace
}  // namespace labelclasses

namespace labelclasses {
namespace {

TEST(LCMargin, AMissingFontLaysOutNothingAndACutCharacterIsDropped) {
    LabelWorld world;
    auto label = MakeLabel(world, 400.0f, 3.0f, "0.2");
    ASSERT_TRUE(label);
    SetField(*label, "Font Name", "NoSuchFont");
    label->SetTranslatedCaption("abc");
    LabelWorld::Frames(world.map, 3);
    EXPECT_TRUE(label->GetLines().empty());
    EXPECT_FLOAT_EQ(label->GetShrinkFactor(), 1.0f);

    // The font comes back; a caption ending in the first byte of a two-byte
    // character shows what is whole.
    SetField(*label, "Font Name", "Default");
    label->SetTranslatedCaption("ab\xC3");
    LabelWorld::Frames(world.map, 1);
    ASSERT_EQ(label->GetLines().size(), 1u);
    EXPECT_FALSE(label->IsLayoutDirty());
    EXPECT_NEAR(label->GetLines()[0]->GetTextWidth(), 2.0f * world.MonoAdvance(), 1.0f);
}

}  // namespace
}  // namespace labelclasses
