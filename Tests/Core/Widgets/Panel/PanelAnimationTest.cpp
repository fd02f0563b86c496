// The panel's animation on a real stop-motion image and the null renderer:
// play, pause, resume, stop and loops with their events and actions, the end
// in its order, fast-forwarding, busy answers, autostart on location entry,
// "Looped" through its setter, and the duration's bad input.

#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Panel/PanelWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace paneltest {
namespace {

using zk::TestSupport::LogCapture;
using Lines = std::vector<std::string>;

const Lines kAnimationTriggers = {"OnStart", "OnStop", "OnLoop", "OnEnd"};

class PNAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        panel = world.AddPanel("Walker", "walk.morlimage");
        ASSERT_TRUE(panel);
        ASSERT_TRUE(panel->GetImage()) << "the scene makes the image";
        world.Listen(panel, kAnimationTriggers);
        for (const char* event : {"OnPlay", "OnLoop", "OnEnd"}) world.AddRecordAction(panel, event);
        Journal().clear();
    }
    int Frame() const { return panel->GetImage()->GetAnimationFrame(); }

    PanelWorld world;
    std::shared_ptr<CPanel> panel;
};

TEST_F(PNAnimation, PlaysPausesResumesAndStops) {
    EXPECT_EQ(panel->GetFrameCount(), kFrameCount);
    EXPECT_FALSE(panel->IsPlaying());
    panel->Play();
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_EQ(Journal(), (Lines{"OnStart", "action OnPlay_Record"}));
    panel->Update(0.25f);
    EXPECT_EQ(Frame(), 2);

    panel->Pause();
    EXPECT_TRUE(panel->IsPaused());
    panel->Update(0.3f);
    EXPECT_EQ(Frame(), 2) << "a paused animation stands";
    panel->Resume();
    EXPECT_FALSE(panel->IsPaused());
    panel->Update(0.1f);
    EXPECT_EQ(Frame(), 3);

    Journal().clear();
    panel->Play();
    EXPECT_TRUE(Journal().empty()) << "playing again while it plays does nothing";
    EXPECT_EQ(Frame(), 3);

    panel->Stop();
    EXPECT_FALSE(panel->IsPlaying());
    panel->Update(0.5f);
    EXPECT_EQ(Frame(), 3);
    EXPECT_TRUE(Journal().empty()) << "stopping by hand is no end";
}

TEST_F(PNAnimation, ALoopFiresOnLoopThenItsActionsAndKeepsPlaying) {
    panel->SetLooped(true);
    panel->Play();
    Journal().clear();
    panel->Update(kFrameSeconds * kFrameCount + 0.05f);
    EXPECT_EQ(Journal(), (Lines{"OnLoop", "action OnLoop_Record"}));
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_EQ(Frame(), 0);
    Journal().clear();
    panel->Update(kFrameSeconds);
    EXPECT_TRUE(Journal().empty()) << "one loop, one notification";
}

TEST_F(PNAnimation, TheEndFiresOnEndThenOnStopThenTheOnEndActions) {
    panel->Play();
    Journal().clear();
    panel->Update(1.0f);
    EXPECT_EQ(Journal(), (Lines{"OnEnd", "OnStop", "action OnEnd_Record"}));
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_EQ(Frame(), kFrameCount - 1);
    EXPECT_NEAR(panel->GetAnimationProgress(), panel->GetAnimationDuration(), 1e-5f);
    EXPECT_NEAR(panel->GetAnimationDuration(), kFrameSeconds * kFrameCount, 1e-5f);
}

struct FastForwardCase {
    const char* name;
    bool looped;
    bool play;
    bool keep;
    bool busy;  // before the fast-forward
    bool playingAfter;
    int frameAfter;
    Lines heard;
};

TEST_F(PNAnimation, FastForwardEndsOnlyABlockingAnimation) {
    const Lines ended = {"OnEnd", "OnStop", "action OnEnd_Record"};
    const FastForwardCase cases[] = {
        {"looped keeps running", true, true, false, false, true, 2, {}},
        {"non-looped jumps to the last frame", false, true, false, true, false, kFrameCount - 1, ended},
        {"stopped stays", false, false, false, false, false, 0, {}},
        {"kept while the hierarchy does not fast-forward", false, true, true, false, true, 2, {}},
    };
    for (const FastForwardCase& c : cases) {
        SCOPED_TRACE(c.name);
        panel->Stop();
        panel->SetCurrentFrame(0);
        panel->SetLooped(c.looped);
        panel->SetKeepAnimation(c.keep);
        if (c.play) {
            panel->Play();
            panel->Update(0.25f);
        }
        float remaining = -1.0f;
        EXPECT_EQ(panel->IsBusy(remaining), c.busy);
        if (c.busy) {
            EXPECT_GT(remaining, 0.0f);
            EXPECT_NEAR(remaining, panel->GetAnimationDuration() - panel->GetAnimationProgress(), 1e-5f);
        }
        Journal().clear();
        panel->FastForward();
        EXPECT_EQ(panel->IsPlaying(), c.playingAfter);
        EXPECT_EQ(Frame(), c.frameAfter);
        EXPECT_EQ(Journal(), c.heard);
        EXPECT_EQ(panel->IsBusy(remaining), c.busy && c.playingAfter);
    }
}

TEST_F(PNAnimation, AutostartOncePlaysOnTheFirstEntryOnly) {
    struct Case {
        bool once;
        bool playsSecondTime;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.once);
        uint32_t word = panel->GetBoolFields() | CPanel::kAutostartBit;
        word = c.once ? (word | CPanel::kAutostartOnceBit) : (word & ~CPanel::kAutostartOnceBit);
        panel->SetBoolFields(word);
        panel->EnterLocation();
        EXPECT_TRUE(panel->IsPlaying());
        EXPECT_EQ(panel->IsAutostart(), !c.once) << "Autostart Once clears Autostart";
        panel->Stop();
        panel->EnterLocation();
        EXPECT_EQ(panel->IsPlaying(), c.playsSecondTime);
        panel->Stop();
    }
}

TEST_F(PNAnimation, SetLoopedChangesOnlyTheBitAndTheImageFollows) {
    const uint32_t before = panel->GetBoolFields();
    panel->SetLooped(true);
    EXPECT_EQ(panel->GetBoolFields(), before | CPanel::kLoopedBit);
    EXPECT_TRUE(panel->GetImage()->IsAnimationLooped()) << "through the change handler";
    panel->SetLooped(false);
    EXPECT_EQ(panel->GetBoolFields(), before);
    EXPECT_FALSE(panel->GetImage()->IsAnimationLooped());
}

TEST_F(PNAnimation, AnIncorrectDurationIsRefusedAndLogged) {
    const float duration = panel->GetAnimationDuration();
    ASSERT_NEAR(duration, kFrameSeconds * kFrameCount, 1e-5f);
    for (float bad : {0.0f, 0.0009f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        LogCapture log;
        panel->SetAnimationDuration(bad);
        char expected[256];
        std::snprintf(expected, sizeof expected, "Trying to set incorrect animation duration %f in: %s",
                      static_cast<double>(bad), panel->GetPath().c_str());
        EXPECT_TRUE(log.Has('e', expected)) << expected;
        EXPECT_FLOAT_EQ(panel->GetAnimationDuration(), duration) << bad;
    }
    LogCapture log;
    panel->SetAnimationDuration(1.2f);
    EXPECT_TRUE(log.Empty());
    EXPECT_NEAR(panel->GetAnimationDuration(), 1.2f, 1e-5f);
}

TEST_F(PNAnimation, WithoutImageEveryAnimationOperationAnswersNothing) {
    auto bare = world.AddPanel("Bare", "");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->GetImage());
    bare->Play();
    bare->Pause();
    bare->Resume();
    bare->SetCurrentFrame(3);
    bare->Stop();
    EXPECT_FALSE(bare->IsPlaying());
    EXPECT_FALSE(bare->IsPaused());
    EXPECT_FALSE(bare->SetCurrentTime(0.1f));
    EXPECT_EQ(bare->GetFrameCount(), 0);
    EXPECT_EQ(bare->GetAnimationDuration(), 0.0f);
    EXPECT_EQ(bare->GetAnimationProgress(), 0.0f);
    EXPECT_EQ(bare->GetAnimationStateWord(), 0u);
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace paneltest
