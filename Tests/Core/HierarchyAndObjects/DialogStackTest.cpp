// The dialog stack: showing, hiding from the top down to a target, the top
// dialog, and closing everything when the location is left.

#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace servicetest {
namespace {

using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;

class DialogStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        hierarchy = MakeHierarchy("Menu");
        root = hierarchy->GetRoot();
        a = Make<CServiceDialog>(hierarchy, "A", root);
        b = Make<CServiceDialog>(hierarchy, "B", root);
        c = Make<CServiceDialog>(hierarchy, "C", root);
        for (const auto& dialog : {a, b, c}) dialog->SetVisible(false);
    }
    void TearDown() override { hierarchy->Finalize(); }

    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr root;
    std::shared_ptr<CServiceDialog> a, b, c;
};

TEST_F(DialogStackTest, HidingALowerDialogClosesTheOnesAboveItFirstAndAtOnce) {
    hierarchy->ShowDialog(a, 0.0f);
    hierarchy->ShowDialog(b, 0.0f);
    EXPECT_EQ(hierarchy->GetTopDialog(), b);
    EXPECT_TRUE(a->IsVisible() && b->IsVisible());

    hierarchy->HideDialog(a, true, 0.5f);
    EXPECT_EQ(Journal(), (Lines{"cancel B", "cancel A"}));
    EXPECT_FALSE(b->IsVisible()) << "dialogs above the target close at once";
    EXPECT_EQ(hierarchy->GetDialogStackSize(), 1u) << "the target fades over its time";
    EXPECT_TRUE(a->IsClosing());
    EXPECT_TRUE(a->IsFading());
    // The fade-out reaches alpha 0 in its time and ends at the next step.
    hierarchy->Update(0.5f);
    EXPECT_TRUE(a->IsVisible());
    hierarchy->Update(0.01f);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(a->IsClosing());
    EXPECT_EQ(hierarchy->GetDialogStackSize(), 0u);
    EXPECT_FALSE(hierarchy->GetTopDialog());
}

TEST_F(DialogStackTest, HidingTheMiddleOfThreeLeavesTheBottomOneOpen) {
    for (const auto& dialog : {a, b, c}) hierarchy->ShowDialog(dialog, 0.0f);
    hierarchy->HideDialog(b, false, 0.25f);
    EXPECT_EQ(Journal(), (Lines{"accept C", "accept B"}));
    EXPECT_FALSE(c->IsVisible());
    EXPECT_TRUE(b->IsClosing());
    EXPECT_TRUE(b->IsFading());
    EXPECT_FALSE(a->IsClosing());
    hierarchy->Update(0.125f);
    EXPECT_NEAR(b->GetColor().a, 0.5f, 1e-5f) << "half of the fade-out's time";
    hierarchy->Update(0.125f);
    hierarchy->Update(0.01f);
    EXPECT_FALSE(b->IsVisible());
    EXPECT_EQ(hierarchy->GetTopDialog(), a);
    EXPECT_TRUE(a->IsVisible());
}

TEST_F(DialogStackTest, BadRequestsOnlyWarn) {
    LogCapture log;
    hierarchy->HideDialog(a, true, 0.0f);
    hierarchy->ShowDialog(a, 0.0f);
    hierarchy->ShowDialog(a, 0.0f);
    EXPECT_EQ(hierarchy->GetDialogStackSize(), 1u);
    EXPECT_EQ(log.Messages('w'), (Lines{"No dialog to close", "Dialog is already opened!"}));
    // Removing a dialog that is not on the stack changes nothing.
    hierarchy->RemoveDialog(b);
    EXPECT_EQ(hierarchy->GetTopDialog(), a);
}

TEST_F(DialogStackTest, ADestroyedTopDialogLeavesNoTopDialog) {
    hierarchy->ShowDialog(a, 0.0f);
    hierarchy->ShowDialog(b, 0.0f);
    hierarchy->DestroyObject(b);
    b.reset();
    EXPECT_FALSE(hierarchy->GetTopDialog());
    // Hiding everything passes over the dead entry and closes the rest.
    hierarchy->HideDialog(nullptr, true, 1.0f);
    EXPECT_EQ(Journal(), (Lines{"cancel A"}));
    EXPECT_FALSE(a->IsVisible());
}

TEST_F(DialogStackTest, LeavingTheLocationCancelsTheDialogsBeforeObjectsHearIt) {
    hierarchy->EnterLocation();
    hierarchy->ShowDialog(a, 0.0f);
    hierarchy->ShowDialog(b, 0.0f);
    hierarchy->LeaveLocation();
    EXPECT_EQ(Journal(), (Lines{"cancel B", "cancel A", "leave A", "leave B", "leave C"}));
    EXPECT_EQ(hierarchy->GetDialogStackSize(), 0u);
}

}  // namespace
}  // namespace servicetest
