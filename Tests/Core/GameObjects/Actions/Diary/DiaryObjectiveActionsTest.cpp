// The objective actions on a diary written by the engine's writer and loaded
// back: giving and completing an objective through the page generator above
// it (states, the objective's and the generator's events; completing one
// never given is refused), the generator search that keeps looking while
// nothing is found, and the fonts the unlock action names for the
// objective's texts.

#include "Core/Source/GameObjects/Actions/Diary/CompleteDiaryObjectiveAction.h"
#include "Core/Source/GameObjects/Actions/Diary/UnlockDiaryObjectiveAction.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace diaryobjectivestest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;

void AddObjectiveLog(ActionWorld& world, const zk::HierarchyObjectPtr& parent, const std::string& name,
                     const std::string& text) {
    zk::HierarchyObjectPtr log = world.Add("CLogDebugInfoAction", name, parent);
    ASSERT_TRUE(log);
    ASSERT_TRUE(world.Set(log, "Log text", text));
}

// A diary tab holding a page generator "Generator" (logging its events)
// with the objective "Quest" below it (in a folder widget, logging its
// events), the objective "Stray" outside any generator, and a clicker with
// the unlock action "OnClick_unlock" and a second clicker "Completer" with
// the complete action "OnClick_complete", each aimed at the named objective.
struct SWrittenObjectives {
    zk::HierarchyObjectPtr generator, quest;
};

void WriteObjectives(ActionWorld& world, const std::string& target, SWrittenObjectives* written = nullptr) {
    zk::HierarchyObjectPtr diary = world.Add("CDiary", "Diary");
    zk::HierarchyObjectPtr tab = world.Add("CDiaryTab", "Tab", diary);
    zk::HierarchyObjectPtr generator = world.Add("CDiaryPageGenerator", "Generator", tab);
    ASSERT_TRUE(generator);
    // One page area, so that the generator has somewhere to list objectives
    // (taller than an entry's two labels of the widget's default height).
    zk::HierarchyObjectPtr area = world.Add("CDiaryPageGenerationArea", "Area", generator);
    ASSERT_TRUE(area && world.Set(area, "Width", "300") && world.Set(area, "Height", "500"));
    AddObjectiveLog(world, generator, "OnObjectiveAdded_log", "generator: added");
    AddObjectiveLog(world, generator, "OnObjectiveCompleted_log", "generator: completed");
    zk::HierarchyObjectPtr folder = world.Add("CWidget", "Quests", generator);
    zk::HierarchyObjectPtr quest = world.Add("CDiaryObjective", "Quest", folder);
    zk::HierarchyObjectPtr stray = world.Add("CDiaryObjective", "Stray");
    ASSERT_TRUE(quest && stray);
    if (written) *written = {generator, quest};
    for (const auto& objective : {quest, stray}) {
        AddObjectiveLog(world, objective, "OnUnlocked_log", "unlocked");
        AddObjectiveLog(world, objective, "OnCompleted_log", "completed");
    }
    zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
    zk::HierarchyObjectPtr unlock = world.Add("CUnlockDiaryObjectiveAction", "OnClick_unlock", clicker);
    zk::HierarchyObjectPtr complete =
        world.Add("CCompleteDiaryObjectiveAction", "OnClick_complete", world.Add("CWidget", "Completer"));
    ASSERT_TRUE(unlock && complete);
    if (target.empty()) return;
    ASSERT_TRUE(world.Link(unlock, "Target", target == "Quest" ? quest : stray));
    ASSERT_TRUE(world.Link(complete, "Target", target == "Quest" ? quest : stray));
}

// One click on the clicker that holds the action: its answer, and
// "OnFired" of the action.
struct SObjectiveFiring {
    bool fired;
    size_t heard;
};

SObjectiveFiring FireObjectiveEvent(ActionWorld& world, const std::string& holder, const std::string& action) {
    projecttest::TriggerLog heard;
    EXPECT_TRUE(heard.Listen(world.FindAs<zk::CHierarchyObject>(action), {"OnFired"}));
    auto clicker = world.FindAs<zk::CHierarchyObject>(holder);
    EXPECT_TRUE(clicker);
    const bool fired = clicker && clicker->FireActions("OnClick");
    return {fired, heard.Heard().size()};
}

TEST(DiaryObjectiveActions, UnlockThenCompleteThroughTheGenerator) {
    ActionWorld world;
    WriteObjectives(world, "Quest");
    ASSERT_TRUE(world.SaveAndLoad());
    auto quest = world.FindAs<zk::CDiaryObjective>("Quest");
    auto generator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
    auto unlock = world.FindAs<zk::CUnlockDiaryObjectiveAction>("OnClick_unlock");
    ASSERT_TRUE(quest && generator && unlock);
    EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateNotGiven);
    EXPECT_FALSE(unlock->GetPageGenerator().lock()) << "found on first use, not loaded";

    LogLines lines;
    SObjectiveFiring given = FireObjectiveEvent(world, "Clicker", "OnClick_unlock");
    EXPECT_TRUE(given.fired);
    EXPECT_EQ(given.heard, 1u);
    EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateGiven);
    EXPECT_EQ(unlock->GetPageGenerator().lock(), generator) << "the generator above the objective is kept";
    {
        const auto entries = generator->GetEntries();
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry->IsFor(quest); }));
    }
    EXPECT_EQ(lines.Messages(), (std::vector<std::string>{"unlocked", "generator: added"}));

    lines.Clear();
    SObjectiveFiring again = FireObjectiveEvent(world, "Clicker", "OnClick_unlock");
    EXPECT_TRUE(again.fired) << "the generator took it; it already had the entry";
    EXPECT_TRUE(lines.Messages().empty()) << "an objective given already is not given twice";

    lines.Clear();
    SObjectiveFiring completed = FireObjectiveEvent(world, "Completer", "OnClick_complete");
    EXPECT_TRUE(completed.fired);
    EXPECT_EQ(completed.heard, 1u);
    EXPECT_EQ(quest->GetState(), zk::CDiaryObjective::kStateCompleted);
    // The generator announces first, then the objective hears its completion.
    EXPECT_EQ(lines.Messages(), (std::vector<std::string>{"generator: completed", "completed"}));
}

TEST(DiaryObjectiveActions, CompletingAnObjectiveNeverGivenChangesNothing) {
    ActionWorld world;
    WriteObjectives(world, "Quest");
    ASSERT_TRUE(world.SaveAndLoad());
    LogLines lines;
    SObjectiveFiring completed = FireObjectiveEvent(world, "Completer", "OnClick_complete");
    EXPECT_TRUE(completed.fired) << "the generator took it and refused it";
    EXPECT_EQ(world.FindAs<zk::CDiaryObjective>("Quest")->GetState(), zk::CDiaryObjective::kStateNotGiven);
    EXPECT_TRUE(lines.Messages().empty());
    EXPECT_TRUE(world.FindAs<zk::CDiaryPageGenerator>("Generator")->GetEntries().empty());
}

TEST(DiaryObjectiveActions, WithoutAGeneratorOrObjectiveNothingFiresAndTheSearchGoesOn) {
    for (const char* target : {"Stray", ""}) {
        SCOPED_TRACE(*target ? target : "unset");
        ActionWorld world;
        WriteObjectives(world, target);
        ASSERT_TRUE(world.SaveAndLoad());
        auto unlock = world.FindAs<zk::CUnlockDiaryObjectiveAction>("OnClick_unlock");
        auto complete = world.FindAs<zk::CCompleteDiaryObjectiveAction>("OnClick_complete");
        ASSERT_TRUE(unlock && complete);
        LogLines lines;
        for (int i = 0; i < 2; ++i) {
            for (const auto& [holder, action] :
                 {std::pair{"Clicker", "OnClick_unlock"}, std::pair{"Completer", "OnClick_complete"}}) {
                SObjectiveFiring firing = FireObjectiveEvent(world, holder, action);
                EXPECT_FALSE(firing.fired) << action;
                EXPECT_EQ(firing.heard, 0u) << action;
            }
        }
        EXPECT_FALSE(unlock->GetPageGenerator().lock());
        EXPECT_FALSE(complete->GetPageGenerator().lock());
        EXPECT_EQ(world.FindAs<zk::CDiaryObjective>("Stray")->GetState(), zk::CDiaryObjective::kStateNotGiven);
        EXPECT_TRUE(lines.Messages().empty());
        EXPECT_TRUE(lines.Errors().empty());
    }
}

TEST(DiaryObjectiveActions, TheKeptGeneratorStaysWhenTheTargetChanges) {
    ActionWorld world;
    SWrittenObjectives written;
    WriteObjectives(world, "Quest", &written);
    ASSERT_TRUE(world.SaveAndLoad());
    auto unlock = world.FindAs<zk::CUnlockDiaryObjectiveAction>("OnClick_unlock");
    auto stray = world.FindAs<zk::CDiaryObjective>("Stray");
    auto generator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
    ASSERT_TRUE(unlock && stray && generator);
    ASSERT_TRUE(FireObjectiveEvent(world, "Clicker", "OnClick_unlock").fired);
    unlock->m_Target = stray->GetSelf();
    SObjectiveFiring firing = FireObjectiveEvent(world, "Clicker", "OnClick_unlock");
    EXPECT_TRUE(firing.fired) << "the search only runs while no generator is kept";
    EXPECT_EQ(unlock->GetPageGenerator().lock(), generator);
    EXPECT_EQ(stray->GetState(), zk::CDiaryObjective::kStateGiven);
}

TEST(DiaryObjectiveActions, TheUnlockActionNamesTheFontsOfTheObjectivesTexts) {
    const struct {
        const char* name;
        bool styles;  // the four styles and the added-objective label are set
        std::vector<std::pair<std::string, std::string>> pairs;
    } rows[] = {
        {"all styles",
         true,
         {{"TitleOn", "QUEST_TITLE"},
          {"TitleOff", "QUEST_TITLE"},
          {"Notice", "QUEST_TITLE"},
          {"DescOn", "QUEST_DESC"},
          {"DescOff", "QUEST_DESC"}}},
        {"no styles", false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        SWrittenObjectives written;
        WriteObjectives(world, "Quest", &written);
        ASSERT_TRUE(written.generator && written.quest);
        ASSERT_TRUE(world.Set(written.quest, "Title", "QUEST_TITLE"));
        ASSERT_TRUE(world.Set(written.quest, "Description", "QUEST_DESC"));
        if (row.styles) {
            const std::pair<const char*, const char*> styles[] = {{"Active title font style", "TitleOn"},
                                                                  {"Inactive title font style", "TitleOff"},
                                                                  {"Active desc font style", "DescOn"},
                                                                  {"Inactive desc font style", "DescOff"}};
            for (const auto& [field, font] : styles) {
                zk::HierarchyObjectPtr style = world.Add("CDiaryObjectiveStyle", font, written.generator);
                ASSERT_TRUE(style && world.Set(style, "Font Name", font));
                ASSERT_TRUE(world.Link(written.generator, field, style));
            }
            zk::HierarchyObjectPtr notice = world.Add("CLabel", "Notice", written.generator);
            ASSERT_TRUE(notice && world.Set(notice, "Font Name", "Notice"));
            ASSERT_TRUE(world.Link(written.generator, "Added objective label", notice));
        }
        ASSERT_TRUE(world.SaveAndLoad());
        auto unlock = world.FindAs<zk::CUnlockDiaryObjectiveAction>("OnClick_unlock");
        ASSERT_TRUE(unlock);
        std::vector<std::pair<std::string, std::string>> pairs;
        unlock->GatherFontTexts(pairs);
        EXPECT_EQ(pairs, row.pairs);
        EXPECT_FALSE(unlock->GetPageGenerator().lock()) << "gathering does not keep the generator";
    }
}

TEST(DiaryObjectiveActions, TheGeneratorReportsNoticeLabelsItCannotLock) {
    ActionWorld world;
    SWrittenObjectives written;
    WriteObjectives(world, "Quest", &written);
    ASSERT_TRUE(world.SaveAndLoad());
    auto generator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
    ASSERT_TRUE(generator);
    LogLines lines;
    std::vector<std::pair<std::string, std::string>> pairs;
    generator->GatherFontTexts(pairs);
    const std::string gather =
        "[GatherFontTexts] Unable to lock label in " + generator->GetPath() + " to check font name!";
    EXPECT_EQ(lines.Errors(), (std::vector<std::string>{gather, gather}));
    lines.Clear();
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_FALSE(generator->GetTextFontName("Added objective label prefix", 0, fonts, extra));
    EXPECT_EQ(lines.Errors(), std::vector<std::string>{"[GetFont] Unable to lock label in " + generator->GetPath() +
                                                       " to check font name!"});
    EXPECT_TRUE(fonts.empty());
}

}  // namespace
}  // namespace diaryobjectivestest
