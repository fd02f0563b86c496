#include "Core/Source/GameObjects/LogicObject.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CLogicObject, CPanel, 0)

bool CLogicObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLogicObject;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    for (const char* event : {"OnEnter", "OnFirstEnter", "OnLeave", "OnFirstLeave"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    fields.Category("");
    // Run-time state: the editor shows it but the designer does not set it.
    fields.Bit("FirstEnterLeave", &C::m_BoolFields, kFirstEnterLeaveBit, 0).Flags(kFieldFlag1);
    return true;
}

namespace {

void MarkHierarchyVisited(const CHierarchyObject& object) {
    if (CHierarchy* hierarchy = object.GetHierarchyRaw()) hierarchy->MarkVisited();
}

}  // namespace

bool CLogicObject::IsUsable() {
    for (CHierarchyObject* object = this; object; object = object->GetParentRaw())
        if (object->AsZoomContent()) {
            if (!rtti_is_kind_of<CLogicObject>(object)) return false;
            CLogicObject* content = static_cast<CLogicObject*>(object);
            return content->IsOpenedZoom() && content->IsActive();
        }
    return false;
}

void CLogicObject::EnterLocation() {
    CPanel::EnterLocation();
    Profiler::ScopedSample sample("LogicObject::EnterLocation");
    if (IsFirstEnterLeave()) {
        MarkHierarchyVisited(*this);
        FireActions("OnFirstEnter");
    }
    FireActions("OnEnter");
}

void CLogicObject::LeaveLocation() {
    CPanel::LeaveLocation();
    if (IsFirstEnterLeave()) {
        FireActions("OnFirstLeave");
        // Cleared through the property, so the change is reported like an
        // edit (the property tells the object only of a real change).
        std::shared_ptr<IProperty> property = FindProperty("FirstEnterLeave", std::string());
        if (!property || !property->SetBool(false)) m_BoolFields &= ~kFirstEnterLeaveBit;
    }
    FireActions("OnLeave");
}

void CLogicObject::OnLoad() {
    CPanel::OnLoad();
    if (!IsFirstEnterLeave()) MarkHierarchyVisited(*this);
}

}  // namespace zk
