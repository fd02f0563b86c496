// Particle effect objects in a 2D scene: playing, stopping, draining,
// looping, attraction, fast-forward, autostart, auto-delete and validation,
// and what the null renderer's particle emitters receive each frame.

#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxParticleEmitter2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace fxobjtest {
namespace {

using namespace zk;
using fxtest::CEffectFileWriter;
using fxtest::SEffectFileContent;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

SEmitter2DDesc Steady(const std::string& texture, float life) {
    SEmitter2DDesc e;
    e.texture = texture;
    e.particleFrequency = 40.0f;
    e.duration = 0.5f;
    e.lifeTime = {life, life, life, false, false};
    return e;
}

class EffectObjects : public ::testing::Test, public ZarnelTest::NullRendererGameFolder {
protected:
    EffectObjects() : NullRendererGameFolder("zarnel-effect-objects", 800, 600) {
        CMorl::Instance()->GetEffectManager();
        map = ZarnelTest::MakeHierarchy("Effects");
        scene = As<CBaseScene2D>(map->CreateObject("CBaseScene2D", "Scene", nullptr));
        EXPECT_TRUE(scene);
        if (scene) scene->SetGfxScene(GetRenderer()->CreateScene2D());
        SRand(99);
    }
    ~EffectObjects() override {
        if (map->IsInitialized()) map->Finalize();
    }

    // A file of a name no other test uses: the registry lives for the run.
    std::string WriteEffect(const std::string& stem, const std::vector<SEmitter2DDesc>& emitters) {
        SEffectFileContent content;
        content.offsetStartTime = 0.3f;
        content.emitters = emitters;
        const std::string name = stem + ".zarneleffect";
        folder.Write(name, CEffectFileWriter::Write(content, 3));
        files->Rescan(nullptr);
        return name;
    }
    std::shared_ptr<CParticleEffect2D> Make(const std::string& file) {
        auto effect = As<CParticleEffect2D>(map->CreateObject("CParticleEffect2D", "Fx", scene));
        if (effect) effect->SetEffectFile(file);
        return effect;
    }
    void Step(float seconds) { map->UpdateHierarchy(map->GetRoot(), seconds); }
    static std::shared_ptr<CGfxParticleEmitter2D> Gfx(const std::shared_ptr<CParticleEffect2D>& effect, size_t i) {
        return std::dynamic_pointer_cast<CGfxParticleEmitter2D>(effect->GetEmitterGfx().at(i));
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
};

TEST_F(EffectObjects, TheRendererReceivesEachEmittersParticles) {
    SEmitter2DDesc local = Steady("a.png", 5.0f);
    local.position = {10.0f, 5.0f};
    local.rotation = 0.5f;
    local.alphaBlendMode = 2;
    SEmitter2DDesc world = Steady("b.png", 5.0f);
    world.worldSpace = true;
    world.alphaBlendMode = 3;
    auto effect = Make(WriteEffect("render", {local, world}));
    ASSERT_TRUE(effect && effect->GetEffectInstance());
    EXPECT_EQ(effect->GetWidth(), 50.0f);
    effect->SetPosition({200.0f, 100.0f});
    effect->Play();
    ASSERT_TRUE(effect->IsPlaying());
    Step(0.1f);
    ASSERT_EQ(effect->GetEmitterGfx().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        std::shared_ptr<CGfxParticleEmitter2D> gfx = Gfx(effect, i);
        ASSERT_TRUE(gfx);
        const std::vector<SParticle2D>& mine = effect->GetState().emitters[i].particles;
        ASSERT_EQ(gfx->GetParticles().size(), mine.size()) << i;
        EXPECT_EQ(mine.size(), 4u) << i;
        EXPECT_EQ(std::memcmp(gfx->GetParticles().data(), mine.data(), mine.size() * sizeof(SParticle2D)), 0) << i;
        EXPECT_EQ(gfx->GetParticles()[0].ua, 0.0f);
        EXPECT_EQ(gfx->GetParticles()[0].vb, 1.0f);
    }
    EXPECT_EQ(*Gfx(effect, 0)->GetTextureName(), "a.png");
    EXPECT_EQ(*Gfx(effect, 1)->GetTextureName(), "b.png");
    EXPECT_EQ(Gfx(effect, 0)->GetAlphaMode(), 2);
    EXPECT_EQ(Gfx(effect, 1)->GetAlphaMode(), 3);
    // The local emitter is rotated and moved within the object.
    const matrix4& t = *Gfx(effect, 0)->GetTransform();
    EXPECT_NEAR(t.m[0], std::cos(0.5f), 1e-6f);
    EXPECT_NEAR(t.m[1], std::sin(0.5f), 1e-6f);
    EXPECT_EQ(t.m[12], 10.0f);
    EXPECT_EQ(t.m[13], 5.0f);
    // The world-space emitter draws in the scene's frame; its particles were
    // born at the object's place.
    EXPECT_EQ(*Gfx(effect, 1)->GetTransform(), effect->GetSceneTransformation());
    EXPECT_NEAR(effect->GetState().emitters[1].particles[0].x, 200.0f, 1e-3f);
    // Local particles stay near the emitter's own origin.
    EXPECT_LT(std::fabs(effect->GetState().emitters[0].particles[0].x), 1.0f);
}

TEST_F(EffectObjects, PlayStopAndDrain) {
    auto effect = Make(WriteEffect("drain", {Steady("a.png", 0.2f)}));
    ASSERT_TRUE(effect);
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(effect, {"OnPlay", "OnStop", "OnLoop"}));
    effect->Play();
    effect->Play();
    Step(0.1f);
    EXPECT_TRUE(effect->IsEmitting());
    effect->StopEmitters();
    EXPECT_FALSE(effect->IsEmitting());
    const size_t live = effect->GetState().emitters[0].particles.size();
    EXPECT_GT(live, 0u);
    Step(0.05f);
    EXPECT_LE(effect->GetState().emitters[0].particles.size(), live);
    // StartEmitters on a playing effect only lifts the stop.
    effect->StartEmitters();
    EXPECT_TRUE(effect->IsEmitting());
    effect->StopEmitters();
    for (int i = 0; i < 10 && effect->IsPlaying(); ++i) Step(0.1f);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(Gfx(effect, 0)->GetParticles().empty());
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"Fx.OnPlay", "Fx.OnStop"}));
}

TEST_F(EffectObjects, ALoopedEffectRestartsWhenItsParticlesDie) {
    auto effect = Make(WriteEffect("loop", {Steady("a.png", 0.1f)}));
    ASSERT_TRUE(effect);
    effect->SetLooped(true);
    effect->FindProperty("Offset Start", "")->SetBool(true);
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(effect, {"OnPlay", "OnStop", "OnLoop"}));
    effect->Play();
    // The Offset Start jumps to the effect's 0.3 s.
    EXPECT_NEAR(effect->GetState().clock, 0.3f, 1e-5f);
    for (int i = 0; i < 8; ++i) Step(0.05f);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(log.Heard(), (std::vector<std::string>{"Fx.OnPlay", "Fx.OnLoop"}));
    // A looped restart starts from 0, without the jump.
    EXPECT_LT(effect->GetState().clock, 0.3f);
    float remaining = 0.0f;
    EXPECT_FALSE(effect->IsBusy(remaining));
}

TEST_F(EffectObjects, FastForwardStopsAFiniteEffect) {
    SEmitter2DDesc endless = Steady("a.png", 1.0f);
    endless.duration = 0.0f;
    auto finite = Make(WriteEffect("finite", {Steady("a.png", 1.0f)}));
    auto forever = Make(WriteEffect("endless", {endless}));
    ASSERT_TRUE(finite && forever);
    EXPECT_TRUE(finite->IsFinite());
    // Duration 0 emits without end: not finite, and so never busy for ever.
    EXPECT_FALSE(forever->IsFinite());
    finite->Play();
    forever->Play();
    float remaining = 0.0f;
    EXPECT_TRUE(finite->IsBusy(remaining));
    EXPECT_FALSE(forever->IsBusy(remaining));
    finite->FastForward();
    forever->FastForward();
    EXPECT_FALSE(finite->IsPlaying());
    EXPECT_TRUE(forever->IsPlaying());
}

TEST_F(EffectObjects, AttractionPullsTheLiveParticles) {
    auto effect = Make(WriteEffect("attract", {Steady("a.png", 1.0f)}));
    ASSERT_TRUE(effect);
    effect->Play();
    Step(0.1f);
    effect->AttractTo({300.0f, 0.0f}, 0.5f, 0.4f);
    EXPECT_FALSE(effect->IsEmitting());
    for (const SParticle2DMotion& m : effect->GetState().emitters[0].motions) {
        EXPECT_GT(m.gravity.x, 0.0f);
        EXPECT_NEAR(m.lifetime - m.age, 0.4f, 1e-5f);
    }
    for (int i = 0; i < 10 && effect->IsPlaying(); ++i) Step(0.1f);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(EffectObjects, AutostartOnceAndAutoDelete) {
    auto effect = Make(WriteEffect("auto", {Steady("a.png", 0.1f)}));
    ASSERT_TRUE(effect);
    effect->FindProperty("Autostart", "")->SetBool(true);
    effect->EnterLocation();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(effect->FindProperty("Autostart", "")->GetBool());
    effect->Stop();
    effect->EnterLocation();
    EXPECT_FALSE(effect->IsPlaying());

    effect->SetAutoDelete(true);
    effect->Play();
    const MORL_GUID guid = *effect->GetGuid();
    for (int i = 0; i < 20 && map->FindObjectByGuid(guid); ++i) Step(0.1f);
    EXPECT_FALSE(map->FindObjectByGuid(guid));
}

TEST_F(EffectObjects, ChangingTheFileSwapsTheDescription) {
    auto effect = Make(WriteEffect("first", {Steady("a.png", 1.0f)}));
    ASSERT_TRUE(effect);
    std::shared_ptr<CEffectInstance2D> first = effect->GetEffectInstance();
    effect->SetEffectFile(WriteEffect("second", {Steady("a.png", 1.0f), Steady("b.png", 1.0f)}));
    EXPECT_NE(effect->GetEffectInstance(), first);
    EXPECT_EQ(effect->GetState().emitters.size(), 2u);
    EXPECT_EQ(effect->GetEffectFile(), "second.zarneleffect");
}

TEST_F(EffectObjects, EditingTheSystemRebuildsAPlayingEffect) {
    // The editor's tree of an effect with no compiled file: the object plays
    // the very description the tree edits.
    std::shared_ptr<CHierarchy> editor = CMorl::Instance()->CreateHierarchy(true, false);
    HierarchyObjectPtr system = editor->CreateObject("CParticleSystem", "livefx", {});
    HierarchyObjectPtr emitter = editor->CreateObject("CEmitter2D", "sparks", system);
    emitter->FindProperty("Texture", "")->SetString("old.png");
    editor->CreateObject("CParticle2D", "sparks", emitter);
    auto effect = Make("livefx");
    ASSERT_TRUE(effect && effect->GetEffectInstance());
    effect->Play();
    Step(0.1f);
    ASSERT_EQ(effect->GetEmitterGfx().size(), 1u);
    EXPECT_EQ(*Gfx(effect, 0)->GetTextureName(), "old.png");
    const int32_t seen = effect->GetState().revisionSeen;
    emitter->FindProperty("Texture", "")->SetString("new.png");
    editor->CreateObject("CEmitter2D", "smoke", system);
    Step(0.05f);
    EXPECT_GT(effect->GetState().revisionSeen, seen);
    ASSERT_EQ(effect->GetEmitterGfx().size(), 2u);
    EXPECT_EQ(*Gfx(effect, 0)->GetTextureName(), "new.png");
    editor->Finalize();
}

TEST_F(EffectObjects, APlayingEffectResumesAfterASaveAndLoad) {
    const std::string file = WriteEffect("resume", {Steady("a.png", 1.0f)});
    const bool saved = ZarnelTest::SaveBuiltScene(
        folder.Root(), "Resume",
        [&](CHierarchy& built, const HierarchyObjectPtr& builtScene) {
            auto effect = As<CParticleEffect2D>(built.CreateObject("CParticleEffect2D", "Fx", builtScene));
            ASSERT_TRUE(effect);
            effect->SetEffectFile(file);
            effect->FindProperty("Time Multiplier", "")->SetFloat(2.0f);
            effect->Play();
        },
        true);
    ASSERT_TRUE(saved);
    for (ZarnelTest::EStoredForm form : {ZarnelTest::EStoredForm::kMapFile, ZarnelTest::EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy("Resume");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*loaded, folder.Root(), "Resume", form));
        auto effect = As<CParticleEffect2D>(loaded->FindObjectByPath("Scene.Fx"));
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(effect->GetEffectFile(), file);
        ASSERT_TRUE(effect->GetEffectInstance());
        EXPECT_TRUE(effect->GetState().alive);
        // Twice the time: 0.1 s of frames are 0.2 s of effect.
        loaded->UpdateHierarchy(loaded->GetRoot(), 0.1f);
        EXPECT_NEAR(effect->GetState().clock, 0.2f, 1e-5f);
        loaded->Finalize();
    }
}

TEST_F(EffectObjects, ValidationAndAMissingFile) {
    auto effect = Make(" \t");
    ASSERT_TRUE(effect);
    TestSupport::LogCapture log;
    EXPECT_FALSE(effect->Validate(effect));
    const std::vector<std::string> errors = log.Messages('e');
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Empty particle effect: ", 0), 0u) << errors[0];
    auto missing = Make("nowhere.zarneleffect");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->GetEffectInstance());
    missing->Play();
    Step(0.1f);
    float remaining = 0.0f;
    EXPECT_TRUE(missing->IsBusy(remaining));
    EXPECT_TRUE(missing->IsFinite());
}

}  // namespace
}  // namespace fxobjtest
