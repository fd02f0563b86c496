#include "Core/Source/GameObjects/ActiveElementState.h"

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

}  // namespace zk
