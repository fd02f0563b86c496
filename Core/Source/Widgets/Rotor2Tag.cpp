// Classes: CRotor2Tag, CRotor2PriceDropTag, CRotor2Element
// The carousel's tag and element objects: their fields and the rebuild of
// the owning carousel when one of them changes.

#include "Core/Source/Widgets/Rotor2Tag.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Rotor2.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRotor2Tag, CHierarchyObject, 8)
ZK_RTTI_IMPLEMENT(CRotor2PriceDropTag, CRotor2Tag, 8)
ZK_RTTI_IMPLEMENT(CRotor2Element, CHierarchyObject, 8)

void RebuildOwnerRotor2(CHierarchyObject& object) {
    const HierarchyObjectPtr found = object.FindAncestor(CRotor2::GetStaticTypeInfo());
    CHierarchyObject* ancestor = CHierarchyObject::From(found);
    auto rotor = ancestor ? rtti_pointer_cast<CRotor2>(ancestor->GetSelf()) : nullptr;
    if (!rotor || !rotor->IsLoaded()) return;
    rotor->RebuildElements();
    rotor->UpdateLayout();
    rotor->UpdateOverHighlight();
}

std::shared_ptr<CDropDownList> CRotor2Tag::TagClassDropDownProvider() { return CreateClassDropDownList("CRotor2Tag"); }

bool CRotor2Tag::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotor2Tag;
    FieldTable<C> fields(type);
    fields.Field("Tag Name", &C::m_TagName, kFieldDisplayedText);
    fields.Field("Image", &C::m_Image, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Tag Position", &C::m_TagPosition);
    fields.Field("Tag Size", &C::m_TagSize);
    return true;
}

void CRotor2Tag::Uninitialize() {
    CHierarchyObject::Uninitialize();
    RebuildOwnerRotor2(*this);
}

void CRotor2Tag::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) RebuildOwnerRotor2(*this);
}

void CRotor2Tag::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    RebuildOwnerRotor2(*this);
}

bool CRotor2PriceDropTag::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotor2PriceDropTag;
    FieldTable<C> fields(type);
    fields.Field("Price Drop Font", &C::m_PriceDropFont, kFieldFontName);
    fields.Field("Price Drop Position", &C::m_PriceDropPosition);
    fields.Field("Price Drop Color", &C::m_PriceDropColor);
    fields.Field("Proce Drop Rotation", &C::m_ProceDropRotation, kFieldAngle).Precision(2).Step(1.0f);
    return true;
}

bool CRotor2Element::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRotor2Element;
    FieldTable<C> fields(type);
    fields.Field("Element Name", &C::m_ElementName);
    fields.Field("Title", &C::m_Title, kFieldDisplayedText);
    fields.Field("Subtitle", &C::m_Subtitle, kFieldDisplayedText);
    fields.Field("Button Text", &C::m_ButtonText, kFieldDisplayedText);
    fields.Field("Image", &C::m_Image, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Image", &C::m_OverImage, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Over Color", &C::m_OverColor);
    fields.Plain("", "Actions", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

std::shared_ptr<CRotor2> CRotor2Element::FindOwnerRotor() {
    CHierarchyObject* ancestor = CHierarchyObject::From(FindAncestor(CRotor2::GetStaticTypeInfo()));
    return ancestor ? rtti_pointer_cast<CRotor2>(ancestor->GetSelf()) : nullptr;
}

void CRotor2Element::Uninitialize() {
    CHierarchyObject::Uninitialize();
    RebuildOwnerRotor2(*this);
}

void CRotor2Element::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) RebuildOwnerRotor2(*this);
}

void CRotor2Element::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    RebuildOwnerRotor2(*this);
}

}  // namespace zk
