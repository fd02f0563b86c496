#pragma once
// The basic types of the registry ("bool", "int32", "string", "color", ...),
// created by this unit's static initialisation, and the mapping from C++
// value types to them.

#include "Core/Source/RTTI/TypeInfo.h"

#include <memory>

namespace zk {

// The basic type registered for a type code, or empty (codes without a type:
// 13, 20 and above 23; and the gesture records, which have code 0).
const std::shared_ptr<CTypeInfo>& GetBasicType(int32_t typeCode);

// The basic type of a C++ value type; specialised for every basic type.
template <class T>
const std::shared_ptr<CTypeInfo>& BasicTypeOf();

// Name of a value type code: "NONE", "VOID", "BOOL", "BYTE", "CHAR", "INT32",
// "string", "GUID", "REFERENCE", "VEC2", "VEC3", "COLOR", "QUATERION",
// "INT64", "UINT64"; the other codes up to 23 give the empty string and codes
// above 23 the name of code 0.
const char* GetValueTypeName(int32_t typeCode);

}  // namespace zk
