// The info and question dialogs in a played game: their buttons, Enter and
// Escape close them accepted or cancelled (the trigger, the operation and
// the actions of the answer, in that order), a question holds the game
// unless told not to, a dialog loaded again keeps one connection per button
// trigger, the tools' hierarchies get none, a question without buttons is
// still closed by keys and hides, and the OK and Cancel widgets swap.

#include "Tests/Core/GameObjects/Dialogs/Kinds/KindsGame.h"

#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dlgkinds {
namespace {

using Lines = std::vector<std::string>;

constexpr int kKindsEnter = 19;

// The game entered in its level, the dialog shown there, its answers heard.
struct AnswerScene {
    explicit AnswerScene(const std::string& dialogName) : heard(KindsJournal()), name(dialogName) {
        entered = game.Enter("Level1");
        dialog = game.Get<zk::CDialog>(name);
        if (!entered || !dialog) return;
        heard.Listen(dialog, {"OnAccept", "OnCancel"});
        dialog->ShowDialog(game.Current(), zk::CDialog::kTransitionTime);
        game.Settle();
        KindsJournal()->clear();
    }
    bool Ready() const { return entered && dialog && game.TopDialogName() == name; }

    KindsGame game;
    projecttest::TriggerLog heard;
    std::string name;
    bool entered = false;
    std::shared_ptr<zk::CDialog> dialog;
};

Lines Answered(const std::string& dialog, const std::string& answer) {
    return {dialog + "." + answer, dialog + "." + answer + "()", answer + "_" + dialog};
}

TEST(DlgKindsAnswers, EachWayOfAnsweringClosesTheDialogWithItsAnswerInOrder) {
    struct Way {
        const char* dialog;
        const char* how;
        bool accepted;
    };
    const Way ways[] = {
        {"Info", "InfoOK", true},
        {"Info", "InfoExit", false},
        {"Info", "Enter", true},
        {"Info", "Escape", false},
        {"Info", "cancelling hide", false},
        {"Question", "QuestionOK", true},
        {"Question", "QuestionCancel", false},
        {"Question", "Enter", true},
        {"Question", "Escape", false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.dialog) + " by " + way.how);
        AnswerScene scene(way.dialog);
        ASSERT_TRUE(scene.Ready()) << scene.game.TopDialogName();
        const std::string how = way.how;
        if (how == "Enter")
            scene.game.PressKey(kKindsEnter);
        else if (how == "Escape")
            scene.game.PressKey(projecttest::kEscapeKey);
        else if (how == "cancelling hide")
            scene.dialog->HideDialog(true, zk::CDialog::kTransitionTime);
        else
            scene.game.ClickOn(how);
        scene.game.Settle();
        EXPECT_EQ(*KindsJournal(), Answered(way.dialog, way.accepted ? "OnAccept" : "OnCancel"));
        EXPECT_EQ(scene.game.TopDialogName(), "(none)");
        EXPECT_FALSE(scene.dialog->IsVisible());
    }
}

TEST(DlgKindsAnswers, ButtonsWithoutAClickSoundPlayNothing) {
    for (const char* button : {"InfoOK", "QuestionOK", "QuestionCancel"}) {
        SCOPED_TRACE(button);
        AnswerScene scene(std::string(button).rfind("Info", 0) == 0 ? "Info" : "Question");
        ASSERT_TRUE(scene.Ready());
        ASSERT_TRUE(scene.game.played.IsListening());
        ASSERT_TRUE(scene.dialog->GetWidgetClickSound().empty());
        scene.game.played.Clear();
        scene.game.ClickOn(button);
        scene.game.Settle();
        EXPECT_EQ(scene.game.TopDialogName(), "(none)") << "the click was taken";
        EXPECT_EQ(scene.game.played.Names(), Lines{});
    }
}

TEST(DlgKindsHolding, AQuestionHoldsTheGameUnlessToldNotToAndAnInfoNever) {
    const struct {
        const char* dialog;
        bool holds;
    } rows[] = {{"Question", true}, {"Calm", false}, {"Info", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dialog);
        KindsGame game;
        ASSERT_TRUE(game.Enter("Level1"));
        auto dialog = game.Get<zk::CDialog>(row.dialog);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->IsPausingGame(), row.holds);
        game.Frames(1);
        EXPECT_FALSE(game.project->IsInGameMenuActive()) << "nothing open";
        dialog->ShowDialog(game.Current(), zk::CDialog::kTransitionTime);
        game.Settle();
        EXPECT_EQ(game.project->IsInGameMenuActive(), row.holds);
        dialog->HideDialog(true, zk::CDialog::kTransitionTime);
        game.Settle();
        EXPECT_FALSE(game.project->IsInGameMenuActive()) << "closed again";
    }
}

TEST(DlgKindsConnections, LoadingAgainKeepsOneConnectionPerButtonTrigger) {
    KindsGame game;
    ASSERT_TRUE(game.project);
    auto info = game.Get<zk::CInfoDialog>("Info");
    auto question = game.Get<zk::CQuestionDialog>("Question");
    ASSERT_TRUE(info && question);
    const struct {
        std::shared_ptr<zk::CDialog> dialog;
        const char* button;
        const char* method;
    } rows[] = {{info, "InfoOK", "OnOKClick"},
                {question, "QuestionOK", "OnOKClick"},
                {question, "QuestionCancel", "OnCancelClick"}};
    for (int load = 1; load <= 2; ++load) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.button) + " after load " + std::to_string(load));
            auto button = game.Get<zk::CWidget>(row.button);
            ASSERT_TRUE(button);
            EXPECT_EQ(KindsConnections(button, "OnClick", row.dialog, row.method), 1);
            EXPECT_EQ(KindsConnections(button, "OnMouseEnter", row.dialog, "OnWidgetOver"), 1);
        }
        info->OnLoad();
        question->OnLoad();
    }
}

TEST(DlgKindsConnections, AQuestionWithoutButtonsIsStillClosedByKeysAndHides) {
    const struct {
        const char* how;
        const char* answer;
    } rows[] = {{"Enter", "OnAccept"}, {"Escape", "OnCancel"}, {"hide", "OnAccept"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        AnswerScene scene("Bare");
        ASSERT_TRUE(scene.Ready());
        const std::string how = row.how;
        if (how == "hide")
            scene.dialog->HideDialog(false, zk::CDialog::kTransitionTime);
        else
            scene.game.PressKey(how == "Enter" ? kKindsEnter : projecttest::kEscapeKey);
        scene.game.Settle();
        EXPECT_EQ(*KindsJournal(), Lines{std::string("Bare.") + row.answer});
        EXPECT_EQ(scene.game.TopDialogName(), "(none)");
    }
}

// The project and its maps opened as the tools open them.
class KindsToolGame : public projecttest::ProjectGame {
public:
    KindsToolGame() {
        WriteKindsFiles(world.Game(), {});
        world.Start();
        opened = EnterStartUp(true);
    }
    bool opened = false;
};

TEST(DlgKindsConnections, TheToolsHierarchiesGetNoButtonConnections) {
    KindsToolGame game;
    ASSERT_TRUE(game.opened);
    auto dialogs = game.project->GetDialogHierarchy(0);
    ASSERT_TRUE(dialogs && dialogs->IsToolHierarchy());
    const struct {
        const char* dialog;
        const char* button;
        const char* method;
    } rows[] = {{"Info", "InfoOK", "OnOKClick"},
                {"Question", "QuestionOK", "OnOKClick"},
                {"Question", "QuestionCancel", "OnCancelClick"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        auto dialog = projecttest::FindAs<zk::CDialog>(dialogs, row.dialog);
        auto button = projecttest::FindAs<zk::CWidget>(dialogs, row.button);
        ASSERT_TRUE(dialog && button);
        EXPECT_EQ(KindsConnections(button, "OnClick", dialog, row.method), 0);
        EXPECT_EQ(KindsConnections(button, "OnMouseEnter", dialog, "OnWidgetOver"), 0);
    }
}

TEST(DlgKindsButtons, ReversingSwapsOKAndCancelUnderOneParentOnly) {
    KindsGame game;
    ASSERT_TRUE(game.project);
    auto question = game.Get<zk::CQuestionDialog>("Question");
    auto ok = game.Get<zk::CWidget>("QuestionOK");
    auto cancel = game.Get<zk::CWidget>("QuestionCancel");
    ASSERT_TRUE(question && ok && cancel);
    const zk::vec2 okAt = ok->GetPosition();
    const zk::vec2 cancelAt = cancel->GetPosition();
    question->ReverseButtons();
    EXPECT_EQ(ok->GetPosition(), cancelAt);
    EXPECT_EQ(cancel->GetPosition(), okAt);

    // Under different parents the error names the dialog and nothing moves.
    auto calm = game.Get<zk::CQuestionDialog>("Calm");
    ASSERT_TRUE(calm);
    calm->m_CancelWidget = zk::reference_ptr<zk::CWidget>(cancel->GetSelf());
    auto calmOK = game.Get<zk::CWidget>("CalmOK");
    ASSERT_TRUE(calmOK);
    const zk::vec2 calmOKAt = calmOK->GetPosition();
    zk::TestSupport::LogCapture log;
    calm->ReverseButtons();
    EXPECT_TRUE(log.Has('e', "OK and Cancel buttons have different parents! " + calm->GetPath()));
    EXPECT_EQ(calmOK->GetPosition(), calmOKAt);
    EXPECT_EQ(cancel->GetPosition(), okAt);
}

}  // namespace
}  // namespace dlgkinds
