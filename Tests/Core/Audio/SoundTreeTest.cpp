// Sound trees loaded from real scripts: how settings combine down the tree,
// the three containers' play rules with the seeded random source, sequence
// timing against real playback, modifiers, copies and script errors.

#include "Tests/Core/Audio/SoundTestSupport.h"

#include "Core/Source/Audio/SoundAction.h"

using namespace soundtest;

namespace {

std::shared_ptr<zk::CSample> SampleAt(const std::shared_ptr<zk::ISoundInstance>& node, int index) {
    return std::dynamic_pointer_cast<zk::CSample>(node->GetChild(index));
}

const fstest::Files& TreeFiles() {
    static const fstest::Files files = {
        {"a.wav", AsText(ConstantWave(0.2f))},
        {"b.wav", AsText(ConstantWave(0.2f))},
        {"c.wav", AsText(ConstantWave(0.2f))},
        {"combine.snd",
         "<Sound Volume=\"0.4\" Pan=\"0.5\" FadeOutTime=\"3\">"
         "<CSoundContainer Volume=\"2\" Pan=\"0.5\" Delay=\"1\" DelayMax=\"0.5\" WaitAfterMin=\"0.2\" "
         "WaitAfterMax=\"0.1\">"
         "<CSample><CSampleFile FileName=\"a.wav\"/></CSample>"
         "<CSample FadeOutTime=\"0.25\"><CSampleFile FileName=\"b.wav\"/></CSample>"
         "</CSoundContainer>"
         "<CSample Volume=\"2\"><CSampleFile FileName=\"c.wav\" FadeOutTime=\"1\"/></CSample>"
         "</Sound>"},
        {"random.snd",
         "<Sound><CRandomContainer>"
         "<CSample Weight=\"1\"><CSampleFile FileName=\"a.wav\"/></CSample>"
         "<CSample Weight=\"3\"><CSampleFile FileName=\"b.wav\"/></CSample>"
         "<CSample Weight=\"0\"><CSampleFile FileName=\"c.wav\"/></CSample>"
         "</CRandomContainer></Sound>"},
        {"zero.snd",
         "<Sound><CRandomContainer Delay=\"0.05\"><CSample Weight=\"0\"><CSampleFile FileName=\"a.wav\"/></CSample>"
         "</CRandomContainer></Sound>"},
        {"sequence.snd",
         "<Sound><CSequenceContainer WaitAfter=\"0.5\">"
         "<CSample><CSampleFile FileName=\"a.wav\"/></CSample>"
         "<CSample><CSampleFile FileName=\"b.wav\"/></CSample>"
         "<CSample><CSampleFile FileName=\"c.wav\"/></CSample>"
         "</CSequenceContainer></Sound>"},
        {"unknown.snd", "<Sound><CMystery/><CSample><CSampleFile FileName=\"a.wav\"/></CSample></Sound>"},
        {"noext.snd", "<Sound><CSample><CSampleFile FileName=\"click\"/></CSample></Sound>"},
    };
    return files;
}

TEST(SoundTree, SettingsCombineDownTheTreeAndTimesFlowFromTheNearestOwner) {
    SoundRig rig(TreeFiles());
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Manager().GetOrLoadSound("combine.snd", true);
    ASSERT_TRUE(sound);
    auto container = std::dynamic_pointer_cast<zk::CSoundContainer>(sound->GetChild(0));
    ASSERT_TRUE(container);
    EXPECT_FLOAT_EQ(container->GetDelayMin(), 1.0f);
    EXPECT_FLOAT_EQ(container->GetDelayMax(), 1.0f);
    EXPECT_FLOAT_EQ(container->GetWaitAfterMin(), 0.2f);
    EXPECT_FLOAT_EQ(container->GetWaitAfterMax(), 0.2f);
    auto a = SampleAt(container, 0)->GetSampleFiles().at(0);
    auto b = SampleAt(container, 1)->GetSampleFiles().at(0);
    auto c = SampleAt(sound, 1)->GetSampleFiles().at(0);
    // Volume 2 under the root's 0.4 gives 0.8; under 0.4 x 2 x 2 the files clamp.
    EXPECT_FLOAT_EQ(a->GetParentVolume(), 0.8f);
    EXPECT_FLOAT_EQ(c->GetParentVolume(), 0.8f);
    EXPECT_FLOAT_EQ(zk::CombinePan(0.5f, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(zk::CombinePan(1.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(zk::CombinePan(-0.3f, 0.0f), -0.3f);
    EXPECT_FLOAT_EQ(a->GetFadeOutTime(), 3.0f);   // inherited through the container
    EXPECT_FLOAT_EQ(b->GetFadeOutTime(), 0.25f);  // its sample's own
    EXPECT_FLOAT_EQ(c->GetFadeOutTime(), 1.0f);   // its own
    EXPECT_FLOAT_EQ(a->GetForcedEndTime(), 2.0f);
}

TEST(SoundTree, RandomContainerDrawsByWeightFromTheSeededSource) {
    SoundRig rig(TreeFiles());
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Manager().GetOrLoadSound("random.snd", true);
    ASSERT_TRUE(sound);
    int counts[3] = {0, 0, 0};
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        zk::SRand(seed);
        zk::Random mirror(seed);
        // Delay and wait-after draws of the root, then of the random container.
        for (int i = 0; i < 4; ++i) mirror.Next();
        const int r = mirror.Next() % 4;
        const int expected = r == 0 ? 0 : 1;
        auto copy = std::static_pointer_cast<zk::CSoundInstance>(sound->Clone(false));
        copy->LoadData();
        copy->Play();
        copy->Update(0.0f);
        auto random = copy->GetChild(0);
        int played = -1;
        for (int i = 0; i < 3; ++i)
            if (random->GetChild(i)->IsActive()) played = played == -1 ? i : 99;
        ASSERT_EQ(played, expected) << seed;
        ++counts[played];
        copy->Stop();
    }
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[1], 2 * counts[0]);

    auto zero = rig.Manager().GetOrLoadSound("zero.snd", true);
    ASSERT_TRUE(zero);
    auto copy = std::static_pointer_cast<zk::CSoundInstance>(zero->Clone(false));
    copy->Play();
    copy->Update(0.02f);
    EXPECT_TRUE(copy->IsActive());  // still waiting out its delay
    for (int i = 0; i < 10; ++i) copy->Update(0.02f);
    EXPECT_FALSE(copy->GetChild(0)->GetChild(0)->IsActive());
    EXPECT_FALSE(copy->IsActive());
}

TEST(SoundTree, SequencePlaysChildrenInTurnWithTheWaitAfterEach) {
    SoundRig rig(TreeFiles());
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Manager().Play("sequence.snd", false);
    ASSERT_TRUE(sound);
    auto sequence = sound->GetChild(0);
    double started[3] = {-1, -1, -1};
    double ended = -1;
    for (int k = 0; k < 250 && ended < 0; ++k) {
        rig.Frame();
        const double t = (k + 1) * 0.01;
        for (int i = 0; i < 3; ++i)
            if (started[i] < 0 && sequence->GetChild(i)->IsActive()) started[i] = t;
        if (!sound->IsActive()) ended = t;
    }
    // 0.2 s of sound, then 0.5 s of waiting, per child.
    EXPECT_NEAR(started[0], 0.01, 0.011);
    EXPECT_NEAR(started[1] - started[0], 0.71, 0.04);
    EXPECT_NEAR(started[2] - started[1], 0.71, 0.04);
    EXPECT_NEAR(ended - started[2], 0.71, 0.04);
}

TEST(SoundTree, FadeModifierStepsToItsTargetAndANewFadeReplacesIt) {
    zk::CSoundContainer container;
    auto sample = std::make_shared<zk::CSample>();
    container.AddChild(sample);
    container.FadeVolume(0.0f, 1.0f);
    const float expected[] = {0.7f, 0.4f, 0.1f, 0.0f};
    for (float value : expected) {
        container.Update(0.3f);
        EXPECT_NEAR(container.GetVolume(), value, 1e-5f);
        EXPECT_NEAR(sample->GetParentVolume(), value, 1e-5f);
    }
    EXPECT_EQ(container.GetVolume(), 0.0f);
    EXPECT_EQ(container.GetModifierCount(), 0u);
    container.SetVolume(1.0f);
    container.FadeVolume(0.0f, 1.0f);
    container.Update(0.5f);
    container.FadeVolume(1.0f, 1.0f);  // starts again from 0.5
    container.MovePan(-1.0f, 0.0f);    // runs alongside, done at the next update
    EXPECT_EQ(container.GetModifierCount(), 2u);
    container.Update(0.5f);
    EXPECT_NEAR(container.GetVolume(), 0.75f, 1e-5f);
    EXPECT_EQ(container.GetPan(), -1.0f);
    EXPECT_EQ(container.GetModifierCount(), 1u);
}

TEST(SoundTree, CopiesShareTheLiveCountAndPausedByOwnerBlocksResume) {
    SoundRig rig(TreeFiles());
    ASSERT_TRUE(rig.Ready());
    auto sound = rig.Manager().GetOrLoadSound("combine.snd", true);
    ASSERT_TRUE(sound);
    {
        auto one = sound->Clone(false);
        auto two = std::static_pointer_cast<zk::CSoundInstance>(sound->Clone(false));
        auto three = two->Clone(false);
        EXPECT_EQ(sound->GetInstanceCount(), 4);
        EXPECT_EQ(two->GetInstanceCount(), 4);
        two->SetAmbientVolume(0.3f);
        EXPECT_EQ(two->GetAmbientFactor(), 1.0f);  // not ambient
        two->SetUserPaused(true);
        two->SetPaused(false);
        EXPECT_TRUE(two->IsPausedByOwner());
    }
    EXPECT_EQ(sound->GetInstanceCount(), 1);
}

TEST(SoundTree, ScriptErrorsAreLoggedUnknownElementsSkippedAndNamesWithoutExtensionRefused) {
    SoundRig rig(TreeFiles());
    ASSERT_TRUE(rig.Ready());
    rig.Manager().SetWorkLog(true);
    zk::TestSupport::LogCapture log;
    auto unknown = rig.Manager().GetOrLoadSound("unknown.snd", true);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->GetChildCount(), 1);
    EXPECT_TRUE(log.Contains("Unknown container type 'CMystery' found during load of sound script"));
    EXPECT_FALSE(rig.Manager().GetOrLoadSound("noext.snd", true));
    EXPECT_TRUE(log.Contains("CSampleFile: Attribute FileName value \"click\" does not have extension."));
    EXPECT_TRUE(log.Has('e', "Failed to load sound noext.snd"));
    EXPECT_FALSE(rig.Manager().FindSound("noext.snd"));
}

}  // namespace
