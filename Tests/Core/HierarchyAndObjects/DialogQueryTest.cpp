// The dialog stack as others see it: the dialogs from the first of a class
// up to the top, and the project hearing dialogs open and close.

#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"

#include <gtest/gtest.h>

namespace servicetest {

class CQueryDialogX : public CDialog {
    ZK_RTTI_CLASS(CQueryDialogX)
};
class CQueryDialogY : public CQueryDialogX {
    ZK_RTTI_CLASS(CQueryDialogY)
};
class CQueryDialogZ : public CDialog {
    ZK_RTTI_CLASS(CQueryDialogZ)
};

// A project that writes the dialog notices into the journal.
class CQueryProject : public CProject {
    ZK_RTTI_CLASS(CQueryProject)

public:
    void OnShowDialog(bool firstDialog) override {
        Journal().push_back(std::string("show ") + (firstDialog ? "first" : "over"));
        CProject::OnShowDialog(firstDialog);
    }
    void OnDialogHidden(bool lastDialog) override {
        Journal().push_back(std::string("hide ") + (lastDialog ? "empty" : "left"));
        CProject::OnDialogHidden(lastDialog);
    }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQueryDialogX, CDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CQueryDialogY, CQueryDialogX, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CQueryDialogZ, CDialog, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CQueryProject, CProject, 0)

namespace {

using Objects = std::vector<HierarchyObjectPtr>;

class DialogQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        hierarchy = MakeHierarchy("Menu");
        root = hierarchy->GetRoot();
        a = Make<CQueryDialogX>(hierarchy, "A", root);
        b = Make<CQueryDialogY>(hierarchy, "B", root);
        c = Make<CQueryDialogZ>(hierarchy, "C", root);
    }
    void TearDown() override { hierarchy->Finalize(); }

    std::shared_ptr<CHierarchy> hierarchy;
    HierarchyObjectPtr root;
    std::shared_ptr<CDialog> a, b, c;
};

TEST_F(DialogQueryTest, DialogsFromTheFirstOfAClassUpToTheTop) {
    for (const auto& dialog : {a, b, c}) hierarchy->ShowDialog(dialog, 0.0f);
    struct Case {
        const char* className;
        bool exact;
        Objects expected;
    };
    const std::vector<Case> cases = {
        {"CQueryDialogX", false, {a, b, c}}, {"CQueryDialogY", true, {b, c}},
        {"CQueryDialogX", true, {a, b, c}},  {"CDialog", true, {}},  // no shown dialog is exactly a plain dialog
        {"CQueryDialogZ", false, {c}},       {"CServiceDialog", false, {}},
        {"NoSuchClass", false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.className) + (test.exact ? " exact" : ""));
        const HierarchyObjectPtr earlier = root;
        Objects out{earlier};
        hierarchy->GetDialogsFrom(test.className, test.exact, out);
        Objects expected{earlier};  // what was in out stays first
        expected.insert(expected.end(), test.expected.begin(), test.expected.end());
        EXPECT_EQ(out, expected);
    }
}

TEST_F(DialogQueryTest, DestroyedDialogsAreNeverListed) {
    auto d = Make<CQueryDialogX>(hierarchy, "D", root);
    for (const auto& dialog : {a, b, c, std::static_pointer_cast<CDialog>(d)}) hierarchy->ShowDialog(dialog, 0.0f);
    // A is the first match but dies; C dies above the first live match.
    hierarchy->DestroyObject(a);
    hierarchy->DestroyObject(c);
    a.reset();
    c.reset();
    Objects out;
    hierarchy->GetDialogsFrom("CQueryDialogX", false, out);
    EXPECT_EQ(out, (Objects{b, d}));
}

TEST_F(DialogQueryTest, ProjectHearsDialogsOpenAndLeaveTheStack) {
    std::shared_ptr<CHierarchy> projectHierarchy = MakeHierarchy("Project");
    auto project = Make<CQueryProject>(projectHierarchy, "Project", projectHierarchy->GetRoot());
    hierarchy->SetProject(project);

    hierarchy->ShowDialog(a, 0.0f);
    hierarchy->ShowDialog(b, 0.0f);
    hierarchy->ShowDialog(b, 0.0f);  // already open: no notice
    hierarchy->RemoveDialog(a);
    hierarchy->RemoveDialog(a);  // no longer on the stack: no notice
    EXPECT_EQ(hierarchy->GetTopDialog(), b);
    hierarchy->HideDialog(b, false, 0.0f);
    // Closing at once takes the dialog off the stack at once.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"show first", "show over", "hide left", "hide empty"}));
    EXPECT_FALSE(hierarchy->GetTopDialog());
    projectHierarchy->Finalize();
}

}  // namespace
}  // namespace servicetest
