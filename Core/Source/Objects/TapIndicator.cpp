// CTapIndicator: listening to the end source and leaving the hierarchy.

#include "Core/Source/Objects/TapIndicator.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTapIndicator, CHierarchyObject2D, 0)

bool CTapIndicator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTapIndicator;
    FieldTable<C> fields(type);
    fields.Field("End event source", &C::m_EndEventSource);
    fields.Category("Events");
    fields.Plain("Events", "OnPlay", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "OnTargetEnd", &C::OnTargetEnd);
    return true;
}

void CTapIndicator::OnLoad() {
    CHierarchyObject2D::OnLoad();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    // An indicator opened for editing never ends.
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
    // Held for the rest of the call: the hierarchy lets go of the indicator
    // while this function still runs on it.
    std::shared_ptr<CRttiClass> self = GetSelf();
    hierarchy->DestroyObject(GetObjectSelf());
}

}  // namespace zk
