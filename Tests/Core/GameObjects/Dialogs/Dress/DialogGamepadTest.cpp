// The dialog's gamepad bindings with an SDL virtual controller, on a map
// written and read back: every dialog gets one copy of the project's
// "Dialog Input" snap cursor, switched on when it opens and off when it
// closes; A accepts and B cancels the shown dialog; the accept and cancel
// indicators stand on the OK and Cancel widgets; a dialog without such
// fields loses the accept action and the cancel action's widgets, and its
// exit widget is still a snap target.

#include "Core/Source/InputObjects/GamepadSnapCursor.h"
#include "Core/Source/Morl.h"
#include "Core/Source/InputObjects/OwnerGamepadInputActions.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Button.h"
#include "Tests/Core/GameObjects/Dialogs/Dress/DressTestClasses.h"
#include "Tests/GameApp/Pad/PadPlayScene.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dresstest {
namespace {

using namespace zk;
using gamepadtest::AddAs;

constexpr int32_t kButtonA = 1;
constexpr int32_t kButtonB = 2;

// The project's gamepad object "Gamepad" with its template "DialogInput"
// (accept on A, cancel on B, each with an indicator), and in the scene the
// question "Question" (OK, Cancel and Exit buttons) and the plain dialog
// "Plain" (an Exit button only).
void BuildDialogs(CHierarchy& h) {
    auto* gamepad = AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
    auto* icons = AddAs<CHierarchyObject>(h, "CNonWideScene2D", "Icons");
    auto* acceptIcon = AddAs<CWidget>(h, "CPanel", "AcceptIcon", icons);
    auto* cancelIcon = AddAs<CWidget>(h, "CPanel", "CancelIcon", icons);
    auto* cursor = AddAs<CGamepadSnapCursor>(h, "CGamepadSnapCursor", "DialogInput", gamepad);
    ASSERT_TRUE(gamepad && acceptIcon && cancelIcon && cursor);
    auto* accept = AddAs<CGamepadInputAction>(h, "CAcceptOwnerGamepadInputAction", "Gamepad Actions_Accept", cursor);
    auto* cancel = AddAs<CGamepadInputAction>(h, "CCancelOwnerGamepadInputAction", "Gamepad Actions_Cancel", cursor);
    ASSERT_TRUE(accept && cancel);
    accept->SetInput(kButtonA, 0, 0);
    cancel->SetInput(kButtonB, 0, 0);
    accept->SetPresentationWidget(acceptIcon->GetSelf());
    cancel->SetPresentationWidget(cancelIcon->GetSelf());
    ASSERT_TRUE(gamepad->FindProperty("Dialog Input", "Templates")->SetString(MORL_GUID::ToString(*cursor->GetGuid())));

    auto* scene = AddAs<CHierarchyObject>(h, "CNonWideScene2D", "Scene");
    auto* question = AddAs<CDressButtonsDialog>(h, "CDressButtonsDialog", "Question", scene);
    auto* plain = AddAs<CDialog>(h, "CDialog", "Plain", scene);
    ASSERT_TRUE(question && plain);
    for (CDialog* dialog : {static_cast<CDialog*>(question), plain}) {
        dialog->SetVisible(false);
        dialog->SetPosition(vec2{100.0f, 100.0f});
        dialog->SetWidth(400.0f);
        dialog->SetHeight(300.0f);
        auto* exit = AddAs<CButton>(h, "CButton", dialog->GetName() + "Exit", dialog);
        ASSERT_TRUE(exit);
        exit->SetPosition(vec2{360.0f, 10.0f});
        dialog->m_ExitWidget = exit->GetSelf();
    }
    auto* ok = AddAs<CButton>(h, "CButton", "OK", question);
    auto* back = AddAs<CButton>(h, "CButton", "Cancel", question);
    ASSERT_TRUE(ok && back);
    ok->SetPosition(vec2{40.0f, 220.0f});
    back->SetPosition(vec2{240.0f, 220.0f});
    question->m_OKWidget = ok->GetSelf();
    question->m_CancelWidget = back->GetSelf();
}

std::vector<std::shared_ptr<CGamepadInput>> InputsOf(CDialog& dialog) {
    std::vector<std::shared_ptr<CGamepadInput>> inputs;
    dialog.CollectDescendants(inputs);
    return inputs;
}

std::shared_ptr<CGamepadSnapCursor> CopyOf(CDialog& dialog) {
    std::vector<std::shared_ptr<CGamepadInput>> inputs = InputsOf(dialog);
    return inputs.size() == 1 ? rtti_pointer_cast<CGamepadSnapCursor>(inputs[0]) : nullptr;
}

template <class T>
std::shared_ptr<T> ActionOf(CGamepadInput& input) {
    for (const auto& action : input.GetActions())
        if (std::shared_ptr<T> found = rtti_pointer_cast<T>(action)) return found;
    return nullptr;
}

bool IsSnapTarget(CGamepadSnapCursor& cursor, const std::shared_ptr<CWidget>& widget) {
    for (const reference_ptr<CWidget>& target : cursor.GetSnapTargets())
        if (target.lock() == widget) return true;
    return false;
}

class DressGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.Ready()) << "no SDL virtual controller";
        ASSERT_TRUE(play.Build(&BuildDialogs));
        question = play.scene.Find<CDialog>("Question");
        plain = play.scene.Find<CDialog>("Plain");
        ASSERT_TRUE(question && plain);
    }

    padtest::PadPlayScene play;
    std::shared_ptr<CDialog> question, plain;
};

TEST_F(DressGamepad, EachDialogGetsOneCopyAnsweringToItAndASecondLoadMakesNoOther) {
    for (const auto& dialog : {question, plain}) {
        SCOPED_TRACE(dialog->GetName());
        std::shared_ptr<CGamepadSnapCursor> copy = CopyOf(*dialog);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetParent(), dialog->GetObjectSelf());
        EXPECT_EQ(copy->GetActivationObject(), dialog);
        EXPECT_EQ(copy->GetInputType(), 3);
        EXPECT_FALSE(copy->IsActive());
        dialog->OnLoad();
        EXPECT_EQ(InputsOf(*dialog).size(), 1u);
    }
    auto tmpl = play.scene.Find<CGamepadSnapCursor>("DialogInput");
    ASSERT_TRUE(tmpl);
    EXPECT_FALSE(tmpl->GetActivationObject()) << "the template itself stays no dialog's";
}

TEST_F(DressGamepad, ATooledLoadOfTheSameMapCopiesNothing) {
    ASSERT_TRUE(CProject_GamepadInput::GetInstance()) << "the game's gamepad object is there";
    std::shared_ptr<CHierarchy> tool = CMorl::Instance()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool->IsToolHierarchy());
    ASSERT_TRUE(tool->Load(play.scene.folder / "gamepad.morlmap", true));
    std::vector<std::shared_ptr<CDialog>> dialogs;
    CHierarchyObject::From(tool->GetRoot())->CollectDescendants(dialogs);
    EXPECT_EQ(dialogs.size(), 2u);
    for (const std::shared_ptr<CDialog>& dialog : dialogs) {
        SCOPED_TRACE(dialog->GetName());
        EXPECT_TRUE(InputsOf(*dialog).empty());
    }
    tool->Finalize();
}

TEST_F(DressGamepad, TheCopySwitchesOnAtOpenAndOffAtTheHide) {
    std::shared_ptr<CGamepadSnapCursor> copy = CopyOf(*question);
    ASSERT_TRUE(copy);
    question->ShowDialog(play.scene.scene, 0.0f);
    EXPECT_TRUE(copy->IsActive());
    question->HideDialog(false, 0.0f);
    EXPECT_FALSE(copy->IsActive());
    question->ShowDialog(play.scene.scene, 0.0f);
    EXPECT_TRUE(copy->IsActive()) << "and on again at the next open";
}

TEST_F(DressGamepad, APressOfAAcceptsAndOfBCancelsTheShownDialog) {
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(question, {"OnAccept", "OnCancel"}));
    struct Case {
        SDL_GameControllerButton button;
        const char* heard;
    };
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, "Question.OnAccept"},
                          Case{SDL_CONTROLLER_BUTTON_B, "Question.OnCancel"}}) {
        SCOPED_TRACE(c.heard);
        log.Clear();
        question->ShowDialog(play.scene.scene, 0.0f);
        ASSERT_TRUE(question->IsVisible());
        play.Press(c.button);
        play.scene.Advance(0.2f);
        EXPECT_EQ(log.Heard(), (std::vector<std::string>{c.heard}));
        EXPECT_FALSE(question->IsVisible());
        EXPECT_EQ(play.scene.scene->GetDialogStackSize(), 0u);
    }
}

TEST_F(DressGamepad, TheIndicatorsStandOnTheOkAndCancelWidgetsWhichAreSnapTargets) {
    std::shared_ptr<CGamepadSnapCursor> copy = CopyOf(*question);
    ASSERT_TRUE(copy);
    auto ok = play.scene.Find<CWidget>("OK");
    auto back = play.scene.Find<CWidget>("Cancel");
    auto exit = play.scene.Find<CWidget>("QuestionExit");
    ASSERT_TRUE(ok && back && exit);
    auto accept = ActionOf<CAcceptOwnerGamepadInputAction>(*copy);
    auto cancel = ActionOf<CCancelOwnerGamepadInputAction>(*copy);
    ASSERT_TRUE(accept && cancel);
    ASSERT_TRUE(accept->GetPresentationWidget() && cancel->GetPresentationWidget());
    EXPECT_EQ(accept->GetPresentationWidget()->GetPositionAbsolute(), ok->LocalToGlobal(vec2{0.0f, 0.0f}, false));
    EXPECT_EQ(cancel->GetPresentationWidget()->GetPositionAbsolute(), back->LocalToGlobal(vec2{0.0f, 0.0f}, false));
    EXPECT_TRUE(IsSnapTarget(*copy, ok));
    EXPECT_TRUE(IsSnapTarget(*copy, back));
    EXPECT_TRUE(IsSnapTarget(*copy, exit));
}

TEST_F(DressGamepad, ADialogWithoutOkAndCancelFieldsLosesTheAcceptActionAndTheCancelWidgets) {
    std::shared_ptr<CGamepadSnapCursor> copy = CopyOf(*plain);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(ActionOf<CAcceptOwnerGamepadInputAction>(*copy)) << "deleted from the hierarchy";
    std::shared_ptr<CCancelOwnerGamepadInputAction> cancel = ActionOf<CCancelOwnerGamepadInputAction>(*copy);
    ASSERT_TRUE(cancel);
    EXPECT_FALSE(cancel->GetPresentationWidget());
    auto exit = play.scene.Find<CWidget>("PlainExit");
    ASSERT_TRUE(exit);
    EXPECT_TRUE(IsSnapTarget(*copy, exit));
    EXPECT_EQ(copy->GetSnapTargets().size(), 1u);

    // B still cancels it.
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(plain, {"OnAccept", "OnCancel"}));
    plain->ShowDialog(play.scene.scene, 0.0f);
    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(log.Heard().empty()) << "no accept action is left";
    play.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"Plain.OnCancel"}));
}

}  // namespace
}  // namespace dresstest
