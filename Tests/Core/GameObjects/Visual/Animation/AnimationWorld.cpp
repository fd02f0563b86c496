#include "Tests/Core/GameObjects/Visual/Animation/AnimationWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace animtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CANRecordAction, zk::CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CANEar, zk::CHierarchyObject, 0)

bool CANEar::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "Hear", &CANEar::Hear);
    return true;
}

void CANEar::Hear() { AnimJournal().push_back(GetName()); }

bool CANRecordAction::DoFireAction() {
    AnimJournal().push_back("action " + GetName());
    return true;
}

bool CANRecordAction::DoFakeFireAction() { return DoFireAction(); }

std::vector<std::string>& AnimJournal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {

std::string ToText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

AnimationWorld::RendererOverGameFiles::~RendererOverGameFiles() { zk::ReleaseRenderer(); }

AnimationWorld::AnimationWorld() {
    AnimJournal().clear();
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&m_Renderer.host, nullptr));
    const std::vector<uint8_t> strip = ZarnelTest::SolidPng(16 * kAnimFrames, 24, 0xFF00FF00u);
    ZarnelTest::WriteFileBytes(m_World.Game() + "/strip.png", std::string(strip.begin(), strip.end()));
    ZarnelTest::WriteFileBytes(m_World.Game() + "/walk.morlimage",
                               ZarnelTest::StripAnimation("strip.png", kAnimFrames, "10"));
    m_World.Project().fileSystem->Rescan(nullptr);
    m_Scene = m_World.Add("CNonWideScene2D", "Scene");
}

AnimationWorld::~AnimationWorld() {
    for (const std::shared_ptr<zk::CHierarchy>& reloaded : m_Reloaded) reloaded->Finalize();
}

zk::HierarchyObjectPtr AnimationWorld::Add(const std::string& className, const std::string& name,
                                           const zk::HierarchyObjectPtr& parent) {
    return m_World.Add(className, name, parent);
}

zk::HierarchyObjectPtr AnimationWorld::AddPanel(const std::string& name, bool looped) {
    zk::HierarchyObjectPtr panel = m_World.Add("CPanel", name, m_Scene);
    EXPECT_TRUE(panel && m_World.Set(panel, "Texture Name", "walk.morlimage")) << name;
    if (looped) EXPECT_TRUE(m_World.Set(panel, "Looped", "1"));
    return panel;
}

zk::HierarchyObjectPtr AnimationWorld::AddScenario(const std::string& name, const zk::HierarchyObjectPtr& target,
                                                   float seconds) {
    zk::HierarchyObjectPtr scenario = m_World.Add("CScenario", name);
    zk::HierarchyObjectPtr track = m_World.Add("CTrack", "Width", scenario);
    EXPECT_TRUE(scenario && track && target);
    EXPECT_TRUE(m_World.Link(track, "Object", target));
    EXPECT_TRUE(m_World.Set(track, "Property", "Width"));
    for (float time : {0.0f, seconds}) {
        zk::HierarchyObjectPtr key = m_World.Add("CKeyFloat", "Key_" + ToText(time), track);
        EXPECT_TRUE(m_World.Set(key, "Time Offset", ToText(time)));
        EXPECT_TRUE(m_World.Set(key, "Position", ToText(time / seconds * 100.0f)));
    }
    return scenario;
}

void AnimationWorld::Record(const zk::HierarchyObjectPtr& owner, const std::string& event, const std::string& tag) {
    EXPECT_TRUE(m_World.Add("CANRecordAction", event + "_" + tag, owner)) << event;
}

bool AnimationWorld::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    return m_World.Set(object, field, text);
}

bool AnimationWorld::Link(const zk::HierarchyObjectPtr& object, const std::string& field,
                          const zk::HierarchyObjectPtr& target) {
    return m_World.Link(object, field, target);
}

bool AnimationWorld::Load() {
    std::shared_ptr<zk::CHierarchy> loaded = m_World.SaveAndLoad("animation.morlmap");
    if (!loaded) return false;
    loaded->EnterLocation();
    AnimJournal().clear();
    return true;
}

std::shared_ptr<zk::CHierarchy> AnimationWorld::Reload(const std::string& fileName) {
    if (!Loaded() || !Loaded()->Save(fileName, m_World.Game())) return nullptr;
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    m_Reloaded.push_back(read);
    if (!read->Load(m_World.Game() + "/" + fileName, true)) return nullptr;
    return read;
}

void AnimationWorld::Listen(const std::string& objectName, const std::string& trigger, const std::string& earName) {
    std::shared_ptr<zk::CHierarchy> loaded = Loaded();
    ASSERT_TRUE(loaded);
    zk::CHierarchyObject* source = zk::CHierarchyObject::From(m_World.Find(objectName));
    ASSERT_TRUE(source) << objectName;
    zk::HierarchyObjectPtr ear = loaded->CreateObject(CANEar::GetStaticTypeInfo(), earName, loaded->GetRoot());
    ASSERT_TRUE(ear);
    EXPECT_TRUE(source->ConnectTriggerTo(trigger, std::static_pointer_cast<zk::CRttiClass>(ear), "Hear")) << trigger;
}

void AnimationWorld::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Loaded()->Update(seconds);
}

bool AnimationWorld::FramesUntilHeard(const std::string& line, int count, float seconds) {
    auto heard = [&line] {
        for (const std::string& entry : AnimJournal())
            if (entry == line) return true;
        return false;
    };
    for (int i = 0; i < count && !heard(); ++i) Loaded()->Update(seconds);
    return heard();
}

}  // namespace animtest
