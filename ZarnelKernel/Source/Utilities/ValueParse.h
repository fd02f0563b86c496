#pragma once
// Values read back from their text forms. Parsing never fails loudly: numbers
// follow atof / atoi (a text that is not a number reads as 0), and a compound
// value whose text has fewer ":"-separated parts than it needs reads as its
// fallback: (0, 0), (0, 0, 0), a colour of zeros, the identity matrix. Parts
// beyond the needed count are ignored.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace ZK_NS {

// True for exactly "1" or "true" in any ASCII case.
bool StringToBool(const std::string& text);
// True when the first character is '1', 'T' or 't'.
bool CharsToBool(const char* text);

int32_t StringToInt(const std::string& text);
int32_t CharsToInt(const char* text);
// All 64 bits (values saved as text by 64-bit fields come back whole).
int64_t StringToInt64(const std::string& text);
double StringToDouble(const std::string& text);
float StringToFloat(const std::string& text);
float CharsToFloat(const char* text);

// "x:y"; without a ":" the result is (0, 0), the x part ignored too.
vec2 StringToVec2(const std::string& text);
vec2 ParseVec2(const char* text);
vec2i StringToVec2i(const std::string& text);
vec2i CharsToVec2i(const char* text);
vec3 StringToVec3(const std::string& text);
vec3 CharsToVec3(const char* text);
// "r:g:b:a".
color StringToColor(const std::string& text);
color CharsToColor(const char* text);
// Nine and sixteen floats in memory order.
matrix3 StringToMatrix3(const std::string& text);
matrix3 CharsToMatrix3(const char* text);
matrix4 StringToMatrix4(const std::string& text);
matrix4 CharsToMatrix4(const char* text);

// The starts of the first count ":"-separated parts of text; false when the
// text has fewer parts.
bool FindValueParts(const char* text, int count, const char** parts);

}  // namespace ZK_NS
