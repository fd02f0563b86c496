#include "Core/Source/HierarchyAndObjects/VisibleObject.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CVisibleObject, CHierarchyObject, kClassAbstract)

namespace {

CFieldRef g_visibleField;
std::weak_ptr<CTriggerDef> g_onShow;
std::weak_ptr<CTriggerDef> g_onHide;

}  // namespace

bool CVisibleObject::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CVisibleObject> fields(type);
    fields.Category("|General|Graphics");
    FieldDeclaration visible = fields.Bit("Visible", &CVisibleObject::m_BoolFields, kVisibleBit, 0x400000);
    visible.Description("This flag must be enabled for the object to be visible.");
    fields.Category("");
    for (const auto& field : type->GetOwnFields())
        if (field.get() == visible.Get()) g_visibleField.Assign(field);
    DeclareFunction(type, "SetVisible", &CVisibleObject::SetVisible, kFunctionTextCallable);
    DeclareFunction(type, "Show", static_cast<void (CVisibleObject::*)(const SEventCallInfo&)>(&CVisibleObject::Show),
                    kFunctionTextCallable);
    DeclareFunction(type, "Hide", &CVisibleObject::Hide, kFunctionTextCallable);
    DeclareFunction(type, "IsVisible", &CVisibleObject::IsVisible, kFunctionTextCallable);
    DeclareFunction(type, "IsVisibleLocal", &CVisibleObject::IsVisibleLocal, kFunctionTextCallable);
    g_onShow = DeclareTrigger<void (*)()>(type, "OnShow");
    g_onHide = DeclareTrigger<void (*)()>(type, "OnHide");
    return true;
}

std::shared_ptr<CClassField> CVisibleObject::GetVisibleField() { return g_visibleField.Get(); }

bool CVisibleObject::IsVisible() {
    if (!IsVisibleLocal()) return false;
    for (CHierarchyObject* ancestor = m_Parent; ancestor; ancestor = ancestor->GetParentRaw())
        if (CVisibleObject* visible = ancestor->GetVisibleObjectLink()) return visible->IsVisible();
    return true;
}

void CVisibleObject::Show(const SEventCallInfo&) { Show(); }

void CVisibleObject::Show() {
    if (IsVisibleLocal()) return;
    SetVisible(true);
    FireTrigger(g_onShow.lock());
}

void CVisibleObject::Hide() {
    if (!IsVisibleLocal()) return;
    SetVisible(false);
    FireTrigger(g_onHide.lock());
}

void CVisibleObject::SetVisible(bool visible) {
    if (visible == IsVisibleLocal()) return;
    m_BoolFields = visible ? (m_BoolFields | kVisibleBit) : (m_BoolFields & ~kVisibleBit);
    FirePropertyChange(g_visibleField.Get());
}

namespace {

void CollectVisible(CHierarchyObject* object, std::vector<std::shared_ptr<CRttiClass>>& out) {
    if (object->GetVisibleObjectLink())
        if (std::shared_ptr<CRttiClass> held = object->GetSelf()) out.push_back(std::move(held));
    for (CHierarchyObject* child : object->GetChildren()) CollectVisible(child, out);
}

}  // namespace

void CVisibleObject::NotifyVisibilityChange() {
    std::vector<std::shared_ptr<CRttiClass>> objects;
    CollectVisible(this, objects);
    for (const auto& object : objects)
        static_cast<CHierarchyObject*>(object.get())->GetVisibleObjectLink()->OnVisibilityChange();
}

void CVisibleObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (!field || field->GetName() != "Visible") return;
    OnVisibilityChange();
    NotifyVisibilityChange();
}

void CVisibleObject::SetParent(const HierarchyObjectPtr& parent) {
    CHierarchyObject::SetParent(parent);
    OnVisibilityChange();
}

void CVisibleObject::OnParentMoved(const HierarchyObjectPtr&, int32_t) { OnVisibilityChange(); }

void CVisibleObject::OnLoad() { OnVisibilityChange(); }

void CVisibleObject::log(const std::string& prefix) {
    CHierarchyObject::log(prefix);
    LogMessage(__FILE__, __LINE__, "zk::CVisibleObject::log", 0, "   IsVisible: %d", IsVisible() ? 1 : 0);
    LogMessage(__FILE__, __LINE__, "zk::CVisibleObject::log", 0, "   IsVisibleLocal: %d", IsVisibleLocal() ? 1 : 0);
}

}  // namespace zk
