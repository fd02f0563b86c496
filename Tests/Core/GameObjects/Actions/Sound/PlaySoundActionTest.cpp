// The play-sound actions over the real sound manager on the dummy audio
// device: one instance per action, the unique groups, the editor's clamps,
// fast-forward and simulated firings, leaving and uninitialising, refused
// sound names and a missing manager.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Actions/Sound/PlaySoundAction.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Sound/SoundActionWorld.h"

#include <gtest/gtest.h>

namespace soundactiontest {
namespace {

using zk::CPlaySoundAction;
using zk::CPlayUniqueSoundAction;
using Lines = std::vector<std::string>;

TEST(PlaySoundAction, FiringTwiceStopsTheFirstInstanceAndLeavesOne) {
    SoundActionWorld world;
    ASSERT_TRUE(world.IsAudioOpen());
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}, {"Volume", "0.5"}, {"Pitch", "1.5"}, {"Pan", "-0.25"}});
    ASSERT_TRUE(world.Load());
    auto action = world.ActionAs<CPlaySoundAction>("Play");
    ASSERT_TRUE(action);

    EXPECT_TRUE(world.Fire());
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Play.OnFired"}));
    std::shared_ptr<zk::CSoundInstance> first = action->GetPlayedInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), kBeep);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FLOAT_EQ(first->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(first->GetPitch(), 1.5f);
    EXPECT_FLOAT_EQ(first->GetPan(), -0.25f);
    world.Frames(6);

    EXPECT_TRUE(world.Fire());
    std::shared_ptr<zk::CSoundInstance> second = action->GetPlayedInstance();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(world.PlayingCount(), 1u);
    EXPECT_EQ(world.Heard().size(), 2u);
}

TEST(PlaySoundAction, AWaveFilePlaysAsASingleSample) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Click", {{"Sound", kClick}});
    ASSERT_TRUE(world.Load());
    EXPECT_TRUE(world.Fire());
    auto played = world.ActionAs<CPlaySoundAction>("Click")->GetPlayedInstance();
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->IsActive());
    EXPECT_EQ(world.PlayingCount(), 1u);
}

TEST(PlayUniqueSoundAction, ASecondSoundOfAGroupStopsTheFirstAndOtherGroupsPlayOn) {
    SoundActionWorld world;
    world.Action("CPlayUniqueSoundAction", "First", {{"Sound", kBeep}, {"Group ID", "31"}}, "A");
    world.Action("CPlayUniqueSoundAction", "Second", {{"Sound", kHum}, {"Group ID", "31"}}, "B");
    world.Action("CPlayUniqueSoundAction", "Other", {{"Sound", kClick}, {"Group ID", "32"}}, "C");
    ASSERT_TRUE(world.Load());
    auto first = world.ActionAs<CPlayUniqueSoundAction>("First");
    auto second = world.ActionAs<CPlayUniqueSoundAction>("Second");
    auto other = world.ActionAs<CPlayUniqueSoundAction>("Other");

    EXPECT_TRUE(world.Fire("A"));
    EXPECT_TRUE(world.Fire("C"));
    auto beep = first->GetPlayedInstance();
    auto click = other->GetPlayedInstance();
    ASSERT_TRUE(beep && click);
    EXPECT_EQ(CPlayUniqueSoundAction::GetGroupInstance(31), beep);
    EXPECT_EQ(world.PlayingCount(), 2u);

    EXPECT_TRUE(world.Fire("B"));
    auto hum = second->GetPlayedInstance();
    ASSERT_TRUE(hum);
    EXPECT_FALSE(beep->IsActive());
    EXPECT_TRUE(hum->IsActive());
    EXPECT_TRUE(click->IsActive());
    EXPECT_EQ(CPlayUniqueSoundAction::GetGroupInstance(31), hum);
    EXPECT_EQ(CPlayUniqueSoundAction::GetGroupInstance(32), click);
    EXPECT_EQ(world.PlayingCount(), 2u);
    EXPECT_EQ(world.Heard(), (Lines{"OnEnter_First.OnFired", "OnEnter_Other.OnFired", "OnEnter_Second.OnFired"}));
}

TEST(PlaySoundAction, EditorEditsAreClampedToTheFieldRanges) {
    struct SndClampCase {
        const char* field;
        const char* entered;
        float stored;
    };
    const SndClampCase cases[] = {
        {"Pitch", "3", 2.0f},    {"Pitch", "0.1", 0.5f}, {"Pan", "-4", -1.0f},     {"Pan", "2", 1.0f},
        {"Volume", "1.5", 1.0f}, {"Volume", "-1", 0.0f}, {"Pitch", "1.25", 1.25f},
    };
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}});
    ASSERT_TRUE(world.Load());
    auto action = world.ActionAs<CPlaySoundAction>("Play");
    for (const SndClampCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.entered);
        std::shared_ptr<zk::IProperty> property = action->FindProperty(c.field, "");
        ASSERT_TRUE(property && property->SetString(c.entered));
        EXPECT_FLOAT_EQ(property->GetFloat(), c.stored);
    }
    // A clamp touches only the edited field.
    EXPECT_FLOAT_EQ(action->m_Pan, 1.0f);
    EXPECT_FLOAT_EQ(action->m_Volume, 0.0f);
}

TEST(PlaySoundAction, AFastForwardPlaysNothingAnswersTrueAndLeavesEarlierSounds) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Early", {{"Sound", kHum}});
    auto delay = world.Action("CDelayAction", "Later", {{"Delay", "5"}});
    world.Add("CPlaySoundAction", "Actions_Skipped", {{"Sound", kBeep}}, delay);
    auto loaded = world.Load();
    ASSERT_TRUE(loaded);
    projecttest::TriggerLog skipped;
    auto late = world.Find<CPlaySoundAction>("Actions_Skipped");
    ASSERT_TRUE(late && skipped.Listen(late, {"OnFired"}));

    EXPECT_TRUE(world.Fire());
    auto early = world.ActionAs<CPlaySoundAction>("Early")->GetPlayedInstance();
    ASSERT_TRUE(early);
    loaded->FastForward(0);
    EXPECT_EQ(skipped.Heard(), (Lines{"Actions_Skipped.OnFired"}));
    EXPECT_FALSE(late->GetPlayedInstance());
    EXPECT_TRUE(early->IsActive());
    EXPECT_EQ(world.PlayingCount(), 1u);
}

TEST(PlaySoundAction, ASimulatedFiringPlaysNothingAndAnswersTrue) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}});
    world.Action("CPlayUniqueSoundAction", "Unique", {{"Sound", kHum}, {"Group ID", "40"}});
    ASSERT_TRUE(world.Load());
    zk::CActionLogic::SetFakeFireMode(true);
    const bool fired = world.Fire();
    zk::CActionLogic::SetFakeFireMode(false);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(world.ActionAs<CPlaySoundAction>("Play")->GetPlayedInstance());
    EXPECT_FALSE(CPlayUniqueSoundAction::GetGroupInstance(40));
    EXPECT_EQ(world.PlayingCount(), 0u);
    // "OnFired" follows real firings only.
    EXPECT_TRUE(world.Heard().empty());
}

TEST(PlaySoundAction, LeavingTheLocationEndsAndForgetsTheInstance) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}});
    ASSERT_TRUE(world.Load());
    auto action = world.ActionAs<CPlaySoundAction>("Play");
    ASSERT_TRUE(world.Fire());
    std::shared_ptr<zk::CSoundInstance> played = action->GetPlayedInstance();
    ASSERT_TRUE(played);
    action->LeaveLocation();
    EXPECT_TRUE(played->IsForceEnded());
    EXPECT_FALSE(action->GetPlayedInstance());
}

TEST(PlaySoundAction, UninitialisingTheActionEndsItsInstance) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}});
    auto loaded = world.Load();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(world.Fire());
    std::shared_ptr<zk::CSoundInstance> played = world.ActionAs<CPlaySoundAction>("Play")->GetPlayedInstance();
    ASSERT_TRUE(played);
    loaded->DestroyObject(world.World().Find("OnEnter_Play"));
    EXPECT_TRUE(played->IsForceEnded());
}

TEST(PlaySoundAction, RefusedAndUnknownNamesPlayNothingAndStillAnswerTrue) {
    struct SndBadName {
        const char* sound;
        Lines errors;
    };
    // The file system refuses to open a sample outside the game folder; a
    // script outside it is simply not found.
    const SndBadName cases[] = {
        {"../beep.snd", {"Failed to open file ../beep.snd"}},
        {"missing.snd", {"Failed to open file missing.snd"}},
        {"../click.wav",
         {"Refused to open \"../click.wav\": data may only name files inside the game folder",
          "File \"../click.wav\" does not exists."}},
        {"", {}},
    };
    for (const SndBadName& c : cases) {
        SCOPED_TRACE(c.sound);
        SoundActionWorld world;
        world.Action("CPlaySoundAction", "Play", {{"Sound", c.sound}});
        ASSERT_TRUE(world.Load());
        EXPECT_TRUE(world.Fire());
        EXPECT_EQ(world.Heard(), (Lines{"OnEnter_Play.OnFired"}));
        EXPECT_EQ(world.PlayingCount(), 0u);
        // Whatever the manager answered has ended by the first frame.
        EXPECT_FALSE(world.ActionAs<CPlaySoundAction>("Play")->GetPlayedInstance());
        EXPECT_EQ(world.log.Errors(), c.errors);
    }
}

TEST(PlaySoundAction, ASoundFilterRefusesTheNameAndTheActionAnswersTrue) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}});
    ASSERT_TRUE(world.Load());
    world.Sounds().SetSoundFilter("hum.*");
    EXPECT_TRUE(world.Fire());
    EXPECT_FALSE(world.ActionAs<CPlaySoundAction>("Play")->GetPlayedInstance());
    world.Sounds().SetSoundFilter("");
}

TEST(PlaySoundAction, WithoutASoundManagerTheActionsFail) {
    SoundActionWorld world;
    world.Action("CPlaySoundAction", "Play", {{"Sound", kBeep}});
    world.Action("CPlayUniqueSoundAction", "Unique", {{"Sound", kHum}, {"Group ID", "50"}});
    world.Action("CStopSoundAction", "Stop", {{"Sound", kBeep}});
    world.Action("CSetAmbientVolumeAction", "Ambient", {{"Volume", "0.5"}});
    ASSERT_TRUE(world.Load());
    zk::CSoundManager::DestroyInstance();
    EXPECT_FALSE(world.Fire());
    EXPECT_TRUE(world.Heard().empty());
    EXPECT_FALSE(CPlayUniqueSoundAction::GetGroupInstance(50));
    zk::CSoundManager::CreateInstance(zk::CMorl::Instance()->Link());
}

}  // namespace
}  // namespace soundactiontest
