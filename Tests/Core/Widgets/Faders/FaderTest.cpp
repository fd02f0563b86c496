// The three-sine fader on hierarchies loaded from map files and binary
// twins: its alpha, drawn by the null back end, follows the damped sum of
// three sines computed here on its own; the two random phases come from the
// seeded engine random source; it stops in the editor, without "Active",
// at frequency 0 and for an empty range; edits clamp, the setters do not.

#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Fader.h"
#include "Tests/Core/Widgets/Faders/FaderWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>
#include <numbers>

namespace fadertest {
namespace {

constexpr double kSineTwoPi = 2.0 * std::numbers::pi;

struct SSineSetup {
    double randomize, frequency, phaseShift, minFade, maxFade, damping;
    EFaderForm form;
    uint32_t seed;
};

FieldTexts SineFields(const SSineSetup& s) {
    return {{"Min Fade", std::to_string(s.minFade)},       {"Max Fade", std::to_string(s.maxFade)},
            {"Randomize", std::to_string(s.randomize)},    {"Frequency", std::to_string(s.frequency)},
            {"Phase shift", std::to_string(s.phaseShift)}, {"Damping time", std::to_string(s.damping)}};
}

// The alpha after the effect has run `before` seconds and takes a step to
// `after`: min + (max - min) d (1 + m (sin e + x sin(e/2 + r1) + x² sin(0.33333 e + r2))) / 2
// with e = 2π (t f + shift), m = 1 / (x² + x + 1) and d = 1 - before / damping.
double SineReference(const SSineSetup& s, double r1, double r2, double before, double after) {
    const double x = s.randomize;
    const double d = s.damping != 0.0 ? 1.0 - before / s.damping : 1.0;
    const double e = kSineTwoPi * (after * s.frequency + s.phaseShift);
    const double m = 1.0 / (x * x + x + 1.0);
    const double waves = std::sin(e) + x * std::sin(0.5 * e + r1) + x * x * std::sin(0.33333 * e + r2);
    return s.minFade + (s.maxFade - s.minFade) * d * (1.0 + m * waves) / 2.0;
}

// The two phases a load with the seed draws: the first two numbers of the
// engine's generator, over 32768, times 2π.
std::pair<double, double> SeededPhases(uint32_t seed) {
    Random replica(seed);
    const double first = replica.Next() / 32768.0 * kSineTwoPi;
    return {first, replica.Next() / 32768.0 * kSineTwoPi};
}

class FaderSines : public FaderWorld {
protected:
    std::shared_ptr<CFader> Load(const FieldTexts& fields, EFaderForm form = EFaderForm::kMapFile, uint32_t seed = 1,
                                 bool editor = false, const std::function<void(CPanel&)>& extra = nullptr) {
        return FaderAs<CFader>(LoadPanel("CFader", fields, form, seed, editor, extra));
    }
};

TEST_F(FaderSines, TheAlphaIsADampedSumOfThreeSines) {
    const SSineSetup cases[] = {
        {0.5, 1.3, 0.1, 0.2, 0.9, 0.0, EFaderForm::kMapFile, 7},
        {1.0, 0.5, 0.25, 0.0, 1.0, 0.0, EFaderForm::kBinaryTwin, 4242},
        {0.3, 2.0, 0.0, 0.1, 0.6, 3.0, EFaderForm::kMapFile, 99},
        {0.8, 3.7, -0.4, 0.05, 0.75, 1.2, EFaderForm::kBinaryTwin, 123456},
    };
    for (const SSineSetup& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        auto fader = Load(SineFields(c), c.form, c.seed);
        ASSERT_TRUE(fader);
        const auto [r1, r2] = SeededPhases(c.seed);
        EXPECT_NEAR(fader->GetSecondPhase(), r1, 1e-5);
        EXPECT_NEAR(fader->GetThirdPhase(), r2, 1e-5);
        EXPECT_NEAR(fader->GetAmplitudeMultiplier(), 1.0 / (c.randomize * c.randomize + c.randomize + 1.0), 1e-6);
        double before = 0.0;
        constexpr float kStep = 0.05f;
        for (int frame = 1; frame <= 24; ++frame) {
            Frame(kStep);
            const double after = frame * double(kStep);
            const double expected = SineReference(c, r1, r2, before, after);
            EXPECT_NEAR(fader->GetColor().a, expected, 2e-5) << "t " << after;
            EXPECT_NEAR(DrawnAlpha(*fader), PackedAlpha(expected), 1) << "t " << after;
            EXPECT_NEAR(fader->GetElapsed(), after, 1e-5);
            before = after;
        }
    }
}

TEST_F(FaderSines, TheSlowestWaveRunsAt0Point33333OfTheMainOne) {
    // After 477 s the factor 0.33333 and a true third are 0.01 rad apart in
    // the third wave: far more than the float error of the main wave.
    const SSineSetup setup = {1.0, 1.0, 0.0, 0.0, 1.0, 0.0, EFaderForm::kBinaryTwin, 13};
    auto fader = Load(SineFields(setup), setup.form, setup.seed);
    ASSERT_TRUE(fader);
    const auto [r1, r2] = SeededPhases(setup.seed);
    constexpr double kLate = 477.0;
    const double e = kSineTwoPi * kLate;
    const double third = 0.5 / 3.0 * (std::sin(e / 3.0 + r2) - std::sin(0.33333 * e + r2));
    ASSERT_GT(std::fabs(third), 1e-3) << "the seed puts the two forms too close to tell apart";
    Frame(float(kLate));
    EXPECT_NEAR(fader->GetColor().a, SineReference(setup, r1, r2, 0.0, kLate), 2e-4);
}

TEST_F(FaderSines, TheRandomPhasesFollowTheSeed) {
    auto first = Load({{"Randomize", "1"}}, EFaderForm::kMapFile, 2024);
    ASSERT_TRUE(first);
    const float phases[2] = {first->GetSecondPhase(), first->GetThirdPhase()};
    auto again = Load({{"Randomize", "1"}}, EFaderForm::kBinaryTwin, 2024);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetSecondPhase(), phases[0]);
    EXPECT_EQ(again->GetThirdPhase(), phases[1]);
    auto other = Load({{"Randomize", "1"}}, EFaderForm::kMapFile, 2025);
    ASSERT_TRUE(other);
    EXPECT_NE(other->GetSecondPhase(), phases[0]);
    for (float phase : {phases[0], phases[1], other->GetSecondPhase(), other->GetThirdPhase()}) {
        EXPECT_GE(phase, 0.0f);
        EXPECT_LT(phase, float(kSineTwoPi));
    }
}

TEST_F(FaderSines, WithoutRandomizeTheAlphaIsAPureSineOfTheFrequency) {
    auto fader = Load({});
    ASSERT_TRUE(fader);
    // (sin e + 1) / 2 at a quarter period apart: 0.5, 1, 0.5, 0.
    const struct {
        float step;
        double alpha;
        int drawn;
    } frames[] = {{0.0f, 0.5, 127}, {0.25f, 1.0, 255}, {0.25f, 0.5, 127}, {0.25f, 0.0, 0}};
    for (const auto& f : frames) {
        Frame(f.step);
        EXPECT_NEAR(fader->GetColor().a, f.alpha, 1e-6) << fader->GetElapsed();
        EXPECT_EQ(DrawnAlpha(*fader), f.drawn) << fader->GetElapsed();
    }
}

TEST_F(FaderSines, ADampedFaderDiesOutOverItsDampingTimeAndStaysThere) {
    // Frequency 2 and a quarter-period shift put every half second on a
    // crest, so the alpha shows the amplitude: 1 - (time run before) / 2.
    auto fader = Load({{"Damping time", "2"}, {"Frequency", "2"}, {"Phase shift", "0.25"}});
    ASSERT_TRUE(fader);
    for (double amplitude : {1.0, 0.75, 0.5, 0.25}) {
        Frame(0.5f);
        EXPECT_NEAR(fader->GetColor().a, amplitude, 1e-5);
        EXPECT_NEAR(DrawnAlpha(*fader), PackedAlpha(amplitude), 1);
    }
    EXPECT_FLOAT_EQ(fader->GetElapsed(), 2.0f);
    // At two seconds the amplitude is 0: the alpha stays where the last step
    // put it and the time no longer runs.
    for (int frame = 0; frame < 10; ++frame) Frame(0.5f);
    EXPECT_NEAR(fader->GetColor().a, 0.25, 1e-5);
    EXPECT_FLOAT_EQ(fader->GetElapsed(), 2.0f);
    EXPECT_EQ(DrawnAlpha(*fader), PackedAlpha(0.25));
}

struct SStillCase {
    const char* what;
    FieldTexts fields;
    bool editor;
};

TEST_F(FaderSines, NothingMovesInTheEditorWithoutActiveAtFrequencyZeroOrForAnEmptyRange) {
    const SStillCase cases[] = {
        {"editor", {{"Randomize", "0.5"}}, true},
        {"inactive", {{"Active", "false"}}, false},
        {"frequency 0", {{"Frequency", "0"}}, false},
        {"max below min", {{"Min Fade", "0.8"}, {"Max Fade", "0.3"}}, false},
        {"max equal to min", {{"Min Fade", "0.5"}, {"Max Fade", "0.5"}}, false},
    };
    for (const SStillCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto fader = Load(c.fields, EFaderForm::kMapFile, 5, c.editor, [](CPanel& panel) {
            panel.SetColor(color{0.25f, 0.5f, 0.75f, 0.4f});
        });
        ASSERT_TRUE(fader);
        for (int frame = 0; frame < 5; ++frame) Frame(0.1f);
        EXPECT_EQ(fader->GetColor(), (color{0.25f, 0.5f, 0.75f, 0.4f}));
        EXPECT_EQ(DrawnAlpha(*fader), PackedAlpha(0.4));
        EXPECT_EQ(fader->GetElapsed(), 0.0f);
    }
}

TEST_F(FaderSines, SetActiveStartsAndStopsTheEffect) {
    auto fader = Load({{"Active", "false"}}, EFaderForm::kBinaryTwin);
    ASSERT_TRUE(fader);
    EXPECT_FALSE(fader->IsActive());
    Frame(0.25f);
    EXPECT_EQ(fader->GetElapsed(), 0.0f);
    fader->SetActive(true);
    EXPECT_TRUE(fader->IsActive());
    EXPECT_EQ(fader->GetBoolFields() & CFader::kActiveBit, CFader::kActiveBit);
    // Half a period: the main wave is back at its middle.
    Frame(0.5f);
    EXPECT_NEAR(fader->GetColor().a, 0.5, 1e-6);
    EXPECT_EQ(DrawnAlpha(*fader), 127);
    fader->SetActive(false);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(fader->GetElapsed(), 0.5f);
    EXPECT_NEAR(fader->GetColor().a, 0.5, 1e-6);
}

struct SEditCase {
    const char* field;
    float value;
    float stored;
};

TEST_F(FaderSines, EditsClampTheRangeAndRandomizeAndRecomputeTheMultiplier) {
    auto fader = Load({{"Randomize", "0.5"}, {"Ampl Multipler", "9"}});
    ASSERT_TRUE(fader);
    // The load recomputed the multiplier over the stored one.
    EXPECT_FLOAT_EQ(fader->GetAmplitudeMultiplier(), 1.0f / 1.75f);
    const SEditCase cases[] = {
        {"Min Fade", -0.5f, 0.0f},      {"Min Fade", 0.25f, 0.25f}, {"Max Fade", 2.0f, 1.0f},
        {"Max Fade", 0.75f, 0.75f},     {"Randomize", 3.0f, 1.0f},  {"Randomize", -1.0f, 0.0f},
        {"Randomize", 0.5f, 0.5f},      {"Frequency", 7.5f, 7.5f},  {"Phase shift", -2.0f, -2.0f},
        {"Damping time", -1.0f, -1.0f},
    };
    for (const SEditCase& c : cases) {
        SCOPED_TRACE(c.field);
        std::shared_ptr<IProperty> property = fader->FindProperty(c.field, "");
        ASSERT_TRUE(property);
        ASSERT_TRUE(property->SetFloat(c.value));
        EXPECT_EQ(property->GetFloat(), c.stored);
        const float x = fader->GetRandomize();
        EXPECT_FLOAT_EQ(fader->GetAmplitudeMultiplier(), 1.0f / (x * x + x + 1.0f));
    }
    // Randomize 1 gives a third; the setters store what they are given and
    // leave the multiplier.
    ASSERT_TRUE(fader->FindProperty("Randomize", "")->SetFloat(1.0f));
    EXPECT_FLOAT_EQ(fader->GetAmplitudeMultiplier(), 1.0f / 3.0f);
    fader->SetMinFade(-0.5f);
    fader->SetMaxFade(3.0f);
    fader->SetDampingTime(-4.0f);
    EXPECT_EQ(fader->GetMinFade(), -0.5f);
    EXPECT_EQ(fader->GetMaxFade(), 3.0f);
    EXPECT_EQ(fader->GetDampingTime(), -4.0f);
    EXPECT_FLOAT_EQ(fader->GetAmplitudeMultiplier(), 1.0f / 3.0f);
}

}  // namespace
}  // namespace fadertest
