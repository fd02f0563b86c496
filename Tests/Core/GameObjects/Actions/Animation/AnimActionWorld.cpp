#include "Tests/Core/GameObjects/Actions/Animation/AnimActionWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

namespace animactiontest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAnimNoteAction, CActionLogic, 0)

std::vector<std::string>& AnimJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CAnimNoteAction::DoFireAction() {
    AnimJournal().push_back("fire " + GetName());
    return true;
}

bool CAnimNoteAction::DoFakeFireAction() {
    AnimJournal().push_back("fake " + GetName());
    return true;
}

AnimActionWorld::AnimActionWorld() : NullRendererGameFolder("zarnel-anim-actions", 800, 600) {
    CMorl::Instance()->GetEffectManager();
}

AnimActionWorld::~AnimActionWorld() {
    if (m_Loaded && m_Loaded->IsInitialized()) m_Loaded->Finalize();
    m_Loaded.reset();
}

std::shared_ptr<CHierarchy> AnimActionWorld::Load(const std::string& name, const Builder& build, bool twin) {
    const std::string path = folder / (name + ".morlmap");
    {
        std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
        original->SetName(name);
        HierarchyObjectPtr scene =
            original->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", original->GetRoot());
        build(*original, scene);
        bool saved = original->Save(path, "");
        if (saved && twin) saved = original->SaveToStream(CHierarchy::GetBinaryFileName(path));
        original->Finalize();
        if (!saved) return nullptr;
    }
    files->Rescan(nullptr);
    if (m_Loaded && m_Loaded->IsInitialized()) m_Loaded->Finalize();
    m_Loaded = CMorl::Morl()->CreateHierarchy(false, false);
    if (!m_Loaded->Load(path, true)) {
        m_Loaded.reset();
        return nullptr;
    }
    AnimJournal().clear();
    log.Clear();
    return m_Loaded;
}

HierarchyObjectPtr AnimActionWorld::FindObject(const std::string& name) {
    return m_Loaded ? ZarnelTest::FindDescendant(m_Loaded->GetRoot(), name) : nullptr;
}

void AnimActionWorld::Frames(int count, float seconds) {
    for (int i = 0; i < count && m_Loaded; ++i) m_Loaded->Update(seconds);
}

void AnimActionWorld::Write(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    files->Rescan(nullptr);
}

void AnimActionWorld::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    Write(name, std::string(bytes.begin(), bytes.end()));
}

std::shared_ptr<CHierarchyObject> Child(const HierarchyObjectPtr& parent, const std::string& name) {
    CHierarchyObject* held = CHierarchyObject::From(ZarnelTest::FindDescendant(parent, name));
    return held ? rtti_pointer_cast<CHierarchyObject>(held->GetSelf()) : nullptr;
}

void SetText(CRttiClass& object, const std::string& field, const std::string& text) {
    std::shared_ptr<IProperty> property = object.FindProperty(field, "");
    ASSERT_TRUE(property) << field;
    ASSERT_TRUE(property->SetString(text)) << field << " = " << text;
}

void LinkTo(CRttiClass& object, const std::string& field, const std::shared_ptr<CHierarchyObject>& target) {
    ASSERT_TRUE(target) << field;
    SetText(object, field, MORL_GUID::ToString(*target->GetGuid()));
}

std::shared_ptr<CHierarchyObject> AddTurnScenario(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                                  const std::string& name,
                                                  const std::shared_ptr<CHierarchyObject>& target) {
    auto scenario = Make<CScenario>(hierarchy, parent, name);
    if (!scenario) return nullptr;
    auto track = Make<CTrack>(hierarchy, scenario->GetObjectSelf(), "Turn");
    if (!track) return nullptr;
    track->SetObject(*target->GetGuid());
    track->FindProperty("Property", "")->SetString("Transformation.Rotation");
    auto k0 = Make<CKeyBaseFloat>(hierarchy, track->GetObjectSelf(), "CKeyFloat", "K0");
    auto k1 = Make<CKeyBaseFloat>(hierarchy, track->GetObjectSelf(), "CKeyFloat", "K1");
    if (!k0 || !k1) return nullptr;
    k0->SetTimeOffset(0.0f);
    k0->FindProperty("Position", "")->SetFloat(0.0f);
    k1->SetTimeOffset(2.0f);
    k1->FindProperty("Position", "")->SetFloat(2.0f);
    for (const char* event : {"OnPlay", "OnPlayBackward", "OnLoop", "OnEnd"})
        Make<CAnimNoteAction>(hierarchy, scenario->GetObjectSelf(), std::string(event) + "_" + name);
    return scenario;
}

std::vector<float> KeyTimes(const std::shared_ptr<CHierarchyObject>& scenario) {
    std::vector<float> times;
    auto held = rtti_pointer_cast<CScenario>(scenario);
    if (!held) return times;
    for (CTrack* track : held->GetTracks())
        for (int32_t i = 0; i < track->GetKeyCount(); ++i) {
            float time = 0.0f;
            if (track->GetKeyTime(i, time)) times.push_back(time);
        }
    return times;
}

}  // namespace animactiontest
