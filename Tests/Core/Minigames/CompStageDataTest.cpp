// The two composites as data: their registration read back from the live
// registry, a stage list stored by an older file as "Minigame 1" to
// "Minigame 3" loaded into "Minigames", the stages' animation start and
// end relayed by a loaded composite (and not in an editor hierarchy), and
// the stage minigame's gamepad bindings.

#include "Tests/Core/Minigames/CompStageWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/MultiMinigame.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace comptest {
namespace {

using actiontest::SDeclaredField;

// The flags a registration sets (the state flag, the text subtypes, named
// values, the drop-down); the registry adds its own marks beside them.
constexpr uint32_t kCompRegistrationFlags = zk::kFieldFlag1 | zk::kFieldAngle | zk::kFieldResourceName |
                                            zk::kFieldDisplayedText | zk::kFieldFontName | zk::kFieldNamedValues |
                                            zk::kFieldDropDown;

std::vector<std::string> CompOwnNames(const zk::ClassTypeInfoPtr& type, bool functions) {
    std::vector<std::string> names;
    if (functions)
        for (const auto& function : type->GetOwnFunctions()) names.push_back(function->GetName());
    else
        for (const auto& trigger : type->GetOwnTriggers()) names.push_back(trigger->GetName());
    return names;
}

TEST(CompRegistration, TheMultiMinigameDeclaresItsSlotsEventsAndMethod) {
    std::vector<SDeclaredField> fields;
    std::vector<std::string> slotNames;
    for (int slot = 1; slot <= 5; ++slot) slotNames.push_back("Minigame " + std::to_string(slot));
    std::vector<std::string> eventNames;
    for (int slot = 1; slot <= 5; ++slot) eventNames.push_back("Events.OnMGFinished_" + std::to_string(slot));
    for (const std::string& name : slotNames) fields.push_back({name.c_str(), 0, ""});
    for (const std::string& name : eventNames) fields.push_back({name.c_str(), zk::kFieldDropDown, ""});
    actiontest::ExpectDeclaredFields({{"CMultiMinigame", fields}}, kCompRegistrationFlags);

    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CMultiMinigame", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CBaseMinigame::GetStaticTypeInfo());
    EXPECT_EQ(CompOwnNames(type, true), (std::vector<std::string>{"MinigameFinished"}));
    EXPECT_TRUE(CompOwnNames(type, false).empty());
    for (const std::string& name : eventNames) EXPECT_EQ(type->FindField(name)->GetCategory(), "Events") << name;
}

TEST(CompRegistration, TheStageMinigameDeclaresItsFieldsEventsMethodAndTriggers) {
    std::vector<std::string> eventNames;
    for (const char* kind : {"Events.OnStageStarted_", "Events.OnStageFinished_"})
        for (int number = 1; number <= 5; ++number) eventNames.push_back(kind + std::to_string(number));
    eventNames.push_back("Events.OnShowHintWhenMGIsntActive");
    std::vector<SDeclaredField> fields = {
        {"Minigames", 0, ""},
        {"Autostart next stage", 0, ""},
        {"Start and Finish all MG on Skip", 0, ""},
        {"No Skip in Active Stage", 0,
         "If set to true SkipGame method will not be called for active stage when Stage Minigame is skipped."},
        {"Use Stage Help texts", 0,
         "If set to true Help text from currently active stage will be used as minigame help text."},
    };
    for (const std::string& name : eventNames) fields.push_back({name.c_str(), zk::kFieldDropDown, ""});
    actiontest::ExpectDeclaredFields({{"CStageMinigame", fields}}, kCompRegistrationFlags);

    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CStageMinigame", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(CompOwnNames(type, true), (std::vector<std::string>{"MinigameHasFinished"}));
    EXPECT_EQ(CompOwnNames(type, false), (std::vector<std::string>{"OnSwitchedStageStarted", "OnSwitchStage"}));
    zk::CStageMinigame fresh;
    EXPECT_TRUE(fresh.m_Minigames.empty());
    EXPECT_TRUE(fresh.m_AutostartNextStage);
    EXPECT_FALSE(fresh.m_StartAndFinishAllOnSkip);
    EXPECT_FALSE(fresh.m_NoSkipInActiveStage);
    EXPECT_FALSE(fresh.m_UseStageHelpTexts);
}

// The written file's stage list, rewritten as an older file stored it: one
// field a stage, "Minigame 1" to "Minigame 3", and a "Minigame 9" that no
// current field takes.
void CompMakeLegacyStageList(CompLayout& layout) {
    const std::string path = layout.folder + "/" + layout.fileName;
    std::string text = ZarnelTest::ReadFileBytes(path);
    const std::regex list(R"re(<PROPERTY NAME="Minigames">([^<]*)</PROPERTY>)re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, list)) << text;
    std::string ids = found[1].str();
    std::vector<std::string> stages;
    for (size_t start = 0, bar; start <= ids.size(); start = bar + 1) {
        bar = ids.find('|', start);
        if (bar == std::string::npos) bar = ids.size();
        stages.push_back(ids.substr(start, bar - start));
    }
    ASSERT_EQ(stages.size(), 3u);
    std::string legacy;
    for (size_t i = 0; i < stages.size(); ++i)
        legacy += "<PROPERTY NAME=\"Minigame " + std::to_string(i + 1) + "\">" + stages[i] + "</PROPERTY>";
    legacy += "<PROPERTY NAME=\"Minigame 9\">" + stages[0] + "</PROPERTY>";
    text.replace(found.position(0), found.length(0), legacy);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));
}

TEST(CompStageData, AnOlderFilesStageFieldsAreReadIntoTheStageList) {
    CompGame game([](CompLayout& layout) {
        LayOutCompStages(layout, {});
        layout.afterSave = CompMakeLegacyStageList;
    });
    ASSERT_TRUE(game.EnterHall());
    auto stages = game.Find<zk::CStageMinigame>("Stages");
    ASSERT_TRUE(stages);
    ASSERT_EQ(stages->m_Minigames.size(), 3u) << "\"Minigame 9\" is no stage field";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(stages->m_Minigames[i].lock(), game.Find<CCompTestMinigame>("S" + std::to_string(i + 1))) << i;
    // The loaded list plays as a written one.
    ASSERT_TRUE(game.Fire("StartStages"));
    EXPECT_TRUE(game.Find<CCompTestMinigame>("S1")->IsActive());
}

TEST(CompStageData, TheLegacyNamesMapOnlyWithoutAGroup) {
    zk::CStageMinigame stages;
    bool whole = false;
    const zk::FieldPtr list = zk::CStageMinigame::GetStaticTypeInfo()->FindField("Minigames");
    ASSERT_TRUE(list);
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(stages.FindLegacyField("Minigame " + std::to_string(number), "", whole), list) << number;
    EXPECT_FALSE(whole) << "each old field adds one stage";
    EXPECT_FALSE(stages.FindLegacyField("Minigame 9", "", whole));
    EXPECT_FALSE(stages.FindLegacyField("Minigame 0", "", whole));
    EXPECT_FALSE(stages.FindLegacyField("Minigame 1", "Events", whole));
    EXPECT_FALSE(stages.FindLegacyField("Minigames 1", "", whole));
}

TEST(CompStageData, TheStagesAnimationStartAndEndReachTheComposite) {
    CompStageGame play;
    ASSERT_TRUE(play.Ready());
    ASSERT_TRUE(play.heard.Listen(play.composite, {"OnAnimStart", "OnAnimEnd"}));
    play.Take();
    play.Stage(2)->FireTrigger("OnAnimStart");
    play.Stage(3)->FireTrigger("OnAnimEnd");
    EXPECT_EQ(play.Take(), (Journal{"Stages.OnAnimStart", "Stages.OnAnimEnd"}));
}

TEST(CompStageData, AnEditorHierarchyRelaysNothing) {
    CompStageGame play;
    ASSERT_TRUE(play.Ready());
    auto editor = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(editor && editor->Load(play.game.world.Game() + "/hall.morlmap", true));
    auto composite = projecttest::FindAs<zk::CStageMinigame>(editor, "Stages");
    auto stage = projecttest::FindAs<CCompTestMinigame>(editor, "S1");
    ASSERT_TRUE(composite && stage);
    ASSERT_EQ(composite->m_Minigames.size(), 3u);
    {
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(composite, {"OnAnimStart", "OnAnimEnd"}));
        stage->FireTrigger("OnAnimStart");
        stage->FireTrigger("OnAnimEnd");
        EXPECT_TRUE(heard.Heard().empty());
        // The composite itself still raises them.
        composite->OnAnimStart();
        EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Stages.OnAnimStart"}));
    }
    editor->Finalize();
}

TEST(CompStageData, TheGamepadBindingsAreTheBasesAndTheStageSwitch) {
    CompStageGame play;
    ASSERT_TRUE(play.Ready());
    std::vector<std::pair<int32_t, std::string>> base;
    const int32_t baseType = play.Stage(1)->GetGamepadInputTriggers(base, 3);
    std::vector<std::pair<int32_t, std::string>> pairs;
    EXPECT_EQ(play.composite->GetGamepadInputTriggers(pairs, 3), baseType);
    EXPECT_EQ(baseType, zk::CBaseMinigame::kGamepadContext);
    base.emplace_back(0, "OnSwitchedStageStarted");
    base.emplace_back(1, "OnSwitchStage");
    EXPECT_EQ(pairs, base);
    EXPECT_GT(pairs.size(), 2u) << "the base's bindings come first";
}

}  // namespace
}  // namespace comptest
