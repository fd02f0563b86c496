// Sound scripts that nest containers deep, read from a real package by the
// sound manager: beyond the input nesting limit they are refused quickly, in
// little memory and with the script and the limit in the log; within it the
// times and settings still flow from the nearest owner, in time linear in
// the depth.

#include "Tests/Core/Audio/SoundTestSupport.h"
#include "Tests/Support/HeapPeak.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"

#include <chrono>
#include <cstdio>

using namespace soundtest;

namespace {

// containers nested levels deep under the script's root, holding one sample
// of one file; the root gives a fade-out time and a volume for all of them.
std::string NestedSoundScript(int containers, const char* kind = "CSoundContainer") {
    std::string text = "<Sound FadeOutTime=\"3\" Volume=\"0.5\">";
    text.reserve(size_t(containers) * 40 + 200);
    for (int i = 0; i < containers; ++i) text += std::string("<") + kind + ">";
    text += "<CSample Volume=\"0.8\"><CSampleFile FileName=\"a.wav\"/></CSample>";
    for (int i = 0; i < containers; ++i) text += std::string("</") + kind + ">";
    return text + "</Sound>";
}

const fstest::Files& NestingFiles() {
    static const fstest::Files files = {
        {"a.wav", AsText(ConstantWave(0.1f))},
        {"deep100000.snd", NestedSoundScript(100000)},
        {"deep10000.snd", NestedSoundScript(10000, "CSequenceContainer")},
        {"over.snd", NestedSoundScript(255)},
        {"limit.snd", NestedSoundScript(254, "CRandomContainer")},
        {"deep1000.snd", NestedSoundScript(1000)},
        {"plain.snd", NestedSoundScript(1)},
    };
    return files;
}

struct SLoadMeasure {
    zk::SoundInstancePtr sound;
    double seconds;
    size_t peakBytes;
};

SLoadMeasure LoadMeasured(SoundRig& rig, const std::string& name) {
    ZarnelTest::HeapPeakSampler peak;
    const auto start = std::chrono::steady_clock::now();
    zk::SoundInstancePtr sound = rig.Manager().GetOrLoadSound(name, true);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peak.Stop();
    std::printf("[ %s ] %.3f s, peak %zu KiB\n", name.c_str(), seconds, peak.PeakGrowth() >> 10);
    return {sound, seconds, peak.PeakGrowth()};
}

// The sample at the bottom of a NestedSoundScript tree.
std::shared_ptr<zk::CSample> BottomSample(const zk::SoundInstancePtr& sound) {
    std::shared_ptr<zk::ISoundInstance> node = sound;
    while (node && !std::dynamic_pointer_cast<zk::CSample>(node)) node = node->GetChild(0);
    return std::dynamic_pointer_cast<zk::CSample>(node);
}

TEST(SoundNesting, ScriptsDeeperThanTheLimitAreRefusedQuicklyAndTheManagerGoesOn) {
    SoundRig rig(NestingFiles());
    ASSERT_TRUE(rig.Ready());
    struct Case {
        const char* name;
        size_t maxPeakBytes;
    };
    // 100,000 levels are a 3.5 MB script, 10,000 levels 350 KB; the over
    // script holds its sample at level 257.
    for (const Case& c :
         {Case{"deep100000.snd", 96u << 20}, Case{"deep10000.snd", 16u << 20}, Case{"over.snd", 2u << 20}}) {
        SCOPED_TRACE(c.name);
        zk::TestSupport::LogCapture log;
        const SLoadMeasure load = LoadMeasured(rig, c.name);
        EXPECT_FALSE(load.sound);
        EXPECT_EQ(log.Messages('e'),
                  (std::vector<std::string>{std::string(c.name) + ": sound containers nested deeper than 256 levels - "
                                                                  "the sound is not loaded",
                                            std::string("Failed to load sound ") + c.name}));
        EXPECT_FALSE(rig.Manager().FindSound(c.name));
        EXPECT_LT(load.seconds, 2.0);
        EXPECT_LT(load.peakBytes, c.maxPeakBytes);
    }
    // The manager still loads and plays.
    zk::SoundInstancePtr played = rig.Manager().Play("plain.snd", false);
    ASSERT_TRUE(played);
    rig.Frame();
    EXPECT_TRUE(played->IsActive());
}

// At the limit, and with the limit raised to 1,000 levels, the times and
// settings reach the bottom as in a shallow script, and the load takes time
// linear in the depth (every level used to push its times through all below
// it: 1,000 levels took about a second).
TEST(SoundNesting, ScriptsWithinTheLimitLoadInLinearTimeAndInheritFromTheRoot) {
    SoundRig rig(NestingFiles());
    ASSERT_TRUE(rig.Ready());
    struct Case {
        const char* name;
        uint32_t limit;
    };
    for (const Case& c : {Case{"limit.snd", 0}, Case{"deep1000.snd", 1002}, Case{"plain.snd", 0}}) {
        SCOPED_TRACE(c.name);
        zk::SetInputNestingLimit(c.limit);
        zk::TestSupport::LogCapture log;
        const SLoadMeasure load = LoadMeasured(rig, c.name);
        ASSERT_TRUE(load.sound);
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>());
        EXPECT_LT(load.seconds, 0.25);
        EXPECT_LT(load.peakBytes, size_t(16) << 20);
        std::shared_ptr<zk::CSample> sample = BottomSample(load.sound);
        ASSERT_TRUE(sample);
        const std::shared_ptr<zk::CSampleFile> file = sample->GetSampleFiles().at(0);
        EXPECT_FLOAT_EQ(file->GetFadeOutTime(), 3.0f);
        EXPECT_FLOAT_EQ(file->GetForcedEndTime(), 2.0f);
        EXPECT_FLOAT_EQ(file->GetParentVolume(), 0.4f);
        // A copy plays through every level.
        zk::SoundInstancePtr played = rig.Manager().Play(c.name, false);
        ASSERT_TRUE(played);
        for (int frame = 0; frame < 3; ++frame) rig.Frame();
        EXPECT_TRUE(played->IsActive());
        played->Stop();
        zk::SetInputNestingLimit(0);
    }
}

}  // namespace
