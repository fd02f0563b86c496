// Classes: CChangePropertyColorAction, CChangePropertyPivotAction, CChangePropertyPositionAction,
// CChangePropertyRotationAction, CChangePropertyScaleAction The single property-change actions: declarations and
// firing.

#include "Core/Source/GameObjects/Actions/Properties/ChangePropertyActions.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChangePropertyColorAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangePropertyPivotAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangePropertyPositionAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangePropertyRotationAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangePropertyScaleAction, CActionLogic, 0)

namespace {

template <class C>
void DeclareSingleFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target);
    fields.Field("Value", &C::m_Value);
}

// The setter on the target when it resolves; nothing is logged otherwise.
template <class Set>
bool SetOnTarget(const reference_ptr<CHierarchyObject2D>& target, Set set) {
    std::shared_ptr<CHierarchyObject2D> object = target.lock();
    if (!object) return false;
    set(*object);
    return true;
}

}  // namespace

bool CChangePropertyColorAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareSingleFields<CChangePropertyColorAction>(type);
    return true;
}

bool CChangePropertyColorAction::DoFireAction() {
    return SetOnTarget(m_Target, [this](CHierarchyObject2D& object) { object.SetColor(m_Value); });
}

bool CChangePropertyPivotAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareSingleFields<CChangePropertyPivotAction>(type);
    return true;
}

bool CChangePropertyPivotAction::DoFireAction() {
    return SetOnTarget(m_Target, [this](CHierarchyObject2D& object) { object.SetPivot(m_Value); });
}

bool CChangePropertyPositionAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareSingleFields<CChangePropertyPositionAction>(type);
    return true;
}

bool CChangePropertyPositionAction::DoFireAction() {
    return SetOnTarget(m_Target, [this](CHierarchyObject2D& object) { object.SetPosition(m_Value); });
}

bool CChangePropertyRotationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareSingleFields<CChangePropertyRotationAction>(type);
    return true;
}

bool CChangePropertyRotationAction::DoFireAction() {
    return SetOnTarget(m_Target, [this](CHierarchyObject2D& object) { object.SetRotation(m_Value); });
}

bool CChangePropertyScaleAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareSingleFields<CChangePropertyScaleAction>(type);
    return true;
}

bool CChangePropertyScaleAction::DoFireAction() {
    return SetOnTarget(m_Target, [this](CHierarchyObject2D& object) { object.SetScale(m_Value); });
}

}  // namespace zk
