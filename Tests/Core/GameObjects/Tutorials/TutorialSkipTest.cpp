// Skipping a tutorial group from a tutorial: a skip button marks the group
// in the player's profile and closes the tutorial; a skip check box marks it
// only when ticked and leaves the tutorial open; with the content's skip
// question the skip waits for the player's answer, and a tutorial gone
// meanwhile makes the answer do nothing. Each skip is reported as
// "skiptutorial". Validation reports groups the project does not define.

#include "Core/Source/GameObjects/Dialogs/QuestionSkipTutorialDialog.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"
#include "Tests/Support/Game/ReporterScope.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tttest {
namespace {

using Lines = std::vector<std::string>;

struct TtSkipGame {
    explicit TtSkipGame(const std::string& skipClass, bool question = false, bool checked = false)
        : world(TtWorldOptions(TtOptions{true, question})) {
        auto written = AddTutorial(world.RoomScene(), "Tutorial");
        EXPECT_TRUE(written);
        if (!written) return;
        auto skip =
            mgkit::As<zk::CWidget>(mgkit::AddWidget(mgkit::Handle(*written), skipClass, "Skip", {600, 600}, {80, 80}));
        EXPECT_TRUE(skip);
        if (!skip) return;
        if (checked) mgkit::SetField(*skip, "Checked", "true");
        mgkit::SetReference(*written, "Skip button", *skip);
        RecordTutorial(*written);
        EXPECT_TRUE(world.Start());
        tutorial = world.Find<zk::CTutorialObject>("Tutorial");
        button = world.Find<zk::CWidget>("Skip");
        EXPECT_TRUE(tutorial && tutorial->IsVisible() && button);
        mgkit::Journal::Clear();
    }
    bool GroupSkipped() const { return world.Profile() && world.Profile()->IsTutorialGroupSkipped(kIntro); }

    mgkit::World world;
    std::shared_ptr<zk::CTutorialObject> tutorial;
    std::shared_ptr<zk::CWidget> button;
};

TEST(TtSkip, ASkipButtonMarksTheGroupAndClosesTheTutorialAsFinished) {
    TtSkipGame game("CWidget");
    ASSERT_TRUE(game.tutorial && game.button);
    projecttest::ReporterScope<CTtSkipRecorder> reports;
    EXPECT_FALSE(game.GroupSkipped());
    game.world.Click(*game.button);
    game.world.Frames(2);
    EXPECT_TRUE(game.GroupSkipped());
    EXPECT_FALSE(game.tutorial->IsVisible());
    EXPECT_TRUE(game.tutorial->IsFinished());
    EXPECT_EQ(Heard("Tutorial"),
              (Lines{"action OnSkip", "action OnTutorialDeactivate", "action OnHide", "action OnCommit"}));
    EXPECT_EQ(reports->skipped, Lines{game.tutorial->GetPath()});
    EXPECT_FALSE(game.world.Profile()->IsTutorialGroupSkipped(kHints)) << "the tutorial's group only";
}

TEST(TtSkip, ASkipCheckBoxMarksTheGroupWhenTickedAndLeavesTheTutorialOpen) {
    for (bool checkedBefore : {false, true}) {
        SCOPED_TRACE(checkedBefore ? "unticked by the click" : "ticked by the click");
        TtSkipGame game("CCheckbox", false, checkedBefore);
        ASSERT_TRUE(game.tutorial && game.button);
        projecttest::ReporterScope<CTtSkipRecorder> reports;
        game.world.Click(*game.button);
        game.world.Frames(2);
        ASSERT_EQ(zk::rtti_pointer_cast<zk::CCheckbox>(game.button->GetSelf())->IsChecked(), !checkedBefore);
        EXPECT_EQ(game.GroupSkipped(), !checkedBefore);
        EXPECT_TRUE(game.tutorial->IsVisible()) << "stays open";
        EXPECT_FALSE(game.tutorial->IsFinished());
        EXPECT_EQ(Heard("Tutorial"), Lines{"action OnSkip"});
        EXPECT_EQ(reports->skipped, Lines{game.tutorial->GetPath()});
        game.tutorial->CloseTutorial(true);
    }
}

TEST(TtSkip, WithTheSkipQuestionTheSkipWaitsForTheAnswer) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        TtSkipGame game("CWidget", true);
        ASSERT_TRUE(game.tutorial && game.button);
        projecttest::ReporterScope<CTtSkipRecorder> reports;
        auto question = zk::rtti_pointer_cast<zk::CQuestionSkipTutorialDialog>(
            zk::CHierarchyObject::From(game.world.project->FindContentObjectOfClass("CQuestionSkipTutorialDialog"))
                ->GetSelf());
        ASSERT_TRUE(question);
        game.world.Click(*game.button);
        ASSERT_TRUE(question->IsVisible()) << "the question is asked";
        EXPECT_EQ(question->GetTutorial(), game.tutorial);
        EXPECT_EQ(question->GetCallInfo().sender, game.button->GetSelf());
        EXPECT_EQ(game.world.Current()->GetTopDialog(), question);
        EXPECT_FALSE(game.GroupSkipped());
        EXPECT_EQ(Heard("Tutorial"), Lines{}) << "nothing before the answer";

        question->HideDialog(!accept, 0.0f);
        game.world.Frames(3);
        EXPECT_EQ(game.GroupSkipped(), accept);
        EXPECT_EQ(game.tutorial->IsVisible(), !accept);
        EXPECT_EQ(game.tutorial->IsFinished(), accept);
        EXPECT_EQ(reports->skipped, accept ? Lines{game.tutorial->GetPath()} : Lines{});
        if (!accept) game.tutorial->CloseTutorial(true);
    }
}

TEST(TtSkip, AcceptingTheQuestionForATutorialThatIsGoneDoesNothing) {
    TtSkipGame game("CWidget", true);
    ASSERT_TRUE(game.tutorial && game.button);
    projecttest::ReporterScope<CTtSkipRecorder> reports;
    auto question = zk::rtti_pointer_cast<zk::CQuestionSkipTutorialDialog>(
        zk::CHierarchyObject::From(game.world.project->FindContentObjectOfClass("CQuestionSkipTutorialDialog"))
            ->GetSelf());
    ASSERT_TRUE(question);
    game.world.Click(*game.button);
    ASSERT_EQ(game.world.Current()->GetTopDialog(), question);
    game.world.Map()->DestroyObject(game.tutorial->GetObjectSelf());
    game.tutorial.reset();
    game.world.Frames(1);
    EXPECT_FALSE(question->GetTutorial()) << "held weakly";
    question->HideDialog(false, 0.0f);
    game.world.Frames(3);
    EXPECT_FALSE(game.GroupSkipped());
    EXPECT_EQ(reports->skipped, Lines{});
    EXPECT_FALSE(game.world.Current()->GetTopDialog()) << "closed all the same";
}

TEST(TtSkip, ValidationReportsGroupsTheProjectDoesNotDefine) {
    const struct {
        bool groups;
        const char* group;
        const char* problem;  // "" when it validates
    } rows[] = {
        {false, "", ""},
        {false, "DEFAULT", ""},
        {false, "Intro", "Undefined Tutorial Group - Project is not using Tutorial Groups!"},
        {true, "Intro", ""},
        {true, "DEFAULT", ""},
        {true, "intro", "Undefined Tutorial Group!"},
        {true, "", "Undefined Tutorial Group!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.groups ? "groups, " : "no groups, ") + row.group);
        TtOptions options;
        options.groups = row.groups;
        mgkit::World world(TtWorldOptions(options));
        auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
        ASSERT_TRUE(tutorial);
        mgkit::SetField(*tutorial, "Tutorial Group", row.group);
        mgkit::SetField(*tutorial, "Tutorial finished", "true");
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CTutorialObject>("Tutorial");
        ASSERT_TRUE(live);
        zk::TestSupport::LogCapture log;
        const std::string problem = row.problem;
        EXPECT_EQ(live->Validate(live->GetObjectSelf()), problem.empty());
        const std::string reason = live->GetPath() + " reason: In property Tutorial Group";
        EXPECT_EQ(log.Messages('e'), problem.empty() ? Lines{}
                                                     : Lines{problem + ": " + reason + " (" +
                                                             zk::MORL_GUID::ToString(*live->GetGuid()) + ")"});
    }
    // Outside a project only the base check counts.
    std::shared_ptr<zk::CTutorialObject> loose = std::make_shared<zk::CTutorialObject>();
    loose->m_TutorialGroup = "Nowhere";
    zk::TestSupport::LogCapture log;
    EXPECT_TRUE(loose->Validate(nullptr));
    EXPECT_TRUE(log.Messages('e').empty());
}

}  // namespace
}  // namespace tttest
