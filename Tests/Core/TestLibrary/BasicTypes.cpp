#include "Tests/Core/TestLibrary/TestClasses.h"

namespace reftest {

ZK_RTTI_IMPLEMENT(CTestBasicTypes, CTestNode, 0)

CTestBasicTypes::CTestBasicTypes() {
    m_guid.data1 = 0x01020304;
    m_guid.data2 = 0x0506;
    m_guid.data3 = 0x0708;
    for (int i = 0; i < 8; ++i) m_guid.data4[i] = static_cast<uint8_t>(9 + i);
}

bool CTestBasicTypes::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTestBasicTypes;
    FieldTable<C> fields(type);
    fields.Category("|Values");
    fields.Field("Bool", &C::m_bool);
    fields.Field("Int16", &C::m_int16);
    fields.Field("UInt16", &C::m_uint16);
    fields.Field("Int32", &C::m_int32);
    fields.Field("UInt32", &C::m_uint32);
    fields.Field("Float", &C::m_float);
    fields.Field("Double", &C::m_double);
    fields.Field("String", &C::m_string);
    fields.Field("Vec2", &C::m_vec2);
    fields.Field("Vec2i", &C::m_vec2i);
    fields.Field("Vec3", &C::m_vec3);
    fields.Field("Color", &C::m_color);
    fields.Field("Quaternion", &C::m_quaternion);
    fields.Field("Guid", &C::m_guid);
    fields.Field("Reference", &C::m_reference);
    fields.Category("|Lists");
    fields.Field("Int List", &C::m_intList);
    fields.Field("UInt List", &C::m_uintList);
    fields.Field("UShort List", &C::m_ushortList);
    fields.Field("Float List", &C::m_floatList);
    fields.Field("Char List", &C::m_charList);
    fields.Field("String List", &C::m_stringList);
    fields.Field("Vec2 List", &C::m_vec2List);
    fields.Field("Color List", &C::m_colorList);
    fields.Field("Guid List", &C::m_guidList);
    fields.Field("Reference List", &C::m_referenceList);
    // The word is stored whole; its bits are edited one by one.
    fields.Category("|Render");
    fields.Field("Allowed Render Channels", &C::m_channels, kFieldFlag1 | kFieldNoXmlLoad | kFieldNoXmlSave);
    for (uint32_t bit = 0; bit < 8; ++bit)
        fields.Bit(("Allow Channel " + std::to_string(bit)).c_str(), &C::m_channels, 1u << bit);
    return true;
}

}  // namespace reftest
