// The start tutorial's OK and Cancel buttons: on the desktop (platform 0)
// they stay; with the device platform injected as Android they trade
// places at the first show only (not at a second show, nor after the game
// is loaded again), also when one is unset (nothing moves, the flag is set)
// and when the show is suppressed. The dialog's swap itself: one parent,
// different parents (logged), a button missing.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Tutorials/TutorialStartObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/IProfile.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tttest {
namespace {

constexpr zk::vec2 kTtOkAt{100, 600};
constexpr zk::vec2 kTtCancelAt{400, 600};

struct TtStartGame {
    explicit TtStartGame(bool withCancel = true) : world(TtWorldOptions()) {
        auto written = AddTutorial<zk::CTutorialStartObject>(world.RoomScene(), "Start", "CTutorialStartObject");
        EXPECT_TRUE(written);
        if (!written) return;
        auto ok = AddTarget(mgkit::Handle(*written), "Ok", kTtOkAt);
        auto cancel = AddTarget(mgkit::Handle(*written), "Cancel", kTtCancelAt);
        mgkit::SetReference(*written, "Ok Button", *ok);
        if (withCancel) mgkit::SetReference(*written, "Cancel Button", *cancel);
        // Shown when the test ticks its box.
        AddConditionBox(*written, world.RoomScene(), "Ready");
    }
    ::testing::AssertionResult Start() {
        ::testing::AssertionResult started = world.Start();
        Refresh();
        return started;
    }
    void Refresh() {
        start = world.Find<zk::CTutorialStartObject>("Start");
        ok = world.Find<zk::CWidget>("Ok");
        cancel = world.Find<zk::CWidget>("Cancel");
    }
    bool Swapped() const { return ok->GetPosition() == kTtCancelAt && cancel->GetPosition() == kTtOkAt; }
    bool InPlace() const { return ok->GetPosition() == kTtOkAt && cancel->GetPosition() == kTtCancelAt; }

    mgkit::World world;
    std::shared_ptr<zk::CTutorialStartObject> start;
    std::shared_ptr<zk::CWidget> ok;
    std::shared_ptr<zk::CWidget> cancel;
};

TEST(TtStart, OnTheDesktopTheButtonsNeverMove) {
    TtStartGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.start && game.ok && game.cancel);
    // The profile the engine root's start-up chooses on the desktop.
    TtPlatformScope desktop("windows");
    ASSERT_TRUE(zk::IsPlatform(0)) << "Linux desktop counts as the desktop platform";
    game.start->ShowTutorial();
    EXPECT_TRUE(game.start->IsVisible());
    EXPECT_TRUE(game.InPlace());
    EXPECT_FALSE(game.start->m_ButtonsAlreadyReversed);
    game.start->CloseTutorial(true);
}

TEST(TtStart, OnAndroidTheFirstShowSwapsTheButtonsOnce) {
    TtStartGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.start && game.ok && game.cancel);
    TtPlatformScope android(zk::CTutorialStartObject::kPlatformAndroid);
    game.start->ShowTutorial();
    EXPECT_TRUE(game.Swapped());
    EXPECT_TRUE(game.start->m_ButtonsAlreadyReversed);
    game.start->ShowTutorial();
    EXPECT_TRUE(game.Swapped()) << "a second show";
    game.start->CloseTutorial(false);
    game.world.Frames(2);
    game.start->ShowTutorial();
    EXPECT_TRUE(game.Swapped()) << "shown again after a roll-back";

    // The flag is saved: the loaded buttons stay where the swap put them.
    game.start->CloseTutorial(false);
    game.world.Frames(2);
    ASSERT_TRUE(game.world.SaveAndReload());
    game.Refresh();
    ASSERT_TRUE(game.start && game.ok && game.cancel);
    EXPECT_TRUE(game.start->m_ButtonsAlreadyReversed);
    game.start->ShowTutorial();
    EXPECT_TRUE(game.Swapped()) << "a show after loading";
    game.start->CloseTutorial(true);
}

TEST(TtStart, TheSwapAppliesOnMacAndIOSAndWithOneButtonUnsetOnlyTheFlagIsSet) {
    const struct {
        int platform;
        bool withCancel;
        bool swapped;
        bool flag;
    } rows[] = {{1, true, true, true}, {2, true, true, true}, {3, false, false, true}, {4, true, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("platform " + std::to_string(row.platform) + (row.withCancel ? "" : ", no Cancel button"));
        TtStartGame game(row.withCancel);
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.start && game.ok && game.cancel);
        TtPlatformScope platform(row.platform);
        game.start->ShowTutorial();
        EXPECT_EQ(game.Swapped(), row.swapped);
        EXPECT_EQ(game.InPlace(), !row.swapped);
        EXPECT_EQ(game.start->m_ButtonsAlreadyReversed, row.flag);
        game.start->CloseTutorial(true);
    }
}

TEST(TtStart, ASuppressedShowStillSwapsTheButtons) {
    TtStartGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.start && game.ok && game.cancel && game.world.Profile());
    game.world.Profile()->SkipTutorialGroup(kIntro);
    TtPlatformScope android(zk::CTutorialStartObject::kPlatformAndroid);
    game.start->ShowTutorial();
    EXPECT_FALSE(game.start->IsVisible());
    EXPECT_TRUE(game.start->IsFinished());
    EXPECT_TRUE(game.Swapped());
    EXPECT_TRUE(game.start->m_ButtonsAlreadyReversed);
}

TEST(TtStart, TheDialogSwapNeedsBothButtonsUnderOneParent) {
    TtStartGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.start && game.ok && game.cancel);
    auto stranger = game.world.Find<zk::CWidget>("Ready");
    ASSERT_TRUE(stranger);
    const zk::vec2 strangerAt = stranger->GetPosition();
    zk::TestSupport::LogCapture log;
    zk::CDialog::SwapButtonPositions(game.ok, stranger, game.start.get());
    EXPECT_EQ(log.Messages('e'),
              std::vector<std::string>{"OK and Cancel buttons have different parents! " + game.start->GetPath()});
    EXPECT_TRUE(game.InPlace());
    EXPECT_EQ(stranger->GetPosition(), strangerAt);
    zk::CDialog::SwapButtonPositions(game.ok, nullptr, game.start.get());
    zk::CDialog::SwapButtonPositions(nullptr, game.cancel, game.start.get());
    EXPECT_TRUE(game.InPlace());
    EXPECT_EQ(log.Messages('e').size(), 1u) << "a missing button is not an error";
    zk::CDialog::SwapButtonPositions(game.ok, game.cancel, nullptr);
    EXPECT_TRUE(game.InPlace()) << "without an owner nothing moves";
    zk::CDialog::SwapButtonPositions(game.ok, game.cancel, game.start.get());
    EXPECT_TRUE(game.Swapped());
}

TEST(TtStart, ADialogsOwnSwapNamesTheDialog) {
    mgkit::World world(TtWorldOptions());
    auto dialog = mgkit::MakeAs<zk::CDialog>(world.RoomScene(), "CDialog", "Question");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AddTarget(mgkit::Handle(*dialog), "Yes", kTtOkAt) &&
                AddTarget(mgkit::Handle(*dialog), "No", kTtCancelAt));
    ASSERT_TRUE(AddTarget(world.RoomScene(), "Elsewhere", {700, 700}));
    ASSERT_TRUE(world.Start());
    auto question = world.Find<zk::CDialog>("Question");
    auto yes = world.Find<zk::CWidget>("Yes");
    auto no = world.Find<zk::CWidget>("No");
    ASSERT_TRUE(question && yes && no);
    zk::TestSupport::LogCapture log;
    question->SwapButtonPositions(yes, no);
    EXPECT_EQ(yes->GetPosition(), kTtCancelAt);
    EXPECT_EQ(no->GetPosition(), kTtOkAt);
    question->SwapButtonPositions(yes, world.Find<zk::CWidget>("Elsewhere"));
    EXPECT_EQ(log.Messages('e'),
              std::vector<std::string>{"OK and Cancel buttons have different parents! " + question->GetPath()});
    EXPECT_EQ(yes->GetPosition(), kTtCancelAt);
}

}  // namespace
}  // namespace tttest
