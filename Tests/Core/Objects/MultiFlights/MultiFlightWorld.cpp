// The multi-flight tests' world: writing, loading, finding and stepping.

#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Effects/EffectFileWriter.h"

#include <fstream>
#include <iterator>

namespace mftest {

MultiFlightWorld::MultiFlightWorld() {
    m_World.Start();
    // The particle effects find their effect files through the root's
    // effect manager, made on first use.
    zk::CMorl::Instance()->GetEffectManager();
    m_Builder = std::make_unique<projecttest::FileBuilder>();
    m_ProjectHierarchy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    zk::CHierarchyObject* project = zk::CHierarchyObject::From(
        m_ProjectHierarchy->CreateObject("CProject", "Project", m_ProjectHierarchy->GetRoot()));
    m_Project = project ? zk::rtti_pointer_cast<zk::CProject>(project->GetSelf()) : nullptr;
}

MultiFlightWorld::~MultiFlightWorld() {
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded.reset();
    m_Builder.reset();
    m_Project.reset();
    if (m_ProjectHierarchy) m_ProjectHierarchy->Finalize();
}

zk::HierarchyObjectPtr MultiFlightWorld::ObjectOf(const std::shared_ptr<zk::CRttiClass>& object) const {
    const std::shared_ptr<zk::CHierarchyObject> asObject = zk::rtti_pointer_cast<zk::CHierarchyObject>(object);
    return asObject ? asObject->GetObjectSelf() : m_Builder->Root();
}

bool MultiFlightWorld::Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                           const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

bool MultiFlightWorld::Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                            const std::shared_ptr<zk::CRttiClass>& target) {
    return target && Set(object, field, zk::MORL_GUID::ToString(*target->GetGuid()));
}

bool MultiFlightWorld::AddItem(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                               const std::shared_ptr<zk::CRttiClass>& target) {
    const zk::ClassTypeInfoPtr type = object ? object->GetClassTypeInfo() : nullptr;
    const std::shared_ptr<zk::CClassField> list = type ? type->FindField(field) : nullptr;
    return list && target &&
           list->AddItemFromString(object.get(), zk::MORL_GUID::ToString(*target->GetGuid()),
                                   m_Builder->Get()->GetInstanceTag());
}

zk::SEmitter2DDesc MfEmitter(float duration, float life) {
    zk::SEmitter2DDesc emitter;
    emitter.texture = "spark.png";
    emitter.particleFrequency = 40.0f;
    emitter.duration = duration;
    emitter.lifeTime = {life, life, life, false, false};
    return emitter;
}

std::string MultiFlightWorld::WriteEffect(const std::string& stem, const std::vector<zk::SEmitter2DDesc>& emitters) {
    fxtest::SEffectFileContent content;
    content.emitters = emitters;
    const std::string name = stem + ".zarneleffect";
    std::ofstream(m_World.Game() + "/" + name, std::ios::binary | std::ios::trunc)
        << fxtest::CEffectFileWriter::Write(content, 3);
    if (m_World.fileSystem) m_World.fileSystem->Rescan(nullptr);
    return name;
}

std::shared_ptr<zk::CHierarchy> MultiFlightWorld::Load(bool twin, const std::function<void(std::string&)>& edit) {
    const std::string name = "multiflights" + std::to_string(++m_Files) + ".morlmap";
    m_Builder->Save(m_World.Game(), name, twin && !edit);
    if (edit) {
        const std::string path = m_World.Game() + "/" + name;
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        edit(text);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (!m_Loaded->Load(m_World.Game() + "/" + name, true)) {
        m_Loaded->Finalize();
        m_Loaded.reset();
        return m_Loaded;
    }
    if (m_Project) m_Loaded->SetProject(m_Project->GetObjectSelf());
    return m_Loaded;
}

void MultiFlightWorld::Frame(float seconds) {
    m_Loaded->Update(seconds);
    if (m_Project) m_Project->Update(seconds);
}

}  // namespace mftest
