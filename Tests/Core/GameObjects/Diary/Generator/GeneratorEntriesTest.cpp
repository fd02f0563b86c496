// Objectives given and completed by the real actions in a real game: each
// entry's labels and state image as children, its styles, notices, state
// events, the profile's last objectives, and "Sort objectives" on and off.

#include "Tests/Core/GameObjects/Diary/Generator/GeneratorWorld.h"
#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace diarygentest {
namespace {

using actiontest::LogLines;
using Lines = std::vector<std::string>;

size_t LabelsNamed(const GeneratorWorld& world, const std::string& name) {
    std::vector<std::shared_ptr<zk::CLabel>> labels;
    if (auto generator = world.Generator()) generator->CollectInHierarchy(labels);
    size_t count = 0;
    for (const auto& label : labels) count += label->GetName() == name;
    return count;
}

TEST(DiaryGeneratorEntries, AnUnlockedObjectiveBecomesAStyledEntryOfChildLabels) {
    GeneratorWorld world;
    auto generator = world.Generator();
    auto quest = world.Objective(0);
    ASSERT_TRUE(generator && quest);
    EXPECT_EQ(generator->GetShownPage(), -1);
    EXPECT_EQ(generator->GetPageCount(), 0);

    LogLines lines;
    ASSERT_TRUE(world.Unlock(0));
    EXPECT_EQ(lines.Messages(), (Lines{"tab: OnFirstPageReached", "tab: OnLastPageReached", "Quest0: unlocked",
                                       "generator: added"}));
    EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateGiven);
    ASSERT_EQ(world.EntryNames(), Lines{"Quest0"});
    const auto entry = generator->GetEntries().front();
    auto title = entry->GetTitleLabel();
    auto description = entry->GetDescriptionLabel();
    auto image = entry->GetStatePanel();
    ASSERT_TRUE(title && description && image);
    EXPECT_EQ(title->GetName(), "title_Quest0");
    EXPECT_EQ(description->GetName(), "desc_Quest0");
    EXPECT_EQ(image->GetName(), "state_Quest0");
    // Made under the generator, then stacked into the first page area.
    auto area = world.Find<zk::CDiaryPageGenerationArea>("Area0");
    EXPECT_EQ(title->GetParentRaw(), area.get());
    EXPECT_EQ(description->GetParentRaw(), area.get());
    EXPECT_EQ(image->GetParentRaw(), title.get());
    EXPECT_EQ(title->GetCaption(), "QUEST0_TITLE");
    EXPECT_EQ(description->GetCaption(), "QUEST0_DESC");
    EXPECT_EQ(title->GetFont(), "DiaryFont");
    EXPECT_EQ(title->GetWidth(), 400.0f);

    // One line of the real font each; the description right below the title.
    const float line = world.LabelHeight();
    ASSERT_GE(line, world.LineHeight());
    ASSERT_LE(line, world.LineHeight() + 1.0f);
    EXPECT_EQ(title->GetHeight(), line);
    EXPECT_EQ(description->GetHeight(), line);
    EXPECT_EQ(entry->GetHeight(), 2.0f * line);
    EXPECT_EQ(title->GetPosition(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_EQ(description->GetPosition(), (zk::vec2{0.0f, line}));

    // The 30 x 24 image left of the title, centred at half its height.
    EXPECT_EQ(image->GetTextureName(), "open.png");
    EXPECT_EQ(image->GetWidth(), 30.0f);
    EXPECT_EQ(image->GetPivot(), (zk::vec2{15.0f, 12.0f}));
    EXPECT_EQ(image->GetPosition(), (zk::vec2{-15.0f, static_cast<float>(static_cast<int>(line) >> 1)}));
    EXPECT_EQ(image->GetAlphaMode(), 1u);

    auto notice = world.Find<zk::CLabel>("AddedNotice");
    EXPECT_EQ(notice->GetCaption(), "$(NEW_OBJECTIVE)$(QUEST0_TITLE)");
    EXPECT_EQ(generator->GetShownPage(), 0);
    EXPECT_TRUE(title->IsVisibleLocal());
}

TEST(DiaryGeneratorEntries, CompletingRestylesAndMovesTheStateOnceOnly) {
    GeneratorWorld world;
    auto generator = world.Generator();
    auto quest = world.Objective(0);
    ASSERT_TRUE(world.Unlock(0));
    LogLines lines;
    ASSERT_TRUE(world.Complete(0));
    EXPECT_EQ(lines.Messages(), (Lines{"generator: completed", "Quest0: completed"})) << "no page events";
    EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateCompleted);
    const auto entry = generator->GetEntries().front();
    EXPECT_EQ(world.Find<zk::CLabel>("CompletedNotice")->GetCaption(), "$(DONE_OBJECTIVE)$(QUEST0_TITLE)");
    auto image = entry->GetStatePanel();
    EXPECT_EQ(image->GetTextureName(), "done.png");
    EXPECT_EQ(image->GetPivot(), (zk::vec2{20.0f, 10.0f}));
    EXPECT_EQ(image->GetPosition().x, -20.0f);
    EXPECT_EQ(generator->GetShownPage(), 0);
    EXPECT_TRUE(entry->GetTitleLabel()->IsVisibleLocal()) << "the shown page is laid out again and stays shown";

    lines.Clear();
    ASSERT_TRUE(world.Complete(0));
    EXPECT_EQ(lines.Messages(), Lines{"generator: completed"}) << "already completed: no state events";
    EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateCompleted);
}

TEST(DiaryGeneratorEntries, UnlockingTwiceListsOnceAndCompletingUnknownChangesNothing) {
    GeneratorWorld world;
    auto generator = world.Generator();
    ASSERT_TRUE(world.Unlock(1));
    LogLines lines;
    ASSERT_TRUE(world.Unlock(1));
    EXPECT_TRUE(lines.Messages().empty());
    EXPECT_EQ(world.EntryNames(), Lines{"Quest1"});
    EXPECT_EQ(LabelsNamed(world, "title_Quest1"), 1u) << "no second entry made";
    EXPECT_FALSE(generator->PerformAddObjective(world.Objective(1)->GetObjectSelf(), nullptr, ""));

    EXPECT_FALSE(generator->PerformCompletedObjective(world.Objective(2)->GetObjectSelf(), nullptr, ""));
    EXPECT_FALSE(generator->PerformCompletedObjective(nullptr, nullptr, ""));
    EXPECT_FALSE(generator->PerformAddObjective(world.Find<zk::CLabel>("AddedNotice")->GetObjectSelf(), nullptr, ""));
    EXPECT_TRUE(lines.Messages().empty());
    EXPECT_EQ(world.Objective(2)->GetState(), zk::CDiaryObjective::kStateNotGiven);
    EXPECT_EQ(world.EntryNames(), Lines{"Quest1"});
    EXPECT_EQ(world.Find<zk::CLabel>("CompletedNotice")->GetCaption(), "");
}

TEST(DiaryGeneratorEntries, SortingPutsNewEntriesFirstAndCompletedOnesLast) {
    const struct {
        bool sort;
        Lines afterAdding;
        int shownAfterAdding;
        Lines afterCompleting;
    } rows[] = {
        {true, {"Quest2", "Quest1", "Quest0"}, 0, {"Quest2", "Quest0", "Quest1"}},
        {false, {"Quest0", "Quest1", "Quest2"}, 2, {"Quest0", "Quest1", "Quest2"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sort ? "sorted" : "unsorted");
        SGeneratorOptions options;
        // Room for one entry per page.
        options.areaHeight = 100.0f;
        options.sort = row.sort;
        GeneratorWorld world(options);
        auto generator = world.Generator();
        ASSERT_LT(2.0f * world.LabelHeight(), 100.0f);
        ASSERT_GT(4.0f * world.LabelHeight(), 100.0f);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Unlock(i));
        EXPECT_EQ(world.EntryNames(), row.afterAdding);
        EXPECT_EQ(generator->GetPageCount(), 3);
        EXPECT_EQ(generator->GetShownPage(), row.shownAfterAdding);
        EXPECT_EQ(generator->GetRequestedPage(), row.shownAfterAdding);
        // Only the shown page's entry is visible.
        for (size_t i = 0; i < row.afterAdding.size(); ++i) {
            auto title = world.Find<zk::CLabel>("title_" + row.afterAdding[i]);
            EXPECT_EQ(title->IsVisibleLocal(), static_cast<int>(i) == row.shownAfterAdding) << row.afterAdding[i];
        }
        ASSERT_TRUE(world.Complete(1));
        EXPECT_EQ(world.EntryNames(), row.afterCompleting);
        EXPECT_EQ(generator->GetShownPage(), row.shownAfterAdding) << "completing keeps the page";
    }
}

TEST(DiaryGeneratorEntries, TheProfileListsLiveTileObjectivesWhileGiven) {
    GeneratorWorld world;
    auto profile = std::dynamic_pointer_cast<zk::CProfile>(world.game.profile);
    ASSERT_TRUE(profile);
    for (int i : {0, 1}) {
        auto quest = world.Objective(i);
        quest->m_UseInLiveTile = i == 0;
        quest->m_AssociatedLiveTileGraphic = "tile" + std::to_string(i) + ".png";
    }
    const size_t before = profile->GetLastObjectives().size();
    ASSERT_TRUE(world.Unlock(0));
    ASSERT_TRUE(world.Unlock(1));
    ASSERT_EQ(profile->GetLastObjectives().size(), before + 1) << "only the live-tile objective";
    EXPECT_NE(profile->GetLastObjectives().back().find(":tile0.png"), std::string::npos)
        << profile->GetLastObjectives().back();
    ASSERT_TRUE(world.Complete(0));
    EXPECT_EQ(profile->GetLastObjectives().size(), before);
}

}  // namespace
}  // namespace diarygentest
