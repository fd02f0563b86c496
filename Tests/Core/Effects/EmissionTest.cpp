// Emission and simulation of a description on a playback state, with the
// engine's seeded random source: sub-steps, explosions, the first active
// sub-step, shapes (a hit map from a one-bit BMP in a game folder included),
// directions, damping, curves, attraction and hostile numbers.

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Objects/HitMap.h"
#include "Tests/Support/Core/RootGameFolder.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace fxtest {
namespace {

using namespace zk;

// One emitter in an effect, played from time 0 with the random source seeded.
struct SPlay {
    CEffectInstance2D effect;
    SEffectState2D state;
    matrix4 world;

    explicit SPlay(const SEmitter2DDesc& emitter, uint32_t seed = 7) {
        SRand(seed);
        effect.SetName("play");
        effect.AppendEmitter();
        *effect.FindEmitter(0) = emitter;
        effect.ResetState(state, world);
        state.alive = true;
    }
    void Step(float dt) { effect.Step(state, world, dt); }
    const std::vector<SParticle2D>& Particles() const { return state.emitters[0].particles; }
    const std::vector<SParticle2DMotion>& Motions() const { return state.emitters[0].motions; }
};

SEmitter2DDesc LongLived() {
    SEmitter2DDesc e;
    e.lifeTime = {100.0f, 100.0f, 100.0f, false, false};
    e.duration = 10.0f;
    e.initialSpeed = {0.0f, 0.0f, 0.0f, false, false};
    return e;
}

TEST(EffectParameters, SamplingForANewParticle) {
    SRand(5);
    // Use Random with min above max draws from (max, min].
    const SEffectFloatParam reversed{0.0f, 8.0f, 2.0f, true, false};
    for (int i = 0; i < 200; ++i) {
        const float v = reversed.Sample();
        EXPECT_GT(v, 2.0f);
        EXPECT_LE(v, 8.0f);
    }
    // Proportional Random alone changes nothing.
    const SEffectVec2CurveParam fixed{{3.0f, 4.0f}, {0.0f, 0.0f}, {9.0f, 9.0f}, false, false, true, {}};
    EXPECT_EQ(fixed.Sample(), (vec2{3.0f, 4.0f}));
    // Proportional: one draw for both axes, so the two shares match.
    const SEffectVec2CurveParam together{{}, {0.0f, 10.0f}, {1.0f, 30.0f}, false, true, true, {}};
    for (int i = 0; i < 50; ++i) {
        const vec2 v = together.Sample();
        EXPECT_NEAR(v.x, (v.y - 10.0f) / 20.0f, 1e-5f);
    }
    // Each channel alone: the draws come in the order r, g, b, a.
    const SEffectColorCurveParam channels{{}, {0, 0, 0, 0}, {1, 1, 1, 1}, false, true, false, {}};
    SRand(11);
    const color c = channels.Sample();
    SRand(11);
    const float expected[] = {EffectRandomUnit(), EffectRandomUnit(), EffectRandomUnit(), EffectRandomUnit()};
    EXPECT_EQ(c.r, expected[0]);
    EXPECT_EQ(c.g, expected[1]);
    EXPECT_EQ(c.b, expected[2]);
    EXPECT_EQ(c.a, expected[3]);
    // The draws are 15-bit: [0, 1).
    for (int i = 0; i < 1000; ++i) {
        const float u = EffectRandomUnit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

TEST(Emission, AFrameRunsSubStepsOfAtMostAFiftiethOfASecond) {
    SEmitter2DDesc e = LongLived();
    e.particleFrequency = 100.0f;
    SPlay play(e);
    play.Step(0.12f);
    EXPECT_FLOAT_EQ(play.state.clock, 0.12f);
    // 5, 5 and 1 particles born in the sub-steps of 0.05, 0.05 and 0.02 s
    // (the last sub-step is a hair short of 0.02 in floats, so 1.99 particles
    // are due): their ages tell the sub-step they were born in.
    ASSERT_EQ(play.Motions().size(), 11u);
    const float ages[] = {0.12f, 0.07f, 0.02f};
    const size_t firsts[] = {0, 5, 10};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(play.Motions()[firsts[k]].age, ages[k], 1e-5f) << k;
}

TEST(Emission, ExplodeOnStartEmitsMaxParticlesInTheCrossingSubStep) {
    SEmitter2DDesc e = LongLived();
    e.explodeOnStart = true;
    e.maxParticles = 30;
    e.startOffset = 0.07f;
    SPlay play(e);
    play.Step(0.05f);
    EXPECT_TRUE(play.Particles().empty());
    play.Step(0.05f);
    EXPECT_EQ(play.Particles().size(), 30u);
    play.Step(0.5f);
    EXPECT_EQ(play.Particles().size(), 30u);
    EXPECT_TRUE(play.effect.IsFinite());
}

TEST(Emission, TheFirstActiveSubStepEmitsAtLeastOne) {
    const struct {
        const char* what;
        float frequency;
        int32_t maxParticles;
        size_t after;
    } cases[] = {
        {"very low frequency", 0.001f, 100, 1},
        {"Max Particles reached", 10.0f, 0, 1},
    };
    for (const auto& c : cases) {
        SEmitter2DDesc e = LongLived();
        e.particleFrequency = c.frequency;
        e.maxParticles = c.maxParticles;
        SPlay play(e);
        play.Step(0.04f);
        EXPECT_EQ(play.Particles().size(), c.after) << c.what;
        play.Step(0.04f);
        EXPECT_EQ(play.Particles().size(), c.after) << c.what;
    }
}

TEST(Emission, HostileNumbersEmitNothingBeyondTheCap) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        float frequency;
        int32_t maxParticles;
        bool explode;
        size_t most;
    } cases[] = {
        {"negative frequency", -50.0f, 100, false, 1},
        {"NaN frequency", nan, 100, false, 1},
        {"infinite frequency", inf, 100, false, 100},
        {"negative Max Particles", 10.0f, -5, false, 1},
        {"Max Particles above the cap", 1e9f, 1 << 30, false, size_t(kMaxParticlesCap)},
        {"explosion of a negative count", 0.0f, -7, true, 1},
    };
    for (const auto& c : cases) {
        SEmitter2DDesc e = LongLived();
        e.particleFrequency = c.frequency;
        e.maxParticles = c.maxParticles;
        e.explodeOnStart = c.explode;
        SPlay play(e);
        for (int i = 0; i < 4; ++i) play.Step(0.05f);
        EXPECT_LE(play.Particles().size(), c.most) << c.what;
        EXPECT_GE(play.Particles().size(), 1u) << c.what;
    }
}

TEST(Emission, CircleInsideSpreadsEvenlyOverTheDisc) {
    SEmitter2DDesc e = LongLived();
    e.shape = kEmitterShapeCircle;
    e.emitOnEdge = false;
    e.fieldSize = {60.0f, 80.0f};  // radius 50
    e.explodeOnStart = true;
    e.maxParticles = 8000;
    SPlay play(e, 12345);
    play.Step(0.01f);
    ASSERT_EQ(play.Particles().size(), 8000u);
    // With r = R sqrt(u), (r / R)^2 is uniform: four equal bins.
    int bins[4] = {};
    for (const SParticle2D& p : play.Particles()) {
        const float share = (p.x * p.x + p.y * p.y) / 2500.0f;
        ASSERT_LE(share, 1.0001f);
        ++bins[std::min(3, static_cast<int>(share * 4.0f))];
    }
    for (int bin : bins) EXPECT_NEAR(bin, 2000, 200);
}

TEST(Emission, ShapesPlaceParticlesOnTheirOutline) {
    const struct {
        const char* what;
        uint32_t shape;
        vec2 field;
    } cases[] = {
        {"line", kEmitterShapeLine, {20.0f, 0.0f}},
        {"circle edge", kEmitterShapeCircle, {30.0f, 40.0f}},
        {"ellipse edge", kEmitterShapeEllipse, {40.0f, 20.0f}},
        {"rectangle edge", kEmitterShapeRectangle, {40.0f, 20.0f}},
        {"point", kEmitterShapePoint, {40.0f, 20.0f}},
    };
    for (const auto& c : cases) {
        SEmitter2DDesc e = LongLived();
        e.shape = c.shape;
        e.fieldSize = c.field;
        e.explodeOnStart = true;
        e.maxParticles = 200;
        SPlay play(e);
        play.Step(0.01f);
        for (const SParticle2D& p : play.Particles()) {
            if (c.shape == kEmitterShapeLine) {
                EXPECT_EQ(p.y, 0.0f) << c.what;
                EXPECT_LE(std::fabs(p.x), 10.0f) << c.what;
            } else if (c.shape == kEmitterShapeCircle) {
                EXPECT_NEAR(std::hypot(p.x, p.y), 25.0f, 1e-3f) << c.what;
            } else if (c.shape == kEmitterShapeEllipse) {
                EXPECT_NEAR(p.x * p.x / 400.0f + p.y * p.y / 100.0f, 1.0f, 1e-3f) << c.what;
            } else if (c.shape == kEmitterShapeRectangle) {
                const bool onSide =
                    std::fabs(std::fabs(p.x) - 20.0f) < 1e-3f || std::fabs(std::fabs(p.y) - 10.0f) < 1e-3f;
                EXPECT_TRUE(onSide) << c.what << " " << p.x << "," << p.y;
            } else {
                EXPECT_EQ(p.x, 0.0f) << c.what;
                EXPECT_EQ(p.y, 0.0f) << c.what;
            }
        }
    }
}

TEST(Emission, DirectionsOfNewParticles) {
    const struct {
        const char* what;
        uint32_t shape;
        uint32_t type;
        vec2 field;
    } cases[] = {
        {"outward", kEmitterShapeCircle, kDirectionOutward, {30, 40}},
        {"inward", kEmitterShapeCircle, kDirectionInward, {30, 40}},
        {"tangential", kEmitterShapeCircle, kDirectionTangential, {30, 40}},
        {"fixed", kEmitterShapeCircle, kDirectionFixed, {30, 40}},
        {"point is always fixed", kEmitterShapePoint, kDirectionOutward, {30, 40}},
        {"tangential over a field of no size", kEmitterShapeCircle, kDirectionTangential, {0, 0}},
    };
    for (const auto& c : cases) {
        SEmitter2DDesc e = LongLived();
        e.shape = c.shape;
        e.initialDirectionType = c.type;
        e.fieldSize = c.field;
        e.initialSpeed = {10.0f, 10.0f, 10.0f, false, false};
        e.initialDirection = {0.5f, 0.5f, 0.5f, false, false};
        e.explodeOnStart = true;
        e.maxParticles = 20;
        SPlay play(e);
        play.Step(0.0001f);
        for (size_t i = 0; i < play.Motions().size(); ++i) {
            const vec3& v = play.Motions()[i].velocity;
            const SParticle2D& p = play.Particles()[i];
            EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y)) << c.what;
            const float r = std::hypot(p.x, p.y);
            if (c.field.x == 0.0f) {
                EXPECT_EQ(v.x, 0.0f) << c.what;
                EXPECT_EQ(v.y, 0.0f) << c.what;
            } else if (c.type == kDirectionFixed || c.shape == kEmitterShapePoint) {
                EXPECT_NEAR(v.x, -10.0f * std::sin(0.5f), 1e-4f) << c.what;
                EXPECT_NEAR(v.y, 10.0f * std::cos(0.5f), 1e-4f) << c.what;
            } else if (c.type == kDirectionTangential) {
                EXPECT_NEAR(v.x * p.x + v.y * p.y, 0.0f, 1e-2f) << c.what;
                EXPECT_NEAR(std::hypot(v.x, v.y), 10.0f * r / 50.0f, 1e-3f) << c.what;
            } else {
                const float sign = c.type == kDirectionOutward ? 1.0f : -1.0f;
                EXPECT_NEAR(v.x, sign * 10.0f * p.x / r, 1e-2f) << c.what;
                EXPECT_NEAR(v.y, sign * 10.0f * p.y / r, 1e-2f) << c.what;
            }
        }
    }
}

TEST(Emission, GravityDampingAndCurvesOverALife) {
    SEmitter2DDesc e = LongLived();
    e.lifeTime = {1.0f, 1.0f, 1.0f, false, false};
    e.explodeOnStart = true;
    e.maxParticles = 1;
    e.initialSpeed = {10.0f, 10.0f, 10.0f, false, false};
    e.gravity.value = {0.0f, -20.0f};
    e.dumpForce.value = {100.0f, 0.0f};
    std::shared_ptr<ICurve> rising = CCurveManager::CreateCurveOfType("", "", kCurveTypeCatmullRom);
    rising->AddKnot({0.0f, 1.0f});
    rising->AddKnot({1.0f, 3.0f});
    e.color.useCurve = true;
    e.color.value = {0.5f, 0.5f, 0.5f, 0.5f};
    e.color.curves[0] = rising;
    SPlay play(e);
    play.Step(0.05f);
    ASSERT_EQ(play.Particles().size(), 1u);
    // Fixed direction 0: straight up at 10, the x damping has nothing to take.
    const vec3& v = play.Motions()[0].velocity;
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 10.0f - 20.0f * 0.05f, 1e-4f);
    for (int i = 0; i < 17; ++i) play.Step(0.05f);
    ASSERT_EQ(play.Particles().size(), 1u);
    // The rising curve takes red above 1 late in life: clamped.
    EXPECT_LE(play.Particles()[0].r, 1.0f);
    EXPECT_GT(play.Particles()[0].r, 0.5f);
    EXPECT_EQ(play.Particles()[0].g, 0.5f);
    play.Step(0.2f);
    EXPECT_TRUE(play.Particles().empty());
    EXPECT_FALSE(play.state.alive);
}

TEST(Emission, AttractionGivesEachParticleItsRemainingLife) {
    SEmitter2DDesc e = LongLived();
    e.lifeTime = {1.0f, 1.0f, 1.0f, false, false};
    e.explodeOnStart = true;
    e.maxParticles = 5;
    SPlay play(e);
    play.Step(0.05f);
    ASSERT_EQ(play.Particles().size(), 5u);
    play.effect.AttractParticles(play.state, {100.0f, 0.0f}, {100.0f, 0.0f}, 0.5f, 0.5f);
    EXPECT_TRUE(play.state.stopped);
    ASSERT_EQ(play.Particles().size(), 5u);
    for (const SParticle2DMotion& m : play.Motions()) {
        EXPECT_NEAR(m.lifetime - m.age, 0.5f, 1e-6f);
        EXPECT_NEAR(m.gravity.x, 2.0f * 100.0f / 0.25f, 1e-2f);
    }
    TestSupport::LogCapture log;
    play.effect.AttractParticles(play.state, {}, {}, 0.0f, 1.0f);
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"FX (\"play\"): Attraction time 0.000000 refused."});
    play.Step(0.45f);
    EXPECT_EQ(play.Particles().size(), 5u);
    play.Step(0.1f);
    EXPECT_TRUE(play.Particles().empty());
}

TEST(Emission, AMovingEffectSpreadsItsNewParticlesAlongItsPath) {
    SEmitter2DDesc e = LongLived();
    e.particleFrequency = 128.0f;
    SPlay play(e);
    play.world.m[12] = 40.0f;  // moved 40 to the right since the reset
    play.Step(0.03125f);
    ASSERT_EQ(play.Particles().size(), 4u);
    // Local emitter: born back along the movement, i / n of it.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(play.Particles()[i].x, -40.0f * i / 4.0f, 1e-4f) << i;
    EXPECT_EQ(play.state.lastPosition, (vec2{40.0f, 0.0f}));
}

// A one-bit BMP of the test's own: the given pixels set, rows bottom-up.
std::string OneBitBmp(int width, int height, const std::vector<std::pair<int, int>>& set) {
    const int stride = ((width + 31) / 32) * 4;
    const uint32_t pixelBytes = static_cast<uint32_t>(stride * height);
    std::string out;
    auto put = [&out](auto value) { out.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    out += "BM";
    put(static_cast<uint32_t>(14 + 40 + 8 + pixelBytes));
    put(static_cast<uint32_t>(0));
    put(static_cast<uint32_t>(14 + 40 + 8));
    put(static_cast<uint32_t>(40));
    put(static_cast<int32_t>(width));
    put(static_cast<int32_t>(height));
    put(static_cast<uint16_t>(1));
    put(static_cast<uint16_t>(1));
    put(static_cast<uint32_t>(0));
    put(pixelBytes);
    put(static_cast<int32_t>(2835));
    put(static_cast<int32_t>(2835));
    put(static_cast<uint32_t>(2));
    put(static_cast<uint32_t>(0));
    put(static_cast<uint32_t>(0x00000000));
    put(static_cast<uint32_t>(0x00FFFFFF));
    std::string pixels(pixelBytes, '\0');
    for (auto [x, y] : set) {
        const int row = height - 1 - y;
        pixels[static_cast<size_t>(row * stride + x / 8)] |= static_cast<char>(0x80 >> (x % 8));
    }
    return out + pixels;
}

class HitMapEmission : public roottest::RootGameFolder {};

TEST_F(HitMapEmission, ShapeFivePlacesParticlesOnSetPixelsOfARealHitMap) {
    // Two set pixels of an 8 x 4 map laid over 80 x 40.
    folder.Write("spots.bmp", OneBitBmp(8, 4, {{1, 1}, {6, 2}}));
    Mount();
    ASSERT_TRUE(mounted);
    std::shared_ptr<CHitMap> map = CHitMap::GetOrCreate("spots.bmp");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->GetSetPixelCount(), 2);
    SEmitter2DDesc e = LongLived();
    e.shape = kEmitterShapeHitMap;
    e.explodeOnStart = true;
    e.maxParticles = 50;
    SPlay play(e);
    play.effect.SetGenerationHitMap("spots.bmp");
    play.effect.SetGenerationSize({80.0f, 40.0f});
    play.Step(0.01f);
    // The explosion is scaled by the share of set pixels: 50 * 2 / 32.
    ASSERT_EQ(play.Particles().size(), 3u);
    std::vector<vec2> expected;
    for (unsigned k = 0; k < 2; ++k) {
        int px = 0, py = 0;
        ASSERT_TRUE(map->GetSetPixel(k, px, py));
        expected.push_back({(px / 8.0f - 0.5f) * 80.0f, (py / 4.0f - 0.5f) * 40.0f});
    }
    for (const SParticle2D& p : play.Particles()) {
        const bool onOne =
            (p.x == expected[0].x && p.y == expected[0].y) || (p.x == expected[1].x && p.y == expected[1].y);
        EXPECT_TRUE(onOne) << p.x << "," << p.y;
    }
    // Without a map: the rectangle of the generation size.
    SPlay bare(e);
    bare.state.generationHitMap = "none.bmp";
    bare.state.generationSize = {10.0f, 6.0f};
    bare.Step(0.01f);
    ASSERT_EQ(bare.Particles().size(), 50u);
    for (const SParticle2D& p : bare.Particles()) {
        EXPECT_LE(std::fabs(p.x), 5.0f);
        EXPECT_LE(std::fabs(p.y), 3.0f);
    }
}

}  // namespace
}  // namespace fxtest
