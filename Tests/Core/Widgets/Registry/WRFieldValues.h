#pragma once
// Field values of any reflected class as text, for tests that walk the
// registry: every value a field holds, changed values made from the type of
// each field, and which stored form keeps a field.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <map>
#include <string>

namespace zk {
class CRttiClass;
}

namespace wrtest {

// Text of every field that holds a value, by full name (lists as their
// items joined by "|", after their count).
using FieldTexts = std::map<std::string, std::string>;

bool HoldsValue(const zk::CClassField& field);
FieldTexts DescribeFields(const zk::CClassTypeInfo& type, const void* object);

// Gives every field that holds a value another value than it has: bools and
// flag bits flip, numbers (each number of a vector, colour or identity) grow,
// texts and references become new ones, lists gain one default item.
void ChangeEveryField(const zk::CClassTypeInfo& type, void* object);

enum class EStoredForm { kMapFile, kBinaryTwin };
bool IsStoredIn(const zk::CClassField& field, EStoredForm form);

// What a stored form of the object carries, worked out field by field on a
// fresh object of the class: the map file the fields that differ from their
// defaults, the twin the bool-field word and the fields it keeps.
FieldTexts CarriedBy(const zk::CClassTypeInfo& type, zk::CRttiClass& object, EStoredForm form);

}  // namespace wrtest
