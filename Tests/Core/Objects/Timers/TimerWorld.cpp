// The timer tests' world: map writing and loading, frames, saves.

#include "Tests/Core/Objects/Timers/TimerWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

namespace timerstest {

namespace {
std::shared_ptr<zk::CRttiClass> HeldBy(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}
}  // namespace

TimerWorld::TimerWorld() {
    m_World.Start();
    m_Map = std::make_unique<projecttest::FileBuilder>();
    m_ProjectHierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    m_Project =
        As<zk::CProject>(m_ProjectHierarchy->CreateObject("CProject", "Project", m_ProjectHierarchy->GetRoot()));
    EXPECT_TRUE(m_Project);
}

TimerWorld::~TimerWorld() {
    for (const auto& hierarchy : m_Loaded)
        if (hierarchy->IsInitialized()) hierarchy->Finalize();
    if (m_ProjectHierarchy->IsInitialized()) m_ProjectHierarchy->Finalize();
}

zk::HierarchyObjectPtr TimerWorld::Make(const std::string& className, const std::string& name,
                                        const zk::HierarchyObjectPtr& parent) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    if (!type) return nullptr;
    zk::HierarchyObjectPtr made = m_Map->Get()->CreateObject(type, name, parent ? parent : m_Map->Root());
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

void TimerWorld::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text,
                     const std::string& group) {
    std::shared_ptr<zk::CRttiClass> held = HeldBy(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, group) : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

void TimerWorld::Store(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::CRttiClass> held = HeldBy(object);
    ASSERT_TRUE(held);
    const std::shared_ptr<zk::CClassField> found = held->GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    EXPECT_TRUE(found->FromString(held.get(), text, 0)) << field << " = " << text;
}

void TimerWorld::Refer(const zk::HierarchyObjectPtr& object, const std::string& field,
                       const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = HeldBy(target);
    ASSERT_TRUE(held);
    Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

std::shared_ptr<zk::CHierarchy> TimerWorld::Load(EMapForm form, bool editor) {
    const std::string file = "timers" + std::to_string(m_Files++) + ".morlmap";
    m_Map->Save(m_World.Game(), file, form == EMapForm::Binary);
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(editor, false);
    const std::string path = m_World.Game() + "/" + file;
    if (form == EMapForm::Binary)
        EXPECT_TRUE(read->LoadFromStream(zk::CHierarchy::GetBinaryFileName(path), true)) << file;
    else
        EXPECT_TRUE(read->Load(path, true)) << file;
    read->SetProject(m_Project->GetObjectSelf());
    m_Loaded.push_back(read);
    return read;
}

std::shared_ptr<zk::CHierarchy> TimerWorld::SaveAndReload(const std::shared_ptr<zk::CHierarchy>& running) {
    const std::string save = m_World.Root() + "/save" + std::to_string(m_Files++) + ".morlbin";
    EXPECT_TRUE(running->SaveToStream(save)) << save;
    running->Finalize();
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    EXPECT_TRUE(read->LoadFromStream(save, true)) << save;
    read->SetProject(m_Project->GetObjectSelf());
    m_Loaded.push_back(read);
    return read;
}

void TimerWorld::Frame(const std::shared_ptr<zk::CHierarchy>& map, float step) {
    map->Update(step);
    m_Project->Update(step);
}

void TimerWorld::Frames(const std::shared_ptr<zk::CHierarchy>& map, float step, int count) {
    for (int i = 0; i < count; ++i) Frame(map, step);
}

std::vector<std::string> ChildNamesOf(const zk::CHierarchyObject& object) {
    std::vector<std::string> names;
    for (zk::CHierarchyObject* child : object.GetChildren()) names.push_back(child->GetName());
    return names;
}

}  // namespace timerstest
