// The thunder fader on hierarchies loaded from map files and binary twins:
// with the seeded engine random source its phases, their lengths and the
// drawn alpha follow the walk computed here on their own, again for the
// same seed; a repeat chance of 1 never returns to dark and 0 always does,
// up to the edges of the repeat window; long frames move on once; edits
// clamp; nothing moves before loading, in the editor or without "Active".

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/ThunderFader.h"
#include "Tests/Core/Widgets/Faders/FaderWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>
#include <sstream>

namespace fadertest {
namespace {

struct SThunderSetup {
    float minFade, maxFade;
    float downLow, downHigh, upLow, upHigh, transitionLow, transitionHigh;
    float chance;
};

FieldTexts ThunderFields(const SThunderSetup& s) {
    auto text = [](float value) {
        std::ostringstream out;
        out.precision(9);
        out << value;
        return out.str();
    };
    return {{"Min Fade", text(s.minFade)},
            {"Max Fade", text(s.maxFade)},
            {"Min Time Down", text(s.downLow)},
            {"Max Time Down", text(s.downHigh)},
            {"Min Time Up", text(s.upLow)},
            {"Max Time Up", text(s.upHigh)},
            {"Min Transition Time", text(s.transitionLow)},
            {"Max Transition Time", text(s.transitionHigh)},
            {"Chance to Repeat", text(s.chance)}};
}

// The thunder fader's walk as described for it, driven by its own copy of
// the engine's generator: dark (1), lit (2), rising (3), falling (4).
class ThunderWalk {
public:
    ThunderWalk(const SThunderSetup& setup, uint32_t seed) : m_Setup(setup), m_Random(seed) { Enter(1, 0.0f); }

    void Step(float dt) {
        const bool ends = dt >= m_Remaining;
        const float over = dt - m_Remaining;
        const float span = m_Setup.maxFade - m_Setup.minFade;
        switch (m_Phase) {
            case 1:
                if (ends) return Enter(3, over);
                m_Alpha = m_Setup.minFade, m_Remaining -= dt;
                return;
            case 2:
                if (ends) return Enter(4, over);
                m_Alpha = m_Setup.maxFade, m_Remaining -= dt;
                return;
            case 3:
                if (ends) return Enter(2, over);
                m_Remaining -= dt;
                m_Alpha = (1.0f - m_Remaining / m_Length) * span + m_Setup.minFade;
                return;
            default:
                break;
        }
        if (!ends) {
            m_Remaining -= dt;
            m_Alpha = m_Setup.maxFade - (1.0f - m_Remaining / m_Length) * span;
            return;
        }
        const float r = Draw();
        const float half = m_Setup.chance / 2.0f;
        Enter(r >= 0.5f - half && r < 0.5f + half ? 3 : 1, over);
    }

    int phase() const { return m_Phase; }
    float length() const { return m_Length; }
    float remaining() const { return m_Remaining; }
    float alpha() const { return m_Alpha; }

private:
    float Draw() { return static_cast<float>(m_Random.Next()) * (1.0f / 32768.0f); }
    void Enter(int phase, float over) {
        const float low[] = {m_Setup.downLow, m_Setup.upLow, m_Setup.transitionLow, m_Setup.transitionLow};
        const float high[] = {m_Setup.downHigh, m_Setup.upHigh, m_Setup.transitionHigh, m_Setup.transitionHigh};
        m_Phase = phase;
        m_Length = low[phase - 1] + Draw() * (high[phase - 1] - low[phase - 1]);
        m_Remaining = m_Length - over;
        const float span = m_Setup.maxFade - m_Setup.minFade;
        const float done = 1.0f - m_Remaining / m_Length;
        const float start[] = {m_Setup.minFade, m_Setup.maxFade, done * span + m_Setup.minFade,
                               m_Setup.maxFade - done * span};
        m_Alpha = start[phase - 1];
    }

    SThunderSetup m_Setup;
    Random m_Random;
    int m_Phase = 0;
    float m_Length = 0.0f, m_Remaining = 0.0f, m_Alpha = 0.0f;
};

// One phase entered: its number and the length it drew.
struct SEntered {
    int phase;
    float length;
    bool operator==(const SEntered&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SEntered& e) { return out << e.phase << "/" << e.length; }

constexpr float kFrame = 1.0f / 60.0f;

// Every transition and pause is longer than a frame, so no phase is ever
// overrun by a whole frame.
const SThunderSetup kStorm = {0.1f, 0.9f, 0.3f, 0.8f, 0.05f, 0.2f, 0.1f, 0.3f, 0.5f};

class ThunderFaderTest : public FaderWorld {
protected:
    std::shared_ptr<CThunderFader> Load(const FieldTexts& fields, uint32_t seed = 1,
                                        EFaderForm form = EFaderForm::kMapFile, bool editor = false) {
        return FaderAs<CThunderFader>(LoadPanel("CThunderFader", fields, form, seed, editor));
    }
    // The phases a loaded fader enters over the frames, its load's dark
    // pause first; the drawn alpha of every frame goes into `drawn`.
    std::vector<SEntered> Run(CThunderFader& fader, int frames, std::vector<int>* drawn = nullptr) {
        std::vector<SEntered> entered{{int(fader.GetPhase()), fader.GetPhaseLength()}};
        for (int frame = 0; frame < frames; ++frame) {
            const EThunderPhase before = fader.GetPhase();
            const float remaining = fader.GetRemaining();
            Frame(kFrame);
            if (fader.GetPhase() != before || fader.GetRemaining() > remaining)
                entered.push_back({int(fader.GetPhase()), fader.GetPhaseLength()});
            if (drawn) drawn->push_back(DrawnAlpha(fader));
        }
        return entered;
    }
};

TEST_F(ThunderFaderTest, ASeededSourceGivesAReproduciblePhaseSequence) {
    for (EFaderForm form : {EFaderForm::kMapFile, EFaderForm::kBinaryTwin}) {
        SCOPED_TRACE(form == EFaderForm::kMapFile ? "map file" : "binary twin");
        auto fader = Load(ThunderFields(kStorm), 31337, form);
        ASSERT_TRUE(fader);
        ThunderWalk walk(kStorm, 31337);
        EXPECT_EQ(fader->GetPhase(), EThunderPhase::kDark);
        EXPECT_EQ(fader->GetPhaseLength(), walk.length());
        std::vector<SEntered> expected{{walk.phase(), walk.length()}};
        std::vector<SEntered> entered{{int(fader->GetPhase()), fader->GetPhaseLength()}};
        int repeats = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            const int before = walk.phase();
            const float remaining = walk.remaining();
            walk.Step(kFrame);
            if (walk.phase() != before || walk.remaining() > remaining)
                expected.push_back({walk.phase(), walk.length()});
            repeats += before == 4 && walk.phase() == 3;
            const int faderBefore = int(fader->GetPhase());
            const float faderRemaining = fader->GetRemaining();
            Frame(kFrame);
            if (int(fader->GetPhase()) != faderBefore || fader->GetRemaining() > faderRemaining)
                entered.push_back({int(fader->GetPhase()), fader->GetPhaseLength()});
            ASSERT_NEAR(fader->GetColor().a, walk.alpha(), 1e-5) << "frame " << frame;
            ASSERT_NEAR(DrawnAlpha(*fader), PackedAlpha(walk.alpha()), 1) << "frame " << frame;
        }
        EXPECT_EQ(entered, expected);
        // Twenty seconds of storm: many flashes, some of them repeats.
        EXPECT_GT(entered.size(), 40u);
        EXPECT_GT(repeats, 2);
    }
    // The same seed again gives the same walk and the same drawn alphas; a
    // different seed does not.
    std::vector<int> drawn[2];
    auto first = Load(ThunderFields(kStorm), 8);
    ASSERT_TRUE(first);
    const std::vector<SEntered> once = Run(*first, 600, &drawn[0]);
    auto second = Load(ThunderFields(kStorm), 8, EFaderForm::kBinaryTwin);
    ASSERT_TRUE(second);
    EXPECT_EQ(Run(*second, 600, &drawn[1]), once);
    EXPECT_EQ(drawn[0], drawn[1]);
    auto other = Load(ThunderFields(kStorm), 9);
    ASSERT_TRUE(other);
    EXPECT_NE(Run(*other, 600), once);
}

struct SChanceCase {
    float chance;
    bool darkAfterFall;
};

TEST_F(ThunderFaderTest, ChanceOneNeverReturnsToDarkAndChanceZeroAlwaysDoes) {
    const SChanceCase cases[] = {{1.0f, false}, {0.0f, true}};
    for (const SChanceCase& c : cases) {
        SCOPED_TRACE(c.chance);
        SThunderSetup quick = {0.0f, 1.0f, 0.05f, 0.1f, 0.02f, 0.05f, 0.02f, 0.05f, c.chance};
        auto fader = Load(ThunderFields(quick), 77);
        ASSERT_TRUE(fader);
        const std::vector<SEntered> entered = Run(*fader, 6000);
        int falls = 0, darkAfterFall = 0;
        for (size_t i = 1; i < entered.size(); ++i) {
            if (entered[i - 1].phase != int(EThunderPhase::kFalling)) continue;
            ++falls;
            darkAfterFall += entered[i].phase == int(EThunderPhase::kDark);
        }
        EXPECT_GT(falls, 200);
        EXPECT_EQ(darkAfterFall, c.darkAfterFall ? falls : 0);
        if (!c.darkAfterFall) {
            // Only the load's pause was dark.
            for (size_t i = 1; i < entered.size(); ++i) EXPECT_NE(entered[i].phase, int(EThunderPhase::kDark));
        }
    }
}

// A seed whose first number of the engine's generator is the value.
uint32_t SeedDrawingFirst(int value) {
    for (uint32_t seed = 0; seed < (1u << 28); ++seed)
        if (Random(seed).Next() == value) return seed;
    ADD_FAILURE() << "no seed draws " << value;
    return 0;
}

struct SWindowCase {
    float chance;
    int draw;  // the generator's number at the end of the fall
    EThunderPhase next;
};

TEST_F(ThunderFaderTest, TheRepeatWindowIsClosedBelowAndOpenAbove) {
    // 0 is the lowest draw there is: a chance of 1 repeats even then. The
    // window of a chance c is [0.5 - c/2, 0.5 + c/2).
    const SWindowCase cases[] = {
        {1.0f, 0, EThunderPhase::kRising},   {1.0f, 32767, EThunderPhase::kRising},
        {0.0f, 16384, EThunderPhase::kDark}, {0.5f, 8192, EThunderPhase::kRising},
        {0.5f, 8191, EThunderPhase::kDark},  {0.5f, 24575, EThunderPhase::kRising},
        {0.5f, 24576, EThunderPhase::kDark},
    };
    for (const SWindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << " draw " << c.draw);
        // Fixed lengths: only the draw after the fall matters.
        const SThunderSetup fixed = {0.2f, 0.8f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, c.chance};
        auto fader = Load(ThunderFields(fixed), 3);
        ASSERT_TRUE(fader);
        int frames = 0;
        while (!(fader->GetPhase() == EThunderPhase::kFalling && kFrame >= fader->GetRemaining()) && frames < 600) {
            Frame(kFrame);
            ++frames;
        }
        ASSERT_EQ(fader->GetPhase(), EThunderPhase::kFalling);
        SRand(SeedDrawingFirst(c.draw));
        Frame(kFrame);
        EXPECT_EQ(fader->GetPhase(), c.next);
    }
}

TEST_F(ThunderFaderTest, AFrameLongerThanAPhaseMovesOnOnceAndShortensTheNext) {
    const SThunderSetup fixed = {0.2f, 0.6f, 0.5f, 0.5f, 0.3f, 0.3f, 0.4f, 0.4f, 0.0f};
    auto fader = Load(ThunderFields(fixed), 12, EFaderForm::kBinaryTwin);
    ASSERT_TRUE(fader);
    EXPECT_EQ(fader->GetPhase(), EThunderPhase::kDark);
    EXPECT_FLOAT_EQ(fader->GetRemaining(), 0.5f);
    // 0.1 s past the pause: the rise has 0.3 of its 0.4 s left and a quarter
    // of the way done.
    Frame(0.6f);
    EXPECT_EQ(fader->GetPhase(), EThunderPhase::kRising);
    EXPECT_NEAR(fader->GetRemaining(), 0.3f, 1e-6);
    EXPECT_NEAR(fader->GetColor().a, 0.3f, 1e-6);
    EXPECT_EQ(DrawnAlpha(*fader), PackedAlpha(0.3));
    Frame(0.1f);
    EXPECT_NEAR(fader->GetColor().a, 0.4f, 1e-6);
    // Five seconds at once reach the lit pause and no further; its 0.3 s are
    // used up many times over.
    Frame(5.0f);
    EXPECT_EQ(fader->GetPhase(), EThunderPhase::kLit);
    EXPECT_NEAR(fader->GetRemaining(), 0.3f - 4.8f, 1e-5);
    EXPECT_FLOAT_EQ(fader->GetColor().a, 0.6f);
    // The fall that follows starts past its end: it shows the dark level,
    // never a level beyond it.
    Frame(kFrame);
    EXPECT_EQ(fader->GetPhase(), EThunderPhase::kFalling);
    EXPECT_FLOAT_EQ(fader->GetColor().a, 0.2f);
    EXPECT_NEAR(DrawnAlpha(*fader), PackedAlpha(0.2), 1);
    Frame(kFrame);
    EXPECT_EQ(fader->GetPhase(), EThunderPhase::kDark);
    EXPECT_FLOAT_EQ(fader->GetColor().a, 0.2f);
}

TEST_F(ThunderFaderTest, TransitionsOfNoLengthJumpWithoutANaN) {
    const SThunderSetup sudden = {0.1f, 0.7f, 0.1f, 0.1f, 0.1f, 0.1f, 0.0f, 0.0f, 0.0f};
    auto fader = Load(ThunderFields(sudden), 4);
    ASSERT_TRUE(fader);
    const EThunderPhase expected[] = {EThunderPhase::kRising, EThunderPhase::kLit, EThunderPhase::kFalling,
                                      EThunderPhase::kDark};
    const float alphas[] = {0.7f, 0.7f, 0.1f, 0.1f};
    Frame(0.1f);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fader->GetPhase(), expected[i]);
        EXPECT_FALSE(std::isnan(fader->GetColor().a));
        EXPECT_FLOAT_EQ(fader->GetColor().a, alphas[i]);
        EXPECT_EQ(DrawnAlpha(*fader), PackedAlpha(alphas[i]));
        Frame(i == 0 ? 0.0f : 0.1f);
    }
}

TEST_F(ThunderFaderTest, WithDefaultValuesTheAlphaStaysAtZero) {
    auto fader = Load({}, 6);
    ASSERT_TRUE(fader);
    EXPECT_EQ(fader->GetMaxFade(), 0.0f);
    std::vector<int> drawn;
    const std::vector<SEntered> entered = Run(*fader, 300, &drawn);
    EXPECT_GT(entered.size(), 4u);
    EXPECT_EQ(drawn, std::vector<int>(300, 0));
    EXPECT_EQ(fader->GetColor().a, 0.0f);
}

TEST_F(ThunderFaderTest, NothingMovesBeforeLoadingInTheEditorOrWithoutActive) {
    // Made in a hierarchy but never loaded: no phase yet, the alpha stays.
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy("Made", false);
    HierarchyObjectPtr scene = made->CreateObject("CBaseScene2D", "Scene", nullptr);
    auto fresh = FaderAs<CThunderFader>(made->CreateObject("CThunderFader", "Fresh", scene));
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->FindProperty("Max Fade", "")->SetFloat(0.9f));
    fresh->SetColor(color{1.0f, 1.0f, 1.0f, 0.5f});
    for (int frame = 0; frame < 30; ++frame) made->Update(0.1f);
    EXPECT_EQ(fresh->GetPhase(), EThunderPhase::kNone);
    EXPECT_EQ(fresh->GetColor().a, 0.5f);
    made->Finalize();

    const struct {
        const char* what;
        FieldTexts fields;
        bool editor;
    } cases[] = {{"editor", ThunderFields(kStorm), true},
                 {"inactive",
                  [] {
                      FieldTexts f = ThunderFields(kStorm);
                      f.emplace_back("Active", "false");
                      return f;
                  }(),
                  false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto fader = Load(c.fields, 10, EFaderForm::kMapFile, c.editor);
        ASSERT_TRUE(fader);
        EXPECT_EQ(fader->GetPhase(), EThunderPhase::kDark);
        const float remaining = fader->GetRemaining();
        for (int frame = 0; frame < 120; ++frame) Frame(kFrame);
        EXPECT_EQ(fader->GetPhase(), EThunderPhase::kDark);
        EXPECT_EQ(fader->GetRemaining(), remaining);
        EXPECT_EQ(fader->GetColor().a, 1.0f);
        EXPECT_EQ(DrawnAlpha(*fader), 255);
    }
    // Switched on, the loaded inactive fader walks.
    auto fader = FaderAs<CThunderFader>(loaded->FindObjectByPath("Scene.Flicker"));
    ASSERT_TRUE(fader);
    fader->SetActive(true);
    EXPECT_TRUE(fader->IsActive());
    Frame(kFrame);
    EXPECT_FLOAT_EQ(fader->GetColor().a, kStorm.minFade);
}

struct SThunderEdit {
    const char* field;
    float value;
    float stored;
};

TEST_F(ThunderFaderTest, EditsClampTheLevelsAndTheChanceOnly) {
    auto fader = Load({}, 2);
    ASSERT_TRUE(fader);
    const SThunderEdit cases[] = {
        {"Max Fade", 2.0f, 1.0f},         {"Max Fade", 0.5f, 0.5f},
        {"Min Fade", -1.0f, 0.0f},        {"Min Fade", 1.5f, 1.0f},
        {"Chance to Repeat", 1.5f, 1.0f}, {"Chance to Repeat", -0.2f, 0.0f},
        {"Chance to Repeat", 0.3f, 0.3f}, {"Max Time Down", 5.0f, 5.0f},
        {"Min Time Up", -1.0f, -1.0f},    {"Max Transition Time", 9.0f, 9.0f},
    };
    for (const SThunderEdit& c : cases) {
        SCOPED_TRACE(c.field);
        std::shared_ptr<IProperty> property = fader->FindProperty(c.field, "");
        ASSERT_TRUE(property);
        ASSERT_TRUE(property->SetFloat(c.value));
        EXPECT_EQ(property->GetFloat(), c.stored);
    }
    EXPECT_EQ(fader->GetRepeatChance(), 0.3f);
}

}  // namespace
}  // namespace fadertest
