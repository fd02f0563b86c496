// CActiveElementState: the class definition and the measuring of a new
// state picture.

#include "Core/Source/GameObjects/ActiveElementState.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CActiveElementState, CHierarchyObject, 0)

namespace {
constexpr const char* kImageFilter =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All "
    "image formats (*.dds *.jpg *.jpeg *.png)";
}

bool CActiveElementState::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CActiveElementState;
    FieldTable<C> fields(type);
    fields.Field("State Name", &C::m_StateName);
    fields.Field("State Image", &C::m_StateImage, kFieldResourceName).FileFilter(kImageFilter);
    fields.Field("m_Width", &C::m_Width, kFieldFlag1);
    fields.Field("m_Height", &C::m_Height, kFieldFlag1);
    fields.Field("SizeOk", &C::m_SizeOk, kFieldFlag1);
    return true;
}

std::shared_ptr<CActiveElement> CActiveElementState::FindOwnerElement() {
    for (CHierarchyObject* up = GetParentRaw(); up; up = up->GetParentRaw())
        if (up->IsKindOf(CActiveElement::s_classTypeInfoRaw)) return rtti_pointer_cast<CActiveElement>(up->GetSelf());
    return nullptr;
}

void CActiveElementState::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!field || field->GetName() != "State Image" || !field->GetGroup().empty()) return;
    std::shared_ptr<CActiveElement> owner = FindOwnerElement();
    if (!owner) return;
    float width = m_Width;
    float height = m_Height;
    m_SizeOk = owner->MeasureImage(m_StateImage, width, height);
    if (!m_SizeOk) return;
    m_Width = width;
    m_Height = height;
}

}  // namespace zk
