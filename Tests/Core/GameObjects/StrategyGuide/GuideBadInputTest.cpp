// The strategy guide's build with bad data: no template page, a content
// label that is unset or has no vertical alignment, step keys whose texts
// are empty, step keys that climb out of the game folder or are absolute,
// and the chapter action before any build.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/StrategyGuide/ShowStrategyGuideChapterAction.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuideChapter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/GameObjects/StrategyGuide/GuideBuildWorld.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guidetest_bad {
namespace {

using guidetest::Chapter;
using guidetest::GuideBuildWorld;
using guidetest::SBuildOptions;
using Rows = std::vector<std::string>;

TEST(GuideBadInput, WithoutATemplateTheGuideHasNoPagesButNumbersItsChapters) {
    SBuildOptions options;
    options.templatePage = false;
    options.contents = true;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1", "map"}), Chapter("Garden", "T_GARDEN", {"S_2"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto contents = world.world.FindAs<zk::CStrategyGuidePage>("Contents");
    ASSERT_TRUE(contents && contents->IsVisible());
    actiontest::LogLines log;
    EXPECT_TRUE(world.guide->BuildStrategyGuide());
    EXPECT_EQ(log.Count('m', "Building Strategy Guide structure..."), 1u);
    EXPECT_EQ(log.Count('m', "SG generated 0 pages"), 1u);
    EXPECT_FALSE(world.guide->BuildPages());
    EXPECT_FALSE(world.guide->PreparePageInstances());
    EXPECT_TRUE(world.guide->GetPages().empty());
    EXPECT_TRUE(world.guide->GetChapterFirstPages().empty());
    EXPECT_EQ(world.guide->GetImages(), Rows{"map.png"}) << "the steps were read";
    EXPECT_EQ(world.Chapter("Garden")->GetOrdinal(), 1);
    EXPECT_FALSE(contents->IsVisible()) << "hidden all the same";
    EXPECT_FALSE(world.guide->GetPageInstance(0));
    // Nothing to show.
    EXPECT_FALSE(world.guide->ShowPage(0, true));
    EXPECT_FALSE(world.guide->ShowTableOfContents(true));
    std::vector<std::string> textures;
    world.guide->GatherTextureNames(textures);
    EXPECT_TRUE(textures.empty());
}

struct SLabelCase {
    const char* name;
    bool contentLabel;
    int32_t align;
    const char* error;
};

class GuideBadLabel : public ::testing::TestWithParam<SLabelCase> {};

TEST_P(GuideBadLabel, EveryStepGetsAPageOfItsOwnAndEachJoinIsLogged) {
    const SLabelCase& c = GetParam();
    SBuildOptions options;
    options.contentLabel = c.contentLabel;
    options.verticalAlign = c.align;
    options.lines = 10;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1", "S_2", "S_3"}), Chapter("Garden", "T_GARDEN", {"S_4"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    actiontest::LogLines log;
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Table(), (Rows{"Getting started|Walk to the gate.|0..0", "Getting started|Take the key.|0..0",
                                   "Getting started|Open the door.|0..0", "The garden|Light the lamp.|0..0"}));
    const std::string line = std::string(c.error) + world.Template()->GetPath();
    EXPECT_EQ(log.Count('e', line), 2u) << line << " once for each joined text";
    // An empty text needs no label.
    log.Clear();
    EXPECT_TRUE(world.Template()->CheckIfTextFits(""));
    EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Labels, GuideBadLabel,
    ::testing::Values(SLabelCase{"Unset", false, 1, "Content Label in StrategyGuidePage not set! "},
                      SLabelCase{"AlignNone", true, 0,
                                 "Content Label in StrategyGuidePage have unsupported Vertical Align! "}),
    [](const ::testing::TestParamInfo<SLabelCase>& info) { return info.param.name; });

TEST(GuideBadInput, StepsWithEmptyTextsAreLeftOutWithTheirImages) {
    SBuildOptions options;
    options.slots = 2;
    options.lines = 10;
    // "S_BLANK" is in the dictionary with an empty text; "" is no key.
    options.chapters = {Chapter("Intro", "T_INTRO", {"", "S_BLANK", "S_1", "S_BLANK", "map"}),
                        Chapter("Blank", "T_EMPTY", {"S_BLANK", ""})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    // "S_BLANK" names an image too: it goes with its empty text.
    ASSERT_TRUE(
        ZarnelTest::WriteFileBytes(world.world.Game() + "/S_BLANK.png", ZarnelTest::SolidPng(8, 8, 0xFFFFFFFFu)));
    if (std::shared_ptr<zk::IFileSystem> files = zk::GetFileSystem()) files->Rescan(nullptr);
    std::string image;
    ASSERT_TRUE(zk::CStrategyGuide::ResolveStepImage("S_BLANK", image));
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_EQ(world.Table(), (Rows{"Getting started|Walk to the gate.\\nLook at the map.|0..1"}));
    EXPECT_EQ(world.guide->GetImages(), Rows{"map.png"});
    EXPECT_EQ(world.guide->GetChapterFirstPages(), (std::vector<int32_t>{0, 1}));
}

TEST(GuideBadInput, StepKeysThatClimbOutOrAreAbsoluteAreRefusedAndLogged) {
    SBuildOptions options;
    options.lines = 10;
    options.chapters = {Chapter("Intro", "T_INTRO", {"../outside", "sub/../../outside", "..\\outside", "S_1"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    // A picture lies just outside the game folder, where the climbing keys
    // point, and one at an absolute path.
    const std::string outside = world.world.Project().Root() + "/outside.png";
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(outside, ZarnelTest::SolidPng(8, 8, 0xFFFFFFFFu)));
    const std::string absolute = outside.substr(0, outside.size() - 4);
    world.Chapter("Intro")->m_ChapterSteps.push_back(absolute);
    actiontest::LogLines log;
    ASSERT_TRUE(world.guide->BuildPages());
    EXPECT_TRUE(world.guide->GetImages().empty());
    // Their texts are the keys themselves, kept as text steps.
    ASSERT_EQ(world.guide->GetPages().size(), 1u);
    EXPECT_EQ(world.guide->GetPages()[0].text,
              "../outside\\nsub/../../outside\\n..\\outside\\nWalk to the gate.\\n" + absolute);
    for (const std::string& name : {std::string("../outside.png"), std::string("sub/../../outside.png"),
                                    std::string("..\\outside.png"), outside}) {
        const std::string refusal = "Refused to open \"" + name + "\": data may only name files inside the game folder";
        EXPECT_EQ(log.Count('e', refusal), 1u) << refusal;
    }
    std::string out = "stale";
    EXPECT_FALSE(zk::CStrategyGuide::ResolveStepImage("../outside", out));
    EXPECT_EQ(out, "");
}

TEST(GuideBadInput, TheChapterActionBeforeAnyBuildShowsNothingAndAnswersTrue) {
    SBuildOptions options;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    auto action = zk::HierarchyObjectAs<zk::CShowStrategyGuideChapterAction>(world.hierarchy->CreateObject(
        zk::CShowStrategyGuideChapterAction::GetStaticTypeInfo(), "Show", world.guide->GetObjectSelf()));
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->FireAction()) << "no target, no chapter";
    action->m_Target = world.guide;
    EXPECT_FALSE(action->FireAction()) << "no chapter";
    action->m_Chapter = world.Chapter("Intro");
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(world.guide->GetCurrentPageIndex(), 0u);
    EXPECT_FALSE(world.guide->GetCurrentPageWidget());
}

TEST(GuideBadInput, TheChapterActionOnAnEmptyLastChapterShowsNothingAndAnswersTrue) {
    SBuildOptions options;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1", "S_2"}), Chapter("Last", "T_EMPTY", {"S_BLANK"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.guide->BuildStrategyGuide());
    ASSERT_EQ(world.guide->GetChapterFirstPages(), (std::vector<int32_t>{0, 1})) << "the last starts at the count";
    ASSERT_TRUE(world.guide->ShowPage(0, true));
    const auto shown = world.guide->GetCurrentPageWidget();
    ASSERT_TRUE(shown);
    auto action = zk::HierarchyObjectAs<zk::CShowStrategyGuideChapterAction>(world.hierarchy->CreateObject(
        zk::CShowStrategyGuideChapterAction::GetStaticTypeInfo(), "ShowLast", world.guide->GetObjectSelf()));
    ASSERT_TRUE(action);
    action->m_Target = world.guide;
    action->m_Chapter = world.Chapter("Last");
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(world.guide->GetCurrentPageIndex(), 0u);
    EXPECT_EQ(world.guide->GetCurrentPageWidget(), shown);
    EXPECT_TRUE(shown->IsVisible());
}

TEST(GuideBadInput, OperationsMissingWhatTheyNeedAnswerFalse) {
    SBuildOptions options;
    options.contents = true;
    options.slots = 1;
    options.chapters = {Chapter("Intro", "T_INTRO", {"S_1"})};
    GuideBuildWorld world(options);
    ASSERT_TRUE(world.Ready());
    ASSERT_TRUE(world.guide->BuildStrategyGuide());
    ASSERT_EQ(world.guide->GetPages().size(), 2u);
    zk::CStrategyGuide& guide = *world.guide;
    const std::shared_ptr<zk::CStrategyGuidePage> page = world.Template();
    // The table of contents has no labels; its one slot does not lock.
    const auto contents = world.world.FindAs<zk::CStrategyGuidePage>("Contents");
    ASSERT_TRUE(page && contents);
    contents->m_ImageSlots.emplace_back();
    std::string font = "kept";
    struct SAnswer {
        const char* what;
        bool answer;
        bool expected;
    };
    // Braced lists run left to right, so the rows run in this order.
    const SAnswer answers[] = {
        {"FillPage without a page", guide.FillPage(nullptr, 1), false},
        {"FillPage past the table", guide.FillPage(page, 2), false},
        {"FillPage", guide.FillPage(page, 1), true},
        {"GetPageWidget past the table", guide.GetPageWidget(2) != nullptr, false},
        {"UpdateNavigationWidgets past the table", guide.UpdateNavigationWidgets(2, true), false},
        {"UpdateNavigationWidgets", guide.UpdateNavigationWidgets(1, true), true},
        {"UpdatePageNumber without its label", guide.UpdatePageNumber(1), false},
        {"ShowPage past the table", guide.ShowPage(2, true), false},
        {"SetPopupImage past the slots", page->SetPopupImage(1, "map_thumb.png", "map.png"), false},
        {"SetPopupImage of a slot that does not lock", contents->SetPopupImage(0, "map_thumb.png", "map.png"), false},
        {"SetPopupImage", page->SetPopupImage(0, "map_thumb.png", "map.png"), true},
        {"SetContentText without its label", contents->SetContentText("text"), false},
        {"SetTitleText without its label", contents->SetTitleText("text"), false},
        {"GetTitleFont without its label", contents->GetTitleFont(font), false},
        {"GetContentFont without its label", contents->GetContentFont(font), false},
        {"GetTitleFont", page->GetTitleFont(font), true},
    };
    for (const SAnswer& row : answers) EXPECT_EQ(row.answer, row.expected) << row.what;
    EXPECT_EQ(font, guidetest::kSans);
    EXPECT_EQ(guide.GetCurrentPageIndex(), 0u) << "nothing was shown";
}

}  // namespace
}  // namespace guidetest_bad
