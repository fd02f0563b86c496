// The tutorial actions: closing a list of tutorials with a broken entry
// (its error on channel 1 with the index, the others closed), the finish
// switch, and a tutorial group offered again in the real profile manager's
// active profile.

#include "Core/Source/GameObjects/Actions/Help/HideTutorialAction.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Tests/Core/GameObjects/Actions/Help/HelpActionTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace helpactionstest {
namespace {

using actiontest::ActionWorld;

TEST(TutorialActions, HideClosesEachTutorialAndReportsTheBrokenEntry) {
    const struct {
        const char* name;
        std::vector<const char*> entries;  // "T0", "T2": tutorials; "Gone": deleted after loading
        bool finish;
        std::vector<std::string> errors;
    } rows[] = {
        {"second of three broken",
         {"T0", "Gone", "T2"},
         true,
         {"HideTutorialAction (/OnClick_act) has invalid target #1!"}},
        {"not finished", {"T0", "T2"}, false, {}},
        {"empty list", {}, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        std::map<std::string, zk::HierarchyObjectPtr> made;
        for (const char* name : {"T0", "Gone", "T2"}) made[name] = world.Add("CTutorialObject", name);
        zk::HierarchyObjectPtr action = AddClickAction(world, "CHideTutorialAction");
        ASSERT_TRUE(action);
        auto hide = zk::rtti_pointer_cast<zk::CHideTutorialAction>(zk::CHierarchyObject::From(action)->GetSelf());
        ASSERT_TRUE(hide);
        ASSERT_TRUE(world.Set(action, "Finish", row.finish ? "true" : "false"));
        for (const char* name : row.entries)
            hide->m_Tutorial.emplace_back(zk::CHierarchyObject::From(made[name])->GetSelf());
        std::shared_ptr<zk::CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        map->DestroyObject(world.Find("Gone"));
        std::vector<std::shared_ptr<zk::CTutorialObject>> shown;
        for (const char* name : {"T0", "T2"}) {
            shown.push_back(world.FindAs<zk::CTutorialObject>(name));
            ASSERT_TRUE(shown.back());
            shown.back()->SetVisible(true);
            shown.back()->ActivateTutorial();
        }
        zk::TestSupport::LogCapture capture;
        SHelpClick click = ClickHelp(world);
        EXPECT_TRUE(click.fired) << "also with a broken entry or none";
        EXPECT_EQ(click.heard, 1u);
        const std::string path = world.FindAs<zk::CHierarchyObject>("OnClick_act")->GetPath();
        std::vector<std::string> errors;
        for (const auto& entry : capture.Entries())
            if (entry.kind == 'e') {
                errors.push_back(entry.message);
                EXPECT_EQ(entry.level, 1) << "channel 1";
            }
        std::vector<std::string> expected;
        for (const std::string& error : row.errors) expected.push_back(error);
        if (!expected.empty()) expected[0] = "HideTutorialAction (" + path + ") has invalid target #1!";
        EXPECT_EQ(errors, expected);
        const bool closes = !row.entries.empty();
        for (const auto& tutorial : shown) {
            SCOPED_TRACE(tutorial->GetName());
            EXPECT_EQ(tutorial->IsVisible(), !closes);
            EXPECT_EQ(tutorial->IsFinished(), closes && row.finish);
            EXPECT_EQ(capture.Count(tutorial->GetPath() + ": Closing tutorial"), closes ? 1u : 0u);
        }
        EXPECT_EQ(zk::CTutorialObject::IsAnyTutorialActive(), !closes);
        for (const auto& tutorial : shown) tutorial->DeactivateTutorial();
    }
}

TEST(TutorialActions, ResetOffersTheGroupAgainToTheActivePlayer) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active profile" : "no active profile");
        ActionWorld world;
        zk::HierarchyObjectPtr action = AddClickAction(world, "CResetTutorialAction");
        ASSERT_TRUE(action && world.Set(action, "Tutorial Group", "Intro"));
        ASSERT_TRUE(world.SaveAndLoad());
        std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
        ASSERT_TRUE(manager);
        std::shared_ptr<zk::IProfile> profile = manager->CreateNewProfile("Alice", false);
        ASSERT_TRUE(profile);
        profile->SkipTutorialGroup("Intro");
        manager->SetActiveProfile(active ? profile : nullptr);
        SHelpClick click = ClickHelp(world);
        EXPECT_EQ(click.fired, active);
        EXPECT_EQ(click.heard, active ? 1u : 0u);
        EXPECT_EQ(profile->IsTutorialGroupSkipped("Intro"), !active);
    }
}

}  // namespace
}  // namespace helpactionstest
