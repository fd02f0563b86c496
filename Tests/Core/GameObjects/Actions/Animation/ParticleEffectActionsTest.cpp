// The play, stop and collapse actions on particle effects playing real effect
// files (written by the tests' own writer) in hierarchies written by the
// engine's writer and loaded back: fired through the firing protocol
// ("OnFired" heard), with their logged refusals read from the real logger.

#include "Core/Source/GameObjects/Actions/Animation/ParticleEffectActions.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/GameObjects/Actions/Animation/AnimActionWorld.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

namespace animactiontest {
namespace {

using Lines = std::vector<std::string>;
using projecttest::TriggerLog;

SEmitter2DDesc FxSteadyEmitter(float life) {
    SEmitter2DDesc e;
    e.texture = "spark.png";
    e.particleFrequency = 40.0f;
    e.duration = 0.5f;
    e.lifeTime = {life, life, life, false, false};
    return e;
}

// "Scene" holds the effect "Fx" (on "sparks.zarneleffect"), the widget
// "Point" at (300, 0) and the action "Act" of the class, whose "Particle"
// names "Fx" unless the layout says otherwise.
class FxActions : public ::testing::Test {
protected:
    using Lay = std::function<void(CHierarchy&, const HierarchyObjectPtr&, CRttiClass& action)>;

    void LoadWith(const std::string& actionClass, bool linkParticle, const Lay& lay = {}, bool twin = false) {
        fxtest::SEffectFileContent content;
        content.emitters = {FxSteadyEmitter(1.0f)};
        world.Write("sparks.zarneleffect", fxtest::CEffectFileWriter::Write(content, 3));
        ASSERT_TRUE(world.Load(
            "fx",
            [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
                auto effect = Make<CParticleEffect2D>(h, scene, "Fx");
                ASSERT_TRUE(effect);
                effect->SetEffectFile("sparks.zarneleffect");
                auto point = Make<CHierarchyObject2D>(h, scene, "CWidget", "Point");
                ASSERT_TRUE(point);
                point->SetPosition(vec2{300.0f, 0.0f});
                auto action = Make<CActionLogic>(h, scene, actionClass, "Act");
                ASSERT_TRUE(action) << actionClass;
                if (linkParticle) LinkTo(*action, "Particle", effect);
                if (lay) lay(h, scene, *action);
            },
            twin));
        action = world.Find<CActionLogic>("Act");
        effect = world.Find<CParticleEffect2D>("Fx");
        ASSERT_TRUE(action);
        // A test may have deleted the effect before saving.
        if (effect) ASSERT_TRUE(effect->GetEffectInstance());
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        SRand(7);
    }
    size_t Live() const { return effect->GetState().emitters.at(0).particles.size(); }
    // Plays the effect for a moment, so particles are out.
    void Emit() {
        ASSERT_TRUE(effect);
        effect->Play();
        world.Frames(2, 0.1f);
        ASSERT_GT(Live(), 0u);
    }

    AnimActionWorld world;
    TriggerLog heard;
    std::shared_ptr<CActionLogic> action;
    std::shared_ptr<CParticleEffect2D> effect;
};

TEST_F(FxActions, PlayStartsTheEffect) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin);
        LoadWith("CPlayFXAction", true, {}, twin);
        ASSERT_TRUE(effect);
        ASSERT_FALSE(effect->IsPlaying());
        EXPECT_TRUE(action->FireAction());
        EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
        EXPECT_TRUE(effect->IsPlaying());
        world.Frames(2, 0.1f);
        EXPECT_GT(Live(), 0u);
        EXPECT_TRUE(world.log.Messages('e').empty());
        heard.Clear();
    }
}

TEST_F(FxActions, PlayWithoutAnEffectLogsAndIsNotFired) {
    for (bool deleted : {false, true}) {
        SCOPED_TRACE(deleted);
        LoadWith("CPlayFXAction", deleted, [&](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass&) {
            if (deleted) h.DestroyObject(*Child(scene, "Fx")->GetGuid());
        });
        EXPECT_FALSE(action->FireAction());
        EXPECT_TRUE(heard.Heard().empty());
        EXPECT_EQ(world.log.Messages('e'), Lines{"Particle not set!"});
        EXPECT_EQ(effect == nullptr, deleted);
        if (effect) EXPECT_FALSE(effect->IsPlaying());
    }
}

struct SStopFxCase {
    const char* name;
    bool onlyEmitters;
    bool particlesRemain;
};

class StopFx : public FxActions, public ::testing::WithParamInterface<SStopFxCase> {};

TEST_P(StopFx, StopsTheEffectOrOnlyItsEmitters) {
    const SStopFxCase& c = GetParam();
    LoadWith("CStopFXAction", true, [&](CHierarchy&, const HierarchyObjectPtr&, CRttiClass& a) {
        SetText(a, "Stop only emitters", c.onlyEmitters ? "1" : "0");
    });
    Emit();
    const size_t before = Live();
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_EQ(effect->IsPlaying(), c.particlesRemain);
    EXPECT_EQ(Live() == before, c.particlesRemain);
    world.Frames(1, 0.1f);
    EXPECT_EQ(Live() > 0, c.particlesRemain) << "emitted particles live out their lives";
    world.Frames(15, 0.1f);
    EXPECT_EQ(Live(), 0u);
    EXPECT_FALSE(effect->IsPlaying());
}

const SStopFxCase kStopFxCases[] = {
    {"Whole", false, false},
    {"OnlyEmitters", true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, StopFx, ::testing::ValuesIn(kStopFxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FxActions, StopWithoutAnEffectIsNotFiredAndLogsNothing) {
    LoadWith("CStopFXAction", false);
    EXPECT_FALSE(action->FireAction());
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(world.log.Messages('e').empty());
}

TEST_F(FxActions, CollapsePullsTheLiveParticlesToThePointWithTheNewLifetime) {
    LoadWith("CCollapseFXAction", true, [](CHierarchy&, const HierarchyObjectPtr& scene, CRttiClass& a) {
        LinkTo(a, "Reference Point Object", Child(scene, "Point"));
        SetText(a, "Collapse Effect Duration", "0.5");
        SetText(a, "Particle Lifetime To Set", "0.4");
    });
    Emit();
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_FALSE(effect->IsEmitting());
    const SEmitter2DState& state = effect->GetState().emitters.at(0);
    ASSERT_FALSE(state.motions.empty());
    for (size_t i = 0; i < state.motions.size() && i < state.particles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(state.motions[i].lifetime - state.motions[i].age, 0.4f, 1e-5f);
        // Toward the point: 2 (point - particle) / duration squared.
        EXPECT_NEAR(state.motions[i].gravity.x, 2.0f * (300.0f - state.particles[i].x) / 0.25f, 1e-2f);
    }
    world.Frames(6, 0.1f);
    EXPECT_EQ(Live(), 0u) << "every particle ends with its new lifetime";
    EXPECT_TRUE(world.log.Messages('e').empty());
}

struct SCollapseRefusal {
    const char* name;
    bool particle;
    bool point;
    const char* duration;
    const char* message;  // "%s" stands for the action's path
};

class CollapseRefusal : public FxActions, public ::testing::WithParamInterface<SCollapseRefusal> {};

TEST_P(CollapseRefusal, LogsAndLeavesTheEffectAlone) {
    const SCollapseRefusal& c = GetParam();
    LoadWith("CCollapseFXAction", c.particle, [&](CHierarchy&, const HierarchyObjectPtr& scene, CRttiClass& a) {
        if (c.point) LinkTo(a, "Reference Point Object", Child(scene, "Point"));
        SetText(a, "Collapse Effect Duration", c.duration);
    });
    Emit();
    const std::vector<SParticle2DMotion> before = effect->GetState().emitters.at(0).motions;
    world.log.Clear();
    EXPECT_FALSE(action->FireAction());
    EXPECT_TRUE(heard.Heard().empty());
    std::string expected = c.message;
    expected.replace(expected.find("%s"), 2, action->GetPath());
    EXPECT_EQ(world.log.Messages('e'), Lines{expected});
    EXPECT_TRUE(effect->IsEmitting());
    const std::vector<SParticle2DMotion>& after = effect->GetState().emitters.at(0).motions;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].lifetime, before[i].lifetime);
        EXPECT_EQ(after[i].gravity.x, before[i].gravity.x);
    }
}

const SCollapseRefusal kCollapseRefusals[] = {
    {"NoParticle", false, true, "1", "Particle not set in action %s!"},
    {"NoReferencePoint", true, false, "1", "Reference Point Object not set in action %s!"},
    {"ZeroDuration", true, true, "0", "Collapse Effect Duration 0.000000 refused in action %s!"},
    {"NegativeDuration", true, true, "-2", "Collapse Effect Duration -2.000000 refused in action %s!"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CollapseRefusal, ::testing::ValuesIn(kCollapseRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace animactiontest
