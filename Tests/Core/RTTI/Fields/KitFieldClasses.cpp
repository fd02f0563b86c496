#include "Tests/Core/RTTI/Fields/KitFieldClasses.h"

#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace kitfield {
namespace {
bool RefuseBase(const ClassTypeInfoPtr&) { return false; }

std::shared_ptr<IProperty> TargetsOf(KitFieldHolder& holder) { return holder.FindProperty("Targets", ""); }
}  // namespace

ZK_RTTI_IMPLEMENT(KitFieldTarget, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(KitFieldHolder, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_EX(KitFieldOrphan, "KitFieldOrphan", &RefuseBase, &DeclareNoFields, 0)
ZK_RTTI_IMPLEMENT(KitFieldOrphanHolder, CHierarchyObject, 0)

bool KitFieldTarget::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<KitFieldTarget> fields(type);
    fields.Field("Number", &KitFieldTarget::m_Number);
    return true;
}

bool KitFieldHolder::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<KitFieldHolder> fields(type);
    fields.Field("Target", &KitFieldHolder::m_Target);
    fields.Field("Links", "Grouped", &KitFieldHolder::m_Grouped);
    fields.Field("Targets", &KitFieldHolder::m_Targets);
    fields.Field("Position", &KitFieldHolder::m_Position);
    fields.Field("Rotation", &KitFieldHolder::m_Rotation);
    fields.Field("After", &KitFieldHolder::m_After);
    DeclareFunction(type, "InsertTarget", &KitFieldHolder::InsertTarget, kFunctionTextCallable);
    DeclareFunction(type, "SetTarget", &KitFieldHolder::SetTarget, kFunctionTextCallable);
    DeclareFunction(type, "RemoveTarget", &KitFieldHolder::RemoveTarget, kFunctionTextCallable);
    DeclareFunction(type, "RemoveLastTarget", &KitFieldHolder::RemoveLastTarget, kFunctionTextCallable);
    DeclareFunction(type, "MoveTargetUp", &KitFieldHolder::MoveTargetUp, kFunctionTextCallable);
    DeclareFunction(type, "MoveTargetDown", &KitFieldHolder::MoveTargetDown, kFunctionTextCallable);
    return true;
}

bool KitFieldHolder::InsertTarget(uint32_t index) { return TargetsOf(*this)->InsertEmptyItem(index); }
bool KitFieldHolder::SetTarget(uint32_t index, const std::string& text) {
    return TargetsOf(*this)->SetItemFromString(index, text);
}
bool KitFieldHolder::RemoveTarget(uint32_t index) { return TargetsOf(*this)->RemoveItem(index); }
bool KitFieldHolder::RemoveLastTarget() { return TargetsOf(*this)->RemoveLastItem(); }
bool KitFieldHolder::MoveTargetUp(uint32_t index) { return TargetsOf(*this)->MoveItemUp(index); }
bool KitFieldHolder::MoveTargetDown(uint32_t index) { return TargetsOf(*this)->MoveItemDown(index); }

void KitFieldHolder::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    ++m_Changes;
}

bool KitFieldOrphanHolder::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<KitFieldOrphanHolder> fields(type);
    fields.Field("Links", "Orphan", &KitFieldOrphanHolder::m_Orphan);
    fields.Field("Orphans", &KitFieldOrphanHolder::m_Orphans);
    fields.Field("Kept", &KitFieldOrphanHolder::m_Kept);
    return true;
}

}  // namespace kitfield
