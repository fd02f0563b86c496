#pragma once
// A class's declaration as tests check it: its own fields by full name in
// declaration order, each with the editor flags it carries and its editor
// description, read from the live registry.

#include <cstdint>
#include <vector>

namespace actiontest {

struct SDeclaredField {
    const char* fullName;
    uint32_t flags;  // editor flags the field carries
    const char* description;
};

struct SDeclaredClass {
    const char* name;
    std::vector<SDeclaredField> fields;  // the class's own, in order
};

// Every class is registered with exactly these own fields in this order,
// each with its description and its flags: with a mask, the field's flags
// within the mask are exactly the row's; without one, the field carries at
// least the row's.
void ExpectDeclaredFields(const std::vector<SDeclaredClass>& classes, uint32_t exactMask = 0);

}  // namespace actiontest
