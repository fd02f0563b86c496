// The difficulty catalogue and the tap settings loaded from real project
// files: levels with their ranks and identities, punishment definitions
// mapped by severity, the default tutorial group, registration with the
// project, the single-instance errors and the former tap field.

#include "Tests/Core/ProjectObjects/AroundTestClasses.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace projecttest {
namespace {

using namespace zk;

void SetText(const std::shared_ptr<CRttiClass>& object, const char* group, const char* name, const std::string& text) {
    std::shared_ptr<IProperty> property = object->FindProperty(name, group);
    ASSERT_TRUE(property) << group << "." << name;
    EXPECT_TRUE(property->SetFromText(text)) << name;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<CPredefinedGameDifficulty>>& levels) {
    std::vector<std::string> names;
    for (const auto& level : levels) names.push_back(level->GetName());
    return names;
}

std::vector<std::string> ChildNames(CHierarchyObject* parent) {
    std::vector<std::string> names;
    if (parent)
        for (CHierarchyObject* child : parent->GetChildren()) names.push_back(child->GetName());
    return names;
}

// A catalogue as a designer makes it: three levels in a container plus one
// direct child level, three punishment definitions (and one stray object),
// tutorial groups with a "Default" that is not yet first.
void WriteCatalogue(ProjectWorld& world, bool withGroups, bool second = false) {
    ProjectBuilder file;
    auto settings = file.Add<CProject_DifficultySettings>("Difficulty");
    auto levels = file.Add<CGroup>("Predefined Difficulty Settings", settings->GetObjectSelf());
    auto easy = file.Add<CPredefinedGameDifficulty>("Easy", levels->GetObjectSelf());
    file.Add<CGroup>("Not a level", levels->GetObjectSelf());
    auto normal = file.Add<CPredefinedGameDifficulty>("Normal", levels->GetObjectSelf());
    auto hard = file.Add<CPredefinedGameDifficulty>("Hard", levels->GetObjectSelf());
    file.Add<CPredefinedGameDifficulty>("Predefined Difficulty Settings_Extra", settings->GetObjectSelf());
    SetText(easy, "", "Difficulty Level name", "DIFFICULTY_EASY");
    SetText(easy, "DifficultySettings", "Hint Recharge Time", "2.5");
    SetText(hard, "DifficultySettings", "HO Clicks to Punish", "4");
    SetText(hard, "DifficultySettings", "Tutorials Enabled", "0");
    SetText(hard, "DifficultySettings", "Show Avaliable Actions", "0");
    ASSERT_TRUE(settings->FindProperty("Default Difficulty", "")->SetGuid(*normal->GetGuid()));
    SetText(settings, "", "Custom difficulty level name", "DIFFICULTY_CUSTOM");
    auto definitions = file.Add<CGroup>("Punishment Definitions", settings->GetObjectSelf());
    const char* const rows[][4] = {
        {"PUNISH_EASY", "12", "5", "2"}, {"PUNISH_MEDIUM", "8", "4", "3"}, {"PUNISH_HARD", "5", "3", "0"}};
    for (const auto& row : rows) {
        auto definition = file.Add<CHOPunishmentDefinition>(row[0], definitions->GetObjectSelf());
        SetText(definition, "", "Definition Name", row[0]);
        SetText(definition, "", "Click count to punish", row[1]);
        SetText(definition, "", "Click time to punish", row[2]);
        SetText(definition, "", "Punishment Time", row[3]);
    }
    if (withGroups) {
        auto groups = file.Add<CGroup>("Tutorial Groups", settings->GetObjectSelf());
        file.Add<CTutorialGroup>("Map", groups->GetObjectSelf());
        file.Add<CTutorialGroup>("Inventory", groups->GetObjectSelf());
        file.Add<CTutorialGroup>("Default", groups->GetObjectSelf());
    }
    if (second) file.Add<CProject_DifficultySettings>("Difficulty Again");
    file.SaveProject(world.Game());
}

TEST(DifficultySettings, TheCatalogueLoadsFromTheProjectFile) {
    ProjectWorld world;
    WriteCatalogue(world, true);
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    std::shared_ptr<CProject_DifficultySettings> settings = project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GetName(), "Difficulty");
    EXPECT_EQ(settings->GetCustomLevelName(), "DIFFICULTY_CUSTOM");

    // Levels in listing order; the stray object counts for the ranks only.
    std::vector<std::shared_ptr<CPredefinedGameDifficulty>> levels = settings->GetPredefinedDifficulties();
    EXPECT_EQ(Names(levels),
              (std::vector<std::string>{"Easy", "Normal", "Hard", "Predefined Difficulty Settings_Extra"}));
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0]->GetRank(), 0);
    EXPECT_EQ(levels[1]->GetRank(), 2);
    EXPECT_EQ(levels[2]->GetRank(), 3);
    EXPECT_EQ(levels[3]->GetRank(), 4);
    EXPECT_EQ(levels[0]->GetLevelName(), "DIFFICULTY_EASY");
    EXPECT_FLOAT_EQ(levels[0]->GetHintRechargeTime(), 2.5f);
    EXPECT_FLOAT_EQ(levels[1]->GetHintRechargeTime(), 5.0f);
    const SDifficultyParameters& hard = levels[2]->GetParameters();
    EXPECT_EQ(hard.HOClicksToPunish, 4);
    EXPECT_FALSE(hard.TutorialEnabled);
    EXPECT_FALSE(hard.ShowAvailableActions);
    EXPECT_TRUE(hard.HOSparkles);
    // Every record names the level it belongs to.
    for (const auto& level : levels) EXPECT_EQ(level->GetParameters().DifficultyLevel, GuidToString(*level->GetGuid()));
    ASSERT_TRUE(settings->GetDefaultDifficulty());
    EXPECT_EQ(settings->GetDefaultDifficulty()->GetName(), "Normal");

    // "Default" took the exact name and moved first.
    std::shared_ptr<CTutorialGroup> group = settings->GetDefaultTutorialGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetName(), "DEFAULT");
    EXPECT_EQ(settings->GetTutorialGroupNames(), (std::vector<std::string>{"DEFAULT", "Map", "Inventory"}));
    EXPECT_EQ(settings->FindTutorialGroup("Map")->GetName(), "Map");
    EXPECT_FALSE(settings->FindTutorialGroup("default"));
    EXPECT_EQ(project->FindTutorialGroup("DEFAULT"), group);

    // The change event reaches what is connected to it.
    std::shared_ptr<CHierarchy> side = CMorl::Morl()->CreateHierarchy(false, false);
    auto counter = rtti_pointer_cast<CCallCounter>(
        CHierarchyObject::From(side->CreateObject(CCallCounter::GetStaticTypeInfo(), "Counter", nullptr))->GetSelf());
    ASSERT_TRUE(counter);
    ASSERT_TRUE(settings->ConnectTriggerTo("OnDifficultySettingsChanged", counter, "Count"));
    settings->NotifyDifficultySettingsChanged();
    EXPECT_EQ(counter->counted, 1);
    side->Finalize();
    levels.clear();
    group.reset();
    settings.reset();
    project->Close(true);
    EXPECT_FALSE(project->GetDifficultySettings()) << "the project keeps only a weak reference";
}

TEST(DifficultySettings, SeveritiesSelectDefinitionsAndOutOfRangeValuesAreClamped) {
    ProjectWorld world;
    WriteCatalogue(world, true);
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    std::shared_ptr<CProject_DifficultySettings> settings = project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->GetPunishmentDefinitionCount(), 3);
    EXPECT_FALSE(settings->GetPunishmentDefinition(3));
    EXPECT_FALSE(settings->GetPunishmentDefinition(-1));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, const char*> cases[] = {
        {0.0f, "PUNISH_EASY"},  {0.24f, "PUNISH_EASY"}, {0.25f, "PUNISH_MEDIUM"},
        {0.75f, "PUNISH_HARD"}, {1.0f, "PUNISH_HARD"},  {-1.0f, "PUNISH_EASY"},
        {2.0f, "PUNISH_HARD"},  {nan, "PUNISH_EASY"},   {-std::numeric_limits<float>::infinity(), "PUNISH_EASY"}};
    for (const auto& [severity, name] : cases) {
        std::shared_ptr<CHOPunishmentDefinition> chosen = settings->GetPunishmentDefinitionForSeverity(severity);
        ASSERT_TRUE(chosen) << severity;
        EXPECT_EQ(chosen->GetDefinitionName(), name) << severity;
    }
    // The medium definition goes into the record; the hard one has a zero
    // punishment time and switches punishment off with a warning.
    SDifficultyParameters record;
    record.HOPunishSeverity = 0.5f;
    {
        LogCapture log;
        ASSERT_TRUE(settings->ApplyPunishmentSeverity(record));
        EXPECT_FALSE(log.Contains("HO Punishment will be disabled"));
    }
    EXPECT_EQ(record.HOClicksToPunish, 8);
    EXPECT_FLOAT_EQ(record.HOClickTimeToPunish, 4.0f);
    EXPECT_FLOAT_EQ(record.HOPunishmentTime, 3.0f);
    EXPECT_TRUE(record.HOPunishmentEnabled);
    record.HOPunishSeverity = 7.0f;
    LogCapture log;
    ASSERT_TRUE(settings->ApplyPunishmentSeverity(record));
    EXPECT_FALSE(record.HOPunishmentEnabled);
    EXPECT_TRUE(log.Has('w',
                        "One of HO Punishment Definition's value is set to 0, which will result in not working HO "
                        "punishments. HO Punishment will be disabled"));
    project->Close(true);
}

TEST(DifficultySettings, AMissingGroupContainerIsMadeOnceWithTheDefaultGroup) {
    ProjectWorld world;
    WriteCatalogue(world, false);
    world.Start();
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    std::shared_ptr<CProject_DifficultySettings> settings = project->GetDifficultySettings();
    ASSERT_TRUE(settings);
    CHierarchyObject* container = CHierarchyObject::From(settings->FindChild("Tutorial Groups"));
    ASSERT_TRUE(container);
    EXPECT_EQ(container->GetClassName(), "CGroup");
    EXPECT_EQ(ChildNames(container), std::vector<std::string>{"DEFAULT"});
    // A second load creates nothing new.
    settings->OnLoad();
    EXPECT_EQ(ChildNames(container), std::vector<std::string>{"DEFAULT"});
    EXPECT_EQ(settings->GetTutorialGroupNames(), std::vector<std::string>{"DEFAULT"});
    project->Close(true);
}

TEST(DifficultySettings, ASecondObjectIsReportedAndRefusedWhileTheFirstLives) {
    ProjectWorld world;
    WriteCatalogue(world, true, true);
    world.Start();
    LogCapture log;
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_TRUE(log.Has('e',
                        "Difficulty Again: There should be only one \"CProject_DifficultySettings\" object in "
                        "Project hierarchy!"));
    EXPECT_TRUE(log.Has('e', "DifficultySettings already registered! Skipping!"));
    ASSERT_TRUE(project->GetDifficultySettings());
    EXPECT_EQ(project->GetDifficultySettings()->GetName(), "Difficulty");
    project->Close(true);
}

TEST(DifficultySettings, LevelsOfAnEditingHierarchyKeepAnEmptyIdentity) {
    std::shared_ptr<CHierarchy> editing = CMorl::Morl()->CreateHierarchy(true, false);
    CHierarchyObject* made =
        CHierarchyObject::From(editing->CreateObject(CPredefinedGameDifficulty::GetStaticTypeInfo(), "Level", nullptr));
    auto level = made ? rtti_pointer_cast<CPredefinedGameDifficulty>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(level);
    level->OnLoad();
    EXPECT_TRUE(level->GetParameters().DifficultyLevel.empty());
    editing->Finalize();
}

// The project file with the current count field renamed to its former name
// and the given text.
void WriteTapSettings(ProjectWorld& world, const std::string& formerCount, bool second) {
    {
        ProjectBuilder file;
        auto tap = file.Add<CProject_TapSettings>("Taps");
        SetText(tap, "", "Highlight Switchers On Miss Tap Count", "4242");
        SetText(tap, "", "Tap In Menu", "1");
        if (second) file.Add<CProject_TapSettings>("More Taps");
        file.SaveProject(world.Game());
    }
    const std::string path = world.Game() + "/project.morlproject";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    const size_t name = xml.find("Highlight Switchers On Miss Tap Count");
    ASSERT_NE(name, std::string::npos);
    xml.replace(name, std::string("Highlight Switchers On Miss Tap Count").size(), "Miss Tap Count In Game");
    const size_t value = xml.find("4242", name);
    ASSERT_NE(value, std::string::npos);
    xml.replace(value, 4, formerCount);
    std::ofstream(path, std::ios::trunc) << xml;
}

TEST(TapSettings, TheFormerCountFieldIsReadAsItsLeadingDigits) {
    const std::pair<const char*, int32_t> cases[] = {{"7", 7}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" -3", -3}};
    for (const auto& [text, expected] : cases) {
        ProjectWorld world;
        WriteTapSettings(world, text, false);
        world.Start();
        std::shared_ptr<CProject> project = world.LoadProject();
        ASSERT_TRUE(project) << text;
        std::shared_ptr<CProject_TapSettings> tap = project->GetTapSettings();
        ASSERT_TRUE(tap) << text;
        EXPECT_EQ(tap->m_HighlightSwitchersOnMissTapCount, expected) << "'" << text << "'";
        EXPECT_TRUE(tap->m_TapInMenu);
        EXPECT_TRUE(tap->m_TapInGame);
        EXPECT_FLOAT_EQ(tap->m_MinimalHOItemSizeCm, 1.0f);
        EXPECT_FLOAT_EQ(tap->m_PressureInvokeForce, 0.8f);
        EXPECT_FALSE(tap->Get3DTouchScenario());
        project->Close(true);
    }
}

TEST(TapSettings, ASecondObjectIsRefusedAndTheFirstKept) {
    ProjectWorld world;
    WriteTapSettings(world, "3", true);
    world.Start();
    LogCapture log;
    std::shared_ptr<CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    EXPECT_TRUE(log.Has('e', "TapSettings already registered! Skipping!"));
    ASSERT_TRUE(project->GetTapSettings());
    EXPECT_EQ(project->GetTapSettings()->GetName(), "Taps");
    project->Close(true);
    EXPECT_FALSE(project->GetTapSettings());
}

TEST(TapSettings, LeadingIntegersSaturate) {
    EXPECT_EQ(CProject_TapSettings::ParseLeadingInteger("99999999999"), INT32_MAX);
    EXPECT_EQ(CProject_TapSettings::ParseLeadingInteger("-99999999999"), INT32_MIN);
    EXPECT_EQ(CProject_TapSettings::ParseLeadingInteger("+15 taps"), 15);
}

}  // namespace
}  // namespace projecttest
