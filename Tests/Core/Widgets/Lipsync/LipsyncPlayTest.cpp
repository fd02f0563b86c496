// A line played on the lip-sync widget of a loaded map: without a voice the
// mouth follows the frame time, truncated frame by frame; with a voice
// playing on SDL's audio device it follows the voice's play position; a voice
// of two samples does not steer it; a voice that goes away ends the line. The
// image shows and hides as "Auto Hide If Inactive" and the editor say, and
// follows the fields it takes.

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Lipsync/LipsyncWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lipsynctest {
namespace {

struct LSStep {
    float seconds;      // the frame's step
    int32_t time;       // the line's time after it
    const char* shown;  // the mouth's texture after it
    bool playing;       // still playing after it
};

void RunSteps(LipsyncWorld& lips, const std::vector<LSStep>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        lips.Frame(steps[i].seconds);
        EXPECT_EQ(lips.Mouth()->GetCurrentTime(), steps[i].time);
        EXPECT_EQ(lips.Shown(), steps[i].shown);
        EXPECT_EQ(lips.Mouth()->IsPlaying(), steps[i].playing);
    }
}

TEST(LSPlay, WithoutAVoiceTheMouthFollowsTheFrameTime) {
    LipsyncWorld lips;
    std::shared_ptr<CLipsync> mouth = lips.Mouth();
    mouth->Play("hello", {});
    EXPECT_TRUE(mouth->IsPlaying());
    EXPECT_FALSE(mouth->IsSynchronised());
    EXPECT_EQ(mouth->GetTimeline(), HelloTimeline());
    EXPECT_EQ(lips.Shown(), kMouthRest) << "the mouth changes at the next update";
    // A phoneme's mouth shows up to its start: at 400 exactly E, a moment
    // later O; between the last phoneme's start and its end the rest mouth.
    RunSteps(lips, {{0.0f, 0, kMouthA, true},
                    {0.2f, 200, kMouthE, true},
                    {0.2f, 400, kMouthE, true},
                    {0.001f, 401, kMouthO, true},
                    {0.599f, 1000, kMouthO, true},
                    {0.5f, 1500, kMouthM, true},
                    {0.5f, 2000, kMouthM, true},
                    {0.3f, 2300, kMouthRest, true},
                    {0.299f, 2599, kMouthRest, true},
                    {0.001f, 2600, kMouthRest, false}});
    // Idle: further frames change nothing.
    RunSteps(lips, {{1.0f, 2600, kMouthRest, false}});
}

TEST(LSPlay, EachFrameIsTruncatedToWholeMillisecondsOnItsOwn) {
    LipsyncWorld lips;
    lips.Mouth()->Play("hello", {});
    // 12.5 ms frames count 12 each; 1/60 s counts 16.
    RunSteps(lips, {{0.0125f, 12, kMouthE, true}, {0.0125f, 24, kMouthE, true}, {1.0f / 60.0f, 40, kMouthE, true}});
    // A new line starts again from 0, with its timeline read again.
    lips.Mouth()->Play("hello", {});
    EXPECT_EQ(lips.Mouth()->GetCurrentTime(), 0);
    RunSteps(lips, {{0.0f, 0, kMouthA, true}});
}

TEST(LSPlay, AFrameStepBeyondTheClocksRangeEndsTheLineWithoutOverflow) {
    LipsyncWorld lips;
    lips.Mouth()->Play("hello", {});
    // 3,000,000 s are more milliseconds than 32 bits hold.
    RunSteps(lips, {{0.5f, 500, kMouthO, true}, {3.0e6f, 2147483647, kMouthRest, false}});
}

TEST(LSPlay, WithAVoiceTheMouthFollowsItsPlayPosition) {
    LipsyncWorld lips;
    ASSERT_TRUE(lips.audioReady);
    SoundInstancePtr voice = lips.Say("hello.wav");
    ASSERT_TRUE(voice);
    const std::vector<std::shared_ptr<ISoundLow>> samples = DeviceSounds(voice);
    ASSERT_EQ(samples.size(), 1u);
    std::shared_ptr<CLipsync> mouth = lips.Mouth();
    mouth->Play("hello", voice);
    EXPECT_TRUE(mouth->IsSynchronised());
    // Positions well inside each phoneme, so the device's own progress
    // during the frame cannot cross a boundary.
    const std::pair<float, const char*> positions[] = {{0.2f, kMouthE}, {0.7f, kMouthO},  {1.5f, kMouthM},
                                                       {1.2f, kMouthM}, {0.25f, kMouthE}, {2.3f, kMouthRest}};
    for (const auto& [position, shown] : positions) {
        SCOPED_TRACE(position);
        ASSERT_TRUE(samples[0]->PlayFrom(position));
        const float before = samples[0]->GetPosition();
        lips.Frame(1.0f / 60.0f);
        const float after = samples[0]->GetPosition();
        ASSERT_GE(before, position - 0.001f);
        EXPECT_GE(mouth->GetCurrentTime(), int32_t(before * 1000.0f));
        EXPECT_LE(mouth->GetCurrentTime(), int32_t(after * 1000.0f));
        EXPECT_EQ(lips.Shown(), shown);
        EXPECT_TRUE(mouth->IsPlaying());
    }
    // Past the last key the line ends, voice or not.
    ASSERT_TRUE(samples[0]->PlayFrom(2.8f));
    lips.Frame(1.0f / 60.0f);
    EXPECT_FALSE(mouth->IsPlaying());
    EXPECT_EQ(lips.Shown(), kMouthRest);
}

TEST(LSPlay, AVoiceOfTwoSamplesAtOnceDoesNotSteerTheTime) {
    LipsyncWorld lips;
    ASSERT_TRUE(lips.audioReady);
    SoundInstancePtr duet = lips.Say("duet.snd");
    ASSERT_TRUE(duet);
    const std::vector<std::shared_ptr<ISoundLow>> samples = DeviceSounds(duet);
    ASSERT_EQ(samples.size(), 2u);
    lips.Mouth()->Play("hello", duet);
    EXPECT_TRUE(lips.Mouth()->IsSynchronised());
    for (const auto& sample : samples) ASSERT_TRUE(sample->PlayFrom(1.5f));
    RunSteps(lips, {{0.1f, 100, kMouthE, true}, {0.4f, 500, kMouthO, true}});
}

TEST(LSPlay, AVoiceThatGoesAwayEndsTheLine) {
    LipsyncWorld lips;
    ASSERT_TRUE(lips.audioReady);
    SoundInstancePtr voice = lips.Say("hello.wav");
    ASSERT_TRUE(voice);
    DeviceSounds(voice).front()->PlayFrom(0.7f);
    lips.Mouth()->Play("hello", voice);
    lips.Frame(0.0f);
    EXPECT_EQ(lips.Shown(), kMouthO);
    const int32_t reached = lips.Mouth()->GetCurrentTime();
    // The sound manager lets go of a stopped sound at its next update.
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    sounds->StopAllSounds();
    std::weak_ptr<CSoundInstance> gone = voice;
    voice.reset();
    sounds->Update(0.0f);
    ASSERT_TRUE(gone.expired());
    lips.Frame(0.1f);
    EXPECT_FALSE(lips.Mouth()->IsPlaying());
    EXPECT_EQ(lips.Shown(), kMouthRest);
    EXPECT_EQ(lips.Mouth()->GetCurrentTime(), reached + 100) << "the frame's step, then the end";
}

TEST(LSPlay, ALineWithoutPhonemesEndsAtItsFirstFrameAndOneWithoutFilesNever) {
    LipsyncWorld lips;
    lips.Write("silent.liptext", "<lipsync><note/></lipsync>");
    std::shared_ptr<CLipsync> mouth = lips.Mouth();
    SetField(*mouth, "Auto Hide If Inactive", "1");
    mouth->Play("silent", {});
    EXPECT_EQ(mouth->GetTimeline(), (LipsyncTimeline{{0, kRestMouthCode}}));
    RunSteps(lips, {{0.0f, 0, kMouthRest, false}});
    EXPECT_FALSE(mouth->GetImage()->IsVisible()) << "hidden again once idle";
    // Neither form of the line: the widget plays on, the mouth as it was,
    // the image shown.
    mouth->Play("hello", {});
    lips.Frame(0.5f);
    EXPECT_EQ(lips.Shown(), kMouthO);
    mouth->Play("unwritten", {});
    EXPECT_TRUE(mouth->GetTimeline().empty());
    RunSteps(lips, {{0.5f, 0, kMouthO, true}, {5.0f, 0, kMouthO, true}});
    EXPECT_TRUE(mouth->GetImage()->IsVisible());
}

TEST(LSPlay, AutoHideShowsTheMouthOnlyWhileALinePlays) {
    struct {
        bool editor;
        bool autoHide;
        bool idleShown;
    } const cases[] = {{false, false, true}, {false, true, false}, {true, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.editor ? "editor" : "game") + (row.autoHide ? ", auto hide" : ""));
        LipsyncWorld lips(row.editor);
        std::shared_ptr<CLipsync> mouth = lips.Mouth();
        SetField(*mouth, "Auto Hide If Inactive", row.autoHide ? "1" : "0");
        // The field itself changes nothing until the visibility is applied.
        EXPECT_TRUE(mouth->GetImage()->IsVisible());
        mouth->SetVisible(false);
        mouth->SetVisible(true);
        EXPECT_EQ(mouth->GetImage()->IsVisible(), row.idleShown);
        mouth->Play("hello", {});
        EXPECT_TRUE(mouth->GetImage()->IsVisible());
        // A hidden widget hides its mouth, line or not.
        mouth->SetVisible(false);
        EXPECT_FALSE(mouth->GetImage()->IsVisible());
        mouth->SetVisible(true);
        EXPECT_TRUE(mouth->GetImage()->IsVisible());
        lips.Frame(3.0f);
        EXPECT_FALSE(mouth->IsPlaying());
        EXPECT_EQ(mouth->GetImage()->IsVisible(), row.idleShown);
    }
}

TEST(LSPlay, MouthsTheCharacterLacksShowTheRestMouthOrNone) {
    LipsyncWorld lips;
    std::shared_ptr<CLipsync> mouth = lips.Mouth();
    mouth->SetMouth(MakeMouthCode("Q"));
    EXPECT_EQ(lips.Shown(), kMouthRest);
    mouth->SetMouth(MakeMouthCode("O"));
    EXPECT_EQ(lips.Shown(), kMouthO);
    // A new character: the image keeps its texture until the mouth changes.
    lips.Write("mute.lipchar", "#bitmaps\nA 0 mouth_a.png 0\n");
    SetField(*mouth, "Character File", "mute.lipchar");
    EXPECT_EQ(mouth->GetMouthTable(), (LipsyncMouthTable{{MakeMouthCode("A"), kMouthA}}));
    EXPECT_EQ(lips.Shown(), kMouthO);
    mouth->SetMouth(MakeMouthCode("E"));
    EXPECT_EQ(lips.Shown(), "");
    mouth->SetMouth(MakeMouthCode("A"));
    EXPECT_EQ(lips.Shown(), kMouthA);
}

TEST(LSPlay, TheImageTakesTheSizeAndBlendModeFields) {
    LipsyncWorld lips;
    std::shared_ptr<CLipsync> mouth = lips.Mouth();
    SetField(*mouth, "Width", "80");
    SetField(*mouth, "Height", "30");
    SetField(*mouth, "Alpha Blend Mode", "3");
    EXPECT_EQ(mouth->GetImage()->GetWidth(), 80.0f);
    EXPECT_EQ(mouth->GetImage()->GetHeight(), 30.0f);
    EXPECT_EQ(mouth->GetImage()->GetAlphaMode(), 3);
}

}  // namespace
}  // namespace lipsynctest
