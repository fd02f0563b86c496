// The flight tests' world: writing, loading and finding objects.

#include "Tests/Core/Objects/Flights/FlightWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"

namespace flighttest {

FlightWorld::FlightWorld() {
    m_Project.Start();
    m_Builder = std::make_unique<projecttest::FileBuilder>();
}

FlightWorld::~FlightWorld() {
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded.reset();
    m_Builder.reset();
}

std::shared_ptr<zk::CRttiClass> FlightWorld::AddClass(const std::string& className, const std::string& name,
                                                      const std::shared_ptr<zk::CRttiClass>& parent) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    if (!type) return nullptr;
    const std::shared_ptr<zk::CHierarchyObject> parentObject = zk::rtti_pointer_cast<zk::CHierarchyObject>(parent);
    const zk::HierarchyObjectPtr under = parentObject ? parentObject->GetObjectSelf() : m_Builder->Root();
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(m_Builder->Get()->CreateObject(type, name, under));
    return made ? made->GetSelf() : nullptr;
}

bool FlightWorld::Set(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                      const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

bool FlightWorld::Link(const std::shared_ptr<zk::CRttiClass>& object, const std::string& field,
                       const std::shared_ptr<zk::CRttiClass>& target) {
    return target && Set(object, field, zk::MORL_GUID::ToString(*target->GetGuid()));
}

std::shared_ptr<zk::CHierarchy> FlightWorld::Load(bool twin) {
    const std::string name = "flights" + std::to_string(++m_Files) + ".morlmap";
    m_Builder->Save(m_Project.Game(), name, twin);
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (!m_Loaded->Load(m_Project.Game() + "/" + name, true)) {
        m_Loaded->Finalize();
        m_Loaded.reset();
    }
    return m_Loaded;
}

}  // namespace flighttest
