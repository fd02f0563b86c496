// The fader scenario's fields and its registration with the project.

#include "Core/Source/Objects/FaderScenario.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFaderScenario, CScenario, 0)

bool CFaderScenario::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFaderScenario;
    FieldTable<C> fields(type);
    fields.Field("Direction", &C::m_Direction, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Type", &C::m_Type, kFieldNamedValues).DropDown(nullptr);
    return true;
}

namespace {

// The project of the object's hierarchy; empty without one.
std::shared_ptr<CProject> ProjectOf(CHierarchyObject& object) {
    CHierarchyObject* project = CHierarchyObject::From(object.GetProject());
    return project ? rtti_pointer_cast<CProject>(project->GetSelf()) : std::shared_ptr<CProject>();
}

}  // namespace

void CFaderScenario::RegisterWithProject() {
    if (std::shared_ptr<CProject> project = ProjectOf(*this))
        project->RegisterFader(rtti_pointer_cast<CFaderScenario>(GetSelf()));
}

void CFaderScenario::OnLoad() {
    // A fader saved while playing starts its run again before it registers.
    CScenario::OnLoad();
    RegisterWithProject();
}

void CFaderScenario::EnterLocation() {
    CScenario::EnterLocation();
    // Faders of ordinary maps register only when loaded.
    if (m_Type != kOrdinaryMap) RegisterWithProject();
}

void CFaderScenario::Uninitialize() {
    if (std::shared_ptr<CProject> project = ProjectOf(*this)) project->UnregisterFader(*this);
    CScenario::Uninitialize();
}

}  // namespace zk
