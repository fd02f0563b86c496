#pragma once
// Parts the achievement tests share: reading a class's own fields against a
// table of rows, and reading the choices a field's drop-down offers.

#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CHierarchyObject;
}  // namespace zk

namespace achparts {

// One field as a declaration test expects it.
struct SFieldRow {
    const char* fullName;
    const char* category;
    uint32_t flags;  // within the mask the test checks
    const char* defaultText;
    const char* description;
};

// The class's own fields are exactly the rows, in order: full name,
// category, flags within the mask, description and the text the field
// shows on `fresh` (a new object of the class).
void ExpectOwnFields(const zk::ClassTypeInfoPtr& type, const std::vector<SFieldRow>& rows, uint32_t mask,
                     zk::CHierarchyObject& fresh);

// The choices of the field's drop-down: value and text, in order; none
// without a field or a provider.
using Choices = std::vector<std::pair<int32_t, std::string>>;
Choices FieldChoices(const zk::ClassTypeInfoPtr& type, const char* field);

}  // namespace achparts
