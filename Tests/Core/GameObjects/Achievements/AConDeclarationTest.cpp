// The container's declaration in the class registry, its registration with
// the project's achievements node, the font texts of its presentation
// labels and the operations that run over every achievement.

#include "Tests/Core/GameObjects/Achievements/AConWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace acontest {
namespace {

using Names = std::vector<std::string>;

TEST(AConDeclaration, TheFieldsAndMethodsAreRegisteredInOrder) {
    const uint32_t mask = zk::kFieldCommandButton | zk::kFieldFlag1 | zk::kFieldDropDown;
    actiontest::ExpectDeclaredFields(
        {{"CAchievementContainer",
          {{"Enabled", 0, "If set, achievements will be tracked."},
           {"Enabled In Extras", 0, "If set, achievements will be collected in extra game content."},
           {"Scenario Target", 0, "Reference to widget under whom scenario should be played."},
           {"Secondary Scenario Target", 0,
            "Reference to widget under whom scenario should be played if and only if \"Scenario Target\" is not "
            "valid."},
           {"Scenario", 0, ""},
           {"Title Label", 0, ""},
           {"Description Label", 0, ""},
           {"Completed Description Label", 0, ""},
           {"Icon", 0, ""},
           {"Completed Icon", 0, ""},
           {"Generate Translation Doc", zk::kFieldCommandButton,
            "If pressed, AchievementContainer will generate a spreadsheet with achievement's translations"}}}},
        mask);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CAchievementContainer", false);
    ASSERT_TRUE(type);
    const std::pair<const char*, const char*> categories[] = {
        {"Enabled", ""},
        {"Enabled In Extras", "Content"},
        {"Scenario Target", "Achievement Presentation"},
        {"Completed Icon", "Achievement Presentation"},
        {"Generate Translation Doc", "Translations"},
    };
    for (const auto& [field, category] : categories) {
        ASSERT_TRUE(type->FindField(field)) << field;
        EXPECT_EQ(type->FindField(field)->GetCategory(), category) << field;
    }
    Names functions;
    for (const auto& function : type->GetOwnFunctions()) functions.push_back(function->GetName());
    EXPECT_EQ(functions, (Names{"PresentNextAchievement", "PresentNextAchievementEnd"}));
    EXPECT_TRUE(type->GetOwnTriggers().empty());

    // The table's category does not run on into a later class's fields.
    EXPECT_EQ(zk::CClassTypeInfo::GetCurrentFieldCategory(), "");
}

TEST(AConDeclaration, ANewContainerTracksAndPresentsNothingYet) {
    zk::CAchievementContainer container;
    EXPECT_TRUE(container.m_Enabled);
    EXPECT_FALSE(container.m_EnabledInExtras);
    EXPECT_TRUE(container.m_ScenarioTarget.IsEmpty() && container.m_SecondaryScenarioTarget.IsEmpty());
    EXPECT_TRUE(container.m_Scenario.IsEmpty() && container.m_TitleLabel.IsEmpty() && container.m_Icon.IsEmpty());
    EXPECT_FALSE(container.IsRegistered());
    EXPECT_FALSE(container.IsPresenting());
    EXPECT_TRUE(container.GetContextStack().empty());
    EXPECT_TRUE(container.GetPresentationQueue().empty());
}

TEST(AConRegistration, TheLatestContainerReceivesTheEventsAndOnlyItUnregisters) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CAchievementContainer> loaded = game.Container();
    ASSERT_TRUE(loaded->IsRegistered());
    ASSERT_EQ(game.Achievements()->GetContainer(), loaded) << "registered when loaded";
    std::shared_ptr<zk::CHierarchy> state = game.Achievements()->GetStateHierarchy();
    // A container made at run time registers at once.
    zk::HierarchyObjectPtr made = state->CreateObject("CAchievementContainer", "Late", state->GetRoot());
    ASSERT_TRUE(made);
    auto late = projecttest::HeldAs<zk::CAchievementContainer>(made);
    EXPECT_TRUE(late->IsRegistered());
    EXPECT_EQ(game.Achievements()->GetContainer(), late);
    state->DestroyObject(loaded->GetObjectSelf());
    EXPECT_EQ(game.Achievements()->GetContainer(), late) << "the earlier one leaves the later one's place alone";
    state->DestroyObject(made);
    EXPECT_FALSE(game.Achievements()->GetContainer());
    // Events now find no container.
    projecttest::LogCapture log;
    game.Send(zk::EAchievementEvent::Use, zk::EAchievementCategory::Item, game.Object("Chest"));
    game.Deliver();
    EXPECT_TRUE(log.Has('e', "Achievements: Context is set, but container is invalid. Event was missed."));
}

TEST(AConFonts, EveryAchievementTextIsListedWithItsLabelsFont) {
    AConGame game;
    ASSERT_TRUE(game.Ready());
    const char* texts[][4] = {{"A1", "T1", "D1", "C1"}, {"A2", "T2", "D2", "C2"}};
    for (const auto& row : texts) {
        std::shared_ptr<CAConScriptedAchievement> achievement = game.Achievement(row[0]);
        achievement->m_Title = row[1];
        achievement->m_Description = row[2];
        achievement->m_CompletedDescription = row[3];
    }
    std::shared_ptr<zk::CAchievementContainer> container = game.Container();
    container->m_TitleLabel.lock()->SetFont("TitleFont");
    container->m_DescriptionLabel.lock()->SetFont("TextFont");
    // A label without a font contributes nothing.
    container->m_CompletedDescriptionLabel.lock()->SetFont("");
    std::vector<std::pair<std::string, std::string>> out;
    container->GatherFontTexts(out);
    EXPECT_EQ(out, (std::vector<std::pair<std::string, std::string>>{
                       {"TitleFont", "T1"}, {"TextFont", "D1"}, {"TitleFont", "T2"}, {"TextFont", "D2"}}));

    container->m_CompletedDescriptionLabel.lock()->SetFont("DoneFont");
    container->m_TitleLabel.reset();
    out.clear();
    container->GatherFontTexts(out);
    EXPECT_EQ(out, (std::vector<std::pair<std::string, std::string>>{
                       {"TextFont", "D1"}, {"DoneFont", "C1"}, {"TextFont", "D2"}, {"DoneFont", "C2"}}));
}

TEST(AConLoops, EachRunsOverEveryAchievementOnceWhateverTheListsDo) {
    AConGame game(AConOptions{.achievements = {"A1", "A2", "A3"}});
    ASSERT_TRUE(game.Ready());
    game.Achievement("A2")->m_Progress = 1.0f;
    // The first achievement of each loop makes a new one and drops the last:
    // the loop keeps to the achievements it started with.
    int made = 0;
    CAConScriptedAchievement::onCall = [&](CAConScriptedAchievement& achievement) {
        if (achievement.GetName() != "A1") return;
        std::shared_ptr<zk::CHierarchy> state = game.Achievements()->GetStateHierarchy();
        state->CreateObject("CAConScriptedAchievement", "New" + std::to_string(++made),
                            game.Container()->GetObjectSelf());
        const zk::AchievementList& all = game.Container()->GetAllAchievements();
        state->DestroyObject(all[all.size() - 2]->GetObjectSelf());
    };
    const struct {
        const char* name;
        void (zk::CAchievementContainer::*run)();
        Names calls;
    } rows[] = {
        {"SyncAll", &zk::CAchievementContainer::SyncAll, {"sync A1", "sync A2", "sync A3"}},
        {"LoadAllPlatformProgress",
         &zk::CAchievementContainer::LoadAllPlatformProgress,
         {"load A1", "load A2", "load New1"}},
        {"ResetUncompleted (A2 is completed)",
         &zk::CAchievementContainer::ResetUncompleted,
         {"reset A1", "reset New2"}},
        {"ClearAllDeferredPresentations",
         &zk::CAchievementContainer::ClearAllDeferredPresentations,
         {"cleared A1", "cleared A2", "cleared New3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CAConScriptedAchievement::calls.clear();
        (game.Container().get()->*row.run)();
        EXPECT_EQ(CAConScriptedAchievement::calls, row.calls);
    }
}

}  // namespace
}  // namespace acontest
