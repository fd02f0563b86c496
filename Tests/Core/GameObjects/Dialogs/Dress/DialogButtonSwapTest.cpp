// The OK/Cancel swap on a map written and read back: two buttons of one
// parent trade places, buttons of different parents stay with an error
// naming the dialog's path, a missing one changes nothing; and Linux is no
// platform that swaps them, so a show leaves them and the reversed mark.

#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/Dialogs/Dress/DressTestClasses.h"
#include "Tests/Core/GameObjects/Dialogs/Dress/DressWorld.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dresstest {
namespace {

using namespace zk;

const vec2 kOkAt{20.0f, 150.0f};
const vec2 kCancelAt{180.0f, 150.0f};

class DressSwap : public ::testing::Test {
protected:
    void TearDown() override {
        if (map) map->Finalize();
    }
    // The dialog "Question" with "OK" and "Cancel", the Cancel widget under
    // a panel of its own when apart.
    void Load(bool apart) {
        map = BuildAndLoad(ground.folder.Root(), "Swap", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
            auto dialog = AddTo<CDressButtonsDialog>(h, "CDressButtonsDialog", "Question", scene);
            ASSERT_TRUE(dialog);
            dialog->SetVisible(false);
            dialog->m_AllowReversedButtons = true;
            auto ok = AddTo<CWidget>(h, "CPanel", "OK", dialog->GetObjectSelf());
            HierarchyObjectPtr cancelParent = dialog->GetObjectSelf();
            if (apart) cancelParent = AddTo<CPanel>(h, "CPanel", "Row", cancelParent)->GetObjectSelf();
            auto cancel = AddTo<CWidget>(h, "CPanel", "Cancel", cancelParent);
            ASSERT_TRUE(ok && cancel);
            ok->SetPosition(kOkAt);
            cancel->SetPosition(kCancelAt);
            dialog->m_OKWidget = ok->GetSelf();
            dialog->m_CancelWidget = cancel->GetSelf();
        });
        ASSERT_TRUE(map);
        dialog = FindIn<CDressButtonsDialog>(map, "Question");
        ok = FindIn<CWidget>(map, "OK");
        cancel = FindIn<CWidget>(map, "Cancel");
        ASSERT_TRUE(dialog && ok && cancel);
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-dialog-swap", 800, 600};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CDressButtonsDialog> dialog;
    std::shared_ptr<CWidget> ok, cancel;
};

TEST_F(DressSwap, ButtonsOfOneParentTradePlacesAndBackAgain) {
    Load(false);
    zk::TestSupport::LogCapture log;
    dialog->ReverseButtons();
    EXPECT_EQ(ok->GetPosition(), kCancelAt);
    EXPECT_EQ(cancel->GetPosition(), kOkAt);
    CDialog::SwapButtonPositions(ok, cancel, dialog.get());
    EXPECT_EQ(ok->GetPosition(), kOkAt);
    EXPECT_EQ(cancel->GetPosition(), kCancelAt);
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST_F(DressSwap, ButtonsOfDifferentParentsStayAndTheErrorNamesTheDialog) {
    Load(true);
    zk::TestSupport::LogCapture log;
    dialog->ReverseButtons();
    EXPECT_EQ(ok->GetPosition(), kOkAt);
    EXPECT_EQ(cancel->GetPosition(), kCancelAt);
    const auto entries = log.Entries();
    ASSERT_EQ(log.Messages('e'), (std::vector<std::string>{"OK and Cancel buttons have different parents! " +
                                                           dialog->GetPath()}));
    for (const auto& entry : entries) {
        if (entry.kind != 'e') continue;
        EXPECT_EQ(entry.file, "Core/Source/GameObjects/Dialogs/Dialog");
        EXPECT_EQ(entry.function, "zk::CDialog::SwapButtonPositions");
    }
}

TEST_F(DressSwap, AMissingButtonOrDialogChangesNothingAndLogsNothing) {
    Load(false);
    zk::TestSupport::LogCapture log;
    struct Case {
        const char* what;
        std::shared_ptr<CWidget> first, second;
        const CHierarchyObject* owner;
    };
    for (const Case& c : {Case{"no first", nullptr, cancel, dialog.get()}, Case{"no second", ok, nullptr, dialog.get()},
                          Case{"no dialog", ok, cancel, nullptr}}) {
        SCOPED_TRACE(c.what);
        CDialog::SwapButtonPositions(c.first, c.second, c.owner);
        EXPECT_EQ(ok->GetPosition(), kOkAt);
        EXPECT_EQ(cancel->GetPosition(), kCancelAt);
    }
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST_F(DressSwap, LinuxIsNoSwappingPlatformSoAShowLeavesTheButtons) {
    for (int32_t platform : {1, 2, 3}) EXPECT_FALSE(IsPlatform(platform)) << platform;
    Load(false);
    dialog->ShowDialog(map, 0.0f);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(ok->GetPosition(), kOkAt);
    EXPECT_EQ(cancel->GetPosition(), kCancelAt);
    EXPECT_FALSE(dialog->m_ButtonsAlreadyReversed);
}

}  // namespace
}  // namespace dresstest
