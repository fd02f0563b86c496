// Pages cut from the page areas with the real font's label heights and
// exact numbers: an entry as high as the space left fits, one as high as an
// empty area is refused; the extra space after entries; several areas on a
// page; no areas at all; the page shown and the owner tab's page events.

#include "Tests/Core/GameObjects/Diary/Generator/GeneratorWorld.h"
#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace diarygentest {
namespace {

using actiontest::LogLines;
using Lines = std::vector<std::string>;

// Which page area each objective's title went to, "-" when in none.
std::string AreaOf(const GeneratorWorld& world, int index) {
    auto title = world.Find<zk::CLabel>("title_Quest" + std::to_string(index));
    zk::CHierarchyObject* parent = title ? title->GetParentRaw() : nullptr;
    return parent ? parent->GetName() : "-";
}

void SetAreaHeights(const GeneratorWorld& world, int areas, float height) {
    for (int i = 0; i < areas; ++i) world.Find<zk::CDiaryPageGenerationArea>("Area" + std::to_string(i))->SetHeight(height);
}

TEST(DiaryGeneratorPages, AnEntryAsHighAsTheSpaceLeftFitsAndTheNextStartsAPage) {
    const struct {
        const char* name;
        float extra;      // "Entry extra space"
        float spare;      // area height beyond two entries and one extra space
        int secondPage;   // the page of the second entry
    } rows[] = {
        {"exactly two entries", 0.0f, 0.0f, 0},
        {"two entries and the space after the first", 7.0f, 0.0f, 0},
        {"a pixel short of the space after the first", 7.0f, -1.0f, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SGeneratorOptions options;
        options.sort = false;
        options.extraSpace = row.extra;
        GeneratorWorld world(options);
        auto generator = world.Generator();
        const float entry = 2.0f * world.LabelHeight();
        ASSERT_GT(entry, 0.0f);
        SetAreaHeights(world, 1, 2.0f * entry + row.extra + row.spare);
        LogLines lines;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
        EXPECT_TRUE(lines.Warnings().empty());
        EXPECT_EQ(generator->GetPageCount(), row.secondPage == 0 ? 2 : 3);
        if (row.secondPage == 0) {
            auto second = world.Find<zk::CLabel>("title_Quest1");
            EXPECT_EQ(second->GetPosition(), (zk::vec2{0.0f, entry + row.extra}));
            EXPECT_EQ(world.Find<zk::CLabel>("desc_Quest1")->GetPosition(),
                      (zk::vec2{0.0f, entry + row.extra + world.LabelHeight()}));
        }
        // The last page shown (unsorted): the third entry's.
        EXPECT_EQ(generator->GetShownPage(), generator->GetPageCount() - 1);
        EXPECT_TRUE(world.Find<zk::CLabel>("title_Quest2")->IsVisibleLocal());
        EXPECT_FALSE(world.Find<zk::CLabel>("title_Quest0")->IsVisibleLocal());
        EXPECT_EQ(world.Find<zk::CLabel>("title_Quest1")->IsVisibleLocal(), row.secondPage == 1 &&
                                                                               generator->GetPageCount() == 2);
    }
}

TEST(DiaryGeneratorPages, AnEntryAsHighAsAnEmptyAreaIsRefused) {
    const struct {
        const char* name;
        bool styles;  // the real font, else fontless labels of the widget's default height 100
        float spare;
        bool added;
    } rows[] = {
        {"real font, exactly as high", true, 0.0f, false},
        {"real font, a pixel more room", true, 1.0f, true},
        {"no font, exactly as high", false, 0.0f, false},
        {"no font, a pixel more room", false, 1.0f, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SGeneratorOptions options;
        options.styles = row.styles;
        GeneratorWorld world(options);
        auto generator = world.Generator();
        const float entry = row.styles ? 2.0f * world.LabelHeight() : 200.0f;
        SetAreaHeights(world, 1, entry + row.spare);
        LogLines lines;
        ASSERT_TRUE(world.Unlock(0));
        auto quest = world.Objective(0);
        if (row.added) {
            EXPECT_TRUE(lines.Warnings().empty());
            EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateGiven);
            EXPECT_EQ(generator->GetEntries().front()->GetHeight(), entry);
            EXPECT_EQ(AreaOf(world, 0), "Area0");
            continue;
        }
        EXPECT_EQ(lines.Warnings(), Lines{"Diary objective Quest0 is too big to fit any page area!"});
        EXPECT_TRUE(lines.Messages().empty()) << "no events, no state change";
        EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateNotGiven);
        EXPECT_TRUE(generator->GetEntries().empty());
        EXPECT_EQ(generator->GetPageCount(), 0);
        EXPECT_EQ(AreaOf(world, 0), "-") << "the refused entry's labels are gone";
        EXPECT_EQ(world.Find<zk::CLabel>("AddedNotice")->GetCaption(), "");
        // The next try, with room, makes the entry anew.
        SetAreaHeights(world, 1, entry + 1.0f);
        ASSERT_TRUE(world.Unlock(0));
        EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateGiven);
        EXPECT_EQ(AreaOf(world, 0), "Area0");
    }
}

TEST(DiaryGeneratorPages, EntriesFillTheAreasOfAPageInOrder) {
    SGeneratorOptions options;
    options.objectives = 5;
    options.areas = 2;
    options.sort = false;
    GeneratorWorld world(options);
    auto generator = world.Generator();
    SetAreaHeights(world, 2, 2.0f * world.LabelHeight() + 1.0f);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(world.Unlock(i));
    EXPECT_EQ(generator->GetPageCount(), 3);
    const Lines areas = {AreaOf(world, 0), AreaOf(world, 1), AreaOf(world, 2), AreaOf(world, 3), AreaOf(world, 4)};
    EXPECT_EQ(areas, (Lines{"Area0", "Area1", "Area0", "Area1", "Area0"}));
    EXPECT_EQ(generator->GetShownPage(), 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(world.Find<zk::CLabel>("title_Quest" + std::to_string(i))->IsVisibleLocal(), i == 4) << i;
}

TEST(DiaryGeneratorPages, WithoutPageAreasNothingIsAdded) {
    SGeneratorOptions options;
    options.areas = 0;
    GeneratorWorld world(options);
    auto generator = world.Generator();
    LogLines lines;
    ASSERT_TRUE(world.Unlock(0));
    EXPECT_EQ(lines.Warnings(), Lines{"Diary objective Quest0 is too big to fit any page area!"});
    EXPECT_TRUE(lines.Messages().empty());
    EXPECT_TRUE(generator->GetEntries().empty());
    EXPECT_EQ(world.Objective(0)->GetState(), zk::CDiaryObjective::kStateNotGiven);
    // An entry handed over directly: no pages, no image placed, no profile.
    auto entry = std::make_shared<zk::CDiaryPageGenerator::objective_entry>(world.Objective(1), generator, true);
    ASSERT_TRUE(entry->GetStatePanel());
    generator->PrepareNewEntry(entry);
    EXPECT_EQ(generator->GetPageCount(), 0);
    EXPECT_EQ(entry->GetStatePanel()->GetTextureName(), "");
}

TEST(DiaryGeneratorPages, ShowingAPageFiresTheTabsPageEvents) {
    SGeneratorOptions options;
    options.sort = false;
    options.areaHeight = 100.0f;  // one entry a page
    GeneratorWorld world(options);
    auto generator = world.Generator();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
    ASSERT_EQ(generator->GetPageCount(), 3);
    ASSERT_EQ(generator->GetShownPage(), 2);
    const struct {
        int index, previousCount, shown;
        Lines events;
    } steps[] = {
        {0, -1, 0, {"tab: OnLastPageLeaved", "tab: OnFirstPageReached"}},
        {1, -1, 1, {"tab: OnFirstPageLeaved"}},
        {2, -1, 2, {"tab: OnLastPageReached"}},
        {3, -1, 2, {}},
        {-1, -1, 2, {}},
        {1, -1, 1, {"tab: OnLastPageLeaved"}},
        // Was the last of two pages before a third came.
        {1, 2, 1, {"tab: OnLastPageLeaved"}},
        {0, 2, 0, {"tab: OnLastPageLeaved", "tab: OnFirstPageReached"}},
        {2, -1, 2, {"tab: OnFirstPageLeaved", "tab: OnLastPageReached"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.index) + " after " + std::to_string(step.previousCount));
        LogLines lines;
        generator->ShowPage(step.index, step.previousCount);
        EXPECT_EQ(lines.Messages(), step.events);
        EXPECT_EQ(generator->GetShownPage(), step.shown);
        EXPECT_EQ(generator->GetRequestedPage(), step.shown);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(world.Find<zk::CLabel>("title_Quest" + std::to_string(i))->IsVisibleLocal(), i == step.shown);
    }
}

TEST(DiaryGeneratorPages, ASinglePageAndNoPagesReportBothEnds) {
    GeneratorWorld world;
    auto generator = world.Generator();
    for (int round = 0; round < 2; ++round) {
        LogLines lines;
        generator->ShowPage(0, -1);
        EXPECT_EQ(lines.Messages(), (Lines{"tab: OnFirstPageReached", "tab: OnLastPageReached"})) << "no pages";
        EXPECT_EQ(generator->GetShownPage(), -1);
    }
    ASSERT_TRUE(world.Unlock(0));
    for (int round = 0; round < 2; ++round) {
        LogLines lines;
        generator->ShowPage(0, -1);
        EXPECT_EQ(lines.Messages(), (Lines{"tab: OnFirstPageReached", "tab: OnLastPageReached"})) << "one page";
        EXPECT_EQ(generator->GetShownPage(), 0);
    }
}

}  // namespace
}  // namespace diarygentest
