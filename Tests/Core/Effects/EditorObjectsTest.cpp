// The editor's particle objects over the registry's cached descriptions: a
// system hierarchy written by the engine's effect writer and found when no
// compiled file exists, edits copied into the descriptors with the revision
// raised, reloads, moves, renames, curves and the missing-descriptor texts.

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Effects/Emitter2D.h"
#include "Core/Source/Effects/Particle2D.h"
#include "Core/Source/Effects/ParticleSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Core/RootGameFolder.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

namespace fxtest {
namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> ObjectAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* base = CHierarchyObject::From(object);
    return rtti_pointer_cast<T>(base ? base->GetSelf() : nullptr);
}

std::shared_ptr<ICurve> OneCurve(float y) {
    std::shared_ptr<ICurve> curve = CCurveManager::CreateCurveOfType("", "", kCurveTypeCatmullRom);
    curve->AddKnot({0.0f, y});
    curve->AddKnot({1.0f, y * 2.0f});
    return curve;
}

class EditorParticles : public roottest::RootGameFolder {
protected:
    EditorParticles() : manager(Root().GetEffectManager()) {}

    // A system of three emitters with their particle objects, built as the
    // editor builds it under the object name, saved as "<file>.morl_effect".
    void SaveTrio(const std::string& objectName, const std::string& file) {
        std::shared_ptr<CHierarchy> made = Root().CreateHierarchy(true, false);
        HierarchyObjectPtr system = made->CreateObject("CParticleSystem", objectName, {});
        system->FindProperty("Offset Start Time", "")->SetFloat(0.75f);
        system->FindProperty("Particles GenMap", "")->SetString("spots.bmp");
        const char* names[] = {"sparks", "smoke", "embers"};
        for (int i = 0; i < 3; ++i) {
            HierarchyObjectPtr emitter = made->CreateObject("CEmitter2D", names[i], system);
            emitter->FindProperty("Texture", "")->SetString(std::string(names[i]) + ".png");
            emitter->FindProperty("Max Particles", "")->SetInt32(10 + i);
            emitter->FindProperty("Use Random", "Initial Speed")->SetBool(i == 1);
            emitter->FindProperty("Explode On Start", "")->SetBool(i == 2);
            HierarchyObjectPtr particle = made->CreateObject("CParticle2D", names[i], emitter);
            particle->FindProperty("Use Curve", "Size")->SetBool(true);
            particle->FindProperty("Value", "Life Time")->SetFloat(2.0f + i);
            ObjectAs<CParticle2D>(particle)->SetCurves("Size", {OneCurve(1.0f + i), OneCurve(3.0f)});
        }
        folder.Write("placeholder.txt", "");
        Root().SaveParticleEffect(made, folder.Root(), file + ".morl_effect");
        made->Finalize();
        Mount();
    }

    std::shared_ptr<CEffectManager> manager;
};

TEST_F(EditorParticles, AMissingFileFallsBackToTheSystemHierarchy) {
    ASSERT_TRUE(mounted);
    SaveTrio("trio_built", "trio");
    TestSupport::LogCapture log;
    std::shared_ptr<CEffectInstance2D> effect = manager->GetEffectInstance2D("trio.morl_effect", true);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(log.Contains("FX (\"trio.morl_effect\"): Loaded."));
    ASSERT_EQ(effect->GetEmitterCount(), 3u);
    EXPECT_EQ(effect->GetOffsetStartTime(), 0.75f);
    EXPECT_EQ(effect->GetGenerationHitMap(), "spots.bmp");
    EXPECT_EQ(effect->GetEmitter(1).texture, "smoke.png");
    EXPECT_EQ(effect->GetEmitter(2).maxParticles, 12);
    EXPECT_TRUE(effect->GetEmitter(1).initialSpeed.useRandom);
    EXPECT_TRUE(effect->GetEmitter(2).explodeOnStart);
    EXPECT_EQ(effect->GetEmitter(2).lifeTime.value, 4.0f);
    ASSERT_TRUE(effect->GetEmitter(0).size.curves[1]);
    EXPECT_EQ(effect->GetEmitter(0).size.curves[1]->GetKnot(1).y, 6.0f);
    // The same effect as a version-3 file reads into the same description.
    SEffectFileContent content;
    content.offsetStartTime = effect->GetOffsetStartTime();
    content.generationSize = effect->GetGenerationSize();
    content.generationHitMap = effect->GetGenerationHitMap();
    for (size_t i = 0; i < effect->GetEmitterCount(); ++i) content.emitters.push_back(effect->GetEmitter(i));
    const std::string bytes = CEffectFileWriter::Write(content, 3);
    CEffectInstance2D fromFile;
    ASSERT_EQ(fromFile.Load(StreamReader::Create(
                  MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "trio"), true)),
              0);
    EXPECT_EQ(fromFile.GetOffsetStartTime(), effect->GetOffsetStartTime());
    EXPECT_EQ(fromFile.GetGenerationHitMap(), effect->GetGenerationHitMap());
    ASSERT_EQ(fromFile.GetEmitterCount(), 3u);
    for (size_t i = 0; i < 3; ++i) ExpectSameEmitter(effect->GetEmitter(i), fromFile.GetEmitter(i));
}

TEST_F(EditorParticles, EditsRaiseTheRevisionAndPlayingStatesRebuild) {
    ASSERT_TRUE(mounted);
    SaveTrio("edit_built", "edit");
    std::shared_ptr<CHierarchy> editor = Root().LoadParticleEffect("edit.morl_effect", 0, true);
    ASSERT_TRUE(editor && editor->HasRoot());
    auto system = ObjectAs<CParticleSystem>(editor->GetRoot());
    ASSERT_TRUE(system);
    std::shared_ptr<CEffectInstance2D> effect = system->GetEffectInstance();
    ASSERT_TRUE(effect);
    EXPECT_EQ(manager->GetEffectInstance2D("edit", true), effect);
    ASSERT_EQ(effect->GetEmitterCount(), 3u);

    SEffectState2D state;
    effect->ResetState(state, matrix4());
    state.alive = true;
    EXPECT_TRUE(effect->Step(state, matrix4(), 0.01f));
    EXPECT_FALSE(effect->Step(state, matrix4(), 0.01f));

    HierarchyObjectPtr smoke = system->GetChild(1u);
    const struct {
        const char* what;
        HierarchyObjectPtr object;
        const char* name;
        const char* group;
    } edits[] = {
        {"emitter field", smoke, "Duration", ""},
        {"emitter group", smoke, "Max", "Inertia Percent"},
        {"particle group", smoke->GetChild(0u), "Value", "Rotation Speed"},
        {"system header", editor->GetRoot(), "Offset Start Time", ""},
    };
    for (const auto& e : edits) {
        const int32_t before = effect->GetRevision();
        e.object->FindProperty(e.name, e.group)->SetFloat(6.5f);
        EXPECT_EQ(effect->GetRevision(), before + 1) << e.what;
        EXPECT_TRUE(effect->Step(state, matrix4(), 0.01f)) << e.what;
    }
    EXPECT_EQ(effect->GetEmitter(1).duration, 6.5f);
    EXPECT_EQ(effect->GetEmitter(1).inertiaPercent.max, 6.5f);
    EXPECT_EQ(effect->GetEmitter(1).rotationSpeed.value, 6.5f);
    EXPECT_EQ(effect->GetOffsetStartTime(), 6.5f);

    // Moving "smoke" up swaps its descriptor with the one before.
    ASSERT_TRUE(system->MoveChildUp(smoke));
    EXPECT_EQ(effect->GetEmitter(0).texture, "smoke.png");
    EXPECT_EQ(effect->GetEmitter(1).texture, "sparks.png");
    // Renaming an emitter renames its particle object.
    ASSERT_TRUE(smoke->Rename("fog"));
    EXPECT_EQ(smoke->GetChild(0u)->GetName(), "fog");
    // Removing an emitter drops its descriptor.
    const int32_t before = effect->GetRevision();
    system->RemChild(0u);
    EXPECT_GT(effect->GetRevision(), before);
    ASSERT_EQ(effect->GetEmitterCount(), 2u);
    EXPECT_EQ(effect->GetEmitter(0).texture, "sparks.png");

    // A second load of the same system replaces the descriptors.
    std::shared_ptr<CHierarchy> again = Root().LoadParticleEffect("edit.morl_effect", 0, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(effect->GetEmitterCount(), 3u);
    again->Finalize();
    editor->Finalize();
    // Taking the trees apart leaves the description whole.
    EXPECT_EQ(effect->GetEmitterCount(), 3u);
}

TEST_F(EditorParticles, CurvesOfTheParticleObject) {
    std::shared_ptr<CHierarchy> made = Root().CreateHierarchy(true, false);
    HierarchyObjectPtr system = made->CreateObject("CParticleSystem", "curvy", {});
    HierarchyObjectPtr emitterObject = made->CreateObject("CEmitter2D", "e", system);
    auto particle = ObjectAs<CParticle2D>(made->CreateObject("CParticle2D", "p", emitterObject));
    auto emitter = ObjectAs<CEmitter2D>(emitterObject);
    ASSERT_TRUE(particle && emitter);
    EXPECT_EQ(particle->GetName(), "e");
    EXPECT_EQ(particle->GetCurveParamCount(), 5);
    const char* names[] = {"Color", "Size", "Rotation Speed", "Gravity", "Dump Force"};
    const size_t slots[] = {4, 2, 1, 2, 2};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(particle->GetCurveParamName(i), names[i]);
    EXPECT_EQ(particle->GetCurveParamName(5), "");
    EXPECT_EQ(emitter->GetCurveParamCount(), 0);
    EXPECT_TRUE(emitter->GetCurves("Color").empty());

    particle->CreateMissingCurves();
    SEmitter2DDesc* desc = emitter->GetDescriptor();
    ASSERT_TRUE(desc);
    for (int i = 0; i < 5; ++i) {
        const std::vector<std::shared_ptr<ICurve>> curves = particle->GetCurves(names[i]);
        ASSERT_EQ(curves.size(), slots[i]) << names[i];
        for (const auto& curve : curves) {
            ASSERT_TRUE(curve) << names[i];
            ASSERT_EQ(curve->GetKnotCount(), 1) << names[i];
            EXPECT_EQ(curve->GetKnot(0), (vec2{0.0f, 1.0f})) << names[i];
        }
    }
    EXPECT_EQ(desc->color.curves[3], particle->GetCurves("Color")[3]);
    EXPECT_TRUE(particle->GetCurves("Texture").empty());

    // A particle object that has no emitter above it edits nothing.
    HierarchyObjectPtr stray = made->CreateObject("CParticle2D", "stray", system);
    TestSupport::LogCapture log;
    stray->FindProperty("Per Axis", "Dump Force")->SetBool(false);
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Failed to get emitter descritptor!"});
    made->Finalize();
}

}  // namespace
}  // namespace fxtest
