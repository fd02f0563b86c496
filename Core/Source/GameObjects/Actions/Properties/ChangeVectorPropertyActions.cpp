// Classes: CChangeVectorPropertyColorAction, CChangeVectorPropertyPivotAction, CChangeVectorPropertyPositionAction,
// CChangeVectorPropertyRotationAction, CChangeVectorPropertyScaleAction
// The vector property-change actions: declarations, the first value given on
// load, the legacy field names and firing.

#include "Core/Source/GameObjects/Actions/Properties/ChangeVectorPropertyActions.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeVectorPropertyColorAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangeVectorPropertyPivotAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangeVectorPropertyPositionAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangeVectorPropertyRotationAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CChangeVectorPropertyScaleAction, CActionLogic, 0)

namespace {

// The two list fields of one class, for the legacy names and the load
// notification.
struct SVectorFields {
    CFieldRef targets;
    CFieldRef values;
};

template <class C>
void DeclareVectorFields(const ClassTypeInfoPtr& type, SVectorFields& refs) {
    FieldTable<C> fields(type);
    FieldDeclaration targets = fields.Field("Targets", &C::m_Targets);
    FieldDeclaration values = fields.Field("Values", &C::m_Values);
    if (CClassField* field = targets.Get()) refs.targets.Assign(field->GetSelf());
    if (CClassField* field = values.Get()) refs.values.Assign(field->GetSelf());
}

// "Target" reads into "Targets" and "Value" into "Values".
std::shared_ptr<CClassField> LegacyVectorField(const SVectorFields& refs, const std::string& name) {
    if (name == "Target") return refs.targets.Get();
    if (name == "Value") return refs.values.Get();
    return nullptr;
}

template <class C>
void GiveFirstValue(C& action, const SVectorFields& refs) {
    if (!action.m_Values.empty()) return;
    action.m_Values.push_back(C::kLoadValue);
    // Reported as an editor edit would be.
    action.FirePropertyChange(refs.values.Get());
}

// Every resolving target gets the value of its index, the last value past
// the end of the list; a target that does not resolve is reported and
// skipped. Always true.
template <class V, class Set>
bool SetOnTargets(CHierarchyObject& action, const std::vector<reference_ptr<CHierarchyObject2D>>& targets,
                  const std::vector<V>& values, Set set) {
    for (size_t i = 0; i < targets.size(); ++i) {
        std::shared_ptr<CHierarchyObject2D> object = targets[i].lock();
        if (!object) {
            LogWarning(__FILE__, __LINE__, "zk::CChangeVectorPropertyAction::DoFireAction", 0, "Incorrect target in %s",
                       action.GetPath().c_str());
            continue;
        }
        if (values.empty()) continue;
        set(*object, values[std::min(i, values.size() - 1)]);
    }
    return true;
}

SVectorFields g_changeColorFields;
SVectorFields g_changePivotFields;
SVectorFields g_changePositionFields;
SVectorFields g_changeRotationFields;
SVectorFields g_changeScaleFields;

}  // namespace

bool CChangeVectorPropertyColorAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVectorFields<CChangeVectorPropertyColorAction>(type, g_changeColorFields);
    return true;
}

void CChangeVectorPropertyColorAction::OnLoad() {
    CActionLogic::OnLoad();
    GiveFirstValue(*this, g_changeColorFields);
}

std::shared_ptr<CClassField> CChangeVectorPropertyColorAction::FindLegacyField(const std::string& name,
                                                                               const std::string& group,
                                                                               bool& wholeValue) {
    if (std::shared_ptr<CClassField> field = LegacyVectorField(g_changeColorFields, name)) return field;
    return CActionLogic::FindLegacyField(name, group, wholeValue);
}

bool CChangeVectorPropertyColorAction::DoFireAction() {
    return SetOnTargets(*this, m_Targets, m_Values,
                        [](CHierarchyObject2D& object, const color& value) { object.SetColor(value); });
}

bool CChangeVectorPropertyPivotAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVectorFields<CChangeVectorPropertyPivotAction>(type, g_changePivotFields);
    return true;
}

void CChangeVectorPropertyPivotAction::OnLoad() {
    CActionLogic::OnLoad();
    GiveFirstValue(*this, g_changePivotFields);
}

std::shared_ptr<CClassField> CChangeVectorPropertyPivotAction::FindLegacyField(const std::string& name,
                                                                               const std::string& group,
                                                                               bool& wholeValue) {
    if (std::shared_ptr<CClassField> field = LegacyVectorField(g_changePivotFields, name)) return field;
    return CActionLogic::FindLegacyField(name, group, wholeValue);
}

bool CChangeVectorPropertyPivotAction::DoFireAction() {
    return SetOnTargets(*this, m_Targets, m_Values,
                        [](CHierarchyObject2D& object, const vec2& value) { object.SetPivot(value); });
}

bool CChangeVectorPropertyPositionAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVectorFields<CChangeVectorPropertyPositionAction>(type, g_changePositionFields);
    return true;
}

void CChangeVectorPropertyPositionAction::OnLoad() {
    CActionLogic::OnLoad();
    GiveFirstValue(*this, g_changePositionFields);
}

std::shared_ptr<CClassField> CChangeVectorPropertyPositionAction::FindLegacyField(const std::string& name,
                                                                                  const std::string& group,
                                                                                  bool& wholeValue) {
    if (std::shared_ptr<CClassField> field = LegacyVectorField(g_changePositionFields, name)) return field;
    return CActionLogic::FindLegacyField(name, group, wholeValue);
}

bool CChangeVectorPropertyPositionAction::DoFireAction() {
    return SetOnTargets(*this, m_Targets, m_Values,
                        [](CHierarchyObject2D& object, const vec2& value) { object.SetPosition(value); });
}

bool CChangeVectorPropertyRotationAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVectorFields<CChangeVectorPropertyRotationAction>(type, g_changeRotationFields);
    return true;
}

void CChangeVectorPropertyRotationAction::OnLoad() {
    CActionLogic::OnLoad();
    GiveFirstValue(*this, g_changeRotationFields);
}

std::shared_ptr<CClassField> CChangeVectorPropertyRotationAction::FindLegacyField(const std::string& name,
                                                                                  const std::string& group,
                                                                                  bool& wholeValue) {
    if (std::shared_ptr<CClassField> field = LegacyVectorField(g_changeRotationFields, name)) return field;
    return CActionLogic::FindLegacyField(name, group, wholeValue);
}

bool CChangeVectorPropertyRotationAction::DoFireAction() {
    return SetOnTargets(*this, m_Targets, m_Values,
                        [](CHierarchyObject2D& object, float value) { object.SetRotation(value); });
}

bool CChangeVectorPropertyScaleAction::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareVectorFields<CChangeVectorPropertyScaleAction>(type, g_changeScaleFields);
    return true;
}

void CChangeVectorPropertyScaleAction::OnLoad() {
    CActionLogic::OnLoad();
    GiveFirstValue(*this, g_changeScaleFields);
}

std::shared_ptr<CClassField> CChangeVectorPropertyScaleAction::FindLegacyField(const std::string& name,
                                                                               const std::string& group,
                                                                               bool& wholeValue) {
    if (std::shared_ptr<CClassField> field = LegacyVectorField(g_changeScaleFields, name)) return field;
    return CActionLogic::FindLegacyField(name, group, wholeValue);
}

bool CChangeVectorPropertyScaleAction::DoFireAction() {
    return SetOnTargets(*this, m_Targets, m_Values,
                        [](CHierarchyObject2D& object, const vec2& value) { object.SetScale(value); });
}

}  // namespace zk
