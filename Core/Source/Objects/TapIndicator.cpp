#include "Core/Source/Objects/TapIndicator.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTapIndicator, CHierarchyObject2D, 0)

bool CTapIndicator::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTapIndicator> fields(type);
    fields.Field("End event source", &CTapIndicator::m_EndEventSource);
    fields.Plain("Events", "OnPlay");
    DeclareFunction(type, "OnTargetEnd", &CTapIndicator::OnTargetEnd);
    return true;
}

void CTapIndicator::OnLoad() {
    CHierarchyObject2D::OnLoad();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    // An indicator opened for editing stays.
    if (hierarchy && hierarchy->IsEditorMode()) return;
    std::shared_ptr<CHierarchyObject> source = m_EndEventSource.lock();
    if (!source) {
        m_Ended = true;
        return;
    }
    std::shared_ptr<CRttiClass> self = GetSelf();
    if (source->TryConnectUniqueTriggerTo("OnEnd", self, "OnTargetEnd")) return;
    if (source->TryConnectUniqueTriggerTo("OnStop", self, "OnTargetEnd")) return;
    m_Ended = true;
}

void CTapIndicator::OnTargetEnd() { m_Ended = true; }

void CTapIndicator::Update(float timeStep) {
    CHierarchyObject2D::Update(timeStep);
    if (!m_Ended) return;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    // Held while the hierarchy lets go of it.
    std::shared_ptr<CRttiClass> self = GetSelf();
    hierarchy->DestroyObject(GetObjectSelf());
}

}  // namespace zk
