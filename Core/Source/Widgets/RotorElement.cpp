// The rotor element's class definition, its hide conditions and the rebuild
// of its rotor when it changes.

#include "Core/Source/Widgets/RotorElement.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Rotor.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRotorElement, CHierarchyObject, 8)

namespace {

CFieldRef g_rotorElementHideConditions;

}  // namespace

bool CRotorElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotorElement;
    FieldTable<C> fields(type);
    fields.Field("Title", &C::m_Title, kFieldDisplayedText);
    fields.Field("Subtitle", &C::m_Subtitle, kFieldDisplayedText);
    fields.Field("Button Text", &C::m_ButtonText, kFieldDisplayedText);
    fields.Field("Image", &C::m_Image, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Image", &C::m_OverImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Color", &C::m_OverColor);
    FieldDeclaration hide = fields.Plain("", "Hide Conditions", kFieldDropDown);
    hide.DropDown(&ConditionClassDropDownProvider);
    fields.Plain("Events", "OnElementClick", kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
    if (CClassField* field = hide.Get()) g_rotorElementHideConditions.Assign(field->GetSelf());
    return true;
}

CRotorElement::~CRotorElement() = default;

std::shared_ptr<CRotor> CRotorElement::FindOwnerRotor() {
    const ClassTypeInfoPtr& type = CRotor::GetStaticTypeInfo();
    CHierarchyObject* found = type ? From(FindAncestor(type)) : nullptr;
    return found ? rtti_pointer_cast<CRotor>(found->GetSelf()) : nullptr;
}

bool CRotorElement::IsShown() {
    if (IsEditorMode()) return true;
    const std::shared_ptr<IHierarchyObjectCollection> listed =
        CollectFieldObjects(GetObjectSelf(), g_rotorElementHideConditions.Get());
    const ClassTypeInfoPtr& conditionType = CCondition::GetStaticTypeInfo();
    bool any = false;
    for (int i = 0; listed && i < listed->GetCount(); ++i) {
        CHierarchyObject* object = From(listed->GetObject(i));
        if (!object || !conditionType || !object->IsKindOf(conditionType.get())) continue;
        any = true;
        if (!static_cast<CCondition*>(object)->IsFulfilled()) return true;
    }
    return !any;
}

void CRotorElement::RebuildOwner() {
    const std::shared_ptr<CRotor> rotor = FindOwnerRotor();
    if (!rotor || !rotor->IsLoaded()) return;
    rotor->RebuildElements();
    rotor->UpdateLayout();
    rotor->UpdateOverHighlight();
}

void CRotorElement::Uninitialize() {
    CHierarchyObject::Uninitialize();
    RebuildOwner();
}

void CRotorElement::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) RebuildOwner();
}

void CRotorElement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    RebuildOwner();
}

}  // namespace zk
