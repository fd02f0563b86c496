// The achievement panels as classes: their registered entries in order with
// their descriptions, the trigger and the methods data may call; the font
// texts they ask for; and the hierarchies in which they stay passive (none,
// or one the tools made).

#include "Tests/Core/GameObjects/Achievements/APanWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Achievements/AchievementGroupPanel.h"
#include "Core/Source/GameObjects/Achievements/AchievementItemPanel.h"
#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace apantest {
namespace {

using zk::CAchievementGroupPanel;
using zk::CAchievementItemPanel;
using Lines = std::vector<std::string>;
using FontTexts = std::vector<std::pair<std::string, std::string>>;

constexpr uint32_t kDropDown = zk::kFieldDropDown;

std::vector<std::string> OwnNames(const std::vector<zk::CClassTypeInfo::TriggerPtr>& triggers) {
    std::vector<std::string> names;
    for (const auto& trigger : triggers) names.push_back(trigger->GetName());
    return names;
}

std::vector<std::string> OwnNames(const std::vector<zk::CClassTypeInfo::FunctionPtr>& functions) {
    std::vector<std::string> names;
    for (const auto& function : functions) names.push_back(function->GetName());
    return names;
}

TEST(APanClass, EntriesInTheirOrderWithTheirDescriptions) {
    APanGame game;  // the engine registers the classes
    const char* locked = "The container used to display the Achievement when it is not unlocked.";
    const char* unlocked = "The container used to display the Achievement when it is unlocked.";
    const char* bar = "Progress bar to indicate Achievement progress.";
    const char* label = "A label to indicate achievement progress as a numerical progress.";
    actiontest::ExpectDeclaredFields(
        {{"CAchievementGroupPanel",
          {{"Achievements", 0, "Select an achievement objects to be presented by this object."},
           {"Locked Content", 0, locked},
           {"Unlocked Content", 0, unlocked},
           {"Progress Bar", 0, bar},
           {"Progress Label", 0, label},
           {"Progress Visualizations", 0, ""},
           {"Progressive Visualization", 0, ""},
           {"Events.OnProgressChanged", kDropDown, ""}}},
         {"CAchievementItemPanel",
          {{"Achievement", 0, "Select an achievement object to be presented by this object."},
           {"Locked Content", 0, locked},
           {"Unlocked Content", 0, unlocked},
           {"Progress Bar", 0, bar},
           {"Progress Max Value", 0, "Maximum value to calculate numerical progress."},
           {"Progress Label", 0, label},
           {"Was Posted Icon", 0, "A reference to an image that indicates that the achievement has been posted."},
           {"Progress Visualizations", 0, ""},
           {"Progressive Visualization", 0, ""},
           {"Events.OnProgressChanged", kDropDown, ""}}}},
        kDropDown);

    const std::pair<const char*, const char*> methods[] = {{"CAchievementGroupPanel", "CheckProgressChange"},
                                                           {"CAchievementItemPanel", "GenerateList"}};
    for (const auto& [name, method] : methods) {
        SCOPED_TRACE(name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type && type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), "CWidget");
        EXPECT_EQ(OwnNames(type->GetOwnTriggers()), Lines{"OnProgressChanged"});
        EXPECT_EQ(OwnNames(type->GetOwnFunctions()), Lines{method}) << "the other operation stays unregistered";
    }

    // A new panel: nothing linked, no steps, no refresh due.
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CAchievementItemPanel", false);
    std::shared_ptr<zk::CRttiClass> made;
    ASSERT_TRUE(type);
    type->CreateInstance(made, zk::MORL_GUID(), "Fresh");
    auto item = zk::rtti_pointer_cast<CAchievementItemPanel>(made);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetProgressMaxValue(), 0);
    EXPECT_FALSE(item->IsProgressiveVisualization());
    EXPECT_EQ(item->GetRefreshCountdown(), 0);
    EXPECT_TRUE(item->GetAchievement().IsEmpty());
    EXPECT_TRUE(item->GetProgressVisualizations().empty());
}

TEST(APanClass, TheRegisteredMethodsCanBeCalledFromData) {
    APanGame game;
    auto goal = game.AddAchievement("Goal", 0.0f);
    auto item = game.AddPanel<CAchievementItemPanel>("Item");
    APanGame::Link(*item, "Achievement", *goal);
    APanGame::Set(*item, "Progress Max Value", "4");
    APanGame::Link(*item, "Progress Label", *game.AddLabel("ItemCaption"));
    auto group = game.AddPanel<CAchievementGroupPanel>("Group");
    APanGame::Links(*group, "Achievements", {*goal->GetGuid()});
    // Call-function actions of a plain widget, as a designer connects them.
    auto button = game.AddWidget("Button");
    game.AddCall("Refresh", *button, *item, "GenerateList");
    game.AddCall("Check", *button, *group, "CheckProgressChange");
    ASSERT_TRUE(game.Open());
    auto caption = game.In<zk::CLabel>("ItemCaption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetCaption(), "0/4");
    game.ClearHeard();

    game.In<zk::CEventAchievement>("Goal")->SetProgress(1.0f, false);
    auto refresh = game.In<zk::CActionLogic>("Refresh");
    auto check = game.In<zk::CActionLogic>("Check");
    ASSERT_TRUE(refresh && check);
    EXPECT_TRUE(refresh->FireAction());
    EXPECT_EQ(caption->GetCaption(), "4/4");
    EXPECT_TRUE(game.Heard().empty()) << "presenting celebrates nothing";
    EXPECT_TRUE(check->FireAction());
    EXPECT_EQ(game.Heard(), (Lines{"Group.OnProgressChanged", "action Group"}));
}

TEST(APanClass, FontTextsAskForTheCharactersOfTheCaption) {
    APanGame game;
    auto goal = game.AddAchievement("Goal", 0.5f);
    auto item = game.AddPanel<CAchievementItemPanel>("Item");
    APanGame::Link(*item, "Achievement", *goal);
    APanGame::Link(*item, "Progress Label", *game.AddLabel("ItemCaption", "DejaVu Sans"));
    auto group = game.AddPanel<CAchievementGroupPanel>("Group");
    APanGame::Link(*group, "Progress Label", *game.AddLabel("GroupCaption", "Serif Book"));
    game.AddPanel<CAchievementItemPanel>("Bare");
    ASSERT_TRUE(game.Open());
    const std::pair<const char*, FontTexts> expected[] = {
        {"Item", {{"DejaVu Sans", "0123456789/"}}},
        {"Group", {{"Serif Book", "0123456789/"}}},
        {"Bare", {}},
    };
    for (const auto& [name, texts] : expected) {
        SCOPED_TRACE(name);
        auto panel = game.In<zk::CWidget>(name);
        ASSERT_TRUE(panel);
        FontTexts out;
        panel->GatherFontTexts(out);
        EXPECT_EQ(out, texts);
    }
}

TEST(APanClass, PanelsInAToolHierarchyOrInNoneLeaveEverythingAsItIs) {
    APanGame game;
    auto goal = game.AddAchievement("Goal", 0.75f);
    auto done = game.AddAchievement("Done", 1.0f);
    auto secret = game.AddAchievement("Secret", 0.5f, true);
    auto item = game.AddPanel<CAchievementItemPanel>("Item");
    APanGame::Link(*item, "Achievement", *goal);
    APanGame::Set(*item, "Progress Max Value", "4");
    APanGame::Link(*item, "Progress Label", *game.AddLabel("ItemCaption"));
    APanGame::Link(*item, "Progress Bar", *game.AddBar("ItemBar"));
    auto hider = game.AddPanel<CAchievementItemPanel>("Hider");
    APanGame::Link(*hider, "Achievement", *secret);
    auto group = game.AddPanel<CAchievementGroupPanel>("Group");
    APanGame::Links(*group, "Achievements", {*goal->GetGuid(), *done->GetGuid()});
    APanGame::Link(*group, "Progress Label", *game.AddLabel("GroupCaption"));
    APanGame::Link(*group, "Unlocked Content", *game.AddWidget("GroupUnlocked"));
    game.Write();

    // The tools open the map: every refresh point passes without a change.
    std::shared_ptr<zk::CHierarchy> tool = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool && tool->Load(game.game.world.Game() + "/garden.morlmap", true));
    ASSERT_TRUE(tool->IsToolHierarchy());
    projecttest::TriggerLog heard;
    std::vector<std::shared_ptr<zk::CWidget>> panels;
    for (const char* name : {"Item", "Hider", "Group"}) {
        auto panel = projecttest::FindAs<zk::CWidget>(tool, name);
        ASSERT_TRUE(panel && heard.Listen(panel, {"OnProgressChanged"})) << name;
        panels.push_back(panel);
    }
    tool->EnterLocation();
    for (const auto& panel : panels) {
        panel->SetVisible(false);
        panel->SetVisible(true);
        panel->PreRender();
    }
    for (const char* name : {"Item", "Hider"}) {
        auto panel = projecttest::FindAs<CAchievementItemPanel>(tool, name);
        panel->GenerateList();
        panel->CheckProgressChange();
    }
    auto toolGroup = projecttest::FindAs<CAchievementGroupPanel>(tool, "Group");
    toolGroup->GenerateList();
    toolGroup->CheckProgressChange();
    EXPECT_EQ(projecttest::FindAs<zk::CLabel>(tool, "ItemCaption")->GetCaption(), "--");
    EXPECT_FLOAT_EQ(projecttest::FindAs<zk::CProgressBar>(tool, "ItemBar")->GetValue(), 0.0f);
    EXPECT_EQ(projecttest::FindAs<zk::CLabel>(tool, "GroupCaption")->GetCaption(), "--");
    EXPECT_TRUE(projecttest::FindAs<zk::CWidget>(tool, "Hider")->IsVisibleLocal()) << "no hiding either";
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(game.Heard().empty()) << "no action ran";
    for (const char* name : {"Goal", "Done"}) {
        int32_t stored = -1;
        EXPECT_FALSE(projecttest::FindAs<zk::CEventAchievement>(tool, name)
                         ->GetObjectProgress(toolGroup->GetObjectSelf(), stored))
            << name;
    }
    tool->Finalize();

    // A panel in no hierarchy does nothing, and says nothing.
    for (const char* name : {"CAchievementItemPanel", "CAchievementGroupPanel"}) {
        std::shared_ptr<zk::CRttiClass> made;
        zk::CRTTISystem::FindType(name, false)->CreateInstance(made, zk::MORL_GUID(), name);
        if (auto loose = zk::rtti_pointer_cast<CAchievementItemPanel>(made)) {
            loose->GenerateList();
            loose->CheckProgressChange();
        }
        if (auto loose = zk::rtti_pointer_cast<CAchievementGroupPanel>(made)) {
            loose->GenerateList();
            loose->CheckProgressChange();
        }
        EXPECT_TRUE(made) << name;
    }
    EXPECT_EQ(game.PanelErrors(), Lines{});
}

}  // namespace
}  // namespace apantest
