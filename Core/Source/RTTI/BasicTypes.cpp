#include "Core/Source/RTTI/BasicTypes.h"

#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <string>

namespace zk {

// Registered by name only; methods and events take them by pointer.
struct SDragGestureEventInfo;
struct SGestureEventInfo;
struct SGrabGestureEventInfo;

namespace {

using TypePtr = std::shared_ptr<CTypeInfo>;

// Created in this order by static initialisation; each queues itself.
const TypePtr g_none = CTypeInfo::CreateBasic("TNone", 0, 0, kValueNone);
const TypePtr g_void = CTypeInfo::CreateBasic("void", 0, 0, kValueVoid);
const TypePtr g_bool = CTypeInfo::CreateBasic("bool", 1, 5, kValueBool);
const TypePtr g_byte = CTypeInfo::CreateBasic("byte", 1, 0, kValueByte);
const TypePtr g_char = CTypeInfo::CreateBasic("char", 1, 0, kValueChar);
const TypePtr g_int16 = CTypeInfo::CreateBasic("int16", 2, 0, kValueInt16);
const TypePtr g_uint16 = CTypeInfo::CreateBasic("uint16", 2, 0, kValueUInt16);
const TypePtr g_int32 = CTypeInfo::CreateBasic("int32", 4, 2, kValueInt32);
const TypePtr g_uint32 = CTypeInfo::CreateBasic("uint32", 4, 2, kValueUInt32);
const TypePtr g_float = CTypeInfo::CreateBasic("float", 4, 3, kValueFloat);
const TypePtr g_double = CTypeInfo::CreateBasic("double", 8, 4, kValueDouble);
const TypePtr g_string = CTypeInfo::CreateBasic("string", sizeof(std::string), 6, kValueString);
const TypePtr g_guid = CTypeInfo::CreateBasic("MORL_GUID", sizeof(MORL_GUID), 1, kValueGuid);
const TypePtr g_vec2 = CTypeInfo::CreateBasic("vec2", sizeof(vec2), 8, kValueVec2);
const TypePtr g_vec3 = CTypeInfo::CreateBasic("vec3", sizeof(vec3), 9, kValueVec3);
const TypePtr g_color = CTypeInfo::CreateBasic("color", sizeof(color), 11, kValueColor);
const TypePtr g_quaternion = CTypeInfo::CreateBasic("quaternion", sizeof(quaternion), 10, kValueQuaternion);
const TypePtr g_int64 = CTypeInfo::CreateBasic("int64", 8, 0, kValueInt64);
const TypePtr g_uint64 = CTypeInfo::CreateBasic("uint64", 8, 0, kValueUInt64);
const TypePtr g_matrix3 = CTypeInfo::CreateBasic("matrix3", sizeof(matrix3), 0, kValueMatrix3);
const TypePtr g_matrix4 = CTypeInfo::CreateBasic("matrix4", sizeof(matrix4), 0, kValueMatrix4);
const TypePtr g_vec2i = CTypeInfo::CreateBasic("vec2i", sizeof(vec2i), 0, kValueVec2i);
// Argument records of gesture methods and triggers. Their layouts belong to
// the input code; the registry only needs their names.
const TypePtr g_dragGesture = CTypeInfo::CreateBasic("SDragGestureEventInfo", 0, 1, kValueNone);
const TypePtr g_gesture = CTypeInfo::CreateBasic("SGestureEventInfo", 0, 1, kValueNone);
const TypePtr g_grabGesture = CTypeInfo::CreateBasic("SGrabGestureEventInfo", 0, 1, kValueNone);

const TypePtr g_noType;

const char* const kValueTypeNames[24] = {
    "NONE", "VOID",      "BOOL", "BYTE", "CHAR",  "INT16",     "INT16", "INT32",  "UINT32", "FLOAT", "DOUBLE", "string",
    "GUID", "REFERENCE", "VEC2", "VEC3", "COLOR", "QUATERION", "INT64", "UINT64", "",       "",      "",       "",
};

}  // namespace

const std::shared_ptr<CTypeInfo>& GetBasicType(int32_t typeCode) {
    switch (typeCode) {
        case kValueNone:
            return g_none;
        case kValueVoid:
            return g_void;
        case kValueBool:
            return g_bool;
        case kValueByte:
            return g_byte;
        case kValueChar:
            return g_char;
        case kValueInt16:
            return g_int16;
        case kValueUInt16:
            return g_uint16;
        case kValueInt32:
            return g_int32;
        case kValueUInt32:
            return g_uint32;
        case kValueFloat:
            return g_float;
        case kValueDouble:
            return g_double;
        case kValueString:
            return g_string;
        case kValueGuid:
            return g_guid;
        case kValueVec2:
            return g_vec2;
        case kValueVec3:
            return g_vec3;
        case kValueColor:
            return g_color;
        case kValueQuaternion:
            return g_quaternion;
        case kValueInt64:
            return g_int64;
        case kValueUInt64:
            return g_uint64;
        case kValueMatrix3:
            return g_matrix3;
        case kValueMatrix4:
            return g_matrix4;
        case kValueVec2i:
            return g_vec2i;
        default:
            return g_noType;
    }
}

template <>
const TypePtr& BasicTypeOf<void>() {
    return g_void;
}
template <>
const TypePtr& BasicTypeOf<bool>() {
    return g_bool;
}
template <>
const TypePtr& BasicTypeOf<uint8_t>() {
    return g_byte;
}
template <>
const TypePtr& BasicTypeOf<char>() {
    return g_char;
}
template <>
const TypePtr& BasicTypeOf<int16_t>() {
    return g_int16;
}
template <>
const TypePtr& BasicTypeOf<uint16_t>() {
    return g_uint16;
}
template <>
const TypePtr& BasicTypeOf<int32_t>() {
    return g_int32;
}
template <>
const TypePtr& BasicTypeOf<uint32_t>() {
    return g_uint32;
}
template <>
const TypePtr& BasicTypeOf<float>() {
    return g_float;
}
template <>
const TypePtr& BasicTypeOf<double>() {
    return g_double;
}
template <>
const TypePtr& BasicTypeOf<std::string>() {
    return g_string;
}
template <>
const TypePtr& BasicTypeOf<MORL_GUID>() {
    return g_guid;
}
template <>
const TypePtr& BasicTypeOf<vec2>() {
    return g_vec2;
}
template <>
const TypePtr& BasicTypeOf<vec3>() {
    return g_vec3;
}
template <>
const TypePtr& BasicTypeOf<color>() {
    return g_color;
}
template <>
const TypePtr& BasicTypeOf<quaternion>() {
    return g_quaternion;
}
template <>
const TypePtr& BasicTypeOf<int64_t>() {
    return g_int64;
}
template <>
const TypePtr& BasicTypeOf<uint64_t>() {
    return g_uint64;
}
template <>
const TypePtr& BasicTypeOf<matrix3>() {
    return g_matrix3;
}
template <>
const TypePtr& BasicTypeOf<matrix4>() {
    return g_matrix4;
}
template <>
const TypePtr& BasicTypeOf<vec2i>() {
    return g_vec2i;
}
template <>
const TypePtr& BasicTypeOf<SDragGestureEventInfo>() {
    return g_dragGesture;
}
template <>
const TypePtr& BasicTypeOf<SGestureEventInfo>() {
    return g_gesture;
}
template <>
const TypePtr& BasicTypeOf<SGrabGestureEventInfo>() {
    return g_grabGesture;
}

const char* GetValueTypeName(int32_t typeCode) {
    if (typeCode < 0 || typeCode > 23) return kValueTypeNames[0];
    return kValueTypeNames[typeCode];
}

}  // namespace zk
