#include "Core/Source/GameObjects/HierarchyPointer.h"

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHierarchyPointer, CHierarchyObject, 0)

bool CHierarchyPointer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHierarchyPointer> fields(type);
    fields.Field("Target", &CHierarchyPointer::m_Target);
    return true;
}

std::shared_ptr<CProject_Hierarchy> CHierarchyPointer::GetTarget() const { return m_Target.lock(); }

}  // namespace zk
