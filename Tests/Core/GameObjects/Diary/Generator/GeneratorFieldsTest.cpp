// The registration of the objective, the style, the page area and the
// generator (fields in order with their flags, descriptions and image
// filters, events, the methods the queue and the labels call), and the fonts
// they name for the glyph atlases.

#include "Tests/Core/GameObjects/Diary/Generator/GeneratorWorld.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/FunctionObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace diarygentest {
namespace {

using actiontest::LogLines;
using FontPairs = std::vector<std::pair<std::string, std::string>>;

constexpr uint32_t kMask = zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldDisplayedText |
                           zk::kFieldNamedValues | zk::kFieldDropDown;

TEST(DiaryGeneratorFields, TheObjectiveAndTheGeneratorDeclareTheirFieldsInOrder) {
    const uint32_t text = zk::kFieldDisplayedText;
    const uint32_t image = zk::kFieldResourceName;
    const uint32_t event = zk::kFieldDropDown;
    actiontest::ExpectDeclaredFields(
        {{"CDiaryObjective",
          {{"Title", text, "Localized title of the objective."},
           {"Description", text, "Localized brief description of the objective."},
           {"Stan zadania", zk::kFieldFlag1, ""},
           {"Associated page", 0, ""},
           {"Use in live tile", 0,
            "Whether objective can be used in live tiles notifications. Currently used on Metro platform"},
           {"Associated live tile graphic", 0,
            "Graphic file which is associated with objective. Max size is 2KB, 1024x1024. Currently used in live "
            "tile notifications on Metro platform"},
           {"Events.OnUnlocked", event, ""},
           {"Events.OnCompleted", event, ""}}},
         {"CDiaryObjectiveStyle", {}},
         {"CDiaryPageGenerationArea", {}},
         {"CDiaryPageGenerator",
          {{"Active title font style", 0, ""},
           {"Inactive title font style", 0, ""},
           {"Active desc font style", 0, ""},
           {"Inactive desc font style", 0, ""},
           {"Completed objective label", 0, ""},
           {"Completed objective label prefix", text, ""},
           {"Added objective label", 0, ""},
           {"Added objective label prefix", text, ""},
           {"Change to notes control", 0, ""},
           {"Objective accomplished image", image, ""},
           {"Objective not accomplished image", image, ""},
           {"Objective title hint", text, ""},
           {"Objective title hint color", 0, ""},
           {"Objective title hint background texture", image, ""},
           {"New objective Show Scenario", 0, ""},
           {"Completed objective Show Scenario", 0, ""},
           {"New Objective Queue", 0, "Assign queue object if you want to display new objectives one after one"},
           {"completed Objective Queue", 0,
            "Assign queue object if you want to display completed objectives one after one"},
           {"Objective cursor", zk::kFieldNamedValues, ""},
           {"Sort objectives", 0,
            "When checked new objectives are inserted on first page and uncompleted always precede completed "
            "objectives"},
           {"Description also switches", 0, "When checked, description label also switches to notes tab like title "
                                             "label"},
           {"Entry extra space", 0, "Space added after each entry"},
           {"Events.OnObjectiveAdded", event, ""},
           {"Events.OnObjectiveCompleted", event, ""}}}},
        kMask);
    zk::ClassTypeInfoPtr generator = zk::CRTTISystem::FindType("CDiaryPageGenerator", false);
    ASSERT_TRUE(generator);
    for (const char* name :
         {"Objective accomplished image", "Objective not accomplished image", "Objective title hint background texture"})
        EXPECT_EQ(generator->FindField(name)->GetFileFilter(), zk::kImageFileFilter) << name;
    EXPECT_EQ(generator->GetBaseClass(), zk::CPanel::GetStaticTypeInfo());
    EXPECT_EQ(zk::CRTTISystem::FindType("CDiaryObjectiveStyle", false)->GetBaseClass(),
              zk::CBaseLabel::GetStaticTypeInfo());
    EXPECT_EQ(zk::CRTTISystem::FindType("CDiaryPageGenerationArea", false)->GetBaseClass(),
              zk::CWidget::GetStaticTypeInfo());
}

TEST(DiaryGeneratorFields, TheFiveMethodsAreRegisteredAndTheQueueCanCallThePerformOnes) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CDiaryPageGenerator", false);
    ASSERT_TRUE(type);
    std::vector<std::string> own;
    for (const auto& function : type->GetFunctions()) {
        const std::string& name = function->GetName();
        for (const char* wanted :
             {"OnObjectiveClicked", "PerformCompletedObjective", "PerformAddObjective", "OnHintHide", "OnHintShow"})
            if (name == wanted) own.push_back(name);
    }
    EXPECT_EQ(own, (std::vector<std::string>{"OnObjectiveClicked", "PerformCompletedObjective", "PerformAddObjective",
                                             "OnHintHide", "OnHintShow"}));
    GeneratorWorld world;
    auto generator = world.Generator();
    for (const char* name : {"PerformAddObjective", "PerformCompletedObjective"}) {
        zk::Function<zk::CHierarchyObjectQueue::QueuedMethod> method;
        EXPECT_TRUE(generator->BindFunction(name, &method)) << name;
    }
    // Called as the queue calls it: the objective is added at once.
    zk::Function<zk::CHierarchyObjectQueue::QueuedMethod> add;
    ASSERT_TRUE(generator->BindFunction("PerformAddObjective", &add));
    std::shared_ptr<zk::CHierarchyObject> quest = world.Objective(0);
    EXPECT_FALSE(add(zk::SEventCallInfo{generator}, quest, nullptr, std::string()))
        << "no show scenario: nothing to wait for";
    EXPECT_EQ(world.EntryNames(), std::vector<std::string>{"Quest0"});
}

TEST(DiaryGeneratorFields, AnObjectiveNamesTheActiveAndInactiveFontsOfItsTexts) {
    const struct {
        const char* field;
        int kind;
        std::vector<std::string> fonts;
    } rows[] = {
        {"Title", 0, {"DiaryObjectiveTitleActive_SE", "DiaryObjectiveTitleInactive_SE"}},
        {"Title", 1, {"DiaryObjectiveTitleActive_CE", "DiaryObjectiveTitleInactive_CE"}},
        {"Description", 2, {"DiaryObjectiveDescriptionActive_Extras", "DiaryObjectiveDescriptionInactive_Extras"}},
        {"Title", 7, {"DiaryObjectiveTitleActive", "DiaryObjectiveTitleInactive"}},
        {"Description", -1, {"DiaryObjectiveDescriptionActive", "DiaryObjectiveDescriptionInactive"}},
    };
    zk::CDiaryObjective objective;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + std::to_string(row.kind));
        std::vector<std::string> fonts{"kept"};
        std::string extra;
        EXPECT_TRUE(objective.GetTextFontName(row.field, row.kind, fonts, extra));
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), row.fonts.begin(), row.fonts.end());
        EXPECT_EQ(fonts, expected);
    }
    // Other names, even near ones, are the base's.
    for (const char* field : {"TitleX", "title", "Descriptions", "Associated live tile graphic"}) {
        SCOPED_TRACE(field);
        std::vector<std::string> fonts, baseFonts;
        std::string extra, baseExtra;
        const bool answer = objective.GetTextFontName(field, 1, fonts, extra);
        EXPECT_EQ(answer, objective.zk::CHierarchyObject::GetTextFontName(field, 1, baseFonts, baseExtra));
        EXPECT_EQ(fonts, baseFonts);
        EXPECT_EQ(extra, baseExtra);
    }
}

TEST(DiaryGeneratorFields, TheGeneratorNamesItsNoticeFontsAndGathersTheirPrefixes) {
    GeneratorWorld world;
    auto generator = world.Generator();
    world.Find<zk::CLabel>("AddedNotice")->SetFont("NoticeNew");
    world.Find<zk::CLabel>("CompletedNotice")->SetFont("NoticeDone");
    LogLines lines;
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_TRUE(generator->GetTextFontName("Completed objective label prefix", 0, fonts, extra));
    EXPECT_TRUE(generator->GetTextFontName("Added objective label prefix", 0, fonts, extra));
    EXPECT_EQ(fonts, (std::vector<std::string>{"NoticeDone", "NoticeNew"}));
    std::string font;
    EXPECT_TRUE(generator->GetActiveTitleFont(font));
    EXPECT_EQ(font, "DiaryFont");
    EXPECT_TRUE(generator->GetAddedLabelFont(font));
    EXPECT_EQ(font, "NoticeNew");

    FontPairs pairs;
    generator->GatherFontTexts(pairs);
    // The children's texts come first; the two notices close the list, and
    // without a HUD no hint is gathered.
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[pairs.size() - 2], (std::pair<std::string, std::string>{"NoticeDone", "DONE_OBJECTIVE"}));
    EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>{"NoticeNew", "NEW_OBJECTIVE"}));
    EXPECT_TRUE(lines.Errors().empty());
}

}  // namespace
}  // namespace diarygentest
