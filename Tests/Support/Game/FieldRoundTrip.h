#pragma once
// The text fields of one object through a map file: set on an object of the
// class, written by the engine's writer (with the binary twin when asked),
// read back by the engine's reader and given again, by field name. Fields
// the object does not have come back empty.

#include "Core/Source/RTTI/RttiClass.h"

#include <map>
#include <string>

namespace projecttest {

using FieldTexts = std::map<std::string, std::string>;

FieldTexts RoundTripTextFields(const std::string& folder, const zk::ClassTypeInfoPtr& type, const FieldTexts& texts,
                               bool twin);

// Whether the class's field names a resource (the editor offers the game's
// files for it).
bool IsResourceNameField(const zk::ClassTypeInfoPtr& type, const std::string& field);

}  // namespace projecttest
