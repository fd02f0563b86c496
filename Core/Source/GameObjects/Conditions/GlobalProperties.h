#pragma once
// The installation's global properties as the flag actions and conditions
// name them: a 32-bit identifier whose bits 24 to 27 give the value's type
// and whose low bits number the property within its type. The identifiers
// the program knows map to fixed names in the profile manager's store.

#include <cstdint>
#include <string>

namespace zk {

inline constexpr uint32_t kGlobalPropertyText = 0x1000000;
inline constexpr uint32_t kGlobalPropertyInteger = 0x2000000;
inline constexpr uint32_t kGlobalPropertyReal = 0x4000000;
inline constexpr uint32_t kGlobalPropertyBoolean = 0x8000000;
inline constexpr uint32_t kGlobalPropertyTypeMask = 0xf000000;

inline constexpr uint32_t kSaveIndicatorScreenShownProperty = 0x8000000;
inline constexpr uint32_t kNewContentAvailableProperty = 0x8000001;

// The name in the store; empty for 0 and for identifiers the program does
// not know.
std::string GetGlobalPropertyName(uint32_t identifier);
inline uint32_t GetGlobalPropertyType(uint32_t identifier) { return identifier & kGlobalPropertyTypeMask; }

// Whether the text reads as a value of the identifier's type: any text for
// text properties; integers, reals and booleans by the kernel's parsers,
// the empty text refused.
bool IsValidGlobalPropertyValue(uint32_t identifier, const std::string& text);

// The stored text (left) against the value (right) by the comparer (0 equal,
// 1 not equal, 2 less, 3 at most, 4 greater, 5 at least) in the identifier's
// type; false when either text does not read as that type.
bool CompareGlobalPropertyValues(uint32_t identifier, int32_t comparer, const std::string& stored,
                                 const std::string& value);

}  // namespace zk
