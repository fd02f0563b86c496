// Comment boxes in a played game: the box of the requested kind, preset
// styles that never add up, the show and hide events in their order, a
// newer request hiding the older at once, the countdown through real
// frames, HideAll, the gesture that hides a "Hide on Gesture" comment (and
// the cancelled one that does not), a box without label, the text label
// following labels added later, and leaving the location.

#include "Tests/Core/GameObjects/Comments/CmtGame.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace commenttest {
namespace {

using namespace zk;
using ZarnelTest::FieldText;
using ZarnelTest::SetField;

const color kBoxGrey{0.2f, 0.2f, 0.2f, 1.0f};

class CmtBox : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Enter("Room")); }
    // The log notes of the show and hide actions and the heard triggers.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : log.Messages('m'))
            if (line.rfind("heard ", 0) == 0 || line.find(" shown") != std::string::npos ||
                line.find(" hidden") != std::string::npos)
                events.push_back(line);
        return events;
    }
    bool Invoke(const std::string& kind, const std::string& preset, const std::string& text, float seconds) {
        return InvokeComment(kind, preset, text, seconds, game.Current(), false, true);
    }

    CmtGame game;
    projecttest::LogCapture log;
};

TEST_F(CmtBox, ARequestGoesToTheFirstLiveBoxOfExactlyItsKind) {
    auto minor = game.Box("MinorBox");
    auto second = game.Box("SecondMinor");
    auto lower = game.Box("LowerBox");
    ASSERT_TRUE(minor && second && lower);
    EXPECT_TRUE(Invoke("Minor", "Default", "HELLO", 4.0f));
    EXPECT_TRUE(minor->IsShown());
    EXPECT_FALSE(second->IsShown()) << "only the first box of the kind";
    EXPECT_FALSE(lower->IsShown()) << "the kind's case counts";
    EXPECT_EQ(game.Label("MinorBoxText")->GetCaption(), "HELLO");
    EXPECT_FLOAT_EQ(minor->GetRemainingTime(), 4.0f);
    EXPECT_TRUE(minor->IsVisible());
    EXPECT_FLOAT_EQ(minor->GetColor().a, 1.0f);

    log.Clear();
    EXPECT_FALSE(Invoke("Major", "Default", "NONE", 2.0f)) << "no box of the kind";
    EXPECT_TRUE(log.Empty()) << "an unknown kind is not logged";
    EXPECT_TRUE(Invoke("minor", "Default", "LOW", 2.0f));
    EXPECT_TRUE(lower->IsShown());
}

// Each show starts from the label's own font and colour, then applies the
// preset: a preset's empty font and all-zero colour keep the label's.
TEST_F(CmtBox, EveryShowRestoresTheLabelsStyleBeforeThePreset) {
    struct Row {
        const char* preset;
        const char* font;
        color colour;
    };
    const Row rows[] = {
        {"Shout", "boxfont", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"Default", "minorfont", kBoxGrey},
        {"Clear", "clearfont", kBoxGrey},
        {"Shout", "boxfont", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"Unknown", "boxfont", kBoxGrey},
    };
    auto minor = game.Box("MinorBox");
    auto label = game.Label("MinorBoxText");
    ASSERT_TRUE(minor && label);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preset);
        ASSERT_TRUE(Invoke("Minor", row.preset, std::string("TEXT_") + row.preset, 3.0f));
        EXPECT_EQ(label->GetFont(), row.font);
        EXPECT_EQ(label->GetColor(), row.colour);
        EXPECT_EQ(label->GetCaption(), std::string("TEXT_") + row.preset);
    }
    // The label's own style was captured once, at the first show.
    EXPECT_EQ(FieldText(*minor, "First Load"), "0");
    EXPECT_EQ(FieldText(*minor, "Default Font"), "boxfont");
}

TEST_F(CmtBox, TheBackgroundKeepsItsMarginAroundTheLabel) {
    auto label = game.Label("MinorBoxText");
    auto back = game.In<CPanel>("MinorBoxBack");
    ASSERT_TRUE(label && back);
    ASSERT_TRUE(Invoke("Minor", "Default", "ONE", 3.0f));
    EXPECT_FLOAT_EQ(std::stof(FieldText(*game.Box("MinorBox"), "Background Size Add")), 24.0f);
    label->SetHeight(100.0f);
    ASSERT_TRUE(Invoke("Minor", "Default", "TWO", 3.0f));
    EXPECT_FLOAT_EQ(back->GetHeight(), label->GetHeight() + 24.0f);
    SetField(*game.Box("MinorBox"), "Scaling background", "0");
    const float kept = back->GetHeight();
    label->SetHeight(10.0f);
    ASSERT_TRUE(Invoke("Minor", "Default", "THREE", 3.0f));
    EXPECT_FLOAT_EQ(back->GetHeight(), kept) << "a background that does not scale keeps its height";
}

TEST_F(CmtBox, ASecondRequestHidesTheFirstAtOnceThenShowsItsText) {
    auto minor = game.Box("MinorBox");
    ASSERT_TRUE(minor);
    EarOn shown(minor, "OnShowComment");
    EarOn hidden(minor, "OnHideComment");
    ASSERT_TRUE(shown.Connected() && hidden.Connected());
    ASSERT_TRUE(Invoke("Minor", "Default", "FIRST", 5.0f));
    game.Frames(2);
    ASSERT_TRUE(Invoke("Minor", "Default", "SECOND", 2.0f));
    const std::vector<std::string> expected = {"heard OnShowComment", "MinorBox shown",      "heard OnHideComment",
                                               "MinorBox hidden",     "heard OnShowComment", "MinorBox shown"};
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(game.Label("MinorBoxText")->GetCaption(), "SECOND");
    EXPECT_FLOAT_EQ(minor->GetRemainingTime(), 2.0f) << "the new time";
    EXPECT_TRUE(minor->IsVisible());
    EXPECT_FALSE(minor->IsFading()) << "hidden at once, not faded";
}

TEST_F(CmtBox, TheCountdownRunsWithTheFramesAndEndsInAFade) {
    auto minor = game.Box("MinorBox");
    ASSERT_TRUE(minor);
    ASSERT_TRUE(Invoke("Minor", "Default", "TIMED", 0.5f));
    float busyFor = 0.0f;
    EXPECT_TRUE(minor->IsBusy(busyFor));
    EXPECT_FLOAT_EQ(busyFor, 0.5f);
    game.Frames(8, 0.05);
    EXPECT_TRUE(minor->IsShown());
    EXPECT_NEAR(minor->GetRemainingTime(), 0.1f, 1e-4f);
    game.Frames(2, 0.05);
    EXPECT_FALSE(minor->IsShown()) << "the time is up";
    EXPECT_EQ(Events().back(), "MinorBox hidden");
    EXPECT_TRUE(minor->IsFading()) << "fading out over \"Fade time\"";
    EXPECT_TRUE(minor->IsVisible());
    game.Frames(10, 0.05);
    EXPECT_FALSE(minor->IsVisible()) << "0.35 s later the fade has ended";
    EXPECT_FALSE(minor->IsBusy(busyFor));
}

TEST_F(CmtBox, HideAllFadesEveryShownCommentOut) {
    auto minor = game.Box("MinorBox");
    auto tip = game.Box("TipBox");
    ASSERT_TRUE(minor && tip);
    ASSERT_TRUE(Invoke("Minor", "Default", "A", 30.0f));
    ASSERT_TRUE(Invoke("Tip", "Default", "B", 30.0f));
    log.Clear();
    CComment::HideAll();
    EXPECT_FALSE(minor->IsShown());
    EXPECT_FALSE(tip->IsShown());
    EXPECT_TRUE(minor->IsFading() && tip->IsFading());
    const std::vector<std::string> expected = {"MinorBox hidden", "TipBox hidden"};
    EXPECT_EQ(Events(), expected) << "only the shown ones hide";
}

TEST_F(CmtBox, AnyGestureHidesAHideOnGestureCommentButACancelledOneDoesNot) {
    auto tip = game.Box("TipBox");
    auto minor = game.Box("MinorBox");
    ASSERT_TRUE(tip && minor);
    EXPECT_FALSE(tip->IsListeningToGestures());
    ASSERT_TRUE(Invoke("Tip", "Default", "TIP", 30.0f));
    ASSERT_TRUE(Invoke("Minor", "Default", "MINOR", 30.0f));
    EXPECT_TRUE(tip->IsListeningToGestures());
    EXPECT_FALSE(minor->IsListeningToGestures()) << "without \"Hide on Gesture\"";

    // A cancelled gesture reaches the listeners as a cancel, which hides
    // nothing; told as performed with the cancel state, nothing either.
    std::shared_ptr<CWidgetsInputManager> widgets = game.world.input->GetWidgetsInputManager();
    SGestureEventInfo cancelled{0, EGestureType::Drag, EGestureState::Cancelled, {500, 300}};
    widgets->OnGesturePerformed(CWidgetsInputManager::kMainKey, &cancelled);
    tip->OnGesturePerformed(nullptr, &cancelled);
    EXPECT_TRUE(tip->IsShown());

    game.Click({500, 300});
    EXPECT_FALSE(tip->IsShown()) << "the touch of a click hides it";
    EXPECT_TRUE(tip->IsFading());
    EXPECT_FALSE(tip->IsListeningToGestures()) << "a hidden comment stops listening";
    EXPECT_TRUE(minor->IsShown());
}

TEST_F(CmtBox, ABoxWithoutLabelStillFiresItsEventsAndCountsDown) {
    auto bare = game.Box("BareBox");
    ASSERT_TRUE(bare);
    ASSERT_TRUE(Invoke("Bare", "Shout", "UNSEEN", 0.2f));
    EXPECT_TRUE(bare->IsShown());
    EXPECT_EQ(FieldText(*bare, "First Load"), "1") << "no label, no defaults captured";
    game.Frames(5, 0.05);
    EXPECT_FALSE(bare->IsShown());
    const std::vector<std::string> expected = {"BareBox shown", "BareBox hidden"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(CmtBox, AnEmptyTextShowsAnEmptyBoxButNoMinorComment) {
    auto minor = game.Box("MinorBox");
    ASSERT_TRUE(minor);
    EXPECT_TRUE(ShowMinorComment("", 2.0f, game.Current(), false, true)) << "nothing to say is no failure";
    EXPECT_FALSE(minor->IsShown());
    EXPECT_TRUE(ShowMinorComment("SAID", 2.0f, game.Current(), false, true));
    EXPECT_TRUE(minor->IsShown());
    EXPECT_EQ(game.Label("MinorBoxText")->GetFont(), "minorfont") << "a minor comment in the \"Default\" style";
    ASSERT_TRUE(Invoke("Minor", "Default", "", 2.0f));
    EXPECT_TRUE(minor->IsShown());
    EXPECT_EQ(game.Label("MinorBoxText")->GetCaption(), "");
}

// A comment that refers to a label follows a label added under it later;
// one that refers to none stays without. Removing the text label forgets it.
TEST_F(CmtBox, TheTextLabelFollowsLabelsAddedLaterAndIsForgottenWhenRemoved) {
    auto pair = game.Box("PairBox");
    auto noRef = game.Box("NoRefBox");
    ASSERT_TRUE(pair && noRef);
    EXPECT_EQ(pair->GetTextLabel(), game.Label("PairFirst")) << "the loaded children keep the stored reference";

    std::shared_ptr<CHierarchy> map = game.Current();
    auto added = projecttest::HeldAs<CLabel>(map->CreateObject("CLabel", "Added", pair->GetObjectSelf()));
    ASSERT_TRUE(added);
    EXPECT_EQ(pair->GetTextLabel(), added);
    map->CreateObject("CPanel", "NotALabel", pair->GetObjectSelf());
    EXPECT_EQ(pair->GetTextLabel(), added) << "only labels are adopted";
    map->CreateObject("CLabel", "Orphan", noRef->GetObjectSelf());
    EXPECT_FALSE(noRef->GetTextLabel()) << "an empty reference stays empty";

    map->DestroyObject(added->GetObjectSelf());
    EXPECT_FALSE(pair->GetTextLabel()) << "the removed text label is forgotten";
    map->DestroyObject(game.Label("PairSecond")->GetObjectSelf());
    ASSERT_TRUE(Invoke("Pair", "Default", "STILL", 1.0f));
    EXPECT_TRUE(pair->IsShown());
}

// The comment's own leaving fires nothing; the project's map switch
// fast-forwards the map first, which hides a shown comment with its events.
TEST_F(CmtBox, LeavingTheLocationMakesTheCommentTransparentWithoutEvents) {
    auto minor = game.Box("MinorBox");
    ASSERT_TRUE(minor);
    ASSERT_TRUE(Invoke("Minor", "Default", "BYE", 30.0f));
    log.Clear();
    minor->LeaveLocation();
    EXPECT_FALSE(minor->IsShown());
    EXPECT_FLOAT_EQ(minor->GetColor().a, 0.0f);
    EXPECT_TRUE(Events().empty()) << "no hide events";
    float busyFor = 0.0f;
    EXPECT_FALSE(minor->IsBusy(busyFor)) << "nothing left to count down";

    ASSERT_TRUE(Invoke("Minor", "Default", "AGAIN", 30.0f));
    EXPECT_FLOAT_EQ(minor->GetColor().a, 1.0f);
    log.Clear();
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_FALSE(minor->IsShown());
    EXPECT_FLOAT_EQ(minor->GetColor().a, 0.0f);
    EXPECT_EQ(Events(), std::vector<std::string>{"MinorBox hidden"}) << "the switch's fast-forward hid it";
}

}  // namespace
}  // namespace commenttest
