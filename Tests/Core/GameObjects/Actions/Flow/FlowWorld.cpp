#include "Tests/Core/GameObjects/Actions/Flow/FlowWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

namespace flowtest {

namespace {
std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}
}  // namespace

FlowWorld::FlowWorld() : m_Map(std::make_unique<projecttest::FileBuilder>()) { m_World.Start(); }

FlowWorld::~FlowWorld() {
    for (const auto& hierarchy : m_Loaded)
        if (hierarchy->IsInitialized()) hierarchy->Finalize();
}

zk::HierarchyObjectPtr FlowWorld::Make(const std::string& className, const std::string& name,
                                       const zk::HierarchyObjectPtr& parent) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    if (!type) return nullptr;
    zk::HierarchyObjectPtr made = m_Map->Get()->CreateObject(type, name, parent ? parent : m_Map->Root());
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

zk::HierarchyObjectPtr FlowWorld::Log(const std::string& name, const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr log = Make("CLogDebugInfoAction", name, parent);
    Set(log, "Log text", name);
    return log;
}

void FlowWorld::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text,
                    const std::string& group) {
    std::shared_ptr<zk::CRttiClass> held = Held(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, group) : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

void FlowWorld::Refer(const zk::HierarchyObjectPtr& object, const std::string& field,
                      const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = Held(target);
    ASSERT_TRUE(held);
    Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

std::shared_ptr<zk::CHierarchy> FlowWorld::Load() {
    const std::string file = "flow" + std::to_string(m_Files++) + ".morlmap";
    m_Map->Save(m_World.Game(), file);
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    EXPECT_TRUE(read->Load(m_World.Game() + "/" + file, true)) << file;
    m_Loaded.push_back(read);
    return read;
}

std::shared_ptr<zk::CHierarchy> FlowWorld::SaveAndReload(const std::shared_ptr<zk::CHierarchy>& running) {
    const std::string save = m_World.Root() + "/save" + std::to_string(m_Files++) + ".morlbin";
    EXPECT_TRUE(running->SaveToStream(save)) << save;
    running->Finalize();
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    EXPECT_TRUE(read->LoadFromStream(save, true)) << save;
    m_Loaded.push_back(read);
    return read;
}

std::vector<zk::TestSupport::CapturedLogEntry> FlowWorld::LogActionEntries() const {
    std::vector<zk::TestSupport::CapturedLogEntry> entries;
    for (const auto& entry : m_Log.Entries())
        if (entry.kind == 'm' && entry.function.find("CLogDebugInfoAction") != std::string::npos)
            entries.push_back(entry);
    return entries;
}

std::vector<std::string> FlowWorld::Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : LogActionEntries()) lines.push_back(entry.message);
    return lines;
}

}  // namespace flowtest
