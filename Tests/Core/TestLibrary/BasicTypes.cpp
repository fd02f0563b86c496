#include "Tests/Core/TestLibrary/TestClasses.h"

namespace reftest {

ZK_RTTI_IMPLEMENT(CTestBasicTypes, CTestNode, 0)

CTestBasicTypes::CTestBasicTypes() {
    m_GuidValue.data1 = 0x01020304;
    m_GuidValue.data2 = 0x0506;
    m_GuidValue.data3 = 0x0708;
    for (int i = 0; i < 8; ++i) m_GuidValue.data4[i] = static_cast<uint8_t>(9 + i);
}

bool CTestBasicTypes::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTestBasicTypes;
    FieldTable<C> fields(type);
    fields.Category("|Values");
    fields.Field("Bool", &C::m_Bool);
    fields.Field("Int16", &C::m_Int16);
    fields.Field("UInt16", &C::m_Uint16);
    fields.Field("Int32", &C::m_Int32);
    fields.Field("UInt32", &C::m_Uint32);
    fields.Field("Float", &C::m_Float);
    fields.Field("Double", &C::m_Double);
    fields.Field("String", &C::m_String);
    fields.Field("Vec2", &C::m_Vec2);
    fields.Field("Vec2i", &C::m_Vec2i);
    fields.Field("Vec3", &C::m_Vec3);
    fields.Field("Color", &C::m_Color);
    fields.Field("Quaternion", &C::m_Quaternion);
    fields.Field("Guid", &C::m_GuidValue);
    fields.Field("Reference", &C::m_Reference);
    fields.Category("|Lists");
    fields.Field("Int List", &C::m_IntList);
    fields.Field("UInt List", &C::m_UintList);
    fields.Field("UShort List", &C::m_UshortList);
    fields.Field("Float List", &C::m_FloatList);
    fields.Field("Char List", &C::m_CharList);
    fields.Field("String List", &C::m_StringList);
    fields.Field("Vec2 List", &C::m_Vec2List);
    fields.Field("Color List", &C::m_ColorList);
    fields.Field("Guid List", &C::m_GuidList);
    fields.Field("Reference List", &C::m_ReferenceList);
    // The word is stored whole; its bits are edited one by one.
    fields.Category("|Render");
    fields.Field("Allowed Render Channels", &C::m_Channels, kFieldFlag1 | kFieldNoXmlLoad | kFieldNoXmlSave);
    for (uint32_t bit = 0; bit < 8; ++bit)
        fields.Bit(("Allow Channel " + std::to_string(bit)).c_str(), &C::m_Channels, 1u << bit);
    return true;
}

}  // namespace reftest
