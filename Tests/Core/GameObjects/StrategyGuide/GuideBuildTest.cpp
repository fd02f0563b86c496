// Building the strategy guide's page table: exact tables from the fixed
// advance of DejaVu Sans Mono, page breaks from the real wrapping of DejaVu
// Sans, image slots, step images from files and from the atlas, chapter
// order and ordinals, titles, empty texts, the table of contents, the page
// instances, and the fonts and textures the guide gathers.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Tests/Core/GameObjects/StrategyGuide/GuideBuildWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace guidetest_build {
namespace {

using guidetest::Chapter;
using guidetest::GuideBuildWorld;
using guidetest::SBuildOptions;
using Rows = std::vector<std::string>;

const std::vector<std::string> kSevenSteps = {"S_1", "S_2", "S_3", "S_4", "S_5", "S_6", "S_7"};

SBuildOptions ThreeChapters(int32_t align) {
    SBuildOptions options;
    options.contents = true;
    options.verticalAlign = align;
    options.chapters = {
        Chapter("Intro", "T_INTRO", kSevenSteps),
        Chapter("Empty", "T_EMPTY", {"S_BLANK", ""}),
        Chapter("Garden", "T_GARDEN", {"S_1", "S_BLANK", "S_2", "S_3", "S_4"}, false, true),
    };
    return options;
}

struct SAlignCase {
    const char* name;
    int32_t align;
};

class GuideBuildExactTable : public ::testing::TestWithParam<SAlignCase> {};

TEST_P(GuideBuildExactTable, ThreeLinesAPageWithTheTableOfContentsFirst) {
    GuideBuildWorld world(ThreeChapters(GetParam().align));
    ASSERT_TRUE(world.Ready());
    ASSERT_GT(world.LinesHeight(guidetest::kMono, 1), 0.0f) << "the font is laid out";
    EXPECT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Table(), (Rows{
                                 "||0..0 toc",
                                 "Getting started|Walk to the gate.\\nTake the key.\\nOpen the door.|0..0",
                                 "Getting started|Light the lamp.\\nRead the note.\\nClimb the stairs.|0..0",
                                 "Getting started|Ring the bell.|0..0",
                                 "The garden|Walk to the gate.\\nTake the key.\\nOpen the door.|0..0 always",
                                 "|Light the lamp.|0..0 always",
                             }));
    // The chapter without kept steps starts where the next one does.
    EXPECT_EQ(world.guide->GetChapterFirstPages(), (std::vector<int32_t>{1, 4, 4}));
    EXPECT_EQ(world.Chapter("Intro")->GetOrdinal(), 0);
    EXPECT_EQ(world.Chapter("Empty")->GetOrdinal(), 1);
    EXPECT_EQ(world.Chapter("Garden")->GetOrdinal(), 2);
    EXPECT_TRUE(world.guide->GetImages().empty());
    // The fit test leaves the label empty.
    EXPECT_EQ(world.ContentLabel()->GetLineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Aligns, GuideBuildExactTable, ::testing::Values(SAlignCase{"Top", 1}, SAlignCase{"Center", 2}),
                         [](const ::testing::TestParamInfo<SAlignCase>& info) { return info.param.name; });

TEST(GuideBuild, ALabelOfMoreLinesTakesMoreStepsAndTheLastChapterMayEndEmpty) {
    SBuildOptions options;
    options.lines = 5;
    options.chapters = {Chapter("Intro", "T_INTRO", kSevenSteps), Chapter("Empty", "T_EMPTY", {"S_BLANK"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Table(),
              (Rows{"Getting started|Walk to the gate.\\nTake the key.\\nOpen the door.\\nLight the lamp.\\nRead the "
                    "note.|0..0",
                    "Getting started|Climb the stairs.\\nRing the bell.|0..0"}));
    EXPECT_EQ(world.guide->GetChapterFirstPages(), (std::vector<int32_t>{0, 2})) << "the page count";
}

// The number of lines the text takes in a label like the content label.
unsigned LaidOutLines(GuideBuildWorld& world, const std::string& text) {
    std::shared_ptr<zk::CDynamicLabel> label = world.ContentLabel();
    label->SetTranslatedCaption(text);
    const unsigned lines = label->GetLineCount();
    label->Clear();
    return lines;
}

TEST(GuideBuild, RealWrappingBreaksThePagesWhereTheNextStepNoLongerFits) {
    SBuildOptions options;
    options.font = guidetest::kSans;
    options.labelWidth = 400.0f;
    options.lines = 3;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_LONG", "S_1", "S_WRAP", "S_2", "S_3", "S_WRAP", "S_4"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.guide->BuildPages());
    const std::vector<zk::SStrategyGuidePage>& pages = world.guide->GetPages();
    ASSERT_GE(pages.size(), 3u);
    std::string longText;
    std::string wrapText;
    for (const auto& [key, text] : guidetest::GuideDictionary()) {
        if (key == "S_LONG") longText = text;
        if (key == "S_WRAP") wrapText = text;
    }
    ASSERT_GT(LaidOutLines(world, longText), 3u) << "the long step overflows the label";
    ASSERT_EQ(LaidOutLines(world, wrapText), 2u) << "the wrapping step takes two lines";
    // Taken without a test, it gets a page of its own.
    EXPECT_EQ(pages[0].text, longText);
    // Every other page fits, and the first step of the next page would not.
    std::vector<std::string> firstSteps;
    for (const zk::SStrategyGuidePage& page : pages) firstSteps.push_back(page.text.substr(0, page.text.find("\\n")));
    for (size_t i = 1; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].text);
        EXPECT_LE(LaidOutLines(world, pages[i].text), 3u);
        if (i + 1 < pages.size()) EXPECT_GT(LaidOutLines(world, pages[i].text + "\\n" + firstSteps[i + 1]), 3u);
    }
    // One line and two fit; two lines and two do not.
    std::vector<std::string> texts;
    for (const zk::SStrategyGuidePage& page : pages) texts.push_back(page.text);
    EXPECT_EQ(texts, (Rows{longText, "Walk to the gate.\\n" + wrapText, "Take the key.\\nOpen the door.",
                           wrapText + "\\nLight the lamp."}));
}

TEST(GuideBuild, TwoImageSlotsTakeAtMostTwoImagesAPage) {
    SBuildOptions options;
    options.slots = 2;
    options.lines = 10;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1", "map", "well", "gate"}),
                        Chapter("Garden", "T_GARDEN", {"S_2", "S_3", "tower", "sky"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Table(),
              (Rows{
                  "Getting started|Walk to the gate.\\nLook at the map.\\nDraw water from the well.|0..2",
                  "Getting started|Oil the gate.|2..3",
                  // The range starts at the third step's image.
                  "The garden|Take the key.\\nOpen the door.\\nEnter the tower.\\nWatch the sky.|3..5",
              }));
    EXPECT_EQ(world.guide->GetImages(), (Rows{"map.png", "well.png", "gate.png", "tower.png", "sky.png"}))
        << "the last only in the atlas";
}

TEST(GuideBuild, WithoutImageSlotsImageStepsJoinAndThePageKeepsItsFirstImage) {
    SBuildOptions options;
    options.lines = 10;
    options.chapters = {Chapter("Intro", "T_INTRO", {"map", "well", "S_1"}),
                        Chapter("Garden", "T_GARDEN", {"S_2", "gate"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Table(),
              (Rows{"Getting started|Look at the map.\\nDraw water from the well.\\nWalk to the gate.|0..1",
                    "The garden|Take the key.\\nOil the gate.|0..0"}));
}

TEST(GuideBuild, ChaptersAreNumberedInTreeOrderWithNestedChaptersAfterTheirParent) {
    SBuildOptions options;
    options.chapters = {Chapter("A", "T_INTRO", {"S_1"}), Chapter("B", "T_GARDEN", {"S_2"}, true, false, "A"),
                        Chapter("C", "T_TOWER", {"S_3"}), Chapter("D", "T_EMPTY", {"S_4"}, true, false, "B")};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    std::vector<std::shared_ptr<zk::CStrategyGuideChapter>> found;
    zk::CStrategyGuide::CollectChapters(world.guide, found);
    std::vector<std::string> names;
    for (const auto& chapter : found) names.push_back(chapter->GetName());
    EXPECT_EQ(names, (Rows{"A", "B", "D", "C"}));
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Chapter("A")->GetOrdinal(), 0);
    EXPECT_EQ(world.Chapter("B")->GetOrdinal(), 1);
    EXPECT_EQ(world.Chapter("D")->GetOrdinal(), 2);
    EXPECT_EQ(world.Chapter("C")->GetOrdinal(), 3);
    EXPECT_EQ(world.guide->GetChapterFirstPages(), (std::vector<int32_t>{0, 1, 2, 3}));
    // A chapter collected from itself.
    found.clear();
    zk::CStrategyGuide::CollectChapters(world.Chapter("B"), found);
    EXPECT_EQ(found.size(), 2u);
}

TEST(GuideBuild, StepImagesAndThumbnailNames) {
    GuideBuildWorld world(SBuildOptions{});
    ASSERT_TRUE(world.Ready());
    struct SImageCase {
        const char* key;
        bool image;
        const char* name;
    };
    const SImageCase images[] = {
        {"map", true, "map.png"},
        // The file layer matches any letter case after the exact name.
        {"MAP", true, "MAP.png"},
        {"sky", true, "sky.png"},
        {"SKY", true, "SKY.png"},
        {"S_1", false, ""},
        {"map_thumb", true, "map_thumb.png"},
    };
    for (const SImageCase& c : images) {
        std::string out = "stale";
        EXPECT_EQ(zk::CStrategyGuide::ResolveStepImage(c.key, out), c.image) << c.key;
        EXPECT_EQ(out, c.name) << c.key;
    }
    const std::pair<const char*, const char*> thumbnails[] = {
        {"step.png", "step_thumb.png"}, {"noext", "noext_thumb"}, {"a.b.png", "a.b_thumb.png"}};
    for (const auto& [image, thumbnail] : thumbnails) {
        std::string out;
        EXPECT_TRUE(zk::CStrategyGuide::MakeThumbnailName(image, out));
        EXPECT_EQ(out, thumbnail);
    }
    std::string kept = "kept";
    EXPECT_FALSE(zk::CStrategyGuide::MakeThumbnailName("", kept));
    EXPECT_EQ(kept, "kept");
}

TEST(GuideBuild, TheBuildLogsAndPreparesTwoHiddenPageInstancesThatSurviveRebuilding) {
    SBuildOptions options;
    options.contents = true;
    options.chapters = {Chapter("Intro", "T_INTRO", kSevenSteps)};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    actiontest::LogLines log;
    EXPECT_TRUE(world.guide->BuildStrategyGuide());
    EXPECT_EQ(log.Count('m', "Building Strategy Guide structure..."), 1u);
    EXPECT_EQ(log.Count('m', "SG generated 4 pages"), 1u) << "the table of contents counts";
    std::shared_ptr<zk::CStrategyGuidePage> first = world.guide->GetPageInstance(0);
    std::shared_ptr<zk::CStrategyGuidePage> second = world.guide->GetPageInstance(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first, world.Template());
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetParentRaw(), first->GetParentRaw());
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(world.world.FindAs<zk::CStrategyGuidePage>("Contents")->IsVisible());
    // The clone has its own labels.
    std::shared_ptr<zk::CDynamicLabel> cloneContent = second->m_ContentLabel.lock();
    ASSERT_TRUE(cloneContent);
    EXPECT_NE(cloneContent, world.ContentLabel());
    EXPECT_TRUE(cloneContent->IsDescendantOf(second->GetObjectSelf()));
    EXPECT_TRUE(world.guide->BuildStrategyGuide());
    EXPECT_EQ(world.guide->GetPageInstance(1), second) << "a living clone is kept";
    EXPECT_EQ(world.guide->GetPages().size(), 4u);
}

TEST(GuideBuild, TheGuideGathersFontTextsAndTexturesOfItsSteps) {
    SBuildOptions options;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1", "map", "sky"}),
                        Chapter("Garden", "T_GARDEN", {"nothing", "gate"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    std::vector<std::pair<std::string, std::string>> texts;
    world.guide->GatherFontTexts(texts);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {guidetest::kSans, "T_INTRO"}, {guidetest::kMono, "S_1"},      {guidetest::kMono, "map"},
        {guidetest::kMono, "sky"},     {guidetest::kSans, "T_GARDEN"}, {guidetest::kMono, "nothing"},
        {guidetest::kMono, "gate"}};
    // The base's own pairs come first; the guide's keys follow as stored.
    ASSERT_GE(texts.size(), expected.size());
    const std::vector<std::pair<std::string, std::string>> tail(texts.end() - static_cast<long>(expected.size()),
                                                                texts.end());
    EXPECT_EQ(tail, expected);
    std::vector<std::string> textures;
    world.guide->GatherTextureNames(textures);
    EXPECT_EQ(textures, (Rows{"map_thumb.png", "map.png", "sky_thumb.png", "sky.png", "gate_thumb.png", "gate.png"}));
}

TEST(GuideBuild, ThePageNumberLabelAddsDigitsAndTheDivider) {
    SBuildOptions options;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto number = zk::rtti_pointer_cast<zk::CDynamicLabel>(
        zk::CHierarchyObject::From(world.hierarchy->CreateObject(zk::CDynamicLabel::GetStaticTypeInfo(), "Number",
                                                                 world.guide->GetObjectSelf()))
            ->GetSelf());
    ASSERT_TRUE(number);
    number->SetFont(guidetest::kSans);
    world.guide->m_PageNumberLabel = number;
    world.guide->m_PageCountDivider = " of ";
    std::vector<std::pair<std::string, std::string>> texts;
    world.guide->GatherFontTexts(texts);
    const std::pair<std::string, std::string> digits{guidetest::kSans, "0123456789"};
    const std::pair<std::string, std::string> divider{guidetest::kSans, " of "};
    auto at = std::find(texts.begin(), texts.end(), digits);
    ASSERT_NE(at, texts.end());
    ASSERT_NE(at + 1, texts.end());
    EXPECT_EQ(*(at + 1), divider);
}

}  // namespace
}  // namespace guidetest_build
